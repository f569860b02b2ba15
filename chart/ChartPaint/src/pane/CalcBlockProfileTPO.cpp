// The market profile's time-slot boxes (one box per slot that traded in a band, coloured by
// the slot, the opening and last slotCount outlined) and its close line over them, red above and
// blue below the previous close.
#include "CalcBlock.h"
#include "CalcBlockProfileBands.h"
#include "RendererObjects.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QRegion>

#include <map>

namespace {

// Slot numbers show from boxes of this width, gradients from boxes of gradientWidth.
constexpr int kSlotNumberWidth = 10;
constexpr int kGradientWidth = 4;
// COLORREF keeps red in its lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue.
constexpr COLORREF kPriceLineRed = 0x0000FF;
constexpr COLORREF kPriceLineBlue = 0xFF0000;

// One pen (and brush) per slot colour for the call.
class SlotFaces {
public:
    explicit SlotFaces(RendererObjects& objects) : m_objects(objects) {}
    // A colour met for the first time gets a map entry of two null pointers; pen and brush are
    // then made together, so testing the pen covers both. Without fill the brush selected earlier
    // stays in use.
    void Use(COLORREF colour, bool fill)
    {
        auto& face = m_faces[colour];
        if (!face.first)
            face = {m_objects.MakePen(PS_SOLID, 1, colour), m_objects.MakeBrush(colour)};
        m_objects.Select(face.first);
        if (fill)
            m_objects.Select(face.second);
    }

private:
    RendererObjects& m_objects;
    std::map<COLORREF, std::pair<CPen*, CBrush*>> m_faces;
};

// A box kept back during the band loop so that its outline can be drawn once all boxes are
// painted; an empty box means the mark was not met.
struct MarkedBox {
    CRect box;
    COLORREF colour = 0;
};

} // namespace

// Draws the rows CalculateMarketProfile left in m_arMarketProfile at the prices of packet 4, so
// both must come from the same nCount. A row's boxes are packed side by side in the order of its
// cells: colour and number tell the slot, the column does not.
void CCalcBlock::DrawMKProfileTPO(CObjectIndex* pObj, int nCount, int)
{
    const CPacketMemory* bands = m_pBasicBlock ? m_pBasicBlock->GetPacket(4) : nullptr;
    const int slotCount = ProfileSlotCount(*this);
    if (!bands || !m_pDC || slotCount < 1)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int left = m_rcBlock.left;
    const int right = m_rcBlock.right;
    const bool mirrored = m_nMPOption[3] == 1;
    const bool fill = m_nMPOption[2] == 1;
    int x0;
    int usable;
    // With the volume bars shown, both start at the block's middle and run in opposite directions.
    // A block from 0 to 800 gives x0 = 400 and usable = 395, so 19 slots get bw = 20.
    if (m_bMPShowVolume == 1) {
        x0 = left + int((right - left) * 0.5);
        usable = int((right - left) * 0.5) - 5;
    } else {
        usable = right - left - 5;
        x0 = mirrored ? right : left;
    }
    const int bw = usable / slotCount;
    const int h = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    const bool gradient = !element || element->IsShowGradient() == 1;
    MarkedBox opening;
    MarkedBox lastSlot;
    {
        RendererObjects objects(*this, m_pMemDC, m_pDC);
        SlotFaces faces(objects);
        SetTextColor(m_pDC, pane.GetBlockTextColor());
        if (!fill)
            objects.HollowBrush();
        // The same three limits as in CalculateMarketProfile, so j names the same band in the
        // table and in the rows.
        const int n = std::min({nCount, bands->GetPacketSize(), MARKET_PROFILE_BANDS});
        for (int j = 0; j < n; ++j) {
            const QList<UstMarketprofile>& row = m_arMarketProfile[j];
            if (row.isEmpty())
                continue;
            const double share = bands->GetValue(PDT_OPEN, j);
            // With volume data a missing share ends the table and a zero share hides the band.
            // Without it, missing and zero shares still draw, and a band is dropped just for a
            // positive share that prints as 0.00%, such as 0.00004.
            if (pane.IsExistVolumeData() == 1) {
                if (share == DBL_MAX)
                    break;
                if (share <= 0.0)
                    continue;
            } else if (share != DBL_MAX && share > 0.0 && ProfileShareText(share) == QLatin1String("0.00%")) {
                continue;
            }
            const ProfileBandRows rows = BandRowsOf(*this, bands->GetValue(PDT_HIGH, j), bands->GetValue(PDT_LOW, j));
            int x = x0;
            // Keeps the first box 3 pixels off the base line; d drops to 0 after it, so with bw =
            // 20 that box is 17 wide and the next ones 20.
            int d = mirrored ? -3 : 3;
            for (const UstMarketprofile& cell : row) {
                const int s = cell.nPeriod;
                if (s < 0 || s > slotCount)
                    continue;
                const COLORREF colour = ProfileSlotColor(s);
                faces.Use(colour, fill);
                const int xn = mirrored ? x - bw : x + bw;
                // Bands give up a row at both edges so that neighbours stay apart: rows 100 to 120
                // become 101 to 119. Band nCount - 1 keeps its top row and band 0 its bottom row.
                CRect box = rows.Box(x + d, xn, j == nCount - 1, j == 0);
                const int width = box.Width();
                // Too thin for an interior: width 0 is one vertical line, width 1 two adjacent
                // ones.
                if (width < 2) {
                    Line(m_pDC, box.left, box.top, box.left, box.bottom);
                    if (width == 1)
                        Line(m_pDC, box.right, box.top, box.right, box.bottom);
                } else if (gradient && bw >= kGradientWidth && fill) {
                    const COLORREF pair[2] = {0xFFFFFF, colour};
                    FillGradientRect(m_pDC, 2, &box, pair);
                } else {
                    Rectangle(m_pDC, box);
                }
                // Mark 0 is the cell of the first visible bar, mark 1 that of the last. A cell
                // holding both keeps mark 0, and then no last box is recorded.
                if (cell.nMark == 0)
                    opening = {box, colour};
                else if (cell.nMark == 1 && j == m_nMPLastColumn)
                    lastSlot = {box, colour};
                if (bw >= kSlotNumberWidth) {
                    // The text rectangle is centred on the box but keeps the font's height, so it
                    // may reach beyond a low box: rows 100 to 110 with h = 14 give 98 to 112.
                    const int middle = (box.top + box.bottom) / 2;
                    CRect text(box.left, middle - h / 2, box.right, middle - h / 2 + h);
                    DrawTextW(m_pDC, QString::number(s), &text, DT_CENTER | DT_VCENTER);
                }
                d = 0;
                x = xn;
            }
        }
        if (m_nMPOption[0] == 1) {
            const auto outline = [&](const MarkedBox& mark) {
                // On a filled box an outline in the slot's own colour would not show, hence the
                // inverted one.
                objects.Select(objects.MakePen(PS_SOLID, 2, fill ? InvertColor(mark.colour) : mark.colour));
                objects.HollowBrush();
            };
            if (!opening.box.IsRectEmpty() && !(opening.box == lastSlot.box)) {
                outline(opening);
                CRect a = opening.box;
                // The outline moves inwards as far as the size allows: a 17 x 20 box becomes 15 x
                // 18, a 17 x 12 box 15 x 12, and an 8 x 12 box 8 x 10.
                if (a.Width() >= 10) {
                    a.left += 1;
                    a.right -= 1;
                    if (a.Height() >= 15) {
                        a.top += 1;
                        a.bottom -= 1;
                    }
                } else {
                    a.top += 1;
                    a.bottom -= 1;
                }
                Rectangle(m_pDC, a);
            }
            if (!lastSlot.box.IsRectEmpty()) {
                outline(lastSlot);
                Ellipse(m_pDC, lastSlot.box);
            }
        }
    }
}

// Draws the visible closes of packet 0 over the block's own value range, m_dYMin to m_dYMax, and
// does not read the band table.
void CCalcBlock::DrawMKProfilePriceLine(CObjectIndex* pObj, int bSelected)
{
    const CPacketMemory* prices = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    if (!prices || !element || !m_pDC)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int first = pane.GetStartIndex();
    const int last = std::min(pane.GetEndIndex(), prices->GetPacketSize() - 1);
    if (pane.GetEndIndex() < 1 || first < 0)
        return;
    const int weight = element->GetLineWeight() + (bSelected == 1 ? 1 : 0);
    const int style = element->GetLineStyle();
    const double prev = pane.GetPrevCloseValue(-1);
    // -1: every close lies below the previous close, 1: above it, 0: split at its row.
    int mode = 1;
    // With a price range of 98 to 100, a previous close of 105 gives -1, 95 gives 1 and 99 gives
    // 0. With the option off the line stays red throughout.
    if (pane.IsShowLastPrevLine() == 1)
        mode = prev > m_dPrcMax ? -1 : prev < m_dPrcMin ? 1 : 0;
    const bool split = mode == 0;
    const int middle = (m_rcBlock.top + m_rcBlock.bottom) / 2;
    // A value range without height cannot be scaled, so the line then runs along the block's
    // middle row.
    const auto row = [&](double v) { return m_dYMax == m_dYMin ? middle : CalcYPosInRange(v, m_dYMax, m_dYMin, 0); };
    {
        RendererObjects objects(*this, m_pMemDC, m_pDC);
        CPen* red = objects.MakePen(style, weight, kPriceLineRed);
        CPen* blue = split ? objects.MakePen(style, weight, kPriceLineBlue) : nullptr;
        CPen* current = mode == -1 ? objects.MakePen(style, weight, kPriceLineBlue) : red;
        int yp = 0;
        // A QRect built from two points includes both, hence the - 1. The upper clip thus ends at
        // row yp - 1 and the lower one starts at yp, and no row takes both colours.
        const auto clipTo = [&](int top, int bottom) {
            const QRegion region(QRect(QPoint(m_rcBlock.left, top), QPoint(m_rcBlock.right - 1, bottom - 1)));
            SelectClipRgn(m_pDC, &region);
        };
        if (split) {
            yp = CalcYPosInRange(prev, m_dYMax, m_dYMin, 0);
            clipTo(m_rcBlock.top, m_rcBlock.bottom);
            const double c0 = prices->GetValue(PDT_CLOSE, first);
            const double c1 = first + 1 <= last ? prices->GetValue(PDT_CLOSE, first + 1) : c0;
            // The first segment's end decides the starting colour, and its start does when the end
            // equals the previous close. The clip stays the whole block until the colour first
            // changes.
            current = c1 > prev || (c1 == prev && c0 >= prev) ? red : blue;
        }
        objects.Select(current);
        // Below one pixel per column the closes form one polyline that skips repeated points;
        // wider columns get separate segments.
        const bool joined = m_dColumnWidth < 1.0;
        const int w = int(m_dColumnWidth);
        int x1 = CalcXCenterPos(0);
        int x2 = CalcXCenterPos(1);
        bool restart = true;
        CPoint previous(-1, -1);
        const auto draw = [&](double c0, double c1) {
            const CPoint a(x1, row(c0));
            const CPoint b(x2, row(c1));
            if (!joined) {
                if (!(a == b))
                    Line(m_pDC, a, b);
                return;
            }
            if (restart) {
                LineToMove(m_pDC, a);
                previous = a;
                restart = false;
            }
            if (!(b == previous))
                LineToLine(m_pDC, b);
            previous = b;
        };
        for (int i = first; i < last; ++i) {
            const double c0 = prices->GetValue(PDT_CLOSE, i);
            const double c1 = prices->GetValue(PDT_CLOSE, i + 1);
            const bool drawable = c0 != DBL_MAX && c1 != DBL_MAX;
            if (split && drawable) {
                // A crossing segment is drawn twice, once with the old pen and clip and once more
                // below with the new ones. restart makes the polyline go back to the segment's
                // start for the second pass.
                if (c0 < prev && prev < c1 && current != red) {
                    // The crossing's lower half in blue, then its upper half in red.
                    draw(c0, c1);
                    restart = true;
                    clipTo(m_rcBlock.top, yp);
                    objects.Select(current = red);
                } else if (current != red && c0 >= prev && c1 > prev) {
                    // The segment lies on one side, so one pass is enough: with a previous close
                    // of 100, 98 to 100 stays blue and 100 to 103 turns red here.
                    clipTo(m_rcBlock.top, yp);
                    objects.Select(current = red);
                }
                // The fall mirrors the rise: 102 to 97 around 100 is drawn in red above the row of
                // 100, then in blue from that row down.
                if (c0 >= prev && prev > c1 && current != blue) {
                    draw(c0, c1);
                    restart = true;
                    clipTo(yp, m_rcBlock.bottom);
                    objects.Select(current = blue);
                } else if (current != blue && c0 < prev && c1 < prev) {
                    clipTo(yp, m_rcBlock.bottom);
                    objects.Select(current = blue);
                }
            }
            if (drawable)
                draw(c0, c1);
            // The columns advance even past a missing close, so later bars keep their place. A
            // fixed width steps by w + 1; otherwise each centre is computed afresh and rounding
            // does not add up.
            x1 = x2;
            x2 = m_bFixedColumnWidth == 1 ? x2 + w + 1 : CalcXCenterPos(i - first + 2);
        }
        // Without this the last half's clip would go on cutting off whatever is drawn next.
        if (split)
            SelectClipRgn(m_pDC, nullptr);
    }
    if (bSelected == 1)
        DrawSelectMark(m_dYMax, m_dYMin, first, last, m_dColumnWidth, 1);
}

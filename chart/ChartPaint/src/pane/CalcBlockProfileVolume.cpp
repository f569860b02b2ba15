// The market profile's volume bars: every price band's share of the volume as a horizontal
// bar with its percentage, drawn in XOR over the background so that the element's colours
// show, the band of the last bar in the mark colour; or one such profile per day beside the
// day's separator. Every bar's rectangle is kept in the element for the hit test.
#include "CalcBlock.h"
#include "CalcBlockProfileBands.h"
#include "RendererObjects.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiText.h"

namespace {

// The mark colour: each byte of the in-side colour less 40 (wrapping below 0), then XORed
// with the background as the other faces are.
COLORREF ProfileMarkColor(COLORREF inside, COLORREF background)
{
    COLORREF shaded = 0;
    // Adding 256 before the subtraction keeps the value from going negative: 0xFF becomes 0xD7,
    // and 0x20 wraps to 0xF8.
    for (int shift = 0; shift < 24; shift += 8)
        shaded |= COLORREF((((inside >> shift) & 0xFF) + 256 - 40) % 256) << shift;
    return ChangeXORColor(shaded, background);
}

// The normal and mark pens and brushes of the volume bars, re-selected only on a change.
class ProfileBarFaces {
public:
    // Makes all four objects up front, so that Use has nothing to do but select. The colours are
    // mixed with the background here because the bars are drawn in XOR mode, which takes the
    // background out again.
    ProfileBarFaces(RendererObjects& objects, const CObjectElement& element, COLORREF background)
        : m_objects(objects), m_fill(element.IsOffInSideFill() == 1)
    {
        const COLORREF mark = ProfileMarkColor(element.GetOffInSideColor(), background);
        m_normalPen = objects.MakePen(PS_SOLID, 1, ChangeXORColor(element.GetOffOutSideColor(), background));
        m_normalBrush = objects.MakeBrush(ChangeXORColor(element.GetOffInSideColor(), background));
        m_markPen = objects.MakePen(PS_SOLID, 1, mark);
        m_markBrush = objects.MakeBrush(mark);
    }
    void Use(bool mark)
    {
        // m_current is 0 for the normal faces, 1 for the mark faces and -1 for neither, so the
        // first call and the one after Forget do select.
        if (m_current == int(mark))
            return;
        m_current = int(mark);
        m_objects.Select(mark ? m_markPen : m_normalPen);
        if (m_fill)
            m_objects.Select(mark ? m_markBrush : m_normalBrush);
        else
            m_objects.HollowBrush();
    }
    // A pen of its own was selected: the next band selects its faces again.
    void Forget() { m_current = -1; }
    bool Fill() const { return m_fill; }

private:
    // Held by reference: the RendererObjects must outlive the faces, so callers declare it first.
    RendererObjects& m_objects;
    bool m_fill;
    CPen* m_normalPen;
    CBrush* m_normalBrush;
    CPen* m_markPen;
    CBrush* m_markBrush;
    int m_current = -1;
};

// The band count of the object: the value axis's scale lines (0 without an axis) or its band
// size, plus one.
int ProfileBandCount(const CCalcBlock& block, const CObjectIndex& object)
{
    // The extra band is the one CalculatePriceVolume puts above the maximum. Closes from 100 to
    // 120 with a band size of 10 give 11 bands of height 2, the last from 120 to 122; a close of
    // 120 still counts in the band below it.
    if (object.IsAutoVolBand() != 1)
        return object.GetVolBandSize() + 1;
    const CYLayer* axis = block.m_pRightYLayer ? block.m_pRightYLayer : block.m_pLeftYLayer;
    // A result of 0 makes both callers return before they draw or touch the element's hit
    // rectangles.
    if (!axis || axis->m_nLabelCount < 1)
        return 0;
    return axis->m_nLabelCount + 1;
}

// The largest share of bands 0..n - 1 that is neither 0 nor missing (0 when none is).
double LargestShare(const CPacketMemory& bands, int n)
{
    // This is the divisor that scales the bars. A result of 0 is caught by BandTurnOf, which then
    // yields no Bar, so the division is not reached.
    double largest = 0.0;
    for (int j = 0; j < std::min(n, bands.GetPacketSize()); ++j) {
        const double share = bands.GetValue(PDT_OPEN, j);
        if (share != 0.0 && share != DBL_MAX)
            largest = std::max(largest, share);
    }
    return largest;
}

// A bar of width below 2 is one or two vertical lines.
void DrawThinBar(CCalcBlock& block, const CRect& bar)
{
    block.Line(block.m_pDC, bar.left, bar.top, bar.left, bar.bottom);
    // Width 0 gives the single line above; width 1 adds its neighbour.
    if (bar.Width() == 1)
        block.Line(block.m_pDC, bar.right, bar.top, bar.right, bar.bottom);
}

// A band's share label in the text colour: the bars are exclusive-ored over the background,
// a text drawn so would vanish into it (black text changes no pixel), so the label is drawn
// in copy mode and the mode the bars are drawn in comes back.
void DrawBandLabel(CCalcBlock& block, RendererObjects& objects, const QString& text, CRect& label, UINT format)
{
    QPainter* dc = block.m_pDC;
    // The mode is read from the painter because a profile coloured by slot is already in copy mode
    // and must stay there; XOR comes back just where it was set before.
    const int mode = GetROP2(dc);
    if (mode != R2_COPYPEN)
        objects.Copy();
    block.DrawTextW(dc, text, &label, format);
    if (mode == R2_XORPEN)
        objects.XOR();
}

// The share labels of the (%s) form carry the band's volume.
bool ShowsBandVolume(const CCalcBlock& block)
{
    const int mode = block.m_nYLayerMode;
    return mode == 2 || mode == -1 || mode == 3;
}

// What a band of the table gives: a bar, an empty hit rectangle (a share that rounds to
// zero), nothing at all (equal edges), or the end of the table (a missing edge).
enum class BandTurn { Bar, EmptySignal, Skip, Stop };
// Callers test for a missing share first and end the table themselves. The order of the tests
// matters: two missing edges compare equal and give Skip, so Stop needs exactly one missing edge.
BandTurn BandTurnOf(const CPacketMemory& bands, int j, const QString& percent, double largest)
{
    const double share = bands.GetValue(PDT_OPEN, j);
    // The printed text decides, so a share of 0.00004, which prints as 0.00%, gets no bar although
    // it is above zero.
    if (percent.startsWith(QLatin1String("0.00%")) || !(share > 0.0) || largest <= 0.0)
        return BandTurn::EmptySignal;
    const double upper = bands.GetValue(PDT_HIGH, j);
    const double lower = bands.GetValue(PDT_LOW, j);
    if (upper == lower)
        return BandTurn::Skip;
    if (upper == DBL_MAX || lower == DBL_MAX)
        return BandTurn::Stop;
    return BandTurn::Bar;
}

} // namespace

// Reads what DrawMarketProfile has just built: the bands of packet 4, with the share in PDT_OPEN
// and the volume in PDT_CLOSE, and for slot colours the rows of m_arMarketProfile.
void CCalcBlock::DrawMKProfileVolume(CObjectIndex* pObj, int)
{
    CPacketMemory* bands = m_pBasicBlock ? m_pBasicBlock->GetPacket(4) : nullptr;
    CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    if (!bands || !element || !m_pDC || m_pBasicBlock->GetPacketTotSize() <= 0)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const bool intraday = IsProfileIntraday(*this);
    // Slot colours need the profile rows, which are built for period types below 4, the same test
    // as IsProfileIntraday.
    const bool bySlot = m_nMPOption[1] == 1 && intraday;
    const bool mirrored = m_nMPOption[3] == 1;
    const bool halfBlock = m_bMPShowTPO == 1 && intraday;
    const int left = m_rcBlock.left;
    const int right = m_rcBlock.right;
    int x0;
    int usable;
    // The boxes take the other half of the block, and both parts share the middle as their base
    // line. Alone, the bars grow from the right edge, or from the left one when mirrored.
    if (halfBlock) {
        x0 = left + int((right - left) * 0.5);
        usable = int((right - left) * 0.5) - 5;
    } else {
        usable = right - left - 5;
        x0 = mirrored ? left : right;
    }
    const int n = ProfileBandCount(*this, *pObj);
    if (n < 1)
        return;
    const COLORREF background = pane.GetBlockBGColor();
    RendererObjects objects(*this, m_pMemDC, m_pDC);
    // The faces' colours are already mixed with the background and need XOR to come out right.
    // Slot colours are used unmixed, so they are drawn without it.
    if (!bySlot)
        objects.XOR();
    objects.Select(objects.MakePen(PS_SOLID, 1, bySlot ? InvertColor(background) : background));
    Line(m_pDC, x0, m_rcBlock.top, x0, m_rcBlock.bottom);
    ProfileBarFaces faces(objects, *element, background);
    faces.Use(false);
    // Drops the rectangles of the previous draw; the loop below numbers the new ones from 0.
    element->RemoveAllSignal();
    const int h = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    SetTextColor(m_pDC, pane.GetBlockTextColor());
    SetBkColor(m_pDC, background);
    // The band above the maximum is left out of the scale.
    const double largest = LargestShare(*bands, n - 1);
    const int gap = halfBlock ? (mirrored ? 4 : 2) : 0;
    // Height of the first band that gets a bar, less the two rows its box gives up: rows 100 to
    // 120 give 18. Lower bars are stretched to it.
    int reference = -1;
    int signal = 0;
    // Until a slot segment has been drawn, a thin bar takes the colour of slot 255, which wraps to
    // entry 3 of the 18 colours (255 = 14 * 18 + 3).
    int lastSlot = 255;
    for (int j = 0; j < std::min(n, bands->GetPacketSize()); ++j) {
        const double share = bands->GetValue(PDT_OPEN, j);
        if (share == DBL_MAX)
            break;
        const double volume = bands->GetValue(PDT_CLOSE, j);
        const QString percent = ProfileShareText(share);
        const QString amount = ShowsBandVolume(*this)
                                   ? u'(' + GetYPacketStringOfFormat(volume, 0, m_nPriceFmtOption) + u')'
                                   : QString();
        // The space goes on the side the label is aligned to, which keeps the text off the bar's
        // tip. The comparisons with 100.00% below include it.
        const QString text = mirrored ? percent + amount + u' ' : u' ' + percent + amount;
        const BandTurn turn = BandTurnOf(*bands, j, percent, largest);
        // An empty rectangle still uses up a number, so bands without a visible share keep their
        // place in the element's list; Skip and Stop add nothing.
        if (turn == BandTurn::EmptySignal)
            element->SetSignal(signal++, CRect());
        if (turn == BandTurn::Stop)
            break;
        if (turn != BandTurn::Bar)
            continue;
        const double upper = bands->GetValue(PDT_HIGH, j);
        const double lower = bands->GetValue(PDT_LOW, j);
        const int tw = GetTextWidth(m_pDC, text);
        const ProfileBandRows rows = BandRowsOf(*this, upper, lower);
        if (reference < 0)
            reference = std::abs(rows.ybot - rows.ytop) - 2;
        faces.Use(j == m_nMPMarkIndex);
        // The largest share fills usable: with usable = 395, half the largest share gives full =
        // 197.5 and length = 197. The untruncated value is kept for dividing the bar into slots.
        const double full = usable * share / largest;
        const int length = int(full);
        CRect bar = mirrored ? rows.Box(x0 + gap, x0 + length, j == n - 1, false)
                             : rows.Box(x0 - length, x0 - gap, j == n - 1, false);
        if (bar.Width() < 2) {
            if (m_nMPOption[1] == 1) {
                objects.Select(objects.MakePen(PS_SOLID, 1, ProfileSlotColor(lastSlot)));
                faces.Forget();
            }
            DrawThinBar(*this, bar);
        } else {
            bar.right -= 1;
            if (bar.Height() < reference) {
                // Thin bands are stretched to the first band's height, away from their
                // neighbour: band 0 upwards (downwards on an inverted scale).
                const bool upwards = (j == 0) != (m_bInvertScale == 1);
                // The block's edge limits the stretch. With a reference of 18, a bar in rows 110
                // to 115 grows upwards to 97 to 115.
                if (upwards)
                    bar.top = std::max<int>(m_rcBlock.top, bar.bottom - reference);
                else
                    bar.bottom = std::min<int>(m_rcBlock.bottom, bar.top + reference);
            }
            const QList<UstMarketprofile>* cells = j < MARKET_PROFILE_BANDS ? &m_arMarketProfile[j] : nullptr;
            // The band's volume divides the cells' volumes below, so it must be present and above
            // zero; otherwise the bar is drawn in one piece.
            if (bySlot && cells && !cells->isEmpty() && volume > 0.0 && volume != DBL_MAX) {
                // Segments start at the base line and run towards the tip, in the order in which
                // the slots first traded in the band.
                int edge = mirrored ? bar.left : bar.right;
                for (const UstMarketprofile& cell : *cells) {
                    if (mirrored ? edge >= bar.right : edge <= bar.left)
                        break;
                    // A cell with 250 of a band's 1000 takes a quarter of the bar: 49 pixels of
                    // 197.5. Each span is rounded down, so the segments together may end a little
                    // short of the tip.
                    const int span = int(cell.nVolume / volume * full);
                    const int from = edge;
                    const int to = mirrored ? std::min<int>(bar.right, edge + span) : std::max<int>(bar.left, edge - span);
                    CRect segment(std::min(from, to), bar.top, std::max(from, to), bar.bottom);
                    const COLORREF colour = ProfileSlotColor(cell.nPeriod);
                    objects.Select(objects.MakePen(PS_SOLID, 1, colour));
                    if (faces.Fill())
                        objects.Select(objects.MakeBrush(colour));
                    // The slot's pen has replaced the normal or mark one, so the next band must
                    // select its faces again even if its kind is unchanged.
                    faces.Forget();
                    lastSlot = cell.nPeriod;
                    if (segment.Width() > 2) {
                        const int centre = (segment.left + segment.right) / 2;
                        if (centre < m_rcBlock.left || centre > m_rcBlock.right)
                            break;
                        Rectangle(m_pDC, segment);
                    } else {
                        DrawThinBar(*this, segment);
                    }
                    edge = to;
                }
            } else {
                Rectangle(m_pDC, bar);
            }
        }
        // The label is centred on the bar and at least as high as the text: a bar at row 100 of
        // height 8 with h = 14 gives rows 97 to 111.
        CRect label = bar;
        label.top = bar.top - int((h - bar.Height()) * 0.5);
        label.bottom = label.top + std::max<int>(h, bar.Height());
        const bool fullShare = text.contains(QLatin1String("100.00%"));
        if (mirrored) {
            // This comparison fits just the label without a volume; with the volume appended, the
            // width tests below place it.
            if (pObj->IsAutoVolBand() == 1 && text == QStringLiteral("100.00% ")) {
                label.left = bar.right + 2;
                label.right = label.left + 2 + tw;
            } else if (bar.right - tw - 2 < x0) {
                label.left = bar.right + 2;
                label.right = label.left + tw;
            } else {
                // The bar is long enough, so the label sits inside against the tip. With x0 = 0
                // and tw = 50, a bar ending at 60 holds it, while one ending at 40 puts it
                // outside, from 42 to 92.
                label.right = bar.right - 2;
            }
            // The label of a full share may lie past the longest bar, so near the block's right
            // edge it is pulled back inside.
            if (fullShare && label.right + tw >= m_rcBlock.right) {
                label.right = m_rcBlock.right - 2;
                label.left = label.right - tw;
            }
            DrawBandLabel(*this, objects, text, label, DT_RIGHT | DT_VCENTER);
        } else {
            if (pObj->IsAutoVolBand() == 1 && text == QStringLiteral(" 100.00%")) {
                // Here the bar's right side is its base, so this label lies beyond the base line.
                // When the base is the block's edge, the check for a full share below moves it
                // back in.
                label.left = bar.right + 2;
                label.right = label.left + 2 + tw;
            } else if (bar.left + tw + 2 > x0) {
                label.right = bar.left - 2;
                label.left = label.right - tw;
            } else {
                label.left = bar.left + 2;
            }
            if (fullShare && label.right + tw >= m_rcBlock.right) {
                label.right = m_rcBlock.right - 2;
                label.left = label.right - tw;
            }
            DrawBandLabel(*this, objects, text, label, DT_LEFT | DT_VCENTER);
        }
        // The hit rectangle is the bar as finally drawn, after stretching, and does not include
        // the label.
        element->SetSignal(signal++, bar);
    }
}

// Draws day after day from left to right, rebuilding packet 4 for each, so afterwards the table
// holds the bands of the last day processed.
void CCalcBlock::DrawMKProfileDays(CObjectIndex* pObj, int)
{
    CBasicBlock* pane = m_pBasicBlock;
    CPacketMemory* bands = pane ? pane->GetPacket(4) : nullptr;
    CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    if (!bands || !element || !m_pDC)
        return;
    const int n = ProfileBandCount(*this, *pObj);
    if (n < 1)
        return;
    const COLORREF background = pane->GetBlockBGColor();
    RendererObjects objects(*this, m_pMemDC, m_pDC);
    objects.XOR();
    ProfileBarFaces faces(objects, *element, background);
    faces.Use(false);
    CPen* separator = objects.MakePen(int(pane->GetXLayerGridStyle()), int(pane->GetXLayerGridWeight()),
                                      pane->GetXLayerCateColor());

    const int changes = pane->GetDateChangeSize();
    // Every change index is the last bar of its day, so the days number one more than the changes,
    // and the last day ends at the last bar of the series.
    const int days = changes + 1;
    const int total = pane->GetPacketTotSize();
    const int start = pane->GetStartIndex();
    const int end = pane->GetEndIndex();
    int k = 0;
    int e = pane->GetDateChangeIndex(0);
    // Finds the day of the first visible bar. With changes at bars 50 and 110, a start of 70 stops
    // at day 1, and a start of 120 reaches the last day, k = 2.
    while (start > 0 && e < start) {
        if (k + 1 >= changes) {
            k = changes;
            e = total - 1;
            break;
        }
        ++k;
        e = pane->GetDateChangeIndex(k);
    }
    // The first profile counts its day's visible bars alone, while later days start right after
    // the previous day's last bar.
    int from = start;
    int x0 = m_rcBlock.left;
    int xr = k < changes ? std::min<int>(m_rcBlock.right, CalcXDataPos(e)) : m_rcBlock.right;
    element->RemoveAllSignal();
    const int h = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    SetTextColor(m_pDC, pane->GetBlockTextColor());
    SetBkColor(m_pDC, background);
    // Narrow columns leave little room: the volume is dropped below 3 pixels per column and the
    // whole label below 2.
    const bool withVolume = ShowsBandVolume(*this) && m_dColumnWidth >= 3.0;
    const bool withText = m_dColumnWidth >= 2.0;
    int signal = 0;
    for (int day = k; day < days; ++day) {
        // The calculations append their bands to the packet, while the loop below reads from index
        // 0; without clearing, it would show the first day's bands again.
        bands->ClearPacket();
        if (day > k) {
            x0 = xr;
            from = e + 1;
            const bool lastDay = day >= changes;
            e = lastDay ? total - 1 : pane->GetDateChangeIndex(day);
            xr = lastDay ? m_rcBlock.right : std::min<int>(m_rcBlock.right, CalcXDataPos(e));
            objects.Select(separator);
            Line(m_pDC, x0, m_rcBlock.top, x0, m_rcBlock.bottom);
            // The separator's pen replaced the bar pen, so the faces must be selected again before
            // the first bar.
            faces.Forget();
            faces.Use(false);
        }
        const int usable = xr - x0 - 10;
        int m;
        if (pObj->IsAutoVolBand() == 1) {
            CalculatePriceVolumeByScale(from, e, n);
            m = n;
        } else {
            CalculatePriceVolume(from, e, n);
            // n - 1, the band above the maximum left out. The loop below also ends there, so band
            // m - 1 is the last one drawn and keeps its top row; with scale lines m = n, and that
            // index is not reached.
            m = pObj->GetVolBandSize();
        }
        const double largest = LargestShare(*bands, m);
        for (int j = 0; j < std::min(n - 1, bands->GetPacketSize()); ++j) {
            const double share = bands->GetValue(PDT_OPEN, j);
            if (share == DBL_MAX)
                break;
            const double volume = bands->GetValue(PDT_CLOSE, j);
            const QString percent = ProfileShareText(share);
            const QString text =
                percent + (withVolume ? u'(' + GetYPacketStringOfFormat(volume, 0, m_nPriceFmtOption) + u')' : QString()) + u' ';
            const BandTurn turn = BandTurnOf(*bands, j, percent, largest);
            if (turn == BandTurn::EmptySignal)
                element->SetSignal(signal++, CRect());
            if (turn == BandTurn::Stop)
                break;
            if (turn != BandTurn::Bar)
                continue;
            const double upper = bands->GetValue(PDT_HIGH, j);
            const double lower = bands->GetValue(PDT_LOW, j);
            faces.Use(j == m_nMPMarkIndex);
            // The scale is the day's own largest share, so lengths compare within a day but not
            // between days. With usable = 110, a share of 0.25 against a largest of 0.5 gives 55
            // pixels.
            const int length = int(usable * share / largest);
            const ProfileBandRows rows = BandRowsOf(*this, upper, lower);
            CRect bar = rows.Box(x0, x0 + length, j == m - 1, j == 0);
            if (bar.Width() < 2) {
                DrawThinBar(*this, bar);
            } else {
                bar.right -= 1;
                Rectangle(m_pDC, bar);
            }
            if (withText) {
                const int tw = GetTextWidth(m_pDC, text);
                CRect label = bar;
                label.top = bar.top - int((h - bar.Height()) * 0.5);
                label.bottom = label.top + std::max<int>(h, bar.Height());
                // Bars always grow to the right here, so the label goes inside against the tip if
                // it fits and past the tip if not.
                if (bar.right - tw - 2 < x0) {
                    label.left = bar.right + 2;
                    label.right = label.left + tw;
                } else {
                    label.right = bar.right - 2;
                }
                // The limit is the day's right edge rather than the block's, which keeps the label
                // out of the next day's profile.
                if (text.startsWith(QLatin1String("100.00%")) && label.right + tw >= xr) {
                    label.right = xr - 2;
                    label.left = label.right - tw;
                }
                DrawBandLabel(*this, objects, text, label, DT_RIGHT | DT_VCENTER);
            }
            // The numbering runs on across the days, so the element holds one list for the whole
            // view.
            element->SetSignal(signal++, bar);
        }
        // Days that begin after the last visible bar are neither calculated nor drawn.
        if (e >= end)
            break;
    }
}

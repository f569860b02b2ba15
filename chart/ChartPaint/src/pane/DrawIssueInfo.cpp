// The issue marks of a daily price chart: for every note on a visible bar an arrow at the
// bar and a box with the note's text, in the colours of the note's category; the boxes are
// kept on the category's element for the hit test and the selection.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/MarkSettingsFiles.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <algorithm>

namespace {

constexpr COLORREF kConnectorGrey = 0x7F7F7F;
constexpr int kPlaceAbove = 0;
constexpr int kPlaceBelow = 1;
constexpr int kPlaceBottom = 2;
constexpr int kSideUp = -1;   // the arrow points down at the bar from above
constexpr int kSideDown = 1;  // the arrow points up at the bar from below
constexpr int kSideBottom = 2;
// The text format of the boxes: vertically centred (no effect without a single line).
constexpr UINT kBoxTextFormat = 4;

} // namespace

QString CDrawBlock::IssueMarkText(const tagIssueInfo& info, const QString& text, int index) const
{
    QString shown = text;
    if (info.MaxMin == 0) {
        if (info.StringSize <= 0)
            shown = QStringLiteral(" ");
        else if (shown.size() > info.StringSize)
            shown = shown.left(info.StringSize);
        return shown;
    }
    if (info.DateTime == 1) {
        const CPacketMemory* store = m_pBasicBlock->GetPacket(0);
        const double date = store ? store->GetValue(PDT_DATETIME, index) : DBL_MAX;
        if (date != DBL_MAX)
            shown = QString::asprintf("%.f ", date) + shown;
    }
    return shown;
}

CRect CDrawBlock::DrawIssueMark(const tagIssueInfo& info, const QString& text, int x, int y, int side, int s, int h)
{
    const int t = int(s / 3.0);
    CRect stem;
    RECT label{};
    if (side == kSideUp) {
        POINT arrow[3] = {{x - s, y - s}, {x, y}, {x + s, y - s}};
        Polygon(m_pDC, arrow, 3, 0);
        stem = CRect(x - t, y - 5 * s / 2 + 1, x + t + 1, y - s + 1);
        label.top = stem.top - h;
        label.bottom = stem.top - 1;
    } else {
        POINT arrow[3] = {{x - s, y + s}, {x, y}, {x + s, y + s}};
        Polygon(m_pDC, arrow, 3, 0);
        stem = CRect(x - t, y + s + 1, x + t + 1, y + 5 * s / 2 + 1);
        label.top = stem.bottom + 1;
        label.bottom = stem.bottom + h;
    }
    Rectangle(m_pDC, stem);
    label.left = stem.left;
    label.right = info.MaxMin == 1 || info.StringSize > 0 ? label.left + GetTextWidth(m_pDC, text) : label.left + s + 1;
    label.right = std::min<int>(label.right, m_rcBlock.right);
    const CRect box(label.left - 3, label.top - 2, std::min<int>(label.right + 3, m_rcBlock.right), label.bottom + 2);
    Rectangle(m_pDC, box);
    DrawTextW(m_pDC, text, &label, kBoxTextFormat);
    return box;
}

void CDrawBlock::DrawIssueInfo()
{
    CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* store = pane.GetPacket(0);
    // The issue object holds its settings while the marks are shown.
    if (!m_pDC || !m_bShowIssue || pane.GetPacketTotSize() < 1 || !store ||
        m_IssueObject.GetObjElementCount() < ISSUE_KIND_COUNT)
        return;
    const RendererRange range = GetRendererRange(GetPriceObject());
    if (!range.IsDrawable() || range.max == range.min)
        return;
    for (int n = 0; n < ISSUE_KIND_COUNT; ++n)
        m_IssueObject.GetObjElement(n)->RemoveAllSignal();
    const tagIssueInfo info = GetPriceIssueInfo();
    if (std::none_of(info.Show.begin(), info.Show.end(), [](int shown) { return shown != 0; }))
        return;

    SetChtDCFont(m_pDC, info.FontName, info.FontSize, info.FontWeight, info.FontItalic);
    const int h = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    const int s = GetSignalSizeOfItemWidth(CalcXWidth(start));
    const bool lineType = IsLineTypeStyle() == 1;
    const COLORREF oldText = SetTextColor(m_pDC, 0);
    const COLORREF oldBack = SetBkColor(m_pDC, pane.GetBlockBGColor());
    std::vector<std::pair<CPoint, CPoint>> connectors;

    auto valueAt = [&](int index, ENPacketDataType column) {
        if (range.percent == 1)
            return ToPercentOfBase(store->GetValue(PDT_CLOSE, index), m_dCompareBaseValue);
        return store->GetValue(lineType ? PDT_CLOSE : column, index);
    };

    for (int n = 0; n < ISSUE_KIND_COUNT; ++n) {
        const int place = info.DrawYPos[n];
        if (info.Show[n] == 0 || place < kPlaceAbove || place > kPlaceBottom)
            continue; // hidden, or no row for another place
        CObjectElement* element = m_IssueObject.GetObjElement(n);
        if (!element || element->GetIssueSubInfoCount() == 0)
            continue; // a category without notes has no boxes
        RendererDC dc(*this);
        SetTextColor(m_pDC, info.TEXT_Color[n]);
        dc.Select(dc.MakePen(PS_SOLID, 1, info.BACK_Color[n]));
        const bool filled = info.Fill[n] == 1;
        int oldMode = R2_COPYPEN;
        if (filled) {
            SetBkColor(m_pDC, info.BACK_Color[n]);
            // Mask mode: the box shows what lies under it tinted by the category's colour.
            oldMode = SetPenMode(m_pDC, R2_MASKPEN);
            dc.Select(dc.MakeBrush(info.BACK_Color[n]));
        } else {
            dc.HollowBrush();
        }
        int k = 0;
        for (int index : element->GetIssueSubIndexes()) {
            if (index < start || index > end)
                continue;
            for (const tagIssueSubContent& note : element->GetIssueSubInfo(index)) {
                if (note.nCheck == 0)
                    continue;
                const double value = valueAt(index, place == kPlaceAbove ? PDT_HIGH : PDT_LOW);
                if (value == DBL_MAX)
                    continue; // a bar without a price has no place for the arrow
                int side = place == kPlaceBelow ? kSideDown : place == kPlaceAbove ? kSideUp : kSideBottom;
                if (m_bInvertScale == 1 && side != kSideBottom)
                    side = -side;
                const int x = CalcXCenter(index);
                const int yValue = CalcYPosInRange(value, range.max, range.min, 0);
                int y = 0;
                if (side == kSideDown)
                    y = yValue + 2;
                else if (side == kSideUp)
                    y = yValue - 2;
                else {
                    y = m_rcBlock.bottom - 4 * s - 5 - 2;
                    connectors.emplace_back(CPoint(x, yValue + 1), CPoint(x, y - 1));
                }
                const QString text = IssueMarkText(info, note.strText, index);
                element->SetSignal(k++, DrawIssueMark(info, text, x, y, side == kSideUp ? kSideUp : kSideDown, s, h));
            }
        }
        if (filled)
            SetPenMode(m_pDC, oldMode);

        // The dotted connectors from the bars down to the marks near the bottom edge.
        dc.Select(dc.MakePen(PS_DOT, 1, kConnectorGrey));
        for (const auto& [from, to] : connectors)
            Line(m_pDC, from, to);

        if (m_bIssueSelected == 1) {
            dc.Select(dc.MakePen(PS_SOLID, 1, pane.GetBlockTextColor()));
            dc.HollowBrush();
            for (int i = 0; i < element->GetSignalSize(); ++i) {
                const CRect box = element->GetSignal(i);
                const int cy = (box.top + box.bottom) / 2;
                if (box.Width() <= 9) {
                    Rectangle(m_pDC, box.left - 1, cy - 4, box.right + 1, cy + 4);
                } else {
                    Rectangle(m_pDC, box.left - 4, cy - 4, box.left + 4, cy + 4);
                    Rectangle(m_pDC, box.right - 4, cy - 4, box.right + 4, cy + 4);
                }
            }
        }
    }
    SetBkColor(m_pDC, oldBack);
    SetTextColor(m_pDC, oldText);
    SetChtDCOldFont(m_pDC);
}

// Stacked bars: the pane's group items of one record added up into one bar, each item a
// segment in its own colours, upward per visible bar or rightward per stored record.
#include "DrawBlock.h"

#include "BandPlacing.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

// Items smaller than the single-precision 0.1 % are not drawn in the horizontal stacks.
constexpr double kSmallestShare = static_cast<double>(0.1f);

// The pens, brushes and gradient of the item being drawn.
class StackItemPaint {
public:
    // The paint keeps references to the device wrapper and the pane, so it must not outlive
    // either. Select() is called for an item before Gradient() or Pair() is read, as both answer
    // for the item selected last.
    StackItemPaint(CDrawBlock::RendererDC& dc, const CBasicBlock& pane, bool gradients, COLORREF otherEnd)
        : m_dc(dc), m_pane(pane), m_gradients(gradients)
    {
        // The gradient pair starts white to grey; the pane's first item names its target end.
        const int p = pane.GetGradient_ToPos(0);
        if (p == 0 || p == 1) {
            m_pair[size_t(p)] = pane.GetGradient_To(0);
            if (otherEnd != CLR_INVALID)
                m_pair[size_t(1 - p)] = otherEnd;
        }
        // A negative position keeps Gradient() off until Select() meets a filled item that names
        // its end at 0 or 1.
        m_position = p;
    }

    // The colour pair carries over: a filled item whose position is neither 0 nor 1 keeps the pair
    // left by an earlier item, so the order of the calls matters. A hollow item returns before
    // touching the pair.
    void Select(int item)
    {
        m_dc.Select(m_dc.MakePen(PS_SOLID, 1, m_pane.GetGroupLineColor(item)));
        m_filled = m_pane.IsGroupBodyFill(item) == 1;
        if (!m_filled) {
            m_dc.HollowBrush();
            return;
        }
        const int p = m_pane.GetGradient_ToPos(item);
        // The position says which slot takes the target colour, the body colour goes to the other:
        // with p = 1 the pair is {body, target}.
        if (m_gradients && (p == 0 || p == 1)) {
            m_pair[size_t(p)] = m_pane.GetGradient_To(item);
            m_pair[size_t(1 - p)] = m_pane.GetGroupBodyColor(item);
            m_position = p;
        }
        // The plain brush is selected for gradient items too, since a bar too narrow for a
        // gradient falls back to Rectangle.
        m_dc.Select(m_dc.MakeBrush(m_pane.GetGroupBodyColor(item)));
    }

    // A gradient for filled items once an end has been named, else the pen and brush.
    bool Gradient() const { return m_gradients && m_filled && m_position >= 0; }
    const COLORREF* Pair() const { return m_pair.data(); }

private:
    CDrawBlock::RendererDC& m_dc;
    const CBasicBlock& m_pane;
    bool m_gradients;
    bool m_filled = false;
    int m_position = -1;
    std::array<COLORREF, 2> m_pair{0xFFFFFF, 0xA9A9A9};
};

} // namespace

// Walks the visible bars from left to right and stacks each bar's items from the block's bottom
// edge up. Each segment ends at the height of the running sum: values 3 and 4 give one segment up
// to 3 and a second from there up to 7.
void CDrawBlock::DrawStackBarChart(CObjectIndex* pObj, int)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    StyleFrame frame;
    if (!BeginStyleFrame(pObj, false, frame))
        return;
    const auto& [element, store, max, min] = frame;

    RendererDC dc(*this);
    const int textHeight = SetStyleTextColours(QStringLiteral("악"));
    // No other end is handed over here, so the first item's target colour is paired with the
    // initial white or grey.
    StackItemPaint paint(dc, pane, element->IsShowGradient() == 1, CLR_INVALID);
    const int items = GroupSeriesCount();
    const int margin = pane.GetBongMargin();
    const int decimals = pane.GetPacketFloatingPoint();
    const bool itemLabels = pane.IsShowSubLabelText() == 1;
    const bool sumLabels = pane.IsShowLabelText() == 1;
    const auto within = [this](int y) { return y >= m_rcBlock.top && y <= m_rcBlock.bottom; };

    double w = CalcXWidth(0);
    int x = CalcXPos(0, 0);
    int inset = ClampPixel(w) > 3 && margin > 1 ? margin - 1 : 0;
    // INT_MIN matches no bar's left edge, so no bar counts as touching before one with data has
    // been passed.
    int lastPresentRight = INT_MIN;
    for (int i = start; i <= end; ++i) {
        const int k = i - start;
        double sum = 0.0;
        int lower = m_rcBlock.bottom;
        const int right = x + ClampPixel(w);
        CRect top;
        bool drawn = false;
        bool present = false;
        for (int j = 0; j < items; ++j) {
            // Item j is stored in column j + 1. An empty value adds nothing, and the next item
            // stands directly on the one below.
            const double v = store->GetValue(ENPacketDataType(j + 1), i);
            if (v == DBL_MAX)
                continue;
            present = true;
            sum += v;
            const int y = RendererYPos(sum, max, min, 0);
            // A skipped segment leaves the lower edge where it was, but its value is already in
            // the sum and so in the sum label.
            if (!within(lower) || !within(y))
                continue;
            // The rectangle is built from the lower edge to the upper one, so its top lies below
            // its bottom; the gradient fill and the label arithmetic need the normalized copy.
            const CRect segment(x + inset, lower, right, y);
            paint.Select(j);
            const CRect normal = NormalizedRect(segment);
            if (paint.Gradient() && w >= 2.0)
                FillGradientRect(m_pDC, pane.GetGradientType(), &normal, paint.Pair());
            else
                Rectangle(m_pDC, segment);
            if (itemLabels) {
                const QString text = GetYPacketStringOfFormat(v, decimals, 1);
                const int tw = GetTextWidth(m_pDC, text);
                // A label is drawn only where it fits inside its segment; otherwise it is left
                // out, not clipped.
                if (tw + 1 < w && textHeight < normal.Height() - 2) {
                    const int left = (normal.left + normal.right) / 2 - tw / 2 + 1;
                    const int mid = (normal.top + normal.bottom) / 2;
                    CRect label(left, mid - textHeight / 2 - 1, left + tw + 1, mid + textHeight / 2 + 1);
                    DrawTextW(m_pDC, text, &label, DT_LEFT);
                }
            }
            top = normal;
            drawn = true;
            lower = y;
        }
        // The total stands above the last segment drawn; without one there is no rectangle to
        // place it by.
        if (sumLabels && drawn) {
            const QString text = GetYPacketStringOfFormat(sum, decimals, 1);
            const int tw = GetTextWidth(m_pDC, text);
            if (tw + 1 < w) {
                const int left = (top.left + top.right) / 2 - tw / 2 + 1;
                CRect label(left, top.top - textHeight - 1, left + tw + 1, top.top - 1);
                DrawTextW(m_pDC, text, &label, DT_LEFT);
            }
        }
        // Bars without any value don't move this edge, so the extra pixel of inset is given only
        // next to a bar with data.
        if (present)
            lastPresentRight = right;

        if (IsFixedBarStep()) {
            x = right + 1;
            inset = 0;
        } else {
            x = CalcXPos(k + 1, 0);
            if (m_bVolumeCandle == 1)
                w = CalcXWidth(k + 1);
            inset = x == lastPresentRight ? 1 : 0;
        }
        // The inset is worked out anew for each bar because the width may change. With a margin of
        // 3 a bar wider than 3 pixels starts 2 pixels in, or 3 where it touches the bar before.
        if (ClampPixel(w) > 3 && margin > 1)
            inset += margin - 1;
    }
}

// Gives every stored record a horizontal band, whatever the visible range, and lays its items end
// to end from the block's left edge.
void CDrawBlock::DrawHorzStackBarChart(CObjectIndex* pObj, int)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    StyleFrame frame;
    if (!BeginStyleFrame(pObj, true, frame))
        return;
    const int records = pane.GetPacketTotSize();
    const auto& [element, store, max, min] = frame;
    const bool valueAxis = IsValueXAxis();
    // Outside the value axis the lengths are shares of the maximum, which must not be 0.
    if (!valueAxis && max == 0.0)
        return;

    RendererDC dc(*this);
    const int textHeight = SetStyleTextColours(QStringLiteral("텍스트"));
    StackItemPaint paint(dc, pane, element->IsShowGradient() == 1, element->GetOffInSideColor());
    const int items = GroupSeriesCount();
    const int width = m_rcBlock.right - pane.GetRightSpacePixelSize() - m_rcBlock.left;
    const int margin = pane.GetBongMargin();
    const int decimals = pane.GetPacketFloatingPoint();
    const bool itemLabels = pane.IsShowSubLabelText() == 1;
    const bool sumLabels = pane.IsShowLabelText() == 1;
    const bool shares = pObj->IsAutoVolBand() == 1;
    // The trailing blank matches the one appended to the item labels, which are compared with this
    // text as a whole.
    const QString fullShare = QStringLiteral("100.0% ");

    for (int i = 0; i < records; ++i) {
        const auto [yA, yB] = RecordBandRows(i, records, max, min);
        int running = m_rcBlock.left;
        double sum = 0.0;
        CRect last;
        bool drawn = false;
        for (int j = 0; j < items; ++j) {
            const double v = store->GetValue(ENPacketDataType(j + 1), i);
            // The limit applies to the value times 100: 0.0005 gives 0.05 and is skipped. Negative
            // values fall out as well, and nothing skipped here enters the sum or its label.
            if (v == DBL_MAX || v * 100 < kSmallestShare)
                continue;
            sum += v;
            // Each end comes from the running sum, not from added segment widths, so rounding
            // doesn't build up. With a width of 400, a maximum of 200 and a sum of 50 the segment
            // ends 100 pixels from the left. On the value axis the position is mirrored within the
            // block.
            const int next = valueAxis ? m_rcBlock.left + m_rcBlock.right - CalcValueRatio(sum, max, min)
                                       : m_rcBlock.left + ClampPixel(width * sum / max);
            const CRect rect = NormalizedRect(CRect(running, std::min(yA, yB) + margin, next, std::max(yA, yB) - margin));
            running = next;
            paint.Select(j);
            // When the helper reports that it has drawn the bar as lines, the fill is skipped.
            if (!DrawThinBarAsLines(rect)) {
                if (paint.Gradient())
                    FillGradientRect(m_pDC, pane.GetGradientType(), &rect, paint.Pair());
                else
                    Rectangle(m_pDC, rect);
            }
            last = rect;
            drawn = true;
            if (!itemLabels)
                continue;
            const QString text = GetYPacketStringOfFormat(v, decimals, 1) + u' ';
            const int tw = GetTextWidth(m_pDC, text);
            if (!(textHeight + 2 < rect.Height() && tw + 2 < rect.Width()))
                continue;
            CRect label = rect;
            // Centres the text by moving the top: a height of 20 and a text height of 12 give
            // int(-4), so the label starts 4 pixels down.
            label.top = rect.top - int(0.5 * textHeight - 0.5 * rect.Height());
            if (shares && text == fullShare) {
                label.left = rect.right + 2;
                label.right = rect.right + 4 + tw;
            } else if (rect.right - tw - 2 >= m_rcBlock.left) {
                label.right = rect.right - 2;
            } else {
                label.left = rect.right + 2;
                label.right = rect.right + 2 + tw;
            }
            // The test looks one more text width ahead: with the block's right edge at 500 and a
            // text of 40, a label ending at 460 or beyond is moved to end at 498.
            if (text == fullShare && label.right + tw >= m_rcBlock.right) {
                label.right = m_rcBlock.right - 2;
                label.left = label.right - tw;
            }
            DrawTextW(m_pDC, text, &label, DT_RIGHT | DT_VCENTER);
        }
        if (sumLabels && drawn) {
            const QString text = GetYPacketStringOfFormat(sum, decimals, 1) + u' ';
            const int tw = GetTextWidth(m_pDC, text);
            // The total is centred on the band of the last drawn segment and starts just right of
            // it.
            const int top = (last.top + last.bottom) / 2 - textHeight / 2 - 1;
            CRect label(last.right + 1, top, last.right + 2 + tw, top + textHeight + 1);
            DrawTextW(m_pDC, text, &label, DT_LEFT);
        }
    }
}

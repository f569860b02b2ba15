// Group bars: per bar in view one bar for each group side by side in the bar's slot, the
// group's value from its own column; from the zero line in the rising or falling colours when
// the range crosses zero, else from the block's bottom in each group's own colours.
#include "DrawBlock.h"

#include "BandPlacing.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <array>

namespace {

// The pane keeps the colours of ten groups; more are not drawn.
constexpr int GROUP_TABLE_SIZE = 10;
constexpr COLORREF GROUP_GRADIENT_TO = RGB(0, 128, 0);

} // namespace

void CDrawBlock::DrawGroupBarChart(CObjectIndex* pObj, int)
{
    const BarStyleSource source = GetBarStyleSource(pObj, false);
    if (source.IsEmpty())
        return;
    const CObjectElement* element = source.element;
    const CPacketMemory* store = source.store;
    CBasicBlock& pane = *m_pBasicBlock;
    const double max = source.range.max;
    const double min = source.range.min;
    const bool flat = source.IsFlat();
    const int groups = std::clamp(pane.GetGroupDataCount(), 0, GROUP_TABLE_SIZE);

    RendererDC dc(*this);
    const int margin = pane.GetBongMargin();
    const bool labels = pane.IsShowLabelText() == 1;
    const bool gradients = element->IsShowGradient() == 1;
    const int textHeight = GetTextHeight(m_pDC, QStringLiteral("악"));
    const bool zeroCrossing = min <= 0 && 0 < max;
    const int middle = BlockMiddleY();
    const int base = flat ? middle : zeroCrossing ? RendererYPos(0.0, max, min, 0) : int(m_rcBlock.bottom);

    // Zero-crossing colours: up, down and the zero value's pen in the text colour.
    const int style = element->GetLineStyle();
    CPen* upPen = dc.MakePen(style, 1, element->GetUpOutSideColor());
    CPen* downPen = dc.MakePen(style, 1, element->GetDnOutSideColor());
    CPen* zeroPen = dc.MakePen(style, 1, pane.GetBlockTextColor());
    CBrush* upBrush = dc.MakeBrush(element->GetUpInSideColor());
    CBrush* downBrush = dc.MakeBrush(element->GetDnInSideColor());
    // Each group's own colours, made once for the call.
    std::array<CPen*, GROUP_TABLE_SIZE> groupPens{};
    std::array<CBrush*, GROUP_TABLE_SIZE> groupBrushes{};
    if (!zeroCrossing) {
        for (int j = 0; j < groups; ++j) {
            groupPens[size_t(j)] = dc.MakePen(PS_SOLID, 1, pane.GetGroupLineColor(j));
            groupBrushes[size_t(j)] = dc.MakeBrush(pane.GetGroupBodyColor(j));
        }
    }
    std::array<COLORREF, 2> gradient{BAR_GRADIENT_FROM, GROUP_GRADIENT_TO};
    int gradientEnd = pane.GetGradient_ToPos(0);
    if (gradientEnd == 0 || gradientEnd == 1)
        gradient[size_t(gradientEnd)] = pane.GetGradient_To(0);

    BarWalk walk(*this);
    for (int i = source.first; i <= source.last; ++i) {
        const int slot = walk.x;
        const int wi = int(walk.w);
        const bool wide = walk.w >= groups + margin + 1.5;
        int gap = walk.inset;
        // The right end of the group drawn last in this slot; the first starts at the slot.
        int previous = slot;
        for (int j = 0; j < groups; ++j) {
            const double v = store->GetValue(ENPacketDataType(j + 1), i);
            if (v == DBL_MAX)
                continue;
            if (zeroCrossing) {
                const bool bodies = m_bVolumeCandle == 1 || wi > 1;
                if (v == 0) {
                    dc.Select(zeroPen);
                } else {
                    const bool up = v > 0;
                    const int side = up ? 0 : 1;
                    dc.Select(up ? upPen : downPen);
                    if (bodies) {
                        if ((up ? element->IsUpInSideFill() : element->IsDnInSideFill()) == 1) {
                            gradientEnd = pane.GetGradient_ToPos(side);
                            if (gradients)
                                PlaceGradient(gradient, gradientEnd, pane.GetGradient_To(side),
                                              up ? element->GetUpInSideColor() : element->GetDnInSideColor());
                            dc.Select(up ? upBrush : downBrush);
                        } else {
                            dc.HollowBrush();
                        }
                    }
                }
            } else {
                dc.Select(groupPens[size_t(j)]);
                if (pane.IsGroupBodyFill(j) == 1) {
                    gradientEnd = pane.GetGradient_ToPos(j);
                    if (gradients)
                        PlaceGradient(gradient, gradientEnd, pane.GetGradient_To(j), pane.GetGroupBodyColor(j));
                    dc.Select(groupBrushes[size_t(j)]);
                } else {
                    dc.HollowBrush();
                }
            }

            if (!wide) {
                const int x = previous + wi / groups;
                Line(m_pDC, x, RendererYPos(v, max, min, 1), x, RendererYPos(min, max, min, 1));
                previous = x;
                gap = 0;
                continue;
            }
            const int right = previous + int(walk.w - margin) / groups + gap;
            walk.Drawn(right);
            const int y = flat ? middle : RendererYPos(v, max, min, 0);
            const auto inBlock = [this](int row) { return row >= m_rcBlock.top && row <= m_rcBlock.bottom; };
            if (!inBlock(y) || !inBlock(base))
                continue;
            const CRect bar(previous + gap, y, right - 1, base);
            if (y == base) {
                // A value on the base line is a bar of no height: its line in the pen.
                Line(m_pDC, bar.left, y, bar.right, y);
            } else if (gradients && walk.w >= 2.0 && gradientEnd >= 0 && pane.IsGroupBodyFill(j) == 1) {
                const RECT area = NormalizedRect(bar);
                FillGradientRect(m_pDC, pane.GetGradientType(), &area, gradient.data());
            } else {
                Rectangle(m_pDC, bar);
            }
            if (labels)
                DrawBarLabel(bar, v, textHeight, false);
            previous = right;
            gap = 0;
        }
        walk.Next(i - source.first);
    }
}

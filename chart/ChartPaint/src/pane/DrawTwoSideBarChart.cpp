// Two-side bars: from a base value up to each bar's high and down to its low, each side in
// the colours of its group entry, with gradients and value labels; no selection marks.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <array>

void CDrawBlock::DrawTwoSideBarChart(CObjectIndex* pObj, int)
{
    const BarStyleSource source = GetBarStyleSource(pObj, true);
    if (source.IsEmpty())
        return;
    const CObjectElement* element = source.element;
    const CPacketMemory* store = source.store;
    CBasicBlock& pane = *m_pBasicBlock;
    const RendererRange& range = source.range;
    const double max = range.max;
    const double min = range.min;
    const bool flat = source.IsFlat();

    RendererDC dc(*this);
    std::array<CPen*, 2> pens{};
    std::array<CBrush*, 2> brushes{};
    for (int s = 0; s < 2; ++s) {
        pens[size_t(s)] = dc.MakePen(element->GetLineStyle(), 1, pane.GetGroupLineColor(s));
        brushes[size_t(s)] = dc.MakeBrush(pane.GetGroupBodyColor(s));
    }
    std::array<COLORREF, 2> gradient{BAR_GRADIENT_FROM, BAR_GRADIENT_TO};
    const int firstEnd = pane.GetGradient_ToPos(0);
    if (firstEnd == 0 || firstEnd == 1)
        gradient[size_t(firstEnd)] = pane.GetGradient_To(0);

    // The base is a value of the price scale, never a percentage.
    const double base = GetBarStyleBase(max, min, true);
    const int baseRow = RendererYPos(base, max, min, 0);
    const bool gradients = element->IsShowGradient() == 1;
    const bool labels = pane.IsShowLabelText() == 1;
    const int textHeight = GetTextHeight(m_pDC, QStringLiteral("악"));

    for (int s = 0; s < 2; ++s) {
        BarWalk walk(*this);
        if (gradients)
            PlaceGradient(gradient, pane.GetGradient_ToPos(s), pane.GetGradient_To(s), pane.GetGroupBodyColor(s));
        dc.Select(pens[size_t(s)]);
        if (pane.IsGroupBodyFill(s) == 1)
            dc.Select(brushes[size_t(s)]);
        else
            dc.HollowBrush();
        const ENPacketDataType column = s == 0 ? PDT_HIGH : PDT_LOW;
        for (int n = source.first; n <= source.last; ++n) {
            const double v = store->GetValue(column, n);
            // Each side shows the values beyond the base on its own side only.
            const bool drawn = v != DBL_MAX && (s == 0 ? v > base : v < base);
            if (drawn) {
                const double shown = ToRendererValue(v, range.percent);
                const int y = RendererYPos(shown, max, min, 0);
                DrawStyleBar(walk.Left(), walk.Right(), y, baseRow, walk.w, flat,
                             gradients && walk.w >= 3.0 ? gradient.data() : nullptr);
                // A label is centred on the bar's own slot, a thin bar's too.
                if (labels)
                    DrawBarLabel(CRect(walk.Left(), y, walk.Right(), baseRow), shown, textHeight, s == 1);
                walk.Drawn();
            }
            walk.Next(n - source.first);
        }
    }
}

// Triangle bars of the price object: from the open at the bar's left edge down to the low and
// up to the high for a rising bar (up to the high, down to the low for a falling one).
#include "DrawBlock.h"

#include "BarColourSets.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <climits>
#include <cstdlib>

namespace {

// Up and DnUp bars rise, UpDn and Dn bars fall; a Same bar keeps the direction of the bar
// before it.
bool RisesIn(BarColourSet set, bool before)
{
    switch (set) {
    case BarColourSet::Up:
    case BarColourSet::DnUp: return true;
    case BarColourSet::UpDn:
    case BarColourSet::Dn: return false;
    // BarColourSet::None ends here too, so a bar without a set of its own also leaves the
    // direction unchanged.
    default: return before;
    }
}

} // namespace

// One walk from left to right carries the selected set, the direction and the last right edge from
// bar to bar, so the bars must be visited in order. Pens and brushes are made before the walk and
// selected only when the set changes.
void CDrawBlock::DrawTriangleBarChart(CObjectIndex* pObj, int bSelected)
{
    PriceBarSource source = GetPriceBarSource(pObj);
    if (source.IsEmpty())
        return;
    // The values are placed as they are, on whatever scale the range is.
    source.range.percent = 0;
    const RendererRange& range = source.range;
    const int first = source.first;

    const BarColours colours = GetBarColours(*source.element);
    auto value = [&](ENPacketDataType column, int i) { return source.Value(column, i); };
    auto y = [&](double v) { return RendererYPos(v, range.max, range.min, 0); };
    double w = CalcXWidth(0);

    {
        RendererDC dc(*this, false);
        std::array<CPen*, BAR_COLOUR_SETS> pens{};
        std::array<CBrush*, BAR_BODY_SETS> brushes{};
        for (size_t s = 0; s < pens.size(); ++s)
            pens[s] = dc.MakePen(PS_SOLID, 1, colours.outline[s]);
        for (size_t s = 0; s < brushes.size(); ++s)
            brushes[s] = dc.MakeBrush(colours.body[s]);
        OhlcSetChooser chooser(m_nUpDownBasis, m_pBasicBlock->GetPrcSameColorType());
        BarColourSet selected = BarColourSet::None;
        // A Same bar at the start of the view has no earlier direction to keep and counts as
        // rising.
        bool rising = true;
        // No bar starts at INT_MIN, so the first one is never shifted.
        int previousRight = INT_MIN;
        int x = CalcXPos(0, 0);
        for (int i = first; i <= source.last; ++i) {
            const double open = value(PDT_OPEN, i);
            const double high = value(PDT_HIGH, i);
            const double low = value(PDT_LOW, i);
            const double close = value(PDT_CLOSE, i);
            // A bar with an empty value is not drawn and leaves the carried state alone, but x
            // still moves on below, so its slot stays blank.
            if (open != DBL_MAX && high != DBL_MAX && low != DBL_MAX && close != DBL_MAX) {
                const BarColourSet set = chooser.Choose(open, close, value(PDT_OPEN, i - 1), value(PDT_CLOSE, i - 1));
                if (set != BarColourSet::None && set != selected) {
                    selected = set;
                    const auto s = size_t(SetIndex(set));
                    dc.Select(pens[s]);
                    // A Same bar changes the pen only, so its triangle keeps the fill selected
                    // before it. Bars under two pixels wide are plain lines and need no brush.
                    if (set != BarColourSet::Same && int(w) > 1) {
                        if (colours.fill[s] == 1)
                            dc.Select(brushes[s]);
                        else
                            dc.HollowBrush();
                    }
                }
                rising = RisesIn(set, rising);
                const int yHigh = y(high);
                const int yLow = y(low);
                // Too narrow for a triangle, the bar becomes one vertical line from high to low
                // and the open is not shown.
                if (w < 2.0) {
                    Line(m_pDC, x, yHigh, x, yLow);
                } else {
                    const int right = x + int(w);
                    // With high and low at most one row apart the triangle would collapse, so
                    // level lines stand in for it: rows 50 and 51 give two lines, equal rows give
                    // one.
                    if (std::abs(yLow - yHigh) <= 1) {
                        // A bar starting on the column where the last wide bar ended begins one
                        // pixel later, to stay off that column.
                        Line(m_pDC, x + (x == previousRight ? 1 : 0), yHigh, right, yHigh);
                        if (std::abs(yLow - yHigh) == 1)
                            Line(m_pDC, x + (x == previousRight ? 1 : 0), yLow, right, yLow);
                    } else {
                        // With x = 100 and w = 9 the corners are at 100, 104 and 109; a rising bar
                        // has its low at 104 and its high at 109, a falling one the reverse.
                        POINT points[3] = {{x, y(open)},
                                           {x + int(w / 2), rising ? yLow : yHigh},
                                           {right, rising ? yHigh : yLow}};
                        Polygon(m_pDC, points, 3, 0);
                    }
                    previousRight = right;
                }
            }
            if (IsFixedBarStep()) {
                // The width is cut to whole pixels before the gap is added, so w = 6.8 steps by 7
                // at each bar.
                x += int(w) + 1;
            } else {
                // Taking the next position from the layout, not from a running sum, keeps rounding
                // from building up. In the volume-candle layout the width is fetched along with
                // it, as it can differ from bar to bar.
                x = CalcXPos(i - first + 1, 0);
                if (m_bVolumeCandle == 1)
                    w = CalcXWidth(i - first + 1);
            }
        }
    }
    if (bSelected == 1)
        DrawBasicSelectMark(PDT_CLOSE, range.max, range.min, w, 1);
}

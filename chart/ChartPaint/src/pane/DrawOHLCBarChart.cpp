// OHLC bars of the price object: a line from the upper to the lower end of each bar, a tick to
// the left at the open and one to the right at the close.
#include "DrawBlock.h"

#include "BarColourSets.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The bar contents without an open tick, and without a close tick.
bool HasOpenTick(int dataType)
{
    // Content 6 drops both ticks and leaves the vertical line alone.
    return dataType != 1 && dataType != 6;
}

bool HasCloseTick(int dataType)
{
    return dataType != 2 && dataType != 6;
}

} // namespace

// Each bar goes through the same steps: pick its ends, choose a colour set, then draw a line, a
// dash or a ticked bar by width and price. The pen and lastX carry over from bar to bar, so the
// bars must be walked from left to right.
void CDrawBlock::DrawOHLCBarChart(CObjectIndex* pObj, int bSelected)
{
    const PriceBarSource source = GetPriceBarSource(pObj);
    if (source.IsEmpty())
        return;
    const RendererRange& range = source.range;
    const CObjectElement* element = source.element;
    const int first = source.first;

    const double w = CalcXWidth(0);
    // The fraction is cut off, so the two widths can disagree: at 2.6 the pen is the thin one for
    // whole 2, yet the bar still takes the branches for widths above 2.0.
    const int whole = int(w);
    const BarColours colours = BarColours::Of(*element);
    const int dataType = pObj->GetObjUBarDataType();
    const bool upperIsHigh = GetHighPacketType(0, 0) == PDT_HIGH;
    const bool lowerIsLow = GetLowPacketType(1) == PDT_LOW;
    auto value = [&](ENPacketDataType column, int i) { return source.Value(column, i); };
    auto y = [&](double v) { return RendererYPos(v, range.max, range.min, 0); };

    {
        // The bars are drawn in the mix mode the DC has.
        RendererDC dc(*this, false);
        std::array<CPen*, BAR_COLOUR_SETS> pens{};
        for (size_t s = 0; s < pens.size(); ++s)
            pens[s] = whole <= 2 ? dc.MakePen(PS_SOLID, 1, colours.outline[s])
                                 : dc.MakePen(element->GetLineStyle(), element->GetLineWeight(), colours.outline[s]);
        OhlcSetChooser chooser(m_nUpDownBasis, m_pBasicBlock->GetPrcSameColorType());
        BarColourSet selected = BarColourSet::None;
        int lastX = 0;
        int x = CalcXCenterPos(0, 0);
        for (int i = first; i <= source.last; ++i) {
            const double open = value(PDT_OPEN, i);
            const double high = value(PDT_HIGH, i);
            const double low = value(PDT_LOW, i);
            const double close = value(PDT_CLOSE, i);
            // Without the high or low column the line ends at the body, so open 10 and close 12
            // give a top of 12 and a bottom of 10.
            const double top = upperIsHigh ? high : std::max(open, close);
            const double bottom = lowerIsLow ? low : std::min(open, close);
            // Open and close are tested even when the line ends at high and low, because the
            // colour choice and the ticks need them.
            if (open != DBL_MAX && close != DBL_MAX && top != DBL_MAX && bottom != DBL_MAX) {
                // The first visible bar is compared with the bar just left of the view.
                const BarColourSet set = chooser.Choose(open, close, value(PDT_OPEN, i - 1), value(PDT_CLOSE, i - 1));
                // A result of None keeps the pen of the bar before.
                if (set != BarColourSet::None && set != selected) {
                    selected = set;
                    dc.Select(pens[size_t(SetIndex(set))]);
                }
                const int yTop = y(top);
                const int yBottom = y(bottom);
                if (w <= 2.0) {
                    Line(m_pDC, x, yTop, x, yBottom);
                    // Only this narrow branch sets the two members. They hold pixel rows, and
                    // after the loop those of the last narrow bar drawn.
                    m_nMarkFirst1 = yBottom;
                    m_nMarkCount1 = yTop;
                } else if (high == low) {
                    // A bar without a price range becomes a dash across its width: x 50 and whole
                    // 7 give 47 to 54.
                    const int x0 = x - whole / 2;
                    const int yDash = y(high);
                    Line(m_pDC, CPoint(x0, yDash), CPoint(x0 + whole, yDash));
                    if (m_bWideBar != 1)
                        lastX = x0;
                } else {
                    Line(m_pDC, x, yBottom, x, yTop);
                    int end = x;
                    // High and low may differ and still share a row; such a bar gets no ticks and
                    // ends at its centre.
                    if (yTop != yBottom) {
                        int left = x - whole / 2;
                        // Keeps neighbouring ticks apart. With whole 7, a bar at 50 runs from 47
                        // to 53; the next at 57 would start at 54, so it moves to 55, and its
                        // right end moves along.
                        if (std::abs(left - lastX) <= 1)
                            ++left;
                        if (HasOpenTick(dataType)) {
                            const int yOpen = y(open);
                            Line(m_pDC, left, yOpen, x, yOpen);
                            end = left;
                        }
                        if (HasCloseTick(dataType)) {
                            const int right = left + whole - 1;
                            const int yClose = y(close);
                            Line(m_pDC, right, yClose, x, yClose);
                            end = right;
                        }
                    }
                    // The end is the close tick's if drawn, else the open tick's, else the centre.
                    // With m_bWideBar at 1, lastX stays 0.
                    if (m_bWideBar != 1)
                        lastX = end;
                }
            }
            // This runs for skipped bars too, otherwise every later bar would slip to the left.
            // The fixed step puts bars of whole 7 eight pixels apart.
            x = m_bWideBar == 1 ? x + whole + 1 : CalcXCenterPos(i - first + 1, 0);
        }
    }
    // The marks come after the inner block, when dc and its pens have gone out of scope.
    if (bSelected == 1)
        DrawBasicSelectMark(PDT_CLOSE, range.max, range.min, w, 1);
}

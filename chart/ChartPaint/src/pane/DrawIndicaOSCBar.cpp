// Oscillator bars: an indicator element as bars standing on its zero line (or the edge of
// the scale nearest to zero), coloured rising or falling by the element's colour rule; and
// the histogram of the first line against the signal line.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <algorithm>

namespace {

// The colour rules of an oscillator element: one colour; the value's sign; against the
// value before; the close or the high against the bar before; the close against the open;
// the close against the bar before's median.
constexpr int OSC_RULE_ONE_COLOUR = 0;
constexpr int OSC_RULE_SIGN = 1;
constexpr int OSC_RULE_PREVIOUS = 2;
constexpr int OSC_RULE_CLOSE = 3;
constexpr int OSC_RULE_HIGH = 4;
constexpr int OSC_RULE_OPEN_CLOSE = 5;
constexpr int OSC_RULE_MEDIAN = 6;

constexpr int OSC_RISING = 1;
constexpr int OSC_FALLING = -1;
constexpr int OSC_UNCHANGED = 0;

// The scale whose range is the element's own.
constexpr int OSC_OWN_RANGE_SCALE = 16;

double OscPriceColumn(const CPacketMemory* price, ENPacketDataType column, int i)
{
    return price && i >= 0 ? price->GetValue(column, i) : DBL_MAX;
}

double OscMedianBefore(const CPacketMemory* price, int i)
{
    if (i <= 0)
        return CHART_UNSET_MAXIMUM;
    const double high = OscPriceColumn(price, PDT_HIGH, i - 1);
    const double low = OscPriceColumn(price, PDT_LOW, i - 1);
    return high == DBL_MAX || low == DBL_MAX ? CHART_UNSET_MAXIMUM : (high + low) * 0.5;
}

// What a price rule compares at bar i, and with what: rules 3 and 4 the column against the
// bar before (the value held from the last bar drawn), 5 the close against the open, 6 the
// close against the median of the bar before.
struct OscPriceComparison {
    double value = DBL_MAX;
    double reference = DBL_MAX;
};

struct OscPriceRule {
    const CPacketMemory* price = nullptr;
    int rule = OSC_RULE_CLOSE;
    double held = DBL_MAX;

    OscPriceComparison At(int i)
    {
        OscPriceComparison c;
        switch (rule) {
        case OSC_RULE_CLOSE:
        case OSC_RULE_HIGH: {
            const ENPacketDataType column = rule == OSC_RULE_CLOSE ? PDT_CLOSE : PDT_HIGH;
            c.value = OscPriceColumn(price, column, i);
            c.reference = held != DBL_MAX ? held : i > 0 ? OscPriceColumn(price, column, i - 1) : CHART_UNSET_MAXIMUM;
            held = c.value;
            break;
        }
        case OSC_RULE_OPEN_CLOSE:
            c.value = OscPriceColumn(price, PDT_CLOSE, i);
            c.reference = OscPriceColumn(price, PDT_OPEN, i);
            break;
        case OSC_RULE_MEDIAN:
        default:
            c.value = OscPriceColumn(price, PDT_CLOSE, i);
            c.reference = OscMedianBefore(price, i);
            break;
        }
        return c;
    }
};

} // namespace

void CDrawBlock::DrawIndicaOSCBar(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    const CPacketMemory* store = pElm ? pElm->GetElementPacket() : nullptr;
    const int first = m_pBasicBlock->GetStartIndex();
    if (!pObj || !store || !m_pDC || first < 0)
        return;
    RendererRange range;
    if (pObj->GetObjYScaleType() == OSC_OWN_RANGE_SCALE)
        store->GetMaxMinValue(PDT_CLOSE, range.max, range.min, 0);
    else
        range = GetRendererRange(pObj);
    if (!range.IsDrawable())
        return;

    RendererDC dc(*this);
    const int rule = pElm->GetElmOSCBaseType();
    const COLORREF up = rule == OSC_RULE_ONE_COLOUR ? pElm->GetLineColor() : COLORREF(pElm->GetSubInfo1());
    const COLORREF down = rule == OSC_RULE_ONE_COLOUR ? pElm->GetLineColor() : COLORREF(pElm->GetSubInfo2());
    const bool hollow = pElm->GetSubInfo3() == 1;
    CPen* pens[2] = {dc.MakePen(PS_SOLID, 1, up), dc.MakePen(PS_SOLID, 1, down)};
    CBrush* brushes[2] = {dc.MakeBrush(up), dc.MakeBrush(down)};
    CPen* unchangedPen = dc.MakePen(pElm->GetLineStyle(), 1, m_pBasicBlock->GetBlockTextColor());
    const auto selectDirection = [&](int d, double w) {
        if (d == OSC_UNCHANGED) {
            // Only the outline changes: the body keeps the fill selected last.
            dc.Select(unchangedPen);
            return;
        }
        const int s = d == OSC_RISING ? 0 : 1;
        dc.Select(pens[s]);
        if (m_bVolumeCandle == 1 || int(w) > 1) {
            if (hollow)
                dc.HollowBrush();
            else
                dc.Select(brushes[s]);
        }
    };
    if (rule == OSC_RULE_ONE_COLOUR)
        selectDirection(OSC_RISING, CalcXWidth(0));

    const ElmValueSource source = GetElmValueSource(pObj, pElm, 1);
    OscBarPass pass;
    pass.first = first;
    pass.last = ElmLastIndex(*store);
    pass.max = range.max;
    pass.min = range.min;
    pass.percent = range.percent;
    pass.base = ElmPercentBase(pObj);
    if (range.max == range.min)
        pass.y0 = BlockMiddleY();
    else if (range.max > 0 && range.min > 0)
        pass.y0 = CalcYPosInRange(range.min, range.max, range.min, 0);
    else if (range.max < 0 && range.min < 0)
        pass.y0 = CalcYPosInRange(range.max, range.max, range.min, 0);
    else
        pass.y0 = CalcYPosInRange(0, range.max, range.min, 0);
    pass.value = [&](int i) { return source.At(i); };

    // The direction state: the value before the first bar, the last value drawn, the last
    // direction (kept where a price rule ties), the price rules' comparison.
    double before = DBL_MAX;
    double lastDrawn = DBL_MAX;
    int direction = OSC_UNCHANGED;
    OscPriceRule priceRule{m_pBasicBlock->GetPacket(0), rule};
    const auto byComparison = [&](double a, double b, double v) {
        if (a > b)
            return OSC_RISING;
        if (a < b)
            return OSC_FALLING;
        return v == lastDrawn ? OSC_UNCHANGED : direction;
    };
    pass.direction = [&](int i, double v) {
        switch (rule) {
        case OSC_RULE_ONE_COLOUR:
            break;
        case OSC_RULE_SIGN:
            direction = v > 0 ? OSC_RISING : v < 0 ? OSC_FALLING : OSC_UNCHANGED;
            break;
        case OSC_RULE_PREVIOUS: {
            if (before == DBL_MAX && i > 0)
                before = source.At(i - 1);
            double reference = CHART_UNSET_MAXIMUM;
            if (i > 0 && i > first && lastDrawn != DBL_MAX)
                reference = lastDrawn;
            else if (i > 0 && before != DBL_MAX)
                reference = before;
            direction = v > reference ? OSC_RISING : v < reference ? OSC_FALLING : OSC_UNCHANGED;
            break;
        }
        default: {
            const OscPriceComparison c = priceRule.At(i);
            direction = byComparison(c.value, c.reference, v);
            break;
        }
        }
        lastDrawn = v;
        return direction;
    };
    pass.select = [&](int d, double w) {
        if (rule != OSC_RULE_ONE_COLOUR)
            selectDirection(d, w);
    };
    const double w = PaintOscBars(pass);
    if (bSelected == 1)
        DrawIndicaSelectMarks(pObj, pElm, range.max, range.min, w, 0);
}

void CDrawBlock::DrawSignalOscBar(CObjectIndex* pObj, CObjectElement* pSignal, int bSelected)
{
    CObjectElement* main = pObj ? pObj->GetObjElement(0) : nullptr;
    const CPacketMemory* mainStore = main ? main->GetElementPacket() : nullptr;
    const CPacketMemory* signalStore = pSignal ? pSignal->GetElementPacket() : nullptr;
    const int first = m_pBasicBlock->GetStartIndex();
    if (!mainStore || !signalStore || !m_pDC || first < 0)
        return;
    const double storedMax = pObj->GetSigOscMaxValue();
    const double storedMin = pObj->GetSigOscMinValue();
    if (!IsDrawableRange(storedMax, storedMin))
        return;
    // The histogram stands on zero, so the range always holds it.
    const double max = std::max(storedMax, 0.0);
    const double min = std::min(storedMin, 0.0);

    RendererDC dc(*this);
    const int rule = pSignal->GetElmOSCBaseType();
    const COLORREF up = rule == OSC_RULE_ONE_COLOUR ? pSignal->GetLineColor() : COLORREF(pSignal->GetSubInfo1());
    const COLORREF down = rule == OSC_RULE_ONE_COLOUR ? pSignal->GetLineColor() : COLORREF(pSignal->GetSubInfo2());
    CPen* pens[2] = {dc.MakePen(PS_SOLID, 1, up), dc.MakePen(PS_SOLID, 1, down)};
    CBrush* brushes[2] = {dc.MakeBrush(up), dc.MakeBrush(down)};
    int selected = 0;
    const auto selectDirection = [&](int d, double w) {
        if (d == selected)
            return;
        selected = d;
        const int s = d == OSC_RISING ? 0 : 1;
        dc.Select(pens[s]);
        if (m_bVolumeCandle == 1 || int(w) > 1)
            dc.Select(brushes[s]);
    };
    if (rule == OSC_RULE_ONE_COLOUR)
        selectDirection(OSC_RISING, CalcXWidth(0));

    // The difference of the first line and the signal line at a bar.
    const auto difference = [&](int i) {
        const double a = i >= 0 ? mainStore->GetValue(PDT_CLOSE, i) : DBL_MAX;
        const double b = i >= 0 ? signalStore->GetValue(PDT_CLOSE, i) : DBL_MAX;
        return a == DBL_MAX || b == DBL_MAX ? DBL_MAX : a - b;
    };
    OscBarPass pass;
    pass.first = first;
    pass.last = ElmLastIndex(*signalStore);
    pass.max = max;
    pass.min = min;
    pass.percent = IsBaseRatioScale(nullptr);
    pass.base = ElmPercentBase(pObj);
    pass.y0 = max == min ? BlockMiddleY() : CalcYPosInRange(0, max, min, 0);
    pass.value = difference;

    // Ties count as rising in every rule.
    double previous = first > 0 ? difference(first - 1) : DBL_MAX;
    if (previous == DBL_MAX)
        previous = CHART_UNSET_MAXIMUM;
    OscPriceRule priceRule{m_pBasicBlock->GetPacket(0), rule};
    pass.direction = [&](int i, double d) {
        int direction = OSC_RISING;
        switch (rule) {
        case OSC_RULE_ONE_COLOUR:
            break;
        case OSC_RULE_SIGN:
            direction = d >= 0 ? OSC_RISING : OSC_FALLING;
            break;
        case OSC_RULE_PREVIOUS:
            direction = d >= previous ? OSC_RISING : OSC_FALLING;
            previous = d;
            break;
        default: {
            const OscPriceComparison c = priceRule.At(i);
            direction = c.value >= c.reference ? OSC_RISING : OSC_FALLING;
            break;
        }
        }
        return direction;
    };
    pass.select = [&](int d, double w) {
        if (rule != OSC_RULE_ONE_COLOUR)
            selectDirection(d, w);
    };
    const double w = PaintOscBars(pass);

    const COLORREF inverse = InvertColor(m_pBasicBlock->GetBlockBGColor());
    const COLORREF zeroColour = inverse == 0 ? LightenColor(inverse, 0.6) : DarkenColor(inverse, 0.7);
    dc.Select(dc.MakePen(PS_SOLID, 1, zeroColour));
    Line(m_pDC, m_rcBlock.left, pass.y0, m_rcBlock.right, pass.y0);
    if (bSelected == 1)
        DrawIndicaSelectMarks(pObj, main, max, min, w, 1);
}

// A compare object (another item's prices in the block): its elements routed to the line
// and the candle renderer, which both draw the series of the object's first element on the
// price, the percent or the object's own scale.
#include "DrawBlock.h"

#include "BarBody.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Element draw types routed here: a line and period candles.
constexpr int COMPARE_DRAW_TYPE_LINE = 0;
// DrawFMCompare ignores an element with any draw type other than these two.
constexpr int COMPARE_DRAW_TYPE_CANDLE = 6;
// The compare scale types: 1 each object on its own range, 2 all on the price scale.
constexpr int COMPARE_SCALE_PERCENT = 0;
constexpr int COMPARE_SCALE_OWN = 1;
constexpr int COMPARE_SCALE_PRICE = 2;
// Where a gradient body runs to.
constexpr COLORREF COMPARE_GRADIENT_END = 0xA9A9A9;
// Same-price rules of the pane: 1 by the close before, 2 the Same colour.
constexpr int COMPARE_SAME_BY_CLOSE_BEFORE = 1;
constexpr int COMPARE_SAME_COLOUR = 2;

// A missing element or one with the null pen style counts as hidden, and DrawFMCompare then starts
// no renderer for it.
bool IsShownCompareElement(const CObjectElement* element)
{
    return element && element->GetLineStyle() != PS_NULL;
}

} // namespace

void CDrawBlock::DrawFMCompare(CObjectIndex* obj, int bSelected)
{
    if (!obj || !m_pBasicBlock)
        return;
    // The base lines are split around the elements: the pass with 1 runs before them and the pass
    // with 0 after, so the second lies on top.
    const bool baseLines = obj->GetLogicBaseCount() > 0;
    if (baseLines)
        DrawIndicaBaseLine(obj, 1);
    const int count = obj->GetObjElementCount();
    for (int i = 0; i < count; ++i) {
        const CObjectElement* element = obj->GetObjElement(i);
        if (!IsShownCompareElement(element))
            continue;
        const int drawType = element->GetElmIndicaType();
        if (drawType == COMPARE_DRAW_TYPE_CANDLE) {
            CallRenderer("DrawCompareCandle", &CDrawBlock::DrawCompareCandle, obj, bSelected);
        } else if (drawType == COMPARE_DRAW_TYPE_LINE) {
            if (m_bFX1Tick == 1) {
                // The sell side is never drawn selected.
                CallRenderer("DrawCompareLine", &CDrawBlock::DrawCompareLine, obj, 0, 1);
                // Side 0 is drawn second, so it lies over side 1 where the two lines cross, and it
                // alone carries the selection.
                CallRenderer("DrawCompareLine", &CDrawBlock::DrawCompareLine, obj, bSelected, 0);
            } else {
                const EnFXBuySellType emphasised = m_pBasicBlock->Get1TickBSImpType();
                const int side = emphasised == FXBS_BUY || emphasised == FXBS_NONE ? 0 : 1;
                CallRenderer("DrawCompareLine", &CDrawBlock::DrawCompareLine, obj, bSelected, side);
            }
        }
    }
    if (baseLines)
        DrawIndicaBaseLine(obj, 0);
}

// Picks the range the renderers scale to and tells them, through range.percent, whether to convert
// each value first. Scale type 0 with a base of 50 gives the left range and percent 1. The same
// type with a base of 0 gives the object's own range and percent 0. Type 2 takes the price range
// and raw values, whatever the base is.
CDrawBlock::RendererRange CDrawBlock::GetCompareRange(const CObjectIndex& object, double ownMax, double ownMin) const
{
    const double base = object.GetBaseRatioValue();
    // A base of zero, or of DBL_MAX, the mark of an empty value, cannot serve for a percentage, so
    // such an object falls back to its own range unless the price scale is set.
    const bool percent = IsBaseRatioScale(&object) == 1 && base != 0.0 && base != DBL_MAX;
    const int scaleType = m_CompareBase[0];
    RendererRange range;
    if (scaleType == COMPARE_SCALE_PRICE) {
        range.max = m_dPriceYMax;
        range.min = m_dPriceYMin;
    } else if (percent && scaleType != COMPARE_SCALE_OWN) {
        range.max = m_dLeftYMax;
        range.min = m_dLeftYMin;
    } else {
        range.max = ownMax;
        range.min = ownMin;
    }
    range.percent = percent && scaleType == COMPARE_SCALE_PERCENT ? 1 : 0;
    return range;
}

void CDrawBlock::DrawCompareLine(CObjectIndex* pObj, int bSelected, int nSide)
{
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    const CPacketMemory* series = element ? element->GetElementPacket() : nullptr;
    if (!series || !m_pDC || !m_pBasicBlock)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const bool twoPrice = m_bFX1Tick == 1;
    // Outside the two-price mode the line follows the close. In that mode side 0 follows the high
    // column and side 1 the low column.
    const auto column = ENPacketDataType(!twoPrice   ? int(PDT_CLOSE)
                                         : nSide == 0 ? GetHighPacketType(0, 0)
                                                      : GetLowPacketType(1));
    // In the two-price mode the object's own maximum and minimum stay in place, so both sides are
    // measured against one range and keep their distance from each other. A single line is
    // measured over the close column instead.
    double ownMax = pObj->GetObjMaxValue();
    double ownMin = pObj->GetObjMinValue();
    if (!twoPrice)
        series->GetMaxMinValue(column, ownMax, ownMin, 0);
    const RendererRange range = GetCompareRange(*pObj, ownMax, ownMin);
    if (!range.IsDrawable())
        return;
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    const int firstValue = series->GetFirstAvailIndex(column);
    if (firstValue < 0 || start < 0)
        return;
    // Drawing starts at the later of the pane's first bar and the first value. With a pane
    // starting at bar 100 and values from bar 103, the line begins in column 3.
    const int first = std::max(firstValue, start);
    const double base = pObj->GetBaseRatioValue();
    // The gap test in the loop compares the converted value with DBL_MAX, so it relies on
    // ToPercentOfBase passing an empty value through unchanged.
    auto value = [&](int i) {
        const double v = series->GetValue(column, i);
        return range.percent == 1 ? ToPercentOfBase(v, base) : v;
    };
    auto y = [&](double v) { return RendererYPos(v, range.max, range.min, 0); };
    const double w = CalcXWidth(0);
    // Whole-pixel distance between bars of fixed width: a width of 6.8 gives a pitch of 7.
    const int pitch = int(w) + 1;
    const bool fixedPitch = IsFixedBarStep() == 1;

    {
        RendererDC dc(*this);
        const COLORREF colour = !twoPrice   ? element->GetLineColor()
                                : nSide == 0 ? COLORREF(element->GetSubInfo1())
                                             : COLORREF(element->GetSubInfo2());
        dc.Select(dc.MakePen(element->GetLineStyle(), element->GetLineWeight() + (bSelected == 1 ? 1 : 0),
                             AvoidBackground(colour)));
        int x0 = CalcXCenterPos(first - start, 0);
        int x1 = fixedPitch ? x0 + pitch : CalcXCenterPos(first - start + 1, 0);
        bool broken = false;
        // Each pass draws the step from bar i to bar i + 1, so the loop stops before end. Bars 100
        // to 103 make three steps.
        for (int i = first; i < end; ++i) {
            const double a = value(i);
            const double b = value(i + 1);
            // One empty bar drops two steps, the one leading to it and the one leaving it.
            if (a == DBL_MAX || b == DBL_MAX) {
                broken = true;
            } else {
                if (broken) {
                    // The line resumes at the centres of its own bars.
                    broken = false;
                    x0 = CalcXCenterPos(i - start, 0);
                    x1 = CalcXCenterPos(i - start + 1, 0);
                }
                const int y0 = y(a);
                const int y1 = y(b);
                if (x0 != x1 || y0 != y1)
                    Line(m_pDC, x0, y0, x1, y1);
            }
            x0 = x1;
            // The next pass starts at bar i + 1 and ends at bar i + 2, hence the 2. The positions
            // move on through a gap as well.
            x1 = fixedPitch ? x1 + pitch : CalcXCenterPos(i - start + 2, 0);
        }
    }
    if (pObj->GetLogicBaseCount() > 0)
        DrawIndicaBaseLine(pObj, 1);
    if (bSelected == 1)
        DrawIndicaSelectMarks(pObj, pObj->GetObjElement(0), range.max, range.min, w, 0);
}

void CDrawBlock::DrawCompareCandle(CObjectIndex* pObj, int bSelected)
{
    CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    const CPacketMemory* series = element ? element->GetElementPacket() : nullptr;
    if (!series || !m_pDC || !m_pBasicBlock)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    // The own range for candles runs from the highest high to the lowest low, so that wicks fit as
    // well as bodies.
    const RendererRange range =
        GetCompareRange(*pObj, series->GetMaxValue(PDT_HIGH, 0), series->GetMinValue(PDT_LOW, 0));
    if (!range.IsDrawable())
        return;
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    const int firstValue = series->GetFirstAvailIndex(PDT_CLOSE);
    if (firstValue < 0 || start < 0)
        return;
    const int first = std::max(firstValue, start);
    const double base = pObj->GetBaseRatioValue();
    auto value = [&](ENPacketDataType column, int i) {
        const double v = series->GetValue(column, i);
        return range.percent == 1 ? ToPercentOfBase(v, base) : v;
    };
    auto y = [&](double v) { return RendererYPos(v, range.max, range.min, 0); };
    const bool fixedPitch = IsFixedBarStep() == 1;
    const int sameRule = pane.GetPrcSameColorType();
    const COLORREF upColour = COLORREF(element->GetSubInfo1());
    const COLORREF downColour = COLORREF(element->GetSubInfo2());
    const COLORREF sameColour = element->GetSameLineColor();
    const int gradientFlag = element->IsShowGradient();

    {
        RendererDC dc(*this);
        CPen* upPen = dc.MakePen(PS_SOLID, 1, upColour);
        CPen* downPen = dc.MakePen(PS_SOLID, 1, downColour);
        CPen* samePen = dc.MakePen(PS_SOLID, 1, sameColour);
        CBrush* upBrush = dc.MakeBrush(upColour);
        CBrush* downBrush = dc.MakeBrush(downColour);
        // pen remembers the kind of the last drawn candle, because a bar that closes at its open
        // may inherit it. None means that nothing has been drawn yet.
        enum class Candle { None, Up, Down, Same } pen = Candle::None;
        bool filled = false;
        COLORREF body[2] = {sameColour, COMPARE_GRADIENT_END};
        // Set only by bars drawn in this pass, so the leftmost drawn bar has no close before it,
        // even when the series holds earlier bars.
        double closeBefore = DBL_MAX;
        int x = CalcXPos(first - start, 0);
        int offset = -1;
        // INT_MIN matches no bar position, so no body counts as a touching neighbour until one has
        // been drawn.
        int bodyRight = INT_MIN;
        // A candle needs only its own bar, so end is included here, unlike in the line's loop.
        for (int i = first; i <= end; ++i) {
            const int k = i - start;
            const double w = CalcXWidth(k);
            const double open = value(PDT_OPEN, i);
            const double high = value(PDT_HIGH, i);
            const double low = value(PDT_LOW, i);
            const double close = value(PDT_CLOSE, i);
            // A bar missing any of its values is left out rather than drawn to an empty value.
            if (open != DBL_MAX && high != DBL_MAX && low != DBL_MAX && close != DBL_MAX) {
                Candle next = close > open ? Candle::Up : close < open ? Candle::Down : pen;
                // Example for open and close both at 100: by the close before, an earlier close of
                // 105 makes it Down, while 95, 100 or none makes it Up. Under any other rule than
                // these two it keeps the kind of the candle before, or becomes Same if it is the
                // first.
                if (close == open) {
                    if (sameRule == COMPARE_SAME_BY_CLOSE_BEFORE)
                        next = closeBefore != DBL_MAX && closeBefore > close ? Candle::Down : Candle::Up;
                    else if (sameRule == COMPARE_SAME_COLOUR || pen == Candle::None)
                        next = Candle::Same;
                }
                pen = next;
                // A Same candle sets only its pen and body colour. The brush and the filled flag
                // stay as the candle before left them.
                if (pen == Candle::Same) {
                    dc.Select(samePen);
                    body[0] = sameColour;
                } else {
                    const bool up = pen == Candle::Up;
                    dc.Select(up ? upPen : downPen);
                    // The brush matters only from a width of 2 up, the same limit below which the
                    // candle shrinks to a single high-low line.
                    if (int(w) > 1) {
                        filled = (up ? element->IsUpInSideFill() : element->IsDnInSideFill()) == 1;
                        if (filled)
                            dc.Select(up ? upBrush : downBrush);
                        else
                            dc.HollowBrush();
                    }
                    body[0] = up ? upColour : downColour;
                }

                const int yOpen = y(open), yHigh = y(high), yLow = y(low), yClose = y(close);
                if (w < 2.0) {
                    Line(m_pDC, x, yHigh, x, yLow);
                } else {
                    const int xm = x + int(w / 2);
                    // A filled body is painted over the wick, so one line from high to low is
                    // enough. A hollow body would let that line show through, so its wick is drawn
                    // in two pieces that stop at the body.
                    if (filled) {
                        // When the body spans the whole range, as with open 10, close 14, low 10
                        // and high 14, there is no wick to draw.
                        if (std::fabs(open - close) != std::fabs(high - low))
                            Line(m_pDC, xm, yHigh, xm, yLow);
                    } else {
                        const int yTop = y(std::max(open, close));
                        const int yBottom = y(std::min(open, close));
                        if (yHigh != yTop)
                            Line(m_pDC, xm, yHigh, xm, yTop);
                        if (yLow != yBottom)
                            Line(m_pDC, xm, yLow, xm, yBottom);
                    }
                    const bool gradient = gradientFlag == 1 && w >= 3.0 && filled;
                    DrawBarBody(*this, x + offset, x + int(w), yOpen, yClose, open == close, gradient, body, true);
                    bodyRight = x + int(w);
                }
                closeBefore = close;
            }
            if (fixedPitch) {
                // The position moves on even for a bar that was left out, so later candles stay in
                // their own columns.
                x += int(w) + 1;
            } else {
                x = CalcXPos(k + 1, 0);
                // With x at 10 and a width of 6.5 the body ends at 16. If the next bar also starts
                // at 16, its body is moved one pixel right so that the two do not share a column.
                // With a fixed pitch the offset stays at -1.
                offset = x == bodyRight ? 1 : 0;
            }
        }
    }
    if (bSelected == 1)
        DrawIndicaSelectMarks(pObj, element, range.max, range.min, CalcXWidth(0), 0);
}

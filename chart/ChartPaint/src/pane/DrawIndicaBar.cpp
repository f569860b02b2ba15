// Indicator bars: one bar per data bar from the base up (or down) to the value, rising or
// falling by the element's bar-base rule, news counts from zero, trading value from the
// block's bottom.
#include "DrawBlock.h"

#include "IndicaNames.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The bar-base rules (ENObjectBARBaseType): what a bar is compared with to rise.
enum BarBaseRule {
    RULE_ONE_COLOUR = 0,
    RULE_OWN_VALUE = 1,
    RULE_CLOSE = 2,
    RULE_HIGH = 3,
    RULE_CLOSE_OPEN = 4,
    RULE_MIDDLE = 5,
};

// What a bar without one before it is compared with: it always rises.
constexpr double NO_PREVIOUS = -1e30;

// The Y-scale modes in which the trading value keeps its own range's minimum.
constexpr int USER_RANGE_MODE = 2;
// In these two modes the base stays at the range's minimum; in the others it drops to zero when it
// isn't negative.
constexpr int DRAGGED_RANGE_MODE = 3;

// Turns a missing value (DBL_MAX) into the lowest comparand. Left as DBL_MAX, a missing previous
// value would make the next bar fall instead of rise.
double ValueOrNone(double v)
{
    return v == DBL_MAX ? NO_PREVIOUS : v;
}

} // namespace

// Settles the base and its row first, then the colours, then walks the span from left to right,
// carrying xL, w and inset from bar to bar. Each branch of the loop must therefore advance xL,
// even when nothing is drawn.
void CDrawBlock::DrawIndicaBar(CObjectIndex* obj, CObjectElement* elm, int bSelected)
{
    if (!obj || !elm || !elm->GetElementPacket() || !m_pDC)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const IndicaSpan span = GetIndicaSpan(*elm, true);
    const RendererRange range = GetRendererRange(obj);
    const bool news = obj->GetObjYScaleType() == YSCALE_NEWS_NOTICE;
    double base = news ? 0.0 : range.min;
    int anchor = news ? 1 : 0;
    if (range.max == DBL_MAX || range.max == CHART_UNSET_MAXIMUM || base == DBL_MAX)
        return;

    const bool tradingValue = IsTradingValueObject(*obj) && obj->GetObjDataKindType() == 0;
    const IndicaSource source = GetIndicaSource(*obj, *elm, tradingValue);
    if (source.IsEmpty())
        return;
    // The middle row stays in use when the range is flat (maximum equal to base), where no scale
    // can be computed.
    int baseY = BlockMiddleY();
    if (tradingValue) {
        anchor = 1;
        // The base row is taken from the range's minimum, before base may be set to zero below.
        // yOf captures base by reference, so it sees the later value: with a range of 200 to 1000,
        // a value of 200 is then measured against 0 to 1000 and still gets a visible bar.
        if (range.max != base)
            baseY = m_bInvertScale ? CalcYPosInRange(base, range.max, base, anchor) : m_rcBlock.bottom;
        // In the automatic scales the bars rise from zero.
        if (m_nYScaleMode != USER_RANGE_MODE && m_nYScaleMode != DRAGGED_RANGE_MODE && base >= 0)
            base = 0.0;
    } else if (range.max != base) {
        baseY = CalcYPosInRange(base, range.max, base, anchor);
    }
    const double percentBase = IndicaPercentBase(*obj);
    const auto yOf = [&](double v) {
        if (range.max == base)
            return BlockMiddleY();
        return CalcYPosInRange(range.percent == 1 ? ToPercentOfBase(v, percentBase) : v, range.max, base, anchor);
    };

    const int rule = int(elm->GetElmBARBaseType());
    const COLORREF rising = rule == RULE_ONE_COLOUR ? AvoidBackground(elm->GetLineColor()) : elm->GetSubInfo4();
    const COLORREF falling = rule == RULE_ONE_COLOUR ? rising : elm->GetSubInfo5();
    const bool filled = (news ? obj->IsN_MAPeriodSignal() : elm->GetSubInfo1()) == 1;
    double w = CalcXWidth(0);
    if (w == DBL_MAX)
        return;

    RendererDC dc(*this);
    // Falling is at index 0 and rising at 1, so the up flag indexes both arrays directly.
    CPen* pens[2] = {dc.MakePen(PS_SOLID, 1, falling), dc.MakePen(PS_SOLID, 1, rising)};
    CBrush* brushes[2] = {dc.MakeBrush(falling), dc.MakeBrush(rising)};
    int current = -1;
    const auto select = [&](int up) {
        if (up == current)
            return;
        current = up;
        dc.Select(pens[up]);
        // Bars one pixel wide are drawn as lines and need only the pen. Under m_bVolumeCandle the
        // width changes from bar to bar, so the brush is chosen whatever the present width.
        if (m_bVolumeCandle == 1 || int(w) > 1) {
            if (filled)
                dc.Select(brushes[up]);
            else
                dc.HollowBrush();
        }
    };
    // The loop never calls select for this rule, so its pen and brush are set once here.
    if (rule == RULE_ONE_COLOUR)
        select(1);

    const CPacketMemory* price = pane.GetPacket(0);
    // The index may be -1 when the first bar asks for the one before it. That, a missing price
    // packet and a missing value all give NO_PREVIOUS.
    const auto priceAt = [&](ENPacketDataType column, int i) {
        return price && i >= 0 ? ValueOrNone(price->GetValue(column, i)) : NO_PREVIOUS;
    };
    // Rules 1 to 3 compare with the bar before the first one drawn, then with the last drawn.
    bool firstDrawn = true;
    double previous = NO_PREVIOUS;

    const int margin = pane.GetBongMargin();
    const bool fixedStep = IsFixedBarStep() == 1;
    int xL = CalcXPos(0, 0);
    int inset = 0;
    for (int i = span.first; i <= span.end; ++i) {
        const int next = i - span.first + 1;
        const double v = source.Value(i);
        // A skipped bar leaves firstDrawn and previous alone. With the values 5, missing, 4 under
        // RULE_OWN_VALUE, the 4 is compared with the 5 and falls.
        if (v == DBL_MAX || (news && v == 0.0)) {
            if (fixedStep) {
                xL += int(w) + 1;
            } else {
                // The right edge has to be computed before w takes the next bar's width. If the
                // next bar starts on that same pixel column, an inset of 1 keeps the two apart.
                const int right = xL + int(w);
                xL = CalcXPos(next, 0);
                if (m_bVolumeCandle == 1)
                    w = CalcXWidth(next);
                inset = right == xL ? 1 : 0;
            }
            continue;
        }
        if (rule != RULE_ONE_COLOUR) {
            bool up = true;
            switch (rule) {
            case RULE_OWN_VALUE:
                if (firstDrawn)
                    previous = i > 0 ? ValueOrNone(source.Value(i - 1)) : NO_PREVIOUS;
                up = v >= previous;
                previous = v;
                break;
            case RULE_CLOSE:
            // These rules compare the price's close or high, not the indicator's value v, which
            // sets only the bar's height.
            case RULE_HIGH: {
                const ENPacketDataType column = rule == RULE_CLOSE ? PDT_CLOSE : PDT_HIGH;
                if (firstDrawn)
                    previous = priceAt(column, i - 1);
                const double now = priceAt(column, i);
                up = now >= previous;
                previous = now;
                break;
            }
            case RULE_CLOSE_OPEN:
                up = priceAt(PDT_CLOSE, i) >= priceAt(PDT_OPEN, i);
                break;
            // The midpoint comes from the bar directly before, drawn or not. With a previous high
            // of 110 and low of 100 it is 105, and a close of 105 counts as rising.
            case RULE_MIDDLE: {
                const double high = priceAt(PDT_HIGH, i - 1);
                const double low = priceAt(PDT_LOW, i - 1);
                const double middle = high == NO_PREVIOUS || low == NO_PREVIOUS ? NO_PREVIOUS : (low + high) / 2;
                up = priceAt(PDT_CLOSE, i) >= middle;
                break;
            }
            // A rule value outside the enum leaves up true, so its bars take the rising colour.
            default:
                break;
            }
            select(up ? 1 : 0);
        }
        firstDrawn = false;

        const int y = yOf(v);
        const int xR = xL + int(w);
        const int left = xL + inset;
        // Below two pixels there is no room for a rectangle, so the bar is a single vertical line
        // at its right edge.
        if (w < 2.0) {
            Line(m_pDC, xR, y, xR, baseY);
        } else if (range.max == base) {
            Line(m_pDC, left, y, xR, y);
        } else if (std::abs(y - baseY) <= 1) {
            // A body at most one row high is drawn as one or two horizontal lines, because a
            // rectangle that flat has no interior.
            Line(m_pDC, left, y, xR, y);
            if (std::abs(y - baseY) == 1)
                Line(m_pDC, left, baseY, xR, baseY);
        } else {
            // Values may lie on either side of the base row, so the rows are sorted to give top
            // and bottom.
            Rectangle(m_pDC, left, std::min(y, baseY), xR, std::max(y, baseY));
        }

        inset = 0;
        if (fixedStep) {
            xL = xR + 1;
        } else {
            xL = CalcXPos(next, 0);
            if (m_bVolumeCandle == 1)
                w = CalcXWidth(next);
            inset = xR == xL ? 1 : 0;
        }
        // By now w may already be the next bar's width, the one this inset applies to. With a
        // margin of 3 and bars that don't touch, the next bar starts 2 pixels right of xL.
        if (int(w) > 3)
            inset += margin - 1;
    }
    // The marks get base rather than range.min, so they follow the same scale as the bars.
    if (bSelected == 1)
        DrawIndicaSelectMarks(obj, elm, range.max, base, w, 0);
}

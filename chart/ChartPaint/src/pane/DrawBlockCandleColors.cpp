/*
 * Classifies price bars as rising or falling and picks candle colours from the price object's
 * first element. Two things decide: the bar's body, open against close, and its place against an
 * earlier close, chosen by m_nUpDownBasis. GetBarUpDownState answers for one bar by looking back
 * through the series, while GetCandlePosColor walks forward from the first visible bar and carries
 * its reference and colour along. DBL_MAX stands for a missing value throughout.
 */
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"

#include <utility>

namespace {

// The pane's colour modes of a bar whose open equals its close.
constexpr int SAME_BY_PREVIOUS_CLOSE = 1;
// In this mode a flat bar is state 0 and takes the same-line colour, whatever came before it.
constexpr int SAME_OWN_COLOUR = 2;

// The states of 2 and -2 mean that body and comparison agree; GetBarUpDownState returns 1 or -1
// when they disagree.
constexpr int STATE_UP = 2;
constexpr int STATE_DOWN = -2;
constexpr int STATE_NO_BAR = -100;

struct PriceBar {
    double open = DBL_MAX;
    double high = DBL_MAX;
    double low = DBL_MAX;
    double close = DBL_MAX;
};

// An index outside the series gives a bar of DBL_MAX values, so callers need only their test for
// missing values.
PriceBar PriceBarAt(const CPacketMemory& series, int index)
{
    if (index < 0 || index >= series.GetPacketSize())
        return {};
    return {series.GetValue(PDT_OPEN, index), series.GetValue(PDT_HIGH, index), series.GetValue(PDT_LOW, index),
            series.GetValue(PDT_CLOSE, index)};
}

int DirectionOf(double a, double b)
{
    return a > b ? 1 : a < b ? -1 : 0;
}

// What a bar is compared with (m_nUpDownBasis): the price block's, this block's when the pane
// has none.
int UpDownBasis(const CDrawBlock& block)
{
    const CDrawBlock* price = block.m_pBasicBlock->GetPriceChtBlock(0);
    return (price ? price : &block)->m_nUpDownBasis;
}

// A volume bar's flat price bar: its close against the last earlier close that differs, 1
// when every earlier close is the same.
int FlatByEarlierCloses(const CPacketMemory& series, int index, double close)
{
    // Missing and equal closes are skipped: for closes 9, 10, 10 the last bar passes over the
    // equal 10, meets 9 and yields 1.
    for (int j = index - 1; j >= 0; --j) {
        const double earlier = series.GetValue(PDT_CLOSE, j);
        if (earlier != DBL_MAX && earlier != close)
            return DirectionOf(close, earlier);
    }
    return 1;
}

// A bar with a body against the bar before it: its close (basis 1) or open (basis 0) against
// the previous close, equal values walked back to the first earlier pair that differs.
int AgainstPreviousBar(const CPacketMemory& series, int index, int basis)
{
    const ENPacketDataType compared = basis == 1 ? PDT_CLOSE : PDT_OPEN;
    for (int j = index; j >= 1; --j) {
        const double value = series.GetValue(compared, j);
        const double previous = series.GetValue(PDT_CLOSE, j - 1);
        // A gap ends the walk and counts as rising. With basis 1 and closes 8, 9, 9 the last pair
        // is equal, the one before it compares 9 with 8, and the result is 1.
        if (value == DBL_MAX || previous == DBL_MAX)
            return 1;
        if (value != previous)
            return DirectionOf(value, previous);
    }
    return 1;
}

// A candle's flat bar in the previous-close mode: 1 rising, -1 falling, 0 none.
int FlatResolution(const CPacketMemory& series, int index, const PriceBar& bar, double previousClose)
{
    if (previousClose == DBL_MAX || bar.close > previousClose)
        return 1;
    if (bar.close < previousClose)
        return -1;
    // Reached only when the close equals previousClose. The walk stops at the first bar that has
    // another close or a body of its own: after a bar from 9 to 10, a flat bar at 10 counts as
    // rising.
    for (int k = index - 1; k >= 0; --k) {
        const PriceBar earlier = PriceBarAt(series, k);
        if (earlier.close != bar.close)
            return earlier.close == DBL_MAX || bar.close > earlier.close ? 1 : -1;
        if (earlier.open != earlier.close)
            return earlier.close > earlier.open ? 1 : -1;
    }
    return 0;
}

} // namespace

// The sign of the result follows the comparison when body and comparison disagree, not the body.
// With basis 1 and a previous close of 13, a bar from 10 to 12 gives -1 and a bar from 15 to 14
// gives 1.
int CDrawBlock::GetBarUpDownState(int dataIndex) const
{
    const CPacketMemory* series = m_pBasicBlock->GetPacket(0);
    if (!series)
        return STATE_NO_BAR;
    const PriceBar bar = PriceBarAt(*series, dataIndex);
    if (bar.open == DBL_MAX || bar.close == DBL_MAX)
        return STATE_NO_BAR;
    const int sameMode = m_pBasicBlock->GetPrcSameColorType();
    const int body = DirectionOf(bar.close, bar.open);
    if (body == 0) {
        if (sameMode == SAME_OWN_COLOUR)
            return 0;
        if (dataIndex == 0)
            return STATE_UP;
        return FlatByEarlierCloses(*series, dataIndex, bar.close) > 0 ? STATE_UP : STATE_DOWN;
    }
    const int basis = UpDownBasis(*this);
    // The first bar and any basis other than 0 or 1 have nothing to compare with and count as
    // above, so a falling body then gives 1, not -2.
    const int previous = dataIndex > 0 && (basis == 0 || basis == 1) ? AgainstPreviousBar(*series, dataIndex, basis) : 1;
    if (body == previous)
        return body > 0 ? STATE_UP : STATE_DOWN;
    return body > 0 ? -1 : 1;
}

COLORREF CDrawBlock::GetCandleColor(int code) const
{
    const CObjectIndex* price = GetReferencePriceObject();
    const CObjectElement* element = price ? price->GetObjElement(0) : nullptr;
    if (!element)
        return 0;
    // Any code not listed, 0 included, gets the same-line colour.
    switch (code) {
    case 1: return element->GetUpInSideColor();
    case 2: return element->GetDnUpInSideColor();
    case -1: return element->GetDnInSideColor();
    case -2: return element->GetUpDnInSideColor();
    default: return element->GetSameLineColor();
    }
}

COLORREF CDrawBlock::GetPriceElmLineColor(int element) const
{
    const CObjectIndex* price = GetReferencePriceObject();
    const CObjectElement* line = price ? price->GetObjElement(element) : nullptr;
    return line ? line->GetLineColor() : 0;
}

// The colour depends on the bars before the target, because a bar that matches no rule, or lacks a
// value, keeps the colour reached so far. That is why the walk starts at the first visible bar.
COLORREF CDrawBlock::GetCandlePosColor(int dataIndex) const
{
    const CObjectIndex* price = GetReferencePriceObject();
    const CObjectElement* element = price ? price->GetObjElement(0) : nullptr;
    if (!element)
        return 0;
    const CBasicBlock& pane = *m_pBasicBlock;
    COLORREF aboveDown = element->GetUpDnInSideColor();
    COLORREF up = element->GetUpInSideColor();
    COLORREF notAboveUp = element->GetDnUpInSideColor();
    COLORREF down = element->GetDnInSideColor();
    if (m_bSwapUpDown) {
        std::swap(aboveDown, notAboveUp);
        std::swap(up, down);
    }
    COLORREF same = element->GetSameLineColor();
    // Set before the inversion below, so a return without any complete bar gives the element's own
    // colour.
    COLORREF colour = same;
    if (same == pane.GetBlockBGColor() && pane.GetBackGroundType() == 0)
        same = InvertColor(same);

    const CPacketMemory* series = pane.GetPacket(0);
    const int first = pane.GetStartIndex();
    const int last = pane.GetEndIndex();
    if (!series || first < 0 || last < first)
        return colour;
    // An index outside the visible range is answered with the colour at the last visible bar.
    const int target = dataIndex >= first && dataIndex <= last ? dataIndex : last;
    const int basis = UpDownBasis(*this);
    const bool referenced = basis == 0 || basis == 1;
    const int sameMode = pane.GetPrcSameColorType();
    double reference = DBL_MAX;
    double previousClose = DBL_MAX;
    bool walkedFirst = false;
    for (int i = first; i <= target; ++i) {
        const PriceBar bar = PriceBarAt(*series, i);
        if (bar.open == DBL_MAX || bar.close == DBL_MAX || bar.high == DBL_MAX || bar.low == DBL_MAX)
            continue;
        // The first complete bar takes its reference from the bar just before it, which may lie
        // left of the visible range; bar 0 has none.
        if (!walkedFirst) {
            walkedFirst = true;
            if (i != 0) {
                previousClose = series->GetValue(PDT_CLOSE, i - 1);
                if (referenced)
                    reference = previousClose;
            }
        }
        const bool hasReference = reference != DBL_MAX;
        // Equality counts as above. With basis 1 and reference 10, a bar from 12 to 11 takes
        // aboveDown, 8 to 9 takes notAboveUp and 12 to 9 takes down.
        const bool above = hasReference && (basis == 1 ? bar.close >= reference : bar.open >= reference);
        const bool flat = bar.open == bar.close;
        // Stays 0 for a bar with a body, so the resolution tests below affect flat bars only.
        const int resolution = flat && sameMode == SAME_BY_PREVIOUS_CLOSE ? FlatResolution(*series, i, bar, previousClose) : 0;
        if ((bar.close > bar.open && above) || resolution == 1)
            colour = up;
        else if (resolution == -1)
            colour = down;
        else if (bar.open < bar.close)
            colour = notAboveUp;
        else if (bar.open > bar.close)
            colour = above ? aboveDown : down;
        else if (sameMode == SAME_OWN_COLOUR)
            colour = same;
        // Kept for every basis because FlatResolution needs it; skipped bars leave both values at
        // the last complete bar's close.
        previousClose = bar.close;
        if (referenced)
            reference = bar.close;
    }
    return colour;
}

/*
 * Measures the values the price object covers, over the visible bars or the whole data, and widens
 * the block's price scale, m_dPriceYMax and m_dPriceYMin, to hold them. MeasurePriceObject drives
 * the pass: by price kind it measures several series, a single column or ordinary bars, and for
 * line styles adds the second line and the previous close. The range found travels in pass.r,
 * which the helpers fill or replace. For ordinary bars and lines the visible extremes also go,
 * with their bar indexes, into members of the block.
 */
#include "RangePass.h"

#include "ChartKernel/PacketMemory.h"

namespace {

// The larger (upper) or smaller end of two column ranges; the index follows the value taken.
ValueRange UpperOf(const ValueRange& a, const ValueRange& b)
{
    // An empty b never replaces a, and a filled b replaces an empty a. On a tie a stays, and its
    // index with it.
    return b.HasMax() && (!a.HasMax() || b.max > a.max) ? b : a;
}

ValueRange LowerOf(const ValueRange& a, const ValueRange& b)
{
    return b.HasMin() && (!a.HasMin() || b.min < a.min) ? b : a;
}

} // namespace

ValueRange CDrawBlock::PriceBarRange(int from, int to, int store) const
{
    CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    const int upper = GetHighPacketType(0, 0);
    // A line is measured on one column. Where the kind yields -1, as 29 can, the close is used.
    if (IsLineTypeStyle())
        return ColumnRange(main, from, to, ENPacketDataType(upper >= 0 ? upper : PDT_CLOSE), store);
    const int lower = GetLowPacketType(1);
    ValueRange high;
    ValueRange low;
    if (upper >= 0 && lower >= 0 && upper == lower) {
        high = low = ColumnRange(main, from, to, ENPacketDataType(upper), store);
    } else {
        // Without an upper (lower) column a bar reaches from its open to its close.
        const bool bodies = upper < 0 || lower < 0;
        const ValueRange close = bodies ? ColumnRange(main, from, to, PDT_CLOSE, store) : ValueRange{};
        const ValueRange open = bodies ? ColumnRange(main, from, to, PDT_OPEN, store) : ValueRange{};
        // With no upper column, closes reaching 104 and opens reaching 107 give a high of 107,
        // with the bar index of that open.
        high = upper >= 0 ? ColumnRange(main, from, to, ENPacketDataType(upper), store) : UpperOf(close, open);
        low = lower >= 0 ? ColumnRange(main, from, to, ENPacketDataType(lower), store) : LowerOf(close, open);
    }
    return {high.max, low.min, high.maxIndex, low.minIndex};
}

void CDrawBlock::MeasureStackedPrice(RangePass& pass)
{
    CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    const int series = m_pBasicBlock->GetGroupDataCount();
    if (!main || series < 1)
        return;
    // These kinds measure the series separately: values 5 and 7 at a bar reach 7, where the
    // running sum below reaches 12.
    if (m_nPriceKind == 27 || m_nPriceKind == 37) {
        for (int column = 1; column <= series; ++column)
            pass.r.Widen(ColumnRange(main, pass.s, pass.e, ENPacketDataType(column), 1));
        return;
    }
    // Stacked bars: the running sum of the series, bar by bar.
    const bool allBars = m_nPriceKind == 35;
    const int from = allBars ? 0 : pass.s;
    const int to = allBars ? pass.last : pass.e;
    for (int bar = std::max(from, 0); bar <= to; ++bar) {
        double sum = 0.0;
        for (int column = 1; column <= series; ++column) {
            const double value = main->GetValue(ENPacketDataType(column), bar);
            if (value == CHART_EMPTY_VALUE)
                continue;
            sum += value;
            // The partial sums count, not just the total: 5, -8 and 4 run through 5, -3 and 1, so
            // the bar covers -3 to 5.
            pass.r.Include(sum);
        }
    }
    // Kind 35 was measured over the whole data, so the bar range of the pass has to follow:
    // MeasurePriceObject may still use pass.s and pass.e for the horizontal range.
    if (allBars) {
        pass.s = 0;
        pass.e = pass.last;
    }
}

void CDrawBlock::MeasurePriceLine(RangePass& pass)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const ScaleRef price{m_dPriceYMax, m_dPriceYMin};
    if (m_bFX1Tick) {
        // The second price line of a two-sided tick chart: the lower column.
        CPacketMemory* main = pane.GetPacket(0);
        const auto lower = ENPacketDataType(GetLowPacketType(1));
        const ValueRange second = ColumnRange(main, pass.s, pass.e, lower, 1);
        // The second line's visible extremes have members of their own; MeasurePriceObject has
        // already stored the first line's.
        m_dHighValue2 = second.max;
        m_nHighIndex2 = second.maxIndex;
        m_dLowValue2 = second.min;
        m_nLowIndex2 = second.minIndex;
        // This replaces the first line's range in pass.r, so what the scale needs from that line
        // must have been added before.
        pass.r = pass.whole ? ColumnRange(main, 0, pass.last, lower, 0) : second;
        price.Widen(pass.r);
        // Both ends move by the same amount and the span is kept: 100 to 120 with an extra of 5
        // becomes 105 to 125.
        if (pass.userMode && m_dRangeExtra != 0.0 && price.IsSet())
            price.Set(ValueRange{m_dPriceYMax + m_dRangeExtra, m_dPriceYMin + m_dRangeExtra});
    }
    const int kind = m_nPriceKind;
    const double previousClose = pane.GetPrevCloseValue(-1);
    const bool closeKind = kind == 0 || kind == 1 || kind == 2 || kind == 4 || kind == 5 || kind == 6 || kind == 19;
    // The previous close can lie outside the measured prices: 105 to 120 with a previous close of
    // 100 becomes 100 to 120.
    if (previousClose != CHART_EMPTY_VALUE && pane.IsShowLastPrevLine() && m_bLineMode && closeKind)
        pass.r.Include(previousClose);
}

void CDrawBlock::MeasurePriceObject(CObjectIndex* object, RangePass& pass)
{
    CBasicBlock& pane = *m_pBasicBlock;
    CPacketMemory* main = pane.GetPacket(0);
    StoreObjectRange(*object, ValueRange{});
    const ScaleRef price{m_dPriceYMax, m_dPriceYMin};
    const int kind = m_nPriceKind;
    const bool line = IsLineTypeStyle();
    if (!line && (kind == 27 || kind == 37 || kind == 28 || kind == 30 || kind == 35)) {
        MeasureStackedPrice(pass);
    } else if (!line && (kind == 31 || kind == 32 || kind == 33)) {
        // These kinds cover the whole data whichever bars are visible, and leave the high and low
        // members as they were.
        pass.r = ColumnRange(main, 0, pass.last, ENPacketDataType(GetHighPacketType(0, 0)), 0);
    } else {
        // The high and low members describe the visible bars even when the scale covers the whole
        // data, so the view is measured in either case.
        const ValueRange view = PriceBarRange(pass.s, pass.e, 1);
        m_dHighValue = view.max;
        m_nHighIndex = view.maxIndex;
        m_dLowValue = view.min;
        m_nLowIndex = view.minIndex;
        pass.r = pass.whole ? PriceBarRange(0, pass.last, 0) : view;
        // This has to come before MeasurePriceLine, which overwrites pass.r on a two-sided tick
        // chart and would lose the first line's range.
        if (pass.merge && !pass.userMode)
            price.Widen(pass.r);
        if (line)
            MeasurePriceLine(pass);
    }
    // With this axis format the volume column supplies the horizontal range. The pane's own limits
    // below can widen it but not narrow it.
    if (pane.GetXAxisDataFormat() == 200 && kind != 34) {
        ValueRange x = pass.whole ? ColumnRange(main, 0, pass.last, PDT_VOLUME, 0)
                                  : ColumnRange(main, pass.s, pass.e, PDT_VOLUME, 1);
        if (pane.GetPriceXMaxValue() != CHART_EMPTY_VALUE)
            x.Include(pane.GetPriceXMaxValue());
        if (pane.GetPriceXMinValue() != CHART_EMPTY_VALUE)
            x.Include(pane.GetPriceXMinValue());
        m_dPriceVolMax = x.max;
        m_dPriceVolMin = x.min;
    }
    // The user's and the dragged range stay as they are; the merge step fills them when empty.
    if (!pass.userMode)
        price.Widen(pass.r);
    StoreObjectRange(*object, price.Get());
    if (kind == 20 || kind == 22) {
        const int baseType = pane.GetRiseFallBaseType();
        const double base = baseType != -1 ? pane.GetBaseLineValue(baseType, 0) : CHART_EMPTY_VALUE;
        // The base is added after StoreObjectRange, so it belongs to the scale but not to the
        // object's stored range. From an empty scale, prices 105 to 120 with base 100 store 105 to
        // 120 and leave the scale at 100 to 120.
        if (base != CHART_EMPTY_VALUE)
            price.Widen(ValueRange{base, base});
    }
}

// The five Ichimoku lines: conversion and base lines (midpoints of the high-low range), the
// two leading spans shifted d - 1 bars forward and the lagging close shifted g - 1 bars back.
#include "core/CoreRoutineBinder.h"
#include "indicators/levels/CarriedHighLow.h"

using namespace formula::indicators;

namespace {

// Writes the midpoint of the `period` bars ending at bar i at position i + shift, for i from
// `from` to the last bar. The windows that lie wholly within the store's columns take their
// extremes from its blocks where it can (the same highest and lowest values the carried
// range finds), the others from the carried range.
void WriteMidpoints(CCalculator& calc, CPacket* out, long long period, long long from, long long shift)
{
    CarriedHighLow range(calc, period);
    long long i = std::max<long long>(from, -1);
    const auto carriedUpTo = [&](long long end) {
        for (; i < end; ++i) {
            range.moveTo(i);
            Put(out, i + shift, range.middle());
        }
    };
    carriedUpTo(std::min<long long>(std::max(i, period - 1), calc.m_nDataCount));
    if (period <= INT_MAX
        && VisitPriceWindowsDirect(calc, i, static_cast<int>(period), [&](long long bar, double, double highest, double lowest) {
               Put(out, bar + shift, (highest + lowest) / 2.0);
           }))
        return;
    carriedUpTo(calc.m_nDataCount);
}

void SetLine(CPacket* out, long long start, long long end, long long shift = 0)
{
    out->SetStartIndex(Bar(start));
    out->SetEndIndex(Bar(end));
    if (shift)
        out->SetShiftXSize(Bar(shift));
}

} // namespace

int CCalculator::Basic_Ichimoku(CPacket* output, long conversion, long base, long displacement, long span2, long lag,
                                ENFormularType line, int start)
{
    if (!IsValidStartPeriod(start))
        return -1;
    const long long bars = m_nDataCount;
    const long long s = start;
    // Real-time runs move the first bar of the conversion line and span 1 on by one bar and
    // that of the base line by two.
    const bool realTime = s > 0 && m_eDataParsing != DPT_WHOLE && m_eDataParsing != DPT_LAST_BAR;
    const long long shiftedFirst = realTime ? s + 1 : s;
    const long long baseFirst = realTime ? s + 2 : s;
    const long long shift = static_cast<long long>(displacement) - 1;
    const bool leading = line == FT_IchimokuSenkouSpan1 || line == FT_IchimokuSenkouSpan2;
    // A leading span is as long as the bars plus its shift: a shift beyond the bar count is refused.
    if (leading && !CountsOk(*this, {shift}))
        return -1;
    SizeOutput(output, Bar(leading ? bars + shift : bars));

    switch (line) {
    case FT_IchimokuTenkan:
        WriteMidpoints(*this, output, conversion, shiftedFirst + conversion - 1, 0);
        SetLine(output, shiftedFirst + conversion - 1, bars);
        break;
    case FT_IchimokuKijun:
        WriteMidpoints(*this, output, base, baseFirst + base - 2, 0);
        SetLine(output, std::min(bars - 1, baseFirst + base - 1), bars);
        break;
    case FT_IchimokuSenkouSpan1: {
        CPacket tenkan = WorkSeries(m_nDataCount);
        CPacket kijun = WorkSeries(m_nDataCount);
        WriteMidpoints(*this, &tenkan, conversion, shiftedFirst + conversion - 1, 0);
        tenkan.SetStartIndex(Bar(shiftedFirst + conversion - 1));
        WriteMidpoints(*this, &kijun, base, shiftedFirst + base - 2, 0);
        kijun.SetStartIndex(Bar(std::min(bars - 1, shiftedFirst + base - 1)));
        const long long first = shiftedFirst + base + shift - 1;
        for (long long j = std::max(first, 0LL); j <= bars + shift - 1; ++j) {
            // Where either line has no value yet, neither has the span.
            const double t = At(&tenkan, j - shift);
            const double k = At(&kijun, j - shift);
            Put(output, j, IsEmptyValue(t) || IsEmptyValue(k) ? kEmpty : (t + k) / 2.0);
        }
        SetLine(output, first, bars + shift, shift);
        break;
    }
    case FT_IchimokuSenkouSpan2:
        WriteMidpoints(*this, output, span2, s + span2 - 2, shift);
        SetLine(output, s + span2 + shift - 1, bars + shift, shift);
        break;
    case FT_IchimokuChikou: {
        const PriceBars prices(*this);
        const long long shown = std::min(bars, bars - lag + 1);
        for (long long i = s; i < bars; ++i)
            Put(output, i, i < shown ? prices.close(i + lag - 1) : kEmpty);
        SetLine(output, s, bars - 1);
        break;
    }
    default:
        break;
    }
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_Ichimoku);

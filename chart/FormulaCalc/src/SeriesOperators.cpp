/*
 * Builds each bar-by-bar operator of the formula language by handing its operands to one of two
 * shared helpers: CombineSeries for two series, CombineWithNumber for a series and a number. What
 * differs between operators is the element function passed along. The functions keep no state and
 * may be called in any order. CombineWithNumber takes the series first, so the forms with the
 * number on the left swap their operands and pass true to record it.
 */
#include "FormulaCalc/SeriesOperators.h"

#include "SeriesCombine.h"

using formula::CombineSeries;
using formula::CombineWithNumber;
using formula::ZeroDivisor;

namespace {

// One divisor policy for the whole set, so changing it here changes every operator at once.
// Operators without a divisor pass it too, because both helpers are given it in each call.
constexpr ZeroDivisor kRepeat = ZeroDivisor::RepeatPrevious;

} // namespace

CPacket SeriesAdd(const CPacket& a, const CPacket& b) { return CombineSeries(a, b, formula::Add, kRepeat); }
CPacket SeriesAdd(const CPacket& a, double b) { return CombineWithNumber(a, b, false, formula::Add, kRepeat); }
CPacket SeriesAdd(double a, const CPacket& b) { return CombineWithNumber(b, a, true, formula::Add, kRepeat); }

CPacket SeriesSubtract(const CPacket& a, const CPacket& b) { return CombineSeries(a, b, formula::Subtract, kRepeat); }
CPacket SeriesSubtract(const CPacket& a, double b)
{
    return CombineWithNumber(a, b, false, formula::Subtract, kRepeat);
}
// The helper gets the same first two arguments for 10 - series as for series - 10. Just the flag
// tells them apart, so it has to stay true here.
CPacket SeriesSubtract(double a, const CPacket& b)
{
    return CombineWithNumber(b, a, true, formula::Subtract, kRepeat);
}

CPacket SeriesMultiply(const CPacket& a, const CPacket& b) { return CombineSeries(a, b, formula::Multiply, kRepeat); }
CPacket SeriesMultiply(const CPacket& a, double b)
{
    return CombineWithNumber(a, b, false, formula::Multiply, kRepeat);
}
CPacket SeriesMultiply(double a, const CPacket& b)
{
    return CombineWithNumber(b, a, true, formula::Multiply, kRepeat);
}

CPacket SeriesDivide(const CPacket& a, const CPacket& b) { return CombineSeries(a, b, formula::Divide, kRepeat); }
CPacket SeriesDivide(const CPacket& a, double b) { return CombineWithNumber(a, b, false, formula::Divide, kRepeat); }
CPacket SeriesDivide(double a, const CPacket& b) { return CombineWithNumber(b, a, true, formula::Divide, kRepeat); }

CPacket SeriesRemainder(const CPacket& a, const CPacket& b)
{
    return CombineSeries(a, b, formula::Remainder, kRepeat);
}
CPacket SeriesRemainder(const CPacket& a, double b)
{
    return CombineWithNumber(a, b, false, formula::Remainder, kRepeat);
}
CPacket SeriesRemainder(double a, const CPacket& b)
{
    return CombineWithNumber(b, a, true, formula::Remainder, kRepeat);
}

// Comparisons, like And and Or below, exist here for two series and have no form with a plain
// number.
CPacket SeriesEqual(const CPacket& a, const CPacket& b) { return CombineSeries(a, b, formula::Equal, kRepeat); }
CPacket SeriesNotEqual(const CPacket& a, const CPacket& b) { return CombineSeries(a, b, formula::NotEqual, kRepeat); }
CPacket SeriesLess(const CPacket& a, const CPacket& b) { return CombineSeries(a, b, formula::Less, kRepeat); }
CPacket SeriesLessEqual(const CPacket& a, const CPacket& b)
{
    return CombineSeries(a, b, formula::LessEqual, kRepeat);
}
CPacket SeriesGreater(const CPacket& a, const CPacket& b) { return CombineSeries(a, b, formula::Greater, kRepeat); }
CPacket SeriesGreaterEqual(const CPacket& a, const CPacket& b)
{
    return CombineSeries(a, b, formula::GreaterEqual, kRepeat);
}

CPacket SeriesAnd(const CPacket& a, const CPacket& b) { return CombineSeries(a, b, formula::And, kRepeat); }
CPacket SeriesOr(const CPacket& a, const CPacket& b) { return CombineSeries(a, b, formula::Or, kRepeat); }

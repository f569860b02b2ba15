// Base functions that compare a bar with the bars next to it: crossings, turning points,
// growth.
#include "families/base/BaseComputations.h"

#include "ChartKernel/ValueFormat.h"

namespace formula::base {

namespace {

// The crossing tolerance is 0.00001 held in single precision.
const double kCrossTolerance = static_cast<double>(0.00001f);

} // namespace

// Marks with 1 the bars where a moves to the other side of b. Either argument may be a constant,
// recognised by a packet size of 1, whose single value is then used for every bar.
CPacket Cross(FamilyCall& call, Direction direction)
{
    const CPacket a = call.Read();
    const CPacket b = call.Read();
    if (!HasValues(a) || !HasValues(b))
        return CPacket();
    const bool aConstant = a.GetPacketSize() == 1;
    const bool bConstant = b.GetPacketSize() == 1;
    // Two constants can never cross, and a series without a valid start has nothing to compare, so
    // these cases give an empty packet, as does a parse error met while reading.
    if ((aConstant && bConstant) || a.GetStartIndex() == CCalculator::kNoValidStart
        || b.GetStartIndex() == CCalculator::kNoValidStart || call.TokenIs(TOKEN_ERROR))
        return CPacket();

    const int size = std::max(a.GetPacketSize(), b.GetPacketSize());
    // A constant has no start of its own to wait for, so only the series' start index counts. One
    // bar is added below because each comparison needs the previous bar.
    const int later = aConstant ? b.GetStartIndex()
                      : bConstant ? a.GetStartIndex()
                                  : std::max(a.GetStartIndex(), b.GetStartIndex());
    const int first = std::max(later, 0) + 1;
    CPacket result = EmptySeries(size);
    double* out = result.GetPacket();
    for (int i = first; i < size; ++i) {
        const double now = aConstant ? a[0] : a[i];
        const double other = bConstant ? b[0] : b[i];
        const double before = aConstant ? a[0] : a[i - 1];
        const double otherBefore = bConstant ? b[0] : b[i - 1];
        // A gap on the current bar leaves the result empty, while a gap on the previous bar gives
        // 0: the bar has values, but no crossing can be shown.
        if (IsEmptyValue(now) || IsEmptyValue(other)) {
            out[i] = CHART_EMPTY_VALUE;
            continue;
        }
        if (IsEmptyValue(before) || IsEmptyValue(otherBefore)) {
            out[i] = 0.0;
            continue;
        }
        const int was = CompareFloat(before, otherBefore, kCrossTolerance);
        const int is = CompareFloat(now, other, kCrossTolerance);
        // Equality before the move counts, equality after it does not. For Up with a = 9, 10, 11
        // against b = 10, the touch gives 0 and the bar with 11 gives 1.
        const bool crossed = direction == Direction::Up ? was <= 0 && is > 0 : was >= 0 && is < 0;
        out[i] = crossed ? 1.0 : 0.0;
    }
    result.SetStartIndex(first);
    return result;
}

// Up marks a local low and Down a local high, each compared with both neighbours. The comparisons
// are strict, so a flat bottom such as 5 3 3 5 is not marked.
CPacket Turn(FamilyCall& call, Direction direction)
{
    const CPacket x = call.Read();
    if (!HasValues(x))
        return CPacket();
    const int size = x.GetPacketSize();
    const int first = ClampIndex(static_cast<long long>(std::max(x.GetStartIndex(), 0)) + 1, 0,
                                 CCalculator::kNoValidStart);
    CPacket result = EmptySeries(size);
    double* out = result.GetPacket();
    for (int i = first; i < size - 1; ++i) {
        const double v = x[i];
        const double left = x[i - 1];
        const double right = x[i + 1];
        const bool turned = direction == Direction::Up ? v < left && v < right : v > left && v > right;
        out[i] = turned ? 1.0 : 0.0;
    }
    // The last bar cannot be told yet: its right neighbour is still to come.
    if (size - 1 >= first)
        out[size - 1] = 0.0;
    result.SetStartIndex(first);
    call.calc.m_bTurnUpDnReal = 1;
    return result;
}

// Compares each bar with the one n bars earlier and ignores those between: for 1 5 3 with n = 2,
// Up gives 1 on the last bar because 3 > 1.
CPacket GrowShrink(FamilyCall& call, Direction direction)
{
    const CPacket x = call.Read();
    int n = 1;
    // The bar count is optional and stays 1 when it is left out or has no value. It is read before
    // x is checked, so the token moves past it in either case.
    if (call.TokenIs(TOKEN_COMMA)) {
        const CPacket bars = call.Read();
        if (HasValues(bars))
            n = WholeNumber(bars);
    }
    if (!HasValues(x))
        return CPacket();
    const int size = x.GetPacketSize();
    const int s = std::max(x.GetStartIndex(), 0);
    CPacket result = EmptySeries(size);
    double* out = result.GetPacket();
    for (int i = 0; i <= s && i < size; ++i)
        out[i] = 0.0;
    // The first bar with a partner n bars back: a start index of 2 and n = 3 give 5, which is
    // compared with bar 2.
    const int first = ClampIndex(static_cast<long long>(s) + n, 0, CCalculator::kNoValidStart);
    for (int i = first; i < size; ++i) {
        const double now = x[i];
        const double then = At(x, static_cast<long long>(i) - n);
        out[i] = (direction == Direction::Up ? now > then : now < then) ? 1.0 : 0.0;
    }
    result.SetStartIndex(first);
    return result;
}

} // namespace formula::base

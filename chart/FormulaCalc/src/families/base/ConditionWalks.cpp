// Base functions that count bars or fetch values relative to the bars where a condition held.
#include "families/FamilyMessages.h"
#include "families/base/BaseComputations.h"
#include "families/base/WindowAlgorithms.h"

#include <deque>

namespace formula::base {

namespace {

// The arguments (n, condition, X) of ValueWhen and HighestSince/LowestSince: n, or 0 when an
// argument has no value or n is below 1 (which records countError).
int ReadNthCondition(FamilyCall& call, CPacket& condition, CPacket& x, const char16_t* countError)
{
    // All three arguments are read before any is checked, so the current token ends up behind the
    // last one even when the first has no value.
    const CPacket nth = call.Read();
    condition = call.Read();
    x = call.Read();
    if (!HasValues(nth) || !HasValues(condition) || !HasValues(x))
        return 0;
    const int n = WholeNumber(nth);
    // Both failures return 0, but only a count below 1 records an error; an argument without
    // values just leads the caller to an empty result.
    if (n < 1) {
        call.Fail(countError);
        return 0;
    }
    return n;
}

} // namespace

// Running count of the bars where the second condition held, restarted by the first. With reset 0
// 1 0 0 and counted 1 1 0 1 the result starts at index 1 and reads 1, 1, 2.
CPacket CountSince(FamilyCall& call)
{
    const CPacket reset = call.Read();
    const CPacket counted = call.Read();
    if (!HasValues(reset) || !HasValues(counted))
        return CPacket();
    const int size = std::min(reset.GetPacketSize(), counted.GetPacketSize());
    const int s = std::max(reset.GetStartIndex(), 0);
    CPacket result = EmptySeries(size);
    int first = s;
    while (first < size && !IsTrue(reset[first]))
        ++first;
    if (first >= size) { // never reset: nothing is counted
        result.SetStartIndex(s);
        return result;
    }
    double* out = result.GetPacket();
    int count = 0;
    for (int i = first; i < size; ++i) {
        // The reset comes before the count, so a bar where both conditions hold yields 1, not 0.
        if (IsTrue(reset[i]))
            count = 0;
        if (IsTrue(counted[i]))
            ++count;
        out[i] = count;
    }
    result.SetStartIndex(first);
    return result;
}

// Gives 0 on a bar where the condition holds and one more on each bar after it. Before the first
// true bar it counts from the condition's start index: 0 0 1 0 gives 0 1 0 1.
CPacket BarsSince(FamilyCall& call)
{
    const CPacket condition = call.Read();
    if (!HasValues(condition))
        return CPacket();
    const int size = condition.GetPacketSize();
    const int s = std::max(condition.GetStartIndex(), 0);
    CPacket result = EmptySeries(size);
    double* out = result.GetPacket();
    int count = 0;
    for (int i = s; i < size; ++i) {
        if (IsTrue(condition[i]))
            count = 0;
        out[i] = count++;
    }
    result.SetStartIndex(s);
    return result;
}

// Holds the value x had at the n-th most recent true bar, the current bar included. With n = 2 and
// true bars 1, 4 and 6, bars 4 and 5 take x[1] and bars from 6 on take x[4].
CPacket ValueWhen(FamilyCall& call)
{
    CPacket condition;
    CPacket x;
    const int n = ReadNthCondition(call, condition, x, message::kValueWhenCount);
    if (n < 1)
        return CPacket();
    const int size = std::max(condition.GetPacketSize(), x.GetPacketSize());
    // The walk begins where both series have started; true bars before that are not counted
    // towards n.
    const int t = std::max({condition.GetStartIndex(), x.GetStartIndex(), 0});
    CPacket result = EmptySeries(size);
    double* out = result.GetPacket();
    // The most recent true bars, at most n of them; with n the oldest is the source.
    std::deque<int> recent;
    int source = -1;
    // The start index stays at size, past the last bar, if the condition holds fewer than n times.
    int start = size;
    for (int i = t; i < size; ++i) {
        if (IsTrue(condition[i])) {
            recent.push_back(i);
            if (static_cast<int>(recent.size()) > n)
                recent.pop_front();
            if (static_cast<int>(recent.size()) == n)
                source = recent.front();
        }
        if (source < 0)
            continue;
        if (start == size)
            start = i;
        out[i] = x[source];
    }
    result.SetStartIndex(start);
    return result;
}

// Spreads one value of x over the whole series. Position 0 is a special case that returns x
// unchanged.
CPacket ValuePos(FamilyCall& call)
{
    const CPacket x = call.Read();
    if (!HasValues(x)) {
        call.Fail(QString::fromUtf16(message::kNoData).arg(call.name));
        return CPacket();
    }
    const CPacket position = call.Read();
    if (!HasValues(position))
        return CPacket();
    const int p = WholeNumber(position);
    if (p == 0)
        return x;
    const int size = x.GetPacketSize();
    const int s = std::max(x.GetStartIndex(), 0);
    // Positive positions count from 1 at the first bar and negative ones back from the last: with
    // 100 bars, 3 reads index 2 and -1 reads index 99. The sum is done in long long so that an
    // extreme position cannot overflow.
    const long long source = p > 0 ? static_cast<long long>(p) - 1 : size + static_cast<long long>(p);
    const double value = At(x, source);
    CPacket result = EmptySeries(size);
    double* out = result.GetPacket();
    for (int i = s; i < size; ++i)
        out[i] = value;
    result.SetStartIndex(s);
    // Counted from the last bar, every bar changes with the last one.
    if (p < 0)
        call.calc.m_nDayChangeCount = std::max(call.calc.m_nDayChangeCount, size);
    return result;
}

// Tracks the extreme of x since the last restart, where every n-th true bar is a restart. Unlike
// in ValueWhen, the count begins again after each one: with n = 2 and true bars 3, 5, 8 and 9, the
// restarts are at 5 and 9.
CPacket ExtremeSince(FamilyCall& call, Extreme extreme)
{
    CPacket condition;
    CPacket x;
    const int n = ReadNthCondition(call, condition, x,
                                   extreme == Extreme::Highest ? message::kHighestSinceCount
                                                               : message::kLowestSinceCount);
    if (n < 1)
        return CPacket();
    const int size = std::max(condition.GetPacketSize(), x.GetPacketSize());
    int firstTrue = std::max(condition.GetStartIndex(), 0);
    while (firstTrue < condition.GetPacketSize() && condition.GetValue(firstTrue) == 0.0)
        ++firstTrue;
    const int walk = std::max(std::max(x.GetStartIndex(), 0), firstTrue);

    CPacket result = EmptySeries(size);
    double* out = result.GetPacket();
    // This seed never reaches the output: nothing is written until start is set, and the same step
    // replaces value with x[i].
    double value = 0.0;
    int count = 0;
    int start = -1;
    for (int i = walk; i < size; ++i) {
        if (IsTrue(condition[i])) {
            if (++count == n) {
                value = x[i];
                count = 0;
                if (start < 0)
                    start = i;
            }
        } else {
            value = PickExtreme(extreme, value, x[i]);
        }
        if (start >= 0)
            out[i] = value;
    }
    // When no restart happened, the start index falls back to the first bar walked and no value
    // has been written.
    result.SetStartIndex(start >= 0 ? start : walk);
    return result;
}

// Only reads the arguments, in the order occurrence, series, strength, length; the search is done
// by the calculator, where 1 asks for the high and 0 for the low.
CPacket Swing(FamilyCall& call, Extreme extreme)
{
    const CPacket occurrence = call.Read();
    CPacket x = call.Read();
    const CPacket strength = call.Read();
    const CPacket length = call.Read();
    if (!HasValues(occurrence) || !HasValues(x) || !HasValues(strength) || !HasValues(length))
        return CPacket();
    return call.calc.CalcSwingHighLow(extreme == Extreme::Highest ? 1 : 0, WholeNumber(occurrence), x,
                                      WholeNumber(strength), WholeNumber(length));
}

} // namespace formula::base

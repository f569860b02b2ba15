/*
 * Combines two series, or a series and a number, position by position. The entry points settle the
 * length and start index of the result and wrap operand access in a lambda; computeFrom then picks
 * an inlined or pointer-based loop. The loop passes on empty values itself, so the operations at
 * the end see only available values and return false just when a divisor gives no result.
 */
#include "SeriesCombine.h"

#include "ChartKernel/ValueRules.h"

#include <algorithm>
#include <utility>

namespace formula {

namespace {

// A one-value operand never shortens the result. Otherwise, lengths 100 (unshifted) and 74 (shift
// -26) give 74, and 126 (shift 26) with 100 (unshifted) gives 100, while two positive shifts keep
// the longer length.
int resultLength(const CPacket& a, const CPacket& b)
{
    const int lengthA = std::max(a.GetPacketSize(), 0);
    const int lengthB = std::max(b.GetPacketSize(), 0);
    if (lengthA == 1 || lengthB == 1)
        return std::max(lengthA, lengthB);
    if (a.GetShiftXSize() > 0 && b.GetShiftXSize() > 0)
        return std::max(lengthA, lengthB);
    // A shifted series (a lead has a negative shift size) with an unshifted one: the shorter.
    if (a.GetShiftXSize() != 0 || b.GetShiftXSize() != 0)
        return std::min(lengthA, lengthB);
    return std::max(lengthA, lengthB);
}

// Repeating reads the output already written, so a run of zero divisors carries one value on: 6/2,
// 5/0, 4/0 give 3, 3, 3. The test against firstComputed keeps the read inside the computed range.
double onZeroDivisor(ZeroDivisor rule, const double* out, int p, int firstComputed)
{
    if (rule == ZeroDivisor::RepeatPrevious && p > firstComputed)
        return out[p - 1];
    return CHART_EMPTY_VALUE;
}

// Reads a series as CPacket::operator[] does (the empty value outside its valid range)
// without a call into the kernel library for every position.
class SeriesReader {
public:
    // Keeps the raw value pointer of the series, which must stay alive and unchanged in size while
    // the reader is used.
    explicit SeriesReader(const CPacket& series)
        : m_values(series.GetPacket()), m_start(series.GetStartIndex()), m_size(series.GetPacketSize())
    {
    }
    double operator()(int p) const
    {
        // The test p >= 0 is needed beside the start index, which may itself be negative.
        return m_values && p >= 0 && p >= m_start && p < m_size ? m_values[p] : CHART_EMPTY_VALUE;
    }

private:
    const double* m_values;
    int m_start;
    int m_size;
};

// An operation known at compile time, so that the loop below inlines it.
template <ValueOperation Operation>
struct Fixed {
    bool operator()(double a, double b, double& result) const { return Operation(a, b, result); }
};

// Must run in ascending order, because onZeroDivisor may read the position before. The variable
// value stays unset when the operation returns false and is not read then.
template <typename Operation, typename Operands>
void computeLoop(double* out, int firstComputed, int length, Operation operation, ZeroDivisor rule,
                 const Operands& operands)
{
    for (int p = firstComputed; p < length; ++p) {
        const auto [x, y] = operands(p);
        double value;
        if (IsEmptyValue(x) || IsEmptyValue(y))
            out[p] = CHART_EMPTY_VALUE;
        else
            out[p] = operation(x, y, value) ? value : onZeroDivisor(rule, out, p, firstComputed);
    }
}

// Computes the positions from start to length - 1; operands(p) gives the two values. The
// common operations run inlined, any other through its pointer: the same arithmetic either way.
template <typename Operands>
void computeFrom(CPacket& result, int start, int length, ValueOperation operation, ZeroDivisor rule,
                 Operands operands)
{
    result.SetStartIndex(start);
    // The start index is already set here, so a null operation still returns a series of the right
    // length and start.
    if (!operation)
        return;
    double* out = result.GetPacket();
    // A negative start index is kept on the result, but the writing begins at position 0.
    const int firstComputed = std::max(start, 0);
    const auto run = [&](auto fixed) { computeLoop(out, firstComputed, length, fixed, rule, operands); };
    if (operation == Add)
        run(Fixed<Add>{});
    else if (operation == Subtract)
        run(Fixed<Subtract>{});
    else if (operation == Multiply)
        run(Fixed<Multiply>{});
    else if (operation == Divide)
        run(Fixed<Divide>{});
    else if (operation == Greater)
        run(Fixed<Greater>{});
    else if (operation == Less)
        run(Fixed<Less>{});
    else if (operation == And)
        run(Fixed<And>{});
    else
        run(operation);
}

} // namespace

CPacket CombineSeries(const CPacket& a, const CPacket& b, ValueOperation operation, ZeroDivisor zeroDivisor)
{
    const int lengthA = std::max(a.GetPacketSize(), 0);
    const int lengthB = std::max(b.GetPacketSize(), 0);
    const int length = resultLength(a, b);
    CPacket result(length, 0);
    if (length == 0)
        return result;
    if (lengthA != 0 && lengthB == 0)
        return a;
    if (lengthA == 0 && lengthB != 0)
        return b;

    int start;
    // The start index of a one-value operand is left out, so the result starts where the other
    // series does.
    if (lengthA == 1 && lengthB == 1)
        start = 0;
    else if (lengthA == 1)
        start = b.GetStartIndex();
    else if (lengthB == 1)
        start = a.GetStartIndex();
    else
        start = std::max(a.GetStartIndex(), b.GetStartIndex());
    const SeriesReader readA(a);
    const SeriesReader readB(b);
    computeFrom(result, start, length, operation, zeroDivisor, [&](int p) {
        // A one-value operand is read at position 0 for every p. If its own start index is above 0
        // that read is empty, and so is every computed position.
        return std::pair(readA(lengthA == 1 ? 0 : p), readB(lengthB == 1 ? 0 : p));
    });
    return result;
}

// With an empty series the operation is not applied: the result is one value, the number itself,
// even for Subtract with the number on the right.
CPacket CombineWithNumber(const CPacket& series, double number, bool numberOnLeft, ValueOperation operation,
                          ZeroDivisor zeroDivisor)
{
    const int length = std::max(series.GetPacketSize(), 0);
    CPacket result(std::max(length, 1), 0);
    if (length == 0) {
        result.SetValue(0, number);
        return result;
    }
    const int start = length == 1 ? 0 : series.GetStartIndex();
    const SeriesReader read(series);
    computeFrom(result, start, length, operation, zeroDivisor, [&](int p) {
        const double value = read(length == 1 ? 0 : p);
        return numberOnLeft ? std::pair(number, value) : std::pair(value, number);
    });
    return result;
}

// The comma expression stores the result first and then returns true, meaning that the value is
// usable.
bool Add(double a, double b, double& result) { return result = a + b, true; }
bool Subtract(double a, double b, double& result) { return result = a - b, true; }
bool Multiply(double a, double b, double& result) { return result = a * b, true; }
// The check also catches -0.0, which compares equal to 0. The result is left untouched then, and
// the caller's ZeroDivisor rule supplies the value.
bool Divide(double a, double b, double& result)
{
    if (b == 0)
        return false;
    result = a / b;
    return true;
}
bool Remainder(double a, double b, double& result) { return IntegerRemainder(a, b, result); }
bool Larger(double a, double b, double& result) { return result = std::max(a, b), true; }
bool Smaller(double a, double b, double& result) { return result = std::min(a, b), true; }
bool Greater(double a, double b, double& result) { return result = a > b ? 1.0 : 0.0, true; }
bool GreaterEqual(double a, double b, double& result) { return result = a >= b ? 1.0 : 0.0, true; }
bool Less(double a, double b, double& result) { return result = a < b ? 1.0 : 0.0, true; }
bool LessEqual(double a, double b, double& result) { return result = a <= b ? 1.0 : 0.0, true; }
// Compares exactly, with no tolerance: 0.1 + 0.2 against 0.3 gives 0.0.
bool Equal(double a, double b, double& result) { return result = a == b ? 1.0 : 0.0, true; }
bool NotEqual(double a, double b, double& result) { return result = a != b ? 1.0 : 0.0, true; }
// Any value other than 0 counts as true, negative ones included: 2 and -1 give 1.0.
bool And(double a, double b, double& result) { return result = a != 0 && b != 0 ? 1.0 : 0.0, true; }
bool Or(double a, double b, double& result) { return result = a == 0 && b == 0 ? 0.0 : 1.0, true; }

} // namespace formula

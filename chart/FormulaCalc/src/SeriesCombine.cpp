#include "SeriesCombine.h"

#include "ChartKernel/ValueRules.h"

#include <algorithm>
#include <utility>

namespace formula {

namespace {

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

double onZeroDivisor(ZeroDivisor rule, const double* out, int p, int firstComputed)
{
    if (rule == ZeroDivisor::RepeatPrevious && p > firstComputed)
        return out[p - 1];
    return CHART_EMPTY_VALUE;
}

double apply(ValueOperation operation, double x, double y, ZeroDivisor rule, const double* out, int p,
             int firstComputed)
{
    if (IsEmptyValue(x) || IsEmptyValue(y))
        return CHART_EMPTY_VALUE;
    double value;
    return operation(x, y, value) ? value : onZeroDivisor(rule, out, p, firstComputed);
}

// Computes the positions from start to length - 1; operands(p) gives the two values.
template <typename Operands>
void computeFrom(CPacket& result, int start, int length, ValueOperation operation, ZeroDivisor rule,
                 Operands operands)
{
    result.SetStartIndex(start);
    if (!operation)
        return;
    double* out = result.GetPacket();
    const int firstComputed = std::max(start, 0);
    for (int p = firstComputed; p < length; ++p) {
        const auto [x, y] = operands(p);
        out[p] = apply(operation, x, y, rule, out, p, firstComputed);
    }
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
    if (lengthA == 1 && lengthB == 1)
        start = 0;
    else if (lengthA == 1)
        start = b.GetStartIndex();
    else if (lengthB == 1)
        start = a.GetStartIndex();
    else
        start = std::max(a.GetStartIndex(), b.GetStartIndex());
    computeFrom(result, start, length, operation, zeroDivisor, [&](int p) {
        return std::pair(a[lengthA == 1 ? 0 : p], b[lengthB == 1 ? 0 : p]);
    });
    return result;
}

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
    computeFrom(result, start, length, operation, zeroDivisor, [&](int p) {
        const double value = series[length == 1 ? 0 : p];
        return numberOnLeft ? std::pair(number, value) : std::pair(value, number);
    });
    return result;
}

bool Add(double a, double b, double& result) { return result = a + b, true; }
bool Subtract(double a, double b, double& result) { return result = a - b, true; }
bool Multiply(double a, double b, double& result) { return result = a * b, true; }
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
bool Equal(double a, double b, double& result) { return result = a == b ? 1.0 : 0.0, true; }
bool NotEqual(double a, double b, double& result) { return result = a != b ? 1.0 : 0.0, true; }
bool And(double a, double b, double& result) { return result = a != 0 && b != 0 ? 1.0 : 0.0, true; }
bool Or(double a, double b, double& result) { return result = a == 0 && b == 0 ? 0.0 : 1.0, true; }

} // namespace formula

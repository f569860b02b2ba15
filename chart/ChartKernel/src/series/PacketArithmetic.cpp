// Element-wise operators, the lag operator, logical negation and running sums of a series.
#include "ChartKernel/Packet.h"
#include "ChartKernel/ValueRules.h"

#include "series/SeriesAlgorithms.h"

#include <algorithm>
#include <climits>

namespace {

// One operation of the series operators on two available values. Returns false when the
// divisor gives no result (division by zero, a remainder by a divisor truncating to 0).
bool applyOperator(CPacket::ENOperatorCalcType code, double a, double b, double& result)
{
    // Callers have already sorted out empty operands, so a and b are real values here.
    switch (code) {
    case CPacket::OCT_ADD:
        result = a + b;
        return true;
    case CPacket::OCT_SUBTRACT:
        result = a - b;
        return true;
    case CPacket::OCT_MULTIPLY:
        result = a * b;
        return true;
    case CPacket::OCT_DIVIDE:
        // Only an exact zero is refused; what then goes into the series is the caller's choice,
        // and the two callers choose differently.
        if (b == 0)
            return false;
        result = a / b;
        return true;
    case CPacket::OCT_MODULO:
        return IntegerRemainder(a, b, result);
    }
    // A code outside the five cases counts as computed with an empty result, so the caller stores
    // it like any other.
    result = CHART_EMPTY_VALUE;
    return true;
}

} // namespace

// The operators returning a new series share CalcOperator1. A plain number is wrapped in a series
// of one value, which is then applied at every position.
CPacket CPacket::operator+(const CPacket& other) const { return CalcOperator1(OCT_ADD, other); }
CPacket CPacket::operator+(double value) const { return CalcOperator1(OCT_ADD, CPacket(value)); }
CPacket CPacket::operator-(const CPacket& other) const { return CalcOperator1(OCT_SUBTRACT, other); }
CPacket CPacket::operator-(double value) const { return CalcOperator1(OCT_SUBTRACT, CPacket(value)); }
CPacket CPacket::operator*(const CPacket& other) const { return CalcOperator1(OCT_MULTIPLY, other); }
CPacket CPacket::operator*(double value) const { return CalcOperator1(OCT_MULTIPLY, CPacket(value)); }
CPacket CPacket::operator/(const CPacket& other) const { return CalcOperator1(OCT_DIVIDE, other); }
CPacket CPacket::operator/(double value) const { return CalcOperator1(OCT_DIVIDE, CPacket(value)); }
CPacket CPacket::operator%(const CPacket& other) const { return CalcOperator1(OCT_MODULO, other); }
CPacket CPacket::operator%(double value) const { return CalcOperator1(OCT_MODULO, CPacket(value)); }
// The compound forms work in place through CalcOperator2, so the left operand keeps its length
// even when the right one is longer.
CPacket& CPacket::operator+=(const CPacket& other) { return CalcOperator2(OCT_ADD, other); }
CPacket& CPacket::operator-=(const CPacket& other) { return CalcOperator2(OCT_SUBTRACT, other); }
CPacket& CPacket::operator*=(const CPacket& other) { return CalcOperator2(OCT_MULTIPLY, other); }
CPacket& CPacket::operator/=(const CPacket& other) { return CalcOperator2(OCT_DIVIDE, other); }
CPacket& CPacket::operator%=(const CPacket& other) { return CalcOperator2(OCT_MODULO, other); }

// The result is as long as the longer operand. An operand of one value is repeated; any other
// shorter operand gives empty results past its end. Adding 1, 2, 3 and 10, 20 gives 11, 22 and an
// empty value.
CPacket CPacket::CalcOperator1(ENOperatorCalcType code, const CPacket& other) const
{
    const int leftSize = std::max(m_nPacketSize, 0);
    const int rightSize = std::max(other.m_nPacketSize, 0);
    const int size = std::max(leftSize, rightSize);
    // If either operand is empty, the result is a copy of the left one, so an empty left operand
    // stays empty.
    if (size == 0 || (leftSize == 0) != (rightSize == 0))
        return *this;

    CPacket result(size, 0);
    // The later start wins, since before it at least one operand has not begun.
    const int start = std::max(m_nStartIndex, other.m_nStartIndex);
    const int firstComputed = series::scanStart(start);
    double* out = result.values();
    for (int p = firstComputed; p < size; ++p) {
        if ((p >= leftSize && leftSize != 1) || (p >= rightSize && rightSize != 1)) {
            out[p] = CHART_EMPTY_VALUE;
            continue;
        }
        // The left operand is read directly, below its start index too; the right one
        // through element access.
        const double a = GetValue(leftSize == 1 ? 0 : p);
        const double b = other[rightSize == 1 ? 0 : p];
        if (IsEmptyValue(a) || IsEmptyValue(b)) {
            out[p] = CHART_EMPTY_VALUE;
            continue;
        }
        double value;
        if (applyOperator(code, a, b, value))
            out[p] = value;
        else if (code == OCT_DIVIDE)
            out[p] = p > firstComputed ? out[p - 1] : CHART_EMPTY_VALUE; // repeats the previous result
        else
            out[p] = CHART_EMPTY_VALUE;
    }
    result.m_nStartIndex = start;
    result.m_nEndIndex = std::max(m_nEndIndex, other.m_nEndIndex);
    return result;
}

// Computes in place over the present length. Unlike CalcOperator1, a division by zero leaves an
// empty value instead of repeating the previous result: 4, 6, 9 divided by 2, 0, 3 gives 2, empty,
// 3.
CPacket& CPacket::CalcOperator2(ENOperatorCalcType code, const CPacket& other)
{
    const int size = m_nPacketSize;
    if (size < 1 || !m_pPacket.exists())
        return *this;
    const int rightSize = std::max(other.m_nPacketSize, 0);
    // Both indices are worked out before the loop but stored after it, because other may be this
    // series and its element access depends on the start index.
    const int start = std::max(m_nStartIndex, other.m_nStartIndex);
    const int end = std::max(m_nEndIndex, other.m_nEndIndex);
    double* v = values();
    if (size == 1) {
        // The indices stay; an empty operand gives the empty value rather than a sum with
        // the empty marker.
        const double b = other[0];
        double value = CHART_EMPTY_VALUE;
        // A refused operation may leave value untouched or partly set, so the empty value is
        // assigned again.
        if (IsEmptyValue(v[0]) || IsEmptyValue(b) || !applyOperator(code, v[0], b, value))
            value = CHART_EMPTY_VALUE;
        v[0] = value;
        return *this;
    }
    for (int p = 0; p < size; ++p) {
        // A right operand shorter than the series empties the positions past its end, unless it
        // has one value, which serves all of them.
        if (p >= rightSize && rightSize != 1) {
            v[p] = CHART_EMPTY_VALUE;
            continue;
        }
        // Both operands are read before the position is written, so a series can be combined with
        // itself.
        const double a = v[p];
        const double b = other[rightSize == 1 ? 0 : p];
        double value = CHART_EMPTY_VALUE;
        if (IsEmptyValue(a) || IsEmptyValue(b) || !applyOperator(code, a, b, value))
            value = CHART_EMPTY_VALUE;
        v[p] = value;
    }
    m_nStartIndex = start;
    m_nEndIndex = end;
    return *this;
}

// Gives 1 where the value is exactly 0 and 0 elsewhere, from the start index on: 0, 5, 0 becomes
// 1, 0, 1.
CPacket CPacket::operator!() const
{
    CPacket result(m_nPacketSize, 0);
    result.m_nStartIndex = m_nStartIndex;
    if (!hasValues())
        return result;
    double* out = result.values();
    for (int p = series::scanStart(m_nStartIndex); p < m_nPacketSize; ++p)
        out[p] = values()[p] == 0 ? 1.0 : 0.0;
    return result;
}

// Position p of the result takes the value at p - n. With n = 1, the series 10, 20, 30 gives 10,
// 20 at positions 1 and 2 and starts at 1. A negative n looks ahead: -1 gives 20, 30 and an empty
// value.
CPacket CPacket::operator()(int n) const
{
    if (m_nPacketSize < 1)
        return CPacket();
    const int size = m_nPacketSize;
    CPacket result(size, 0);
    // Added in long long, since a large n could overflow int; a negative sum is raised to 0.
    const long long first = std::max<long long>(static_cast<long long>(n) + m_nStartIndex, 0);
    // The lag reaches past the end, so no value is copied and the start index goes back to 0.
    if (first >= size) {
        result.m_nStartIndex = 0;
        return result;
    }
    result.m_nStartIndex = static_cast<int>(first);
    double* out = result.values();
    for (int p = static_cast<int>(first); p < size; ++p) {
        const long long source = static_cast<long long>(p) - n;
        // GetValue is used because it ignores the start index; the range test comes before the
        // cast so that the index fits int.
        out[p] = source >= 0 && source < size ? GetValue(static_cast<int>(source)) : CHART_EMPTY_VALUE;
    }
    if (n < 0) {
        result.m_nShiftXSize = n;
        // The end index lies beyond the length here: a size of 3 with n = -1 gives 5. The sum is
        // capped at INT_MAX.
        result.m_nEndIndex =
            static_cast<int>(std::min<long long>(static_cast<long long>(size) - n + 1, INT_MAX));
    }
    return result;
}

int CPacket::AccumPacket(const CPacket* source)
{
    if (source == this) {
        // The sums need the old values, which ClearPacket would drop, so a copy serves as the
        // source.
        const CPacket copy(*this);
        return AccumPacket(&copy);
    }
    ClearPacket();
    if (!source || source->m_nPacketSize < 1)
        return 0;
    m_pPacket.create(std::max(source->m_nMaxPacketSize, source->m_nPacketSize));
    double* v = values();
    double sum = 0;
    const int last = series::scanEnd(source->m_nEndIndex, source->m_nPacketSize);
    for (int p = 0; p <= last; ++p) {
        // The sum is stored before the value at p is added, so 1, 2, 3 gives 0, 1, 3. An empty
        // value adds nothing, and the sum carries on past it.
        v[p] = sum;
        const double value = source->GetValue(p);
        if (!IsEmptyValue(value))
            sum += value;
    }
    // Done last, since the length and indices come from the source; the storage made above is
    // large enough for that length.
    copyMembersFrom(*source);
    return 1;
}

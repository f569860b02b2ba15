// Element-wise arithmetic, comparison and logic of series, single values broadcast.
#include "OptionMath/SOVector.h"

#include <algorithm>
#include <cmath>

namespace {

const std::wstring kDimensionError = L"SOVector dimensions do not match in + operator.\n";

// A single value or a series of one element fits every length. A mismatch is only reported; the
// callers still go on to compute.
bool DimensionsDiffer(const SOVector& a, const SOVector& b)
{
    return a.IsVector() && b.IsVector() && a.GetSize() != b.GetSize() && a.GetSize() != 1 && b.GetSize() != 1;
}

// A divisor of 0 gives 0 instead of an infinity, so one zero in a series does not spread through
// later sums.
double Divide(double a, double b)
{
    return b == 0 ? 0 : a / b;
}

double Modulo(double a, double b)
{
    // Both values are truncated to integers first; a truncated divisor of 0 gives 0. The
    // remainder of whole numbers keeps the dividend's sign, as the integer remainder does.
    const double divisor = std::trunc(b);
    // 7.9 and 3.5 become 7 and 3 and give 1; -7 and 3 give -1.
    return divisor == 0 || std::isnan(divisor) ? 0 : std::fmod(std::trunc(a), divisor);
}

// Starts where both operands are defined. Both are read through the const operator[], so a shorter
// operand records no error when read past its end.
template <typename Op>
SOVector Apply(const SOVector& a, const SOVector& b, Op op)
{
    SOVector result = SOVector::Shaped(a, b);
    for (int i = result.GetStartIndex(); i < result.GetSize(); ++i)
        result[i] = op(a[i], b[i]);
    return result;
}

double Truth(bool value)
{
    return value ? 1.0 : 0.0;
}

} // namespace

// Prepares the result of a binary operator: the longer size, the later start, and a single value
// only if both operands are. Sizes of 5 with starts 1 and 3 give size 5 and start 3.
SOVector SOVector::Shaped(const SOVector& a, const SOVector& b)
{
    SOVector result(0);
    result.SetSize(std::max(a.GetSize(), b.GetSize()));
    result.m_bVector = a.IsVector() || b.IsVector() ? 1 : 0;
    result.SetStartIndex(std::max(a.GetStartIndex(), b.GetStartIndex()));
    // The error goes to the result, as the operands are const.
    if (DimensionsDiffer(a, b))
        result.Error(kDimensionError);
    return result;
}

// Works in place, reading each element before overwriting it, so a series may be combined with
// itself. other is not const: its operator[] records an error in it when read past its end.
template <typename Op>
SOVector& SOVector::Compound(SOVector& other, Op op)
{
    if (DimensionsDiffer(*this, other))
        Error(kDimensionError);
    const int size = std::max(m_nSize, other.GetSize());
    if (!m_bVector && other.IsVector()) {
        // A scalar that meets a series becomes the series of its value.
        const double value = m_nSize > 0 ? m_pData[0] : 0;
        SetSize(size);
        std::fill(m_pData, m_pData + m_nSize, value);
        m_bVector = 1;
    } else {
        // The elements gained are beyond this series' end, where it reads 0.
        const int before = m_nSize;
        SetSize(size);
        // SetSize may expose old contents of the buffer, so the gained elements are cleared
        // explicitly.
        if (m_nSize > before)
            std::fill(m_pData + before, m_pData + m_nSize, 0.0);
    }
    // An element is defined only where both operands are, so the later start wins.
    m_nStartIndex = std::max(m_nStartIndex, other.GetStartIndex());
    // The elements are about to change, which makes the cached extremes useless.
    InitTemp();
    for (int i = m_bVector ? m_nStartIndex : 0; i < m_nSize; ++i)
        m_pData[i] = op(m_pData[i], other[i]);
    return *this;
}

SOVector& SOVector::operator+=(SOVector& other)
{
    return Compound(other, [](double x, double y) { return x + y; });
}

SOVector& SOVector::operator*=(SOVector& other)
{
    return Compound(other, [](double x, double y) { return x * y; });
}

SOVector& SOVector::operator/=(SOVector& other)
{
    return Compound(other, Divide);
}

SOVector& SOVector::operator%=(SOVector& other)
{
    return Compound(other, Modulo);
}

SOVector& SOVector::operator+=(double x)
{
    // Needs a name, because the series overload takes a non-const reference and a temporary would
    // not bind to it.
    SOVector value(x);
    return *this += value;
}

SOVector& SOVector::operator*=(double x)
{
    SOVector value(x);
    return *this *= value;
}

// Goes through Divide, so dividing by 0 turns the defined elements into 0.
SOVector& SOVector::operator/=(double x)
{
    SOVector value(x);
    return *this /= value;
}

SOVector& SOVector::operator%=(double x)
{
    SOVector value(x);
    return *this %= value;
}

SOVector operator+(const SOVector& a, const SOVector& b)
{
    return Apply(a, b, [](double x, double y) { return x + y; });
}

SOVector operator-(const SOVector& a, const SOVector& b)
{
    return Apply(a, b, [](double x, double y) { return x - y; });
}

SOVector operator*(const SOVector& a, const SOVector& b)
{
    return Apply(a, b, [](double x, double y) { return x * y; });
}

SOVector operator/(const SOVector& a, const SOVector& b)
{
    return Apply(a, b, Divide);
}

SOVector operator%(const SOVector& a, const SOVector& b)
{
    return Apply(a, b, Modulo);
}

// Wraps the number as a single value, which fits every size, so no dimension error can arise.
SOVector operator+(const SOVector& a, double b)
{
    return a + SOVector(b);
}

SOVector operator-(const SOVector& a, double b)
{
    return a - SOVector(b);
}

SOVector operator*(const SOVector& a, double b)
{
    return a * SOVector(b);
}

SOVector operator/(const SOVector& a, double b)
{
    return a / SOVector(b);
}

SOVector operator%(const SOVector& a, double b)
{
    return a % SOVector(b);
}

SOVector operator+(double a, const SOVector& b)
{
    return SOVector(a) + b;
}

// Keeps the number on the left, as order matters: 10 - {1, 2} is {9, 8}.
SOVector operator-(double a, const SOVector& b)
{
    return SOVector(a) - b;
}

SOVector operator*(double a, const SOVector& b)
{
    return SOVector(a) * b;
}

// 1 / {2, 0} gives {0.5, 0}.
SOVector operator/(double a, const SOVector& b)
{
    return SOVector(a) / b;
}

SOVector operator%(double a, const SOVector& b)
{
    return SOVector(a) % b;
}

// The comparisons answer a series of 1 and 0, not one bool, so the result cannot stand directly
// for a single yes or no.
SOVector operator<(const SOVector& a, const SOVector& b)
{
    return Apply(a, b, [](double x, double y) { return Truth(x < y); });
}

SOVector operator<=(const SOVector& a, const SOVector& b)
{
    // Written as a negation, so a NaN on either side gives 1, where x <= y would give 0;
    // operator>= does the same.
    return Apply(a, b, [](double x, double y) { return Truth(!(x > y)); });
}

SOVector operator>(const SOVector& a, const SOVector& b)
{
    return Apply(a, b, [](double x, double y) { return Truth(x > y); });
}

SOVector operator>=(const SOVector& a, const SOVector& b)
{
    return Apply(a, b, [](double x, double y) { return Truth(!(x < y)); });
}

SOVector operator==(const SOVector& a, const SOVector& b)
{
    // Exact comparison without a tolerance: values that differ by rounding count as unequal.
    return Apply(a, b, [](double x, double y) { return Truth(x == y); });
}

SOVector operator!=(const SOVector& a, const SOVector& b)
{
    return Apply(a, b, [](double x, double y) { return Truth(!(x == y)); });
}

// As an overload it evaluates both operands and does not short-circuit. A NaN counts as true,
// since it differs from 0.
SOVector operator&&(const SOVector& a, const SOVector& b)
{
    return Apply(a, b, [](double x, double y) { return Truth(x != 0 && y != 0); });
}

SOVector operator||(const SOVector& a, const SOVector& b)
{
    return Apply(a, b, [](double x, double y) { return Truth(x != 0 || y != 0); });
}

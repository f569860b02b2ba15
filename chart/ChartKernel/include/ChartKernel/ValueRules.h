#pragma once

#include <climits>

// Number rules that the series operators of the chart libraries share.

// Truncation towards zero to a 32-bit integer; a value outside the range (or NaN) becomes
// INT_MIN, as the processor's conversion gives it.
inline int TruncateToInt32(double value)
{
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(value);
}

// The integer remainder of a and b, both truncated to 32-bit integers, with the sign of the
// dividend. Returns false when the divisor truncates to 0 (no remainder); a divisor of -1
// gives 0 (INT_MIN % -1 would trap).
inline bool IntegerRemainder(double a, double b, double& result)
{
    const int divisor = TruncateToInt32(b);
    if (divisor == 0)
        return false;
    if (divisor == -1) {
        result = 0.0;
        return true;
    }
    result = static_cast<double>(TruncateToInt32(a) % divisor);
    return true;
}

#pragma once

#include "ChartKernel/Packet.h"

// The position-by-position engine behind the formula operators and the calculator's
// code-driven operators.
namespace formula {

// One operation on two available values; false when the divisor gives no result.
using ValueOperation = bool (*)(double a, double b, double& result);

// What a divisor of 0 gives: the result just computed before it, or the empty value.
enum class ZeroDivisor { RepeatPrevious, Empty };

// Two series. A null operation computes nothing (the positions stay empty).
CPacket CombineSeries(const CPacket& a, const CPacket& b, ValueOperation operation, ZeroDivisor zeroDivisor);
// A series and a number, the number on the left when numberOnLeft.
CPacket CombineWithNumber(const CPacket& series, double number, bool numberOnLeft, ValueOperation operation,
                          ZeroDivisor zeroDivisor);

bool Add(double a, double b, double& result);
bool Subtract(double a, double b, double& result);
bool Multiply(double a, double b, double& result);
bool Divide(double a, double b, double& result);
bool Remainder(double a, double b, double& result);
bool Larger(double a, double b, double& result);
bool Smaller(double a, double b, double& result);
bool Greater(double a, double b, double& result);
bool GreaterEqual(double a, double b, double& result);
bool Less(double a, double b, double& result);
bool LessEqual(double a, double b, double& result);
bool Equal(double a, double b, double& result);
bool NotEqual(double a, double b, double& result);
bool And(double a, double b, double& result);
bool Or(double a, double b, double& result);

} // namespace formula

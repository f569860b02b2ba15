// The mathematical functions of the formula language: applied value by value to a series or
// a constant, from its start index on.
#include "FormulaCalc/Calculator.h"

#include "families/FamilyCall.h"
#include "families/FamilyMessages.h"
#include "names/NameTable.h"

#include <cmath>

using namespace formula;

namespace {

// A one-argument function needs an enumerator, a name and a case in OneArgument; without the case
// its argument comes back unchanged.
enum MathFunction : int {
    kPow, kSquare, kRound, kRoundUp, kRoundDown, kAbs, kLog, kLog10, kSqrt, kSin, kCos, kTan,
    kAsin, kAcos, kAtan, kSinh, kCosh, kTanh, kFloor, kCeil,
};

const NameTable& MathFunctionNames()
{
    static const NameTable names{
        {u"POW", kPow},    {u"SQUARE", kSquare}, {u"Round", kRound}, {u"RoundUp", kRoundUp},
        {u"RoundDown", kRoundDown}, {u"ABS", kAbs}, {u"LOG", kLog}, {u"LOG10", kLog10},
        {u"SQRT", kSqrt},  {u"SIN", kSin},       {u"COS", kCos},     {u"TAN", kTan},
        {u"ASIN", kAsin},  {u"ACOS", kAcos},     {u"ATAN", kAtan},   {u"SINH", kSinh},
        {u"COSH", kCosh},  {u"TANH", kTanh},     {u"FLOOR", kFloor}, {u"CEIL", kCeil},
    };
    return names;
}

using Routine = double (*)(double);

// Gives the plain function for a one-argument name, or null for POW, the rounding functions and
// unknown numbers. Arguments outside a function's domain follow the C++ library: the square root
// of -1 is NaN.
Routine OneArgument(int function)
{
    switch (function) {
    case kAbs: return [](double v) { return std::fabs(v); };
    case kLog: return [](double v) { return std::log(v); };
    case kLog10: return [](double v) { return std::log10(v); };
    case kSqrt: return [](double v) { return std::sqrt(v); };
    case kSin: return [](double v) { return std::sin(v); };
    case kCos: return [](double v) { return std::cos(v); };
    case kTan: return [](double v) { return std::tan(v); };
    case kAsin: return [](double v) { return std::asin(v); };
    case kAcos: return [](double v) { return std::acos(v); };
    case kAtan: return [](double v) { return std::atan(v); };
    case kSinh: return [](double v) { return std::sinh(v); };
    case kCosh: return [](double v) { return std::cosh(v); };
    case kTanh: return [](double v) { return std::tanh(v); };
    case kFloor: return [](double v) { return std::floor(v); };
    case kCeil: return [](double v) { return std::ceil(v); };
    case kSquare: return [](double v) { return v * v; };
    default: return nullptr;
    }
}

// Applies f to every value of the series from its start index on.
template <typename F> void Transform(CPacket& series, F f)
{
    double* values = series.GetPacket();
    // Positions before the start index keep their content, and a negative start counts as 0: with
    // start 2 and size 5, positions 2 to 4 change.
    for (int i = std::max(series.GetStartIndex(), 0); i < series.GetPacketSize(); ++i)
        values[i] = f(values[i]);
}

// Expects x to be read already, with the token on the delimiter after it. Works in place on
// whichever operand is the series, so the result takes that operand's size and start index.
CPacket Pow(FamilyCall& call, CPacket x)
{
    // Without a second argument the exponent is 2, so POW(3) is 9.
    CPacket y = call.TokenIs(TOKEN_COMMA) ? call.Read() : CPacket(2.0);
    const int xSize = x.GetPacketSize();
    const int ySize = y.GetPacketSize();
    // Equal sizes are paired position by position; two constants also come this way, so POW(2,3)
    // is 8.
    if (xSize == ySize) {
        double* values = x.GetPacket();
        for (int i = std::max(x.GetStartIndex(), 0); i < xSize; ++i)
            values[i] = std::pow(values[i], std::as_const(y)[i]);
        return x;
    }
    // A constant base is raised to each exponent, so the result is built in y.
    if (xSize == 1) {
        const double base = FirstValue(x);
        Transform(y, [base](double v) { return std::pow(base, v); });
        return y;
    }
    if (ySize == 1) {
        const double exponent = FirstValue(y);
        Transform(x, [exponent](double v) { return std::pow(v, exponent); });
    }
    // Also reached when the sizes differ and neither is 1, for instance when y has no values: x
    // then goes back unchanged.
    return x;
}

// The digit count must be a constant. It is 0 when it is left out or has no values, and a fraction
// is cut off, so 2.9 counts as 2.
CPacket Rounded(FamilyCall& call, CPacket x, int function)
{
    int digits = 0;
    if (call.TokenIs(TOKEN_COMMA)) {
        const CPacket d = call.Read();
        if (d.GetPacketSize() > 1) {
            call.Fail(message::kRoundDigits);
            return x;
        }
        // WholeNumber gives INT_MIN for an empty packet, which would make the scale 0; the test
        // keeps the default instead.
        if (HasValues(d))
            digits = WholeNumber(d);
    }
    // Whatever is neither kRound nor kRoundUp rounds down, so callers may pass only the three
    // rounding functions.
    double (*round)(double, int) = function == kRound     ? &CCalculator::Round
                                   : function == kRoundUp ? &CCalculator::RoundUp
                                                          : &CCalculator::RoundDown;
    Transform(x, [round, digits](double v) { return round(v, digits); });
    return x;
}

} // namespace

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2. With 5.2567 and 2 digits,
// the scaled value 525.67 lies 0.67 above its floor, so the result is 5.26.
double CCalculator::Round(double value, int digits)
{
    // Negative digits round to the left of the decimal point: -2 rounds 1234 to 1200.
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    const double below = std::floor(scaled);
    return (scaled - below < 0.5 ? below : std::ceil(scaled)) / scale;
}

// Goes towards positive infinity, not away from zero: -1.5 with 0 digits gives -1.
double CCalculator::RoundUp(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::ceil(value * scale) / scale;
}

// Goes towards negative infinity: 5.2567 with 2 digits gives 5.25, and -1.5 with 0 digits gives
// -2.
double CCalculator::RoundDown(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::floor(value * scale) / scale;
}

CPacket CCalculator::ProcessMathFunc(QStringView name)
{
    FamilyCall call(*this, name);
    // Read before the function is chosen, because each one takes a first argument; the token then
    // rests on the delimiter that Pow and Rounded test for a comma.
    CPacket x = call.Read();
    const int function = MathFunctionNames().find(name);
    switch (function) {
    case kPow:
        return Pow(call, std::move(x));
    case kRound:
    case kRoundUp:
    case kRoundDown:
        return Rounded(call, std::move(x), function);
    default:
        if (const Routine routine = OneArgument(function))
            Transform(x, routine);
        // A name without a routine returns its argument as it was read.
        return x;
    }
}

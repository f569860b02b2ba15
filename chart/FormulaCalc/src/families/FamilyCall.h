#pragma once

#include "FormulaCalc/Calculator.h"

#include "ChartKernel/ValueRules.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <climits>
#include <utility>

// What the evaluators of the function families share: reading arguments at the calculator's
// current token, recording errors, and building result series.
namespace formula {

// One call of a family function: the calculator it reads its arguments from and the name it
// was called by, as written.
class FamilyCall {
public:
    FamilyCall(CCalculator& calculator, QStringView name) : calc(calculator), name(name) {}
    // A call that asked for an argument after its ')' and recorded no error of its own is a
    // syntax error.
    ~FamilyCall();
    FamilyCall(const FamilyCall&) = delete;
    FamilyCall& operator=(const FamilyCall&) = delete;

    CCalculator& calc;
    QStringView name;

    // Evaluates one argument expression; the current token is then the delimiter after it.
    // An argument asked for after the call's ')' is missing: it has no values, instead of
    // being the expression after the call.
    CPacket Read();
    EnTokenTable Token() const { return calc.m_eToken; }
    bool TokenIs(EnTokenTable token) const { return calc.m_eToken == token; }
    // The calculation has failed (an error was recorded or the parse stopped).
    bool Failed() const { return calc.m_eToken == TOKEN_ERROR || calc.m_bInCorrectParsing; }
    void Fail(const QString& message) { calc.SetParsingError(message); }
    void Fail(const char16_t* message) { calc.SetParsingError(QString::fromUtf16(message)); }
    // The number of bars of the calculation.
    int Bars() const { return std::max(calc.m_nDataCount, 0); }
    // The chart's data store; without one, "[Packet Error] <name> Is NULL " is recorded.
    const CPacketMemory* Store();

private:
    bool m_bArgumentMissing = false;
};

// The value at the first position of an argument truncated toward zero (INT_MIN when it has
// none there).
inline int WholeNumber(const CPacket& argument)
{
    return TruncateToInt32(std::as_const(argument)[0]);
}

// The value at the first position (the empty value when there is none).
inline double FirstValue(const CPacket& argument)
{
    return std::as_const(argument)[0];
}

inline bool HasValues(const CPacket& series)
{
    return series.GetPacketSize() >= 1;
}

// A condition holds where its value is not 0 (an empty value counts as true).
inline bool IsTrue(double value)
{
    return value != 0.0;
}

// A one-value series is a constant that applies at every bar.
inline double ValueAt(const CPacket& series, int index)
{
    return series.GetPacketSize() == 1 ? std::as_const(series)[0] : std::as_const(series)[index];
}

// The value at a position that may lie outside the int range (then the empty value).
inline double At(const CPacket& series, long long index)
{
    return index >= 0 && index < series.GetPacketSize() ? std::as_const(series)[static_cast<int>(index)]
                                                        : CHART_EMPTY_VALUE;
}

// A series of size positions, every one empty, starting at 0.
inline CPacket EmptySeries(int size)
{
    return CPacket(std::max(size, 0), 1);
}

// A position clamped into [low, high].
inline int ClampIndex(long long index, int low, int high)
{
    return static_cast<int>(std::clamp<long long>(index, low, std::max(low, high)));
}

// Writes position index of a result built by the caller (0 <= index < size).
inline void Put(CPacket& series, int index, double value)
{
    series.GetPacket()[index] = value;
}

} // namespace formula

// Base functions of plain series arithmetic: IF, SUM, ESUM, MAX/MIN, SHIFT, VSHIFT, Ref, REC.
#include "families/base/BaseComputations.h"

#include "families/FamilyMessages.h"

namespace formula::base {

namespace {

// A positive SHIFT grows the series by that many bars; beyond this the request is refused
// rather than exhausting memory.
constexpr int kMaxShiftAhead = 1000000;

bool EndsCall(EnTokenTable token)
{
    return token == TOKEN_END || token == TOKEN_ERROR || token == TOKEN_RIGHT_PAREN;
}

// The optional trailing shift of SUM and ESUM: one more argument moves the result.
CPacket ApplyOptionalShift(FamilyCall& call, CPacket result)
{
    if (!call.TokenIs(TOKEN_COMMA))
        return result;
    const CPacket shift = call.Read();
    return HasValues(shift) ? result(WholeNumber(shift)) : result;
}

// The period form of SUM and ESUM, after the ',' that precedes the period N: from bar s+N-1
// on, the plain sum of the first N values (N times a constant), then at every later bar
// next(previous result, value, value leaving the window, N). A further argument shifts it.
template <typename Next>
CPacket PeriodSums(FamilyCall& call, const CPacket& x, int size, const char16_t* periodError, Next next)
{
    const CPacket periodArgument = call.Read();
    if (!HasValues(periodArgument))
        return CPacket();
    const int n = WholeNumber(periodArgument);
    CPacket result = EmptySeries(size);
    if (n < 1) {
        call.Fail(periodError);
        result.SetStartIndex(CCalculator::kNoValidStart);
        return result;
    }
    const int s = std::max(x.GetStartIndex(), 0);
    const long long first = static_cast<long long>(s) + n - 1;
    if (first < size) {
        const int f = static_cast<int>(first);
        if (x.GetPacketSize() == 1) {
            for (int i = f; i < size; ++i)
                Put(result, i, n * FirstValue(x));
        } else {
            double sum = 0.0;
            for (int i = s; i <= f; ++i)
                sum += x[i];
            Put(result, f, sum);
            for (int i = f + 1; i < size; ++i) {
                sum = next(sum, x[i], x[i - n], n);
                Put(result, i, sum);
            }
        }
    }
    result.SetStartIndex(ClampIndex(first, 0, CCalculator::kNoValidStart));
    return ApplyOptionalShift(call, std::move(result));
}

// One step of REC: p combined with v by the operator token; a divisor of 0 leaves p.
double Combine(EnTokenTable op, double p, double v)
{
    switch (op) {
    case TOKEN_PLUS:
        return p + v;
    case TOKEN_MINUS:
        return p - v;
    case TOKEN_MULTIPLY:
        return p * v;
    case TOKEN_DIVIDE:
        return v == 0.0 ? p : p / v;
    case TOKEN_REMAINDER: {
        double remainder = 0.0;
        return IntegerRemainder(p, v, remainder) ? remainder : p;
    }
    default:
        return p;
    }
}

} // namespace

CPacket If(FamilyCall& call)
{
    const CPacket condition = call.Read();
    if (EndsCall(call.Token()))
        return CPacket();
    const CPacket then = call.Read();
    if (call.TokenIs(TOKEN_END) || call.TokenIs(TOKEN_ERROR))
        return CPacket();
    CPacket otherwise;
    if (call.TokenIs(TOKEN_COMMA))
        otherwise = call.Read();

    const int size = condition.GetPacketSize();
    CPacket result = EmptySeries(size);
    for (int i = std::max(condition.GetStartIndex(), 0); i < size; ++i)
        Put(result, i, condition[i] == 0.0 ? ValueAt(otherwise, i) : ValueAt(then, i));
    result.SetStartIndex(std::max({condition.GetStartIndex(), then.GetStartIndex(), otherwise.GetStartIndex()}));
    return result;
}

CPacket Sum(FamilyCall& call)
{
    const CPacket x = call.Read();
    if (!HasValues(x))
        return CPacket();
    const bool constant = x.GetPacketSize() == 1;
    const double c = FirstValue(x);
    const int size = constant ? call.Bars() : x.GetPacketSize();
    const int s = std::max(x.GetStartIndex(), 0);
    CPacket result = EmptySeries(size);

    if (!call.TokenIs(TOKEN_COMMA)) {
        // A running sum; an empty input value restarts it at 0.
        int start = s;
        if (s < size) {
            if (constant) {
                for (int i = s; i < size; ++i)
                    Put(result, i, (i - s + 1) * c);
            } else {
                double sum = x[s];
                if (IsEmptyValue(sum))
                    start = s + 1;
                Put(result, s, sum);
                for (int i = s + 1; i < size; ++i) {
                    const double value = x[i];
                    if (IsEmptyValue(value)) {
                        sum = 0.0;
                        start = i + 1;
                    } else {
                        sum += value;
                    }
                    Put(result, i, sum);
                }
            }
        }
        result.SetStartIndex(start);
        return result;
    }

    return PeriodSums(call, x, size, message::kSumPeriod,
                      [](double previous, double value, double leaving, int) { return previous + value - leaving; });
}

CPacket ESum(FamilyCall& call)
{
    const CPacket x = call.Read();
    if (!HasValues(x))
        return CPacket();
    const int size = x.GetPacketSize();
    const int s = std::max(x.GetStartIndex(), 0);
    CPacket result = EmptySeries(size);

    if (!call.TokenIs(TOKEN_COMMA)) {
        // Each earlier value fades by (i-1)/i, i the bar's own index.
        if (s < size) {
            double sum = x[s];
            Put(result, s, sum);
            for (int i = s + 1; i < size; ++i) {
                sum = sum * (static_cast<double>(i - 1) / i) + x[i];
                Put(result, i, sum);
            }
        }
        result.SetStartIndex(s);
        return result;
    }

    return PeriodSums(call, x, size, message::kESumPeriod, [](double previous, double value, double, int n) {
        return previous * (static_cast<double>(n - 1) / n) + value;
    });
}

CPacket MaxMin(FamilyCall& call, Extreme extreme)
{
    const CCalculator::ENOperatorCalcType op =
            extreme == Extreme::Highest ? CCalculator::CALC_MAX : CCalculator::CALC_MIN;
    CPacket result = call.Read();
    while (call.TokenIs(TOKEN_COMMA)) {
        const CPacket next = call.Read();
        result = CCalculator::CalcOperatorBinary1(op, result, next);
    }
    return result;
}

CPacket Shift(FamilyCall& call)
{
    const CPacket x = call.Read();
    const CPacket bars = call.Read();
    if (!HasValues(x) || !HasValues(bars))
        return CPacket();
    const int n = WholeNumber(bars);
    if (call.calc.IsRealParingMode() == 0 && call.TokenIs(TOKEN_COMMA)) {
        call.Fail(message::kShiftArguments);
        return CPacket();
    }
    if (n == 0)
        return x;
    if (n > kMaxShiftAhead) {
        call.Fail(QString::fromUtf16(message::kShiftTooFar).arg(kMaxShiftAhead));
        return CPacket();
    }
    const int size = x.GetPacketSize() + std::max(n, 0);
    const int start = ClampIndex(static_cast<long long>(x.GetStartIndex()) + n, 0, CCalculator::kNoValidStart);
    CPacket result = EmptySeries(size);
    for (int i = start; i < size; ++i) {
        const long long source = static_cast<long long>(i) - n;
        Put(result, i, source < x.GetPacketSize() ? x[static_cast<int>(source)] : CHART_EMPTY_VALUE);
    }
    result.SetStartIndex(start);
    result.SetShiftXSize(n);
    return result;
}

CPacket VShift(FamilyCall& call)
{
    CPacket x = call.Read();
    const CPacket delta = call.Read();
    if (!HasValues(x) || !HasValues(delta))
        return CPacket();
    x.VShift(FirstValue(delta));
    return x;
}

CPacket Ref(FamilyCall& call)
{
    const CPacket x = call.Read();
    const CPacket bars = call.Read();
    if (!HasValues(x) || !HasValues(bars))
        return CPacket();
    return x(WholeNumber(bars));
}

// Rec(name(N)) op1 B, or (Rec(name(N)) op1 B) op2 D: a variable defined by its own value N
// bars earlier. REC reads the operators and operands after its own parenthesis itself and
// leaves the token that followed B, so that the enclosing expression closes as written.
CPacket Rec(FamilyCall& call)
{
    CCalculator& calc = call.calc;
    if (!call.TokenIs(TOKEN_LEFT_PAREN))
        calc.TokenFormular(); // the variable's name
    const CPacket lagArgument = call.Read();
    if (!HasValues(lagArgument))
        return CPacket();
    const int lag = WholeNumber(lagArgument);
    if (lag < 1) {
        call.Fail(message::kRecEndless);
        return CPacket();
    }

    const int bars = call.Bars();
    CPacket result = EmptySeries(bars);
    EnTokenTable firstOperator = TOKEN_ERROR;
    EnTokenTable secondOperator = TOKEN_ERROR;
    CPacket operand;
    CPacket outerOperand;
    bool hasOuterOperand = false;
    EnTokenTable afterOperand = call.Token();
    if (call.TokenIs(TOKEN_RIGHT_PAREN)) {
        firstOperator = calc.TokenFormular();
        calc.TokenFormular();
        operand = call.Read();
        afterOperand = call.Token();
        if (afterOperand == TOKEN_RIGHT_PAREN) {
            secondOperator = calc.TokenFormular();
            calc.TokenFormular();
            outerOperand = call.Read();
            hasOuterOperand = true;
        }
    }
    if (!HasValues(operand)) {
        if (!call.Failed())
            call.Fail(message::kRecOperand);
        return result;
    }

    double* values = result.GetPacket();
    for (int i = lag; i < bars; ++i) {
        const double previous = values[i - lag];
        const double b = ValueAt(operand, i);
        double r = b;
        if (!IsEmptyValue(previous)) {
            r = Combine(firstOperator, previous, b);
            if (hasOuterOperand)
                r = Combine(secondOperator, r, ValueAt(outerOperand, i));
        }
        values[i] = r;
    }
    result.SetStartIndex(lag);
    calc.m_eToken = afterOperand;
    return result;
}

} // namespace formula::base

// Evaluation of the core functions (the indicators): reading the arguments, converting them
// by kind and calling the routine of the function's table row.
#include "FormulaCalc/Calculator.h"

#include "ChartKernel/ValueRules.h"
#include "Messages.h"
#include "core/CoreFunctionTable.h"
#include "core/CoreRoutineRegistry.h"

#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <utility>

using namespace formula;

namespace {

// Keeps the number of the core function whose arguments are read, for the argument-count
// message, across nested calls.
class EvaluatingCoreFunction {
public:
    // The old number is saved in the initializer list, before the body overwrites it; saving it
    // after the assignment would lose the outer function's number.
    EvaluatingCoreFunction(int& current, int number) : m_current(current), m_previous(current)
    {
        m_current = number;
    }
    // Runs on every way out of ProcessCoreFunc, early returns included. When an argument is itself
    // a core function, the outer function's number is back in place before its next comma is
    // checked.
    ~EvaluatingCoreFunction() { m_current = m_previous; }

private:
    // A reference to the calculator's own field, so the calculator has to outlive this object.
    int& m_current;
    int m_previous;
};

QString routineName(const char* routine)
{
    return QString::fromLatin1(routine);
}

// Whatever is neither a series nor a real number counts as an integer. The letters must match
// those of RoutineParamShape, since fitsBinding compares the two.
char shapeLetter(const CoreRoutineParam& param)
{
    return param.kind == CoreRoutineParam::Series ? 'S' : param.kind == CoreRoutineParam::Real ? 'R' : 'I';
}

// Never hands a routine fewer or other parameters than it takes.
// The shape letter of what a row passes for one routine parameter.
char ExpectedShape(const CoreFunctionRow& row, const ParamSource& source)
{
    // Mirrors the conversions of CallStage without running them, so the two have to change
    // together. The kinds t and x fall under I, as do the selector, start index, last bar and
    // constants. For kinds "si" and parameters "a1 out a2 start" the letters are S, S, I, I.
    switch (source.kind) {
    case ParamSource::Argument:
        return row.kinds[source.value] == 's' ? 'S' : row.kinds[source.value] == 'r' ? 'R' : 'I';
    case ParamSource::Output:
    case ParamSource::Scratch:
        return 'S';
    default:
        return 'I';
    }
}

bool fitsBinding(const CoreRoutineCall& call, const RoutineBinding& binding)
{
    // Equal lengths are settled first, so the loop below cannot index past the end of the shape.
    // The check also protects invoke, which reads as many parameters as the member function takes
    // and does not look at paramCount.
    if (static_cast<int>(std::strlen(binding.shape)) != call.paramCount)
        return false;
    for (int i = 0; i < call.paramCount; ++i) {
        if (shapeLetter(call.params[i]) != binding.shape[i])
            return false;
    }
    return true;
}

} // namespace

// Reads the arguments and runs the routines in turns, as the stages of the row demand. The
// function number is copied to a local first, so parsing nested formulas cannot change which row
// is being worked on.
CPacket CCalculator::ProcessCoreFunc(QStringView /*name*/)
{
    CPacket result;
    const int number = m_nCoreFuncIndex;
    // A number outside the table yields the empty series, and no error is set here.
    if (number < 0 || number >= CORE_FUNCTION_COUNT)
        return result;
    const CoreFunctionRow& row = CoreFunction(number);
    const EvaluatingCoreFunction evaluating(m_nEvaluatingCoreFunc, number);

    CPacket arguments[CoreFunctionRow::kMaxArguments];
    CPacket scratch;
    int read = 0;
    // There is one pass more than there are stages. With kinds "si" then "r", pass 0 reads two
    // arguments and calls the first routine, pass 1 reads the third and calls the second, and pass
    // 2 finds nothing left. A row with kind "x" and no routine has a single pass, which reads its
    // argument.
    for (int s = 0; s <= row.stageCount; ++s) {
        // The arguments of the next stage; the last pass reads what no routine takes.
        const int until = s < row.stageCount ? row.stages[s].argumentsRead : row.argumentCount;
        for (; read < until; ++read) {
            // The first argument has no comma before it, so the check starts with the second. A
            // missing comma sets the error and returns whatever the result holds so far.
            if (read > 0 && !IsValidBasicFunc())
                return result;
            arguments[read] = ParserFormular();
        }
        if (s < row.stageCount) {
            // Both stages get the same result and scratch series, which is how a second routine
            // can work on the output of the first. The return value is not used; the error state
            // decides whether to go on.
            CallStage(row.stages[s], number, arguments, &result, &scratch);
            // A routine that refused its input has set the error state, which ends the
            // calculation: the arguments after it are not read.
            if (m_bInCorrectParsing)
                return result;
        }
    }
    return result;
}

// Returns 1 when another argument follows and 0 after setting the error. The message names the
// function that EvaluatingCoreFunction recorded; a negative number means none is being read, so
// the message without a name is used.
int CCalculator::IsValidBasicFunc()
{
    if (m_eToken == TOKEN_COMMA)
        return 1;
    if (m_nEvaluatingCoreFunc < 0)
        SetParsingError(QString::fromUtf16(message::kArgumentCountNoName));
    else
        SetParsingError(QString::fromUtf16(message::kArgumentCount).arg(QStringView(CoreFunction(m_nEvaluatingCoreFunc).name)));
    return 0;
}

// For callers that know the function's name themselves and may expect a token other than a comma;
// it does not touch the recorded function number.
int CCalculator::IsValidBasicFunc(QStringView functionName, EnTokenTable expected)
{
    if (m_eToken == expected)
        return 1;
    SetParsingError(QString::fromUtf16(message::kArgumentCount).arg(functionName));
    return 0;
}

// Turns the symbolic sources of a stage into typed values for one call. formularType must be a
// valid row number, because CoreFunction does not check it.
int CCalculator::CallStage(const RoutineStage& stage, int formularType, CPacket* arguments, CPacket* output,
                           CPacket* scratch)
{
    CoreRoutineCall call;
    call.routine = stage.routine;
    call.formularType = formularType;
    call.output = output;
    call.scratch = scratch;
    call.paramCount = stage.paramCount;
    const CoreFunctionRow& row = CoreFunction(formularType);
    for (int i = 0; i < stage.paramCount; ++i) {
        const ParamSource& source = stage.params[i];
        CoreRoutineParam& param = call.params[i];
        switch (source.kind) {
        case ParamSource::Argument: {
            CPacket& argument = arguments[source.value];
            // A number argument is the value at the first bar (empty when the series starts
            // later, which truncates to INT_MIN and is refused by the routine).
            const double first = std::as_const(argument)[0];
            // A series goes by pointer, so the routine works on the caller's packet itself. The
            // default branch covers i and t alike: both become a truncated whole number.
            switch (row.kinds[source.value]) {
            case 's':
                param = {CoreRoutineParam::Series, &argument};
                break;
            case 'r':
                param = {CoreRoutineParam::Real, nullptr, 0, first};
                break;
            default:
                param = {CoreRoutineParam::Integer, nullptr, TruncateToInt32(first)};
                break;
            }
            break;
        }
        case ParamSource::Output:
            param = {CoreRoutineParam::Series, output};
            break;
        case ParamSource::Scratch:
            param = {CoreRoutineParam::Series, scratch};
            break;
        case ParamSource::Selector:
            // Lets several rows share a routine: the upper and lower Bollinger rows both call
            // Basic_BollingerUpDn and differ in this number.
            param = {CoreRoutineParam::Integer, nullptr, formularType};
            break;
        case ParamSource::Start:
            param = {CoreRoutineParam::Integer, nullptr, m_nStartIndex};
            break;
        case ParamSource::LastBar:
            // With 500 bars this is 499; with no bars it is -1.
            param = {CoreRoutineParam::Integer, nullptr, m_nDataCount - 1};
            break;
        case ParamSource::Constant:
            param = {CoreRoutineParam::Integer, nullptr, source.value};
            break;
        }
    }
    // The binding was looked up when the table was compiled, so no search by name is needed per
    // call.
    return InvokeRoutine(call, stage.binding, QStringView(row.name).toString());
}

// Calls a routine by name, outside the table. The formularType and scratch fields keep their
// defaults, and count must not exceed the size of call.params, since the copy does not check it.
int CCalculator::CallNamedRoutine(const char* routine, CoreRoutineParam* params, int count, CPacket* output)
{
    CoreRoutineCall call;
    call.routine = routine;
    call.output = output;
    call.paramCount = count;
    std::copy_n(params, count, call.params);
    return CallCoreRoutine(call);
}

int CCalculator::CallCoreRoutine(const CoreRoutineCall& call)
{
    // A null name skips the lookup and leaves the binding null, which InvokeRoutine reports with
    // "?" as the routine.
    const RoutineBinding* binding = call.routine ? FindCoreRoutine(call.routine) : nullptr;
    return InvokeRoutine(call, binding, call.routine ? routineName(call.routine) : QString());
}

int CCalculator::InvokeRoutine(const CoreRoutineCall& call, const RoutineBinding* binding, const QString& function)
{
    // The interceptor comes before both checks, so it also receives calls whose routine is not
    // built or whose parameters do not fit.
    if (m_routineInterceptor)
        return m_routineInterceptor(*this, call);
    const QString routine = call.routine ? routineName(call.routine) : QStringLiteral("?");
    if (!binding) {
        SetParsingError(QString::fromUtf16(message::kRoutineNotBuilt).arg(function, routine));
        return -1;
    }
    // invoke picks the field of each parameter by the member function's types, not by the kind
    // stored in it. Without this check a number passed where a series is expected would arrive as
    // the null series pointer.
    if (!fitsBinding(call, *binding)) {
        SetParsingError(QString::fromUtf16(message::kRoutineMismatch).arg(function, routine));
        return -1;
    }
    return binding->invoke(*this, call);
}

// Checks the table against the registry in both directions without evaluating a formula. An empty
// list means that each stage has a routine of the right shape and that no registered routine is
// left uncalled.
QStringList CoreRoutineTableProblems()
{
    QStringList problems;
    std::set<std::string_view> called;
    for (int number = 0; number < CORE_FUNCTION_COUNT; ++number) {
        const CoreFunctionRow& row = CoreFunction(number);
        for (int s = 0; s < row.stageCount; ++s) {
            const RoutineStage& stage = row.stages[s];
            // The set compares text, not pointers, so a name from the table matches the equal name
            // from the registry below.
            called.insert(stage.routine);
            if (!stage.binding) {
                problems << QStringLiteral("%1: %2 is not built")
                                .arg(QStringView(row.name), routineName(stage.routine));
                // Without a binding there is no shape to compare.
                continue;
            }
            std::string shape;
            for (int i = 0; i < stage.paramCount; ++i)
                shape += ExpectedShape(row, stage.params[i]);
            if (shape != stage.binding->shape)
                problems << QStringLiteral("%1: %2 takes (%3), the table passes (%4)")
                                .arg(QStringView(row.name), routineName(stage.routine),
                                     QString::fromLatin1(stage.binding->shape), QString::fromStdString(shape));
        }
    }
    for (const auto& [routine, binding] : RegisteredCoreRoutines()) {
        if (!called.count(routine))
            problems << QStringLiteral("%1 is registered but no core function calls it")
                            .arg(QString::fromLatin1(routine.data(), static_cast<qsizetype>(routine.size())));
    }
    return problems;
}

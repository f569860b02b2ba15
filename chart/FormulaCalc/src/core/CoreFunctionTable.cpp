/*
 * Turns a compact text table into the rows that the evaluator runs. A row is tied to its function
 * by position alone: its index is the function's number and also the index of its name. On first
 * use all rows are compiled together, which splits the parameter strings into sources and looks up
 * each routine in the registry. The result is kept for the rest of the program and handed out by
 * reference, so evaluating a formula does no text parsing of the table.
 */
#include "core/CoreFunctionTable.h"

#include "FormulaCalc/CalculatorTypes.h"
#include "core/CoreRoutineRegistry.h"

#include "ChartKernel/CoreFunctionNames.h"

#include <cstdlib>
#include <string>
#include <iterator>
#include <string_view>
#include <vector>

namespace formula {

namespace {

// A row as written, at the position of its core function's name in kCoreFunctionNames: the
// argument kinds, the routine and its parameters in the routine's order ("a1".."a6" the formula's arguments, "out" the result, "scratch" a discarded
// work series, "sel" the function's number, "start" the calculation start index, "len-1" the
// last bar, or a number). A second routine, when there is one, is called after the further
// arguments moreKinds are read.
struct RowText {
    // One letter per argument, in the order the formula gives them. An x keeps its place in the
    // numbering: in "ssxr" the third argument is read but not passed, and the r is still "a4".
    const char* kinds;
    // Null for a row that calls nothing. Such a row still holds its position, because removing it
    // would shift the number of every function after it.
    const char* routine;
    // Tokens separated by exactly one space, in the order of the member function's parameters. The
    // order differs between routines: some take "a1 out", others "out a1".
    const char* params;
    // The three defaults let a row with a single routine stop after its third field.
    const char* moreKinds = "";
    // Null means there is no second stage.
    const char* moreRoutine = nullptr;
    // Argument numbers run on from the first stage: after kinds "si", the argument read by "r" is
    // "a3". Writing "out out" passes the result series as both input and output, so the second
    // routine reworks what the first one left there.
    const char* moreParams = "";
};

// Position = ENFormularType, the name's position in kCoreFunctionNames.
constexpr RowText kRows[] = {
    {"", "Basic_ABI", "out start"},
    {"", "Basic_AccumDist", "out start"},
    {"s", "Basic_Accumulate", "a1 out start"},
    {"r", "Basic_AccumSwingIndex", "out a1 start"},
    {"si", "Basic_AdaptMA", "a1 out a2 start"},
    {"", "Basic_ADIssues", "out start"},
    {"", "Basic_ADLine", "out start"},
    {"", "Basic_ADLineBreadth", "out start"},
    {"", "Basic_ADRatio", "out start"},
    {"ii", "Basic_ADX", "out a1 a2 0"},
    {"iii", "Basic_ADXR", "out a1 a2 a3 0"},
    {"i", "Basic_AR", "out a1 start"},
    {"ii", "Basic_ARMSIndex", "out a1 a2 start"},
    {"i", "Basic_ArmsEMV", "out a1 start"},
    {"", nullptr, ""}, // names a group of lines
    {"i", "Basic_AroonUp", "out a1 start"},
    {"i", "Basic_AroonDn", "out a1 start"},
    {"i", "Basic_AroonOsc", "out a1 start"},
    {"i", "Basic_ATR", "out a1 start"},
    {"si", "Basic_SMA", "a1 out a2 start"},
    {"ssi", "Basic_BetaCoefMv", "a1 a2 out 0 a3 start"},
    {"iiiiii", "Basic_BinaryWave", "out a1 a2 a3 a4 a5 a6 start"},
    {"srit", "Basic_BollingerUpDn", "a1 out sel a2 a3 a4 start"},
    {"sit", "Basic_BollingerMid", "a1 out a2 a3 start"},
    {"srit", "Basic_BollingerUpDn", "a1 out sel a2 a3 a4 start"},
    {"sri", "Basic_BollingerWidth", "a1 out a2 a3 start"},
    {"", "Basic_BoltonTremblay", "out start"},
    {"i", "Basic_BOP", "out a1 start"},
    {"i", "Basic_BR", "out a1 start"},
    {"", "Basic_BreadthThrust", "out start"},
    {"", "Basic_BretzTRIN5", "out start"},
    {"siiiii", "Basic_BSI", "a1 out a2 a3 a4 a5 a6 start"},
    {"srit", "Basic_BWI", "a1 out a2 a3 a4 start"},
    {"i", "Basic_CBO", "out a1 sel start"},
    {"i", "Basic_CBO", "out a1 sel start"},
    {"i", "Basic_CBO", "out a1 sel start"},
    {"i", "Basic_CCI", "out a1 start"},
    {"", nullptr, ""}, // names a group of lines
    {"", "Basic_CFTPP", "out sel start"},
    {"", "Basic_CFTPP", "out sel start"},
    {"", "Basic_CFTPP", "out sel start"},
    {"", "Basic_CFTPP", "out sel start"},
    {"i", "Basic_ChaikinMoneyFlow", "out a1 start"},
    {"ii", "Basic_ChaikinOscillator", "out a1 a2 start"},
    {"i", "Basic_ChaikinVolatility", "out a1 start"},
    {"si", "Basic_CMO", "a1 out a2 start"},
    {"x", nullptr, ""}, // reads its argument and yields the empty series
    {"ssi", "Basic_CorCoefMv", "a1 a2 out 0 a3 start"},
    {"ssi", "Basic_CovarianceMv", "a1 a2 out a3 start"},
    {"irrr", "Basic_CSIndex", "out a1 a2 a3 a4 0"},
    {"", "Basic_CVI", "out start"},
    {"si", "Basic_DEMA", "a1 out a2 start"},
    {"i", "Basic_DemandIdx", "out a1 1 0"},
    {"", nullptr, ""}, // names a group of lines
    {"", "Basic_Demark", "out sel start"},
    {"", "Basic_Demark", "out sel start"},
    {"", "Basic_Demark", "out sel start"},
    {"s", "Basic_Detrend", "a1 out 0 len-1"},
    {"", nullptr, ""}, // names a group of lines
    {"i", "Basic_PlusDI", "out a1 0"},
    {"i", "Basic_MinusDI", "out a1 0"},
    {"i", "Basic_PlusDI", "out a1 0"},
    {"i", "Basic_MinusDI", "out a1 0"},
    {"si", "Basic_DiffRatio", "a1 out a2 start"},
    {"si", "Basic_DiffValue", "a1 out a2 start"},
    {"si", "Basic_Disparity", "a1 out a2 start"},
    {"si", "Basic_DispersionMv", "a1 out a2 start"},
    {"sii", "Basic_DynamicMI", "a1 out a2 a3 start"},
    {"si", "Basic_DownAverage", "a1 out a2 start"},
    {"si", "Basic_DPO", "a1 out a2 start"},
    {"i", "Basic_DX", "out a1 start"},
    {"iii", "Basic_EMV", "out a1 a2 a3 start"},
    {"", nullptr, ""}, // names a group of lines
    {"i", "Basic_EnergyIndexBS", "out a1 sel start"},
    {"i", "Basic_EnergyIndexBS", "out a1 sel start"},
    {"", nullptr, ""}, // names a group of lines
    {"si", "Basic_SMA", "a1 out a2 start", "r", "Basic_Envelope", "out out a3 sel start"},
    {"si", "Basic_SMA", "a1 out a2 start"},
    {"si", "Basic_SMA", "a1 out a2 start", "r", "Basic_Envelope", "out out a3 sel start"},
    {"", nullptr, ""}, // names a group of lines
    {"ssxr", "Basic_EnvelopePct", "a1 a2 out a4 sel start"},
    {"si", "Basic_SMA", "a1 out a2 start"},
    {"ssxr", "Basic_EnvelopePct", "a1 a2 out a4 sel start"},
    {"i", "Basic_ErayBear", "out a1 start"},
    {"i", "Basic_ErayBull", "out a1 start"},
    {"si", "Basic_EMA", "a1 out a2 start"},
    {"si", "Basic_EMA", "a1 out a2 start"},
    {"si", "Basic_EMA", "a1 out a2 start"},
    {"ss", "Basic_FillInterval", "a1 a2 out start"},
    {"ii", "Basic_ForceIndex", "out a1 a2 start"},
    {"si", "Basic_ForecastOscillator", "a1 out a2 start"},
    {"si", "Basic_HeometricMA", "a1 out a2 start"},
    {"si", "Basic_HeometricMA", "a1 out a2 start"},
    {"si", "Basic_HarmonicMA", "a1 out a2 start"},
    {"si", "Basic_HarmonicMA", "a1 out a2 start"},
    {"srr", "Basic_HerrickPayoffIndex", "a1 out a2 a3 start"},
    {"", nullptr, ""}, // names a group of lines
    {"iiiii", "Basic_Ichimoku", "out a1 a2 a3 a4 a5 sel start"},
    {"iiiii", "Basic_Ichimoku", "out a1 a2 a3 a4 a5 sel start"},
    {"iiiii", "Basic_Ichimoku", "out a1 a2 a3 a4 a5 sel start"},
    {"iiiii", "Basic_Ichimoku", "out a1 a2 a3 a4 a5 sel start"},
    {"iiiii", "Basic_Ichimoku", "out a1 a2 a3 a4 a5 sel start"},
    {"i", "Basic_IMI", "out a1 start"},
    {"ii", "Basic_Inertia", "out a1 a2 start"},
    {"", "Basic_KO", "out start"},
    {"", "Basic_KO", "out start"},
    {"ssi", "Basic_LineOSC", "a1 a2 out a3 start"},
    {"si", "Basic_LstSqrMA", "a1 out a2 start"},
    {"sit", "Basic_MovingAVG", "a1 out a2 a3 start"},
    {"sii", "Basic_MACD", "a1 out a2 a3 start"},
    {"siii", "Basic_MACDOscillator", "a1 out a2 a3 a4 start"},
    {"srit", "Basic_MAEnvelope", "a1 out a2 a3 a4 sel start"},
    {"srit", "Basic_MAEnvelope", "a1 out a2 a3 a4 sel start"},
    {"it", "Basic_MAHighLow", "out a1 a2 sel start"},
    {"it", "Basic_MAHighLow", "out a1 a2 sel start"},
    {"i", "Basic_MassIndex", "out a1 start"},
    {"ii", "Basic_McClellanOscillator", "out a1 a2 start"},
    {"ii", "Basic_McClellanSummation", "out a1 a2 start"},
    {"", "Basic_MedianPrices", "out start"},
    {"i", "Basic_MESAsinewave", "out a1 sel start"},
    {"i", "Basic_MESAsinewave", "out a1 sel start"},
    {"", "Basic_MarketFacilitation", "out start"},
    {"", "Basic_MOBV", "out start"},
    {"si", "Basic_Momentum", "a1 out a2 start"},
    {"i", "Basic_MoneyFlowIndex", "out a1 start"},
    {"sit", "Basic_MovingAVG", "a1 out a2 a3 start"},
    {"", nullptr, ""}, // names a group of lines
    {"si", "Basic_MovingSum", "a1 out a2 start"},
    {"si", "Basic_NCO", "a1 out a2 start"},
    {"sit", "Basic_NeoPsychology", "a1 out a2 a3 start"},
    {"si", "Basic_NewPsychology", "a1 out a2 start"},
    {"si", "Basic_NMO", "a1 out a2 start"},
    {"", "Basic_NVI", "out start"},
    {"i", "Basic_OBOiMv", "out a1 start"},
    {"", "Basic_OBV", "out start"},
    {"i", "Basic_OBVolMv", "out a1 start"},
    {"sii", "Basic_OmegaIndex", "a1 out a2 a3 start"},
    {"", "Basic_Open10TRIN", "out start"},
    {"i", "Basic_OverBoughtSold", "out a1 start"},
    {"s", "Basic_PerformancePct", "a1 out 0"},
    {"sii", "Basic_PFE", "a1 out a2 a3 start"},
    {"", nullptr, ""}, // names a group of lines
    {"", "Basic_Pivot", "out sel start"},
    {"", "Basic_Pivot", "out sel start"},
    {"", "Basic_Pivot", "out sel start"},
    {"", "Basic_Pivot", "out sel start"},
    {"", "Basic_Pivot", "out sel start"},
    {"i", "Basic_PriceChannels", "out a1 sel start"},
    {"i", "Basic_PriceChannels", "out a1 sel start"},
    {"i", "Basic_PriceChannels", "out a1 sel start"},
    {"siit", "Basic_PriceOscillator", "a1 out a2 a3 a4 start"},
    {"siit", "Basic_PriceOscillatorPct", "a1 out a2 a3 a4 start"},
    {"", nullptr, ""}, // names a group of lines
    {"i", "Basic_ProjectionBand", "out a1 sel start"},
    {"i", "Basic_ProjectionBand", "out a1 sel start"},
    {"i", "Basic_ProjectionBandwidth", "out a1 start"},
    {"ii", "Basic_ProjectionOscillator", "out a1 a2 start"},
    {"si", "Basic_PsychologyLine", "a1 out a2 start"},
    {"rr", "Basic_PSAR", "out a1 a2 sel start"},
    {"rr", "Basic_PSAR", "out a1 a2 sel start"},
    {"", "Basic_PVI", "out start"},
    {"iit", "Basic_PVO", "out a1 a2 a3 start"},
    {"", "Basic_PVRank", "out start"},
    {"", "Basic_PVT", "out start"},
    {"siiiit", "Basic_QMAO", "a1 out a2 a3 a4 a5 a6 start"},
    {"siiiit", "Basic_QMAOUp", "a1 out a2 a3 a4 a5 a6 start"},
    {"siiiit", "Basic_QMAODn", "a1 out a2 a3 a4 a5 a6 start"},
    {"i", "Basic_QStick", "out a1 start"},
    {"si", "Basic_RankCorrelation", "a1 out a2 start"},
    {"ii", "Basic_RangeIndicator", "out a1 a2 start"},
    {"sri", "Basic_ROC", "a1 out a2 a3 start"},
    {"sri", "Basic_ROC", "a1 out a2 a3 start"},
    {"si", "Basic_RegressionSlopeConst", "a1 out scratch a2 start -1"},
    {"si", "Basic_RegressionSlopeConst", "a1 scratch out a2 start -1"},
    {"si", "Basic_RegressionLineMv", "a1 out a2 start -1"},
    {"sii", "Basic_RMI", "a1 out a2 a3 start"},
    {"si", "Basic_RSI", "a1 out a2 start"},
    {"si", "Basic_RSquaredMv", "a1 out a2 start"},
    {"ssi", "Basic_RSquaredCoefMv", "a1 a2 out 0 a3 start"},
    {"i", "Basic_RVI", "out a1 start"},
    {"si", "Basic_RVIOrigin", "a1 out a2 start"},
    {"i", "Basic_RelativeVigorIndex", "out a1 start"},
    {"i", "Basic_RWI", "out a1 sel start"},
    {"i", "Basic_RWI", "out a1 sel start"},
    {"si", "Basic_SMA", "a1 out a2 start"},
    {"si", "Basic_SMA", "a1 out a2 start"},
    {"iii", "Basic_SMI", "out a1 a2 a3 0"},
    {"siit", "Basic_SONAR", "a1 out a2 a3 a4 start"},
    {"sii", "Basic_StdDevMv", "a1 out a2 a3 start"},
    {"sii", "Basic_StdDevMv", "a1 out a2 a3 start"},
    {"sri", "Basic_StdErrBands", "a1 out a2 a3 sel start"},
    {"sri", "Basic_StdErrBands", "a1 out a2 a3 sel start"},
    {"sri", "Basic_StdErrBands", "a1 out a2 a3 sel start"},
    {"si", "Basic_StdErrMv", "a1 out a2 start"},
    {"i", "Basic_STIX", "out a1 start"},
    {"si", "Basic_Stochastic", "a1 out a2 start"},
    {"i", "Basic_StochasticFast", "out a1 start"},
    {"iit", "Basic_StochasticSlow", "out a1 a2 a3 start"},
    {"iit", "Basic_StochasticOSC", "out a1 a2 a3 start"},
    {"si", "Basic_StochasticRSI", "a1 out a2 0"},
    {"r", "Basic_SwingIndex", "out a1 start"},
    {"siri", "Basic_T3", "a1 out a2 a3 a4 start"},
    {"si", "Basic_TriangularMA", "a1 out a2 start"},
    {"si", "Basic_TEMA", "a1 out a2 start"},
    {"", "Basic_TR", "out start"},
    {"", "Basic_TR", "out start"},
    {"si", "Basic_TrendScore", "a1 out a2 start"},
    {"si", "Basic_TriangularMA", "a1 out a2 start"},
    {"si", "Basic_TriangularMA", "a1 out a2 start"},
    {"", "Basic_TRIN", "out start"},
    {"si", "Basic_TRIX", "a1 out a2 start"},
    {"sii", "Basic_TSI", "a1 out a2 a3 start"},
    {"", "Basic_TypicalPrices", "out start"},
    {"iii", "Basic_UltimateOsc", "out a1 a2 a3 start"},
    {"si", "Basic_UpAverage", "a1 out a2 start"},
    {"", "Basic_UpDownRatio", "out start"},
    {"", "Basic_UpDownVolume", "out start"},
    {"i", "Basic_VAO", "out a1 start"},
    {"si", "Basic_VariableMA", "a1 out a2 start"},
    {"si", "Basic_VariableMA", "a1 out a2 start"},
    {"si", "Basic_VHF", "a1 out a2 start"},
    {"sii", "Basic_VIDYA", "a1 out a2 a3 start"},
    {"i", "Basic_VolAdjustedMA", "out a1 start"},
    {"i", "Basic_VR", "out a1 start"},
    {"ri", "Basic_VROC", "out a1 a2 start"},
    {"si", "Basic_WeightedMA", "a1 out a2 start"},
    {"", "Basic_WeightedCloses", "out start"},
    {"si", "Basic_WeightedMA", "a1 out a2 start"},
    {"si", "Basic_WeightedMA", "a1 out a2 start"},
    {"si", "Basic_WellesMA", "a1 out a2 start"},
    {"si", "Basic_WellesSum", "a1 out a2 start"},
    {"ri", "Basic_WellesVolatility", "out a1 a2 sel start"},
    {"ri", "Basic_WellesVolatility", "out a1 a2 sel start"},
    {"ri", "Basic_WellesVolatility", "out a1 a2 sel 0"},
    {"ri", "Basic_WellesVolatility", "out a1 a2 sel start"},
    {"", "Basic_WilliamsAD", "out start"},
    {"i", "Basic_WilliamsR", "out a1 start"},
    {"si", "Basic_ZeroLagExpMA", "a1 out a2 start"},
    {"sri", "Basic_Zigzag", "a1 out a2 a3 start"},
};
// Stops the build when a row is missing or extra. It compares counts only, so two rows in swapped
// places would pass and each function would call the other's routine.
static_assert(std::size(kRows) == CORE_FUNCTION_COUNT);
// The names need the same count, since compile and CoreFunctionNames index them with the row
// number.
static_assert(kCoreFunctionNameCount == CORE_FUNCTION_COUNT);

// Translates one token into a source. The words are tested first and anything else is read as a
// number, so a word has to be spelt exactly as it is here.
ParamSource parseParam(std::string_view token)
{
    // Argument tokens count from 1 and the array counts from 0: "a1" gives 0 and "a6" gives 5. One
    // digit is enough, because a row holds at most six arguments.
    if (token.size() == 2 && token[0] == 'a')
        return {ParamSource::Argument, static_cast<signed char>(token[1] - '1')};
    // The value 0 here and in the branches below is a filler; CallStage does not read it for these
    // kinds.
    if (token == "out")
        return {ParamSource::Output, 0};
    // Serves routines that fill two series when one is wanted. Basic_RegressionSlopeConst is
    // written with "a1 out scratch a2" in one row and "a1 scratch out a2" in the next, so the
    // position of the two words decides which series becomes the result.
    if (token == "scratch")
        return {ParamSource::Scratch, 0};
    // The number is not stored in the source. CallStage puts in the number of the function being
    // evaluated, which is the position of the row.
    if (token == "sel")
        return {ParamSource::Selector, 0};
    // Resolved at each call from the calculator's start index. Rows that write "0" instead pass a
    // fixed zero, whatever the start index is.
    if (token == "start")
        return {ParamSource::Start, 0};
    // Matched as a whole word; no arithmetic is parsed.
    if (token == "len-1")
        return {ParamSource::LastBar, 0};
    // The view is not null-terminated at the end of the token, so it is copied to a string for
    // atoi. The value is stored in a signed char, which limits constants to -128 to 127; "-1"
    // gives -1.
    return {ParamSource::Constant, static_cast<signed char>(std::atoi(std::string(token).c_str()))};
}

// Builds one routine call. argumentsRead is the number of arguments that must have been read
// before the call, and the highest "a" number in params must not exceed it, or the routine would
// get an argument that is still empty.
RoutineStage parseStage(const char* routine, const char* params, int argumentsRead)
{
    RoutineStage stage;
    stage.routine = routine;
    // Null when no routine of that name is registered. This is not an error here: the row stays
    // usable for its name and argument kinds, and the call itself reports the missing routine.
    stage.binding = FindCoreRoutine(routine);
    stage.argumentsRead = argumentsRead;
    std::string_view rest(params);
    // For "a1 out a2 start" the loop runs four times. Each pass cuts the text before the next
    // space; in the last one no space is found, substr takes everything that is left and the rest
    // becomes empty, which ends the loop. An empty string gives no parameters.
    while (!rest.empty()) {
        const auto end = rest.find(' ');
        // paramCount serves as the write position and ends as the count. There is no bounds check,
        // so a row may list at most CoreRoutineCall::kMaxParams tokens.
        stage.params[stage.paramCount++] = parseParam(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return stage;
}

// Adds to the kinds already in the row instead of replacing them, so the second group follows the
// first. Both groups together must fit in kMaxArguments. No terminator is written, and six letters
// fill the array, so kinds has to be read by argumentCount and not as a C string.
void appendKinds(CoreFunctionRow& row, const char* kinds)
{
    for (const char* k = kinds; *k; ++k)
        row.kinds[row.argumentCount++] = *k;
}

// The order of the steps matters, because each stage takes the argument count reached so far. For
// kinds "si" with moreKinds "r", the count is 2 when the first stage is parsed and 3 when the
// second is, so ProcessCoreFunc calls the first routine before it reads the third argument.
CoreFunctionRow compile(const RowText& text, int number)
{
    CoreFunctionRow row;
    // Stores the pointer from the name list and makes no copy of the text.
    row.name = kCoreFunctionNames[number];
    appendKinds(row, text.kinds);
    // With no routine the row keeps stageCount 0, and its arguments, if it has some, are read in
    // the evaluator's last pass.
    if (text.routine)
        row.stages[row.stageCount++] = parseStage(text.routine, text.params, row.argumentCount);
    // Has to come after the first stage is parsed; earlier, the first routine would wait for
    // arguments it does not take. An empty string adds nothing.
    appendKinds(row, text.moreKinds);
    if (text.moreRoutine)
        row.stages[row.stageCount++] = parseStage(text.moreRoutine, text.moreParams, row.argumentCount);
    return row;
}

// Compiled on first use, when every built routine has registered itself.
const std::vector<CoreFunctionRow>& compiledRows()
{
    // A local static is initialized once, even when several threads arrive together. The bindings
    // are looked up at that moment and not again, so a call from another static initializer could
    // run before some routines have registered and would leave their bindings null for good.
    static const std::vector<CoreFunctionRow> rows = [] {
        std::vector<CoreFunctionRow> compiled;
        compiled.reserve(std::size(kRows));
        // The same index selects the text row and, inside compile, the name, which keeps the two
        // paired.
        for (std::size_t number = 0; number < std::size(kRows); ++number)
            compiled.push_back(compile(kRows[number], static_cast<int>(number)));
        return compiled;
    }();
    return rows;
}

} // namespace

// The number is not checked here, so callers must stay within the table; ProcessCoreFunc tests the
// range before it calls. The reference stays valid for the rest of the run, because the rows do
// not change once compiled.
const CoreFunctionRow& CoreFunction(int number)
{
    return compiledRows()[static_cast<std::size_t>(number)];
}

// Reads the name list directly and does not go through the compiled rows, so asking for names does
// not trigger the routine lookup. The numbers agree with CoreFunction because both index the same
// list.
const NameTable& CoreFunctionNames()
{
    static const NameTable names(CORE_FUNCTION_COUNT, [](int number) { return kCoreFunctionNames[number]; });
    return names;
}

} // namespace formula

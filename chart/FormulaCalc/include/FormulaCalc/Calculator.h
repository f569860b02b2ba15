#pragma once

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/Packet.h"
#include "ChartKernel/PacketMemory.h"
#include "FormulaCalc/CalculatorTypes.h"
#include "FormulaCalc/CoreRoutineCall.h"
#include "platform/Export.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace formula {
struct RoutineBinding;
struct RoutineStage;
}

// The interpreter of the chart formula language and the host of the indicator routines.
//
// A caller binds its data stores (SetPacketMemory), sets the number of bars (m_nDataCount),
// the formula and its parameters, calls Calculate and reads back one series, the error flag
// and the error messages. Every value of the language is a series; a number is a one-value
// series that applies to every bar. Parsing and evaluation happen in one pass by recursive
// descent; errors are recorded in the error list (never thrown), set the error flag and make
// the current token TOKEN_ERROR, at which every level stops.
//
// The members are public: the chart engine writes several of them directly (those marked
// "caller"). One object serves one thread at a time.
class KAVRA_EXPORT CCalculator {
public:
    // Operation codes of the code-driven operators.
    enum ENOperatorCalcType : int {
        CALC_ADD = 0,
        CALC_SUBTRACT = 1,
        CALC_MULTIPLY = 2,
        CALC_DIVIDE = 3,
        CALC_MODULO = 4,
        CALC_MAX = 5, // the larger of the two
        CALC_MIN = 6, // the smaller of the two
    };
    enum ENOperatorLogicType : int {
        LOGIC_AND = 0,
        LOGIC_OR = 1,
    };
    enum ENOperatorRelateType : int {
        RELATE_GREATER = 0,
        RELATE_GREATER_EQUAL = 1,
        RELATE_LESS = 2,
        RELATE_LESS_EQUAL = 3,
        RELATE_EQUAL = 4,
        RELATE_NOT_EQUAL = 5,
    };

    // Sizes of the fixed buffers: a prepared formula holds at most 2047 characters, a name or
    // a number 99; longer input is refused with a syntax error.
    static constexpr int kFormulaBufferSize = 2048;
    static constexpr int kNameBufferSize = 100;
    static constexpr int kMaxParamCount = 10;
    static constexpr int kMaxPatternCount = 10;
    // Operands nested deeper than this ("((((...", "----...") are refused, so that no
    // formula can exhaust the stack.
    static constexpr int kMaxNesting = 1000;
    // The start index of a result that holds no valid value (a failed calculation).
    static constexpr int kNoValidStart = 2147483647;

    CCalculator();
    virtual ~CCalculator();
    CCalculator(const CCalculator&) = delete;
    CCalculator& operator=(const CCalculator&) = delete;

    // ---- Set-up and reset
    // Returns the settings to their defaults; keep 0 also unbinds the stores and resets the
    // bar count, start index, market, frequency and period. The real-parsing mode and the
    // paths are never reset.
    void InitCalc(int keep);
    void InitErrorLists();

    void SetPacketMemory(CPacketMemory* store, int slot);
    void SetCalcInfoFormular(const QString& formula);
    void SetCalcInfo(const QString& formula, int count, const tagFuctionParam* params);
    void SetCalcInfoParam(int count, const tagFuctionParam* params);
    void SetCalcInfoPattern(int count, const tagCANDLEPTINFO* elements);
    void SetCalcInfoSignal(int period, ENMovingAvgCalcType type);
    void SetPatternCalcType(int type) { m_nPatternCalcType = type; }
    void SetPacketPeriod(ENPacketPeriodType period) { m_ePacketPeriod = period; }
    void SetPacketFreqValues(int frequency) { m_nPacketFreq = frequency; }
    void Set1TickBuySell(EnFXBuySellType side) { m_e1TickBuySell = side; }
    void Set1TickBuySellDraw(int draw) { m_b1TickBuySellDraw = draw; }
    void SetMarketCategory(ENMarketCategoryType market, int subCode);
    void SetCalcDataParsing(ENDataParsingType type) { m_eDataParsing = type; }
    void SetCalcDataParsingORG(ENDataParsingType type) { m_eDataParsingORG = type; }
    void SetRealParingMode(int mode) { m_bRealParingMode = mode; }
    void Set1StepYValue(double value) { m_d1StepYValue = value; }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }

    // Every indicator routine call of this object goes to the interceptor while one is set.
    // test seam
    void SetCoreRoutineInterceptor(CoreRoutineInterceptor interceptor);

    // ---- Calculation
    // Evaluates the formula statement by statement and returns the last statement's value;
    // after an error the result's start index is kNoValidStart. The second argument is not read.
    CPacket Calculate(ENDataParsingType type, int unused, int start);
    // The signal line of a series: its moving average of the signal period and kind.
    CPacket CalculateSignal(ENDataParsingType type, CPacket* source, int start);
    // The swing highs (high 1) or lows of a series: at each bar the value of the occurrence-th
    // swing point within the last length bars, -1.0 when there are fewer.
    CPacket CalcSwingHighLow(int high, int occurrence, CPacket& source, int strength, int length);

    // ---- Results and modes
    int GetParsingErrorCount() const { return static_cast<int>(m_strErrorList.size()); }
    // The message at an index (0 the oldest); an empty text for an index outside the list.
    QString GetParsingErrorMsg(int index) const;
    int IsInCorrectParsing() const { return m_bInCorrectParsing; }
    int IsConstFormular() const { return m_bConstFormular; }
    int IsRealParingMode() const { return m_bRealParingMode; }
    int IsVolumeCalculate() const { return m_bVolumeCalculate; }
    int GetDayChangeCount() const { return m_nDayChangeCount; }

    // ---- Services for the evaluators and indicator routines
    // The column actually read for a price column under the one-tick buy/sell settings.
    int Get1TickBSPacket(int column) const;
    // The price step of a market at a price level.
    static double GetMarketTickSize(ENMarketCategoryType market, double price, int subCode);
    // Checks of an indicator's inputs; a failed check sets the error state without a message.
    int IsValidInputPacket(const CPacket* series);
    int IsValidStartPeriod(int start);
    int IsValidVarPeriod(int start, int period);
    // Records an error: appends the message, sets the error flag, makes the token TOKEN_ERROR.
    void SetParsingError(const QString& message);
    // Marks the calculation as failed without a message (an indicator that refused its input).
    void SetParsingFailed();
    // Calls an indicator routine (or the interceptor); a routine not built yet records
    // "[Function Error] ... is not built yet" and answers -1.
    int CallCoreRoutine(const CoreRoutineCall& call);

    // Code-driven operators with the length and empty-operand rules of the formula
    // operators (FormulaCalc/SeriesOperators.h), except that a divisor of 0 gives the empty
    // value. A code outside its table computes nothing: the positions from the start on
    // hold the empty value.
    static CPacket CalcOperatorBinary1(ENOperatorCalcType code, const CPacket& a, const CPacket& b);
    static CPacket CalcOperatorBinary2(ENOperatorCalcType code, double a, const CPacket& b);
    static CPacket CalcOperatorBinary3(ENOperatorCalcType code, const CPacket& a, double b);
    static CPacket CalcOperatorLogic(ENOperatorLogicType code, const CPacket& a, const CPacket& b);
    static CPacket CalcOperatorRelate(ENOperatorRelateType code, const CPacket& a, const CPacket& b);

    // ---- Tokenizer
    EnTokenTable TokenFormular();
    double GetNumber();
    QStringView GetCurName();
    QStringView GetPeekName(const char16_t* position);

    // ---- Grammar levels; each has a form that continues after an evaluated left operand.
    CPacket ParserFormular();
    CPacket ParserFormular(CPacket left);
    CPacket RelateOpt();
    CPacket RelateOpt(CPacket left);
    CPacket ArithLastOpt();
    CPacket ArithLastOpt(CPacket left);
    CPacket ArithFirstOpt();
    CPacket ArithFirstOpt(CPacket left);
    CPacket TokenParserOpt();

    // ---- Name classes (names compare without regard to case)
    int IsConstParam(QStringView name) const;
    int IsVariableParam(QStringView name) const;
    CPacket LookupVariableParam(QStringView name);
    int IsDataVariable(QStringView name);
    int GetBasicPacketType(QStringView name);
    int GetIndustryPacketType(QStringView name);
    int GetOptionPacketType(QStringView name) const;
    int IsAmountPacket(QStringView name);
    int IsMAVariable(QStringView name) const;
    int IsMAFunction(QStringView name) const;
    int IsMathFunc(QStringView name) const;
    int IsTimeFunc(QStringView name) const;
    int IsBaseFunc(QStringView name) const;
    int IsCandleFunc(QStringView name) const;
    int IsCoreFunc(QStringView name);
    int IsBasicFunc(QStringView name);
    int IsAvailableAssignName(QStringView name);
    int GetAssignKey(QStringView name) const;
    CPacket LookupAssignPacket(int index) const;
    // The argument-count checks: the current token must be the expected one (a ',' for the
    // core functions, whose message names the function being evaluated).
    int IsValidBasicFunc(QStringView functionName, EnTokenTable expected);
    int IsValidBasicFunc();

    // ---- Evaluators: each is called with the current token just after "(" and returns with
    // it on the token after its last argument.
    CPacket ProcessConstParam(QStringView name) const;
    CPacket ProcessCandleFunc(QStringView name);
    CPacket ProcessDataVariable(QStringView name);
    CPacket ProcessCoreFunc(QStringView name);
    CPacket ProcessBaseFunc(QStringView name);
    CPacket ProcessMathFunc(QStringView name);
    CPacket ProcessTimeFunc(QStringView name);
    CPacket ProcessBasicFunc(QStringView name);
    // 1 when the user function's file exists (its record is then read), else 0.
    int ReadBasicFunc(QStringView name);

    // Rounding to a number of decimals (a negative number rounds to tens, hundreds ...):
    // halves up, towards plus infinity, towards minus infinity.
    static double Round(double value, int digits);
    static double RoundUp(double value, int digits);
    static double RoundDown(double value, int digits);

    // ---- Indicator routines. Each writes its result into output, answers 0, or -1 after
    // refusing its input (with the error state set by the checks above).
    int Basic_ABI(CPacket* output, int start);
    int Basic_AccumDist(CPacket* output, int start);
    int Basic_AccumSwingIndex(CPacket* output, double, int start);
    int Basic_Accumulate(CPacket* input, CPacket* output, int start);
    int Basic_AdaptMA(CPacket* input, CPacket* output, int, int start);
    int Basic_ADIssues(CPacket* output, int start);
    int Basic_ADLine(CPacket* output, int start);
    int Basic_ADLineBreadth(CPacket* output, int start);
    int Basic_ADRatio(CPacket* output, int start);
    int Basic_ADX(CPacket* output, int, int, int start);
    int Basic_ADXR(CPacket* output, int, int, int, int start);
    int Basic_AR(CPacket* output, int, int start);
    int Basic_ArmsEMV(CPacket* output, int, int start);
    int Basic_ARMSIndex(CPacket* output, int, int, int start);
    int Basic_AroonDn(CPacket* output, int, int start);
    int Basic_AroonOsc(CPacket* output, int, int start);
    int Basic_AroonUp(CPacket* output, int, int start);
    int Basic_ATR(CPacket* output, int, int start);
    int Basic_BetaCoefMv(CPacket* input, CPacket* input2, CPacket* output, int flag, int, int start);
    int Basic_BinaryWave(CPacket* output, int, int, int, int, int, int, int start);
    int Basic_BollingerMid(CPacket* input, CPacket* output, int, ENMovingAvgCalcType maType, int start);
    int Basic_BollingerUpDn(CPacket* input, CPacket* output, ENFormularType selector, double, int, ENMovingAvgCalcType maType, int start);
    int Basic_BollingerWidth(CPacket* input, CPacket* output, double, int, int start);
    int Basic_BoltonTremblay(CPacket* output, int start);
    int Basic_BOP(CPacket* output, int, int start);
    int Basic_BR(CPacket* output, int, int start);
    int Basic_BreadthThrust(CPacket* output, int start);
    int Basic_BretzTRIN5(CPacket* output, int start);
    int Basic_BSI(CPacket* input, CPacket* output, int, int, int, int, int, int start);
    int Basic_BWI(CPacket* input, CPacket* output, double, int, ENMovingAvgCalcType maType, int start);
    int Basic_CBO(CPacket* output, int, ENFormularType selector, int start);
    int Basic_CCI(CPacket* output, int, int start);
    int Basic_CFTPP(CPacket* output, ENFormularType selector, int start);
    int Basic_ChaikinMoneyFlow(CPacket* output, int, int start);
    int Basic_ChaikinOscillator(CPacket* output, int, int, int start);
    int Basic_ChaikinVolatility(CPacket* output, int, int start);
    int Basic_CMO(CPacket* input, CPacket* output, int, int start);
    int Basic_CorCoefMv(CPacket* input, CPacket* input2, CPacket* output, int flag, int, int start);
    int Basic_CovarianceMv(CPacket* input, CPacket* input2, CPacket* output, int, int start);
    int Basic_CSIndex(CPacket* output, int, double, double, double, int start);
    int Basic_CVI(CPacket* output, int start);
    int Basic_DEMA(CPacket* input, CPacket* output, int, int start);
    int Basic_DemandIdx(CPacket* output, int, int mode, int start);
    int Basic_Demark(CPacket* output, ENFormularType selector, int start);
    int Basic_Detrend(CPacket* input, CPacket* output, int firstBar, int lastBar);
    int Basic_DiffRatio(CPacket* input, CPacket* output, int, int start);
    int Basic_DiffValue(CPacket* input, CPacket* output, int, int start);
    int Basic_Disparity(CPacket* input, CPacket* output, int, int start);
    int Basic_DispersionMv(CPacket* input, CPacket* output, int, int start);
    int Basic_DownAverage(CPacket* input, CPacket* output, int, int start);
    int Basic_DPO(CPacket* input, CPacket* output, int, int start);
    int Basic_DX(CPacket* output, int, int start);
    int Basic_DynamicMI(CPacket* input, CPacket* output, int, int, int start);
    int Basic_EMA(CPacket* input, CPacket* output, int, int start);
    int Basic_EMV(CPacket* output, int, int, int, int start);
    int Basic_EnergyIndexBS(CPacket* output, int, ENFormularType selector, int start);
    int Basic_Envelope(CPacket* input, CPacket* output, double, ENFormularType selector, int start);
    int Basic_EnvelopePct(CPacket* input, CPacket* input2, CPacket* output, double, ENFormularType selector, int start);
    int Basic_ErayBear(CPacket* output, int, int start);
    int Basic_ErayBull(CPacket* output, int, int start);
    int Basic_FillInterval(CPacket* input, CPacket* input2, CPacket* output, int start);
    int Basic_ForceIndex(CPacket* output, int, int, int start);
    int Basic_ForecastOscillator(CPacket* input, CPacket* output, int, int start);
    int Basic_HarmonicMA(CPacket* input, CPacket* output, int, int start);
    int Basic_HeometricMA(CPacket* input, CPacket* output, int, int start);
    int Basic_HerrickPayoffIndex(CPacket* input, CPacket* output, double, double, int start);
    int Basic_Ichimoku(CPacket* output, long, long, long, long, long, ENFormularType selector, int start);
    int Basic_IMI(CPacket* output, int, int start);
    int Basic_Inertia(CPacket* output, int, int, int start);
    int Basic_KO(CPacket* output, int start);
    int Basic_LineOSC(CPacket* input, CPacket* input2, CPacket* output, int, int start);
    int Basic_LstSqrMA(CPacket* input, CPacket* output, int, int start);
    int Basic_MACD(CPacket* input, CPacket* output, int, int, int start);
    int Basic_MACDOscillator(CPacket* input, CPacket* output, int, int, int, int start);
    int Basic_MAEnvelope(CPacket* input, CPacket* output, double, int, ENMovingAvgCalcType maType, ENFormularType selector, int start);
    int Basic_MAHighLow(CPacket* output, int, ENMovingAvgCalcType maType, ENFormularType selector, int start);
    int Basic_MarketFacilitation(CPacket* output, int start);
    int Basic_MassIndex(CPacket* output, int, int start);
    int Basic_McClellanOscillator(CPacket* output, int, int, int start);
    int Basic_McClellanSummation(CPacket* output, int, int, int start);
    int Basic_MedianPrices(CPacket* output, int start);
    int Basic_MESAsinewave(CPacket* output, int, ENFormularType selector, int start);
    int Basic_MinusDI(CPacket* output, int, int start);
    int Basic_MOBV(CPacket* output, int start);
    int Basic_Momentum(CPacket* input, CPacket* output, int, int start);
    int Basic_MoneyFlowIndex(CPacket* output, int, int start);
    int Basic_MovingAVG(CPacket* input, CPacket* output, int, ENMovingAvgCalcType maType, int start);
    int Basic_MovingSum(CPacket* input, CPacket* output, int, int start);
    int Basic_NCO(CPacket* input, CPacket* output, int, int start);
    int Basic_NeoPsychology(CPacket* input, CPacket* output, int, ENMovingAvgCalcType maType, int start);
    int Basic_NewPsychology(CPacket* input, CPacket* output, int, int start);
    int Basic_NMO(CPacket* input, CPacket* output, int, int start);
    int Basic_NVI(CPacket* output, int start);
    int Basic_OBOiMv(CPacket* output, int, int start);
    int Basic_OBV(CPacket* output, int start);
    int Basic_OBVolMv(CPacket* output, int, int start);
    int Basic_OmegaIndex(CPacket* input, CPacket* output, int, int, int start);
    int Basic_Open10TRIN(CPacket* output, int start);
    int Basic_OverBoughtSold(CPacket* output, int, int start);
    int Basic_PerformancePct(CPacket* input, CPacket* output, int start);
    int Basic_PFE(CPacket* input, CPacket* output, int, int, int start);
    int Basic_Pivot(CPacket* output, ENFormularType selector, int start);
    int Basic_PlusDI(CPacket* output, int, int start);
    int Basic_PriceChannels(CPacket* output, int, ENFormularType selector, int start);
    int Basic_PriceOscillator(CPacket* input, CPacket* output, int, int, ENMovingAvgCalcType maType, int start);
    int Basic_PriceOscillatorPct(CPacket* input, CPacket* output, int, int, ENMovingAvgCalcType maType, int start);
    int Basic_ProjectionBand(CPacket* output, int, ENFormularType selector, int start);
    int Basic_ProjectionBandwidth(CPacket* output, int, int start);
    int Basic_ProjectionOscillator(CPacket* output, int, int, int start);
    int Basic_PSAR(CPacket* output, double, double, ENFormularType selector, int start);
    int Basic_PsychologyLine(CPacket* input, CPacket* output, int, int start);
    int Basic_PVI(CPacket* output, int start);
    int Basic_PVO(CPacket* output, int, int, ENMovingAvgCalcType maType, int start);
    int Basic_PVRank(CPacket* output, int start);
    int Basic_PVT(CPacket* output, int start);
    int Basic_QMAO(CPacket* input, CPacket* output, int, int, int, int, ENMovingAvgCalcType maType, int start);
    int Basic_QMAODn(CPacket* input, CPacket* output, int, int, int, int, ENMovingAvgCalcType maType, int start);
    int Basic_QMAOUp(CPacket* input, CPacket* output, int, int, int, int, ENMovingAvgCalcType maType, int start);
    int Basic_QStick(CPacket* output, int, int start);
    int Basic_RangeIndicator(CPacket* output, int, int, int start);
    int Basic_RankCorrelation(CPacket* input, CPacket* output, int, int start);
    int Basic_RegressionLineMv(CPacket* input, CPacket* output, int, int start, int lastBar);
    int Basic_RegressionSlopeConst(CPacket* input, CPacket* slopeOutput, CPacket* constantOutput, int, int start, int lastBar);
    int Basic_RelativeVigorIndex(CPacket* output, int, int start);
    int Basic_RMI(CPacket* input, CPacket* output, int, int, int start);
    int Basic_ROC(CPacket* input, CPacket* output, double, int, int start);
    int Basic_RSI(CPacket* input, CPacket* output, int, int start);
    int Basic_RSquaredCoefMv(CPacket* input, CPacket* input2, CPacket* output, int flag, int, int start);
    int Basic_RSquaredMv(CPacket* input, CPacket* output, int, int start);
    int Basic_RVI(CPacket* output, int, int start);
    int Basic_RVIOrigin(CPacket* input, CPacket* output, int, int start);
    int Basic_RWI(CPacket* output, int, ENFormularType selector, int start);
    int Basic_SMA(CPacket* input, CPacket* output, int, int start);
    int Basic_SMI(CPacket* output, int, int, int, int start);
    int Basic_SONAR(CPacket* input, CPacket* output, int, int, ENMovingAvgCalcType maType, int start);
    int Basic_StdDevMv(CPacket* input, CPacket* output, int, int, int start);
    int Basic_StdErrBands(CPacket* input, CPacket* output, double, int, ENFormularType selector, int start);
    int Basic_StdErrMv(CPacket* input, CPacket* output, int, int start);
    int Basic_STIX(CPacket* output, int, int start);
    int Basic_Stochastic(CPacket* input, CPacket* output, int, int start);
    int Basic_StochasticFast(CPacket* output, int, int start);
    int Basic_StochasticOSC(CPacket* output, int, int, ENMovingAvgCalcType maType, int start);
    int Basic_StochasticRSI(CPacket* input, CPacket* output, int, int start);
    int Basic_StochasticSlow(CPacket* output, int, int, ENMovingAvgCalcType maType, int start);
    int Basic_SwingIndex(CPacket* output, double, int start);
    int Basic_T3(CPacket* input, CPacket* output, int, double, int, int start);
    int Basic_TEMA(CPacket* input, CPacket* output, int, int start);
    int Basic_TR(CPacket* output, int start);
    int Basic_TrendScore(CPacket* input, CPacket* output, int, int start);
    int Basic_TriangularMA(CPacket* input, CPacket* output, int, int start);
    int Basic_TRIN(CPacket* output, int start);
    int Basic_TRIX(CPacket* input, CPacket* output, int, int start);
    int Basic_TSI(CPacket* input, CPacket* output, int, int, int start);
    int Basic_TypicalPrices(CPacket* output, int start);
    int Basic_UltimateOsc(CPacket* output, int, int, int, int start);
    int Basic_UpAverage(CPacket* input, CPacket* output, int, int start);
    int Basic_UpDownRatio(CPacket* output, int start);
    int Basic_UpDownVolume(CPacket* output, int start);
    int Basic_VAO(CPacket* output, int, int start);
    int Basic_VariableMA(CPacket* input, CPacket* output, int, int start);
    int Basic_VHF(CPacket* input, CPacket* output, int, int start);
    int Basic_VIDYA(CPacket* input, CPacket* output, int, int, int start);
    int Basic_VolAdjustedMA(CPacket* output, int, int start);
    int Basic_VR(CPacket* output, int, int start);
    int Basic_VROC(CPacket* output, double, int, int start);
    int Basic_WeightedCloses(CPacket* output, int start);
    int Basic_WeightedMA(CPacket* input, CPacket* output, int, int start);
    int Basic_WellesMA(CPacket* input, CPacket* output, int, int start);
    int Basic_WellesSum(CPacket* input, CPacket* output, int, int start);
    int Basic_WellesVolatility(CPacket* output, double, int, ENFormularType selector, int start);
    int Basic_WilliamsAD(CPacket* output, int start);
    int Basic_WilliamsR(CPacket* output, int, int start);
    int Basic_ZeroLagExpMA(CPacket* input, CPacket* output, int, int start);
    int Basic_Zigzag(CPacket* input, CPacket* output, double, int, int start);

    // ---- Further forms of the indicator routines, called by the chart engine and by other
    // routines: the column forms (a column of the price store in place of the source series),
    // the building blocks and the averages of the median and typical price.
    int Basic_MovingAVG(ENPacketDataType column, CPacket* output, int, ENMovingAvgCalcType maType, int start);
    int Basic_EMA(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_LstSqrMA(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_SMA(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_WeightedMA(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_WellesMA(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_TriangularMA(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_VariableMA(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_ZeroLagExpMA(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_HeometricMA(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_HarmonicMA(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_AdaptMA(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_VIDYA(ENPacketDataType column, CPacket* output, int cmoPeriod, int smoothing, int start);
    int Basic_CMO(ENPacketDataType column, CPacket* output, int, int start);
    int Basic_DiffABSValue(CPacket* input, CPacket* output, int, int absolute, int start);
    int Basic_DiffABSValue(ENPacketDataType column, CPacket* output, int, int absolute, int start);
    int Basic_GD(CPacket* input, CPacket* output, int, double factor, int start);
    int Basic_MovingAVG_MD(CPacket* output, int, ENMovingAvgCalcType maType, int start);
    int Basic_MovingAVG_TP(CPacket* output, int, ENMovingAvgCalcType maType, int start);
    // Several lines at once: +DI and -DI, Aroon up and down, the upper and lower projection bands.
    int Basic_DMI(CPacket* plusOutput, CPacket* minusOutput, int period, int start);
    int Basic_Aroon(CPacket* upOutput, CPacket* downOutput, int period, int start);
    int Basic_ProjectionBands(CPacket* upperOutput, CPacket* lowerOutput, int period, int start);
    int Basic_Envelope(CPacket* input, CPacket* upper, CPacket* middle, CPacket* lower, int, double, int start);
    int Basic_RatioFactor(CPacket* input, CPacket* input2, CPacket* output, double factor, int start);
    int Basic_Ratio(CPacket* input, CPacket* input2, CPacket* output, int start);
    int Basic_Oscillator(CPacket* input, CPacket* input2, CPacket* output, int start);
    int Basic_Oscillator(ENPacketDataType columnA, ENPacketDataType columnB, CPacket* output, int start);
    int Basic_OscillatorPct(CPacket* input, CPacket* input2, CPacket* output, int start);

    // ---- All lines at once, for the chart engine: one output per line in the order named.
    int Basic_CFTPP(CPacket* res1, CPacket* res2, CPacket* sup1, CPacket* sup2, int start);
    // outputs: three consecutive series, resistance, middle and support.
    int Basic_Demark(CPacket* outputs, int start);
    int Basic_EnergyIndex(CPacket* buying, CPacket* selling, int period, int start);
    int Basic_BollingerBands(CPacket* input, CPacket* upper, CPacket* middle, CPacket* lower, double factor, int period,
                             ENMovingAvgCalcType maType, int start);
    int Basic_EnvelopePct(CPacket* base, CPacket* width, CPacket* upper, CPacket* lower, double factor, int start);

    // ---- Bar compression: groups of `barsPerGroup` bars from bar 0 merged into one bar.
    // outputs: six consecutive series (date-time, open, high, low, close, volume), each group's
    // merged bar repeated over the group's positions.
    int Basic_Compress(CPacket* outputs, int barsPerGroup, int start);
    // The merged bar of the group a position belongs to (the group before it when the next
    // position starts a new group); field 6 is 1.0.
    tagPacketCoreData Basic_CompressPos(int barsPerGroup, int position);

    // ---- Pattern matching over the price store: 1.0 at each bar where a window matching the
    // pattern (SetCalcInfoPattern) starts, 0.0 at the other bars the windows cover. Candle
    // patterns compare the order of the four levels within and across candles; line patterns
    // compare the closes' order with the points' levels. The second argument is not read.
    CPacket CalculatePattern(ENDataParsingType type, int unused, int start);
    CPacket CalculatePatternLine(ENDataParsingType type, int unused, int start);
    // 1 when the line pattern matches the closes from bar `index` on, else 0.
    int MatchLinePattern(int index);

    // ---- Helpers of the indicator routines. Pointer outputs may be null (skipped). Where a
    // statistic has no value (no bar, one bar, a flat range) it is 0, never NaN or infinity.
    double Base_EMA(double previous, double value, int period);
    double Base_MedianPrice(int bar);
    double Base_TypicalPrice(int bar);
    double Base_WeightedClose(int bar);
    double Base_TrueHigh(int bar);
    double Base_TrueLow(int bar);
    double Base_TrueRange(int bar);
    double Base_OBVol(int from, int to);
    double Base_OBOi(int from, int to);
    int Base_StatBasic(double* lowest, double* highest, int from, int to, int* lowestPos, int* highestPos);
    int Base_StatVal(CPacket* source, double* min, double* max, double* mean, double* sum, int from, int to,
                     int skipZero, int* minPos, int* maxPos);
    int Base_StatVal(ENPacketDataType column, double* min, double* max, double* mean, double* sum, int from, int to,
                     int skipZero, int* minPos, int* maxPos);
    int Base_StatPos(CPacket* source, int* minPos, int* maxPos, int from, int to, int skipZero);
    int Base_StatPos(ENPacketDataType column, int* minPos, int* maxPos, int from, int to, int skipZero, double* min,
                     double* max);
    double Base_StdDev(CPacket* source, int sample, int from, int to);
    double Base_StdErr(CPacket* source, int from, int to);
    double Base_Dispersion(CPacket* source, int from, int to);
    double Base_CorCoef(CPacket* a, CPacket* b, int sample, int from, int to);
    double Base_Covariance(CPacket* a, CPacket* b, int from, int to);
    double Base_Regression(CPacket* source, double* slope, double* intercept, int from, int to);
    double Base_Regression(ENPacketDataType column, double* slope, double* intercept, int from, int to);
    CPacket Base_Highest(CPacket* source, int period, int start);
    CPacket Base_Lowest(CPacket* source, int period, int start);
    CPacket Base_RankCorrelation(const CPacket* source, int length, int lag, int from);

    // ---- Members, in the order of the design (defaults after construction)
    int m_nDataCount = -1;                        // bars to compute (caller)
    const char16_t* m_pszFormular = nullptr;      // read position; null: no formula
    char16_t m_szFormular[kFormulaBufferSize] = {}; // the prepared formula
    CPacketMemory* m_pPacketMemory = nullptr;         // slot 0: price data
    CPacketMemory* m_pPacketDayMemory = nullptr;      // slot 2: daily data of intraday charts
    CPacketMemory* m_pPacketDaySellMemory = nullptr;  // slot 5: daily data of the sell side
    CPacketMemory* m_pPacketIndustryMemory = nullptr; // slot 1: market breadth
    CPacketMemory* m_pPacketOptionMemory = nullptr;   // slot 3: open interest
    CPacketMemory* m_pPacketAmountMemory = nullptr;   // slot 4: trading amount
    int m_nCoreFuncIndex = -1;                    // table index of the last core-function lookup
    ENPacketDataType m_ePacketType[5] = {PDT_DATETIME, PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE};
    int m_bConstFormular = 0;
    ENPacketPeriodType m_ePacketPeriod = PPT_DAY; // caller
    int m_nPacketFreq = 1;                        // caller
    int m_b1TickBuySellDraw = 0;                  // caller
    EnFXBuySellType m_e1TickBuySell = FXBS_NONE;  // caller
    ENMarketCategoryType m_eMarketCategory = ENMarketCategoryType(0); // caller
    int m_nMarketSubCode = -1;                    // caller
    int m_bInCorrectParsing = 0;
    ENDataParsingType m_eDataParsing = DPT_WHOLE;
    ENDataParsingType m_eDataParsingORG = DPT_WHOLE; // caller
    QString m_strPathChtSys;                      // caller
    QString m_strPathChtUser;                     // caller
    QString m_strChtTRNumber;                     // caller
    int m_nParamCount = -1;
    tagFuctionParam m_FuncParam[kMaxParamCount];
    int m_nPatternCount = -1;
    tagCANDLEPTINFO m_CandlePattern[kMaxPatternCount];
    QStringList m_strAssignNames;                 // in order of assignment
    std::vector<CPacket> m_AssignPackets;         // same index
    int m_nSignalPeriod = 5;
    ENMovingAvgCalcType m_eSignalMAType = MACT_SIMPLE;
    int m_nPatternCalcType = 0;
    double m_d1StepYValue = DBL_MAX;
    double m_dNumber = DBL_MAX;
    char16_t m_szPeekName[kNameBufferSize] = {};
    char16_t m_szCurName[kNameBufferSize] = {};
    EnTokenTable m_eToken = TOKEN_ERROR;
    QStringList m_strErrorList;
    int m_nStartIndex = 0;
    int m_nCallCount = 0;
    int m_bVolumeCalculate = 0;
    int m_nDayChangeCount = 0;
    int m_bTurnUpDnReal = 0;
    int m_bRealParingMode = 1;

private:
    // Recursive: REC, which reads past its own parenthesis and may end with its statement.
    enum class CallVariant { Plain, Core, User, Recursive };
    // A user function's file as read once in a calculation.
    struct UserFunctionFile {
        QString name;        // as first called; matched without regard to case
        bool read = false;   // the record was loaded
        QString declaration; // "name(param, ...)"
        QString formula;
        QString problem;     // why an existing file could not be read
    };
    using Evaluator = CPacket (CCalculator::*)(QStringView name);

    // Set-up that was refused (a formula, parameters or pattern candles too many for the
    // buffers): every calculation reports it until a valid set-up replaces it. The pattern
    // entry points pass patterns = true.
    bool ReportRefusedSetUp(bool patterns = false);
    CPacket EvaluatePrimary();
    CPacket ResolveName();
    CPacket ApplyBarIndex(CPacket value, QStringView name, bool dataVariable);
    CPacket CallFunction(QStringView name, Evaluator evaluator, CallVariant variant);
    // The first m_nDataCount values of a store's column ("[Packet Error]" when the store or
    // the column is missing); bars the store does not hold read as empty.
    CPacket ReadStoreColumn(QStringView name, const CPacketMemory* store, int column);
    // A price-kind parameter's series: 0 close, 1 open, 2 high, 3 low, 4 median, 5 typical.
    CPacket PriceKindSeries(QStringView name, int kind);
    int CallStage(const formula::RoutineStage& stage, int formularType, CPacket* arguments, CPacket* output,
                  CPacket* scratch);
    int CallNamedRoutine(const char* routine, CoreRoutineParam* params, int count, CPacket* output);
    int InvokeRoutine(const CoreRoutineCall& call, const formula::RoutineBinding* binding, const QString& function);
    void ResetFormulaState();
    // Evaluates the statements from the read position to the end of the text, an end token or
    // an error, and returns the last statement's value.
    CPacket EvaluateStatements();
    const UserFunctionFile& LoadUserFunction(QStringView name);

    QString m_refusedFormula;
    QString m_refusedParams;
    QString m_refusedPatterns;
    int m_nEvaluatingCoreFunc = -1;       // the core function whose arguments are being read
    int m_nNesting = 0;                   // operands being evaluated, one inside the other
    std::vector<QString> m_userFunctionsFound;   // user-function answers of this calculation
    std::vector<QString> m_userFunctionsMissing;
    std::vector<UserFunctionFile> m_userFunctionFiles; // read in this calculation
    CoreRoutineInterceptor m_routineInterceptor;

    // Candle-pattern matching: each candle's inner shape against its bar, then every two
    // candles against each other (allSame: all candles alike, so the bars must be equal).
    int MatchCandlePattern(int index);
    int MatchCandlePos(int index, int allSame);
    int CalcCandlePosSub(double open1, double high1, double low1, double close1, double patternOpen1,
                         double patternHigh1, double patternLow1, double patternClose1, double open2, double high2,
                         double low2, double close2, double patternOpen2, double patternHigh2, double patternLow2,
                         double patternClose2);
};

// Construction, reset, set-up and the error list of the calculator.
#include "FormulaCalc/Calculator.h"

#include "Messages.h"
#include "grammar/FormulaText.h"

#include <algorithm>
#include <iterator>
#include <utility>

using namespace formula;

// m_CandlePattern and m_bRealParingMode are set here because InitCalc does not touch them; a later
// InitCalc leaves both as they are.
CCalculator::CCalculator()
{
    for (tagCANDLEPTINFO& candle : m_CandlePattern)
        candle = {-1, -1, -1, -1, -1};
    m_bRealParingMode = 1;
    InitCalc(0);
}

CCalculator::~CCalculator() = default;

// Drops the formula, parameters, patterns, errors and assigned names in either case. The routine
// interceptor survives even a full reset.
void CCalculator::InitCalc(int keep)
{
    ResetFormulaState();
    m_bConstFormular = 0;
    m_b1TickBuySellDraw = 0;
    m_e1TickBuySell = FXBS_NONE;
    m_nCoreFuncIndex = -1;
    m_eDataParsing = DPT_WHOLE;
    m_eDataParsingORG = DPT_WHOLE;
    m_nParamCount = -1;
    m_refusedParams.clear();
    m_nPatternCount = -1;
    m_refusedPatterns.clear();
    m_nDayChangeCount = 0;
    m_bTurnUpDnReal = 0;
    m_nPatternCalcType = 0;
    m_nSignalPeriod = 5;
    m_eSignalMAType = MACT_SIMPLE;
    m_bInCorrectParsing = 0;
    m_eToken = TOKEN_ERROR;
    m_dNumber = DBL_MAX;
    m_szPeekName[0] = 0;
    m_szCurName[0] = 0;
    m_strErrorList.clear();
    m_strAssignNames.clear();
    m_AssignPackets.clear();
    for (int t = 0; t < 5; ++t)
        m_ePacketType[t] = static_cast<ENPacketDataType>(t);
    m_bVolumeCalculate = 0;
    m_nCallCount = 0;
    // A nonzero keep retains the stores, the data count and the market and period settings, so
    // another formula can run on the same data.
    if (keep != 0)
        return;
    m_pPacketMemory = nullptr;
    m_pPacketIndustryMemory = nullptr;
    m_pPacketDayMemory = nullptr;
    m_pPacketOptionMemory = nullptr;
    m_pPacketAmountMemory = nullptr;
    m_pPacketDaySellMemory = nullptr;
    m_nDataCount = -1;
    m_nStartIndex = 0;
    m_eMarketCategory = ENMarketCategoryType(0);
    m_nMarketSubCode = -1;
    m_nPacketFreq = 1;
    m_ePacketPeriod = PPT_DAY;
}

// Forgets the formula: a calculation without a new one yields the empty series.
void CCalculator::ResetFormulaState()
{
    m_pszFormular = nullptr;
    m_szFormular[0] = 0;
    m_refusedFormula.clear();
}

// Clears the messages and the failure flag, but not the refused set-up reasons, which the next
// Calculate reports again. Calculate itself never empties the list, so messages of successive runs
// add up without this call.
void CCalculator::InitErrorLists()
{
    m_bInCorrectParsing = 0;
    m_strErrorList.clear();
}

// The order of the table defines the slot numbers, 0 to 5; any other slot is ignored. Only the
// pointer is kept and the destructor does not free it, so the store must outlive its use here.
void CCalculator::SetPacketMemory(CPacketMemory* store, int slot)
{
    CPacketMemory** const stores[] = {&m_pPacketMemory, &m_pPacketIndustryMemory, &m_pPacketDayMemory,
                                     &m_pPacketOptionMemory, &m_pPacketAmountMemory, &m_pPacketDaySellMemory};
    if (slot >= 0 && slot < static_cast<int>(std::size(stores)))
        *stores[slot] = store;
}

// An empty text keeps the formula set before. Any other text first drops the old one, so after a
// refusal m_pszFormular stays null and Calculate reports the reason instead of running the earlier
// formula.
void CCalculator::SetCalcInfoFormular(const QString& formula)
{
    if (formula.isEmpty())
        return;
    ResetFormulaState();
    // The tokenizer takes a NUL for the end of the text: the rest would go unread.
    if (const qsizetype nul = formula.indexOf(QChar(0)); nul >= 0) {
        m_refusedFormula = QString::fromUtf16(message::kFormulaHoldsNul).arg(nul + 1);
        return;
    }
    const QString prepared = PrepareFormulaText(formula);
    // The comparison is >= because one place is needed for the closing NUL: the longest accepted
    // text has kFormulaBufferSize - 1 characters.
    if (prepared.size() >= kFormulaBufferSize) {
        // Refused rather than cut: a cut formula would compute something else.
        m_refusedFormula = QString::fromUtf16(message::kFormulaTooLong).arg(kFormulaBufferSize - 1);
        return;
    }
    std::copy_n(reinterpret_cast<const char16_t*>(prepared.utf16()), prepared.size(), m_szFormular);
    m_szFormular[prepared.size()] = 0;
    m_pszFormular = m_szFormular;
}

// With an empty formula the parameters are ignored too, so the earlier pair stays together.
void CCalculator::SetCalcInfo(const QString& formula, int count, const tagFuctionParam* params)
{
    if (formula.isEmpty())
        return;
    SetCalcInfoFormular(formula);
    SetCalcInfoParam(count, params);
}

// A null params stores the count -1, meaning none given. The values are copied, so the caller's
// array may go away afterwards.
void CCalculator::SetCalcInfoParam(int count, const tagFuctionParam* params)
{
    m_refusedParams.clear();
    if (count > kMaxParamCount) {
        // The formula would read parameters that were never given; refuse it instead.
        m_nParamCount = -1;
        m_refusedParams = QString::fromUtf16(message::kTooManyParams).arg(count).arg(kMaxParamCount);
        return;
    }
    m_nParamCount = params ? count : -1;
    for (int i = 0; i < m_nParamCount; ++i)
        m_FuncParam[i] = params[i];
}

// More than kMaxPatternCount candles would overrun m_CandlePattern, so the whole set is refused
// and the reason kept for ReportRefusedSetUp.
void CCalculator::SetCalcInfoPattern(int count, const tagCANDLEPTINFO* elements)
{
    m_refusedPatterns.clear();
    if (count > kMaxPatternCount) {
        m_nPatternCount = -1;
        m_refusedPatterns = QString::fromUtf16(message::kTooManyPatterns).arg(count).arg(kMaxPatternCount);
        return;
    }
    m_nPatternCount = count;
    if (count < 1 || !elements)
        return;
    std::copy_n(elements, count, m_CandlePattern);
}

// CalculateSignal hands both values to Basic_MovingAVG. InitCalc puts them back to 5 and
// MACT_SIMPLE, so call this after it.
void CCalculator::SetCalcInfoSignal(int period, ENMovingAvgCalcType type)
{
    m_nSignalPeriod = period;
    m_eSignalMAType = type;
}

void CCalculator::SetMarketCategory(ENMarketCategoryType market, int subCode)
{
    m_eMarketCategory = market;
    m_nMarketSubCode = subCode;
}

void CCalculator::SetCoreRoutineInterceptor(CoreRoutineInterceptor interceptor)
{
    m_routineInterceptor = std::move(interceptor);
}

// An index outside the list gives a null string rather than failing.
QString CCalculator::GetParsingErrorMsg(int index) const
{
    return index >= 0 && index < m_strErrorList.size() ? m_strErrorList.at(index) : QString();
}

void CCalculator::SetParsingError(const QString& message)
{
    m_strErrorList.append(message);
    SetParsingFailed();
}

// Sets both marks that stop EvaluateStatements and make Calculate return kNoValidStart. No message
// is added; SetParsingError does that first.
void CCalculator::SetParsingFailed()
{
    m_bInCorrectParsing = 1;
    m_eToken = TOKEN_ERROR;
}

// Reports every stored reason, not just the first, and keeps them, so each calculation fails until
// the set-up is replaced. With patterns false a refused pattern set is passed over, for formulas
// that may not need it.
bool CCalculator::ReportRefusedSetUp(bool patterns)
{
    bool refused = false;
    for (const QString* reason : {&m_refusedFormula, &m_refusedParams, &m_refusedPatterns}) {
        if (!reason->isEmpty() && (patterns || reason != &m_refusedPatterns)) {
            SetParsingError(*reason);
            refused = true;
        }
    }
    return refused;
}

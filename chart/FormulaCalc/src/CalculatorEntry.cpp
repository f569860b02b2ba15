// The calculation entry points.
#include "FormulaCalc/Calculator.h"

#include <algorithm>

CPacket CCalculator::Calculate(ENDataParsingType type, int /*unused*/, int start)
{
    CPacket result;
    m_eDataParsing = type;
    m_nStartIndex = start;
    m_nDayChangeCount = 0;
    m_bTurnUpDnReal = 0;
    m_nCallCount = 0;
    m_eToken = TOKEN_ERROR;
    // "=" without a name before it assigns to the name read last, which must be one of this
    // calculation's: a name left by the one before would give the same text another result.
    m_szCurName[0] = 0;
    m_bInCorrectParsing = 0;
    // A user-function file may appear or vanish between two calculations, not within one.
    m_userFunctionsFound.clear();
    m_userFunctionsMissing.clear();
    m_userFunctionFiles.clear();

    if (ReportRefusedSetUp()) {
        result.SetStartIndex(kNoValidStart);
        return result;
    }
    if (!m_pszFormular || !*m_pszFormular)
        return result;

    // Each selector sees the ones refreshed before it: on a one-tick chart all five become
    // the same column.
    for (int t = 0; t < 5; ++t)
        m_ePacketType[t] = static_cast<ENPacketDataType>(Get1TickBSPacket(t));

    result = EvaluateStatements();
    if (m_eToken == TOKEN_ERROR || m_bInCorrectParsing)
        result.SetStartIndex(kNoValidStart);
    result.SetDayChangeSize(GetDayChangeCount());
    result.SetTurnUpDnReal(m_bTurnUpDnReal);
    return result;
}

CPacket CCalculator::EvaluateStatements()
{
    CPacket result;
    // A statement that ended on a name has already read the next statement's first token;
    // that statement is parsed even when the name ends the text.
    while (*m_pszFormular || m_eToken == TOKEN_NAME) {
        if (m_eToken != TOKEN_NAME)
            TokenFormular();
        if (m_eToken != TOKEN_SEMICOLON && m_eToken != TOKEN_END)
            result = ParserFormular();
        if (m_eToken == TOKEN_ERROR || m_eToken == TOKEN_END || m_bInCorrectParsing)
            break;
    }
    return result;
}

CPacket CCalculator::CalculateSignal(ENDataParsingType type, CPacket* source, int start)
{
    CPacket signal;
    m_eDataParsing = type;
    if (!source)
        return signal;
    m_nStartIndex = std::max(source->GetStartIndex(), start);
    m_nDataCount = std::max(m_nDataCount, source->GetPacketSize());
    CoreRoutineParam params[5];
    params[0] = {CoreRoutineParam::Series, source};
    params[1] = {CoreRoutineParam::Series, &signal};
    params[2] = {CoreRoutineParam::Integer, nullptr, m_nSignalPeriod};
    params[3] = {CoreRoutineParam::Integer, nullptr, m_eSignalMAType};
    params[4] = {CoreRoutineParam::Integer, nullptr, start};
    CallNamedRoutine("Basic_MovingAVG", params, 5, &signal);
    return signal;
}

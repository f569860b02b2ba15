/*
 * Saves and loads a record of display settings, a list of rules and a list of variables with a
 * start, end and increment. Each list element writes and reads its own fields, while the record
 * handles the head, the settings and the order of the lists.
 */
#include "ChartKernel/DBSubOPTIMIZE.h"

#include "logic/RecordArchive.h"

using namespace chart_records;

namespace {

constexpr qsizetype kMinimumRule = 4 * 4 + kMinimumText;
// A name, a 4-byte type and four 8-byte numbers: 36 bytes plus the smallest text.
constexpr qsizetype kMinimumStrategyVariable = kMinimumText + 4 + 4 * 8;

} // namespace

void CDBSubOPTIMIZE_ELM::Store(CArchive& ar) const
{
    ar << m_kind << m_color << m_signalType << m_position << m_formula;
}

void CDBSubOPTIMIZE_ELM::Load(CArchive& ar, qint32)
{
    ar >> m_kind >> m_color >> m_signalType >> m_position >> m_formula;
}

void CDBSubOPTIMIZE_VAR::Store(CArchive& ar) const
{
    ar << m_name << m_type << m_value << m_startValue << m_endValue << m_increment;
}

void CDBSubOPTIMIZE_VAR::Load(CArchive& ar, qint32)
{
    ar >> m_name >> m_type >> m_value >> m_startValue >> m_endValue >> m_increment;
}

CHART_IMPLEMENT_LOGIC_RECORD(CDBSubOPTIMIZE)

void CDBSubOPTIMIZE::Store(CArchive& ar) const
{
    StoreHead(ar);
    ar << m_showTitle << m_showSignalNames << m_entryExitLines << m_riseColor << m_fallColor << m_lineStyle
       << m_lineThickness << m_showOpenProfit << m_description;
    StoreArray(ar, m_rules);
    StoreArray(ar, m_variables);
    ar << m_reserved;
}

void CDBSubOPTIMIZE::Load(CArchive& ar)
{
    const qint32 v = LoadHead(ar);
    if (v < 0)
        return;
    ar >> m_showTitle >> m_showSignalNames;
    // A version 0 file goes straight from m_showSignalNames to the description; these six members
    // then keep their values.
    if (v >= 1)
        ar >> m_entryExitLines >> m_riseColor >> m_fallColor >> m_lineStyle >> m_lineThickness >> m_showOpenProfit;
    ar >> m_description;
    LoadArray(ar, m_rules, kMinimumRule, v);
    LoadArray(ar, m_variables, kMinimumStrategyVariable, v);
    ar >> m_reserved;
}

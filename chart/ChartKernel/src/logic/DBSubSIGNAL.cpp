/*
 * Saves and loads a signal record: head, settings, variables and a reserved field, in one order
 * both ways.
 */
#include "ChartKernel/DBSubSIGNAL.h"

#include "logic/RecordArchive.h"

using namespace chart_records;

CHART_IMPLEMENT_LOGIC_RECORD(CDBSubSIGNAL)

void CDBSubSIGNAL::Store(CArchive& ar) const
{
    StoreHead(ar);
    ar << m_showTitle << m_showName << m_color << m_signalType << m_position << m_formula << m_description;
    StoreArray(ar, m_variables);
    ar << m_reserved;
}

void CDBSubSIGNAL::Load(CArchive& ar)
{
    const qint32 v = LoadHead(ar);
    if (v < 0)
        return;
    ar >> m_showTitle >> m_showName >> m_color >> m_signalType >> m_position >> m_formula >> m_description;
    // The record's own fields are the same in each version; v matters just to the list's elements.
    LoadArray(ar, m_variables, kMinimumVariable, v);
    ar >> m_reserved;
}

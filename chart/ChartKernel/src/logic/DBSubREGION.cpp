/*
 * Saves and loads a region record: head, settings, variables and a reserved field, in one order
 * both ways.
 */
#include "ChartKernel/DBSubREGION.h"

#include "logic/RecordArchive.h"

using namespace chart_records;

CHART_IMPLEMENT_LOGIC_RECORD(CDBSubREGION)

void CDBSubREGION::Store(CArchive& ar) const
{
    StoreHead(ar);
    ar << m_showTitle << m_showName << m_color << m_lineStyle << m_lineThickness << m_regionDrawType << m_areaStyle
       << m_formula << m_description;
    StoreArray(ar, m_variables);
    ar << m_reserved;
}

void CDBSubREGION::Load(CArchive& ar)
{
    const qint32 v = LoadHead(ar);
    // A negative version means the head could not be read, so the rest of the record is left
    // alone.
    if (v < 0)
        return;
    ar >> m_showTitle >> m_showName >> m_color >> m_lineStyle >> m_lineThickness >> m_regionDrawType >> m_areaStyle
        >> m_formula >> m_description;
    LoadArray(ar, m_variables, kMinimumVariable, v);
    ar >> m_reserved;
}

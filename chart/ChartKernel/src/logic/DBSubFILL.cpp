/*
 * Saves and loads a CDBSubFILL record as head, settings, variables and a reserved field, in the
 * same order both ways. Load uses the version LoadHead returns to read older layouts.
 */
#include "ChartKernel/DBSubFILL.h"

#include "logic/RecordArchive.h"

using namespace chart_records;

CHART_IMPLEMENT_LOGIC_RECORD(CDBSubFILL)

void CDBSubFILL::Store(CArchive& ar) const
{
    StoreHead(ar);
    ar << m_decimalPlaces << m_showTitle << m_showName << m_category << m_color << m_lineStyle << m_lineThickness
       << m_areaStyle << m_upperFormula << m_lowerFormula << m_description;
    StoreArray(ar, m_variables);
    ar << m_reserved;
}

void CDBSubFILL::Load(CArchive& ar)
{
    const qint32 v = LoadHead(ar);
    if (v < 0)
        return;
    // Version 0 has no such field, so -1 replaces whatever the object held before.
    if (v >= 1)
        ar >> m_decimalPlaces;
    else
        m_decimalPlaces = -1;
    ar >> m_showTitle >> m_showName >> m_category >> m_color >> m_lineStyle >> m_lineThickness >> m_areaStyle
        >> m_upperFormula >> m_lowerFormula >> m_description;
    LoadArray(ar, m_variables, kMinimumVariable, v);
    ar >> m_reserved;
}

/*
 * Saves and loads a record that is just the common head, a formula and a description.
 */
#include "ChartKernel/DBSubFUNCT.h"

#include "logic/RecordArchive.h"

CHART_IMPLEMENT_LOGIC_RECORD(CDBSubFUNCT)

void CDBSubFUNCT::Store(CArchive& ar) const
{
    StoreHead(ar);
    ar << m_formula << m_description;
}

void CDBSubFUNCT::Load(CArchive& ar)
{
    if (LoadHead(ar) < 0)
        return;
    ar >> m_formula >> m_description;
}

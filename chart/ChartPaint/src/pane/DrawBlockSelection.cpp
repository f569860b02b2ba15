#include "DrawBlock.h"
#include "ObjectListQueries.h"

CObjectIndex* CDrawBlock::GetSelectedObject() const
{
    return m_nSelObject >= 0 ? m_arrObject.value(m_nSelObject) : nullptr;
}

int CDrawBlock::GetObjectSelectedElmIndex() const
{
    return ObjectListQueries::SelectedElmIndex(GetSelectedObject());
}

int CDrawBlock::GetObjectSelectedYScale() const
{
    return ObjectListQueries::SelectedYScale(GetSelectedObject());
}

int CDrawBlock::GetKindSelectedIndex() const
{
    return ObjectListQueries::KindSelectedIndex(m_arrObject, GetSelectedObject());
}

int CDrawBlock::GetBlockTypeIndex(const QString& name, ENObjectKindType kind, int n) const
{
    return ObjectListQueries::BlockTypeIndex(m_arrObject, name, kind, n);
}

int CDrawBlock::GetBlockTypeTotIndex(const QString& name, ENObjectKindType kind, int n) const
{
    return ObjectListQueries::BlockTypeTotIndex(m_arrObject, name, kind, n);
}

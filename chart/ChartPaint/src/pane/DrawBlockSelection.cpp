/*
 * Resolves the block's selection, kept as an index into m_arrObject, to an object pointer on
 * demand and passes that pointer to ObjectListQueries for the counts and indexes.
 */
#include "DrawBlock.h"
#include "ObjectListQueries.h"

#include "ChartDataStore/ObjectIndex.h"

CObjectIndex* CDrawBlock::GetSelectedObject() const
{
    // An index past the list's end also gives null, since value() returns a default pointer there.
    return m_nSelObject >= 0 ? m_arrObject.value(m_nSelObject) : nullptr;
}

void CDrawBlock::SetSelectedObject(int position)
{
    // The old selection is looked up before m_nSelObject is overwritten.
    m_nSelObject = ObjectListQueries::MoveSelection(GetSelectedObject(), position);
}

int CDrawBlock::GetObjectSelectedKind() const
{
    // The embedded marks are not in m_arrObject, so they count only while no listed object is
    // selected; swing wins over issue.
    if (m_nSelObject < 0) {
        if (m_bShowSwing && m_bSwingSelected)
            return OBJECT_KIND_SWING;
        if (m_bShowIssue && m_bIssueSelected)
            return OBJECT_KIND_ISSUE;
        return -1;
    }
    const CObjectIndex* selected = GetSelectedObject();
    return selected ? selected->GetObjectKindType() : -1;
}

int CDrawBlock::GetSelObjVisibleElmCount() const
{
    return ObjectListQueries::VisibleElmCount(GetSelectedObject());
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

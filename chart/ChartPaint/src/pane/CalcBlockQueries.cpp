/*
 * Finds objects in the block's list and answers questions about the selected one. The selected
 * object is looked up afresh on each call, and element-level questions go on to ObjectListQueries
 * with whatever GetSelectedObject returned.
 */
#include "CalcBlock.h"
#include "ObjectListQueries.h"

CObjectIndex* CCalcBlock::GetPriceObject() const
{
    for (CObjectIndex* object : m_arrObject)
        if (object->GetObjectKindType() == OBJECT_KIND_PRICE)
            return object;
    return nullptr;
}

int CCalcBlock::GetFirstObjYScaleType() const
{
    // On an empty list value(0) gives a null pointer where at(0) would assert, so a block without
    // objects answers -1.
    const CObjectIndex* first = m_arrObject.value(0);
    return first ? first->GetObjYScaleType() : -1;
}

ENObjectKindType CCalcBlock::GetObjectSelectedKind() const
{
    const CObjectIndex* selected = GetSelectedObject();
    return selected ? selected->GetObjectKindType() : -1;
}

int CCalcBlock::GetObjectSelectedElmIndex() const
{
    return ObjectListQueries::SelectedElmIndex(GetSelectedObject());
}

int CCalcBlock::GetObjectSelectedYScale() const
{
    return ObjectListQueries::SelectedYScale(GetSelectedObject());
}

int CCalcBlock::GetSelObjShownElmCount() const
{
    return ObjectListQueries::VisibleElmCount(GetSelectedObject());
}

int CCalcBlock::HideSelectedElement()
{
    return ObjectListQueries::HideSelectedElement(GetSelectedObject());
}

void CCalcBlock::GetYLastDataInfo(int& value, int& percent, int& change) const
{
    value = GetYLastDataInfo_1();
    percent = GetYLastDataInfo_2();
    change = GetYLastDataInfo_3();
}

#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartPaint/ANALDraw.h"

CObjectIndex* CDrawBlock::GetIndexObject(int position) const
{
    if (position == SWING_OBJECT_POSITION)
        return const_cast<CObjectIndex*>(&m_SwingObject);
    if (position == ISSUE_OBJECT_POSITION)
        return const_cast<CObjectIndex*>(&m_IssueObject);
    return position >= 0 && position < m_arrObject.size() ? m_arrObject.at(position) : nullptr;
}

int CDrawBlock::GetKindObjCount(ENObjectKindType kind, ENObjectYScaleType yScale) const
{
    int count = 0;
    for (const CObjectIndex* object : m_arrObject)
        if ((kind == -1 || object->GetObjectKindType() == kind) && (yScale == -1 || object->GetObjYScaleType() == yScale))
            ++count;
    return count;
}

namespace {

int FirstOfKind(const QList<CObjectIndex*>& objects, ENObjectKindType kind)
{
    for (int i = 0; i < objects.size(); ++i)
        if (objects.at(i)->GetObjectKindType() == kind)
            return i;
    return -1;
}

} // namespace

int CDrawBlock::GetPriceObjIndex() const
{
    return FirstOfKind(m_arrObject, OBJECT_KIND_PRICE);
}

int CDrawBlock::GetVolumeObjIndex() const
{
    return FirstOfKind(m_arrObject, OBJECT_KIND_VOLUME);
}

int CDrawBlock::GetNewsObjIndex() const
{
    for (int i = 0; i < m_arrObject.size(); ++i)
        if (m_arrObject.at(i)->GetObjYScaleType() == YSCALE_NEWS_NOTICE)
            return i;
    return -1;
}

CObjectIndex* CDrawBlock::GetPriceObject() const
{
    return GetIndexObject(GetPriceObjIndex());
}

int CDrawBlock::GetFirstObjYScaleType() const
{
    return m_arrObject.isEmpty() ? -1 : m_arrObject.first()->GetObjYScaleType();
}

int CDrawBlock::FindCompareCode(const QString& code, int flag) const
{
    for (int i = 0; i < m_arrObject.size(); ++i) {
        const CObjectIndex* object = m_arrObject.at(i);
        if (object->GetObjectKindType() == OBJECT_KIND_COMPARE && object->GetObjCompCode() == code
            && (flag == 0 || object->GetObjCompTimeSeries() == flag))
            return i;
    }
    return -1;
}

int CDrawBlock::FindCompareObject(const QString& code, QChar market, const QString& task, const QString& division,
                                  int timeSeries) const
{
    for (int i = 0; i < m_arrObject.size(); ++i) {
        const CObjectIndex* object = m_arrObject.at(i);
        if (object->GetObjCompCode() != code || object->GetObjCompMarket().left(1) != QString(market)
            || object->GetObjCompMkTask() != task || object->GetObjCompGubun() != division)
            continue;
        if (object->GetObjectKindType() == OBJECT_KIND_COMPARE && object->GetObjCompTimeSeries() != timeSeries)
            continue;
        return i;
    }
    return -1;
}

int CDrawBlock::AddChartObject(CObjectIndex* object)
{
    m_arrObject.append(object);
    return int(m_arrObject.size()) - 1;
}

tagCOMPAREBaseInfo CDrawBlock::GetCompareBaseInfo() const
{
    tagCOMPAREBaseInfo info;
    info.nScaleType = m_CompareBase[0];
    info.nSecond = m_CompareBase[1];
    info.nBaseIndex = m_nCompareBaseIndex;
    std::copy(m_CompareBase.begin() + 2, m_CompareBase.end(), info.nSettings.begin());
    const CPacketMemory* main = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    info.dDateTime = main && m_nCompareBaseIndex >= 0 ? main->GetValue(PDT_DATETIME, m_nCompareBaseIndex) : DBL_MAX;
    return info;
}

void CDrawBlock::SetCompareBaseInfo(const tagCOMPAREBaseInfo& info, int recalc)
{
    m_CompareBase[0] = info.nScaleType;
    m_CompareBase[1] = info.nSecond;
    std::copy(info.nSettings.begin(), info.nSettings.end(), m_CompareBase.begin() + 2);
    m_nCompareBaseIndex = info.nBaseIndex;
}

void CDrawBlock::GetObjYScaleMaxMin(const CObjectIndex* object, double& max, double& min) const
{
    if (!object)
        object = m_arrObject.value(0);
    const int scale = object ? object->GetObjYScaleType() : -1;
    if (m_nYScaleMode == 2) {
        max = m_dUserYMax;
        min = m_dUserYMin;
    } else if (scale == 0) {
        max = m_dPriceYMax;
        min = m_dPriceYMin;
    } else if (scale == 1) {
        max = m_dVolYMax;
        min = m_dVolYMin;
    } else {
        max = m_dEtcYMax;
        min = m_dEtcYMin;
    }
}

int CDrawBlock::IsBottomAlign() const
{
    return IsZeroBaseBlock();
}

int CDrawBlock::GetYScaleCount() const
{
    QList<int> scales;
    for (const CObjectIndex* object : m_arrObject)
        if (!scales.contains(object->GetObjYScaleType()))
            scales.append(object->GetObjYScaleType());
    return int(scales.size());
}

int CDrawBlock::IsEnableSkipDrawing() const
{
    if (GetKindObjCount(OBJECT_KIND_COMPARE, YSCALE_ANY) == 0)
        return 1;
    for (const CANALDraw* tool : m_arrTool)
        if (tool->m_eANALToolType == ANAL_TOOL_POSITION_INFO && tool->m_nLeftExtend == 1)
            return 0;
    return 1;
}

#include "ChartDataStore/ObjectIndex.h"

#include "DataStoreLog.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcChartDataStore, "kavra.chart.datastore")

CObjectIndex::CObjectIndex() = default;

CObjectIndex::CObjectIndex(ENObjectKindType kind, int yScale, const QString& logicName)
    : m_ObjectKindType(kind), m_ObjYScaleType(ENObjectYScaleType(yScale)), m_ObjLogicName(logicName)
{
}

CObjectIndex::~CObjectIndex()
{
    DeleteObjectIndex();
}

CObjectElement* CObjectIndex::AddObjElement(const QString& name, ENPacketStructType structType)
{
    auto* element = new CObjectElement();
    element->SetElmLogicName(name);
    element->SetElmLogicORGName(name);
    element->CreateElementPacket(structType);
    m_arrElement.append(element);
    return element;
}

CObjectElement* CObjectIndex::AddObjEmptyElement()
{
    auto* element = new CObjectElement();
    m_arrElement.append(element);
    return element;
}

CObjectElement* CObjectIndex::AddObjSigElement(COLORREF colour)
{
    if (!m_pSigElement) {
        m_pSigElement = new CObjectElement();
        m_pSigElement->SetElmLogicName(QStringLiteral("Signal"));
        m_pSigElement->CreateElementPacket(PST_CLOSE);
    }
    m_pSigElement->SetLineColor(colour);
    return m_pSigElement;
}

CObjectElement* CObjectIndex::GetObjElement(int element) const
{
    return element >= 0 && element < m_arrElement.size() ? m_arrElement.at(element) : nullptr;
}

int CObjectIndex::GetObjElmNameIndex(const QString& name, int byOriginalName) const
{
    for (int i = 0; i < m_arrElement.size(); ++i) {
        const CObjectElement* element = m_arrElement.at(i);
        if ((byOriginalName ? element->GetElmLogicORGName() : element->GetElmLogicName()) == name)
            return i;
    }
    return -1;
}

QString CObjectIndex::GetElmLineName(int element) const
{
    const CObjectElement* found = GetObjElement(element);
    return found ? found->GetElmLogicName() : QString();
}

QString CObjectIndex::GetObjLogicFormular(int element) const
{
    const CObjectElement* found = GetObjElement(element);
    return found ? found->GetLogicFormular() : QString();
}

void CObjectIndex::ChangeMARegionBox(int highLow, int mode)
{
    const int range = highLow == 1 ? 0 : 1;
    const int box = GetMARegionBox();
    if (mode == 1) {
        if (box >= 0)
            SetMARegionBox(box / 2 * 2 + range);
        return;
    }
    if (mode != 0)
        return;
    const int line = box < 0 ? 0 : box / 2 + 1;
    SetMARegionBox(line < std::max(GetObjElementCount(), 1) ? line * 2 + range : -1);
}

void CObjectIndex::DeleteObjectIndex()
{
    qDeleteAll(m_arrElement);
    m_arrElement.clear();
    delete m_pSigElement;
    m_pSigElement = nullptr;
}

void CObjectIndex::DeleteAllObjectIndex(int withParams)
{
    DeleteObjectIndex();
    if (!withParams)
        return;
    m_LogicFuncParams.fill(tagFuctionParam());
    m_LogicVarCount = 0;
    m_LogicCandlePTs.fill(tagCANDLEPTINFO());
    m_LogicPatternCount = 0;
    m_LogicBaseParams.fill(tagBaseParam());
    m_LogicBaseCount = 0;
}

void CObjectIndex::ClearAllObjPacket()
{
    for (CObjectElement* element : std::as_const(m_arrElement))
        element->ClearElementPacket();
    if (m_pSigElement)
        m_pSigElement->ClearElementPacket();
}

void CObjectIndex::SetPrice_ObjPropertyInfo(int slot, int value)
{
    if (slot >= 0 && slot < int(m_arrPriceProperty.size()))
        m_arrPriceProperty[slot] = value;
}

int CObjectIndex::GetPrice_ObjPropertyInfo(int slot) const
{
    return slot >= 0 && slot < int(m_arrPriceProperty.size()) ? m_arrPriceProperty[slot] : -1;
}

void CObjectIndex::SetPrice_ObjPropertyInfo(int slot, int value, int side)
{
    if (side != 1)
        SetPrice_ObjPropertyInfo(slot, value);
    else if (slot >= 0 && slot < int(m_arrPricePropertySell.size()))
        m_arrPricePropertySell[slot] = value;
}

int CObjectIndex::GetPrice_ObjPropertyInfo(int slot, int side) const
{
    if (side != 1)
        return GetPrice_ObjPropertyInfo(slot);
    return slot >= 0 && slot < int(m_arrPricePropertySell.size()) ? m_arrPricePropertySell[slot] : -1;
}

void CObjectIndex::SetVolume_ObjPropertyInfo(int slot, int value)
{
    if (slot >= 0 && slot < int(m_arrVolumeProperty.size()))
        m_arrVolumeProperty[slot] = value;
}

int CObjectIndex::GetVolume_ObjPropertyInfo(int slot) const
{
    return slot >= 0 && slot < int(m_arrVolumeProperty.size()) ? m_arrVolumeProperty[slot] : -1;
}

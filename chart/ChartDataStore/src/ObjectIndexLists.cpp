/*
 * Gives checked access to the lists that an object carries beside its elements. Parameters,
 * candles and base lines sit in arrays of fixed room, where a bad position is logged. Data
 * bindings and price adjustments sit in growing lists, where it is answered quietly with a default
 * entry or 0. InsertAdjustIndex keeps adjustments and issue notes on their bars when a bar is
 * inserted.
 */
#include "ChartDataStore/ObjectIndex.h"

#include "DataStoreLog.h"

namespace {

// A position within a list's room; outside it the caller slipped, which is logged.
bool InRoom(int i, int room, const char* operation)
{
    if (i >= 0 && i < room)
        return true;
    qCWarning(lcChartDataStore) << operation << "position" << i << "outside the room of" << room;
    return false;
}

} // namespace

tagFuctionParam CObjectIndex::GetLogicFuncParam(int i) const
{
    // The check is against the room, not the count in use, so a position past the count returns
    // whatever that entry holds.
    return InRoom(i, LOGIC_PARAM_ROOM, "GetLogicFuncParam") ? m_LogicFuncParams[i] : tagFuctionParam();
}

void CObjectIndex::SetLogicFuncParam(int i, const tagFuctionParam& param)
{
    if (InRoom(i, LOGIC_PARAM_ROOM, "SetLogicFuncParam"))
        m_LogicFuncParams[i] = param;
}

tagCANDLEPTINFO CObjectIndex::GetLogicCandlePT(int i) const
{
    return InRoom(i, LOGIC_PATTERN_ROOM, "GetLogicCandlePT") ? m_LogicCandlePTs[i] : tagCANDLEPTINFO();
}

void CObjectIndex::SetLogicCandlePT(int i, const tagCANDLEPTINFO& candle)
{
    if (InRoom(i, LOGIC_PATTERN_ROOM, "SetLogicCandlePT"))
        m_LogicCandlePTs[i] = candle;
}

tagBaseParam CObjectIndex::GetLogicBaseParam(int i) const
{
    return InRoom(i, LOGIC_BASE_ROOM, "GetLogicBaseParam") ? m_LogicBaseParams[i] : tagBaseParam();
}

void CObjectIndex::SetLogicBaseParam(int i, const tagBaseParam& base)
{
    if (InRoom(i, LOGIC_BASE_ROOM, "SetLogicBaseParam"))
        m_LogicBaseParams[i] = base;
}

void CObjectIndex::AddDataBinding(int first, int second, const QString& firstText, const QString& secondText, int third)
{
    m_arrDataBinding.append(tagDataBindingInfo{first, second, firstText, secondText, third});
}

tagDataBindingInfo CObjectIndex::GetDataBindingInfo(int n) const
{
    return n >= 0 && n < m_arrDataBinding.size() ? m_arrDataBinding.at(n) : tagDataBindingInfo();
}

void CObjectIndex::AddAdjustPriceContent(const tagRATEModifyInfo& info)
{
    m_arrAdjustPrice.append(info);
}

void CObjectIndex::InsertAdjustIndex(int index)
{
    // Notes and adjustments have to move together, as both refer to bars by index. For an
    // insertion at 10, an entry at 9 stays and one at 10 goes to 11.
    for (CObjectElement* element : std::as_const(m_arrElement))
        element->InsertIssueSubIndex(index);
    for (tagRATEModifyInfo& adjustment : m_arrAdjustPrice)
        if (adjustment.nIndex >= index)
            ++adjustment.nIndex;
}

int CObjectIndex::InsertAdjustPriceContent(int i, const tagRATEModifyInfo& info)
{
    // A position equal to the size is allowed and appends. The position is one in the list, not a
    // bar index, and the caller keeps the order.
    if (i < 0 || i > m_arrAdjustPrice.size())
        return 0;
    m_arrAdjustPrice.insert(i, info);
    return 1;
}

tagRATEModifyInfo CObjectIndex::GetAdjustPriceContent(int i) const
{
    return i >= 0 && i < m_arrAdjustPrice.size() ? m_arrAdjustPrice.at(i) : tagRATEModifyInfo();
}

int CObjectIndex::SetAdjustPriceContent(int i, const tagRATEModifyInfo& info)
{
    if (i < 0 || i >= m_arrAdjustPrice.size())
        return 0;
    m_arrAdjustPrice[i] = info;
    return 1;
}

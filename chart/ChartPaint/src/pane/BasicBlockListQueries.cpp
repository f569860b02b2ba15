/*
 * Answers index-based questions about a pane's objects, data bindings, packet stores and its lists
 * of events, news and market-map entries. An object query walks from block number to draw block to
 * object, and a broken link ends in a sentinel: 0, -1, DBL_MAX, null or a default-built record,
 * depending on the method. Callers have to test for the sentinel of the query they use. List
 * records are returned by value, so a result outlives later changes to its list. Apart from the
 * three methods that append or replace entries, the members here are const.
 */
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "LeadingNumber.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

namespace {

// The n-th entry of the event history whose kind is (26 or more) or (below 26).
template <class Pick> const tagEventHistoryInfo* NthEvent(const QList<tagEventHistoryInfo>& history, int n, Pick pick)
{
    int seen = 0;
    // The counter moves only on entries that pass the pick, because && skips seen++ for the
    // others. With kinds 30, 5, 26 and the price pick, n = 1 gives the third entry. A negative n
    // matches nothing. The pointer leads into the list itself, so it must be used before the list
    // changes.
    for (const tagEventHistoryInfo& entry : history)
        if (pick(entry) && seen++ == n)
            return &entry;
    return nullptr;
}

bool IsPriceEvent(const tagEventHistoryInfo& entry)
{
    return entry.nEventKind >= 26;
}

// The exact complement of IsPriceEvent, so an entry belongs to one view only and the two view
// sizes add up to the history's size. Move both limits together.
bool IsFormulaEvent(const tagEventHistoryInfo& entry)
{
    return entry.nEventKind < 26;
}

} // namespace

// The pointer is untyped, so the caller has to cast it back to CObjectIndex*.
void* CBasicBlock::GetBlockObjectPoint(int block, int position) const
{
    const CDrawBlock* target = GetDrawBlock(block);
    return target && position >= 0 && position < target->m_arrObject.size() ? target->m_arrObject.at(position) : nullptr;
}

int CBasicBlock::GetBlockTypeSize(int block, ENObjectKindType kind) const
{
    return CheckBlockIndex(block, "GetBlockTypeSize") ? m_DrawBlocks.at(block)->GetKindObjCount(kind, YSCALE_ANY) : 0;
}

int CBasicBlock::GetYScaleTypeObjCount(ENObjectKindType kind, ENObjectYScaleType yScale) const
{
    if (m_AnalysisChart)
        return 0;
    int count = 0;
    for (const CDrawBlock* block : m_DrawBlocks)
        count += block->GetKindObjCount(kind, yScale);
    // The parked block counts only when the blocks in the list hold no match; it is never added to
    // their sum. Blocks with 2 and 1 matches give 3, whatever the parked block holds.
    if (count == 0 && m_ParkedBlocks[1])
        count = m_ParkedBlocks[1]->GetKindObjCount(kind, yScale);
    return count;
}

int CBasicBlock::GetCalcObj_Type(int block, int position) const
{
    const CObjectIndex* object = GetObjectIndex(block, position);
    return object ? object->GetCalcObj_Type() : 0;
}

int CBasicBlock::GetCalcObjI_Info(int block, int position) const
{
    const CObjectIndex* object = GetObjectIndex(block, position);
    return object ? object->GetCalcObjI_Info() : 0;
}

// DBL_MAX marks a missing object, which leaves 0 free as a real value; test for it before doing
// arithmetic with the result.
double CBasicBlock::GetCalcObjD_Info(int block, int position) const
{
    const CObjectIndex* object = GetObjectIndex(block, position);
    return object ? object->GetCalcObjD_Info() : DBL_MAX;
}

int CBasicBlock::GetCompStartTime(int block, int position) const
{
    const CObjectIndex* object = GetObjectIndex(block, position);
    return object ? object->GetCompareStartTime() : -1;
}

int CBasicBlock::GetCompEndTime(int block, int position) const
{
    const CObjectIndex* object = GetObjectIndex(block, position);
    return object ? object->GetCompareEndTime() : -1;
}

int CBasicBlock::GetFMIndicaFloatPoint(int block, int position) const
{
    const CDrawBlock* target = GetDrawBlock(block);
    const CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    return object ? object->GetObjFloatingPoint() : -1;
}

int CBasicBlock::GetObjectCommInfo(int block, int position, QString& name, QString& code, int& market, int& gubun) const
{
    // Block -1 stands for the price block and has to be replaced before the lookup below.
    if (block == -1)
        block = GetPriceBlockIndex();
    const CDrawBlock* target = GetDrawBlock(block);
    const CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    // On this return the four output arguments keep what the caller had in them.
    if (!object)
        return 0;
    code = object->GetObjCompCode();
    // A price object is named after the pane's base code, other kinds after their own logic.
    name = object->GetObjectKindType() == OBJECT_KIND_PRICE ? m_BaseCodeName : object->GetObjLogicName();
    market = LeadingNumber(object->GetObjCompMarket());
    gubun = LeadingNumber(object->GetObjCompGubun());
    return 1;
}

// Price and volume bindings belong to the pane, so block and position are ignored for them. For
// other kinds -1 means no such object, as distinct from an object with 0 bindings.
int CBasicBlock::GetDataBindingCount(ENObjectKindType kind, int block, int position) const
{
    if (kind == OBJECT_KIND_PRICE)
        return int(m_PriceBindings.size());
    if (kind == OBJECT_KIND_VOLUME)
        return int(m_VolumeBindings.size());
    const CDrawBlock* target = block >= 0 && position >= 0 ? GetDrawBlock(block) : nullptr;
    const CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    return object ? object->GetDataBindingCount() : -1;
}

// Takes n from the same source that GetDataBindingCount counts, so pass both methods the same
// kind, block and position.
tagDataBindingInfo CBasicBlock::GetDataBindingInfo(int n, ENObjectKindType kind, int block, int position) const
{
    if (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_VOLUME) {
        const QList<tagDataBindingInfo>& list = kind == OBJECT_KIND_PRICE ? m_PriceBindings : m_VolumeBindings;
        if (n >= 0 && n < list.size())
            return list.at(n);
        qCWarning(lcChartPane) << "GetDataBindingInfo" << n << "of" << list.size();
        return {};
    }
    const CDrawBlock* target = block >= 0 && position >= 0 ? GetDrawBlock(block) : nullptr;
    const CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    return object ? object->GetDataBindingInfo(n) : tagDataBindingInfo();
}

// Only price and volume bindings are kept here; other kinds leave both lists unchanged.
void CBasicBlock::AddDataBinding(ENObjectKindType kind, const tagDataBindingInfo& info)
{
    if (kind == OBJECT_KIND_PRICE)
        m_PriceBindings.append(info);
    else if (kind == OBJECT_KIND_VOLUME)
        m_VolumeBindings.append(info);
}

double CBasicBlock::GetObjPacketNewTimerDT(int block, int position) const
{
    const CDrawBlock* target = block >= 0 ? GetDrawBlock(block) : nullptr;
    const CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    return object ? object->GetObjPacketNewTimerDT() : DBL_MAX;
}

int CBasicBlock::GetObjPacketTotSize(int block, int position, int element, ENPacketDataType column) const
{
    const CDrawBlock* target = block >= 0 ? GetDrawBlock(block) : nullptr;
    const CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    // The element is checked before the object is asked for its count, so -1 covers a bad element
    // as well as a missing object.
    return object && element >= 0 && element < object->GetObjElementCount() ? object->GetObjPacketCount(element, column) : -1;
}

double CBasicBlock::GetUserDataValue(int block, int position, int element, ENPacketDataType column, int index,
                                     int byAvail) const
{
    const CDrawBlock* target = block >= 0 ? GetDrawBlock(block) : nullptr;
    const CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    if (!object)
        return DBL_MAX;
    // Element 100 selects the signal data and must be handled before the range check, which would
    // turn it away for an object of 100 or fewer elements. With byAvail 1 the bar passed on is -1,
    // not the caller's index.
    if (element == 100) {
        const int bar = byAvail == 1 ? -1 : index;
        return object->GetObjSigLogicData(bar);
    }
    if (element < 0 || element >= object->GetObjElementCount())
        return DBL_MAX;
    // With byAvail 1 the object supplies the bar and index is ignored. A negative bar from either
    // source ends as DBL_MAX without a data read.
    const int bar = byAvail == 1 ? object->GetObjLogicAvailIndex(element, column) : index;
    return bar < 0 ? DBL_MAX : object->GetObjLogicData(element, column, bar);
}

int CBasicBlock::GetPacketTotSize(ENPacketMemoryType type, ENPacketDataType column) const
{
    const CPacketMemory* store = GetPacket(type);
    // -1 means there is no such store; an existing store reports its own size.
    return store ? store->GetPacketSize(column) : -1;
}

int CBasicBlock::GetPacketIndex(ENPacketMemoryType type, ENPacketDataType column, double value) const
{
    const CPacketMemory* store = GetPacket(type);
    return store ? store->GetPacketIndex(column, value, 1) : -1;
}

tagRATEModifyInfo CBasicBlock::GetAdjustPriceContent(int i) const
{
    if (i >= 0 && i < m_AdjustPrices.size())
        return m_AdjustPrices.at(i);
    qCWarning(lcChartPane) << "GetAdjustPriceContent" << i << "of" << m_AdjustPrices.size();
    return {};
}

tagConcernBuySell CBasicBlock::GetConcernBuySell(int n) const
{
    return m_ConcernBuySell.value(n);
}

void CBasicBlock::AddConcernBuySell(const tagConcernBuySell& entry)
{
    // The current size serves as the next key, so entries are numbered 0, 1, 2 in order of
    // arrival, which GetConcernBuySell relies on. This holds only while none is removed singly:
    // with keys 0 and 2 left, the size 2 would reuse key 2.
    m_ConcernBuySell.insert(long(m_ConcernBuySell.size()), entry);
}

int CBasicBlock::GetDateChangeIndex(double dateTime) const
{
    for (int i = 0; i < m_DateChanges.size(); ++i)
        if (m_DateChanges.at(i).dDateTime == dateTime)
            return i;
    return -1;
}

// Here i is the raw position across both kinds, unlike the n of the two filtered views. For kinds
// 30, 5, 26 the second price event is i = 2 but n = 1.
tagEventHistoryInfo CBasicBlock::GetEventHistoryData(int i) const
{
    if (i >= 0 && i < m_EventHistory.size())
        return m_EventHistory.at(i);
    qCWarning(lcChartPane) << "GetEventHistoryData" << i << "of" << m_EventHistory.size();
    return {};
}

int CBasicBlock::GetEventHistoryCOMSize() const
{
    return int(std::count_if(m_EventHistory.cbegin(), m_EventHistory.cend(), IsPriceEvent));
}

tagEventHistoryInfo CBasicBlock::GetEventHistoryCOMData(int n) const
{
    const tagEventHistoryInfo* entry = NthEvent(m_EventHistory, n, IsPriceEvent);
    return entry ? *entry : tagEventHistoryInfo();
}

int CBasicBlock::GetEventHistoryFMSize() const
{
    return int(std::count_if(m_EventHistory.cbegin(), m_EventHistory.cend(), IsFormulaEvent));
}

tagEventHistoryInfo CBasicBlock::GetEventHistoryFMData(int n) const
{
    const tagEventHistoryInfo* entry = NthEvent(m_EventHistory, n, IsFormulaEvent);
    return entry ? *entry : tagEventHistoryInfo();
}

QString CBasicBlock::GetNewsDateContent(double dateTime, int n) const
{
    int seen = 0;
    // Counts only news with this very date-time, so n restarts at 0 for each stamp. An empty
    // result can mean no such item or an item without text.
    for (const tagNEWSContentInfo& news : m_NewsContents)
        if (news.dDateTime == dateTime && seen++ == n)
            return news.strText;
    return {};
}

tagMarketMapInfo CBasicBlock::GetMarketMapInfo(int i) const
{
    if (i >= 0 && i < m_MarketMap.size())
        return m_MarketMap.at(i);
    qCWarning(lcChartPane) << "GetMarketMapInfo" << i << "of" << m_MarketMap.size();
    return {};
}

// Replaces an existing entry and never grows the list; an index equal to the size is refused with
// a warning.
void CBasicBlock::SetMarketMapInfo(int i, const tagMarketMapInfo& info)
{
    if (i >= 0 && i < m_MarketMap.size())
        m_MarketMap[i] = info;
    else
        qCWarning(lcChartPane) << "SetMarketMapInfo" << i << "of" << m_MarketMap.size();
}

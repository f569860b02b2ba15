// Query responses and real-time records written into the pane's stores and the objects'
// own series: inserts, overwrites, running sums, removals and the lists that travel with
// the data (date changes, price adjustments, axis labels).
#include "ChartPaint/BasicBlock.h"

#include "MarketSubSeries.h"

#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <cmath>

// Looks up the store and logs a warning, naming the calling method, when there is none. The caller
// must still test the result for null: the warning replaces nothing. The writers below pass
// __func__, so the log shows which operation found no store.
CPacketMemory* CBasicBlock::UpdatedStore(ENPacketMemoryType type, const char* operation) const
{
    CPacketMemory* store = GetPacket(type);
    if (!store)
        qCWarning(lcChartPane) << operation << "on the empty store" << type;
    return store;
}

// A missing store gives 0 after the warning, so nothing is written. The index goes on to the store
// without a range test here.
int CBasicBlock::InsertPacket(ENPacketMemoryType type, int index, const tagPacketCoreData& bar)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->InsertBasic(index, bar, 0) : 0;
}

int CBasicBlock::InsertPacketExtra(ENPacketMemoryType type, int index, const tagPacketCoreDataExtra& bar)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->InsertExtra(index, bar, 0) : 0;
}

int CBasicBlock::UpdatePacket(ENPacketMemoryType type, const tagPacketCoreData& bar)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->UpdateBasic(bar) : 0;
}

// A negative index chooses the store's overload without a position, while zero and above name the
// row. The sign is the only thing tested here; an index past the end is left to the store.
int CBasicBlock::UpdatePacket(ENPacketMemoryType type, const tagPacketCoreData& bar, int index)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    if (!store)
        return 0;
    return index < 0 ? store->UpdateBasic(bar) : store->UpdateBasic(index, bar);
}

int CBasicBlock::UpdatePacket(ENPacketMemoryType type, ENPacketDataType column, double value)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->Update(column, value) : 0;
}

// The store takes the position before the column, while this method takes it last. A negative
// index again selects the overload without a position.
int CBasicBlock::UpdatePacket(ENPacketMemoryType type, ENPacketDataType column, double value, int index)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    if (!store)
        return 0;
    return index < 0 ? store->Update(column, value) : store->Update(index, column, value);
}

int CBasicBlock::UpdatePacketExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->UpdateExtra(bar) : 0;
}

int CBasicBlock::UpdatePacketExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar, int index)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    if (!store)
        return 0;
    return index < 0 ? store->UpdateExtra(bar) : store->UpdateExtra(index, bar);
}

// There is no index to pass: the store picks the row itself. The same holds for the two other
// UpdatePrev methods that follow.
int CBasicBlock::UpdatePrevPacket(ENPacketMemoryType type, const tagPacketCoreData& bar)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->UpdatePrevBasic(bar) : 0;
}

int CBasicBlock::UpdatePrevPacket(ENPacketMemoryType type, ENPacketDataType column, double value)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->UpdatePrev(column, value) : 0;
}

int CBasicBlock::UpdatePrevPacketExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->UpdatePrevExtra(bar) : 0;
}

// Passes -1 as the position, the value that stands for the last row. If the store is missing, the
// warning therefore names UpdateSumPacket and not this method.
double CBasicBlock::UpdateSumLastPacket(ENPacketMemoryType type, ENPacketDataType column, double value)
{
    return UpdateSumPacket(type, column, value, -1);
}

// Without a store the answer is CHART_EMPTY_VALUE and not 0, because 0 can be a real sum. Callers
// should compare with that marker before they use the result as a number.
double CBasicBlock::UpdateSumPacket(ENPacketMemoryType type, ENPacketDataType column, double value, int index)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->UpdateSum(column, value, index) : CHART_EMPTY_VALUE;
}

double CBasicBlock::UpdateSumPrevPacket(ENPacketMemoryType type, ENPacketDataType column, double value)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->UpdatePrevSum(column, value) : CHART_EMPTY_VALUE;
}

int CBasicBlock::RemovePacket(ENPacketMemoryType type, int index)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->RemoveBasic(index) : 0;
}

int CBasicBlock::RemovePacketExtra(ENPacketMemoryType type, int index)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->RemoveExtra(index) : 0;
}

int CBasicBlock::ReversePacket(ENPacketMemoryType type)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->ReversePacket() : 0;
}

int CBasicBlock::ReversePacket(ENPacketMemoryType type, ENPacketDataType column)
{
    CPacketMemory* store = UpdatedStore(type, __func__);
    return store ? store->ReversePacket(column) : 0;
}

// Side 1 pairs the close column with the high column, and any other side pairs it with the low
// one. It works on store 0, the store that the date searches below read as the main bars.
void CBasicBlock::Set1TickCloseClone(EnFXBuySellType side)
{
    if (CPacketMemory* store = UpdatedStore(0, __func__))
        store->ClonePacket(PDT_CLOSE, side == 1 ? PDT_HIGH : PDT_LOW);
}

// Resolves block, object and element to the element's own rows, giving null as soon as one step
// fails. An element that exists but has no rows also gives null, and that case is not logged here,
// so callers must test the pointer.
CPacketMemory* CBasicBlock::ObjectElementRows(int block, int obj, int element, const char* operation) const
{
    CObjectIndex* object = FeedObject(block, obj, operation);
    const CObjectElement* item = object ? object->GetObjElement(element) : nullptr;
    // Warn only if the object was found: without it the element was never looked up, and the
    // message would name the wrong cause.
    if (object && !item)
        qCWarning(lcChartPane) << operation << "on the missing element" << element;
    return item ? item->GetElementPacket() : nullptr;
}

// An ordinary object takes the whole bar into its element 0. An object that carries market sub
// series has the bar split instead, one row for each of its lines, all inserted at the same index
// so that the lines stay in step.
int CBasicBlock::InsertObjPacket(int block, int obj, int index, const tagPacketCoreData& bar)
{
    CObjectIndex* object = FeedObject(block, obj, __func__);
    if (!object)
        return 0;
    if (!market_sub_series::Carries(*object))
        return object->InsertObjLogicBasicData(0, index, bar);
    // The result is that of the last line's insert; the earlier ones are overwritten. With no
    // lines it stays 0.
    int result = 0;
    for (int element = 0; element < market_sub_series::Lines(*object); ++element)
        result = object->InsertObjLogicBasicData(element, index, market_sub_series::Row(bar, element));
    return result;
}

// Writes one column of element 0 directly into its rows, without going through the object's own
// insert. Returns 0 when the object, the element or its rows are missing.
int CBasicBlock::InsertObjPacketData(int block, int obj, ENPacketDataType column, int index, double value, int grow)
{
    CPacketMemory* rows = ObjectElementRows(block, obj, 0, __func__);
    return rows ? rows->Insert(column, index, value, grow) : 0;
}

void CBasicBlock::UpdateObjPacketData(int block, int obj, ENPacketDataType column, double value, int index)
{
    if (CObjectIndex* object = FeedObject(block, obj, __func__))
        object->UpdateObjLogicData(0, column, index, value);
}

// The value comes before the index in this object call, while the plain update above passes the
// index first. An int and a double convert into each other, so arguments swapped between the two
// would still compile.
void CBasicBlock::UpdateAddObjPacketData(int block, int obj, ENPacketDataType column, double value, int index)
{
    if (CObjectIndex* object = FeedObject(block, obj, __func__))
        object->UpdateAddObjLogicData(0, column, value, index);
}

// A block outside the list returns 0 before FeedObject is reached. Only a valid block goes on to
// the lookup that reports a missing element.
int CBasicBlock::ReverseObjPacketData(int block, int obj, int element)
{
    if (block < 0 || block >= m_DrawBlocks.size())
        return 0;
    CPacketMemory* rows = ObjectElementRows(block, obj, element, __func__);
    return rows ? rows->ReversePacket() : 0;
}

// The type of the third argument picks the overload: an int is an element whose rows are reversed
// whole, an ENPacketDataType is a single column of element 0. Reversing one column leaves the
// others in their order, so the caller has to keep the rows matched.
int CBasicBlock::ReverseObjPacketData(int block, int obj, ENPacketDataType column)
{
    if (block < 0 || block >= m_DrawBlocks.size())
        return 0;
    CPacketMemory* rows = ObjectElementRows(block, obj, 0, __func__);
    return rows ? rows->ReversePacket(column) : 0;
}

// Common last step of the insert methods below. With calc 1 and at least one bar,
// AdjustMarketDTList runs before AfterUserData, so that the follow-up works on the adjusted
// object. The block is not tested here: at() needs a valid one, which the callers establish first.
int CBasicBlock::AlignedAfterInsert(int block, CObjectIndex* object, int element, int result, int calc)
{
    if (calc == 1 && m_PacketTotSize >= 1)
        m_DrawBlocks.at(block)->AdjustMarketDTList(object, 0);
    return AfterUserData(m_DrawBlocks.at(block), object, element, result, calc);
}

namespace {

// The record a market field becomes: its value as the close.
tagPacketCoreData MarketFieldRow(double dateTime, double value)
{
    // Only the date and the close are filled in; the other columns keep what a new record starts
    // with.
    tagPacketCoreData row;
    row.dDateTime = dateTime;
    row.dClose = value;
    return row;
}

} // namespace

// Spreads one bar over six elements: field 1 goes to element 0, field 2 to element 1, and so on up
// to field 6 in element 5. A bar with only fields 1 and 4 set therefore inserts into elements 0
// and 3 alone. A bad block or a missing object returns -1.
int CBasicBlock::InsertMarketDataBasic(int block, int obj, int countElement, int index, const tagPacketCoreData& bar,
                                       int calc)
{
    if (block < 0 || block >= m_DrawBlocks.size())
        return -1;
    CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(obj);
    if (!object)
        return -1;
    // Stays -1 if all six fields are empty; otherwise it holds the result of the last insert made.
    // The follow-up runs in both cases.
    int result = -1;
    for (int field = 0; field < 6; ++field) {
        const double value = bar.field(field + 1);
        if (value != CHART_EMPTY_VALUE)
            result = object->InsertObjLogicBasicData(field, index, MarketFieldRow(bar.dDateTime, value));
    }
    // countElement is used only here, for the follow-up; the inserts above choose their elements
    // from the field number.
    return AlignedAfterInsert(block, object, countElement, result, calc);
}

// Counterpart of InsertMarketDataBasic with the same pairing of field and element. An empty field
// leaves the stored row as it was, and an element without rows is passed over. No follow-up runs
// after an update.
void CBasicBlock::UpdateMarketDataBasic(int block, int obj, int, const tagPacketCoreData& bar, int index)
{
    if (block < 0 || block >= m_DrawBlocks.size())
        return;
    CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(obj);
    if (!object)
        return;
    for (int field = 0; field < 6; ++field) {
        const double value = bar.field(field + 1);
        const CObjectElement* item = object->GetObjElement(field);
        CPacketMemory* rows = item ? item->GetElementPacket() : nullptr;
        if (value == CHART_EMPTY_VALUE || !rows)
            continue;
        const tagPacketCoreData row = MarketFieldRow(bar.dDateTime, value);
        if (index < 0)
            rows->UpdateBasic(row);
        else
            rows->UpdateBasic(index, row);
    }
}

// Puts the whole bar into the one element given, unlike the market insert, which splits it. A
// missing object gives -1 and skips the follow-up.
int CBasicBlock::InsertUserDataBasic(int block, int obj, int element, int index, const tagPacketCoreData& bar,
                                     int calc)
{
    CObjectIndex* object = FeedObject(block, obj, __func__);
    if (!object)
        return -1;
    const int inserted = object->InsertObjLogicBasicData(element, index, bar);
    return AlignedAfterInsert(block, object, element, inserted, calc);
}

// Turns the name into a block and a position, then hands over to the overload above. The two
// outputs are used only when the lookup does not return -1.
int CBasicBlock::InsertUserDataBasic(const QString& name, int element, int index, const tagPacketCoreData& bar,
                                     int calc)
{
    int block = -1;
    int position = -1;
    if (GetUserDataPacket(name, block, position) == -1)
        return -1;
    return InsertUserDataBasic(block, position, element, index, bar, calc);
}

// Inserts a bare value into the close column, so no date comes with it.
int CBasicBlock::InsertUserDataValue(const QString& name, int element, int index, double value, int calc)
{
    int block = -1;
    int position = -1;
    if (GetUserDataPacket(name, block, position) == -1)
        return -1;
    CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(position);
    CPacketMemory* rows = ObjectElementRows(block, position, element, __func__);
    // Missing rows count as 0 inserted, and the follow-up still runs with that result.
    const int inserted = rows ? rows->Insert(PDT_CLOSE, index, value, 1) : 0;
    return AlignedAfterInsert(block, object, element, inserted, calc);
}

// A bad block or a missing object ends the call without a message, because both are tested before
// ObjectElementRows. A missing element does get its warning there.
void CBasicBlock::UpdateUserDataBasic(int block, int obj, int element, const tagPacketCoreData& bar, int index)
{
    if (block < 0 || block >= m_DrawBlocks.size() || !m_DrawBlocks.at(block)->GetIndexObject(obj))
        return;
    CPacketMemory* rows = ObjectElementRows(block, obj, element, __func__);
    if (!rows)
        return;
    if (index < 0)
        rows->UpdateBasic(bar);
    else
        rows->UpdateBasic(index, bar);
}

void CBasicBlock::UpdateUserDataBasic(const QString& name, int element, const tagPacketCoreData& bar, int index)
{
    int block = -1;
    int position = -1;
    if (GetUserDataPacket(name, block, position) != -1)
        UpdateUserDataBasic(block, position, element, bar, index);
}

// The element is not looked up here; it goes to the object together with the column. The object
// call wants the index before the value, the reverse of the order callers use here.
void CBasicBlock::UpdateUserDataValue(int block, int obj, int element, double value, ENPacketDataType column,
                                      int index)
{
    if (block < 0 || block >= m_DrawBlocks.size())
        return;
    if (CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(obj))
        object->UpdateObjLogicData(element, column, index, value);
}

void CBasicBlock::UpdateUserDataValue(const QString& name, int element, double value, ENPacketDataType column,
                                      int index)
{
    if (CObjectIndex* object = FindUserDataObject(name))
        object->UpdateObjLogicData(element, column, index, value);
}

void CBasicBlock::SetObjLogicNewTimerDT(int block, int obj, double dateTime)
{
    if (CObjectIndex* object = FeedObject(block, obj, __func__))
        object->SetObjLogicNewTimerDT(dateTime);
}

// Sets the same thing as SetObjLogicNewTimerDT, but finds the object through the block list after
// its own range test instead of through FeedObject.
void CBasicBlock::SetObjPacketNewTimerDT(int block, int obj, double dateTime)
{
    if (block < 0 || block >= m_DrawBlocks.size())
        return;
    if (CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(obj))
        object->SetObjLogicNewTimerDT(dateTime);
}

// The compare index is its own numbering, resolved by GetCompareSubObject, and not a position
// within a block.
void CBasicBlock::SetCompareSubNewTimerDT(int compareIndex, double dateTime)
{
    if (CObjectIndex* object = GetCompareSubObject(compareIndex))
        object->SetObjLogicNewTimerDT(dateTime);
}

// Moves the object's price adjustments back by one bar, as is needed once one bar has left the
// front of the series: entries at bars 5 and 12 become 4 and 11. An entry at bar 0 becomes -1 and
// stays in the list.
void CBasicBlock::RemoveAdjustIndex(int block, int obj)
{
    CObjectIndex* object = FeedObject(block, obj, __func__);
    for (int i = 0; object && i < object->GetAdjustPriceCount(); ++i) {
        // The entry is changed in a local record, so it has to be written back with
        // SetAdjustPriceContent to take effect.
        tagRATEModifyInfo info = object->GetAdjustPriceContent(i);
        --info.nIndex;
        object->SetAdjustPriceContent(i, info);
    }
}

// The same shift for the pane's own list, done in place through the reference. Objects keep
// separate lists, which this call does not touch.
void CBasicBlock::RemoveAdjustIndex()
{
    for (tagRATEModifyInfo& info : m_AdjustPrices)
        --info.nIndex;
}

// Gives the position of the first bar whose day equals the date, or -1 if there is no such bar or
// no main store. A stored YYYYMMDDhhmmss divided by 1000000 and truncated leaves YYYYMMDD, so the
// argument must be a plain date without a time. The search runs through the bars from position 0.
int CBasicBlock::FirstBarOfDay(double date) const
{
    const CPacketMemory* main = GetPacket(0);
    for (int i = 0; main && i < main->GetPacketSize(); ++i)
        if (std::trunc(main->GetValue(PDT_DATETIME, i) / 1000000.0) == date)
            return i;
    return -1;
}

namespace {

tagRATEModifyInfo AdjustRecord(int index, double value, double ratio, unsigned long setting, const QString& text,
                               ENRateModifyType type)
{
    tagRATEModifyInfo info;
    info.nIndex = index;
    info.dValue = value;
    info.dRatio = ratio;
    info.nSetting = setting;
    info.strText = text;
    info.nKind = type;
    return info;
}

// Without a main store the day is CHART_EMPTY_VALUE, which equals no real date, so the comparisons
// in the callers fail as they should.
double DayOfBar(const CPacketMemory* main, int index)
{
    return main ? std::trunc(main->GetValue(PDT_DATETIME, index) / 1000000.0) : CHART_EMPTY_VALUE;
}

} // namespace

// For period types below 4 the list holds at most one entry for a day already placed: a new one
// for the same day replaces the old one, and pos is then ignored. Otherwise the entry is inserted
// at pos. The return value is the list's size, which a replacement leaves unchanged.
int CBasicBlock::InsertAdjustPriceContent(int pos, int index, double date, const QString& text, double value,
                                          ENRateModifyType type, unsigned long setting, double ratio)
{
    tagRATEModifyInfo info = AdjustRecord(index, value, ratio, setting, text, type);
    // With an empty list this step is skipped, so the first entry keeps the index the caller gave.
    if (m_PacketPeriodType < 4 && !m_AdjustPrices.isEmpty()) {
        const int bar = FirstBarOfDay(date);
        if (bar >= 0) {
            // The day's first bar takes the place of the caller's index. If the date has no bar,
            // the caller's index stays.
            info.nIndex = bar;
            const CPacketMemory* main = GetPacket(0);
            for (tagRATEModifyInfo& existing : m_AdjustPrices) {
                // A record stores no date, so its day is read from the bar it stands on. This
                // relies on the indexes being kept in step with the main store.
                if (DayOfBar(main, existing.nIndex) == date) {
                    existing = info;
                    return int(m_AdjustPrices.size());
                }
            }
        }
    }
    // A pos below 0 or beyond the end appends instead of failing; a pos equal to the size also
    // lands at the end.
    if (pos >= 0 && pos <= m_AdjustPrices.size())
        m_AdjustPrices.insert(pos, info);
    else
        m_AdjustPrices.append(info);
    return int(m_AdjustPrices.size());
}

// Version for an object's own list. The new entry is compared with the last one only, not with the
// whole list: if the last entry stands on the same day it is replaced, and an earlier entry of
// that day is left alone.
int CBasicBlock::InsertAdjustPriceContentObj(int block, int obj, int pos, int index, double date, const QString& text,
                                             double value, ENRateModifyType type, unsigned long setting, double ratio)
{
    CObjectIndex* object = FeedObject(block, obj, __func__);
    if (!object)
        return 0;
    tagRATEModifyInfo info = AdjustRecord(index, value, ratio, setting, text, type);
    const int count = object->GetAdjustPriceCount();
    if (m_PacketPeriodType < 4 && count > 0) {
        const int bar = FirstBarOfDay(date);
        if (bar >= 0) {
            info.nIndex = bar;
            if (DayOfBar(GetPacket(0), object->GetAdjustPriceContent(count - 1).nIndex) == date) {
                object->SetAdjustPriceContent(count - 1, info);
                return count;
            }
        }
    }
    return object->InsertAdjustPriceContent(pos, info);
}

// Finds the bar from a full date-time and inserts without merging entries of one day. The index is
// -1 if there is no main store.
int CBasicBlock::InsertAdjustPriceContentObj(int block, int obj, int pos, double dateTime, const QString& text,
                                             double value, ENRateModifyType type, unsigned long setting, double ratio)
{
    CObjectIndex* object = FeedObject(block, obj, __func__);
    if (!object)
        return 0;
    const CPacketMemory* main = GetPacket(0);
    const int index = main ? main->FindValuePos(PDT_DATETIME, dateTime, 1) : -1;
    return object->InsertAdjustPriceContent(pos, AdjustRecord(index, value, ratio, setting, text, type));
}

// Keeps one entry for each date-time: a date already listed only gets its new bar index. A
// negative index is raised to 0, which keeps real entries apart from the fillers below, whose
// index is -1.
void CBasicBlock::InsertDateChangeInfo(int pos, int index, double dateTime)
{
    index = std::max(index, 0);
    // This comes before the test of pos, so an existing date can be refreshed whatever pos is,
    // even a negative one.
    for (tagDATEChangeInfo& info : m_DateChanges) {
        if (info.dDateTime == dateTime) {
            info.nIndex = index;
            return;
        }
    }
    if (pos < 0) {
        qCWarning(lcChartPane) << "InsertDateChangeInfo at" << pos;
        return;
    }
    // QList::insert needs a position within the list, so the gap is filled first. With 2 entries
    // and pos 5, three fillers take places 2 to 4 and the new entry goes to 5, making 6.
    while (m_DateChanges.size() < pos)
        m_DateChanges.append(tagDATEChangeInfo{-1, CHART_EMPTY_VALUE, 0.0});
    m_DateChanges.insert(pos, tagDATEChangeInfo{index, dateTime, 0.0});
}

namespace {

// Replaces an existing label and never lengthens the list. A negative index means the last label:
// with three labels, -1 writes label 2, while 3 returns -1. Success returns 1.
int ReplaceLabel(QStringList& labels, const QString& text, int index)
{
    if (index >= labels.size())
        return -1;
    // Reached only with a negative index, since zero or above on an empty list has already
    // returned. Without this test, the last position would work out as -1.
    if (labels.isEmpty()) {
        qCWarning(lcChartPane) << "label" << index << "of no labels";
        return -1;
    }
    labels[index < 0 ? labels.size() - 1 : index] = text;
    return 1;
}

} // namespace

// SetSI_DataRegionString searches these labels when it is called; changing a label here does not
// move a region that is already placed.
int CBasicBlock::UpdateUserXDTString(const QString& text, int index)
{
    return ReplaceLabel(m_UserXDTStrings, text, index);
}

int CBasicBlock::UpdateUserYDTString(const QString& text, int index)
{
    return ReplaceLabel(m_UserYDTStrings, text, index);
}

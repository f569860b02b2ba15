/*
 * Feeds bars into the pane's packet stores and into the objects drawn in its blocks. The plain
 * store calls look a slot up and hand the bar over, while the object calls resolve a block and
 * position first and then write to the object's rows. The timer and tick paths do both: they grow
 * or update a store, then walk m_DrawBlocks so that the compared and market objects follow it.
 * Stores are not created on demand, so CreatePacketAllList has to run before feeding; a bar for an
 * empty slot is dropped.
 */
#include "ChartPaint/BasicBlock.h"

#include "MarketSubSeries.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "LeadingNumber.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

namespace {

// A time of day outside the window start-end (HHMM); a window across midnight has
// end < start. Equal bounds hold every time.
bool OutsideWindow(int hhmm, int start, int end)
{
    if (start == end)
        return false;
    // Both bounds count as inside: with 900 to 1530, the times 900 and 1530 pass and 1531 is
    // outside.
    if (end > start)
        return hhmm > end || hhmm < start;
    // Across midnight a time is outside when it lies in the gap between the bounds: with 1800 to
    // 500, 1200 is outside, while 2300 and 300 are inside.
    return hhmm > end && hhmm < start;
}

// Packs the time as HHMM, so 9:05 gives 905. Such numbers can be compared but not subtracted: 900
// minus 859 is 41, not one minute.
int TimeOfDay(double dateTime)
{
    return GetHour(dateTime) * 100 + GetMinute(dateTime);
}

// The element's own rows, for the appends the descriptor has no shifting form of.
CPacketMemory* ElementRows(CObjectIndex* object, int element)
{
    // A missing element gives null instead of a crash, so callers have to test the result before
    // using it.
    CObjectElement* item = object->GetObjElement(element);
    return item ? item->GetElementPacket() : nullptr;
}

// The bar appended to the element and its oldest row dropped, the row count kept.
void ShiftElementBar(CObjectIndex* object, const tagPacketCoreData& bar)
{
    if (CPacketMemory* rows = ElementRows(object, 0))
        rows->AddShiftBasic(bar, 1);
}

// Sets the time and the four prices. Volume and dExtra are not assigned here, so a caller that
// needs particular values sets them on the returned bar.
tagPacketCoreData FillBar(double dateTime, double value)
{
    tagPacketCoreData bar;
    bar.dDateTime = dateTime;
    bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = value;
    return bar;
}

// Decides which objects AddTimerPacket extends. An indicator qualifies just when its data kind is
// 6 and the pane's empty-fill type is 1; the three compare and market kinds qualify regardless.
bool TakesTimerBars(const CObjectIndex& object, int emptyFillDataType)
{
    switch (object.GetObjectKindType()) {
    case OBJECT_KIND_COMPARE:
    case OBJECT_KIND_MARKET:
    case OBJECT_KIND_COMPARE_ANALYSIS:
        return true;
    case OBJECT_KIND_INDICATOR:
        return object.GetObjDataKindType() == 6 && emptyFillDataType == 1;
    default:
        return false;
    }
}

} // namespace

void CBasicBlock::CreatePacketAllList()
{
    // Deleting a null slot does nothing, so this works both on first use and as a full restart. A
    // pointer to an old store kept elsewhere dangles afterwards.
    for (CPacketMemory*& store : m_PacketMemory) {
        delete store;
        store = new CPacketMemory();
    }
}

void CBasicBlock::ClearPacketType(ENPacketMemoryType type)
{
    if (CPacketMemory* store = GetPacket(type))
        store->ClearPacket();
}

void CBasicBlock::ClearBasicData(ENPacketMemoryType type, int reset)
{
    ClearPacketType(type);
    // The counters and the index range belong to the block and not to one store, so a reset of 1
    // wipes them whichever type is cleared. Other values empty the rows and leave them alone.
    if (reset != 1)
        return;
    m_PacketTotSize = 0;
    m_nPrivatePacketCount = 0;
    m_StartIndex = -1;
    m_EndIndex = -1;
}

void CBasicBlock::DeletePacketType(ENPacketMemoryType type)
{
    // An invalid type or an already empty slot is ignored, so a repeated call does no harm. The
    // slot stays null afterwards, and feeds into it are dropped until a new store is created.
    if (type < 0 || type >= PACKET_MEMORY_COUNT || !m_PacketMemory[type])
        return;
    m_PacketMemory[type]->ClearPacket();
    delete m_PacketMemory[type];
    m_PacketMemory[type] = nullptr;
}

void CBasicBlock::DeletePacketAllList()
{
    for (CPacketMemory*& store : m_PacketMemory) {
        if (!store)
            continue;
        store->DeletePacket();
        delete store;
        store = nullptr;
    }
    // With the stores gone, the sizes and indexes derived from them must not survive, as they
    // would point at rows that no longer exist. The objects in m_DrawBlocks are left in place.
    m_DrawBlockCount = 0;
    m_PacketTotSize = 0;
    m_FullSizeStatus = 0;
    m_StartIndex = -1;
    m_EndIndex = -1;
}

namespace {

// The store of a slot, logged when the caller feeds one it never created.
CPacketMemory* FedStore(CPacketMemory* store, int type, const char* operation)
{
    // The warning does not stop the call: null is still returned, and the caller's own test skips
    // the append. The operation text is the caller's __func__, which is the same for overloads of
    // one name.
    if (!store)
        qCWarning(lcChartPane) << operation << "into the empty store" << type;
    return store;
}

} // namespace


void CBasicBlock::AddPacket(ENPacketMemoryType type, const tagPacketCoreData& bar)
{
    if (CPacketMemory* store = FedStore(GetPacket(type), type, __func__))
        store->AddBasic(bar);
}

// Writes a single column, so a full row takes one call for each column that is to hold a value.
void CBasicBlock::AddPacket(ENPacketMemoryType type, ENPacketDataType column, double value, int grow)
{
    if (CPacketMemory* store = FedStore(GetPacket(type), type, __func__))
        store->Add(column, value, grow);
}

void CBasicBlock::AddPacketExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar)
{
    if (CPacketMemory* store = FedStore(GetPacket(type), type, __func__))
        store->AddExtra(bar);
}

// The position is passed through unchecked; just the store slot is tested here.
void CBasicBlock::AddPacketReverse(ENPacketMemoryType type, const tagPacketCoreData& bar, int position)
{
    if (CPacketMemory* store = FedStore(GetPacket(type), type, __func__))
        store->AddBasicReverse(bar, position);
}

void CBasicBlock::AddPacketReverseExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar, int position)
{
    if (CPacketMemory* store = FedStore(GetPacket(type), type, __func__))
        store->AddExtraReverse(bar, position);
}

// Shifting by 1 drops the oldest row as the bar is added, which keeps the length of the store.
void CBasicBlock::AddShiftPacket(ENPacketMemoryType type, const tagPacketCoreData& bar)
{
    if (CPacketMemory* store = FedStore(GetPacket(type), type, __func__))
        store->AddShiftBasic(bar, 1);
}

void CBasicBlock::AddShiftPacket(ENPacketMemoryType type, ENPacketDataType column, double value)
{
    if (CPacketMemory* store = FedStore(GetPacket(type), type, __func__))
        store->AddShift(column, value, 1);
}

void CBasicBlock::AddShiftPacketExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar)
{
    if (CPacketMemory* store = FedStore(GetPacket(type), type, __func__))
        store->AddShiftExtra(bar, 1);
}

// The block index is checked before the list is accessed, since at() does not tolerate a bad
// index. The position goes to the block as it is. Null tells the callers to return -1.
CObjectIndex* CBasicBlock::FeedObject(int block, int position, const char* operation) const
{
    return CheckBlockIndex(block, operation) ? m_DrawBlocks.at(block)->GetIndexObject(position) : nullptr;
}

int CBasicBlock::AddObjPacketData(int block, int position, const tagPacketCoreData& bar)
{
    CObjectIndex* object = FeedObject(block, position, __func__);
    if (!object)
        return -1;
    // An object that carries sub-series has its bar split over several elements. The arguments ask
    // for a forward append (reverse 0, at -1) without matching the dates to the main series
    // (adjust 0).
    if (market_sub_series::Carries(*object))
        return AddMarketDataBasic(block, position, -1, bar, 0, -1, 0);
    return object->AddObjLogicBasicData(0, bar);
}

int CBasicBlock::AddObjPacketData(int block, int position, ENPacketDataType column, double value, int grow)
{
    CObjectIndex* object = FeedObject(block, position, __func__);
    if (!object)
        return -1;
    // The column goes straight into the rows of element 0, so the sub-series split of the
    // whole-bar overload does not apply here.
    CPacketMemory* rows = ElementRows(object, 0);
    return rows ? rows->Add(column, value, grow) : -1;
}

int CBasicBlock::AddObjPacketDataReverse(int block, int position, const tagPacketCoreData& bar, int at)
{
    CObjectIndex* object = FeedObject(block, position, __func__);
    if (!object)
        return -1;
    // As with the single column, the bar goes into element 0's rows directly, at the given
    // position and without the split.
    CPacketMemory* rows = ElementRows(object, 0);
    return rows ? rows->AddBasicReverse(bar, at) : -1;
}

int CBasicBlock::AddObjPacketSameLastData(int block, int position, ENPacketDataType column, int grow)
{
    CObjectIndex* object = FeedObject(block, position, __func__);
    if (!object)
        return -1;
    CPacketMemory* rows = ElementRows(object, 0);
    return rows ? rows->AddSameLast(column, grow) : -1;
}

int CBasicBlock::AddShiftObjPacketData(int block, int position, const tagPacketCoreData& bar)
{
    CObjectIndex* object = FeedObject(block, position, __func__);
    if (!object)
        return -1;
    return object->AddShiftObjLogicBasicData(0, bar);
}

int CBasicBlock::AddShiftObjPacketData(int block, int position, ENPacketDataType column, double value)
{
    CObjectIndex* object = FeedObject(block, position, __func__);
    if (!object)
        return -1;
    // Element 0 and the column: the column is no element index.
    return object->AddShiftObjLogicData(0, column, value);
}

int CBasicBlock::AddShiftObjPacketSameLastData(int block, int position, ENPacketDataType column)
{
    CObjectIndex* object = FeedObject(block, position, __func__);
    if (!object)
        return -1;
    CPacketMemory* rows = ElementRows(object, 0);
    if (!rows)
        return -1;
    // The row count is read after the shift and returned, so the caller gets a length here and -1
    // for a missing object or element.
    rows->AddShiftSameLast(column, 1);
    return rows->GetPacketSize();
}

namespace {

// The first compared or market object of the keys, block by block; null none.
CObjectIndex* FindKeyedObject(const QList<CDrawBlock*>& blocks, const QString& code, QChar market,
                              const QString& task, const QString& division, int timeSeries)
{
    // Blocks are searched in list order and the search stops at the first hit, so a second object
    // with the same keys in a later block is not fed.
    for (CDrawBlock* block : blocks) {
        const int position = block->FindCompareObject(code, market, task, division, timeSeries);
        if (position >= 0)
            return block->GetIndexObject(position);
    }
    return nullptr;
}

} // namespace

int CBasicBlock::AddObjPacketData(const QString& code, QChar market, const QString& task, const QString& division,
                                  int timeSeries, const tagPacketCoreData& bar)
{
    // An analysis chart refuses keyed feeds with -1. Otherwise the result is 0 whether or not an
    // object matched, so 0 is no proof that the bar was stored.
    if (m_AnalysisChart)
        return -1;
    if (CObjectIndex* object = FindKeyedObject(m_DrawBlocks, code, market, task, division, timeSeries))
        object->AddObjLogicBasicData(0, bar);
    return 0;
}

int CBasicBlock::AddShiftObjPacketData(const QString& code, QChar market, const QString& task,
                                       const QString& division, int timeSeries, const tagPacketCoreData& bar)
{
    if (m_AnalysisChart)
        return -1;
    if (CObjectIndex* object = FindKeyedObject(m_DrawBlocks, code, market, task, division, timeSeries))
        object->AddShiftObjLogicBasicData(0, bar);
    return 0;
}

// Bounds in HHMM form, read by AddTimerPacket to blank bars outside them. Setting both to the same
// value turns that filter off.
void CBasicBlock::SetMainStartEndTime(int start, int end)
{
    m_MainStartTime = start;
    m_MainEndTime = end;
}

// Adds a timer bar by one of two routes. Cycle and empty-fill charts use stores 0 and 7 and return
// early; other charts write to the given store and then bring the objects up to its length. A
// shift other than 0 drops the oldest row for the new one.
int CBasicBlock::AddTimerPacket(ENPacketMemoryType type, const tagPacketCoreData& bar, int shift)
{
    // The cycle chart and the empty-fill chart keep their timer bars in the main store and
    // the special charts' store 7.
    if (m_PriceKind == 17 || m_EmptyFillChart) {
        CPacketMemory* main = GetPacket(0);
        CPacketMemory* special = GetPacket(7);
        if (!main || !special) {
            qCWarning(lcChartPane) << "AddTimerPacket without the main or the special-chart store";
            return 0;
        }
        if (shift)
            main->AddShiftBasic(bar, 1);
        else
            main->AddBasic(bar);
        const int last = special->GetLastAvailIndex(PDT_CLOSE);
        // Store 7 may hold rows beyond its last usable close, and these are filled before it
        // grows. With m_PacketTotSize 100 and a last close at 97, 97 is below 99, so row 98 takes
        // the bar. The result is 0 here although the main store already has the bar.
        if (last < m_PacketTotSize - 1) {
            if (shift == 0)
                special->UpdateBasic(last + 1, bar);
            return 0;
        }
        // Once store 7 is filled, just the cycle chart appends to it; an empty-fill chart leaves
        // it unchanged.
        if (m_PriceKind == 17) {
            special->AddBasic(bar);
            // The cycle chart's item series follow with a flat bar each.
            if (m_CalcBlocks[0])
                m_CalcBlocks[0]->AddTimerPacket(bar.dDateTime);
        }
        return 1;
    }

    CPacketMemory* store = GetPacket(type);
    if (!store) {
        qCWarning(lcChartPane) << "AddTimerPacket into the empty store" << type;
        return 0;
    }
    // A copy is needed because the values may be blanked below and the caller's bar is const.
    tagPacketCoreData fed = bar;
    const int hhmm = TimeOfDay(bar.dDateTime);
    // A bar outside the trading window keeps its time but loses its prices. With 900 to 1530, a
    // bar at 1545 still adds a row to the time axis, with empty prices and volume 0.
    if (OutsideWindow(hhmm, m_MainStartTime, m_MainEndTime)) {
        fed.dOpen = fed.dHigh = fed.dLow = fed.dClose = fed.dExtra = CHART_EMPTY_VALUE;
        fed.dVolume = 0.0;
    }
    // A timer that fires again for the time of the last row updates that row, so the time is not
    // entered twice in succession.
    if (store->GetLastValue(PDT_DATETIME) == fed.dDateTime)
        store->UpdateBasic(fed);
    else if (shift)
        store->AddShiftBasic(fed, 1);
    else
        store->AddBasic(fed);
    // This is the length the objects have to reach, so it must be read after the store has taken
    // the bar.
    const int n = store->GetPacketSize(PDT_CLOSE);
    if (m_AnalysisChart)
        return 1;

    const int paneMarket = LeadingNumber(m_BaseCodeMarket);
    const double dateTime = fed.dDateTime;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        for (CObjectIndex* object : std::as_const(block->m_arrObject)) {
            if (!TakesTimerBars(*object, m_EmptyFillDataType))
                continue;
            const int kind = object->GetObjectKindType();
            const int c = object->GetObjPacketCount(0, PDT_CLOSE);
            // An object gets one pass for each row it is short of the store: with n 101 and c 100
            // one pass, and with c already at 101 none.
            for (int i = c; i < n; ++i) {
                // The descriptor's timer append repeats the last bar whether or not the bar
                // lies in the object's own window.
                if (kind == OBJECT_KIND_MARKET) {
                    const int fill = object->GetObjFillDataType();
                    // Fill type 1 repeats the last bar, 0 writes zeros and 2 writes empty values.
                    // Another type adds nothing.
                    if (fill == 1) {
                        if (shift) {
                            tagPacketCoreData last = object->GetObjLogicBasicData(0, -1);
                            // The copied bar still has its old time, so it is restamped before it
                            // is shifted in.
                            last.dDateTime = dateTime;
                            ShiftElementBar(object, last);
                        } else {
                            object->AddObjLogicTimerSameBasic(0, dateTime);
                        }
                    } else if (fill == 0 || fill == 2) {
                        const double value = fill == 0 ? 0.0 : CHART_EMPTY_VALUE;
                        if (shift)
                            ShiftElementBar(object, FillBar(dateTime, value));
                        else
                            object->AddObjLogicTimerFillValue(0, dateTime, value);
                    }
                    continue;
                }
                if (shift) {
                    ShiftElementBar(object, object->GetObjLogicBasicData(0, -1));
                    continue;
                }
                if (kind != OBJECT_KIND_COMPARE) {
                    object->AddObjLogicTimerSameBasic(0, dateTime);
                    continue;
                }
                // An object already stamped with this time is left alone. A compared object
                // several rows behind therefore gains one bar in this call, not several with equal
                // times.
                if (object->GetObjLogicData(0, PDT_DATETIME, -1) == dateTime)
                    continue;
                // An industry index and an item of another market do not move together.
                const int market = LeadingNumber(object->GetObjCompMarket());
                // Two different markets still follow each other when both or neither are industry
                // markets. The comparison with 0 turns the results into booleans, since two
                // different nonzero values would otherwise count as unequal.
                if (market != paneMarket && (IsIndustryMarket(market) != 0) != (IsIndustryMarket(paneMarket) != 0))
                    continue;
                if (m_ChartFrameType != 0) {
                    object->AddObjLogicTimerSameBasic(0, dateTime);
                    continue;
                }
                // No trade took place, so the new bar is flat at the last close: after open 100,
                // high 105, low 98 and close 103, all four prices become 103 with volume 0. dExtra
                // is carried over.
                const tagPacketCoreData last = object->GetObjLogicBasicData(0, -1);
                tagPacketCoreData flat = FillBar(dateTime, last.dClose);
                flat.dVolume = 0.0;
                flat.dExtra = last.dExtra;
                object->AddObjLogicBasicData(0, flat);
            }
        }
    }
    return 1;
}

namespace {

// The row of the element whose date-time is dateTime; -1 none.
int FindObjectRow(CObjectIndex* object, double dateTime)
{
    const CPacketMemory* rows = ElementRows(object, 0);
    if (!rows)
        return -1;
    // The search runs from the newest row, so the latest of several equal times wins. The
    // comparison is exact, so the time must be the very same double that was stored.
    for (int i = rows->GetPacketSize() - 1; i >= 0; --i)
        if (rows->GetValue(PDT_DATETIME, i) == dateTime)
            return i;
    return -1;
}

} // namespace

// Enters a tick that belongs either to the main series (mode 1) or to the object at block and
// position. If its time is already there, that row is updated and nothing grows; otherwise the
// store and the compared and market objects are extended.
int CBasicBlock::AddTickCOMARKETPacket(int block, int position, ENPacketMemoryType type,
                                       const tagPacketCoreData& bar, int mode, int shift)
{
    CPacketMemory* store = GetPacket(type);
    if (!store) {
        qCWarning(lcChartPane) << "AddTickCOMARKETPacket into the empty store" << type;
        return 0;
    }
    int n = store->GetPacketSize(PDT_CLOSE);
    if (mode == 1) {
        // In mode 1 the time is looked up in the main series itself, and a hit needs no change to
        // the objects.
        const int row = FindDateTimeIndex(bar.dDateTime, 0, 0, 1);
        if (row >= 0) {
            store->UpdateBasic(row, bar);
            return 1;
        }
        if (shift)
            store->AddShiftBasic(bar, 1);
        else
            store->AddBasic(bar);
        ++n;
    } else {
        // Without rows there is no last bar to repeat for the main series, so the tick is refused.
        if (n <= 0 || !CheckBlockIndex(block, "AddTickCOMARKETPacket"))
            return 0;
        CObjectIndex* target = m_DrawBlocks.at(block)->GetIndexObject(position);
        if (!target)
            return 0;
        const int row = FindObjectRow(target, bar.dDateTime);
        if (row >= 0) {
            if (CPacketMemory* rows = ElementRows(target, 0))
                rows->UpdateBasic(row, bar);
            return 1;
        }
        // The main series gains a row for the tick: its last bar again, at the tick's time.
        if (shift)
            store->AddShiftLastBasic(1);
        else
            store->AddLastBasic();
        // The repeated bar still carries the previous time and has to be moved to the tick's.
        store->SetValue(PDT_DATETIME, store->GetPacketSize() - 1, bar.dDateTime);
    }
    if (m_AnalysisChart)
        return 0;

    int result = 0;
    // The lookup is repeated with a plain range test, because mode 1 comes here without the block
    // having been checked. A null target is harmless: no object in the list equals it.
    CObjectIndex* target = block >= 0 && block < m_DrawBlocks.size() ? m_DrawBlocks.at(block)->GetIndexObject(position)
                                                                       : nullptr;
    for (CDrawBlock* each : std::as_const(m_DrawBlocks)) {
        for (CObjectIndex* object : std::as_const(each->m_arrObject)) {
            const int kind = object->GetObjectKindType();
            if (kind != OBJECT_KIND_COMPARE && kind != OBJECT_KIND_MARKET)
                continue;
            result = 1;
            const int c = object->GetObjPacketCount(0, PDT_CLOSE);
            if (mode == 0) {
                if (n > c && c != -1)
                    for (int i = 0; i < n - c - 1; ++i)
                        object->AddObjLogicSameLastBasic(0);
                // The target receives the real tick. The other objects repeat their last bar,
                // restamped, so that they also have a row at this time.
                if (object == target) {
                    if (shift)
                        object->AddShiftObjLogicBasicData(0, bar);
                    else
                        object->AddObjLogicBasicData(0, bar);
                } else {
                    object->AddObjLogicSameLastBasic(0);
                    object->UpdateObjLogicData(0, PDT_DATETIME, -1, bar.dDateTime);
                }
            } else if (mode == 1) {
                // The tick is the main series' own, so the objects have no new value and repeat
                // their last one at its time.
                if (shift)
                    ShiftElementBar(object, object->GetObjLogicBasicData(0, -1));
                else
                    object->AddObjLogicSameLastBasic(0);
                object->UpdateObjLogicData(0, PDT_DATETIME, -1, bar.dDateTime);
            }
        }
    }
    return result;
}

int CBasicBlock::AddMarketDataBasic(int block, int position, int, const tagPacketCoreData& bar, int reverse, int at,
                                    int adjust)
{
    if (block < 0 || block >= m_DrawBlocks.size())
        return -1;
    CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(position);
    if (!object)
        return -1;
    int result = -1;
    for (int element = 0; element < market_sub_series::Lines(*object); ++element) {
        const tagPacketCoreData one = market_sub_series::Row(bar, element);
        // A line with no value in this bar gets no row, so the elements of one object can differ
        // in length. The result is that of the last line written, or -1 if none was.
        if (one.dClose == CHART_EMPTY_VALUE)
            continue;
        if (reverse) {
            CPacketMemory* rows = ElementRows(object, element);
            result = rows ? rows->AddBasicReverse(one, at) : -1;
        } else {
            result = object->AddObjLogicBasicData(element, one);
        }
    }
    // The object's date-times matched to the main series; the result is its row count then.
    if (adjust == 1 && m_PacketTotSize > 0) {
        m_DrawBlocks.at(block)->AdjustMarketDTList(object, 0);
        result = object->GetObjPacketCount(0, PDT_CLOSE);
    }
    return result;
}

// Both lists grow in the same call, so equal positions in them form a pair.
void CBasicBlock::AddPNFPacketDTValue(int column, double first, double second)
{
    tagPNFPacketDateTime& dates = m_PNFDateTimes[column];
    dates.arrFirst.append(first);
    dates.arrSecond.append(second);
}

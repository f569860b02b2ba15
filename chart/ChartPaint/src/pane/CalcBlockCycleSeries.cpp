// The cycle chart's series: the price series split into periods (calendar years for daily
// and longer data, days intraday). The latest period stays in packet 7; every earlier one
// becomes an item object (kind 5, "MarketObject") whose one element holds its bars. Real
// time writes the last record of packet 7, and a new period archives packet 7 into an item.

#include "CalcBlock.h"
#include "CycleColorTable.h"
#include "PaneObjectFactory.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

namespace {

constexpr int kCycleItemScale = 5;
constexpr int kFirstIntradayPeriod = 1; // second, minute and hour bars keep their own date-times
constexpr int kLastIntradayPeriod = 3;
constexpr int kDailyPeriod = 4;

// The period a date-time belongs to: its year for daily and longer data, else its day of
// the month (so the same day of an earlier month counts as the same period).
int CyclePeriodKey(double dateTime, int period)
{
    return period >= kDailyPeriod ? GetYear(dateTime) : GetDate(dateTime);
}

bool KeepsOwnDateTime(int period) { return period >= kFirstIntradayPeriod && period <= kLastIntradayPeriod; }

// A new item object appended to the block; its element's series (date-time to volume).
CPacketMemory* AppendCycleItem(CCalcBlock& block, const QString& name, COLORREF colour)
{
    CObjectIndex* object = NewPaneObject(block.m_pBasicBlock, OBJECT_KIND_CYCLE, name, kCycleItemScale);
    object->SetShowMaxMinData(0);
    CObjectElement* element = object->AddObjElement(QString(), PST_OHLCV);
    element->SetLineColor(colour);
    block.m_arrObject.append(object);
    return element->GetElementPacket();
}

// The colour of the next item: by the number of objects the block holds before it.
COLORREF NextItemColour(const CCalcBlock& block)
{
    return CycleColorTable[size_t(block.m_arrObject.size()) % CycleColorTable.size()];
}

void DeleteCycleItems(CCalcBlock& block)
{
    for (int i = int(block.m_arrObject.size()) - 1; i >= 0; --i)
        if (block.m_arrObject.at(i)->GetObjectKindType() == OBJECT_KIND_CYCLE)
            block.DeleteChartObj(i, 1);
}

bool HasCycleItem(const CCalcBlock& block, const QString& name)
{
    for (const CObjectIndex* object : block.m_arrObject)
        if (object->GetObjectKindType() == OBJECT_KIND_CYCLE && object->GetObjLogicName() == name)
            return true;
    return false;
}

// Years, first to last: every year but the last an item ("%d" the first, "%d년" the later
// ones), the last year in packet 7. The year before the last ends with its last bar twice.
void SplitByYear(CCalcBlock& block, const CPacketMemory& prices, CPacketMemory& current, int firstYear, int lastYear)
{
    CPacketMemory* item = AppendCycleItem(block, QString::number(firstYear), CycleColorTable[0]);
    int year = firstYear;
    bool hasItemLast = false;
    tagPacketCoreData itemLast;
    for (int i = 0; i < prices.GetPacketSize(); ++i) {
        const tagPacketCoreData bar = prices.GetBasic(i);
        if (bar.dDateTime == DBL_MAX)
            break;
        if (bar.dDateTime == 0.0)
            continue;
        const int key = GetYear(bar.dDateTime);
        if (key == year && year == lastYear) {
            current.AddBasic(bar);
            continue;
        }
        if (key != year && key == lastYear) {
            if (hasItemLast)
                item->AddBasic(itemLast);
            current.AddBasic(bar);
            year = key;
            continue;
        }
        if (key != year) {
            item = AppendCycleItem(block, QStringLiteral("%1년").arg(key), NextItemColour(block));
            year = key;
        }
        // A year's first bar is its last one so far as well: a year of one bar repeats that
        // bar, not the year before's.
        item->AddBasic(bar);
        itemLast = bar;
        hasItemLast = true;
    }
}

// Days, last to first, each bar put in front of its series so that every one stays in time
// order: the last day in packet 7, up to dayLimit - 1 earlier days as items.
void SplitByDay(CCalcBlock& block, const CPacketMemory& prices, CPacketMemory& current, int lastDay, int dayLimit)
{
    int taken = 1;
    int day = lastDay;
    CPacketMemory* item = nullptr;
    for (int i = prices.GetPacketSize() - 1; i >= 0; --i) {
        const tagPacketCoreData bar = prices.GetBasic(i);
        if (bar.dDateTime == DBL_MAX)
            break;
        if (bar.dDateTime == 0.0)
            continue;
        const int key = GetDate(bar.dDateTime);
        if (key == lastDay) {
            current.InsertBasic(0, bar, 0);
            continue;
        }
        if (key != day || !item) {
            if (taken >= dayLimit)
                break;
            ++taken;
            const QString name = QString::asprintf("%04d/%02d/%02d", GetYear(bar.dDateTime), GetMonth(bar.dDateTime),
                                                   GetDate(bar.dDateTime));
            item = AppendCycleItem(block, name, NextItemColour(block));
            day = key;
        }
        item->InsertBasic(0, bar, 0);
    }
}

// Daily and longer periods line up by day of the year; intraday ones by time of day, unless
// a domestic market's pane draws its empty data (then by day as well).
void AlignCyclePeriods(CCalcBlock& block)
{
    const CBasicBlock& pane = *block.m_pBasicBlock;
    const bool global = IsGlobalMarket(pane.GetBaseCodeMarket().toInt()) != 0;
    if (pane.GetPacketPeriodType() < kDailyPeriod && (global || pane.IsDrawEmptyData() == 0))
        block.CalcCycleXByTime(2, 1);
    else
        block.CalcCycleXByDay(2, 1);
}

// Packet 7 moved into a new item named by its period's number (colour entry 0), then
// emptied; the last record moved (an empty one when there was none).
tagPacketCoreData ArchiveCurrentPeriod(CCalcBlock& block, CPacketMemory& current, int previousKey)
{
    CPacketMemory* item = AppendCycleItem(block, QString::number(previousKey), CycleColorTable[0]);
    tagPacketCoreData last;
    for (int i = 0; i < current.GetPacketSize(); ++i) {
        last = current.GetBasic(i);
        item->AddBasic(last);
    }
    current.ClearPacket();
    return last;
}

} // namespace

void CCalcBlock::CalcCycleData()
{
    CBasicBlock* pane = m_pBasicBlock;
    const int period = pane ? pane->GetPacketPeriodType() : 0;
    if (period == 0)
        return;
    const CPacketMemory* prices = pane->GetPacket(0);
    CPacketMemory* current = pane->GetPacket(7);
    if (!prices || !current)
        return;
    const double first = prices->GetFirstValue(PDT_DATETIME);
    const double last = prices->GetLastValue(PDT_DATETIME);
    if (first == DBL_MAX || last == DBL_MAX)
        return;
    const int firstKey = CyclePeriodKey(first, period);
    const int lastKey = CyclePeriodKey(last, period);
    DeleteCycleItems(*this);
    if (firstKey == lastKey) {
        for (int i = 0; i < prices->GetPacketSize(); ++i)
            current->AddBasic(prices->GetBasic(i));
        return;
    }
    if (period >= kDailyPeriod)
        SplitByYear(*this, *prices, *current, firstKey, lastKey);
    else
        SplitByDay(*this, *prices, *current, lastKey, pane->GetCyclePeriodCount());
    AlignCyclePeriods(*this);
}

int CCalcBlock::CalcCycleRealTick(CObjectIndex*, ENDataParsingType nType, double dDateTime, double dPrice,
                                  double dVolume)
{
    CBasicBlock* pane = m_pBasicBlock;
    const int period = pane ? pane->GetPacketPeriodType() : 0;
    CPacketMemory* current = period != 0 ? pane->GetPacket(7) : nullptr;
    const CPacketMemory* prices = pane ? pane->GetPacket(0) : nullptr;
    if (!current || !prices)
        return 0;
    const double lastDateTime = current->GetLastAvailValue(PDT_DATETIME);
    if (lastDateTime == DBL_MAX)
        return 0;
    const int previousKey = CyclePeriodKey(lastDateTime, period);
    if (previousKey != CyclePeriodKey(dDateTime, period)) {
        const tagPacketCoreData moved = ArchiveCurrentPeriod(*this, *current, previousKey);
        tagPacketCoreData tick;
        tick.dDateTime = dDateTime;
        tick.dOpen = tick.dHigh = tick.dLow = tick.dClose = dPrice;
        tick.dVolume = dVolume;
        tick.dExtra = moved.dExtra;
        current->AddLastAvailBasic(tick);
        pane->SetPacketFullSize(1);
        AlignCyclePeriods(*this);
        pane->SetPacketFullSize(current->GetPacketSize());
        return 1;
    }
    tagPacketCoreData record = prices->GetLastBasic();
    if (nType == DPT_LAST_BAR) {
        record.dClose = dPrice;
        if (!KeepsOwnDateTime(period))
            record.dDateTime = dDateTime;
    }
    // The last record holding a close is rewritten by an update, the one after it by a new
    // bar (the current period's empty positions wait after its last bar); past the stored
    // records nothing changes.
    int index = current->GetLastAvailIndex(PDT_CLOSE);
    if (nType != DPT_LAST_BAR)
        ++index;
    if (index >= 0)
        current->SetBasic(index, record);
    return 0;
}

int CCalcBlock::CalcCycleRealBar(CObjectIndex*, ENDataParsingType nType, tagPacketCoreData bar)
{
    CBasicBlock* pane = m_pBasicBlock;
    const int period = pane ? pane->GetPacketPeriodType() : 0;
    CPacketMemory* current = period != 0 ? pane->GetPacket(7) : nullptr;
    if (!current)
        return 0;
    const double lastDateTime = current->GetLastAvailValue(PDT_DATETIME);
    if (lastDateTime == DBL_MAX)
        return 0;
    const int previousKey = CyclePeriodKey(lastDateTime, period);
    if (previousKey != CyclePeriodKey(bar.dDateTime, period)) {
        if (bar.dDateTime <= lastDateTime)
            return 1;
        if (!HasCycleItem(*this, QString::number(previousKey))) {
            current->AddBasic(ArchiveCurrentPeriod(*this, *current, previousKey));
            pane->SetPacketFullSize(1);
            return 1;
        }
    }
    if (nType != DPT_LAST_BAR)
        return 0;
    int index = current->GetLastAvailIndex(PDT_CLOSE);
    if (index < 0)
        index = 0;
    if (KeepsOwnDateTime(period))
        current->UpdateBasicExcept(index, bar, PDT_DATETIME);
    else
        current->UpdateBasic(index, bar);
    return 0;
}

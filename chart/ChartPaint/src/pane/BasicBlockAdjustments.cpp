// The small lists the host feeds into a pane: price adjustments of the item and of each
// compared object, news items counted on their bars, the market map, trades, concern
// marks, data-grid events and order signals.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <cmath>

namespace {

// Period types below this one are intraday, where several bars can share a calendar day.
constexpr int ADJUST_DAILY_PERIOD = 4;
constexpr int ISSUE_SCALE = 8;

// Whether two rows of the main series fall on one calendar day (the date-time's part
// above hhmmss); rows outside the series share no day.
bool SameDay(const CPacketMemory* main, int size, int a, int b)
{
    if (!main || a < 0 || b < 0 || a >= size || b >= size)
        return false;
    // Date-times are numbers whose last six digits are the time. Endings 15093000 and 15140000
    // both floor to 15 after the division, so they are the same day.
    return std::floor(main->GetValue(PDT_DATETIME, a) / 1000000.0)
           == std::floor(main->GetValue(PDT_DATETIME, b) / 1000000.0);
}

} // namespace

// Returns the size of the list whether or not the entry was added, so a caller that needs to know
// must compare it with the size before. The new row is checked against the last entry only, so the
// rule of one a day relies on rows arriving in order.
int CBasicBlock::AddAdjustPriceContent(int row, const QString& text, double value, ENRateModifyType kind,
                                       unsigned long setting, double ratio)
{
    // Intraday, one adjustment per calendar day: a later one of the same day is not added.
    if (m_PacketPeriodType < ADJUST_DAILY_PERIOD && !m_AdjustPrices.isEmpty()
        && SameDay(GetPacket(0), m_PacketTotSize, m_AdjustPrices.last().nIndex, row))
        return int(m_AdjustPrices.size());
    // The record's fields are filled by position and in another order than the parameters: ratio
    // and setting come before text and kind.
    m_AdjustPrices.append(tagRATEModifyInfo{row, value, ratio, setting, text, kind});
    return int(m_AdjustPrices.size());
}

// The same rule for one object's own list. The day is still looked up in the main series, so row
// is a row of that series and not of the object's data. Without such an object the result is 0.
int CBasicBlock::AddAdjustPriceContent(int block, int position, int row, const QString& text, double value,
                                       ENRateModifyType kind, unsigned long setting, double ratio)
{
    CObjectIndex* object = GetObjectIndex(block, position);
    if (!object)
        return 0;
    const int count = object->GetAdjustPriceCount();
    if (m_PacketPeriodType < ADJUST_DAILY_PERIOD && count > 0
        && SameDay(GetPacket(0), m_PacketTotSize, object->GetAdjustPriceContent(count - 1).nIndex, row))
        return count;
    object->AddAdjustPriceContent(tagRATEModifyInfo{row, value, ratio, setting, text, kind});
    return object->GetAdjustPriceCount();
}

// Finds the row from the date-time, which must equal a bar's exactly; the first such bar is taken.
// Without a match the entry is still added, with row -1. There is no check for a second adjustment
// on the same day here.
int CBasicBlock::AddAdjustPriceContent(int block, int position, double dateTime, const QString& text, double value,
                                       ENRateModifyType kind, unsigned long setting, double ratio)
{
    CObjectIndex* object = GetObjectIndex(block, position);
    if (!object)
        return 0;
    int row = -1;
    const CPacketMemory* main = GetPacket(0);
    for (int i = 0; main && i < m_PacketTotSize; ++i) {
        if (main->GetValue(PDT_DATETIME, i) == dateTime) {
            row = i;
            break;
        }
    }
    object->AddAdjustPriceContent(tagRATEModifyInfo{row, value, ratio, setting, text, kind});
    return object->GetAdjustPriceCount();
}

// Moves the stored rows along when the bars they refer to change position: with offset 5, rows 3
// and 10 become 8 and 15. An offset of 0 changes nothing and returns -1.
int CBasicBlock::AddContinueAdjustProceContent(int offset)
{
    if (offset == 0)
        return -1;
    for (tagRATEModifyInfo& info : m_AdjustPrices)
        info.nIndex += offset;
    return 1;
}

int CBasicBlock::AddContinueAdjustProceContent(int block, int position, int offset)
{
    if (offset == 0)
        return -1;
    CObjectIndex* object = GetObjectIndex(block, position);
    if (!object)
        return -1;
    for (int i = 0; i < object->GetAdjustPriceCount(); ++i) {
        // The entry is changed in a local copy, so it has to be written back to the object for the
        // new row to count.
        tagRATEModifyInfo info = object->GetAdjustPriceContent(i);
        info.nIndex += offset;
        object->SetAdjustPriceContent(i, info);
    }
    return 1;
}

void CBasicBlock::ClearAdjustPriceContent(int block, int position)
{
    if (CObjectIndex* object = GetObjectIndex(block, position))
        object->ClearAdjustPriceContent();
}

// Keeps the news text in the pane's list and, when the pane has a news object, counts it on its
// bar there. A date-time that matches no bar is refused with -1 and leaves both unchanged.
int CBasicBlock::AddNewsContentData(double dateTime, const QString& text)
{
    int row = -1;
    // Several items often share a bar, so an earlier item with the same date-time supplies the row
    // and spares the search through the series.
    for (const tagNEWSContentInfo& news : std::as_const(m_NewsContents)) {
        if (news.dDateTime == dateTime) {
            row = news.nIndex;
            break;
        }
    }
    const CPacketMemory* main = GetPacket(0);
    // Searches from the newest bar back and stops at the first match, because row is then no
    // longer negative; of bars with equal date-times the last one is taken.
    for (int i = m_PacketTotSize - 1; row < 0 && main && i >= 0; --i)
        if (main->GetValue(PDT_DATETIME, i) == dateTime)
            row = i;
    if (row < 0)
        return -1;
    int block = -1;
    int position = -1;
    // FindNewsObj fills in block and position. When it gives -1 nothing is counted, but the text
    // is still added to the list below.
    if (FindNewsObj(block, position) != -1) {
        CObjectElement* element = m_DrawBlocks.at(block)->GetIndexObject(position)->GetObjElement(0);
        CPacketMemory* store = element ? element->GetElementPacket() : nullptr;
        if (!store) {
            qCWarning(lcChartPane) << "AddNewsContentData: the news object has no element";
            return -1;
        }
        // The rows must exist before one can be counted on, since row is a position in the main
        // series and the store has to line up with it bar for bar.
        if (store->GetPacketSize() == 0) {
            // One row per bar: each counts the news of its bar in its close.
            for (int i = 0; main && i < m_PacketTotSize; ++i) {
                tagPacketCoreData bar;
                InitPacketMemory(bar);
                bar.dDateTime = main->GetValue(PDT_DATETIME, i);
                // The count starts at zero so that UpdateSum can add to it: two items on one bar
                // leave 2.0 in its close. The volume is marked as missing.
                bar.dClose = 0.0;
                bar.dVolume = DBL_MAX;
                bar.dExtra = 1.0;
                store->AddBasic(bar);
            }
        }
        store->SetValue(PDT_DATETIME, row, dateTime);
        store->UpdateSum(PDT_CLOSE, 1.0, row);
    }
    tagNEWSContentInfo news;
    news.dDateTime = dateTime;
    news.nIndex = row;
    news.strText = text;
    m_NewsContents.append(news);
    // This is the position of the new item, not the size of the list that the price adjustments
    // return.
    return int(m_NewsContents.size()) - 1;
}

// Keeps the news object's rows in step with the bars by adding rows that count no news. Mode 1
// adds one for every bar of the pane; any other mode adds a single row, and shift chooses how it
// is put in.
void CBasicBlock::AddNewsEmptyData(int block, int position, int mode, int shift)
{
    CObjectIndex* object = GetObjectIndex(block, position);
    CObjectElement* element = object ? object->GetObjElement(0) : nullptr;
    CPacketMemory* store = element ? element->GetElementPacket() : nullptr;
    if (!store) {
        qCWarning(lcChartPane) << "AddNewsEmptyData: no element at block" << block << "position" << position;
        return;
    }
    if (mode == 1) {
        for (int i = 0; i < m_PacketTotSize; ++i)
            store->Add(PDT_CLOSE, 0.0, 1);
    } else if (shift) {
        store->AddShift(PDT_CLOSE, 0.0, 1);
    } else {
        store->Add(PDT_CLOSE, 0.0, 1);
    }
}

// Clears the counts held by the news object only; the texts in m_NewsContents stay.
void CBasicBlock::ClearObjNewsData()
{
    int block = -1;
    int position = -1;
    if (FindNewsObj(block, position) != -1)
        m_DrawBlocks.at(block)->GetIndexObject(position)->ClearAllObjPacket();
}

void CBasicBlock::ClearObjIssueData()
{
    CDrawBlock* price = GetPriceChtBlock(0);
    if (!price)
        return;
    // Issue marks are recognised by their scale type among the price block's objects; only the
    // first such object is cleared.
    for (CObjectIndex* object : std::as_const(price->m_arrObject)) {
        if (object->GetObjYScaleType() == ISSUE_SCALE) {
            object->ClearAllObjPacket();
            return;
        }
    }
}

void CBasicBlock::AddMarketMapInfo(const QString& first, const QString& second, double firstValue,
                                   double secondValue)
{
    tagMarketMapInfo info;
    info.strKey = first;
    info.strText2 = second;
    // The two values are stored twice, as the first and again as the second pair.
    info.dPairs = {firstValue, secondValue, firstValue, secondValue};
    m_MarketMap.append(info);
}

// Stores a copy of the trade with the row of its bar worked out here, so an index set by the
// caller is overwritten.
void CBasicBlock::AddTradeItem(const CTradeItem& trade, int list)
{
    CTradeItem item = trade;
    item.nIndex = FindDateTimeIndex(trade.dDateTime, 0, 2, 0);
    const CPacketMemory* main = GetPacket(0);
    // A trade after the last bar stands on the last bar.
    if (item.nIndex < 0 && main && m_PacketTotSize > 0
        && trade.dDateTime >= main->GetValue(PDT_DATETIME, m_PacketTotSize - 1))
        item.nIndex = m_PacketTotSize - 1;
    // List 0 is the first list; any other number means the second, so the index cannot leave the
    // array.
    m_TradeLists[list == 0 ? 0 : 1].append(item);
}

// Packs the separate values into one record and passes it to the overload that takes a record.
void CBasicBlock::AddConcernBuySell(unsigned int kind, double price1, double price2, int index)
{
    tagConcernBuySell mark;
    mark.nKind = int(kind);
    mark.dPrice1 = price1;
    mark.dPrice2 = price2;
    mark.nIndex = index;
    AddConcernBuySell(mark);
}

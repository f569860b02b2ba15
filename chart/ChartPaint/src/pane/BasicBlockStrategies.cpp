/*
 * Runs a strategy over the block's bar series and turns the resulting trades into marks, a record
 * a bar, held in the object's entry and exit elements. A whole calculation rebuilds both series
 * from empty, while the real-time path runs the strategy again and writes marks for the newest
 * bars, alerting by message, sound and an order event to the host window. Both paths share
 * RunStrategy, and its optimizer lives for one call, so the marks in the elements are what carries
 * over between updates. Real-time alerts depend on marks left by an earlier calculation. The trade
 * list lookups at the end are separate and read m_TradeLists alone.
 */
#include "ChartPaint/BasicBlock.h"

#include "ChartHostWindow.h"
#include "FormulaResultCopy.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/MarketCodes.h"
#include "FormulaCalc/Optimizer.h"
#include "platform/DlgCtrlId.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// A bar mark of a strategy element: the mark in the date-time and the close column.
tagPacketCoreData StrategyMark(double first, double close)
{
    tagPacketCoreData mark;
    mark.dDateTime = first;
    mark.dClose = close;
    mark.dExtra = 1.0;
    return mark;
}

// An exit kind below 10 leaves the same plain mark as an entry. From 10 up the record carries the
// kind and the price instead: kind 12 at 250.5 gives 12.0 in the date-time column and 250.5 in the
// close.
tagPacketCoreData ExitMark(int exitKind, double exitPrice)
{
    return exitKind < 10 ? StrategyMark(1.0, 1.0) : StrategyMark(double(exitKind), exitPrice);
}

} // namespace

// Everything the calculation reads is set on the optimizer before CalcOptimize. The trade columns
// are for use after a true result only; on false the callers leave the existing marks untouched.
bool CBasicBlock::RunStrategy(const CObjectIndex& object, COptimizer& optimizer, int dataCount, bool real) const
{
    // The optimizer keeps its own snapshots of the stores.
    const int storeOfKind[5] = {0, 3, 6, 2, 1};
    // The optimizer numbers its series differently from the block: its kind 1 is fed from store 3
    // and its kind 4 from store 1.
    for (int kind = 0; kind < 5; ++kind)
        optimizer.SetPacketMemory(m_PacketMemory[storeOfKind[kind]], kind);
    optimizer.m_nPeriodType = m_PacketPeriodType;
    optimizer.m_nMarketCode = m_BaseCodeMarket.toInt();
    optimizer.SetPathChtSys(m_PathChtSys);
    optimizer.SetPathChtUser(m_PathChtUser);
    optimizer.SetChtTRNumber(m_ChtTRNumber);
    optimizer.m_nDataCount = dataCount;
    optimizer.m_nCalcStartIndex = 0;
    // A real-time run names the newest bar, 99 for 100 bars; a whole calculation passes -1.
    optimizer.m_nLastIndex = real ? dataCount - 1 : -1;
    optimizer.m_OptimizeLogic = object.GetOptimizeLogic();
    optimizer.m_OptimizeSetup = object.GetOptimizeConfig();
    optimizer.m_OptimizePayoff = object.GetOptimizeStopLoss();
    if (optimizer.CalcOptimize(0, 0) != 1)
        return false;
    optimizer.CalcPreResults(0);
    return true;
}

// Side 0 owns elements 0 and 1, side 1 elements 2 and 3, entry before exit. The trades are merged
// with the bars in one forward walk, so they have to come in time order.
void CBasicBlock::MarkStrategySide(CObjectIndex& object, const COptimizer& optimizer, int side) const
{
    const int entry = side * 2;
    const int exit = entry + 1;
    // The flag is raised here but not lowered, and this happens before the element check, so it is
    // set even when the side has no series to mark.
    if (!object.IsZiaZagFormular()) {
        for (int element : {entry, exit})
            if (IsZigZagFormula(object.GetObjLogicFormular(element))) {
                object.SetZiaZagFormular(1);
                break;
            }
    }
    CObjectElement* entryElement = object.GetObjElement(entry);
    CObjectElement* exitElement = object.GetObjElement(exit);
    // Both series must exist before either is cleared; otherwise one would be emptied and its
    // partner left with old marks.
    if (!entryElement || !exitElement || !entryElement->GetElementPacket() || !exitElement->GetElementPacket())
        return;
    entryElement->ClearElementPacket();
    exitElement->ClearElementPacket();
    CPacketMemory* entryMarks = entryElement->GetElementPacket();
    CPacketMemory* exitMarks = exitElement->GetElementPacket();

    const CPacket& kinds = optimizer.GetTradeColumn(side, COptimizer::TC_CODE);
    const CPacket& entryDates = optimizer.GetTradeColumn(side, COptimizer::TC_ENTER_DATE);
    const CPacket& exitDates = optimizer.GetTradeColumn(side, COptimizer::TC_EXIT_DATE);
    const CPacket& exitPrices = optimizer.GetTradeColumn(side, COptimizer::TC_EXIT_PRICE);
    const CPacketMemory* main = m_PacketMemory[0];
    // A record a bar for each element, appended as one run.
    std::vector<tagPacketCoreData> entries, exits;
    entries.reserve(size_t(std::max(m_PacketTotSize, 0)));
    exits.reserve(entries.capacity());
    // The first bar not yet recorded, kept across trades so that no bar is recorded twice. If the
    // first trade enters on bar 2 and exits on bar 5, it writes bars 0 to 5 and the next trade
    // starts looking at bar 6.
    int bar = 0;
    for (int t = 0; t < kinds.GetPacketSize() && main; ++t) {
        const double entryDate = entryDates.GetValue(t);
        const double exitDate = exitDates.GetValue(t);
        for (int j = bar; j < m_PacketTotSize; ++j) {
            const double dateTime = main->GetValue(PDT_DATETIME, j);
            // Dates are matched by exact equality, so a trade date has to be the very value stored
            // for its bar.
            const bool entered = dateTime == entryDate;
            const bool exited = dateTime == exitDate;
            entries.push_back(StrategyMark(entered ? 1.0 : 0.0, entered ? 1.0 : 0.0));
            exits.push_back(exited ? ExitMark(int(kinds.GetValue(t)), exitPrices.GetValue(t)) : StrategyMark(0.0, 0.0));
            if (exited) {
                bar = j + 1;
                break;
            }
            // A trade whose exit date is not met runs to the last bar, which leaves nothing for
            // the trades after it.
            bar = j + 1;
        }
    }
    // The bars after the last exit are filled with empty marks. With no trades, or no main series,
    // this fills the whole length.
    const int start = entryMarks->GetPacketSize() + int(entries.size());
    for (int j = start; j < m_PacketTotSize; ++j) {
        entries.push_back(StrategyMark(0.0, 0.0));
        exits.push_back(StrategyMark(0.0, 0.0));
    }
    entryMarks->AddBasics(entries.data(), int(entries.size()));
    exitMarks->AddBasics(exits.data(), int(exits.size()));
}

// The result is 1 on every path, also for a null object or a failed run, so it does not tell
// whether marks were written.
int CBasicBlock::CalcFMOptimaResult(CObjectIndex* object, CCalculator*, int dataCount)
{
    if (!object)
        return 1;
    COptimizer optimizer;
    if (!RunStrategy(*object, optimizer, dataCount, false))
        return 1;
    // A side without trades is marked too: its series hold a 0.0 a bar, as long as the data,
    // for the real-time marks to follow.
    MarkStrategySide(*object, optimizer, 0);
    if (object->GetObjElementCount() > 2)
        MarkStrategySide(*object, optimizer, 1);
    return 1;
}

namespace {

// The alert texts of the four actions and of the conditional exits.
QString AlertText(int action, bool conditional)
{
    // The action is the element's index: even for an entry, odd for an exit, with 0 and 1 on the
    // buy side. The %1 is left for the caller to fill with the strategy's name.
    switch (action) {
    case 0:
        return QStringLiteral("%1-매수 진입 신호발생");
    case 1:
        return conditional ? QStringLiteral("%1-매수 조건 청산 신호발생") : QStringLiteral("%1-매수 청산 신호발생");
    case 2:
        return QStringLiteral("%1-매도 진입 신호발생");
    default:
        return conditional ? QStringLiteral("%1-매도 조건 청산 신호발생") : QStringLiteral("%1-매도 청산 신호발생");
    }
}

QString ActionText(int action, bool conditional)
{
    switch (action) {
    case 0:
        return QStringLiteral("매수");
    case 1:
        return conditional ? QStringLiteral("매수조건청산") : QStringLiteral("매수청산");
    case 2:
        return QStringLiteral("매도");
    default:
        return QStringLiteral("매도청산");
    }
}

// These four string fields of the object serve here as sound file names, one for each action,
// whatever their names suggest.
QString SoundFileOf(const CObjectIndex& object, int action)
{
    switch (action) {
    case 0:
        return object.GetObjCompCode();
    case 1:
        return object.GetObjCompMarket();
    case 2:
        return object.GetObjCompMkTask();
    default:
        return object.GetObjCompGubun();
    }
}

// An appended bar needs a new record, while an update of the last bar replaces the one at
// dataCount - 1. Other parsing types write nothing.
void WriteMark(CPacketMemory& marks, ENDataParsingType type, int dataCount, const tagPacketCoreData& mark)
{
    if (type == DPT_APPENDED)
        marks.AddBasic(mark);
    else if (type == DPT_LAST_BAR)
        marks.UpdateBasic(dataCount - 1, mark);
    else if (type == DPT_APPENDED_DROPPED)
        marks.AddShiftBasic(mark, 1);
}

} // namespace

// Message, sound and order are switched separately. The market and mode tests below hold back the
// order alone, since the first two have been given by then.
void CBasicBlock::StrategyAlert(const CObjectIndex& object, int action, bool conditional, double signalTime,
                                double price, tagStrategyOrderInfo& order)
{
    if (object.IsN_MAPeriodSignal() == 1)
        MessageDisplay(AlertText(action, conditional).arg(object.GetObjLogicName()), 0);
    // The beep stands in for a sound that could not be started; with the sound switched off
    // neither is heard.
    if (object.GetObjFrqValue() == 1 && !PlaySound(SoundFileOf(object, action), nullptr, SND_ASYNC | SND_FILENAME))
        MessageBeep(0xFFFFFFFF);
    const int market = m_BaseCodeMarket.toInt();
    const int mode = std::max(object.GetSPIndicaObject(), 0);
    if (!(IsStockCodeMarket(market) || IsF_O_DomesticMarket(market, 0, 0, 0) || IsGlobalMarket(market))
        || (mode != 1 && mode != 2))
        return;
    const HWND host = ChartHostWindow(m_ParentCtrl);
    if (!host)
        return;
    order.nSignal = mode;
    // The signal's time travels in dPrice and the price in dValue. The time is DBL_MAX when the
    // signal comes from the previous bar's mark.
    order.dPrice = signalTime;
    order.strTexts = {m_BaseCode, m_BaseCodeName, object.GetObjLogicName(), object.GetObjTypeName(),
                      object.GetObjRealKey()};
    order.nValue1 = market;
    order.nValue2 = action;
    order.strText = ActionText(action, conditional);
    // The ordered quantity is at least 1, even if the object holds zero or less.
    order.nQuantity = std::max(object.GetObjCompTimeSeries(), 1);
    order.dValue = price;
    order.nValue3 = int(action < 2 ? object.GetCalcObjD_Info() : object.GetCalcObj_Value());
    const int id = GetDlgCtrlID(qobject_cast<QWidget*>(WindowOwner(m_ParentMger)));
    // The control id sits above the low 16 bits that hold the event code, so id 5 adds 0x50000.
    // The record is passed by address and belongs to the caller, so the call has to be a waiting
    // SendMessage, not a posted one.
    SendMessage(host, WM_CHART_HOST_EVENT, (WPARAM(unsigned(id)) << 16) | CHART_HOST_STRATEGY_ORDER,
                reinterpret_cast<LPARAM>(&order));
}

// Writes the marks of the n newest bars for one side, judged against its last trade only. Marks
// are written whether or not alert is set.
void CBasicBlock::FollowStrategySide(CObjectIndex& object, const COptimizer& optimizer, int side,
                                     ENDataParsingType type, int n, int dataCount, bool alert,
                                     tagStrategyOrderInfo& order)
{
    const int entry = side * 2;
    const int exit = entry + 1;
    CPacketMemory* entryMarks = object.GetObjElement(entry) ? object.GetObjElement(entry)->GetElementPacket() : nullptr;
    CPacketMemory* exitMarks = object.GetObjElement(exit) ? object.GetObjElement(exit)->GetElementPacket() : nullptr;
    const CPacketMemory* main = m_PacketMemory[0];
    if (!entryMarks || !exitMarks || !main)
        return;
    const CPacket& kinds = optimizer.GetTradeColumn(side, COptimizer::TC_CODE);
    // The last trade; a side without one only takes unmarked bars.
    const int t = kinds.GetPacketSize() - 1;
    const int exitKind = t >= 0 ? int(kinds.GetValue(t)) : 0;
    const bool conditional = exitKind >= 10;
    const double enterDate = optimizer.GetTradeColumn(side, COptimizer::TC_ENTER_DATE).GetValue(t);
    const double enterPrice = optimizer.GetTradeColumn(side, COptimizer::TC_ENTER_PRICE).GetValue(t);
    const double exitDate = optimizer.GetTradeColumn(side, COptimizer::TC_EXIT_DATE).GetValue(t);
    const double exitPrice = optimizer.GetTradeColumn(side, COptimizer::TC_EXIT_PRICE).GetValue(t);
    const bool appended = type == DPT_APPENDED || type == DPT_APPENDED_DROPPED;
    // A signal on the next bar is meant for intraday bars of a cycle above one tick.
    const int period = m_PacketPeriodType;
    const bool nextBar = object.GetCompareStartTime() == 1
        && ((period >= PPT_SECOND && period <= PPT_HOUR) || (period == PPT_TICK && GetPacketFreqValues(PPT_TICK) >= 2));
    const bool entriesOnly = object.GetCompareEndTime() != 0;

    // One element's step: its mark for the bar and whether it alerts.
    auto step = [&](CPacketMemory& marks, int s, double barTime, double signalDate, const tagPacketCoreData& hit,
                    double& usedDate) {
        bool raise = false;
        usedDate = signalDate;
        // The previous bar's mark triggers the signal now. DBL_MAX matches no bar time, so this
        // bar itself gets an empty mark.
        if (nextBar && appended && marks.GetValue(PDT_CLOSE, dataCount - 2) == 1.0) {
            raise = true;
            usedDate = DBL_MAX;
        }
        tagPacketCoreData mark = StrategyMark(0.0, 0.0);
        if (usedDate == barTime) {
            mark = hit;
            // An updated bar is recalculated repeatedly, so it alerts only while its stored mark
            // is still 0.0. That value must be read before WriteMark replaces it.
            if (appended)
                raise = true;
            else if (type == DPT_LAST_BAR && s == 0 && marks.GetValue(PDT_CLOSE, dataCount - 1) == 0.0)
                raise = true;
        }
        WriteMark(marks, type, dataCount, mark);
        return raise;
    };
    // Goes from the oldest new bar to the newest: with 100 bars and n of 3 the times read are
    // those of bars 97, 98 and 99.
    for (int s = n - 1; s >= 0; --s) {
        const double barTime = appended ? main->GetValue(PDT_DATETIME, dataCount - 1 - s) : main->GetLastValue(PDT_DATETIME);
        double used = DBL_MAX;
        // The step has to stand before alert in the condition, or a silent update would skip
        // writing the mark.
        if (step(*entryMarks, s, barTime, enterDate, StrategyMark(1.0, 1.0), used) && alert)
            StrategyAlert(object, entry, false, used, enterPrice, order);
        if (!entriesOnly && step(*exitMarks, s, barTime, exitDate, ExitMark(exitKind, exitPrice), used) && alert)
            StrategyAlert(object, exit, conditional, used, enterPrice, order);
        if (exitDate == barTime)
            break;
    }
    // Done after the loop, so that the rewrite finds the new bars' marks already in place.
    for (int element : {entry, exit})
        if (optimizer.GetSignalPacket(element).IsTurnUpDnReal())
            RewriteTurnedTail(object, element, optimizer.GetSignalPacket(element), dataCount);
}

// Returns 0 only when RealDataCount gives a negative count; a null object or a failed run still
// gives 1.
int CBasicBlock::CalcFMOptimaResultReal(CObjectIndex* object, ENDataParsingType type, int count, int dataCount, int)
{
    dataCount = RealDataCount(dataCount);
    if (dataCount < 0)
        return 0;
    if (!object)
        return 1;
    COptimizer optimizer;
    if (!RunStrategy(*object, optimizer, dataCount, true))
        return 1;
    const int n = type == DPT_LAST_BAR ? 1 : std::max(count, 0);
    // Only a strategy marked by a whole calculation alerts: its first marks exist then.
    const CObjectElement* first = object->GetObjElement(0);
    // Taken before any mark is written, because the first appended mark would make the series
    // non-empty and let it alert at once.
    const bool alert = first && first->GetElementPacket() && first->GetElementPacket()->GetPacketSize() > 0;
    tagStrategyOrderInfo order;
    FollowStrategySide(*object, optimizer, 0, type, n, dataCount, alert, order);
    if (object->GetObjElementCount() > 2)
        FollowStrategySide(*object, optimizer, 1, type, n, dataCount, alert, order);
    return 1;
}

// Any list other than 0 or 1 leaves out as it was, and the result is still 1.
int CBasicBlock::GetTradeArray(int list, QList<CTradeItem>& out) const
{
    if (list == 0 || list == 1)
        out = m_TradeLists[list];
    return 1;
}

QList<CTradeItem> CBasicBlock::TradeMarksAt(int parity, int dataIndex) const
{
    // Four passes, two a list: a buy takes part in the even ones, a sell in the odd ones, a
    // mark of both sides in all four.
    QList<CTradeItem> found;
    // The remainder keeps its sign: a negative odd parity matches no pass.
    const int wanted = parity % 2;
    // Passes 0 and 1 read list 0, passes 2 and 3 list 1. Parity 3 leaves a remainder of 1, so
    // passes 1 and 3 collect the sells and two-sided marks of list 0, then those of list 1.
    for (int pass = 0; pass < 4; ++pass) {
        if (pass % 2 != wanted)
            continue;
        for (const CTradeItem& item : m_TradeLists[pass / 2]) {
            const bool takesPart = item.nSide == 1 ? pass % 2 == 0 : item.nSide == -1 ? pass % 2 == 1 : true;
            if (takesPart && item.nIndex == dataIndex)
                found.append(item);
        }
    }
    return found;
}

int CBasicBlock::GetTradePosIndexCount(int parity, int dataIndex) const
{
    return int(TradeMarksAt(parity, dataIndex).size());
}

// The index n counts through the matches in the order TradeMarksAt collects them; outside that
// range a default item comes back.
CTradeItem CBasicBlock::GetTradePosItem(int parity, int dataIndex, int n) const
{
    const QList<CTradeItem> found = TradeMarksAt(parity, dataIndex);
    return n >= 0 && n < found.size() ? found.at(n) : CTradeItem();
}

QString CBasicBlock::GetTradePosCountInfo(int parity, int dataIndex) const
{
    const int count = GetTradePosIndexCount(parity, dataIndex);
    // Three marks on a bar give "x3", while a single mark or none gives an empty text.
    return count >= 2 ? QStringLiteral("x%1").arg(count) : QString();
}

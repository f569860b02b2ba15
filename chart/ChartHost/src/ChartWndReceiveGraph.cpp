// The intake of a graph frame's answer: the graph host hands its records oldest first, one
// block per answer, for the main series, a comparison item found by code or an object found
// by name. There are no side series, roll-over gaps, price adjustments or continuation types
// for objects, and every answer that found its target is calculated and drawn at once.

#include "ChartWnd.h"
#include "ChartWndAnswerKinds.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

namespace {

using chart_answer::HasVolume;
using chart_answer::IsContinuation;
using chart_answer::IsMainQuery;

} // namespace

// The untyped pointer is cast without a check, so the caller must hand over a CPacketMemory or
// null. Null counts as an answer without records.
int CChartWnd::ReceiveGraphQuery(const QString& code, const QString& name, short reserved, short kind, void* data,
                                 int keepObjects)
{
    return ReceiveQueryGraph(code, name, int(reserved), int(kind), static_cast<CPacketMemory*>(data), keepObjects);
}

// Finds the target, stores the records, finishes the answer for its kind and then redraws. The
// result is -1 when the blocks don't exist or the object isn't found, otherwise the count of
// records taken. The unnamed fourth parameter has no effect.
int CChartWnd::ReceiveQueryGraph(const QString& code, const QString& name, int, int type, CPacketMemory* records,
                                 int keepObjects)
{
    m_nTickAddIndex = 0;
    m_nTickUpdateIndex = 0;
    if (!m_pBasicBlock || !m_pBlockChain)
        return -1;
    tagQueryIntake intake;
    intake.type = type;
    intake.market = m_strMarketCode.toInt();
    intake.code = code;
    const bool main = IsMainQuery(type);
    if (main) {
        ReceiveGraphMainEntry(type, keepObjects);
    } else if (type == 2 || type == 3) {
        // Type 2 looks the object up by code and type 3 by name. Both lookups fill index1 and
        // index2, which later steps use to reach the object, so a missing kind or a negative index
        // ends the intake before anything is cleared or stored.
        intake.kind = type == 2 ? m_pBasicBlock->FindChartObj(code, 0, intake.index1, intake.index2)
                                : m_pBasicBlock->FindFmChartObj(name, intake.index1, intake.index2);
        if (intake.kind == -1 || intake.index1 < 0 || intake.index2 < 0)
            return -1;
        // The object is cleared before the new records go in, so the answer replaces its contents
        // instead of adding to them.
        m_pBasicBlock->ClearBlockData(-1, intake.index1, intake.index2, 0);
    }
    // Null records and a negative size both become 0. The store loop then doesn't run, which is
    // why it can use the pointer without a check of its own.
    const int n = records ? qMax(0, records->GetPacketSize(PDT_CLOSE)) : 0;
    // Any other type (the chart control's continuations and side series among them) is
    // walked without a target.
    if (!main && type != 2 && type != 3)
        return n;
    intake.taken = n;
    // Read after ReceiveGraphMainEntry, which may have cleared the old bars, so this counts the
    // bars the answer is added to. The capacity test and the gap matching both rely on it.
    intake.existing = GetPacketTotSize();
    StoreGraphRecords(records, intake);
    const int taken = main ? FinishGraphMainQuery(intake) : FinishGraphObjectQuery(intake);
    m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
    if (m_bShowDataGrid == 1)
        RefreshDataGrid();
    if (m_bShowDataWatch == 1)
        RefreshDataWatch();
    return taken;
}

// Prepares the frame for a main answer and must run before the records are stored, because it may
// clear the series. It also ends the paint hold that ReRequestCommData sets for queries 0 and 1.
void CChartWnd::ReceiveGraphMainEntry(int type, int keepObjects)
{
    m_bHoldChartPaint = 0;
    // Marked at the start: the graph host gives no finish of its own.
    m_bMainQueryRecieved = 1;
    SendHostEvent(9, LPARAM(type));
    if (m_nRealCommStatus == 0)
        SetRealCommStatus(1);
    SetRequestContinueState(type == -1 || type == -100 ? -1 : 0);
    // Types 0 and -100 replace the bars, while the other main types leave them in place. With
    // keepObjects at 0 the clearing goes through the whole block chain, otherwise through the main
    // data of the basic block.
    if ((type == 0 || type == -100) && GetPacketTotSize() > 0) {
        if (keepObjects == 0)
            m_pBlockChain->ClearAllBlockData(1, 1, 3);
        else
            m_pBasicBlock->ClearAllMainData(-1);
        // The last view size is written back to the block and to both per-slot arrays, so that
        // FinishGraphMainQuery chooses its view from matching values.
        m_pBasicBlock->SetPacketViewSize(m_nLastViewSize);
        m_arViewSize[ViewSlot()] = m_nLastViewSize;
        m_arSavedViewSize[ViewSlot()] = m_nLastViewSize;
    }
}

// Moves the newest bar's time onto the grid of a multi-minute chart, counted from a base time.
// Other periods, and units outside 2 to 100000, are left to AlignNewestBar.
double CChartWnd::AlignNewestGraphBar(double dateTime, int market)
{
    const int unit = m_arPeriodValue[PPT_MINUTE];
    if (m_nPeriodType != PPT_MINUTE || unit <= 1 || unit > 100000)
        return AlignNewestBar(dateTime, market);
    const CPacketMemory* series = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    const int count = series ? series->GetPacketSize() : 0;
    // Multiplying the day by 1000000 makes room for hhmmss: day 20240315 with an opening time of
    // 90000 gives 20240315090000.
    const double openBase = double(GetYearMonthDay(dateTime)) * 1000000.0 + GetMarketOpenTime(market);
    double base = openBase;
    if (count > 0) {
        const double last = series->GetValue(PDT_DATETIME, count - 1);
        const bool sameDay = GetYearMonthDay(last) == GetYearMonthDay(dateTime);
        // In these markets the last stored bar becomes the base when it lies on the same day and
        // either the new time is before 18:00 or the last bar's hour is past the end hour.
        // Otherwise the count starts at the market's opening time.
        if (IsCMEMarket(market) || market == 54 || market == 126) {
            const int endHour = int(GetMarketEndTime(market)) / 10000;
            if (sameDay && (GetTime(dateTime) / 10000 < 18 || GetTime(last) / 10000 > endHour))
                base = last;
        } else if (IsNightMarket(market, 0, 0) || sameDay) {
            // A night market goes on from its last bar even when the date has changed. Any other
            // market does so within one day and starts a new day from its opening time.
            base = last;
        }
    }
    const int unitSeconds = unit * 60;
    // A time exactly one unit after the base is already on the grid. On a 5-minute chart
    // unitSeconds is 300, so 09:10 after a base of 09:05 is kept.
    if (CalcNextDateTime(base, unitSeconds, PPT_MINUTE) == dateTime)
        return dateTime;
    const double start = CalcNextDateTime(base, dateTime, unitSeconds, PPT_MINUTE, market);
    // DBL_MAX means that no grid time was found, and the time then stays as it came.
    return start == DBL_MAX ? dateTime : start;
}

// Corrects and stores the records in one pass. The results go back through intake: the count
// taken, the number inserted in front, whether any record had volume and the time of the last
// record kept.
void CChartWnd::StoreGraphRecords(CPacketMemory* records, tagQueryIntake& intake)
{
    const int n = intake.taken;
    const int type = intake.type;
    const bool main = IsMainQuery(type);
    const int period = m_nPeriodType;
    const bool intraday = IsIntradayPeriod(period);
    const CPacketMemory* series = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    // Without main bars this is DBL_MAX, so the date test for objects further down leaves out
    // their records, except those of a comparison item on a tick chart.
    const double firstExisting = series && series->GetPacketSize() > 0 ? series->GetValue(PDT_DATETIME, 0) : DBL_MAX;
    // Date changes are counted by day on intraday charts and by year on the others: 20240315093000
    // gives 20240315 on a minute chart, and a daily bar of that date gives 2024.
    const auto dayKeyOf = [&](double dateTime) { return intraday ? GetYearMonthDay(dateTime) : GetYear(dateTime); };
    double previousKey = DBL_MAX;
    const bool dropZeroVolume = main && !m_bKeepZeroVolume && period >= PPT_SECOND && period <= PPT_HOUR;
    const bool overflow = main && AnswerOverflows(n, intake.existing);

    int inserted = 0;
    for (int i = 0; i < n; ++i) {
        // Records past the series' capacity are left out.
        if (overflow && intake.existing + i + 1 >= m_nMaxPacketCount) {
            --intake.taken;
            continue;
        }
        // Oldest first: the block's order is the series' order.
        const bool newest = i == n - 1;
        // The record is a copy, so the corrections below don't change the packet that was handed
        // in.
        tagPacketCoreData record = records->GetBasic(i);
        if (intraday) {
            // Alignment is for the last record of a type 0 answer on second and minute charts. The
            // other records keep their own time up to the GMT conversion.
            if (newest && type == 0 && (period == PPT_SECOND || period == PPT_MINUTE))
                record.dDateTime = AlignNewestGraphBar(record.dDateTime, intake.market);
            record.dDateTime = GetConvertGMTDateTime(record.dDateTime);
        }
        if (main) {
            const int dayKey = dayKeyOf(record.dDateTime);
            // The first change also enters the day before it. Records of 20240314 followed by
            // 20240315 put 20240314 at the front of an empty list and then add 20240315, while an
            // answer within a single day adds nothing.
            if (previousKey != DBL_MAX && dayKey > previousKey) {
                if (m_pBasicBlock->GetDateChangeSize() == 0)
                    m_pBasicBlock->AddDateChangeInfo(0, previousKey);
                m_pBasicBlock->AddDateChangeInfo(-1, dayKey);
            }
            previousKey = dayKey;
            // The correction comes before the volume tests, so they judge the corrected volume. A
            // record dropped for zero volume has already moved previousKey and therefore still
            // counts for the date changes.
            CorrectMainRecord(record, newest, intake.market);
            if (HasVolume(record.dVolume))
                intake.hasVolume = 1;
            if (dropZeroVolume && !HasVolume(record.dVolume))
                continue;
        }
        if (type == 0) {
            if (newest)
                TakeTodayExtra(record, intake.market);
            // When m_nEmptyChartKind isn't 0, the record first tries to update an existing place,
            // and it is appended if that fails.
            if (m_nEmptyChartKind == 0 || !m_pBasicBlock->UpdatePacket(ENPacketMemoryType(0), record, i + 1))
                m_pBasicBlock->AddPacket(ENPacketMemoryType(0), record);
            // The extra value is kept as the close of packet 1, one entry for each record handed
            // to packet 0.
            m_pBasicBlock->AddPacket(ENPacketMemoryType(1), PDT_CLOSE, record.dExtra, 1);
        } else if (IsContinuation(type)) {
            // A continuation goes in front of the bars already there. The insert position grows by
            // one per record, so the records land at 0, 1, 2 and stay oldest first.
            m_pBasicBlock->InsertPacket(ENPacketMemoryType(0), inserted, record);
            tagPacketCoreData extra;
            extra.dClose = record.dExtra;
            // Inserted at the same position as the bar, so that both packets keep matching
            // indexes.
            m_pBasicBlock->InsertPacket(ENPacketMemoryType(1), inserted, extra);
            ++inserted;
        } else if (!main) {
            const bool compare = intake.kind == OBJECT_KIND_COMPARE;
            const bool own = intake.kind == OBJECT_KIND_MARKET;
            const bool keepsAll = compare && period == PPT_TICK;
            // An object's records from before the first main bar are left out and taken off the
            // count. A comparison item on a tick chart keeps them all, and an object of any other
            // kind takes none.
            if ((!compare && !own) || (!keepsAll && record.dDateTime < firstExisting)) {
                --intake.taken;
                continue;
            }
            if (compare)
                m_pBasicBlock->AddObjPacketData(intake.index1, intake.index2, record);
            else
                m_pBasicBlock->AddMarketDataBasic(intake.index1, intake.index2, -1, record, 0, -1, 0);
        }
        // Records left out above don't reach this line, so it ends up as the time of the last one
        // kept.
        intake.newest = record.dDateTime;
    }
    intake.inserted = inserted;
}

// Settles the bookkeeping, chooses the view size, calculates the chart and then asks again for the
// dependent items. The calculation takes the view as an argument, so the view must be final by
// then.
int CChartWnd::FinishGraphMainQuery(tagQueryIntake& intake)
{
    const int type = intake.type;
    const int period = m_nPeriodType;
    const int slot = ViewSlot();
    const CPacketMemory* series = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    const int count = series ? series->GetPacketSize() : 0;
    const bool showAll = m_pBlockChain->IsShowAllStatus() == 1;

    if (type == 0) {
        FinishNewMainAnswer(intake);
        // A trade at the answer's own last close brings nothing its calculation lacks.
        m_dLastRealPrice = m_dLastEventPrice;
    }
    NoteIntradayAnswer(intake);
    if (type == 0 && intake.taken > 0 && count > 0)
        m_dLastBarTime = series->GetValue(PDT_DATETIME, count - 1);
    if (IsContinuation(type))
        intake.taken += intake.inserted;

    int view = m_pBasicBlock->GetPacketViewSize();
    if (showAll) {
        // While everything is shown, a new answer takes the size kept for this slot, provided that
        // it and the block's own size are both positive.
        if (type == 0 && m_arViewSize[slot] > 0 && view > 0) {
            view = m_arViewSize[slot];
        } else if (IsContinuation(type)) {
            view += intake.inserted;
            m_pBasicBlock->SetPacketViewSize(intake.taken);
        }
    } else {
        // A view that holds all the records taken stops following the saved size.
        if (view > 0 && m_arSavedViewSize[slot] >= 0 && view >= intake.taken)
            m_arSavedViewSize[slot] = -1;
        // With a view of 200, a saved size of 200 and 150 records taken, the test above sets the
        // saved size to -1, and the default count is used here.
        if (view <= 0 || m_arSavedViewSize[slot] < 0)
            view = GetDefViewCount(slot);
        // If the choice comes out at the size the block already has, RequestedViewSize decides
        // instead.
        if (view == m_pBasicBlock->GetPacketViewSize())
            view = RequestedViewSize();
    }
    m_pBasicBlock->SetExistVolumeData(intake.hasVolume);
    SetAnswerViewState(type, view);

    InitCalcChart(0, view, view, 0);
    if (m_bMatchGap && IsIntradayPeriod(period) && !m_pBasicBlock->IsAnalysisChart())
        m_pBasicBlock->MatchGapDatas(1, 1, intake.existing);
    // The flag is 1 when the period type before the last change had a higher number than the
    // present one.
    if (m_pBasicBlock->GetANALToolCount() > 0)
        m_pBasicBlock->ReSetANALLists(m_nPrevPeriodType > m_nPeriodType ? 1 : 0);
    if (type == 0 && period >= PPT_DAY)
        m_pBasicBlock->CalcBaseLinePivotDemark(0, 0);
    // The follow-up requests take their date range from the main series, so they have to wait
    // until its bars are stored.
    if (m_pBasicBlock->GetCompareObjCount(0) > 0)
        ReRequestCommData(2, -1, -1, -1);
    if (m_pBasicBlock->GetMarketObjCount() > 0)
        ReRequestCommData(3, -1, -1, -1);
    return intake.taken;
}

// A comparison item realigns the axis and then adjusts the date lists of all market objects, if
// there are any. A market object adjusts just its own list.
int CChartWnd::FinishGraphObjectQuery(tagQueryIntake& intake)
{
    if (intake.kind == OBJECT_KIND_COMPARE) {
        // Every graph answer is complete: the axis follows the compared item at once.
        intake.finish = 0;
        RealignCompareAxis(intake);
        if (m_pBasicBlock->GetMarketObjCount() > 0)
            m_pBasicBlock->AdjustMarketDTList();
    } else if (intake.kind == OBJECT_KIND_MARKET) {
        m_pBasicBlock->AdjustDTList(intake.index1, intake.index2, 1);
    }
    return intake.taken;
}

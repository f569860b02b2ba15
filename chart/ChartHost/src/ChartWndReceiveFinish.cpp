// The finish of a query answer: the window's dates, session times and view sizes follow the
// new data, the last block recalculates and redraws the chart and asks the host for what
// depends on the main series.

#include "ChartWnd.h"
#include "ChartWndWaitCursor.h"

#include "ChartManager.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

#include "platform/Paths.h"
#include "platform/Window.h"

#include <QFile>
#include <QGuiApplication>

namespace {

// Markets whose sessions the settings do not describe.
bool KeepsSessionTimes(int market)
{
    return market == 1193 || market == 111 || market == 112 || market == 1013;
}

} // namespace

// Packs the frame's id into the high word and the event code into the low word: frame 3 with code
// 46 gives 196654. SendMessage returns after the host has handled the message, which is why
// callers can pass the address of a local request. Without a host window the result is 0.
LRESULT CChartWnd::SendHostEvent(int code, LPARAM lParam)
{
    const HWND host = WindowFromObject(m_pOwnerCtrl ? m_pOwnerCtrl->parentWidget() : nullptr);
    if (!host)
        return 0;
    const DWORD frameId = m_pParentMger ? DWORD(m_pParentMger->GetDlgCtrlID()) : 0;
    return ::SendMessage(host, WM_CHART_HOST_EVENT, WPARAM((frameId << 16) | DWORD(code & 0xFFFF)), lParam);
}

// DBL_MAX marks the time and the volume as not yet known. Frames of a type other than 0 reset
// these values but leave the log file alone.
void CChartWnd::ResetDateChangeLog()
{
    m_dDateChangeTime1 = DBL_MAX;
    m_dDateChangeAccVolume = DBL_MAX;
    m_nDateChangeCount = 0;
    if (m_nFrameType != 0)
        return;
    m_strLogFile = GetPath_Local_Data(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("DateChangeLog.txt");
    QFile::remove(ResolvePath(m_strLogFile));
}

// Runs for every block of a main answer. Dates, sizes and view state are updated each time, while
// recalculation, drawing and follow-up requests wait for finish 0. The order matters: the view
// state must be settled before InitCalcChart, and the tools are reset before the chart is drawn.
int CChartWnd::FinishMainQuery(tagQueryIntake& intake)
{
    const int type = intake.type;
    const int period = m_nPeriodType;
    const int slot = ViewSlot();
    const int windowMarket = m_strMarketCode.toInt();
    const CPacketMemory* series = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    const int count = series ? series->GetPacketSize() : 0;
    // Read once at the start, because the view state step below can switch the status.
    const bool showAll = m_pBlockChain->IsShowAllStatus() == 1;

    if (type == 0) {
        FinishNewMainAnswer(intake);
        if (period == PPT_TICK && m_arPeriodValue[PPT_TICK] > 1)
            m_nTickUnit = intake.tickRest;
        // For this market the high and low of the newest record hold the buy and sell price;
        // CorrectMainRecord leaves them apart for this.
        if (intake.market == 1193 && count > 0) {
            const tagPacketCoreData newest = series->GetBasic(count - 1);
            m_pBasicBlock->SetCurrentBuy(newest.dHigh);
            m_pBasicBlock->SetCurrentSell(newest.dLow);
        }
        // The first trade after the answer is always calculated in full.
        m_dLastRealPrice = DBL_MAX;
    }
    NoteIntradayAnswer(intake);
    if (type == 0 && intake.taken > 0 && count > 0)
        m_dLastBarTime = series->GetValue(PDT_DATETIME, count - 1);

    // The view size.
    int view = m_pBasicBlock->GetPacketViewSize();
    if (type == -1 || type == 1)
        intake.taken += intake.inserted;
    if (type == 0) {
        // A requested size is used unless it is not positive or the slot's saved size is negative;
        // then the slot's default applies. While everything is shown, the slot's stored size is
        // taken if there is one.
        if (!showAll) {
            view = RequestedViewSize();
            if (view <= 0 || m_arSavedViewSize[slot] < 0)
                view = GetDefViewCount(slot);
        } else if (m_arViewSize[slot] > 0 && view > 0) {
            view = m_arViewSize[slot];
        }
        // The times are numbers of the form hhmmss. If market 14 opens at a time other than
        // 09:00:00, the end times become 16:30:00 and 16:45:00.
        if (period >= PPT_SECOND && period <= PPT_DAY && !KeepsSessionTimes(intake.market)) {
            m_bOpenTimeLoaded = 1;
            m_dMarketOpenTime = GetMarketOpenTime(windowMarket);
            if (GetMarketOpenTime(14) != 90000) {
                m_dEndTime = 163000;
                m_dEndTimeEx = 164500;
            }
        }
    } else if (type == -1 || type == 1) {
        if (showAll) {
            // Everything stays visible, so the view grows with the rows put in front: 300 plus 200
            // gives 500.
            view += intake.inserted;
            m_pBasicBlock->SetPacketViewSize(intake.taken);
        } else {
            if (view <= 0 || m_arSavedViewSize[slot] < 0)
                view = GetDefViewCount(slot);
            if (view == m_pBasicBlock->GetPacketViewSize())
                view = RequestedViewSize();
        }
    }
    m_pBasicBlock->SetExistVolumeData(intake.hasVolume);
    // The view is passed by reference and may come back as -1, meaning all records, which
    // InitCalcChart below understands.
    SetAnswerViewState(type, view);

    if (intake.finish == 0) {
        // Redraw is off here because gaps and tools still change; the one drawing for this answer
        // follows further down.
        InitCalcChart(0, view, view, 0);
        m_bMainQueryRecieved = 1;
    }
    if (m_bMatchGap && IsIntradayPeriod(period))
        m_pBasicBlock->MatchGapDatas(1, 1, intake.existing);

    // A daily stock or index chart shown in a currency asks for the rates of its dates.
    if (period == PPT_DAY && m_pBasicBlock->GetCurrencyScaleType() > 0
        && (IsStockCodeMarket(windowMarket) || IsIndustryMarket(windowMarket)) && intake.finish == 0) {
        // A copy, so the changed query type and ranges do not leak into the window's own request,
        // which later requests start from.
        tagCommRequest request = m_CommRequest;
        if (type == 0) {
            // Until the rates arrive, prices are scaled by 1, not by the rate of the item before.
            m_dCurrencyRate = 1.0;
            request.nQueryType = 24;
        } else {
            request.nQueryType = 25;
            if (IsValidPeriodType(request.nPeriodType)) {
                const int p = request.nPeriodType;
                // For older records only the missing front part is asked for: 200 inserted rows
                // request 201 rates, ending at the oldest rate already held. With no rates yet the
                // end is left open with DBL_MAX.
                request.nTot[p] = request.nView[p] = intake.inserted + 1;
                request.dStartDate[p] = 0.0;
                const CPacketMemory* rates = m_pBasicBlock->GetPacket(ENPacketMemoryType(9));
                request.dEndDate[p] = rates && rates->GetPacketSize() > 0 ? rates->GetValue(PDT_DATETIME, 0) : DBL_MAX;
            }
        }
        SendHostEvent(46, LPARAM(&request));
    }

    if ((intake.finish == 0 || intake.finish == 100) && m_pBasicBlock->GetANALToolCount() > 0) {
        // Tools are anchored by row, so they move by the inserted rows first and are then reset on
        // the new data.
        if ((type == -1 || type == 1) && intake.inserted > 0)
            m_pBasicBlock->InitSetANALLists(intake.inserted);
        m_pBasicBlock->ReSetANALLists(m_nPrevPeriodType > m_nPeriodType ? 1 : 0);
    }

    if (intake.finish == 0) {
        // Calculated before the drawing, so the lines appear together with the new bars.
        if (type == 0 && period >= PPT_DAY)
            m_pBasicBlock->CalcBaseLinePivotDemark(0, 0);
        // The chart is drawn before the dependent data is requested. Compared items and market
        // objects draw it again in FinishObjectQuery when their own answers arrive.
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
        const int dataEvent = type == -1 || type == 1 ? 26 : -1;
        ReRequestCommData(23, dataEvent, -1, -1);
        // A new main answer asks for the objects anew with type 2 or 3, an older block asks for
        // their continuation with 14 or 15. Type -1 asks for neither.
        if (m_pBasicBlock->GetCompareObjCount(0) > 0 && (type == 0 || type == 1))
            ReRequestCommData(type == 0 ? 2 : 14, dataEvent, -1, -1);
        if (m_pBasicBlock->GetMarketObjCount() > 0 && (type == 0 || type == 1) && !intake.byNameAsMain)
            ReRequestCommData(type == 0 ? 3 : 15, dataEvent, -1, -1);
        if (IsIntradayPeriod(period) && m_nFrameType != 2)
            ReRequestCommData(9, -1, -1, -1);
        if (period >= PPT_DAY && IsIndustryMarket(windowMarket) && m_nFrameType == 0) {
            tagCommRequest request = m_CommRequest;
            request.nQueryType = 4;
            SendHostEvent(39, LPARAM(&request));
        }
    }
    // Trend lines kept across a restart.
    if (type == 0)
        LoadToolsAfterFirstAnswer(intake.finish);
    // The dialogs are refreshed on every block, not just the last, so they can follow a long
    // answer as it comes in.
    if (m_bShowDataGrid == 1)
        RefreshDataGrid();
    if (m_bShowDataWatch == 1)
        RefreshDataWatch();
    return intake.taken;
}

void CChartWnd::FinishNewMainAnswer(const tagQueryIntake& intake)
{
    // Only a minute chart that stored at least one record starts its date change log afresh.
    if (m_nPeriodType == PPT_MINUTE && intake.newest != DBL_MAX)
        ResetDateChangeLog();
    // Cleared for every new answer; FinishMainQuery sets it again for the periods and markets
    // whose session times it loads.
    m_bOpenTimeLoaded = 0;
    // A limit mark belongs to the last item's head record; the new one sets its own.
    if (m_pParentMger)
        m_pParentMger->SetChartTitleHighLowest(0, 1);
    // The alerts of the trades that follow start from this answer's close, not from the
    // item shown before.
    const CPacketMemory* series = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    const int count = series ? series->GetPacketSize() : 0;
    m_dLastEventPrice = count > 0 ? series->GetValue(PDT_CLOSE, count - 1) : DBL_MAX;
}

void CChartWnd::NoteIntradayAnswer(const tagQueryIntake& intake)
{
    const int period = m_nPeriodType;
    if (!IsIntradayPeriod(period))
        return;
    // An answer without records falls back to the noted current date, or to the system's date if
    // none is noted.
    if (intake.taken > 0 && intake.newest != DBL_MAX)
        m_nLastQueryDate = GetYearMonthDay(intake.newest);
    else
        m_nLastQueryDate = m_nTodayDate >= 0 ? m_nTodayDate : GetToday().toInt();
    const CPacketMemory* series = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    const int count = series ? series->GetPacketSize() : 0;
    // The previous bar is the second newest: with 100 rows it is row 98. If the answer held a
    // single record, that record's own time is used.
    if (intake.type == 0 && period >= PPT_SECOND && count > 0)
        m_dPrevBarTime = intake.taken > 1 && count > 1 ? series->GetValue(PDT_DATETIME, count - 2) : intake.newest;
}

// Brings the show-all flags and the window's view size in line with the answer, and may change the
// caller's view. Type 0 only reads the flags, type 1 sets them, and other types leave all of it as
// it is.
void CChartWnd::SetAnswerViewState(int type, int& view)
{
    const int slot = ViewSlot();
    const bool holdsRecords = GetPacketTotSize(0) > 0;
    if (type == 0) {
        m_nViewSize = RequestedViewSize();
        m_bFullSize = m_pBasicBlock->IsFullSizeStatus();
        if (view == 0)
            view = m_nViewSize;
    } else if (type == 1) {
        // The sign of the last view size decides: zero or more returns to a partial view, a
        // negative one shows everything. An empty main series changes neither flag.
        if (m_nLastViewSize >= 0 && holdsRecords) {
            m_pBlockChain->SetShowAllStatus(0);
            m_pBasicBlock->SetFullSizeStatus(0);
            if (m_arViewSize[slot] > 0)
                m_nViewSize = m_arViewSize[slot];
            else
                m_nViewSize = view;
        } else if (m_nLastViewSize < 0 && holdsRecords) {
            m_pBlockChain->SetShowAllStatus(1);
            m_pBasicBlock->SetFullSizeStatus(1);
        }
        // Tested after the flags were set above, so a switch to showing all made in this call
        // already takes effect.
        if (m_pBasicBlock->IsFullSizeStatus())
            view = -1;
    }
}

// The counterpart of FinishMainQuery for one object's records. The kinds that stored something
// redraw the chart; for others only the open dialogs follow.
int CChartWnd::FinishObjectQuery(const tagQueryIntake& intake)
{
    const int type = intake.type;
    if (intake.kind == OBJECT_KIND_COMPARE) {
        RealignCompareAxis(intake);
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
    } else if (intake.kind == OBJECT_KIND_MARKET) {
        m_pBasicBlock->AdjustDTList(intake.index1, intake.index2, 1);
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
    } else if (type == 18 || type == 19 || type == 20) {
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
    }
    if (m_bShowDataGrid == 1)
        RefreshDataGrid();
    if (m_bShowDataWatch == 1)
        RefreshDataWatch();
    return intake.taken;
}

// Returns true only if the axis changed its length and the pane was recalculated. False means the
// old axis still fits and nothing was resized.
bool CChartWnd::RealignToComparedItem(const QString& code)
{
    if (m_pBasicBlock->AdjustDTList(code, 0, 0) != 1)
        return false;
    // The compared item brought dates the main series lacked: the axis takes the merged list
    // (the main series' records, not the pane's count, which is the old axis).
    const int total = GetPacketTotSize(0);
    if (total == m_pBasicBlock->GetPacketTotSize())
        return false;
    // Read before the chain gets its new size, so the earlier view choice carries over to the
    // longer axis.
    const bool showAll = m_pBlockChain->IsShowAllStatus() == 1;
    m_pBlockChain->InitPacketSize(total, 1);
    const int view = showAll ? total : m_pBasicBlock->GetPacketViewSize();
    if (m_pParentMger)
        m_pParentMger->SetScrollBoundary(4, total, view, 0, 1);
    // The view keeps its size and moves to the right end: with 500 records and a view of 120, the
    // end is 499 and the start 380.
    m_pBasicBlock->SetEndIndex(total - 1);
    m_pBlockChain->OnZoomChange(2, view, total - view, 0, 1);
    if (m_pParentMger)
        m_pParentMger->SetSliderPos(0, total - 1, view);
    // Calculated last, when size, view and end index already describe the merged axis.
    m_pBasicBlock->Calculate();
    return true;
}

void CChartWnd::RealignCompareAxis(const tagQueryIntake& intake)
{
    const int type = intake.type;
    const int period = m_nPeriodType;
    const CPacketMemory* series = m_pBasicBlock->GetPacket(ENPacketMemoryType(0));
    const int count = series ? series->GetPacketSize() : 0;
    {
        // Lives only inside this block, so it is gone again before the caller draws the chart.
        chart_host::WaitCursor wait;
        if (type == 2 && period >= PPT_SECOND && period <= PPT_HOUR) {
            // The reference is the main series' second newest bar, row 98 of 100; if there are not
            // two, the answer's newest stamp is used.
            const double reference =
                intake.taken > 1 && count > 1 ? series->GetValue(PDT_DATETIME, count - 2) : intake.newest;
            m_pBasicBlock->SetObjLogicNewTimerDT(intake.index1, intake.index2, reference);
        }
        // The axis is merged once, with the last block, when the compared series is complete.
        if (intake.finish == 0)
            RealignToComparedItem(intake.code);
        // Reloaded after the merge, because these analyses work on the compared item's rows, which
        // the merge may have moved.
        if (m_pBasicBlock->GetChartKindObjCount(OBJECT_KIND_COMPARE_ANALYSIS, 0) > 0)
            m_pBasicBlock->ReloadCompareANAL(intake.index1, intake.index2);
    }
}

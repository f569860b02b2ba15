// What follows the bar step of a real-time record and the end of its batch: the draw type,
// the view and scroll range, gap matching, the indicators' recalculation (at once for a
// single record, once at the end for a batch), the program-trading series and the redraw,
// at most one draw per 120 ms (batches in between leave their draw type to the next paint)
// and one chart of the screen a turn of the event loop, then the title and the data windows
// (ChartWndRealWindows.cpp).

#include "ChartWnd.h"
#include "ChartWndRealTick.h"

#include "ChartManager.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/PacketMemory.h"

#include "platform/Window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace {

constexpr UINT WM_CHART_ZOOM_CHANGE = WM_USER + 1003;
constexpr WORD kHostViewRange = 12;

qint64 MonotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Never 0, so that the first draw of a window is never taken for a recent one.
    return clock.elapsed() + 1000000;
}

std::function<qint64()>& DrawClock()
{
    static std::function<qint64()> clock = MonotonicMs;
    return clock;
}

// The window that last drew a real-time batch from its draw timer in this turn of the event
// loop; a timer due at once forgets it once the loop turns, after the timers that fell due
// during that draw (a posted call would come before them: a window whose draw timer ended
// meanwhile would draw next, and a timer due meanwhile wait for both draws).
const CChartWnd* g_lastRealDrawer = nullptr;

QTimer* TurnEnd()
{
    static QPointer<QTimer> timer;
    QCoreApplication* application = QCoreApplication::instance();
    if (!timer && application) {
        timer = new QTimer(application);
        timer->setSingleShot(true);
        timer->setInterval(0);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [] { g_lastRealDrawer = nullptr; });
    }
    return timer;
}

} // namespace

bool CChartWnd::LastRealDrawer::TooSoonFor(const CChartWnd* wnd)
{
    return g_lastRealDrawer && g_lastRealDrawer != wnd;
}

void CChartWnd::LastRealDrawer::Note(const CChartWnd* wnd)
{
    g_lastRealDrawer = wnd;
    if (QTimer* turnEnd = TurnEnd(); turnEnd && !turnEnd->isActive())
        turnEnd->start();
}

void CChartWnd::LastRealDrawer::Forget(const CChartWnd* wnd)
{
    if (g_lastRealDrawer == wnd)
        g_lastRealDrawer = nullptr;
}

void CChartWnd::SetRealDrawClock(std::function<qint64()> clock)
{
    DrawClock() = clock ? std::move(clock) : std::function<qint64()>(MonotonicMs);
}

void CChartWnd::RealRecordRefresh(const RealTick& tick, RealBatchMarks& marks, int count)
{
    CBasicBlock* pane = m_pBasicBlock;
    if (tick.bOwnBar == -1) {
        // A bar the frame clock opened was recalculated and drawn there.
        marks.nLastClose = tick.dClose;
        return;
    }
    const bool comparePane = pane->GetObjPriceType() == kRealComparePriceKind;
    if (!tick.bMain && !(comparePane && marks.bNewBarCalc))
        return;
    const bool analysis = pane->IsAnalysisChart();
    const bool tickChart = m_nPeriodType == 0;
    const bool multiTick = tickChart && m_arPeriodValue[0] > 1;

    if (marks.bNewBarCalc || (tickChart && marks.bAppended))
        marks.nDrawType = marks.bShifted ? 3 : 2;
    marks.nBatchDrawType = qMax(marks.nBatchDrawType, marks.nDrawType);
    RealTitleLimitMark(tick);

    // The view follows the data.
    int view = pane->GetPacketViewSize();
    if ((!analysis && marks.nDrawType == 2) || (analysis && marks.bNewBarCalc)) {
        m_pBlockChain->ReloadPacketData(0, 1, 1);
        if (!analysis && marks.nDrawType == 2 && m_bForceSpace == 1) {
            const int space = pane->GetForceSpaceSize() - 1;
            pane->SetForceSpaceSize(qMax(0, space));
            if (space <= 0)
                m_bForceSpace = 0;
        }
    }
    // A special chart counts the elements of its own series (the pane's total), a time
    // chart its bars.
    const int records = analysis ? qMax(0, pane->GetPacketTotSize()) : MainRecordCount();
    if (analysis && tickChart && marks.bAppended && !marks.bNewBarCalc) {
        // An analysis chart tells its host the new range instead.
        const HWND host = m_pOwnerCtrl ? WindowFromObject(m_pOwnerCtrl->parentWidget()) : HWND(0);
        if (host && m_pParentMger)
            ::SendMessage(host, 0x827, WPARAM((DWORD(m_pParentMger->GetDlgCtrlID()) << 16) | kHostViewRange),
                          LPARAM((DWORD(qMax(0, records) & 0xFFFF) << 16) | DWORD(view & 0xFFFF)));
    } else if (tickChart && marks.bAppended && records <= 1 && records + 1 < view) {
        ::SendMessage(m_hWnd.Get(), WM_CHART_ZOOM_CHANGE, 0, 1);
        ++marks.nRedraw;
    } else {
        if (m_pBlockChain->IsShowAllStatus() == 1) {
            ++marks.nRedraw;
            view = analysis ? qMax(view, records) : records;
            pane->SetPacketViewSize(view);
        } else if (records - 1 <= pane->GetEndIndex()) {
            ++marks.nRedraw;
        }
        if (m_pParentMger)
            m_pParentMger->SetScrollBoundary(4, records, view, 1, 1);
    }

    if (marks.bDateChanged && m_nPeriodType < 4 && records > 1 && m_bMatchGap == 1)
        pane->MatchGapDatas(1, 1, -1);

    if (!analysis && (count == 1 || (multiTick && marks.nDrawType != 1))) {
        const int same = count == 1 && marks.nDrawType == 1 && tick.dClose == m_dLastRealPrice ? 1 : 0;
        pane->CalculateReal(ENDataParsingType(marks.nDrawType), 1, same);
        if (marks.bNewDayBar && (marks.nDrawType == 2 || marks.nDrawType == 3)) {
            pane->CalcBaseLinePivotDemark(1, 0);
            pane->CalcFMObjectPrepareFmName(QStringLiteral("Pivot"), -1);
            pane->CalcFMObjectPrepareFmName(QStringLiteral("Demark"), -1);
        }
    } else if (!analysis) {
        marks.bCalcPending = 1;
    }
    RealSheetAppend(marks);

    if (tick.bMain && !analysis && pane->GetEventHistorySize() > 0 && !SkipsEventRules()) {
        pane->CalculateEventReal(ENDataParsingType(marks.nDrawType),
                                 marks.nDrawType == 1 && tick.dClose == m_dLastEventPrice ? 1 : 0);
        CheckFormulaRules(marks.nDrawType, tick.dtBar);
        NotifyCompositeEvent(IsAllEventFired(), 1);
    }

    if (count > 1 && marks.nLastClose != DBL_MAX && tick.dClose != marks.nLastClose)
        marks.bAllSameClose = 0;
    marks.nLastClose = tick.dClose;
    m_dLastEventPrice = tick.dClose;
    if (tick.bMain)
        m_dLastRealPrice = tick.dClose;
}

void CChartWnd::FinishRealBatch(const RealTick& last, RealBatchMarks& marks, int count)
{
    CBasicBlock* pane = m_pBasicBlock;
    const bool analysis = pane->IsAnalysisChart();
    const int drawType = qMax(marks.nBatchDrawType, 1);
    // A single trade at a new price has to be drawn: it is no batch of one close.
    pane->CheckFastRealSameClose(count > 1 ? marks.bAllSameClose : last.dClose == marks.dCloseBefore ? 1 : 0);
    if (!analysis && marks.bCalcPending) {
        pane->CalculateReal(ENDataParsingType(drawType), count, 0);
        if (last.bMain)
            m_dLastRealPrice = last.dClose;
    }

    if (marks.nRedraw == 0) {
        const int end = pane->GetEndIndex();
        if (m_pBlockChain->IsShowAllStatus() == 1)
            ++marks.nRedraw;
        else if (!analysis && MainRecordCount() - 1 <= end)
            ++marks.nRedraw;
        else if (analysis && qMax(0, GetPacketTotSize(7)) - 1 <= end)
            ++marks.nRedraw;
        if (marks.nRedraw == 0 && (pane->IsScrollPosForceRedraw() || pane->IsANALObsExist()))
            ++marks.nRedraw;
    }
    m_bHoldChartPaint = 0;

    // The program-trading series keep the main series' length.
    if (!analysis && (marks.nMarker == 1000 || marks.nMarker == 2000)) {
        const CPacketMemory* main = pane->GetPacket(0);
        const int total = MainRecordCount();
        for (const char16_t* name : {u"프로그램_차익", u"프로그램_비차익", u"프로그램_전체"}) {
            int block = -1, object = -1;
            pane->GetUserDataPacket(QString::fromUtf16(name), block, object);
            if (block < 0 || object < 0 || !main)
                continue;
            const int have = pane->GetObjPacketTotSize(block, object, 0, PDT_CLOSE);
            const double close = have > 0 ? pane->GetObjPacketData(block, object, PDT_CLOSE, have - 1) : DBL_MAX;
            for (int k = 0; k < total - have; ++k) {
                tagPacketCoreData record;
                record.dDateTime = main->GetValue(PDT_DATETIME, have + k);
                record.dClose = close;
                pane->AddObjPacketData(block, object, record);
            }
        }
    }
    pane->SetRealPacketTitleChg(1);
    RealSheetUpdate(marks);

    if (pane->GetObjPriceType() == kRealComparePriceKind && marks.bCompareBlock)
        pane->ReloadCompareANAL_Real(marks.bAppended, count, last.objIndex1, last.objIndex2, marks.bShifted);

    marks.nDrawType = drawType;
    // While the item rotation shows another item, the chart and its windows stay on it.
    if (IsRotationShowingOther(marks.code))
        return;
    // The data windows and the title follow with the chart's next draw.
    NoteRealWindows(marks.nDrawType, qMax(0, MainRecordCount() - marks.nStartCount));
    if (last.bMain)
        m_bRealTitleDue = 1;
    if (!IsHiddenByMaximisedFrame())
        DrawRealChange(marks);
    else
        FlushRealWindows();
    // After the draw: the drawing tools' alerts compare the price as of the last drawing.
    RefreshRealTitlePrice(last);
}

void CChartWnd::DrawRealChange(const RealBatchMarks& marks)
{
    ThrottledDraw(marks.nDrawType, marks.nRedraw > 0 || marks.nMarker == 1000);
}

void CChartWnd::ThrottledDraw(int drawType, bool wanted)
{
    const qint64 now = DrawClock()();
    // A pending append must not be drawn as a mere update of the newest bar.
    const int type = m_nPendingDrawType == -1 ? drawType : qMax(m_nPendingDrawType, drawType);
    if (m_nLastDrawTick != 0 && now - m_nLastDrawTick <= kRealDrawGapMs) {
        // Drawn a moment ago: the draw (and the data windows) wait for the end of the gap,
        // or for a paint before it, with this type.
        m_nPendingDrawType = type;
        m_bRealDrawWanted = m_bRealDrawWanted || wanted ? 1 : 0;
        if (!m_bRealDrawArmed) {
            m_bRealDrawArmed = 1;
            ArmChartTimer(kRealDrawTimer, int(qMax<qint64>(1, kRealDrawGapMs - (now - m_nLastDrawTick))));
        }
    } else {
        if (wanted) {
            m_nPendingDrawType = type;
            DrawPendingNow();
        }
        FlushRealWindows();
    }
    m_nLastDrawTick = now;
}

void CChartWnd::DrawPendingNow()
{
    if (isVisible()) {
        repaint();
    } else {
        m_pBlockChain->DrawBlockChain(ENDataParsingType(m_nPendingDrawType == -1 ? 0 : m_nPendingDrawType));
        m_nPendingDrawType = -1;
        if (m_dPendingRealPrice != DBL_MAX) {
            m_pBasicBlock->SetLastRealPrice(m_dPendingRealPrice);
            m_dPendingRealPrice = DBL_MAX;
        }
    }
}

void CChartWnd::OnRealDrawTimer()
{
    // Windows whose 120 ms end together draw one a turn of the event loop: when another
    // window drew its real-time batch in this turn (this same pass over the due timers),
    // this one tries again a moment later, so that the timers and repaints due meanwhile
    // come in between instead of after every chart of the screen.
    if (LastRealDrawer::TooSoonFor(this)) {
        ArmChartTimer(kRealDrawTimer, kRealDrawSpacingMs);
        return;
    }
    ArmChartTimer(kRealDrawTimer, 0);
    m_bRealDrawArmed = 0;
    if (m_bRealDrawWanted == 1) {
        m_bRealDrawWanted = 0;
        // A paint in between drew it already.
        if (m_nPendingDrawType != -1)
            DrawPendingNow();
        m_nLastDrawTick = DrawClock()();
    }
    FlushRealWindows();
    LastRealDrawer::Note(this);
}

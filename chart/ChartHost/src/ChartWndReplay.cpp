// Chart replay: the chart starts empty and grows by one bar at each step of timer 10 until
// it shows every bar it had again. Timer 11 only marks the paused state. The replay panel
// (CDataRepeatDlg) asks for each change with WM_CHART_REPLAY_CONTROL.

#include "ChartManager.h"
#include "ChartWnd.h"

#include "ChartDialogs/DataRepeatDlg.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "platform/Sound.h"
#include "platform/Window.h"

namespace {

constexpr int kReplayMessageTime = 1500;
constexpr int kPauseMarkInterval = 1000;
constexpr WPARAM kShowReplayCode = 22, kReplayStartCode = 4;

} // namespace

// Gives 0 when the block or its main packet doesn't exist, so callers need no check of their own.
int CChartWnd::MainDataCount() const
{
    const CPacketMemory* main = m_pBasicBlock ? m_pBasicBlock->GetPacket(ENPacketMemoryType(0)) : nullptr;
    return main ? main->GetPacketSize() : 0;
}

// The panel is created at the first call, whichever state is asked for, and kept for later ones. A
// call that asks for the present state ends before the control is notified.
void CChartWnd::ChangeShowDataRepeatDlg(int show)
{
    if (!m_pDataRepeatDlg) {
        m_pDataRepeatDlg = new CDataRepeatDlg(this);
        m_pDataRepeatDlg->CreateDataRepeatDlg(this);
    }
    if (m_bShowDataRepeat == show)
        return;
    m_bShowDataRepeat = show;
    if (HWND control = WindowFromObject(m_pOwnerCtrl))
        SendMessage(control, WM_CHART_CTRL_EVENT, kShowReplayCode, show);
    // On showing, the bar count is noted here because StartDataRepeat resets the chain's packet
    // size, after which the full length could no longer be read from it.
    m_nReplayEnd = MainDataCount();
    if (show) {
        m_pDataRepeatDlg->InitDataRepeatInfo();
        m_pDataRepeatDlg->show();
        return;
    }
    StopDataRepeat(0);
    m_pDataRepeatDlg->SetCompleteRepeat();
    m_pDataRepeatDlg->hide();
}

// lParam holds the command and wParam the step interval, which commands 0 and 3 read. The result
// is 1 even for a command that isn't listed.
LRESULT CChartWnd::OnDataRepeatEvent(WPARAM wParam, LPARAM lParam)
{
    switch (lParam) {
    case 0:
        StartDataRepeat(int(wParam));
        break;
    case 1:
        PauseDataRepeat(1, -1);
        break;
    case 2:
        StopDataRepeat(1);
        break;
    case 3:
        PauseDataRepeat(0, int(wParam));
        break;
    case 4:
        ChangeShowDataRepeatDlg(0);
        break;
    default:
        break;
    }
    return 1;
}

void CChartWnd::StartDataRepeat(int interval)
{
    const HWND control = WindowFromObject(m_pOwnerCtrl);
    // A replay shows history only: the live feed stops and stays stopped.
    if (control)
        SendMessage(control, WM_CHART_DATA_EVENT, CHART_DATA_EVENT_STOP_REAL, 0);
    ShowChartMessage(QStringLiteral("장중 리얼 데이터 수신이 중지됩니다"), kReplayMessageTime);
    // The larger value wins: with an end of 500 and 120 bars now in the series the end stays 500,
    // while 503 bars would raise it to 503.
    m_nReplayEnd = std::max(m_nReplayEnd, MainDataCount());
    // A start during a pause takes the paused state off and returns with the position unchanged.
    // Stepping is taken up again by PauseDataRepeat with pause 0.
    if (m_bReplayPaused) {
        m_bReplayPaused = 0;
        ArmChartTimer(kReplayPauseTimer, 0);
        return;
    }
    m_nReplayPos = 0;
    if (m_nReplayEnd <= 0 || !m_pBlockChain || interval <= 0)
        return;
    m_pBlockChain->InitPacketSize(0, 1);
    m_pBlockChain->ResizePacketScroll(1, 0);
    m_pBlockChain->ReloadPacketData(1, 1, 0);
    if (m_pParentMger)
        m_pParentMger->SetScrollBoundary(4, 0, -1, 1, 1);
    if (control) {
        const int frameId = m_pParentMger ? m_pParentMger->GetDlgCtrlID() : 0;
        // The end position sits above the low 16 bits, which hold the frame id: 500 bars and id 7
        // give 32768007. It is widened to 64 bits first, because from 32768 bars on the shift
        // would overflow an int.
        SendMessage(control, WM_CHART_CTRL_EVENT, kReplayStartCode,
                    LPARAM((qint64(m_nReplayEnd) << 16) | (frameId & 0xFFFF)));
    }
    m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
    // The flag goes up before the timer is armed, because OnReplayStep ignores every tick while it
    // is 0.
    m_bReplayRunning = 1;
    m_nReplayInterval = interval;
    ArmChartTimer(kReplayStepTimer, interval);
}

// Pausing keeps the position and the interval, so a resume goes on at the next bar.
void CChartWnd::PauseDataRepeat(int pause, int interval)
{
    if (pause == 1) {
        ShowChartMessage(QStringLiteral("차트 복기가 일시 중지됩니다"), kReplayMessageTime);
        m_bReplayPaused = 1;
        ArmChartTimer(kReplayPauseTimer, kPauseMarkInterval);
        // Clearing the flag as well as the timer makes OnReplayStep drop a tick that is still
        // waiting in the queue.
        m_bReplayRunning = 0;
        ArmChartTimer(kReplayStepTimer, 0);
        return;
    }
    m_bReplayPaused = 0;
    ArmChartTimer(kReplayPauseTimer, 0);
    // A resume without a usable interval keeps the one before.
    if (interval > 0)
        m_nReplayInterval = interval;
    // If no interval was ever set, the paused mark is gone but no stepping starts.
    if (m_nReplayInterval <= 0)
        return;
    m_bReplayRunning = 1;
    ArmChartTimer(kReplayStepTimer, m_nReplayInterval);
}

// Safe to call when no replay runs, since the step timer is touched just while the running flag is
// 1. A paused replay has already given up that timer.
void CChartWnd::StopDataRepeat(int withMessage)
{
    if (withMessage == 1)
        ShowChartMessage(QStringLiteral("차트 복기가 강제 중지됩니다"), kReplayMessageTime);
    m_bReplayPaused = 0;
    ArmChartTimer(kReplayPauseTimer, 0);
    if (m_bReplayRunning == 1) {
        m_bReplayRunning = 0;
        ArmChartTimer(kReplayStepTimer, 0);
    }
}

// Shows one more bar per tick. The result is 0 after a step or when a block is missing, and 1 when
// the tick was ignored or the replay has ended.
int CChartWnd::OnReplayStep()
{
    // A tick that was queued before the timer went is not a step.
    if (!m_bReplayRunning)
        return 1;
    // Tested before the position moves: with an end of 3, three ticks show 1, 2 and 3 bars, and
    // the fourth ends the replay.
    if (m_nReplayEnd <= m_nReplayPos) {
        m_bReplayRunning = 0;
        ArmChartTimer(kReplayStepTimer, 0);
        if (m_pDataRepeatDlg && m_bShowDataRepeat)
            m_pDataRepeatDlg->SetCompleteRepeat();
        MessageBeep(0xFFFFFFFF);
        ShowChartMessage(QStringLiteral("차트 복기가 완료되었습니다"), kReplayMessageTime);
        return 1;
    }
    ++m_nReplayPos;
    if (!m_pBlockChain || !m_pBasicBlock)
        return 0;
    // The user's view size must be read here, because SetPacketViewSize below overwrites it with
    // the position. While everything is shown, the view grows with the position instead.
    const int view = m_pBlockChain->IsShowAllStatus() == 1 ? m_nReplayPos : m_pBasicBlock->GetPacketViewSize();
    m_pBlockChain->InitPacketSize(m_nReplayPos, 1);
    m_pBlockChain->ResizePacketScroll(1, m_nReplayPos);
    m_pBasicBlock->SetPacketViewSize(m_nReplayPos);
    // The zoom first covers all bars shown so far, then the scroll range is set, and a second zoom
    // brings back the view read above.
    m_pBlockChain->OnZoomChange(ENZoomEventType(2), m_nReplayPos, -1, 0, 0);
    if (m_pParentMger)
        m_pParentMger->SetScrollBoundary(4, m_nReplayPos, view, 1, 1);
    m_pBlockChain->OnZoomChange(ENZoomEventType(2), view, -1, 0, 0);
    m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
    return 0;
}

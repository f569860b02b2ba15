// The main frame and the LinkManager: the registration, the link timer that throttles
// the real-time repaints and feeds the LinkManager's watchdog, the keep-alive answer, the
// data-load counters and the 5-second watch that restarts a LinkManager that went away.
#include "ScreenShell/MainFrame.h"

#include "LinkRecord.h"
#include "ShellLog.h"

#include "Memory/MemoryImpl.h"
#include "ScreenShell/ShellGlobals.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/SocketCounter.h"
#include "platform/SharedMemory.h"

#include <QThread>

#include <cerrno>
#include <cstring>

LinkRecord* g_pLinkRecord = nullptr;

namespace {

constexpr UINT kLinkTimerPeriodMs = 200;
// The link timer feeds the LinkManager's watchdog with this many seconds every sixth tick,
// and answers its ping with kKeepAliveAnswer.
constexpr WPARAM kWatchdogSeconds = 20;
constexpr WPARAM kKeepAliveAnswer = 5;
// A LinkManager that does not take the keep-alive within this time is not waited for: the
// timer thread must never hang the close, which waits for it.
constexpr UINT kKeepAliveTimeoutMs = 1000;
// One tenth of a mebibyte.
constexpr quint32 kLoadUnit = 104857;

QString linkManagerTitle()
{
    return CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LinkManager"),
                                  QStringLiteral("LinkManager"));
}

} // namespace

int RefreshRateFor(int usage, const quint32* load1, const quint32* load2)
{
    int rate;
    switch (usage / 10) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6:
        rate = -1;
        break;
    case 7:
        rate = 2;
        break;
    case 8:
        rate = 3;
        break;
    case 9:
        rate = usage <= 93 ? 30 : usage <= 96 ? 60 : 90;
        break;
    default:
        rate = 90;
        break;
    }
    if (load1 && load2) {
        const quint32 v = qMax(*load1, *load2) / kLoadUnit;
        if (v > 5)
            rate += 60;
        if (v > 2)
            rate = 2 * rate - rate / int(v);
    }
    return rate;
}

void LinkTimerProc(UINT timerId, LinkRecord* record)
{
    if (!record || timerId != record->timerId)
        return;
    ++record->tickCount;
    const int usage = record->meter ? record->meter->GetUsage(nullptr, nullptr) : 0;
    CMemoryImpl::m_nRefreshRate = RefreshRateFor(usage, record->loadView1, record->loadView2);
    if (record->tickCount > 5) {
        if (const HWND linkManager = record->linkManager.load()) {
            LRESULT ignored = 0;
            SendMessageTimeout(linkManager, WM_LM_KEEPALIVE, kWatchdogSeconds, 0, kKeepAliveTimeoutMs, &ignored);
        }
        record->tickCount = 0;
    }
}

void CMainFrame::OpenDataLoadCheck()
{
    for (int n = 1; n <= 2; ++n) {
        std::unique_ptr<CSharedMemory>& block = m_pDataLoad[n - 1];
        block.reset();
        auto opened = std::make_unique<CSharedMemory>();
        if (!opened->Open(SocketCounter::name(n))) {
            ShellLog(__LINE__, CLog::LOG_WARNING,
                     "Failed to allocate shared memory for data load check.(id: %d, err: %d)", n - 1, errno);
            continue;
        }
        // The counter is the block's first 4 bytes; a shorter block is not read.
        if (opened->Size() < sizeof(quint32)) {
            ShellLog(__LINE__, CLog::LOG_WARNING,
                     "Failed to allocate shared buffer for data load check.(id: %d, err: %d)", n - 1, EINVAL);
            continue;
        }
        block = std::move(opened);
    }
}

void CMainFrame::StartLinkTimer()
{
    if (g_pLinkRecord)
        return;
    auto* record = new LinkRecord;
    record->loadView1 = m_pDataLoad[0] ? static_cast<const quint32*>(m_pDataLoad[0]->Data()) : nullptr;
    record->loadView2 = m_pDataLoad[1] ? static_cast<const quint32*>(m_pDataLoad[1]->Data()) : nullptr;
    record->meter = &m_cpuMeter;
    g_pLinkRecord = record;
    record->timerId = record->timer.Start(kLinkTimerPeriodMs, [record](UINT id) { LinkTimerProc(id, record); });
    m_nMMTimerState = int(record->timerId.load());
}

void CMainFrame::StopLinkTimer()
{
    if (g_pLinkRecord)
        g_pLinkRecord->timer.Stop();
    m_nMMTimerState = 0;
}

void CMainFrame::FreeLinkRecord()
{
    if (!g_pLinkRecord)
        return;
    g_pLinkRecord->timer.Stop();
    delete g_pLinkRecord;
    g_pLinkRecord = nullptr;
}

LRESULT CMainFrame::OnLinkKeepAlive(WPARAM wParam, LPARAM)
{
    if (m_nMMTimerState == 0)
        return 0;
    const HWND linkManager = HWND(wParam);
    if (g_pLinkRecord)
        g_pLinkRecord->linkManager.store(linkManager);
    SendMessage(linkManager, WM_LM_KEEPALIVE, kKeepAliveAnswer, 0);
    return 1;
}

void CMainFrame::RegisterWithLinkManager(HWND linkManager)
{
    // The LinkManager confirms during the send with WM_LM_REGISTER_CLIENT wParam 1.
    SendMessage(linkManager, WM_LM_REGISTER_CLIENT, 0, LPARAM(HWND(m_hWnd)));
}

void CMainFrame::ConfirmLinkManagerRegistration(int attempts, int pauseMs)
{
    for (int attempt = 0; attempt < attempts && !m_bRegistered; ++attempt) {
        if (const HWND linkManager = g_pApplication ? g_pApplication->GetLinkManagerWnd() : 0) {
            RegisterWithLinkManager(linkManager);
            // A LinkManager that does not answer is closed, so that the next search starts
            // a new one.
            if (!m_bRegistered)
                g_pApplication->CloseLinkManager();
        }
        QThread::msleep(ulong(pauseMs));
    }
}

void CMainFrame::OnLinkWatchTick()
{
    const HWND found = FindWindow(QString(), linkManagerTitle());
    if (found) {
        for (WPARAM channel : {WPARAM(120), WPARAM(121), WPARAM(122)})
            PostMessage(found, WM_LM_QUERY_CONN_STATE, channel, LPARAM(HWND(m_hWnd)));
        return;
    }
    ShellLog(__LINE__, CLog::LOG_INFO, "TM_CHECK_CONNECT LinkManager Null!!!");
    const HWND restarted = g_pApplication ? g_pApplication->GetLinkManagerWnd() : 0;
    if (restarted) {
        if (g_pLinkRecord)
            g_pLinkRecord->linkManager.store(restarted);
        RegisterWithLinkManager(restarted);
        OnConnState(120, -105);
        return;
    }
    KillTimer(m_hWnd, TM_CHECK_CONNECT);
    m_nLinkWatchTimer = 0;
    const QString text = QStringLiteral("%1.\n%2.\n%3.")
                             .arg(CMemoryImpl::I18NScreen(QStringLiteral("Network session is closed")),
                                  CMemoryImpl::I18NScreen(QStringLiteral("We will exit program")),
                                  CMemoryImpl::I18NScreen(QStringLiteral("Please relogin or check your network condition")));
    if (g_pApplication)
        g_pApplication->MessageBoxDlg(CMemoryImpl::I18NScreen(QStringLiteral("Network shutdown")), text, QString(),
                                      QStringLiteral("width=320|height=130|type=ok"));
    CloseModalWindows();
    if (g_pApplication)
        g_pApplication->CloseModelessDialogs();
    m_bConfirmClose = 0;
    PostMessage(m_hWnd, WM_CLOSE);
}

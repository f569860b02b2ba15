#include "LiveUpdates/LiveUpdatesManager.h"

#include "LiveUpdatesLog.h"
#include "RealPacketQueue.h"
#include "LiveUpdates/RealManagerSlot.h"
#include "LiveUpdates/RealSubscriber.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/DataSourceMessages.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/CopyDataReceiver.h"
#include "platform/FramePacer.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace {

CRealManagerSlot<CLiveUpdatesManager> g_manager;

// How long the window's thread hands on pushes before its event loop gets a turn: short
// enough that a timer falling due during a slice (a chart's draw, a frame's repaint) runs
// within a few milliseconds of its time, also with the screens' own work in the same turn.
constexpr qint64 kTakeSliceNs = 2000000;

// The data lives only during the send: a copy goes through the manager's queue, so the
// channel's thread never waits for parsing or screen updates. The queue's notice is a
// WM_DS_PACKET without a block.
void QueuePacket(HWND window, CRealPacketQueue& queue, const COPYDATASTRUCT* copyData)
{
    if (!copyData)
        return;
    if (queue.Push(static_cast<const char*>(copyData->lpData), int(copyData->cbData)))
        PostMessage(window, WM_DS_PACKET, 0, 0);
}

} // namespace

CRealManagerProfile CRealManagerProfile::LiveUpdates()
{
    CRealManagerProfile profile;
    profile.windowClass = QStringLiteral("Kavra.LiveUpdates.1");
    profile.windowTitle = QStringLiteral("RTUpdate");
    profile.logName = QStringLiteral("LiveUpdates");
    profile.linkCode = LCD_REG_REAL;
    profile.loadCheckSocket = 2;
    profile.loadCheckId = QStringLiteral("2");
    profile.tableNameSpace = QStringLiteral("LiveUpdates");
    profile.tableFile = QStringLiteral("realtimeinfo.xml");
    profile.moneyField = QStringLiteral("Value");
    profile.typeEncoding = CRealManagerProfile::NumberByte;
    profile.typeOffset = 589;   // body byte 5
    profile.recordOffset = 602; // the record the type's definition describes
    return profile;
}

CLiveUpdatesManager::CLiveUpdatesManager(CRealManagerProfile profile)
    : m_profile(std::move(profile))
    , m_pTicks(std::make_unique<CPeriodicTickSource>())
    , m_packets(std::make_shared<CRealPacketQueue>())
    , m_pTakeRest(std::make_unique<QTimer>())
{
    m_types.SetSource(m_profile.tableNameSpace, m_profile.tableFile, m_profile.moneyField);
    m_pTakeRest->setSingleShot(true);
    m_pTakeRest->setInterval(0);
    m_pTakeRest->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_pTakeRest.get(), &QTimer::timeout, this, [this] {
        const CPacedRepaints paced;
        TakePackets();
    });
}

CLiveUpdatesManager::~CLiveUpdatesManager()
{
    // The window goes first: a tick waiting for it to answer is released, so stopping
    // the ticks cannot wait on this thread.
    m_hWnd = 0;
    m_window.Reset();
    if (m_pTicks)
        m_pTicks->Stop();
    m_nTimerId = UINT(-1);
    std::lock_guard lock(m_lock);
    m_listsByName.clear();
    m_mapSubscriptions.clear();
}

CLiveUpdatesManager* CLiveUpdatesManager::Instance()
{
    return g_manager.Get();
}

CLiveUpdatesManager* CLiveUpdatesManager::EnsureInstance()
{
    return g_manager.Ensure(&CLiveUpdatesManager::Shutdown);
}

void CLiveUpdatesManager::Shutdown()
{
    g_manager.Reset(&CLiveUpdatesManager::Shutdown);
}

void CLiveUpdatesManager::SetTickSource(std::unique_ptr<IRealTickSource> source)
{
    if (m_pTicks)
        m_pTicks->Stop();
    m_pTicks = std::move(source);
}

BOOL CLiveUpdatesManager::Init()
{
    LiveUpdatesLog(__LINE__, CLog::LOG_INFO, "C%sManager::Init()", m_profile.logName);
    // A message-only window: nothing shows it, so no parent is needed for it to stay
    // hidden and owned by this thread.
    const HWND hWnd = m_window.Create(this, this, m_profile.windowTitle, m_profile.windowClass);
    if (!hWnd) {
        const int error = errno;
        LiveUpdatesLog(__LINE__, CLog::LOG_ERROR,
                       "Failed to create %sManager. Real-time reception may be abnormal.(%d)", m_profile.logName, error);
        return FALSE;
    }
    m_hWnd = hWnd;
    // Pushes from the LinkManager are queued on the thread that brings them, as the window
    // would queue them, without waiting until this thread is free to take the message.
    SetCopyDataReceiver(hWnd, 0, [hWnd, queue = m_packets](HWND, const COPYDATASTRUCT* copyData) {
        QueuePacket(hWnd, *queue, copyData);
    });
    m_types.Clear();
    m_types.LoadRealTypes();
    OpenLoadCheck();
    StartTicks();

    const HWND linkManager = FindLinkManager();
    m_hLinkManager = linkManager;
    if (linkManager) {
        LiveUpdatesLog(__LINE__, CLog::LOG_INFO, "CLiveUpdatesManager::LinkManager m_channelHWnd(%X)",
                       unsigned(linkManager));
        RegisterWithLinkManager(linkManager);
    }
    return TRUE;
}

void CLiveUpdatesManager::OpenLoadCheck()
{
    m_loadCheck.Close();
    const QString name = QStringLiteral("Socket%1.shm").arg(m_profile.loadCheckSocket);
    // The channel publishes its waiting byte count there; the manager only holds it open.
    if (!m_loadCheck.Open(name)) {
        const int error = errno;
        LiveUpdatesLog(__LINE__, CLog::LOG_WARNING,
                       "Failed to allocate shared memory for data load check.(id: %s, err: %d)", m_profile.loadCheckId, error);
        return;
    }
    if (m_loadCheck.Size() < 4) {
        m_loadCheck.Close();
        LiveUpdatesLog(__LINE__, CLog::LOG_WARNING,
                       "Failed to allocate shared buffer for data load check.(id: %s, err: %d)", m_profile.loadCheckId, EINVAL);
    }
}

void CLiveUpdatesManager::StartTicks()
{
    // One pacing timer per manager, also when Init runs again.
    if (m_pTicks && !m_pTicks->IsRunning()) {
        const QString interval =
            CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("RealTimeInterval"), QStringLiteral("33"));
        int period = interval.toInt();
        if (period <= 0)
            period = 33;
        m_nTimerId = m_pTicks->Start(UINT(period), [this](UINT id) { OnTimerTick(id); });
    }
    m_nRefreshTicks = 0;
}

void CLiveUpdatesManager::OnTimerTick(UINT timerId)
{
    const HWND hWnd = m_hWnd.load();
    if (!hWnd || timerId != m_nTimerId.load())
        return;
    // A bounded send: a window that goes away (the library unloading while its thread
    // waits for the ticks to stop) never answers, and the tick must not wait for it.
    LRESULT ignored = 0;
    if (++m_nCheckTicks >= kCheckTicks) {
        m_nCheckTicks = 0;
        SendMessageTimeout(hWnd, WM_TIMER, TM_CHECK_CHANNEL, 0, kTickSendTimeoutMs, &ignored);
    }
    if (++m_nRefreshTicks > CMemoryImpl::m_nRefreshRate.load()) {
        m_nRefreshTicks = 0;
        SendMessageTimeout(hWnd, WM_TIMER, timerId, 0, kTickSendTimeoutMs, &ignored);
    }
}

void CLiveUpdatesManager::TakePackets()
{
    QElapsedTimer slice;
    slice.start();
    QByteArray packet;
    while (m_packets->Take(&packet)) {
        OnRealPacket(packet.constData(), int(packet.size()));
        if (slice.nsecsElapsed() >= kTakeSliceNs) {
            // The rest waits for the next turn, after the timers due by now (a posted
            // message would come before them); the notice stays pending meanwhile.
            m_pTakeRest->start();
            return;
        }
    }
}

HWND CLiveUpdatesManager::FindLinkManager() const
{
    const QString title =
        CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LinkManager"), QStringLiteral("LinkManager"));
    // An empty title would match any window.
    return title.isEmpty() ? 0 : FindWindow(QString(), title);
}

void CLiveUpdatesManager::RegisterWithLinkManager(HWND linkManager)
{
    COPYDATASTRUCT copyData;
    copyData.dwData = m_profile.linkCode;
    copyData.cbData = 0;
    copyData.lpData = nullptr;
    SendMessage(linkManager, WM_COPYDATA, WPARAM(GetSafeHwnd()), reinterpret_cast<LPARAM>(&copyData));
}

bool CLiveUpdatesManager::CheckLinkManager()
{
    if (!GetSafeHwnd())
        return false;
    const HWND found = FindLinkManager();
    // A manager that knew no LinkManager registers with the first one found, as it does
    // with a new one after a restart of the LinkManager.
    if (!found || found == m_hLinkManager)
        return false;
    m_hLinkManager = found;
    RegisterWithLinkManager(found);
    return true;
}

void CLiveUpdatesManager::OnCheckChannel()
{
    if (!CheckLinkManager())
        return;
    LiveUpdatesLog(__LINE__, CLog::LOG_INFO, "TM_CHECK_CHANNEL C%sManager LinkManager new (%x)", m_profile.logName,
                   unsigned(m_hLinkManager));
    if (m_profile.registersWithServer)
        ReSubscribeAll();
}

void CLiveUpdatesManager::OnRefresh()
{
    const CPacedRepaints paced;
    std::lock_guard lock(m_lock);
    for (auto& [name, list] : m_mapSubscriptions) {
        // A control may subscribe or release from its refresh: the size is read each step.
        for (int i = 0; i < list->size(); ++i)
            list->at(i)->OnRealTimerTick();
    }
}

LRESULT CLiveUpdatesManager::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COPYDATA:
        QueuePacket(GetSafeHwnd(), *m_packets, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        break;
    case WM_DS_PACKET: {
        // The screens that records change repaint once a frame, not once a record.
        const CPacedRepaints paced;
        char* block = reinterpret_cast<char*>(lParam);
        if (!block) {
            TakePackets();
            return 0;
        }
        OnRealPacket(block, int(wParam));
        delete[] block;
        return 0;
    }
    case WM_TIMER:
        if (wParam == TM_CHECK_CHANNEL)
            OnCheckChannel();
        else if (wParam == m_nTimerId.load())
            OnRefresh();
        return 0;
    case WM_LM_CONN_STATE:
        LiveUpdatesLog(__LINE__, CLog::LOG_WARNING, "CLiveUpdatesManager OnNotifyConnStat ....");
        if (m_profile.registersWithServer && wParam == kRealSocketId && lParam == kConnected)
            ReSubscribeAll();
        return 0;
    case WM_DESTROY:
        // The ticks go quiet at once; the timer thread is joined once this thread is back
        // in its event loop, where a tick waiting for this window is let go.
        m_hWnd = 0;
        m_nTimerId = UINT(-1);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_pTicks && !m_hWnd.load())
                    m_pTicks->Stop();
            },
            Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return DefWindowProc(GetSafeHwnd(), message, wParam, lParam);
}

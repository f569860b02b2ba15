#include "LinkWorkers.h"

#include "ClientTable.h"

#include "LogService/Log.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/Window.h"

namespace {

// A client whose thread does not answer a keep-alive within this time is passed over for
// that tick, so that a hung client cannot hold the LinkManager's shutdown forever.
constexpr UINT kKeepAliveTimeoutMs = 5000;

} // namespace

LinkWorkers::LinkWorkers(HWND dialog, ClientTable& clients)
    : m_dialog(dialog)
    , m_clients(clients)
    , m_tick(TickPeriod())
{
}

LinkWorkers::~LinkWorkers()
{
    Stop();
}

std::chrono::milliseconds LinkWorkers::TickPeriod()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("KAVRA_LINKMANAGER_TICK_MS", &ok);
    if (ok && ms >= 10 && ms <= 1000)
        return std::chrono::milliseconds(ms);
    return std::chrono::seconds(1);
}

void LinkWorkers::Start()
{
    if (m_keepAlive.joinable() || m_watchdog.joinable())
        return;
    m_keepAlive = std::thread([this] {
        KeepAliveLoop();
        m_keepAliveEnded = true;
    });
    m_watchdog = std::thread([this] {
        WatchdogLoop();
        m_watchdogEnded = true;
    });
}

void LinkWorkers::SetWatchdogCounter(WPARAM seconds)
{
    m_counter = seconds == 0 ? 5 : int(LONG(seconds));
}

void LinkWorkers::SetStopFlag(int value)
{
    m_stop = value;
    Wake();
}

void LinkWorkers::Wake()
{
    // Taking the lock orders this against a worker between its check and its wait.
    { std::lock_guard lock(m_wakeMutex); }
    m_wake.notify_all();
}

bool LinkWorkers::ShouldRun() const
{
    return m_running && m_stop == 0;
}

void LinkWorkers::WaitTick()
{
    std::unique_lock lock(m_wakeMutex);
    m_wake.wait_for(lock, m_tick, [this] { return !ShouldRun(); });
}

void LinkWorkers::KeepAliveLoop()
{
    WaitTick();
    while (ShouldRun()) {
        for (HWND client : m_clients.Snapshot()) {
            if (!ShouldRun())
                break;
            if (IsWindow(client)) {
                LRESULT ignored = 0;
                SendMessageTimeout(client, WM_LM_KEEPALIVE, WPARAM(m_dialog), 0, kKeepAliveTimeoutMs, &ignored);
            }
        }
        WaitTick();
    }
}

void LinkWorkers::WatchdogLoop()
{
    WaitTick();
    while (ShouldRun()) {
        if (--m_counter < 0) {
            bool anyAlive = false;
            for (HWND client : m_clients.Snapshot()) {
                if (IsWindow(client)) {
                    anyAlive = true;
                    break;
                }
            }
            if (anyAlive) {
                m_counter = kRecheckCounter;
            } else {
                m_stop = 1;
                CLog::SetInfo(__LINE__, "LinkManagerDlg", CLog::LOG_INFO);
                CLog::Log("No client window is left: closing.");
                // Posted: the user-interface thread may be waiting for this worker.
                PostMessage(m_dialog, WM_CLOSE, 0, 0);
                Wake();
                return;
            }
        }
        WaitTick();
    }
}

void LinkWorkers::WaitForEnd(std::thread& worker, const std::atomic<bool>& ended)
{
    if (!worker.joinable())
        return;
    while (!ended) {
        ProcessSentMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
}

void LinkWorkers::Stop()
{
    m_counter = -100;
    m_stop = 1;
    m_running = false;
    Wake();
    WaitForEnd(m_keepAlive, m_keepAliveEnded);
    WaitForEnd(m_watchdog, m_watchdogEnded);
}

// The channel's configuration and the connect and close procedures of its sockets.
#include "QuorixNetChannelImpl.h"

#include "SocketLog.h"

#include "Memory/MemoryImpl.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/SocketCounter.h"

#include <QThread>

// How one socket is connected: its texts, its ring and what follows a success.
struct CQuorixNetChannelImpl::ConnectPlan {
    const char* startStatus;
    // When set, the start status is shown only after threads of an earlier connection have been
    // stopped, otherwise before anything else.
    bool startStatusAfterStop;
    const char* doubleLog;
    const char* doubleStatus;
    const char* startLog;
    const char* alreadyLog;
    const char* failLog;
    const char* failStatus;
    const char* successStatus;
    const char* successLog;
    int ringKilobytes;
    bool settle; // a 10 ms pause before the threads start
};

namespace {

constexpr int kCloseWaitMs = 5000; // a socket's threads end within this once it is closed

// The whole trimmed text has to be a number: " 8000 " gives 8000, while "80a" or an empty text
// gives the fallback.
int leadingNumber(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

void CQuorixNetChannelImpl::LoadServerConfig()
{
    const QString ipConfig = QStringLiteral("IPconfig");
    const QString path = QStringLiteral("%1\\%2").arg(CMemoryImpl::GetValue(QStringLiteral("Directory::UserData")),
                                                      QStringLiteral("qvxlogin.xml"));
    // The file has to be loaded into this namespace before the reads below, which take their
    // values from it.
    CMemoryImpl::LoadNSKeyFromFile(path, ipConfig);
    QString host = CMemoryImpl::GetConfig(ipConfig, QStringLiteral("SERVER_INFO::CONNECT"), QString()).trimmed();
    // No server configured: the trading-server double on this machine stands in for one.
    if (host.isEmpty())
        host = QStringLiteral("127.0.0.1");
    // The three sockets share one host, but only the login port is set here.
    m_hosts[SOCKET_LOGIN] = m_hosts[SOCKET_REQUEST] = m_hosts[SOCKET_REALTIME] = host;
    m_ports[SOCKET_LOGIN] =
        leadingNumber(CMemoryImpl::GetConfig(ipConfig, QStringLiteral("SERVER_INFO::CONNECTPORT"), QStringLiteral("8000")), 0);
    m_timeoutSeconds = leadingNumber(CMemoryImpl::GetValue2(ipConfig, QStringLiteral("TimeOut"), QStringLiteral("5")), 5);
}

BOOL CQuorixNetChannelImpl::ConnectLogin()
{
    static const ConnectPlan plan{"start connect 0..",
                                  false,
                                  "double connect.:%s(%d)\n",
                                  "double connect..",
                                  "Start Connect Login ...",
                                  "Connect 0 already connected. try to close ...",
                                  "connect failed 0 ...:%s(%d)\n",
                                  "connect fail..",
                                  "connect success..",
                                  "connect success 0 ...:%s(%d)\n",
                                  1024,
                                  true};
    return ConnectSocket(SOCKET_LOGIN, plan);
}

BOOL CQuorixNetChannelImpl::ConnectRequest()
{
    static const ConnectPlan plan{"start connect 1..",
                                  false,
                                  "double connect.:%s(%d)\n",
                                  "double connect..",
                                  "Start Connect 1 ...",
                                  "Connect 1 already connected. try to close ...",
                                  "connect failed 1 ...:%s(%d)\n",
                                  "connect fail..",
                                  "connect success..",
                                  "connect success 1 ...:%s(%d)\n",
                                  1024,
                                  true};
    if (!ConnectSocket(SOCKET_REQUEST, plan))
        return FALSE;
    // Restarted only after a success, so the new timer counts from this connection;
    // m_heartbeatRunning becomes false when no timer could be made.
    StopHeartbeat();
    m_heartbeatRunning = SetTimer(m_hWnd, HEARTBEAT_TIMER_ID, UINT(m_heartbeatPeriodMs)) != 0;
    return TRUE;
}

// The real-time socket differs in three ways: a ring of 10240 instead of 1024 kilobytes, no pause
// before its threads start, and a start status shown after the old threads are stopped.
BOOL CQuorixNetChannelImpl::ConnectReal()
{
    static const ConnectPlan plan{"start connect 2..",
                                  true,
                                  "double connect(2):%s(%d)\n",
                                  "double connect(2) - 2..",
                                  "Start Connect 2 ...",
                                  "Connect 2 already connected. try to close ...",
                                  "connect failed 2...:%s(%d)\n",
                                  "connect fail2..",
                                  "connect success2..",
                                  "connect success 2...:%s(%d)\n",
                                  10240,
                                  false};
    if (!ConnectSocket(SOCKET_REALTIME, plan))
        return FALSE;
    // The market windows hear of the connection only after its threads have been started.
    m_sockets[SOCKET_REALTIME]->NotiRealtimeUpdateOnConnected();
    return TRUE;
}

// Stops what is left of an earlier connection, connects, then sizes the ring and starts the
// threads. TRUE means the threads were started; after a failed connect the socket object stays in
// its slot and the next call uses it again.
BOOL CQuorixNetChannelImpl::ConnectSocket(int index, const ConnectPlan& plan)
{
    const QString host = m_hosts[index];
    const int port = m_ports[index];
    if (!plan.startStatusAfterStop)
        Status(QString::fromLatin1(plan.startStatus));
    if (!m_sockets[index])
        m_sockets[index] = NewSocket(index);
    // A copy of the pointer keeps the socket alive: the wait below handles sent messages, and one
    // of them may empty the slot through CloseSocket.
    const std::shared_ptr<CKavraSocket> socket = m_sockets[index];

    // Threads of an earlier connection end before the connection is replaced.
    if (socket->ThreadsRunning()) {
        // Unlike CloseConnection, Abort sends the owner no closed state; the stop it sets lets the
        // threads finish.
        socket->Abort();
        socket->WaitForThreads(kCloseWaitMs);
        socket->ReleaseThreads();
        ChannelLog(__LINE__, CLog::LOG_WARNING, plan.doubleLog, host, port);
        Status(QString::fromLatin1(plan.doubleStatus));
    }
    if (plan.startStatusAfterStop)
        Status(QString::fromLatin1(plan.startStatus));
    ChannelLog(__LINE__, CLog::LOG_INFO, plan.startLog);
    if (socket->IsConnected()) {
        ChannelLog(__LINE__, CLog::LOG_INFO, plan.alreadyLog);
        // Here the closed state does go to the owner, ahead of the connected state that Connect
        // sends below.
        socket->CloseConnection();
        Pause(100);
    }

    const int connectPort = m_proxy ? m_proxyPort : port;
    if (socket->Connect(host, connectPort, m_timeoutSeconds) != 0) {
        ChannelLog(__LINE__, CLog::LOG_WARNING, plan.failLog, host, connectPort);
        Status(QString::fromLatin1(plan.failStatus));
        m_connectFailed = true;
        return FALSE;
    }
    // Every connected socket counts as connected, the login socket too: a login socket
    // reconnected after an error would otherwise never send again.
    socket->SetConnectedMark(true);
    Status(QString::fromLatin1(plan.successStatus));
    ChannelLog(__LINE__, CLog::LOG_INFO, plan.successLog, host, connectPort);
    // Done before StartThreads, so the ring does not change size under this connection's threads.
    socket->Ring().Resize(plan.ringKilobytes, SocketCounter::name(index));
    if (plan.settle)
        QThread::msleep(10);
    socket->StartThreads();
    return TRUE;
}

// DISCONNECT_ALL_SOCKETS closes the three sockets in turn, each with its own wait of up to 5000
// ms, so the waits can add up to 15 seconds; an unknown number or an empty slot is ignored.
void CQuorixNetChannelImpl::CloseSocket(int n)
{
    if (n == int(DISCONNECT_ALL_SOCKETS)) {
        for (int index : {SOCKET_LOGIN, SOCKET_REQUEST, SOCKET_REALTIME})
            CloseSocket(index);
        return;
    }
    if (n < SOCKET_LOGIN || n > SOCKET_REALTIME || !m_sockets[n])
        return;
    // The slot is emptied first: a nested call for the same socket, handled during the wait, finds
    // nothing to close, and the next connect makes a new object.
    const std::shared_ptr<CKavraSocket> socket = std::move(m_sockets[n]);
    socket->CloseConnection();
    socket->ReportQueuedNotSent();
    socket->WaitForThreads(kCloseWaitMs);
    // A thread that is still running is detached here; it holds its own reference to the socket,
    // so the object outlives this function.
    socket->ReleaseThreads();
}

#include "QuorixNetChannelImpl.h"

#include "SocketLog.h"

#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "WireProtocol/WirePacket.h"
#include "Memory/MemoryImpl.h"
#include "platform/CodePage.h"

#include <QLabel>

#include <cmath>
#include <cstring>

namespace {

// The heartbeat period; the tests shorten it. The time-out follows it (7/5 of a period).
int heartbeatPeriodMs()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("KAVRA_CHANNEL_HEARTBEAT_MS", &ok);
    return ok && value > 0 ? value : 5000;
}

constexpr int kHeartbeatLimit = 5;  // seconds of one period
constexpr int kHeartbeatGrace = 2;  // seconds more before the connection counts as lost
constexpr int kThreadEndMs = 1000;  // how long destruction waits for the sockets' threads

} // namespace

const QString CQuorixNetChannelImpl::kTypeName = QStringLiteral("Channel.QuorixNet.1");

CQuorixNetChannelImpl::CQuorixNetChannelImpl()
    : m_heartbeatPeriodMs(heartbeatPeriodMs())
{
    LoadServerConfig();
}

CQuorixNetChannelImpl::~CQuorixNetChannelImpl()
{
    StopHeartbeat();
    // Stop every socket and shut its connection down, which wakes threads blocked on it;
    // then give them together a second to end. A thread that has not ended by then is let
    // go with its socket (it ends when its last delivery returns).
    for (auto& socket : m_sockets) {
        if (socket && socket->ThreadsRunning())
            socket->Abort();
    }
    WaitHandlingMessages(
        [this] {
            for (const auto& socket : m_sockets) {
                if (socket && socket->ThreadsRunning())
                    return false;
            }
            return true;
        },
        kThreadEndMs);
    for (auto& socket : m_sockets) {
        if (socket)
            socket->ReleaseThreads();
        socket.reset();
    }
    if (m_hWnd && IsWindow(m_hWnd))
        UnregisterWindow(m_hWnd);
    delete m_label.data();
}

BOOL CQuorixNetChannelImpl::Create(HWND parent, int channel)
{
    // A sunken, centred static text "QuorixNet" with an empty rectangle under the host.
    auto* host = qobject_cast<QWidget*>(WindowOwner(parent));
    m_label = new QLabel(QStringLiteral("QuorixNet"), host);
    m_label->setObjectName(QStringLiteral("QuorixNet100"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_label->setGeometry(0, 0, 0, 0);
    if (host)
        m_label->show();
    m_hWnd = RegisterWindow(m_label, this, {}, QStringLiteral("STATIC"));
    m_channel = channel;
    m_parent = parent;
    for (int index : {SOCKET_REQUEST, SOCKET_REALTIME, SOCKET_LOGIN})
        m_sockets[index] = NewSocket(index);
    return m_hWnd != 0;
}

std::shared_ptr<CKavraSocket> CQuorixNetChannelImpl::NewSocket(int index)
{
    CKavraSocket::Options options;
    options.owner = m_parent;
    options.publicKeyPath = ToAnsi(CMemoryImpl::GetDataDir() + QStringLiteral("\\master\\public.pem"), GetACP());
    switch (index) {
    case SOCKET_REQUEST:
        options.id = m_channel;
        options.orderWindow = m_orderRealWindow;
        options.marketWindow = m_realWindow;
        break;
    case SOCKET_REALTIME:
        options.id = m_channel + 1;
        options.realTime = true;
        options.marketWindow = m_realWindow;
        break;
    default:
        options.id = m_channel + 2;
        options.login = true;
        // The login socket learns of no real-time window when its connect makes it; the
        // channel's own construction gives it the market window.
        break;
    }
    auto socket = std::make_shared<CKavraSocket>(options);
    socket->SetPacketLog(m_packetLog);
    if (index == SOCKET_REALTIME)
        socket->SetRealStop(m_realStop);
    if (!m_sessionBlock.isEmpty())
        socket->SetSessionKeys(m_sessionBlock);
    return socket;
}

void CQuorixNetChannelImpl::Status(const QString& text)
{
    SendMessage(m_parent, WM_SETTEXT, 0, LPARAM(text.utf16()));
}

void CQuorixNetChannelImpl::Pause(int ms)
{
    WaitHandlingMessages([] { return false; }, ms);
}

CKavraSocket* CQuorixNetChannelImpl::SocketFor(WPARAM pointer) const
{
    for (const auto& socket : m_sockets) {
        if (socket && WPARAM(socket.get()) == pointer)
            return socket.get();
    }
    return nullptr;
}

// --- IChannelPlugIn -------------------------------------------------------------------------

int CQuorixNetChannelImpl::SetRealHandle(HWND window)
{
    m_realWindow = window;
    if (m_sockets[SOCKET_REALTIME])
        m_sockets[SOCKET_REALTIME]->AddRealWindow(window);
    if (m_sockets[SOCKET_REQUEST])
        m_sockets[SOCKET_REQUEST]->AddRealWindow(window);
    Status(QStringLiteral("SetRealHandle"));
    return 1;
}

int CQuorixNetChannelImpl::SetOrderRealHandle(HWND window)
{
    m_orderRealWindow = window;
    if (m_sockets[SOCKET_REQUEST])
        m_sockets[SOCKET_REQUEST]->AddOrderRealWindow(window);
    Status(QStringLiteral("SetOrderRealHandle"));
    return 1;
}

void CQuorixNetChannelImpl::SetRealDump(BOOL on)
{
    if (m_sockets[SOCKET_REALTIME])
        m_sockets[SOCKET_REALTIME]->SetRealDump(on != 0);
}

void CQuorixNetChannelImpl::SetSimulationMode(BOOL on)
{
    if (m_sockets[SOCKET_REALTIME])
        m_sockets[SOCKET_REALTIME]->SetSimulation(on);
}

void CQuorixNetChannelImpl::InjectRealData(int, int length, const void* data)
{
    if (!m_sockets[SOCKET_REALTIME] || !data || length <= 0)
        return;
    m_sockets[SOCKET_REALTIME]->SetSimulation(1);
    m_sockets[SOCKET_REALTIME]->AppendReceived(static_cast<const char*>(data), length);
}

// --- window ---------------------------------------------------------------------------------

LRESULT CQuorixNetChannelImpl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHANNEL_REQUEST:
    case WM_CHANNEL_FLUSH: {
        // Their parameters are addresses in this process (requests, blocks, sockets): only
        // the LinkManager and the channel itself may send them.
        const DWORD sender = GetMessageSenderProcessId();
        if (sender != GetCurrentProcessId()) {
            ChannelLog(__LINE__, CLog::LOG_WARNING, "Message %d from process %d refused.", message, sender);
            return 0;
        }
        return message == WM_CHANNEL_REQUEST ? OnRequest(wParam, lParam) : OnFlush(wParam);
    }
    case WM_LM_SET_REAL_STOP:
        m_realStop = int(lParam != 0);
        if (m_sockets[SOCKET_REALTIME])
            m_sockets[SOCKET_REALTIME]->SetRealStop(m_realStop);
        return 0;
    case WM_COPYDATA: {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data && data->lpData && m_sockets[SOCKET_REALTIME])
            m_sockets[SOCKET_REALTIME]->AppendReceived(static_cast<const char*>(data->lpData), int(data->cbData));
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
    case WM_TIMER:
        OnTimer();
        return 0;
    case WM_DESTROY:
        StopHeartbeat();
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

LRESULT CQuorixNetChannelImpl::OnFlush(WPARAM pointer)
{
    CKavraSocket* socket = SocketFor(pointer);
    if (socket && !socket->Stopping() && socket->IsConnected())
        socket->FlushSendQueue();
    else if (socket)
        socket->ReportQueuedNotSent(); // the connection went before the requests
    return 1;
}

LRESULT CQuorixNetChannelImpl::OnRequest(WPARAM wParam, LPARAM lParam)
{
    switch (lParam) {
    case LCD_PROXY_INFO:
        m_proxy = wParam != 0;
        m_proxyPort = m_proxy ? int(wParam) : 0;
        return 0;
    case LCD_LOG_STATE:
        CLog::SetRealTime(BOOL(wParam), m_hWnd);
        m_packetLog = int(wParam);
        for (const auto& socket : m_sockets) {
            if (socket)
                socket->SetPacketLog(m_packetLog);
        }
        return 0;
    case DEF_IPINFO_DISCONNECT:
        ChannelLog(__LINE__, CLog::LOG_INFO, "========== OnRequest DEF_IPINFO_DISCONNECT socketType (%d)", int(wParam));
        CloseSocket(int(wParam));
        Pause(200);
        return 1;
    case DEF_PORTINFO_CHANGE: {
        if (!wParam)
            return 0;
        PortChange ports;
        std::memcpy(&ports, reinterpret_cast<const void*>(wParam), sizeof ports);
        ChannelLog(__LINE__, CLog::LOG_INFO, "========== OnRequest DEF_PORTINFO_CHANGE");
        CloseSocket(SOCKET_REQUEST);
        CloseSocket(SOCKET_REALTIME);
        Pause(200);
        ChannelLog(__LINE__, CLog::LOG_INFO, "========== PORT CHANGE TO nPort1(%d), nPort2(%d)", ports.requestPort,
                   ports.realTimePort);
        if (ports.requestPort < PORT_UNCHANGED) {
            m_ports[SOCKET_REQUEST] = ports.requestPort;
            if (!ConnectRequest())
                return 0;
        }
        if (ports.realTimePort < PORT_UNCHANGED) {
            m_ports[SOCKET_REALTIME] = ports.realTimePort;
            if (!ConnectReal())
                return 0;
        }
        return 1;
    }
    case DEF_LOGIN_PRECONNECT:
        ChannelLog(__LINE__, CLog::LOG_INFO, "========== OnRequest DEF_LOGIN_PRECONNECT");
        CloseSocket(SOCKET_LOGIN);
        Pause(200);
        LoadServerConfig();
        return ConnectLogin() ? 1 : 0;
    case DEF_RECONNECT_SERVER:
        ChannelLog(__LINE__, CLog::LOG_INFO, "========== OnRequest DEF_RECONNECT_SERVER");
        CloseSocket(DISCONNECT_ALL_SOCKETS);
        Pause(200);
        LoadServerConfig();
        return ConnectLogin() ? 1 : 0;
    case LCD_SESSION_KEY: {
        if (!wParam)
            return 0;
        m_sessionBlock = QByteArray(reinterpret_cast<const char*>(wParam));
        for (int index : {SOCKET_REALTIME, SOCKET_REQUEST, SOCKET_LOGIN}) {
            if (m_sockets[index])
                m_sockets[index]->SetSessionKeys(m_sessionBlock);
        }
        return 0;
    }
    case LCD_CERT_PASSWORD:
    case LCD_CERT_DN:
    case LCD_CERT_PKEY:
        // Not used by this channel; the blocks are the channel's to release.
        FreeChannelBlock(reinterpret_cast<void*>(wParam));
        return 0;
    default:
        return OnChannelRequest(reinterpret_cast<ChannelRequest*>(wParam));
    }
}

LRESULT CQuorixNetChannelImpl::OnChannelRequest(ChannelRequest* request)
{
    if (!request)
        return 0;
    // A record the channel does not queue is released here: nothing else holds it.
    if (!request->data || request->length < LocalPacketHeader::kSize + WirePacket::kPrefixSize) {
        ChannelLog(__LINE__, CLog::LOG_WARNING, "A request of %d bytes holds no frame; dropped.", request->length);
        FreeChannelRequest(request);
        return 0;
    }
    const int index = socketForSelector(LocalPacketHeader::readInt(request->data, LocalPacketHeader::kSelectorOffset));
    std::shared_ptr<CKavraSocket> socket = m_sockets[index];
    if (!socket) {
        FreeChannelRequest(request);
        return 0;
    }
    const auto notSent = [&](CKavraSocket* on) {
        on->ReportNotSent(QByteArrayView(reinterpret_cast<const char*>(request->data) + LocalPacketHeader::kSize,
                                         request->length - LocalPacketHeader::kSize),
                          CKavraSocket::kConnectionClosedText);
        FreeChannelRequest(request);
        return 0;
    };
    if (!socket->IsConnected()) {
        ChannelLog(__LINE__, CLog::LOG_WARNING, "OnRequest:INVALID_SOCKET 01");
        if (index == SOCKET_REQUEST) {
            socket->CloseConnection();
            socket->SendNetworkErrorToParent(-9999);
            return notSent(socket.get());
        }
        if (index == SOCKET_REALTIME)
            return notSent(socket.get()); // registrations: nothing to tell
        LoadServerConfig();
        if (!ConnectLogin())
            return notSent(m_sockets[index] ? m_sockets[index].get() : socket.get());
        socket = m_sockets[index];
    }
    Status(QStringLiteral("OnRequest (%1 Byte)").arg(request->length));
    socket->AddSendQueue(request);
    SendMessage(m_hWnd, WM_CHANNEL_FLUSH, WPARAM(socket.get()), 2);
    return 1;
}

// --- heartbeat ------------------------------------------------------------------------------

void CQuorixNetChannelImpl::StopHeartbeat()
{
    if (m_heartbeatRunning && m_hWnd)
        KillTimer(m_hWnd, HEARTBEAT_TIMER_ID);
    m_heartbeatRunning = false;
}

void CQuorixNetChannelImpl::OnTimer()
{
    const std::shared_ptr<CKavraSocket> request = m_sockets[SOCKET_REQUEST];
    if (!m_heartbeatRunning || !request)
        return;
    if (!request->IsConnected()) {
        ChannelLog(__LINE__, CLog::LOG_WARNING, "OnTimer:INVALID_SOCKET1");
        StopHeartbeat();
        ChannelLog(__LINE__, CLog::LOG_WARNING, "heart beat sending failed. Socket1 closed.....");
        if (request->ReceiveThreadRunning()) {
            request->SetStop(true);
            request->WaitForThreads(kThreadEndMs);
        }
        request->CloseConnection();
        request->OnError(-9997, ENOTCONN);
        return;
    }
    const int unanswered = request->IncreaseUnanswered();
    request->SendHeartBeat(1);
    SendMessage(m_hWnd, WM_CHANNEL_FLUSH, WPARAM(request.get()), 2);
    Status(QStringLiteral("HeartBeat"));

    // Whole "seconds" of the heartbeat's own scale (a fifth of its period).
    const double second = m_heartbeatPeriodMs / double(kHeartbeatLimit);
    const qint64 silentSeconds = std::llround(double(request->SinceLastAnswerMs()) / second);
    if (unanswered >= 3 && silentSeconds >= kHeartbeatLimit + kHeartbeatGrace) {
        StopHeartbeat();
        ChannelLog(__LINE__, CLog::LOG_WARNING, "Don't receve any Ping from netmng server. Socket1 closed.....");
        request->CloseConnection();
        request->WaitForThreads(kThreadEndMs);
        request->SendNetworkErrorToParent(-9999);
        return;
    }

    const std::shared_ptr<CKavraSocket> real = m_sockets[SOCKET_REALTIME];
    if (!real)
        return;
    if (!real->IsConnected()) {
        ChannelLog(__LINE__, CLog::LOG_WARNING, "OnTimer:INVALID_SOCKET2. Socket2 will be closed");
        real->CloseConnection();
        real->WaitForThreads(kThreadEndMs);
        ChannelLog(__LINE__, CLog::LOG_WARNING, "heart beat sending failed. Socket2 closed.....");
        return;
    }
    real->IncreaseUnanswered();
    real->SendHeartBeat(2);
    SendMessage(m_hWnd, WM_CHANNEL_FLUSH, WPARAM(real.get()), 2);
    Status(QStringLiteral("HeartBeat"));
}

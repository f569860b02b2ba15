/*
 * Runs one socket of the channel: it connects, runs a receiving and a working thread, sends queued
 * requests and tells the owner window about connection states. Requests enter through
 * AddSendQueue; FlushSendQueue takes them out, PrepareFrame packs or enciphers them where their
 * flags ask for it, and SendFrame puts them on the connection. A connection runs in the order
 * Connect, SetConnectedMark, StartThreads, CloseConnection, WaitForThreads, ReleaseThreads. The
 * queue, the keys, the window lists and the dump file each have a lock of their own.
 */
#include "KavraSocket.h"

#include "BodyCodec.h"
#include "PacketDump.h"
#include "SocketLog.h"

#include "Memory/MemoryImpl.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "WireProtocol/WirePacket.h"
#include "platform/Paths.h"
#include "platform/Window.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtEndian>

#include <cstring>

namespace {

// How often SendFrame tries a frame of which no byte has left yet.
constexpr int kRetries = 10;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The length at the front counts itself, the header and the body. The views may point into the
// frame being replaced: the new frame is complete before the caller assigns it.
QByteArray frameWithBody(QByteArrayView header, QByteArrayView body)
{
    QByteArray frame(WirePacket::kLengthSize, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(WirePacket::kPrefixSize + body.size()), frame.data());
    frame.append(header.data(), header.size());
    frame.append(body.data(), body.size());
    return frame;
}

} // namespace

// The waiting thread may own windows that a socket's threads send messages to; without handling
// these messages here, such a thread would hang in SendMessage and the wait could only time out.
bool WaitHandlingMessages(const std::function<bool()>& condition, int waitMs)
{
    QDeadlineTimer deadline(waitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        ProcessSentMessages();
        QThread::msleep(1);
    }
    return true;
}

CKavraSocket::CKavraSocket(const Options& options)
    : CFrameReader(m_ring) // the ring is only used once the socket is made
    , m_options(options)
    , m_lastAnswerMs(nowMs())
{
    // The sockets' log: "<dump folder>/<main folder as one name>_comm_socket.log".
    QString mainDir = CMemoryImpl::GetMainDir();
    for (QChar& c : mainDir) {
        if (c == QLatin1Char(':') || c == QLatin1Char('\\') || c == QLatin1Char('/'))
            c = QLatin1Char('_');
    }
    CLog::SetLogFile(QStringLiteral("C:\\Temp\\%1_comm_socket.log").arg(mainDir), TRUE);
    CLog::SetFlush(FALSE);
    if (options.orderWindow)
        AddOrderRealWindow(options.orderWindow);
    if (options.marketWindow)
        AddRealWindow(options.marketWindow);
}

CKavraSocket::~CKavraSocket()
{
    for (std::thread* thread : {&m_recvThread, &m_workThread}) {
        if (!thread->joinable())
            continue;
        // The last reference may be dropped by one of these threads itself as it ends, and a
        // thread cannot join itself.
        if (thread->get_id() == std::this_thread::get_id())
            thread->detach();
        else
            thread->join();
    }
    std::lock_guard lock(m_sendLock);
    for (ChannelRequest* request : m_sendQueue)
        FreeChannelRequest(request);
    m_sendQueue.clear();
}

void CKavraSocket::Status(const QString& text) const
{
    // SendMessage returns only after the owner has handled the text, so the pointer into it stays
    // valid long enough.
    SendMessage(m_options.owner, WM_SETTEXT, 0, LPARAM(text.utf16()));
}

// --- connection ------------------------------------------------------------------------

int CKavraSocket::Connect(const QString& host, int port, int timeoutSeconds)
{
    const int error = m_connection.Connect(host, port, timeoutSeconds);
    if (error != 0)
        return OnError(error, error);
    // Bytes of an earlier connection are no beginning of a frame on this one.
    DropReceived();
    return OnConnected();
}

int CKavraSocket::OnConnected()
{
    SendMessage(m_options.owner, WM_LM_CONN_STATE, WPARAM(m_options.id), CONN_STATE_CONNECTED);
    return 0;
}

int CKavraSocket::CloseConnection()
{
    // The mark goes first, so FlushSendQueue takes no further request; then the waits are ended
    // and the connection is shut down.
    m_connectedMark = 0;
    SetStop(true);
    m_connection.Shutdown();
    // Sent like the connected state, so that a close followed by a new connection reaches
    // the owner in that order (a posted close would arrive after the connected state).
    SendMessage(m_options.owner, WM_LM_CONN_STATE, WPARAM(m_options.id), CONN_STATE_CLOSED);
    return 0;
}

// Ends the threads' waits and the connection without telling the owner or clearing the mark, for a
// connection about to be replaced.
void CKavraSocket::Abort()
{
    SetStop(true);
    m_connection.Shutdown();
}

int CKavraSocket::OnError(int code, int socketError)
{
    if (code == 0 || socketError == 0)
        return code;
    const QString text = QStringLiteral("%1(%2)").arg(QString::fromLocal8Bit(std::strerror(socketError))).arg(socketError);
    ChannelLog(__LINE__, CLog::LOG_WARNING, "Connection Closed (%d, %d)", code, socketError);
    SendMessage(m_options.owner, WM_LM_CONN_STATE, WPARAM(m_options.id), CONN_STATE_ERROR);
    // Only a connection that counted as connected is closed and logged here; a failed first
    // connect stops at the error state. When the connection is still open, the owner gets the
    // error state first and the closed state after it.
    if (m_connectedMark.load() == 1) {
        if (m_connection.IsConnected())
            CloseConnection();
        m_connectedMark = 0;
        ChannelLog(__LINE__, CLog::LOG_WARNING, "%s", text);
    }
    return code;
}

void CKavraSocket::SendNetworkErrorToParent(int code)
{
    ChannelLog(__LINE__, CLog::LOG_WARNING, "SendNetworkErrorToParent (%x) with error(%d, %d)", m_options.owner, code,
               errno);
    PostMessage(m_options.owner, WM_LM_CONN_STATE, WPARAM(m_options.id), CONN_STATE_ERROR);
}

void CKavraSocket::NotiRealtimeUpdateOnConnected()
{
    ChannelLog(__LINE__, CLog::LOG_WARNING, "NotiRealtimeUpdateOnConnected %d %d", m_options.id,
               int(CONN_STATE_CONNECTED));
    QList<HWND> windows;
    {
        std::lock_guard lock(m_windowLock);
        // A copy is used for sending: a window may answer the message by calling AddRealWindow,
        // which takes the same lock.
        windows = m_marketWindows;
    }
    for (HWND window : windows) {
        if (IsWindow(window))
            SendMessage(window, WM_LM_CONN_STATE, WPARAM(m_options.id), CONN_STATE_CONNECTED);
    }
}

// --- threads ---------------------------------------------------------------------------

void CKavraSocket::StartThreads()
{
    // An earlier thread has to be joined or detached first, as assigning to a joinable std::thread
    // ends the program.
    ReleaseThreads();
    SetStop(false);
    // Each thread holds a reference, so the socket lives at least as long as its threads, even
    // detached ones.
    auto self = shared_from_this();
    // Cleared before the threads exist; later it could wipe out the mark of a thread that has
    // already ended.
    m_recvDone = false;
    m_workDone = false;
    m_recvThread = std::thread([self] {
        self->RecvProc();
        self->m_recvDone = true;
    });
    m_workThread = std::thread([self] {
        self->WorkProc();
        self->m_workDone = true;
    });
}

bool CKavraSocket::WaitForThreads(int waitMs)
{
    return WaitHandlingMessages([this] { return !ThreadsRunning(); }, waitMs);
}

void CKavraSocket::ReleaseThreads()
{
    const std::pair<std::thread*, const std::atomic<bool>*> threads[] = {{&m_recvThread, &m_recvDone},
                                                                          {&m_workThread, &m_workDone}};
    for (const auto& [thread, done] : threads) {
        if (!thread->joinable())
            continue;
        // The flag is the last thing a thread sets, so this join returns almost at once; a join
        // without it could block for good.
        if (done->load()) {
            thread->join();
        } else {
            ChannelLog(__LINE__, CLog::LOG_ERROR, "A thread of socket %d did not end in time; it is let go.",
                       m_options.id);
            thread->detach();
        }
    }
}

void CKavraSocket::SetStop(bool on)
{
    m_stop = on ? 1 : 0;
    if (on) {
        // Woken after the flag is set, so a woken wait finds the stop and does not go back to
        // sleep.
        m_ring.WakeAll();
        m_connection.Interrupt();
    }
}

void CKavraSocket::SetRealDump(bool on)
{
    std::lock_guard lock(m_dumpLock);
    m_dumpFile.reset();
    if (!on)
        return;
    m_dumpFile = std::make_unique<QFile>(ResolvePath(QStringLiteral("C:\\Temp\\RealAutoData.dat")));
    if (!m_dumpFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ChannelLog(__LINE__, CLog::LOG_ERROR, "Cannot create the real-time dump %s", m_dumpFile->fileName());
        m_dumpFile.reset();
    }
}

// --- heartbeat -------------------------------------------------------------------------

qint64 CKavraSocket::SinceLastAnswerMs() const
{
    return nowMs() - m_lastAnswerMs.load();
}

void CKavraSocket::SendHeartBeat(int n)
{
    if (Stopping())
        return;
    if (!IsConnected()) {
        ChannelLog(__LINE__, CLog::LOG_WARNING, "SendHeartBeat:INVALID_SOCKET[%d]", errno);
        CloseConnection();
        return;
    }
    const QByteArray beat = WirePacket::heartbeat();
    // The heartbeat goes through the queue like other requests: FlushSendQueue skips the local
    // header, so room for it is left in front of the frame.
    ChannelRequest* request = NewChannelRequest(0, nullptr, LocalPacketHeader::kSize + beat.size());
    if (!request)
        return;
    std::memcpy(request->data + LocalPacketHeader::kSize, beat.constData(), size_t(beat.size()));
    AddSendQueue(request);
    ChannelLog(__LINE__, CLog::LOG_INFO, "SendHeartBeat to server [%d], nChannelId %d, heartBeatSentTimes %d", n,
               m_options.id, m_unanswered.load());
}

// --- keys ------------------------------------------------------------------------------

bool CKavraSocket::SetSessionKeys(const QByteArray& block)
{
    const std::optional<QByteArray> plain = BodyCodec::OpenSessionBlock(block);
    if (!plain) {
        ChannelLog(__LINE__, CLog::LOG_ERROR, "Session keys of socket %d not set: the key block does not decipher.",
                   m_options.id);
        return false;
    }
    std::lock_guard lock(m_keyLock);
    // The text is cut at 32, 48 and 80: key and IV for sending, then key and IV for receiving, 96
    // characters together.
    m_keys.sendKey = plain->mid(0, 32);
    m_keys.sendIv = plain->mid(32, 16);
    m_keys.receiveKey = plain->mid(48, 32);
    m_keys.receiveIv = plain->mid(80, 16);
    return true;
}

bool CKavraSocket::HasSendKey() const
{
    std::lock_guard lock(m_keyLock);
    return m_keys.sendKey.size() == 32 && m_keys.sendIv.size() == 16;
}

CKavraSocket::Keys CKavraSocket::CurrentKeys() const
{
    std::lock_guard lock(m_keyLock);
    // One copy under one lock, so a key never comes with the IV of another set.
    return m_keys;
}

// --- windows and injected bytes --------------------------------------------------------

// A window of another process is asked of that process, and the messages sent to this
// thread meanwhile are handled; one of them may add a window too, so the question is asked
// before the lists are locked.
void CKavraSocket::AddRealWindow(HWND window)
{
    if (!IsWindow(window))
        return;
    std::lock_guard lock(m_windowLock);
    if (!m_marketWindows.contains(window))
        m_marketWindows.append(window);
}

void CKavraSocket::AddOrderRealWindow(HWND window)
{
    if (!IsWindow(window))
        return;
    std::lock_guard lock(m_windowLock);
    if (!m_orderWindows.contains(window))
        m_orderWindows.append(window);
}

int CKavraSocket::AppendReceived(const char* data, int length)
{
    return m_ring.Write(data, length);
}

// --- sending ---------------------------------------------------------------------------

void CKavraSocket::AddSendQueue(ChannelRequest* request)
{
    std::lock_guard lock(m_sendLock);
    // The request belongs to the queue from here on, and the caller must not free it.
    m_sendQueue.push_back(request);
}

void CKavraSocket::FlushSendQueue()
{
    std::size_t count;
    {
        std::lock_guard lock(m_sendLock);
        // Requests added while this call runs wait for the next one, so a steady stream cannot
        // keep the thread here.
        count = m_sendQueue.size();
    }
    for (std::size_t i = 0; i < count && !Stopping() && ConnectedMark(); ++i) {
        ChannelRequest* request = nullptr;
        {
            // Held only to take one request out: sending can block, and other threads must be able
            // to queue meanwhile.
            std::lock_guard lock(m_sendLock);
            if (m_sendQueue.empty())
                break;
            request = m_sendQueue.front();
            m_sendQueue.pop_front();
        }
        if (!request)
            continue;
        const qsizetype frameOffset = LocalPacketHeader::kSize;
        if (!request->data || request->length < frameOffset + WirePacket::kPrefixSize) {
            ChannelLog(__LINE__, CLog::LOG_WARNING, "A request of %d bytes holds no frame; dropped.", request->length);
            FreeChannelRequest(request);
            continue;
        }
        QByteArray frame(reinterpret_cast<const char*>(request->data) + frameOffset, request->length - frameOffset);
        FreeChannelRequest(request);
        if (m_packetLog.load())
            PacketDump::Frame(PacketDump::Sent, m_connection.RemoteAddress(), frame, m_options.login);
        if (!PrepareFrame(&frame)) {
            ReportNotSent(frame, kNotEncipheredText);
            continue;
        }
        const SendOutcome sent = SendFrame(frame);
        // A frame cut short needs no branch here, since FrameCutShort has already told the owner.
        if (sent == SendOutcome::NotSent)
            ReportNotSent(frame, kConnectionClosedText);
        else if (sent == SendOutcome::Sent)
            AwaitAnswer(frame);
    }
    // What is left waits for a connection that is gone.
    if (Stopping() || !ConnectedMark())
        ReportQueuedNotSent();
}

// False means the frame must not be sent; it happens only when enciphering fails. Flags other than
// packing and ciphering leave the frame as it is.
bool CKavraSocket::PrepareFrame(QByteArray* frame)
{
    // Both views look into the frame, so they must not be used after it has been replaced.
    const QByteArrayView header = QByteArrayView(*frame).sliced(WirePacket::kLengthSize, WireHeader::kSize);
    const QByteArrayView body = QByteArrayView(*frame).sliced(WirePacket::kPrefixSize);
    const BYTE flags = BYTE(header[WireHeader::kFlagsByte]);

    if (flags == WIRE_FLAG_LZO) {
        if (const std::optional<QByteArray> packed = BodyCodec::Pack(body))
            *frame = frameWithBody(header, *packed);
        return true;
    }
    if (flags != WIRE_FLAG_CIPHER)
        return true;

    if (m_options.login)
        return PrepareLoginExchange(frame, body);

    // An enciphered request never leaves in the clear: without keys, or when the cipher
    // fails, it is dropped and reported.
    const Keys keys = CurrentKeys();
    const WireHeader wireHeader = WireHeader::read(reinterpret_cast<const BYTE*>(header.data()));
    const QByteArray plain = WireBody::cipherPlainText(wireHeader, body);
    std::optional<QByteArray> cipher;
    if (keys.sendKey.size() == 32 && keys.sendIv.size() == 16)
        cipher = BodyCodec::Encipher(keys.sendKey, keys.sendIv, plain);
    if (!cipher) {
        const QString text = keys.sendKey.isEmpty()
            ? QStringLiteral("Request dropped: socket %1 has no session keys to encipher it.").arg(m_options.id)
            : QStringLiteral("Request dropped: socket %1 could not encipher it.").arg(m_options.id);
        ChannelLog(__LINE__, CLog::LOG_ERROR, "%s", text);
        Status(text);
        return false;
    }
    QByteArray sent = WireBody::cipherRequestBody(DWORD(plain.size()), *cipher);
    *frame = frameWithBody(header, sent);
    return true;
}

bool CKavraSocket::PrepareLoginExchange(QByteArray* frame, QByteArrayView body)
{
    const QByteArray header = frame->mid(WirePacket::kLengthSize, WireHeader::kSize);
    QByteArray keyText;
    {
        std::lock_guard lock(m_keyLock);
        // Made only when there is none, so a repeated login request carries the same receive key.
        if (m_keys.receiveKey.isEmpty()) {
            // 32 characters of key and 16 of IV; when the random source fails the text is empty,
            // the keys stay unset and the request is dropped below.
            const QByteArray fresh = BodyCodec::RandomKeyText(48);
            if (fresh.size() == 48) {
                m_keys.receiveKey = fresh.first(32);
                m_keys.receiveIv = fresh.last(16);
            }
        }
        keyText = m_keys.receiveKey + m_keys.receiveIv;
    }
    std::optional<QByteArray> cipher;
    // Key and IV stand in front of the body inside the same ciphertext, so they do not travel in
    // the clear.
    if (keyText.size() == 48)
        cipher = BodyCodec::EncipherForServer(m_options.publicKeyPath, keyText + body.toByteArray());
    if (!cipher) {
        const QString text = QStringLiteral("Login request dropped: it could not be enciphered with the server key %1.")
                                 .arg(QString::fromLocal8Bit(m_options.publicKeyPath));
        ChannelLog(__LINE__, CLog::LOG_ERROR, "%s", text);
        Status(text);
        return false;
    }
    *frame = frameWithBody(header, *cipher);
    return true;
}

// Only a frame of which nothing has left is tried again: after a partial send, a repeat from the
// start would put a second frame into the middle of the first and the receiver could no longer cut
// frames.
CKavraSocket::SendOutcome CKavraSocket::SendFrame(const QByteArray& frame)
{
    for (int attempt = 0; attempt < kRetries; ++attempt) {
        int error = 0;
        int moved = 0;
        const int sent = m_connection.Send(frame.constData(), int(frame.size()), &error, &moved);
        if (sent == frame.size())
            return SendOutcome::Sent;
        if (moved > 0) {
            FrameCutShort(moved, frame.size(), error);
            return SendOutcome::CutShort;
        }
        if (error == 0)
            continue;
        OnError(error, error);
        // Further tries are useless on a lost connection; other errors get a pause of 10 ms before
        // the next one.
        if (IsConnectionLostError(error))
            return SendOutcome::NotSent;
        QThread::msleep(10);
    }
    return SendOutcome::NotSent;
}

void CKavraSocket::FrameCutShort(int moved, qsizetype size, int error)
{
    // Only the sizes are told: the frame may carry an order with its password.
    const QString text = QStringLiteral("Request cut short: socket %1 sent %2 of %3 bytes; the connection is closed "
                                        "and the request is not sent again.")
                             .arg(m_options.id)
                             .arg(moved)
                             .arg(size);
    ChannelLog(__LINE__, CLog::LOG_ERROR, "%s (error %d)", text, error);
    Status(text);
    // The owner hears of the error before CloseConnection sends the closed state.
    SendMessage(m_options.owner, WM_LM_CONN_STATE, WPARAM(m_options.id), CONN_STATE_ERROR);
    CloseConnection();
}

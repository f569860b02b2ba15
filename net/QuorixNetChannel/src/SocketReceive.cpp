// The receive side of a socket: the receive thread that fills the ring, and the work
// thread that cuts frames out of it, decodes their bodies and delivers them.
#include "KavraSocket.h"

#include "BodyCodec.h"
#include "PacketDump.h"
#include "SocketLog.h"

#include "WireProtocol/LocalPacketHeader.h"
#include "WireProtocol/WirePacket.h"
#include "platform/Window.h"

#include <QThread>

#include <optional>

void CKavraSocket::RecvProc()
{
    bool normalEnd = true;
    while (true) {
        if (Stopping())
            break;
        if (!IsConnected()) {
            ChannelLog(__LINE__, CLog::LOG_WARNING, "RecvProc:INVALID_SOCKET[%d]", ENOTCONN);
            normalEnd = false;
            break;
        }
        // Woken by bytes, by the end of the connection or by the stop flag, never by a clock:
        // an idle connection costs nothing.
        int error = 0;
        const int readable = m_connection.WaitReadable(-1, &error);
        if (readable == 0 || Stopping())
            continue;
        int got = -1;
        if (readable > 0) {
            got = m_ring.ReceiveInto(readable, [&](char* position, int room) {
                return m_connection.Receive(position, room, &error);
            });
            if (got == CReceiveRing::kRingFull) {
                QThread::msleep(1); // the work thread makes room
                continue;
            }
        }
        if (got == 0) {
            m_drain = true;
            ChannelLog(__LINE__, CLog::LOG_WARNING, "Socket was closed by server (%d)", error);
            OnError(ECONNRESET, error);
            normalEnd = false;
            break;
        }
        if (got < 0) {
            if (Stopping())
                break;
            if (IsConnectionLostError(error)) {
                m_drain = true;
                ChannelLog(__LINE__, CLog::LOG_WARNING, "Socket Recv Error (%d)", error);
                OnError(error, error);
                normalEnd = false;
                break;
            }
        }
    }
    SetStop(true);
    ChannelLog(__LINE__, CLog::LOG_INFO, "RecvProc:return[%d]", normalEnd ? 1 : 0);
    if (normalEnd)
        ChannelLog(__LINE__, CLog::LOG_INFO, "RecvThred: packet incorrect!! or Session closed. - channel(%d) port: %d",
                   m_options.id, m_connection.RemotePort());
    else
        ChannelLog(__LINE__, CLog::LOG_INFO, "RecvThred: Connection closed. - channel(%d) port: %d", m_options.id,
                   m_connection.RemotePort());
}

void CKavraSocket::WorkProc()
{
    while (!Stopping()) {
        if (!IsConnected()) {
            ChannelLog(__LINE__, CLog::LOG_WARNING, "WorkProc:INVALID_SOCKET[%d]", ENOTCONN);
            SetStop(true);
            break;
        }
        QByteArray frame;
        if (ReadFrame(&frame, true))
            HandleFrame(frame);
    }
    if (m_drain.exchange(false)) {
        QByteArray frame;
        while (ReadFrame(&frame, false))
            HandleFrame(frame);
    }
    SetStop(true);
    // Every frame that arrived was delivered: what is still awaited will not come.
    ReportUnanswered();
    ChannelLog(__LINE__, CLog::LOG_INFO, "WorkProc:return[%d]", 1);
    ChannelLog(__LINE__, CLog::LOG_INFO, "WorkThread: packet incorrect!! or Session closed. - channel(%d) port: %d",
               m_options.id, m_connection.RemotePort());
}

void CKavraSocket::WaitForMore(int count)
{
    m_ring.WaitForMore(count, [this] { return Stopping(); });
}

void CKavraSocket::LengthRead(quint32 length)
{
    if (m_packetLog.load())
        PacketDump::Text(PacketDump::Received, m_connection.RemoteAddress(), QStringLiteral("RecvLen: %1").arg(length));
}

void CKavraSocket::LengthRefused(quint32 length, int dropped)
{
    ChannelLog(__LINE__, CLog::LOG_WARNING, "Frame length %u of socket %d refused; %d received bytes dropped.", length,
               m_options.id, dropped);
}

void CKavraSocket::RestNotTaken(quint32 rest, int taken)
{
    const QString text = QStringLiteral("read packet data error[%1][%2]").arg(rest).arg(taken);
    ChannelLog(__LINE__, CLog::LOG_ERROR, "%s", text);
    Status(text);
}

void CKavraSocket::HandleFrame(const QByteArray& frame)
{
    const quint32 length = quint32(frame.size());
    const WireHeader header = WireHeader::read(reinterpret_cast<const BYTE*>(frame.constData()) + WirePacket::kLengthSize);
    const QByteArrayView body = QByteArrayView(frame).sliced(WirePacket::kPrefixSize);
    if (m_packetLog.load())
        PacketDump::Frame(PacketDump::Received, m_connection.RemoteAddress(), frame, m_options.login);

    // The body as the client receives it; nothing when there is none to deliver.
    const Keys keys = header.flags == WIRE_FLAG_CIPHER ? CurrentKeys() : Keys{};
    const BodyCodec::Received received = BodyCodec::DecodeReceived(header.flags, body, keys.receiveKey, keys.receiveIv);
    if (received.outcome == BodyCodec::Received::NotDeciphered)
        ChannelLog(__LINE__, CLog::LOG_WARNING, "An enciphered body of %d bytes on socket %d does not decipher.",
                   int(body.size()), m_options.id);
    if (received.outcome == BodyCodec::Received::NotUnpacked)
        ChannelLog(__LINE__, CLog::LOG_WARNING, "A packed body of %d bytes on socket %d does not unpack.",
                   int(body.size()), m_options.id);
    const std::optional<QByteArray>& decoded = received.body;
    const bool rebuilt = received.rebuilt();

    // The received length for the record sizes of real-time deliveries: the frame a
    // decoded body would have made, so a record is never cut short.
    const quint32 effective = rebuilt ? quint32(decoded->size()) + WirePacket::kPrefixSize : length;
    const DWORD responseSize = rebuilt ? DeliverySize::rebuilt(DWORD(decoded->size())) : DeliverySize::asReceived(length);
    const QByteArrayView prefix = QByteArrayView(frame).first(WirePacket::kPrefixSize);
    const bool realTimeSocket = m_options.realTime;

    auto deliver = [&](HWND target, DWORD kind) {
        if (!decoded)
            return;
        DeliveryBuffer buffer(kind, prefix, *decoded, responseSize);
        buffer.setCodeText(header.codeByte);
        Deliver(target, kind, &buffer, responseSize);
    };

    switch (header.messageCode) {
    case WIRE_MSG_REAL:
        if (!decoded)
            break;
        if (!realTimeSocket) {
            RealTimeOtherSockets(prefix, *decoded, effective, header.codeByte);
        } else if (!m_realStop.load()) {
            DeliveryBuffer buffer(PKT_KIND_UNPACKED_REAL, {}, *decoded, DeliverySize::marketRealTime(effective));
            MarketRealTime(&buffer, header.codeByte);
        }
        break;
    case WIRE_MSG_DUP_CONNECT:
        if (!realTimeSocket)
            deliver(m_options.owner, LCD_DUP_CONNECT);
        break;
    case WIRE_MSG_FORCED_CLOSE:
        if (!realTimeSocket) {
            SetStop(true);
            deliver(m_options.owner, LCD_FORCED_CLOSE);
        } else {
            deliver(header.window, PKT_KIND_PLAIN);
        }
        break;
    case WIRE_MSG_HEARTBEAT:
        m_unanswered = 0;
        m_lastAnswerMs = QDateTime::currentMSecsSinceEpoch();
        break;
    case WIRE_MSG_FILE:
        AnswerArrived(header.window);
        deliver(header.window, realTimeSocket ? PKT_KIND_PLAIN : PKT_KIND_FILE);
        break;
    default:
        // Taken off the waiting list first: a request the window sends as it reads the
        // answer waits for an answer of its own.
        AnswerArrived(header.window);
        deliver(header.window, PKT_KIND_PLAIN);
        break;
    }
}

void CKavraSocket::RealTimeOtherSockets(QByteArrayView prefix, const QByteArray& body, quint32 length, BYTE codeByte)
{
    const int realType = RealTimeRecord::realType(body);
    if (realType == RealTimeRecord::kRealTypeNotice || realType == RealTimeRecord::kRealTypeMarket) {
        DeliveryBuffer buffer(PKT_KIND_UNPACKED_REAL, prefix, body, DeliverySize::marketRealTime(length));
        if (realType == RealTimeRecord::kRealTypeMarket)
            RealTimeRecord::setRealType(buffer.body(), buffer.bodyLength(), RealTimeRecord::kRealTypeRewritten);
        MarketRealTime(&buffer, codeByte);
        return;
    }
    DeliveryBuffer buffer(PKT_KIND_PLAIN, prefix, body, DeliverySize::orderRealTime(length));
    buffer.setCodeText(codeByte);
    buffer.markRealTime();
    SendToList(&m_orderWindows, &buffer);
}

void CKavraSocket::MarketRealTime(DeliveryBuffer* buffer, BYTE codeByte)
{
    const int realType = RealTimeRecord::realType(QByteArrayView(reinterpret_cast<const char*>(buffer->body()),
                                                                 buffer->bodyLength()));
    if (realType == RealTimeRecord::kRealTypeNotice) {
        // The notice goes out before the local header is filled in.
        COPYDATASTRUCT notice = buffer->copyData();
        notice.dwData = LCD_REAL_NOTICE;
        SendMessage(m_options.owner, WM_COPYDATA, 0, LPARAM(&notice));
    }
    buffer->setCodeText(codeByte);
    buffer->markRealTime();
    SendToList(&m_marketWindows, buffer);
}

void CKavraSocket::Deliver(HWND target, DWORD kind, DeliveryBuffer* buffer, DWORD cbData)
{
    COPYDATASTRUCT data = buffer->copyData();
    data.dwData = kind;
    data.cbData = cbData;
    SendMessage(target, WM_COPYDATA, 0, LPARAM(&data));
}

void CKavraSocket::SendToList(QList<HWND>* list, DeliveryBuffer* buffer)
{
    QList<HWND> windows;
    {
        std::lock_guard lock(m_windowLock);
        windows = *list;
    }
    for (HWND window : windows) {
        // A window that took the record was a window; only one that did not take it is asked
        // whether it still is (a send to a window that is gone delivers nothing), so a record
        // costs one message to each window.
        COPYDATASTRUCT data = buffer->copyData();
        LRESULT ignored = 0;
        if (!SendMessageTimeout(window, WM_COPYDATA, 0, LPARAM(&data), UINT(-1), &ignored) && !IsWindow(window)) {
            std::lock_guard lock(m_windowLock);
            list->removeAll(window);
        }
    }
}

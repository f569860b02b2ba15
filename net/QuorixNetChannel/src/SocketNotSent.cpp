// Requests a socket cannot send: each one's window is told with an error answer, so that the
// data source waiting for it ends its wait, reports the failure (a closed or lost connection
// in the status line and the log, where the terminal's relogin form is the one notice; any
// other text in a message box) and calls OnError, and its caller knows the request never
// went out. The answer is the error form of a
// response (body byte 2 is 5, the text's length at byte 5, the text from byte 7) under the
// request's own header, so it reaches the window with the request's sequence number.
#include "KavraSocket.h"

#include "SocketLog.h"

#include "WireProtocol/ChannelAnswers.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "WireProtocol/WirePacket.h"
#include "platform/Window.h"

#include <QtEndian>

namespace {

constexpr char kErrorKind = 5;
// The most sent requests kept waiting for an answer: a window that never gets one (its
// request has none) cannot make the list grow for the connection's life.
constexpr std::size_t kAwaitedLimit = 512;

QByteArray errorBody(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray body(7, '\0');
    body[2] = kErrorKind;
    qToBigEndian<quint16>(quint16(utf8.size()), body.data() + 5);
    return body + utf8;
}

} // namespace

const QString CKavraSocket::kConnectionClosedText = ChannelAnswers::ConnectionClosedText();
const QString CKavraSocket::kConnectionLostText = ChannelAnswers::ConnectionLostText();
const QString CKavraSocket::kNotEncipheredText = QStringLiteral("The request was not sent: it could not be enciphered.");

void CKavraSocket::ReportNotSent(QByteArrayView frame, const QString& text) const
{
    if (frame.size() < WirePacket::kPrefixSize)
        return;
    WireHeader header = WireHeader::read(reinterpret_cast<const BYTE*>(frame.data()) + WirePacket::kLengthSize);
    // Heartbeats and real-time registrations wait for no answer.
    if (header.messageCode == WIRE_MSG_HEARTBEAT || header.messageCode == WIRE_MSG_REAL || !IsWindow(header.window))
        return;
    ChannelLog(__LINE__, CLog::LOG_WARNING, "Request %d/%d of socket %d not sent: %s", int(header.messageCode),
               int(header.secondWord), m_options.id, text);
    header.flags = 0;
    const QByteArray body = errorBody(text);
    const QByteArray answer = WirePacket::build(header, body);
    DeliveryBuffer buffer(PKT_KIND_PLAIN, QByteArrayView(answer).first(WirePacket::kPrefixSize), body,
                          DeliverySize::asReceived(DWORD(answer.size())));
    buffer.setCodeText(header.codeByte);
    COPYDATASTRUCT data = buffer.copyData();
    SendMessage(header.window, WM_COPYDATA, 0, LPARAM(&data));
}

void CKavraSocket::AwaitAnswer(QByteArrayView frame)
{
    if (m_options.realTime || frame.size() < WirePacket::kPrefixSize)
        return;
    const WireHeader header = WireHeader::read(reinterpret_cast<const BYTE*>(frame.data()) + WirePacket::kLengthSize);
    if (header.messageCode == WIRE_MSG_HEARTBEAT || header.messageCode == WIRE_MSG_REAL || !header.window)
        return;
    std::lock_guard lock(m_awaitLock);
    if (m_awaiting.size() >= kAwaitedLimit)
        m_awaiting.pop_front();
    m_awaiting.emplace_back(frame.first(WirePacket::kPrefixSize).toByteArray());
}

void CKavraSocket::AnswerArrived(HWND window)
{
    std::lock_guard lock(m_awaitLock);
    for (auto it = m_awaiting.begin(); it != m_awaiting.end(); ++it) {
        const WireHeader header = WireHeader::read(reinterpret_cast<const BYTE*>(it->constData()) + WirePacket::kLengthSize);
        if (header.window == window) {
            m_awaiting.erase(it);
            return;
        }
    }
}

void CKavraSocket::ReportUnanswered()
{
    std::deque<QByteArray> awaiting;
    {
        std::lock_guard lock(m_awaitLock);
        awaiting.swap(m_awaiting);
    }
    for (const QByteArray& prefix : awaiting)
        ReportNotSent(prefix, kConnectionLostText);
}

void CKavraSocket::ReportQueuedNotSent()
{
    std::deque<ChannelRequest*> queued;
    {
        std::lock_guard lock(m_sendLock);
        queued.swap(m_sendQueue);
    }
    for (ChannelRequest* request : queued) {
        if (request && request->data && request->length > LocalPacketHeader::kSize)
            ReportNotSent(QByteArrayView(reinterpret_cast<const char*>(request->data) + LocalPacketHeader::kSize,
                                         request->length - LocalPacketHeader::kSize),
                          kConnectionClosedText);
        FreeChannelRequest(request);
    }
}

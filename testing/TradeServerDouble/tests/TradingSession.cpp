/*
 * Runs the double on a fixture file written to a temporary folder and talks to it over two
 * connections. Answers and order notices share the request connection, so Ask sets aside each
 * frame that is not its answer in m_notices, and Notice and NoNotice look there before the socket.
 * Registrations also go out on the request connection, while the records they bring are read from
 * the real-time one. Start has to succeed before the other calls that use a connection.
 */
#include "TradingSession.h"

#include "AnswerHeader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>


namespace {

// The ladder's codes and accounts as the sample fixture names them.
const QByteArray kTradingFixtures = R"(
[market MWG]
kind stock
market-type 0
price 48000

[market VIC]
kind stock
market-type 1
price 42000

# A market that opened away from its reference, as a snapshot quotes it.
[market SKH]
kind stock
market-type 0
price 121500
last 120000

[market VN30F2503]
kind derivative
market-type 3
price 1300

[account 000198765401]
password 1234

[account 0001987654]
password 5678
)";

// Pads with blanks and cuts longer text, so a field keeps its width and the fields after it stay
// in place: "1234" at width 8 is followed by four blanks.
QByteArray Field(const QString& text, int width)
{
    return text.toLatin1().leftJustified(width, ' ', true);
}

} // namespace

bool TradingSession::Start(const QStringList& options)
{
    QFile fixtures(m_folder.filePath(QStringLiteral("fixtures.txt")));
    if (!fixtures.open(QIODevice::WriteOnly) || fixtures.write(kTradingFixtures) != kTradingFixtures.size())
        return false;
    // Closed before the double starts, so that the buffered text is on disk when it reads the
    // file.
    fixtures.close();
    return m_double.Start(QStringList{QStringLiteral("--fixtures"), fixtures.fileName(), QStringLiteral("--seed"),
                                      QStringLiteral("3")}
                          + options)
        && m_request->Connect(quint16(m_double.Port(QStringLiteral("request"))))
        && m_realTime.Connect(quint16(m_double.Port(QStringLiteral("realtime"))))
        && m_double.WaitForLine(QStringLiteral("CONNECTED request")) && m_double.WaitForLine(QStringLiteral("CONNECTED realtime"));
}

// Replaces the request client only: the real-time connection and the notices already set aside in
// m_notices stay.
bool TradingSession::Reconnect()
{
    m_request = std::make_unique<FrameClient>();
    return m_request->Connect(quint16(m_double.Port(QStringLiteral("request"))))
        && m_double.WaitForLine(QStringLiteral("CONNECTED request"));
}

namespace {

// Splits the six digits into two numbers: "000801" gives 0 and 801, "301010" gives 301 and 10.
WireHeader RequestHeader(const QString& tr)
{
    WireHeader header;
    header.messageCode = WORD(tr.left(3).toInt());
    header.secondWord = WORD(tr.right(3).toInt());
    header.window = 0x1234;
    header.codeByte = 7;
    return header;
}

} // namespace

void TradingSession::Post(const QString& tr, const QByteArray& body)
{
    m_request->Send(RequestHeader(tr), body);
}

QByteArray TradingSession::Ask(const QString& tr, const QByteArray& body)
{
    const WireHeader header = RequestHeader(tr);
    m_request->Send(header, body);
    for (;;) {
        const QByteArray frame = m_request->ReadFrame();
        if (frame.isEmpty())
            return {};
        const WireHeader got = WirePacket::readHeader(frame).value_or(WireHeader{});
        const QByteArray frameBody = WirePacket::body(frame)->toByteArray();
        // The window is compared as well as the two TR numbers; a frame differing in any of them
        // is kept whole for Notice.
        if (got.messageCode == header.messageCode && got.secondWord == header.secondWord && got.window == header.window) {
            // Every answer carries the server's answer header before its record.
            if (!frameBody.startsWith(QByteArray(AnswerHeader::kBytes, AnswerHeader::kSize))) {
                ADD_FAILURE() << "answer to " << tr.toStdString() << " without its header: " << frameBody.left(8).toHex().constData();
                return {};
            }
            return frameBody.mid(AnswerHeader::kSize);
        }
        m_notices.append(frameBody);
    }
}

std::pair<char, QByteArray> TradingSession::Notice(int timeoutMs)
{
    QByteArray body;
    if (!m_notices.isEmpty()) {
        body = m_notices.takeFirst();
    } else {
        const QByteArray frame = m_request->ReadFrame(timeoutMs);
        if (frame.isEmpty())
            return {0, {}};
        body = WirePacket::body(frame)->toByteArray();
    }
    // Byte 5 marks a notice, byte 18 is its kind and the record starts at 19. Other frames come
    // back whole as '?', while kind 0 means that none came in time.
    if (body.size() < 19 || quint8(body[5]) != 112)
        return {'?', body};
    return {body[18], body.mid(19)};
}

bool TradingSession::NoNotice()
{
    return m_notices.isEmpty() && m_request->Silent();
}

std::pair<int, QByteArray> TradingSession::Market(int timeoutMs)
{
    const QByteArray frame = m_realTime.ReadFrame(timeoutMs);
    if (frame.isEmpty())
        return {0, {}};
    // m_spareBytes must equal the double's setting, or the record's length is wrong: a body of 181
    // bytes with 3 spare leaves 181 - 18 - 3 = 160.
    const QByteArray body = WirePacket::body(frame)->toByteArray();
    // Real type at 5, key 6-17, the record, the spare bytes.
    return {quint8(body[5]), body.mid(18, body.size() - 18 - m_spareBytes)};
}

void TradingSession::Register(int realType, const QString& code)
{
    WireHeader header;
    header.messageCode = WIRE_MSG_REAL;
    m_request->Send(header, RegistrationBody(true, realType, {code}));
}

// The widths add up to 120 bytes, and the account is split 10 and 2. A refNumber of 0 is sent as
// blanks.
QByteArray TradingSession::StockBody(const StockOrder& o)
{
    return Field(o.tab, 1) + Field(o.account.left(10), 10) + Field(o.account.mid(10), 2) + Field(o.password, 8)
        + Field(o.code, 12) + Field(o.priceType, 2) + Field(QString::number(o.qty), 10) + Field(o.price, 12)
        + Field(o.stopPrice, 12) + Field(QString(), 2) + Field(QString(), 3) + Field(QString(), 3)
        + Field(QStringLiteral("!!"), 20) + Field(o.refNumber ? QString::number(o.refNumber) : QString(), 10)
        + Field(QStringLiteral("0"), 1) + Field(QStringLiteral("N"), 1) + Field(QStringLiteral("0"), 10)
        + Field(QStringLiteral("0"), 1);
}

// The length counts bytes, not characters, and must match exactly; the bracketed texts make a
// malformed answer visible in a failed comparison.
QString TradingSession::RelayText(const QByteArray& answer)
{
    if (answer.size() < 2)
        return QStringLiteral("<no answer>");
    const int length = qFromBigEndian<quint16>(answer.constData());
    return answer.size() == 2 + length ? QString::fromUtf8(answer.mid(2)) : QStringLiteral("<bad length>");
}

// Gives the order number, or the reason when refused. The order's notices are left for Notice to
// read.
QString TradingSession::Order(const StockOrder& order)
{
    return RelayText(Ask(QStringLiteral("000801"), StockBody(order)));
}

// Puts a big-endian 16-bit byte count before the text: "VIC" becomes 0, 3, then its three letters.
QByteArray TradingSession::Text(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    char length[2];
    qToBigEndian(quint16(bytes.size()), length);
    return QByteArray(length, 2) + bytes;
}

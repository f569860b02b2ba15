// A request the channel cannot send is told to its window: after the server closed the
// connection, and when it waits in the queue of a connection that is going, the window gets
// an error answer under the request's own header, and the data source behind it reports
// the error instead of waiting for an answer that never comes.
#include "ChannelFixture.h"

#include "LogCapture.h"
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/MessageBox.h"

#include <QTest>
#include <QtEndian>

namespace {

// Closes the peer's side of the request socket's connection and waits until the channel's
// receive thread saw it end (the socket stops; the connection is reported lost only later,
// by the heartbeat).
void CloseFromTheServer(RawPeer& peer)
{
    LogCapture log;
    peer.CloseConnection();
    EXPECT_TRUE(WaitUntil([&] {
        for (const LogCapture::Record& record : log.Records()) {
            if (record.text.contains(QLatin1String("Socket was closed by server")))
                return true;
        }
        return false;
    }));
}

// The error answer a window got: the text, empty when the delivery is no error answer.
QString ErrorText(const Recorder::Received& r)
{
    const QByteArray body = r.data.mid(DeliveryBuffer::kBodyOffset);
    if (body.size() < 7 || body[2] != 5)
        return {};
    return QString::fromUtf8(body.mid(7, qFromBigEndian<quint16>(body.constData() + 5)));
}

} // namespace

TEST_F(ChannelTest, ARequestOnAConnectionTheServerClosedIsReportedAsNotSent)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    CloseFromTheServer(peer);

    SendRequest(RequestBytes(1, 100, 200, m_client.hwnd(), 9, 0, "quote 005930"));
    ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == 1; }));
    const Recorder::Received answer = m_client.CopyData(PKT_KIND_PLAIN)[0];
    EXPECT_EQ(ErrorText(answer), QStringLiteral("The request was not sent: the connection to the server is closed."));
    // Under the request's header: its message code, window and sequence number.
    const WireHeader header = WireHeader::read(reinterpret_cast<const BYTE*>(answer.data.constData()) + 572);
    EXPECT_EQ(header.messageCode, 100);
    EXPECT_EQ(header.secondWord, 200);
    EXPECT_EQ(header.window, m_client.hwnd());
    EXPECT_EQ(answer.data.mid(LocalPacketHeader::kCodeTextOffset, 4), QByteArray("0009"));

    // A real-time registration waits for no answer: nothing is told.
    SendRequest(RequestBytes(1, WIRE_MSG_REAL, 0, m_client.hwnd(), 1, 0, "registration"));
    EXPECT_EQ(m_client.CopyData(PKT_KIND_PLAIN).size(), 1u);
}

TEST_F(ChannelTest, RequestsQueuedOnAClosingConnectionAreReportedAsNotSent)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    // The server's forced close ends the session; its connection is still open when the
    // next request comes, which therefore waits in the socket's queue.
    peer.Send(ServerFrame(WIRE_MSG_FORCED_CLOSE, 0, 0, 0, {}));
    ASSERT_TRUE(WaitUntil([&] { return !m_host.CopyData(LCD_FORCED_CLOSE).empty(); }));
    SendRequest(RequestBytes(1, 100, 201, m_client.hwnd(), 4, 0, "order"));
    ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == 1; }));
    EXPECT_EQ(ErrorText(m_client.CopyData(PKT_KIND_PLAIN)[0]),
              QStringLiteral("The request was not sent: the connection to the server is closed."));
    EXPECT_TRUE(peer.ReadFrame(500).isEmpty()) << "nothing went out";
}

// Requests the server read but did not answer before it closed the connection: each
// window that still waits gets one error answer under its request's header once the frames
// that did arrive were delivered; a request the server answered is not told again.
TEST_F(ChannelTest, RequestsAwaitingTheirAnswerWhenTheServerClosesAreAnsweredOnce)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    Recorder other;
    SendRequest(RequestBytes(1, 100, 300, m_client.hwnd(), 1, 0, "quote 005930"));
    SendRequest(RequestBytes(1, 100, 301, other.hwnd(), 2, 0, "quote 000660"));
    SendRequest(RequestBytes(1, 100, 302, m_client.hwnd(), 3, 0, "quote 035420"));
    for (int i = 0; i < 3; ++i)
        ASSERT_FALSE(peer.ReadFrame().isEmpty());
    // The first is answered; then the server goes.
    peer.Send(ServerFrame(100, m_client.hwnd(), 1, 0, QByteArray(8, 'a')));
    peer.CloseConnection();
    ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == 2 && other.CopyData(PKT_KIND_PLAIN).size() == 1; }));
    QTest::qWait(300);
    const std::vector<Recorder::Received> mine = m_client.CopyData(PKT_KIND_PLAIN);
    ASSERT_EQ(mine.size(), 2u) << "the answer, then one error for the request left";
    EXPECT_EQ(ErrorText(mine[0]), QString());
    EXPECT_EQ(ErrorText(mine[1]), QStringLiteral("The request was not answered: the connection to the server was lost."));
    EXPECT_EQ(WireHeader::read(reinterpret_cast<const BYTE*>(mine[1].data.constData()) + 572).secondWord, 302);
    ASSERT_EQ(other.CopyData(PKT_KIND_PLAIN).size(), 1u);
    EXPECT_EQ(ErrorText(other.CopyData(PKT_KIND_PLAIN)[0]),
              QStringLiteral("The request was not answered: the connection to the server was lost."));
}

// The data source behind such an answer reports the error to its owner (OnError, the error
// text) without a message box of its own: a lost connection is one notice for the whole
// terminal, and the request's failure goes to the log (and the screen's status line). A
// message of the server keeps its box.
TEST_F(ChannelTest, TheDataSourceOfARequestNotSentReportsTheErrorWithoutABox)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);

    QStringList boxes;
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes << text;
        return IDOK;
    });
    CQuorixNetDataSourceImpl source;
    ASSERT_EQ(source.Create(0, nullptr, 1), 1);
    int errors = 0;
    source.AddOnErrorCallBack([](IDataSource*, LPARAM user) { ++*reinterpret_cast<int*>(user); },
                              reinterpret_cast<LPARAM>(&errors));

    // The server's own error answer: its box.
    SendRequest(RequestBytes(1, 100, 200, source.m_hWnd, 0, 0, "quote 005930"));
    ASSERT_FALSE(peer.ReadFrame().isEmpty());
    const QByteArray refusal = "Not allowed now.";
    QByteArray body(7, '\0');
    body[2] = 5;
    qToBigEndian<quint16>(quint16(refusal.size()), body.data() + 5);
    peer.Send(ServerFrame(100, source.m_hWnd, 0, 0, body + refusal));
    EXPECT_TRUE(WaitUntil([&] { return errors == 1; }));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Not allowed now.")});

    CloseFromTheServer(peer);
    LogCapture log;
    SendRequest(RequestBytes(1, 100, 200, source.m_hWnd, 0, 0, "quote 005930"));
    EXPECT_TRUE(WaitUntil([&] { return errors == 2; }));
    EXPECT_EQ(source.GetErrCode(), -1);
    EXPECT_EQ(source.GetErrText(), QStringLiteral("The request was not sent: the connection to the server is closed."));
    EXPECT_EQ(boxes.size(), 1) << "no box for the channel's own answer";
    bool logged = false;
    for (const LogCapture::Record& record : log.Records())
        logged = logged || record.text.contains(source.GetErrText());
    EXPECT_TRUE(logged);
    SetMessageBoxHook(previous);
}

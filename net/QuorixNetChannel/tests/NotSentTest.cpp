// A request the channel cannot send is told to its window: after the server closed the
// connection, and when it waits in the queue of a connection that is going, the window gets
// an error answer under the request's own header, and the data source behind it reports
// the error instead of waiting for an answer that never comes.
#include "ChannelFixture.h"

#include "LogCapture.h"
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/MessageBox.h"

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

TEST_F(ChannelTest, TheDataSourceOfARequestNotSentReportsTheError)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    CloseFromTheServer(peer);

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
    SendRequest(RequestBytes(1, 100, 200, source.m_hWnd, 0, 0, "quote 005930"));
    EXPECT_TRUE(WaitUntil([&] { return errors == 1; }));
    EXPECT_EQ(source.GetErrCode(), -1);
    EXPECT_EQ(source.GetErrText(), QStringLiteral("The request was not sent: the connection to the server is closed."));
    EXPECT_EQ(boxes, QStringList{source.GetErrText()});
    SetMessageBoxHook(previous);
}

// The WM_COPYDATA codes and window messages of the LinkManager window, sent by a client of
// another process (this test) to a running LinkManager with the recording test channel.
#include "LinkManagerFixture.h"

#include "LogService/LogScramble.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace {

QByteArray int32(LONG value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

QByteArray withChannel(LONG channel, int size)
{
    QByteArray bytes(size, '\0');
    std::memcpy(bytes.data(), &channel, std::min<size_t>(sizeof channel, size_t(size)));
    return bytes;
}

QByteArray certRecord(LONG channel)
{
    QByteArray record(CertInfoRecord::kSize, '\0');
    std::memcpy(record.data(), &channel, sizeof channel);
    std::memcpy(record.data() + CertInfoRecord::kPasswordOffset, "pw19", 4);
    std::memcpy(record.data() + CertInfoRecord::kDnOffset, "cn=tester", 9);
    std::memcpy(record.data() + CertInfoRecord::kPrivateKeyOffset, "KEY", 3);
    return record;
}

QByteArray ports(LONG request, LONG realTime)
{
    return int32(request) + int32(realTime);
}

TEST_F(LinkManagerTest, CopyDataCodesAreForwardedPostedSentOrAnswered)
{
    Start();
    FakeClient client;
    Register(client);
    const HWND net = ChannelWindow(120);
    ASSERT_NE(net, 0u);
    RecordsUntilMark(net); // the creation records
    const QString me = QString::number(client.hwnd());
    const QByteArray packet = QByteArray(568, '\0') + QByteArray::fromHex("0000001a007b0001");

    struct Row {
        const char* name;
        ULONG_PTR code;
        QByteArray data;
        LRESULT answer;
        QStringList records; // what the channels recorded, in order
    };
    const Row rows[] = {
        {"packet to the trading channel", 120, packet, 1,
         {QStringLiteral("Channel.Test.1#1 Request len=576 sender=%1 data=%2")
              .arg(me, QString::fromLatin1(packet.toHex()))}},
        {"packet without data", 120, {}, 1, {QStringLiteral("Channel.Test.1#1 Request len=0 sender=%1 data=").arg(me)}},
        {"no form-download channel", 102, QByteArray(668, 'f'), 0, {}},
        {"another number is no packet", 7, packet, 1, {}},
        {"certificate record", 112, certRecord(120), 1,
         {QStringLiteral("Channel.Test.1#1 Cert113 pw19"), QStringLiteral("Channel.Test.1#1 Cert114 cn=tester"),
          QStringLiteral("Channel.Test.1#1 Cert115 KEY")}},
        {"certificate record for channel 7", 112, certRecord(7), 1,
         {QStringLiteral("Channel.Test.2#3 Cert113 pw19"), QStringLiteral("Channel.Test.2#3 Cert114 cn=tester"),
          QStringLiteral("Channel.Test.2#3 Cert115 KEY")}},
        {"certificate record of no channel", 112, certRecord(5), 0, {}},
        {"truncated certificate record", 112, certRecord(120).left(100), 0, {}},
        {"proxy port", 116, withChannel(120, 8080), 1, {QStringLiteral("Channel.Test.1#1 Code116 8080")}},
        {"proxy for channel 7", 116, withChannel(7, 3128), 1, {QStringLiteral("Channel.Test.2#3 Code116 3128")}},
        {"proxy for no channel", 116, withChannel(5, 3128), 0, {}},
        {"log on: one byte of the number", 117, withChannel(120, 1), 1, {QStringLiteral("Channel.Test.1#1 Code117 1")}},
        {"log off: no bytes", 117, {}, 1, {QStringLiteral("Channel.Test.1#1 Code117 0")}},
        {"security", 118, withChannel(120, 4), 1, {}},
        {"disconnect the login socket", 121, {}, 1, {QStringLiteral("Channel.Test.1#1 Code121 0")}},
        {"disconnect all sockets", 121, withChannel(120, 99), 1, {QStringLiteral("Channel.Test.1#1 Code121 99")}},
        {"port change", 122, ports(9001, 9002), 1, {QStringLiteral("Channel.Test.1#1 Ports 9001 9002")}},
        {"port change the channel refuses", 122, ports(0, 9002), 0, {QStringLiteral("Channel.Test.1#1 Ports 0 9002")}},
        {"port change without both ports", 122, int32(9001), 0, {}},
        {"pre-connect answers the channel's result", 123, {}, 42, {QStringLiteral("Channel.Test.1#1 PreConnect")}},
        {"reconnect", 124, {}, 1, {QStringLiteral("Channel.Test.1#1 Reconnect")}},
        {"session key", 125, QByteArray("0123abcd"), 1, {QStringLiteral("Channel.Test.1#1 SessionKey 0123abcd")}},
        {"order notices", 190, {}, 1,
         {QStringLiteral("Channel.Test.2#3 OrderRealHandle %1").arg(me),
          QStringLiteral("Channel.Test.1#1 OrderRealHandle %1").arg(me)}},
        {"market real-time", 200, {}, 1,
         {QStringLiteral("Channel.Test.2#3 RealHandle %1").arg(me),
          QStringLiteral("Channel.Test.1#1 RealHandle %1").arg(me)}},
        {"201 registers nothing", 201, {}, 1, {}},
        {"forced close is not relayed", 20002, QByteArray("bye"), 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SendCopyData(row.code, row.data, client.hwnd()), row.answer);
        EXPECT_EQ(RecordsUntilMark(net), row.records);
    }
    // Nothing of that was relayed to the client.
    EXPECT_EQ(client.Count(WM_COPYDATA), 0);

    // The status list: the newest line on top.
    const QStringList report = Report(net);
    ASSERT_GE(report.size(), 5);
    EXPECT_EQ(report[2], QStringLiteral("Invalid Channel"));
    EXPECT_EQ(report[3], QStringLiteral("HWND %1, Len 0").arg(client.hwnd(), 0, 16));
    EXPECT_EQ(report[4], QStringLiteral("HWND %1, Len 576").arg(client.hwnd(), 0, 16));

    // The log names every copy-data with its sender and code, never its data.
    EXPECT_EQ(SendMessage(m_window, WM_LM_SHUTDOWN), 1);
    ASSERT_TRUE(WaitForExit());
    const QStringList logs = QDir(m_config.filePath(QStringLiteral("dump")))
                                 .entryList({QStringLiteral("*_comm.log")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    QFile log(m_config.filePath(QStringLiteral("dump/") + logs.front()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(LogScramble(log.readAll()));
    EXPECT_TRUE(text.contains(QStringLiteral("OnCopyData (%1) with data(125)").arg(client.hwnd(), 0, 16)));
    EXPECT_FALSE(text.contains(QStringLiteral("0123abcd")));
}

TEST_F(LinkManagerTest, SessionKeyAndOrderNoticesOnlyForRegisteredClients)
{
    Start();
    const HWND net = ChannelWindow(120);
    ASSERT_NE(net, 0u);
    RecordsUntilMark(net);
    FakeClient orders;
    // No window of this process is registered yet.
    EXPECT_EQ(SendCopyData(LCD_SESSION_KEY, QByteArray("stolen"), orders.hwnd()), 0);
    EXPECT_EQ(SendCopyData(LCD_REG_ORDER_REAL, {}, orders.hwnd()), 0);
    EXPECT_EQ(RecordsUntilMark(net), QStringList());
    // Market real-time records are not restricted.
    EXPECT_EQ(SendCopyData(LCD_REG_REAL, {}, orders.hwnd()), 1);
    EXPECT_EQ(RecordsUntilMark(net).size(), 2);

    // Once a window of this process is a client, any of its windows may send them.
    FakeClient mainFrame;
    Register(mainFrame);
    EXPECT_EQ(SendCopyData(LCD_SESSION_KEY, QByteArray("key"), 0), 1);
    EXPECT_EQ(SendCopyData(LCD_REG_ORDER_REAL, {}, orders.hwnd()), 1);
    EXPECT_EQ(RecordsUntilMark(net),
              (QStringList{QStringLiteral("Channel.Test.1#1 SessionKey key"),
                           QStringLiteral("Channel.Test.2#3 OrderRealHandle %1").arg(orders.hwnd()),
                           QStringLiteral("Channel.Test.1#1 OrderRealHandle %1").arg(orders.hwnd())}));

    // A client that has gone no longer vouches for its process.
    mainFrame.Close();
    EXPECT_EQ(SendCopyData(LCD_SESSION_KEY, QByteArray("late"), 0), 0);
}

TEST_F(LinkManagerTest, StatesAndNoticesReachTheLiveClients)
{
    Start();
    FakeClient first;
    FakeClient refusing;
    FakeClient leaving;
    refusing.copyDataAnswer = 0;
    for (FakeClient* client : {&first, &refusing, &leaving})
        Register(*client);
    leaving.Close();

    // A state report (as a channel's socket sends it) goes to every client that is a window.
    EXPECT_EQ(SendMessage(m_window, WM_LM_CONN_STATE, 121, -105), 0);
    ASSERT_EQ(first.Count(WM_LM_CONN_STATE), 1);
    EXPECT_EQ(first.Of(WM_LM_CONN_STATE)[0].wParam, 121u);
    EXPECT_EQ(first.Of(WM_LM_CONN_STATE)[0].lParam, -105);
    EXPECT_EQ(refusing.Count(WM_LM_CONN_STATE), 1);

    // Notices are relayed unchanged with wParam 0; a client answering 0 is dropped.
    const QByteArray notice("\x01\x02notice", 8);
    for (ULONG_PTR code : {ULONG_PTR(LCD_REAL_NOTICE), ULONG_PTR(LCD_MARKET_OPER_INFO), ULONG_PTR(LCD_DUP_CONNECT)})
        EXPECT_EQ(SendCopyData(code, notice, 0), 1);
    const auto relayed = first.Of(WM_COPYDATA);
    ASSERT_EQ(relayed.size(), 3u);
    EXPECT_EQ(relayed[0].code, ULONG_PTR(LCD_REAL_NOTICE));
    EXPECT_EQ(relayed[1].code, ULONG_PTR(LCD_MARKET_OPER_INFO));
    EXPECT_EQ(relayed[2].code, ULONG_PTR(LCD_DUP_CONNECT));
    for (const auto& r : relayed) {
        EXPECT_EQ(r.wParam, 0u);
        EXPECT_EQ(r.data, notice);
    }
    EXPECT_EQ(refusing.Count(WM_COPYDATA), 1);

    // The next state reaches only the remaining client; queries are answered from the
    // stored states, and an id never reported gets no answer.
    EXPECT_EQ(SendMessage(m_window, WM_LM_CONN_STATE, 120, 3), 0);
    EXPECT_EQ(first.Count(WM_LM_CONN_STATE), 2);
    EXPECT_EQ(refusing.Count(WM_LM_CONN_STATE), 1);
    EXPECT_EQ(SendMessage(m_window, WM_LM_QUERY_CONN_STATE, 121, LPARAM(refusing.hwnd())), 0);
    EXPECT_EQ(SendMessage(m_window, WM_LM_QUERY_CONN_STATE, 122, LPARAM(refusing.hwnd())), 0);
    ASSERT_EQ(refusing.Count(WM_LM_CONN_STATE), 2);
    EXPECT_EQ(refusing.Of(WM_LM_CONN_STATE)[1].wParam, 121u);
    EXPECT_EQ(refusing.Of(WM_LM_CONN_STATE)[1].lParam, -105);

    // The other window messages.
    const HWND net = ChannelWindow(120);
    RecordsUntilMark(net);
    EXPECT_EQ(SendMessage(m_window, WM_LM_SET_REAL_STOP, 120, 1), 0);
    EXPECT_EQ(SendMessage(m_window, WM_LM_SET_REAL_STOP, 5, 1), 0);
    EXPECT_EQ(RecordsUntilMark(net), QStringList{QStringLiteral("Channel.Test.1#1 RealStop 120 1")});
    EXPECT_EQ(SendMessage(m_window, WM_LM_KEEPALIVE, 20, 0), 1);
    EXPECT_EQ(SendMessage(m_window, WM_LM_PING, 0, 0), 1);
}

} // namespace

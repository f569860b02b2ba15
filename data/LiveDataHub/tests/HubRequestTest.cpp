#include "HubTestSupport.h"

#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "WireProtocol/WirePacket.h"

#include <QCoreApplication>

namespace {

// A response as the channel delivers it to the query source: the local header with the
// sequence digits, the frame, the body.
QByteArray Response(int sequence, const QByteArray& body)
{
    WireHeader header;
    header.messageCode = 0x7FF8;
    QByteArray packet(LocalPacketHeader::kSize, '\0');
    packet.replace(LocalPacketHeader::kCodeTextOffset, 4, QByteArray::number(sequence).rightJustified(4, '0'));
    return packet + WirePacket::build(header, body);
}

void Deliver(HWND window, const QByteArray& bytes)
{
    COPYDATASTRUCT copyData;
    copyData.dwData = PKT_KIND_PLAIN;
    copyData.cbData = DWORD(bytes.size());
    copyData.lpData = const_cast<char*>(bytes.constData());
    SendMessage(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
    QCoreApplication::processEvents();
}

// A query source that writes down each option as it is set, and what the codec holds
// when "exchange" comes; it sends nothing.
class OptionJournal : public CQuorixNetDataSourceImpl {
public:
    int SetDSData(const QString& key, void* value) override
    {
        static const QStringList texts = {QStringLiteral("routing"), QStringLiteral("ProcID"), QStringLiteral("SvcID"),
                                          QStringLiteral("service"), QStringLiteral("exchange")};
        QString shown;
        if (key == QLatin1String("seqno"))
            shown = QString::number(*static_cast<const int*>(value));
        else if (texts.contains(key))
            shown = QString::fromUtf16(static_cast<const char16_t*>(value));
        else
            shown = QString::number(reinterpret_cast<qintptr>(value));
        journal << key + QLatin1Char('=') + shown;
        if (key == QLatin1String("exchange")) {
            clientAreaAtExchange = Parser().m_mapNamedText.value(QStringLiteral("ClientArea"), QStringLiteral("(none)"));
            receivedAtExchange = Parser().m_nRecvBytes;
        }
        return CQuorixNetDataSourceImpl::SetDSData(key, value);
    }
    int SendCustomData(const char* data, int length, const QString&) override
    {
        sent = QByteArray(data, length);
        return 1;
    }

    QStringList journal;
    QString clientAreaAtExchange;
    int receivedAtExchange = -1;
    QByteArray sent;
};

} // namespace

TEST_F(HubTest, RequestSetsTheOptionsInTheirOrder)
{
    struct Case {
        int server;
        const char* clientArea;
        const char* usecomhead;
        const char* serverShown;
        QString clientAreaAtExchange;
    };
    const Case cases[] = {
        {-1, "CA-7", "usecomhead=1", "server=0", QStringLiteral("CA-7")},
        {-1, nullptr, "usecomhead=1", "server=0", QString()},
        {1, "CA-7", "usecomhead=0", "server=1", QStringLiteral("(none)")},
    };
    ASSERT_EQ(MakeHub(), 1);
    CQuorixNetDataSourceImpl* made = hub->m_pQueryDataCtrl;
    int expectedSeq = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        OptionJournal journal;
        journal.Parser().m_nRecvBytes = 99;
        hub->m_pQueryDataCtrl = &journal;
        const int seq = hub->DoRequest(0, c.server, "pibo1001", "body", 4, nullptr, c.clientArea);
        hub->m_pQueryDataCtrl = made;

        EXPECT_EQ(seq, expectedSeq++);
        const QStringList expected = {QStringLiteral("customparsing=1"), QStringLiteral("routing=pibo1001"),
                                      QStringLiteral("ProcID=pib"),      QStringLiteral("SvcID=001"),
                                      QStringLiteral("service=SERV"),    QString::fromLatin1(c.usecomhead),
                                      QStringLiteral("exchange="),       QString::fromLatin1(c.serverShown),
                                      QStringLiteral("busy=0"),          QStringLiteral("seqno=%1").arg(seq)};
        EXPECT_EQ(journal.journal, expected);
        EXPECT_EQ(journal.clientAreaAtExchange, c.clientAreaAtExchange);
        EXPECT_EQ(journal.receivedAtExchange, 0);
        EXPECT_EQ(journal.m_strTrCode, QStringLiteral("pibo1001"));
        EXPECT_EQ(journal.sent, QByteArray("body"));
    }
}

TEST_F(HubTest, SequenceNumbersRunThrough129ValuesAndReuseReplaces)
{
    ASSERT_EQ(MakeHub(), 1);
    QList<int> seqs;
    for (int i = 0; i < 130; ++i) {
        const QByteArray code = QByteArray::number(100000 + i);
        seqs << hub->DoRequest(0, 1, code.constData(), "x", 1, nullptr, nullptr);
    }
    for (int i = 0; i < 129; ++i)
        ASSERT_EQ(seqs.at(i), i);
    // The 130th request takes number 0 again and replaces the first one's entries.
    EXPECT_EQ(seqs.at(129), 0);
    EXPECT_EQ(hub->GetMapTrCode(0), QStringLiteral("100129"));
    QStringList pending;
    EXPECT_EQ(hub->GetTrCodeArray(pending), 1);
    EXPECT_EQ(pending.size(), 129);
    EXPECT_FALSE(pending.contains(QStringLiteral("100000")));
    // Requests and file requests share the counter.
    EXPECT_EQ(hub->GetFile(0, 0, "/pub/master.dat", "Data\\master.dat"), 1);
    EXPECT_EQ(hub->GetMapTrCode(1), QStringLiteral("Data\\master.dat"));
}

TEST_F(HubTest, FileRequestGoesOutUnderTheNextNumber)
{
    ASSERT_EQ(MakeHub(), 1);
    HubReceiver window(hub.get());
    // The TR request stays open: its answer has not come.
    EXPECT_EQ(hub->DoRequest(window.hwnd(), 1, "100201", "x", 1, nullptr, nullptr), 0);
    linkManager->packets.clear();

    const int seq = hub->GetFile(window.hwnd(), 0, "/pub/master.dat", "Data\\master.dat");
    EXPECT_EQ(seq, 1);
    EXPECT_EQ(hub->GetMapTrCode(seq), QStringLiteral("Data\\master.dat"));
    ASSERT_EQ(linkManager->packets.size(), 1);
    const auto request = RequestBuffer::parse(linkManager->packets.at(0).bytes);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->header().codeByte, seq);
    // The file block names the server path in its first 80 characters.
    EXPECT_TRUE(request->frame().toByteArray().contains(QByteArray("/pub/master.dat").leftJustified(80, ' ')));
}

TEST_F(HubTest, ResponseReachesTheAskingWindowWithItsTrCodeOnlyWhileHandled)
{
    ASSERT_EQ(MakeHub(), 1);
    HubReceiver first(hub.get());
    HubReceiver second(hub.get());
    const int firstSeq = hub->DoRequest(first.hwnd(), 1, "100201", "a", 1, nullptr, nullptr);
    const int secondSeq = hub->DoRequest(second.hwnd(), 1, "100202", "b", 1, nullptr, nullptr);
    const HWND source = hub->GetQueryDataCtrl()->GetHwnd();

    Deliver(source, Response(secondSeq, "ANSWER-2"));
    ASSERT_EQ(second.messages.size(), 1);
    EXPECT_EQ(second.messages.at(0).message, WM_HUB_RQ_DATA);
    EXPECT_EQ(second.messages.at(0).trCode, QStringLiteral("100202"));
    EXPECT_TRUE(second.messages.at(0).data.startsWith("ANSWER-2"));
    EXPECT_EQ(hub->GetReceiveRQSeq(), secondSeq);
    EXPECT_EQ(hub->GetReceiveRQTrCode(), QString());
    EXPECT_TRUE(first.messages.isEmpty());

    // A number no request recorded goes to the first pending window; nothing is removed.
    Deliver(source, Response(77, "STRAY"));
    ASSERT_EQ(first.messages.size(), 1);
    EXPECT_EQ(first.messages.at(0).trCode, QString());
    EXPECT_TRUE(first.messages.at(0).data.startsWith("STRAY"));
    QStringList pending;
    EXPECT_EQ(hub->GetTrCodeArray(pending), 1);
    EXPECT_EQ(pending, QStringList{QStringLiteral("100201")});

    Deliver(source, Response(firstSeq, "ANSWER-1"));
    ASSERT_EQ(first.messages.size(), 2);
    EXPECT_EQ(first.messages.at(1).trCode, QStringLiteral("100201"));
    EXPECT_EQ(hub->GetTrCodeArray(pending), 0);
    EXPECT_TRUE(pending.isEmpty());
}

TEST_F(HubTest, ResultTextsOfTheQuerySource)
{
    ASSERT_EQ(MakeHub(), 1);
    CQuorixNetDataSourceImpl* source = hub->GetQueryDataCtrl();
    struct Case {
        char type;
        int code;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {'E', -1, QStringLiteral("Server down"), QStringLiteral("-1:Server down")},
        {'W', 12, QStringLiteral("ignored"), QStringLiteral("W00012")},
        {'U', 0, QString(), QStringLiteral("U00000")},
    };
    for (const Case& c : cases) {
        source->SetError(c.type, c.code, c.text);
        EXPECT_EQ(hub->GetErrorCode(), c.expected);
    }

    // The user area is the client area of the last request with the common header,
    // right-aligned in 20 characters and cut to them.
    hub->DoRequest(0, -1, "100201", "x", 1, nullptr, "abc");
    EXPECT_EQ(hub->GetRQUserArea(), QString(17, QLatin1Char(' ')) + QStringLiteral("abc"));
    hub->DoRequest(0, -1, "100201", "y", 1, nullptr, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(hub->GetRQUserArea(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    source->SetNextKey(QStringLiteral("NEXT01"));
    EXPECT_EQ(hub->GetNextKey(), QStringLiteral("NEXT01"));
}

TEST_F(HubTest, WithoutQuerySourceNothingIsAskedOrAnswered)
{
    TestHub bare;
    HubReceiver window(&bare);
    EXPECT_EQ(bare.DoRequest(window.hwnd(), 1, "100201", "x", 1, nullptr, nullptr), -1);
    EXPECT_EQ(bare.GetFile(window.hwnd(), 0, "/a", "b"), -1);
    bare.Update();
    EXPECT_TRUE(window.messages.isEmpty());
    EXPECT_EQ(bare.GetErrorCode(), QString());
    EXPECT_EQ(bare.GetNextKey(), QString());
    EXPECT_EQ(bare.GetRQUserArea(), QString());
    QStringList pending{QStringLiteral("stale")};
    EXPECT_EQ(bare.GetTrCodeArray(pending), 0);
    EXPECT_TRUE(pending.isEmpty());
    // Without a market control a registration leaves no trace.
    bare.DoRegister(window.hwnd(), "17", "005930", 1);
    EXPECT_FALSE(bare.DelRealHandle(window.hwnd(), QStringLiteral("17"), QStringLiteral("005930")));
    const QByteArray record = HubRecord(17, "005930", "body");
    bare.LiveUpdates(1, record.constData(), int(record.size()));
    EXPECT_TRUE(window.messages.isEmpty());
}

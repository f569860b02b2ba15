// The double's trading answers through the channel into a network data source: the
// reader behind the source (the data hub, for the quote ladder) gets each answer's
// record from its first byte, because the double sends the answer header a server puts
// in front of it and the source takes exactly that header off.
#include "ChannelFixture.h"

#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "RuntimeInterfaces/IBindable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

const QByteArray kAnswerFixtures = R"(
[market VIC]
kind stock
market-type 1
price 42000

[market VN30F2503]
kind derivative
market-type 3
price 1300

[account 000198765401]
password 1234
)";

// What a custom-parsing reader reads from the source during its update.
class AnswerReader : public IBindable {
public:
    explicit AnswerReader(CQuorixNetDataSourceImpl* source)
        : m_source(source)
    {
    }
    void UpdateBinded() override
    {
        int length = 0;
        const char* data = m_source->GetRecvBuffer(&length);
        answers.append(data && length > 0 ? QByteArray(data, length) : QByteArray());
    }
    void SetDataSource(IDataSource*) override {}
    int GetBindables(CBindInfo&) override { return 1; }
    int SetBind(IDataSource*) override { return 1; }
    int SetBind(const QString&, IField*) override { return 0; }
    IField* GetBind(const QString&) override { return nullptr; }
    int DeleteBind(IDataSource*) override { return 0; }
    int DeleteBind(IField*) override { return 0; }
    int DeleteBind(const QString&) override { return 0; }
    void UpdateRealBinded(int, const char*, int) override {}
    void UpdateRealTimer() override {}
    int IsNeedUpdate() override { return 1; }
    void BeforeUpdate() override {}

    QList<QByteArray> answers;

private:
    CQuorixNetDataSourceImpl* m_source;
};

QByteArray Counted(const QByteArray& text)
{
    char length[2];
    qToBigEndian(quint16(text.size()), length);
    return QByteArray(length, 2) + text;
}

QByteArray Padded(const QByteArray& text, int width)
{
    return text.leftJustified(width, ' ', true);
}

// A new stock order as the ladder fills its field table: buy 10 VIC at 42000.
QByteArray StockOrder(const QByteArray& price)
{
    return "0" + Padded("0001987654", 10) + Padded("01", 2) + Padded("1234", 8) + Padded("VIC", 12) + "01"
        + Padded("10", 10) + Padded(price, 12) + Padded("0", 12) + Padded("", 2) + Padded("", 3) + Padded("", 3)
        + Padded("!!", 20) + Padded("", 10) + "0" + "N" + Padded("0", 10) + "0";
}

} // namespace

TEST_F(ChannelTest, DoubleTradingAnswersReachTheDataSourceReaderFromTheirFirstRecordByte)
{
    QTemporaryDir folder;
    QFile fixtures(folder.filePath(QStringLiteral("answers.txt")));
    ASSERT_TRUE(fixtures.open(QIODevice::WriteOnly));
    ASSERT_EQ(fixtures.write(kAnswerFixtures), kAnswerFixtures.size());
    fixtures.close();
    ServerDouble server;
    ASSERT_TRUE(server.Start({QStringLiteral("--fixtures"), fixtures.fileName()}));
    MakeChannel();
    ASSERT_EQ(ChangePorts(server.Port(QStringLiteral("request")), server.Port(QStringLiteral("realtime"))), 1);
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED request")));

    // The source as the data hub sets its query source up: custom parsing, the reader as
    // its update target.
    CQuorixNetDataSourceImpl source;
    ASSERT_EQ(source.Create(0, nullptr, 1), 1);
    source.SetDSData(QStringLiteral("customparsing"), reinterpret_cast<void*>(qintptr(1)));
    AnswerReader reader(&source);
    source.SetUpdateFuncPtr(&reader);

    const struct {
        const char* name;
        WORD procId;
        WORD svcId;
        QByteArray body;
        QByteArray first; // the record's first bytes
    } cases[] = {
        // The snapshot starts with the counted code.
        {"quote 301010", 301, 10, Counted("VIC") + QByteArray(4, '\0'), Counted("VIC")},
        {"quote 360010", 360, 10, Counted("VN30F2503") + QByteArray(4, '\0'), Counted("VN30F2503")},
        // The first order of the run: the relay of its number.
        {"order 000801", 0, 801, StockOrder("42000"), Counted("1001")},
        // Off the tick grid of market type 1: the relay of the refusal's reason.
        {"refused order 000801", 0, 801, StockOrder("42050"), QByteArray()},
    };
    BYTE seq = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = reader.answers.size();
        ASSERT_EQ(SendRequest(RequestBytes(1, c.procId, c.svcId, source.m_hWnd, seq++, 0, c.body)), 1);
        ASSERT_TRUE(WaitUntil([&] { return reader.answers.size() == before + 1; }));
        const QByteArray got = reader.answers.last();
        ASSERT_GE(got.size(), 2);
        if (!c.first.isEmpty()) {
            EXPECT_TRUE(got.startsWith(c.first)) << got.left(8).toHex().constData();
            continue;
        }
        // A relay text: its length, then that many bytes of UTF-8 text, none of them zero.
        const int length = qFromBigEndian<quint16>(got.constData());
        ASSERT_GT(length, 0);
        ASSERT_GE(got.size(), 2 + length);
        EXPECT_FALSE(got.mid(2, length).contains('\0')) << got.left(2 + length).toHex().constData();
    }

    // The open-order page of the account starts with the account's two parts.
    const QByteArray listRequest = Counted("0001987654") + Counted("01") + Counted("1234") + Counted("20250110")
        + Counted("VIC") + Counted("%") + QByteArray::fromHex("00000028");
    const qsizetype before = reader.answers.size();
    ASSERT_EQ(SendRequest(RequestBytes(1, 602, 41, source.m_hWnd, seq++, 0, listRequest)), 1);
    ASSERT_TRUE(WaitUntil([&] { return reader.answers.size() == before + 1; }));
    EXPECT_TRUE(reader.answers.last().startsWith(Counted("0001987654") + Counted("01")))
        << reader.answers.last().left(16).toHex().constData();
}

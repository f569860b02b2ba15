// The open-API link: the trading record an outside client's text becomes, and the
// protocol with a client double in its own process.
#include "LinkFixture.h"
#include "LogCapture.h"
#include "OpenApiRequest.h"

#include "Memory/MemoryImpl.h"

namespace {

// Turns pipe-separated order texts into binary trade records, then drives a live COpenApiLink from
// a second process. The fixture's tables supply the stock and bank rows that the record builder
// looks up, and an empty result means refusal. On the link, order matters: the service is started,
// the client announces its window with code 1, and only then are its 501010 requests taken.
// Answers travel back as messages whose number combines the TR and the request id.
const QString kRequest = QStringLiteral("7|1234567801|P@ss|VNM|LO|100|25000|004|2|9");

class OpenApi : public LinkFixture {
protected:
    OpenApi()
    {
        app.ExecSql16(QStringLiteral("CREATE TABLE RaziZadiro(StockCode TEXT, ProductCode TEXT, MarketType TEXT)"),
                      nullptr, nullptr);
        // ZZZ exists but holds a product code the builder refuses, so a found row alone is not
        // enough. The three rows are counted again after the refusals.
        app.ExecSql16(QStringLiteral("INSERT INTO RaziZadiro VALUES ('VNM', '0001', '1'), ('ZZZ', '9999', '1'), "
                                     "('NOMKT', '0001', NULL)"),
                      nullptr, nullptr);
        app.ExecSql16(QStringLiteral("CREATE TABLE AcntBankCode(acct_no TEXT, acct_tp TEXT, bank_cd TEXT, "
                                     "bank_nm TEXT, bank_acct TEXT)"),
                      nullptr, nullptr);
        app.ExecSql16(QStringLiteral("INSERT INTO AcntBankCode VALUES ('1234567801', '01', '004', 'KB', '111-22')"),
                      nullptr, nullptr);
        // Build passes HN01 itself, so this stored branch matters only to code that reads it from
        // memory. The store is static and outlives the fixture, hence the reset in the destructor.
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("Branch"), QStringLiteral("HN01"));
    }
    ~OpenApi() override { CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("Branch"), QString()); }

    QByteArray Build(const QString& text) { return openapi::BuildTradeRequest(text, &app, QStringLiteral("HN01"), "OVOpenAPI"); }
};

TEST_F(OpenApi, TheRequestRecordAndItsRefusals)
{
    EXPECT_EQ(Build(kRequest), PyRecord({"trade-request"}));
    // Fields after the tenth are ignored.
    EXPECT_EQ(Build(kRequest + QStringLiteral("|extra|more")), PyRecord({"trade-request"}));
    // An account of exactly two characters leaves the first text empty.
    const QByteArray shortAccount = Build(QStringLiteral("7|01|P@ss|VNM|LO|100|25000|004|2|9"));
    // Bytes 4 and 5 are the zero length of the empty text, bytes 6 and 7 the big-endian length 2,
    // then come the characters 01. The literal is split because "\x0201" would be read as one hex
    // escape.
    EXPECT_EQ(shortAccount.mid(4, 6), QByteArray("\x00\x00\x00\x02" "01", 6));

    // Each text differs from kRequest in a single field, so a refusal points to that field.
    const struct {
        const char* name;
        QString text;
    } refused[] = {
        {"nine fields", QStringLiteral("7|1234567801|P@ss|VNM|LO|100|25000|004|2")},
        {"an account of one character", QStringLiteral("7|1|P@ss|VNM|LO|100|25000|004|2|9")},
        {"an unknown stock", QStringLiteral("7|1234567801|P@ss|XXX|LO|100|25000|004|2|9")},
        {"a stock whose rows are not codes", QStringLiteral("7|1234567801|P@ss|ZZZ|LO|100|25000|004|2|9")},
        {"no bank row", QStringLiteral("7|1234567801|P@ss|VNM|LO|100|25000|088|2|9")},
        {"a code that tries to change the statement",
         QStringLiteral("7|1234567801|P@ss|VNM' OR '1'='1|LO|100|25000|004|2|9")},
    };
    for (const auto& c : refused)
        EXPECT_TRUE(Build(c.text).isEmpty()) << c.name;
    // Three rows left shows that the quoted stock code was handled as data and changed nothing in
    // the table.
    MASTER_RESULT rows;
    app.ExecSql16(QStringLiteral("SELECT count(*) FROM RaziZadiro"), nullptr, &rows);
    EXPECT_EQ(rows.value(0).value(0), QStringLiteral("3"));

    // Leading spaces and a sign are accepted and reading stops at the first non-digit, so "  -7x"
    // gives -7. Without digits the result is 0, and 99999999999 is held at INT32_MAX.
    const struct {
        const char* text;
        int value;
    } numbers[] = {{"42", 42}, {"  -7x", -7}, {"+3", 3}, {"abc", 0}, {"", 0}, {"99999999999", INT32_MAX}};
    for (const auto& c : numbers)
        EXPECT_EQ(openapi::ToInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_F(OpenApi, AClientDoubleAnnouncesTradesAndHearsTheAnswer)
{
    Recorded<COpenApiLink> link;
    link.nextId = 7;
    Place(link, "openapi");
    EXPECT_EQ(GetClassName(link.m_hWnd), QStringLiteral("TradeControls.OpenAPI.1"));

    LinkPeer client;
    ASSERT_TRUE(client.Command(QStringLiteral("find %1 TradeControls.OpenAPI.1").arg(MainClass()),
                               QStringLiteral("LINK"))
                    .endsWith(QString::number(link.m_hWnd)));
    // Off until the script starts the service: the announcement is not taken.
    EXPECT_EQ(client.Send(1, QString::number(client.hwnd)), 0);
    // The reply tells the states apart: 0 while the service is stopped, -1 for a refusal while it
    // runs, otherwise the request's id.
    EXPECT_EQ(client.Send(501010, kRequest), 0);
    EXPECT_EQ(link.m_hClientWnd, 0u);
    QVariantList none;
    void* result = nullptr;
    CTypeInfo* start = link.GetTypeInfo(QStringLiteral("StartOpenAPISvc"));
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->doFunction(&link, &none, start->GetFormat(), result), 1);

    // Requests from anyone but the announced client are refused.
    EXPECT_EQ(client.Send(501010, kRequest), -1);
    // The announcement must be repeated, since the one sent before the start was dropped.
    client.Send(1, QString::number(client.hwnd));
    EXPECT_EQ(link.m_hClientWnd, client.hwnd);
    EXPECT_EQ(client.Send(501010, kRequest, true), -1);
    EXPECT_TRUE(link.requests.isEmpty());

    EXPECT_EQ(client.Send(501010, kRequest), 7);
    ASSERT_EQ(link.requests.size(), 1);
    EXPECT_EQ(link.requests[0].tr, QStringLiteral("501010"));
    EXPECT_EQ(link.requests[0].record, PyRecord({"trade-request"}));
    EXPECT_EQ(client.Send(501010, QStringLiteral("7|1|P@ss|VNM|LO|100|25000|004|2|9")), -1);
    EXPECT_EQ(link.requests.size(), 1);

    // The answer to request 7 reaches the client as 50101007; empty answers, ids of 100 and
    // more, and other TRs do not; a length word that lies is held to the record.
    link.DeliverAnswer(QStringLiteral("501010"), 7, PyRecord({"answer", "ORDER 0001 ACCEPTED"}));
    link.DeliverAnswer(QStringLiteral("501010"), 8, PyRecord({"answer", ""}));
    // The message number is TR * 100 + id, so 501010 with id 7 gives 50101007. Id 100 would give
    // 50101100, which reads as TR 501011 with id 0.
    link.DeliverAnswer(QStringLiteral("501010"), 100, PyRecord({"answer", "late"}));
    link.DeliverAnswer(QStringLiteral("501011"), 9, PyRecord({"answer", "other"}));
    // The length bytes claim 65535 characters but only the 8 of REJECTED follow, and just those
    // are delivered.
    link.DeliverAnswer(QStringLiteral("501010"), 3, QByteArray("\xFF\xFFREJECTED", 10));
    EXPECT_EQ(client.TakeData(2), (QStringList{"50101007 ORDER 0001 ACCEPTED", "50101003 REJECTED"}));

    // Stopped: requests are ignored again, answers to earlier ones still go out.
    CTypeInfo* stop = link.GetTypeInfo(QStringLiteral("StopOpenAPISvc"));
    ASSERT_EQ(stop->doFunction(&link, &none, stop->GetFormat(), result), 1);
    EXPECT_EQ(client.Send(501010, kRequest), 0);
    // Stopping keeps the client's window, otherwise this answer would have nowhere to go.
    link.DeliverAnswer(QStringLiteral("501010"), 12, PyRecord({"answer", "FILLED"}));
    EXPECT_EQ(client.TakeData(1), QStringList{"50101012 FILLED"});
}

TEST_F(OpenApi, AFailedQueryIsLoggedAndRefused)
{
    // Dropping the table makes the query itself fail, unlike a lookup that finds no row. Capture
    // starts after the drop, so the one line expected comes from Build.
    app.ExecSql16(QStringLiteral("DROP TABLE AcntBankCode"), nullptr, nullptr);
    LogCapture log;
    EXPECT_TRUE(Build(kRequest).isEmpty());
    const QStringList lines = log.Texts(QStringLiteral("OVOpenAPI"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QLatin1String("AcntBankCode"))) << lines[0].toStdString();
}

} // namespace

// The spreadsheet link: its values, the protocol with the spreadsheet server (a real
// second process finds the link and talks to it), the code file and the snapshots.
#include "LinkFixture.h"
#include "LogCapture.h"
#include "SheetLinkValues.h"

#include <QFile>
#include <QTemporaryDir>

#include <climits>

namespace {

using namespace sheetlink;

// Turns quote records into texts keyed market.code.field and passes them to spreadsheet servers in
// other processes. A server sends 0 to register, 1 to subscribe, 2 to let a key go and 3 to leave;
// the link sends 1 with key=value texts and 5 to stop. A first subscription creates all keys of a
// code and requests a snapshot, whose answer fills the values and registers the codes for
// real-time records. Those records then overwrite the same keys and are published too. The tests
// read the link's maps and server list directly to follow this state.
const QString kLinkClass = QStringLiteral("TradeControls.ExcelLink.1");

TEST(SheetLink, GroupedNumbersAndTheValueFormsOfEachRecord)
{
    // The sign must not count as a digit, or -123456 would be grouped wrongly and -123 could gain
    // a comma. INT_MIN is included because its magnitude does not fit in a qint32, so negating it
    // in that type would overflow.
    const struct {
        qint32 value;
        const char* text;
    } grouped[] = {{0, "0"},         {12, "12"},       {123, "123"},         {1234, "1,234"},
                   {-123, "-123"},   {-1234, "-1,234"}, {1234567, "1,234,567"}, {-123456, "-123,456"},
                   {INT_MIN, "-2,147,483,648"}, {INT_MAX, "2,147,483,647"}};
    for (const auto& c : grouped)
        EXPECT_EQ(FormatGrouped(c.value), QLatin1String(c.text)) << c.value;

    // The snapshot of a stock groups its numbers and gives rates two decimals; a real-time
    // record writes plain numbers with six; derivatives have no turnover rate.
    COpenDataRecords::dso_301011Output stocks{};
    COpenDataRecords::Parsing301011(&stocks, PyRecord({"stock-snapshot"}).constData(), 100000);
    const QStringList snapshot = ValuesOf(stocks.rec[0]);
    ASSERT_EQ(snapshot.size(), kFieldCount);
    EXPECT_EQ(snapshot.mid(0, 6), (QStringList{"VNM", "14:30:00", "10:15:00", "09:05:00", "1,234,567", "-1,234"}));
    EXPECT_EQ(snapshot.mid(13, 5), (QStringList{"1.26", "0.50", "100", "123,456", "2,147,483,647"}));
    EXPECT_EQ(snapshot.last(), QStringLiteral("4,000"));

    COpenDataRecords::SISE_17 tick{};
    const QByteArray tickBytes = PyRecord({"stock-tick", "VNM"});
    EXPECT_EQ(COpenDataRecords::ParsingSISE17(&tick, tickBytes.constData(), long(tickBytes.size())),
              COpenDataRecords::RecordComplete);
    const QStringList real = ValuesOf(tick);
    EXPECT_EQ(real.mid(4, 1), QStringList{"1234567"});
    // The slice starts at index 11, the last price. Index 13 is a rate, so it shows six decimals
    // where the snapshot shows two, and 123456 stays ungrouped.
    EXPECT_EQ(real.mid(11, 7), (QStringList{"1050", "50", "5.000000", "0.125000", "200", "123456", "2000000"}));

    COpenDataRecords::SISE_40 future{};
    const QByteArray futureBytes = PyRecord({"futures-tick"});
    COpenDataRecords::ParsingSISE40(&future, futureBytes.constData(), long(futureBytes.size()));
    const QStringList derivatives = ValuesOf(future);
    EXPECT_EQ(derivatives[0], QStringLiteral("VN30F2412"));
    // Index 14 is the turnover rate, the fourth value of this slice, so a futures tick puts N/A
    // there and the later fields keep their positions.
    EXPECT_EQ(derivatives.mid(11, 5), (QStringList{"1322.250000", "22.250000", "1.750000", "N/A", "3"}));
    EXPECT_EQ(derivatives[18], QStringLiteral("1322.000000"));
}

TEST(SheetLink, LongCodeListsGoOutInSeveralRequestsAndLongCodesAreSkipped)
{
    // Codes C000 to C150 are padded to 12 characters. The 13-letter code goes in at position 5, so
    // the codes after it also show that skipping one leaves no gap.
    QStringList codes;
    for (int i = 0; i < 151; ++i)
        codes << QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')).leftJustified(kCodeWidth);
    codes.insert(5, QStringLiteral("ABCDEFGHIJKLM"));
    QStringList skipped;
    const QList<QByteArray> stock = BuildSnapshotRequests(SnapshotRequestOf(kStockMarket), codes, &skipped);
    EXPECT_EQ(skipped, QStringList{"ABCDEFGHIJKLM"});
    ASSERT_EQ(stock.size(), 2);
    // A full stock request holds 150 codes: 150 * 12 = 1800 characters, or 0x0708 in the
    // big-endian length, plus 4 bytes around them. Code 151, C150, therefore opens a second
    // request.
    EXPECT_EQ(stock[0].size(), 1804);
    EXPECT_EQ(stock[0].left(2), QByteArray("\x07\x08", 2)); // 1800 characters
    EXPECT_EQ(stock[0].mid(2, 12), QByteArray("C000        "));
    EXPECT_EQ(stock[1], PyRecord({"stock-request", "C150        "}));
    const QList<QByteArray> futures =
        BuildSnapshotRequests(SnapshotRequestOf(kFuturesMarket), codes.mid(0, 22), nullptr); // 21 codes and the long one
    ASSERT_EQ(futures.size(), 2);
    EXPECT_EQ(futures[0].size(), 244);
    // Only one code is left for the second futures request, yet it is as long as the first: the
    // futures record has a fixed size, with room for 20 codes of 12 characters and 4 more bytes.
    EXPECT_EQ(futures[1].size(), 244);
    EXPECT_TRUE(BuildSnapshotRequests(SnapshotRequestOf(QStringLiteral("99")), codes, nullptr).isEmpty());
}

// The tests that need a window get a suite name of their own, because googletest does not allow
// TEST and TEST_F to share one.
class SheetLinkControl : public LinkFixture { };

TEST_F(SheetLinkControl, TwoServersSubscribeRepeatAndUnsubscribe)
{
    TestSheetLink link;
    Place(link, "excel");
    EXPECT_EQ(GetClassName(link.m_hWnd), kLinkClass);
    EXPECT_FALSE(link.isVisible());

    LinkPeer first;
    LinkPeer second;
    for (LinkPeer* server : {&first, &second}) {
        ASSERT_EQ(server->Command(QStringLiteral("find %1 %2").arg(MainClass(), kLinkClass), QStringLiteral("LINK")),
                  QStringLiteral("LINK %1").arg(link.m_hWnd));
        // Registering passes the server's own window handle as decimal text; the link keeps these
        // handles in order of arrival and sends its messages to them.
        server->Send(0, QString::number(server->hwnd));
    }
    EXPECT_EQ(link.m_arrServers, (QList<HWND>{first.hwnd, second.hwnd}));
    EXPECT_EQ(Events(QStringLiteral("excel")),
              (QStringList{QStringLiteral("OnStartServer(%1)").arg(first.hwnd),
                           QStringLiteral("OnStartServer(%1)").arg(second.hwnd)}));

    // The first subscription makes the code's keys and asks for its snapshot, unpadded.
    first.Send(1, QStringLiteral("17.VNM.last"));
    ASSERT_EQ(link.requests.size(), 1);
    EXPECT_EQ(link.requests[0].tr, QStringLiteral("301011"));
    EXPECT_EQ(link.requests[0].record, PyRecord({"stock-request", "VNM"}));
    // The fallback "absent" tells a key that exists with an empty value from one that was never
    // made.
    EXPECT_EQ(link.m_mapValues.value(QStringLiteral("17.VNM.forcurroom"), QStringLiteral("absent")), QString());
    // The subscription that creates the keys leaves the count at 0; only repeats raise it, as the
    // next one does for 17.VNM.open.
    EXPECT_EQ(link.m_mapSubscribers.value(QStringLiteral("17.VNM.last"), -1), 0);
    // A repeat answers at once with the (still empty) value and counts.
    first.Send(1, QStringLiteral("17.VNM.open"));
    EXPECT_EQ(first.TakeData(1), QStringList{"1 17.VNM.open=s"});
    EXPECT_EQ(link.m_mapSubscribers.value(QStringLiteral("17.VNM.open")), 1);
    // A repeat is answered only to the server that asked, while snapshots and real-time records go
    // to all registered servers.
    EXPECT_TRUE(second.TakeData().isEmpty());

    // The snapshot reaches both servers: one message each, all 26 values in table order.
    link.DeliverAnswer(QStringLiteral("301011"), 0, PyRecord({"stock-snapshot"}));
    const QStringList toFirst = first.TakeData(3);
    ASSERT_EQ(toFirst.size(), 3);
    // The first two characters are the message code and a space. Empty parts are skipped so that a
    // closing semicolon would not count as an item.
    const QStringList items = toFirst[0].mid(2).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    ASSERT_EQ(items.size(), kFieldCount);
    EXPECT_EQ(items[0], QStringLiteral("17.VNM.code=sVNM"));
    EXPECT_EQ(items[11], QStringLiteral("17.VNM.last=s1,050"));
    EXPECT_EQ(second.TakeData(3), toFirst);
    // The codes are registered in the order of the answer, and the final number is 1 only on the
    // last of them. A code handled alone carries 1 as well.
    EXPECT_EQ(link.registrations, (QStringList{"R 17 VNM 0", "R 17 FPT 0", "R 17 SSI 1"}));

    // Letting the counted key go ends the code: unregistered, every key gone.
    script.calls.clear();
    // At this point 17.VNM.last stands at 0 and 17.VNM.open at 1, so after this release no key of
    // VNM has a count left. The key 17.VNM.last goes too, although it was the first one
    // subscribed.
    first.Send(2, QStringLiteral("17.VNM.open"));
    EXPECT_EQ(link.registrations.last(), QStringLiteral("U 17 VNM 1"));
    EXPECT_FALSE(link.m_mapValues.contains(QStringLiteral("17.VNM.last")));
    EXPECT_FALSE(link.m_mapCodeMarket.contains(QStringLiteral("VNM")));
    EXPECT_EQ(Events(QStringLiteral("excel")), QStringList{"OnDisconnectData(17,VNM,open)"});

    // Texts of fewer than three parts do nothing; another market makes keys but no request.
    script.calls.clear();
    first.Send(1, QStringLiteral("17.VNM"));
    first.Send(2, QStringLiteral("17.VNM"));
    first.Send(1, QStringLiteral("99.XYZ.last"));
    EXPECT_TRUE(Events(QStringLiteral("excel")).isEmpty());
    EXPECT_EQ(link.requests.size(), 1);
    EXPECT_TRUE(link.m_mapValues.contains(QStringLiteral("99.XYZ.bid")));

    // A real-time record of a code whose keys went recreates them and publishes.
    link.DeliverReal(QStringLiteral("17"), PyRecord({"stock-tick", "VNM"}));
    // The value is now 1050 instead of the snapshot's 1,050, because real-time records write
    // ungrouped numbers.
    EXPECT_EQ(link.m_mapValues.value(QStringLiteral("17.VNM.last")), QStringLiteral("1050"));
    EXPECT_EQ(first.TakeData(1).size(), 1);
    EXPECT_EQ(second.TakeData(1).size(), 1);

    // Code 3 removes one entry; stopping tells every remaining server to stop its timer.
    second.Send(3, QString::number(second.hwnd));
    EXPECT_EQ(link.m_arrServers, QList<HWND>{first.hwnd});
    // The message is code 5 with an empty text, which is why the server sees "5 " with nothing
    // after the space.
    link.StopRTDSvc();
    EXPECT_EQ(first.TakeData(1), QStringList{"5 "});
}

TEST_F(SheetLinkControl, InTheDesignerTheClassEndsWithDevAndNoServerFindsIt)
{
    // Design mode has to be set before the link is placed, since it decides the class name its
    // window gets. The server searches for the name without .Dev and so finds nothing.
    script.enabled = 0;
    TestSheetLink link;
    Place(link, "excel");
    EXPECT_EQ(GetClassName(link.m_hWnd), kLinkClass + QStringLiteral(".Dev"));
    EXPECT_TRUE(link.isVisibleTo(&holder));
    LinkPeer server;
    EXPECT_EQ(server.Command(QStringLiteral("find %1 %2").arg(MainClass(), kLinkClass), QStringLiteral("NOLINK")),
              QStringLiteral("NOLINK"));
}

TEST_F(SheetLinkControl, TheCodeFileLoadsOnceAndSplitsItsMarkets)
{
    QTemporaryDir dir;
    TestSheetLink link;
    link.codeFile = dir.filePath(QStringLiteral("RTD_CODE.dat"));
    Place(link, "excel");
    // A missing file loads nothing and still succeeds.
    EXPECT_TRUE(link.StartRTDSvc());
    EXPECT_TRUE(link.requests.isEmpty());

    // The table is left without rows, so it gives no market type for any code, and all three codes
    // of the file end up as stocks under market 17.
    app.ExecSql16(QStringLiteral("CREATE TABLE RaziZadiro(StockCode TEXT, ProductCode TEXT, MarketType TEXT)"),
                  nullptr, nullptr);
    // Only the text before the first bar is the code, and a line without a bar is a code as a
    // whole. The blank line and the line with nothing before its bar are passed over.
    QString text = QStringLiteral("VNM|Vinamilk|x\r\n\r\n|\r\nFPT\r\nABCDEFGHIJKLMN|too long\r\n");
    QFile file(link.codeFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // FF FE is the byte order mark of little-endian UTF-16. The text is written as raw 16-bit
    // units, two bytes each, so it agrees with the mark only on a little-endian machine.
    file.write("\xFF\xFE");
    file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    file.close();

    LogCapture log;
    // The earlier start with a missing file did not count as a load, so this one still reads the
    // file. After a real load the next start returns false.
    EXPECT_TRUE(link.StartRTDSvc());
    EXPECT_EQ(link.m_mapCodeMarket.keys(), (QStringList{"ABCDEFGHIJKLMN", "FPT", "VNM"}));
    EXPECT_EQ(link.m_nStockCodes, 3);
    ASSERT_EQ(link.requests.size(), 1);
    // The 14-letter code stays in the map and in the count of 3 but is left out of the request,
    // where a code has 12 characters. The others are padded to that width.
    EXPECT_EQ(link.requests[0].record, PyRecord({"stock-request", "FPT         ", "VNM         "}));
    EXPECT_EQ(log.Texts(QStringLiteral("OVExcelLink")).size(), 1);
    EXPECT_TRUE(link.m_mapValues.contains(QStringLiteral("17.FPT.volume")));
    // Loaded once: a second start reads nothing.
    EXPECT_FALSE(link.StartRTDSvc());
    EXPECT_EQ(link.requests.size(), 1);
}

TEST_F(SheetLinkControl, DerivativesSnapshotsAndForgedPostsAreHandledSafely)
{
    TestSheetLink link;
    Place(link, "excel");
    link.DeliverAnswer(QStringLiteral("360012"), 3, PyRecord({"futures-snapshot"}));
    EXPECT_EQ(link.m_mapValues.value(QStringLiteral("40.VN30F2412.turnoverrate")), QStringLiteral("0.250000"));
    EXPECT_EQ(link.registrations, QStringList{"R 40 VN30F2412 1"});
    link.DeliverReal(QStringLiteral("40"), PyRecord({"futures-tick"}));
    // The tick writes to the same key as the snapshot, so its N/A replaces the 0.250000 that was
    // there.
    EXPECT_EQ(link.m_mapValues.value(QStringLiteral("40.VN30F2412.turnoverrate")), QStringLiteral("N/A"));

    // Truncated records and other TRs change nothing they do not hold; a posted message
    // that names no kept copy (posted from outside) reads nothing.
    const QByteArray snapshot = PyRecord({"stock-snapshot"});
    // The cuts run from a single byte, less than a length word, to well into the record. None may
    // register a code, and FPT, which a whole snapshot does register, must get no keys.
    for (qsizetype cut : {1, 2, 20, 90, 180})
        link.DeliverAnswer(QStringLiteral("301011"), 4, snapshot.left(cut));
    link.DeliverAnswer(QStringLiteral("123456"), 5, snapshot);
    EXPECT_FALSE(link.m_mapValues.contains(QStringLiteral("17.FPT.last")));
    // The first parameter has to be looked up among the kept copies; used as an address, these
    // numbers could crash the process. PostMessage only queues, so processEvents is needed before
    // the check means anything.
    PostMessage(link.m_hWnd, CLinkCtrlBase::kPostedResponseMsg, WPARAM(0xDEADBEEF), 3010);
    PostMessage(link.m_hWnd, CLinkCtrlBase::kPostedRealMsg, WPARAM(12345), 17);
    QCoreApplication::processEvents();
    EXPECT_EQ(link.registrations, QStringList{"R 40 VN30F2412 1"});
}

} // namespace

namespace {

TEST_F(SheetLinkControl, TheScriptPushesItsOwnTextAndTheLinksEndStopsTheServers)
{
    // The link is held by pointer so that it can be destroyed while the server is still running
    // and able to receive the final message.
    auto link = std::make_unique<TestSheetLink>();
    Place(*link, "excel");
    LinkPeer server;
    server.Command(QStringLiteral("find %1 %2").arg(MainClass(), kLinkClass), QStringLiteral("LINK"));
    server.Send(0, QString::number(server.hwnd));

    CTypeInfo* refresh = link->GetTypeInfo(QStringLiteral("RefreshData"));
    ASSERT_NE(refresh, nullptr);
    void* result = nullptr;
    QVariantList text{QStringLiteral("own.key=sfrom script")};
    EXPECT_EQ(refresh->doFunction(link.get(), &text, refresh->GetFormat(), result), 1);
    // An empty text counts as success but sends nothing: the server later holds only the first
    // text. A call with no argument returns 0 and logs the error.
    QVariantList empty{QString()};
    EXPECT_EQ(refresh->doFunction(link.get(), &empty, refresh->GetFormat(), result), 1);
    LogCapture log;
    QVariantList none;
    EXPECT_EQ(refresh->doFunction(link.get(), &none, refresh->GetFormat(), result), 0);
    EXPECT_EQ(log.Texts(QStringLiteral("OVExcelLink")), QStringList{"Argument Parsing Error"});
    EXPECT_EQ(server.TakeData(1), QStringList{"1 own.key=sfrom script"});

    // StopRTDSvc is not called here, so the stop message has to come from the destruction of the
    // link itself.
    link.reset();
    EXPECT_EQ(server.TakeData(1), QStringList{"5 "});
}

} // namespace

/*
 * Drives a ConditionWatchManager over a fake link. A test adds items from dictionary text, answers
 * the requests with snapshots built by hand, pushes real-time records, and then reads back the
 * stored quotes, the registrations and the events a window received. The order matters: a snapshot
 * or record is kept only for a code that an item already watches, and a code is registered for
 * real-time data once its snapshot record has been read. The login and folder settings are shared
 * by the whole process, so the last test restores them.
 */
#include "ConditionTestSupport.h"

#include "ConditionWatch/DataBase.h"
#include "ConditionWatch/Sise.h"
#include "BuildPaths.h"
#include "ExternalTool.h"

#include "Memory/MemoryImpl.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace conditiontest;

namespace {

// Fires when the price is at least 70000 and has no upper limit, as RComparison is 0. A price of
// 69000 leaves it quiet and 70000 fires it. %1 takes the code.
const QString kStockItem = QStringLiteral(
    "{'Code':'%1','ItemType':'S','TargetIndex':'0','LComparison':'2','MinValue':'70000','RComparison':'0'}");

TEST(ConditionRequest, BodiesMatchPythonStruct)
{
    // The expected bodies are computed by a script outside this program, so an encoding mistake in
    // the manager cannot hide in the expectation. The size is asserted first because value() of a
    // missing key would give an empty body and a misleading mismatch.
    QByteArray error;
    const QMap<QByteArray, QByteArray> reference =
        runReferenceScript(SourceFile(QStringLiteral("fixtures/request_bodies.py")), &error);
    ASSERT_EQ(reference.size(), 3) << error.constData();
    EXPECT_EQ(ConditionWatchManager::BuildRequest(typeItemStock, {QStringLiteral("005930"), QStringLiteral("000660")}),
              reference.value("stock"));
    EXPECT_EQ(ConditionWatchManager::BuildRequest(typeItemFutures, {QStringLiteral("VN30F2412")}),
              reference.value("futures"));
    EXPECT_EQ(ConditionWatchManager::BuildRequest(typeItemIndex, {QStringLiteral("0001"), QStringLiteral("0101")}),
              reference.value("index"));
}

TEST(ConditionManager, RequestsACodeOnceAndChecksLaterItemsAtOnce)
{
    ManagerFixture f;
    ListWindow list;
    // Registered before the first add, otherwise the ADDROW event would be missed.
    f.manager->RegistCSCtrl(0, 0, list.hwnd());
    ASSERT_TRUE(f.add(kStockItem.arg(QStringLiteral("005930"))));
    ASSERT_EQ(f.link.requests.size(), 1);
    EXPECT_EQ(f.link.requests[0].first, QStringLiteral("100012"));

    // The unwatched code comes first on purpose: its record must be consumed to its exact end, or
    // the one for 005930 would be read from the wrong position.
    CPacketData response;
    response.AddWord(2);
    addStockRecord(response, "000660", 2, 120000, 500, 0.42f, 3000, 119900, 120100);
    addStockRecord(response, "005930", 2, 71000, 1000, 1.43f, 123456, 70900, 71100);
    f.respond(QStringLiteral("100012"), bytesOf(response));

    // The record of a code nobody watches is read and skipped.
    CSise* sise = f.manager->GetSise(typeItemStock, typeControlCondition, QStringLiteral("005930"));
    ASSERT_NE(sise, nullptr);
    EXPECT_EQ(f.manager->GetSise(typeItemStock, typeControlCondition, QStringLiteral("000660")), nullptr);
    EXPECT_DOUBLE_EQ(sise->GetValue(typeTargetPrice), 71000);
    EXPECT_DOUBLE_EQ(sise->GetValue(typeTargetChange), 1000);
    // The rate travels as a float, and 1.43f widened to double is not 1.43, so the comparison is
    // made in float.
    EXPECT_FLOAT_EQ(float(sise->GetValue(typeTargetRate)), 1.43f);
    EXPECT_DOUBLE_EQ(sise->GetValue(typeTargetVolume), 123456);
    EXPECT_DOUBLE_EQ(sise->GetValue(typeTargetBid), 70900);
    EXPECT_DOUBLE_EQ(sise->GetValue(typeTargetOffer), 71100);
    EXPECT_EQ(sise->GetMark(typeTargetPrice), QStringLiteral("2"));
    EXPECT_EQ(sise->GetMark(typeTargetChange), QStringLiteral("2"));
    EXPECT_EQ(sise->GetMark(typeTargetOffer), QStringLiteral("5"));
    // A stock code is registered under two real types, 18 before 17. The skipped 000660 is not
    // registered at all.
    EXPECT_EQ(f.link.registered, (QStringList{QStringLiteral("18.005930"), QStringLiteral("17.005930")}));
    // ADDROW comes from the add, QUOTE from the response that follows it.
    EXPECT_EQ(list.events, (QStringList{QStringLiteral("ADDROW 00001"), QStringLiteral("QUOTE 005930")}));

    // A second item of the requested code is checked at once: started later, it fires.
    ASSERT_TRUE(f.add(kStockItem.arg(QStringLiteral("005930"))));
    // The snapshot already held serves the second item, so no further request goes out.
    EXPECT_EQ(f.link.requests.size(), 1);
    // Starting the item is enough to fire it: the stored price 71000 is compared with 70000
    // without waiting for another record.
    f.manager->RunData({QStringLiteral("00002")}, 1);
    auto* second = dynamic_cast<CDataCondition*>(f.manager->GetDataFromID(QStringLiteral("00002")));
    EXPECT_FALSE(second->GetFireTime().isEmpty());
    EXPECT_EQ(f.manager->GetDataFromID(QStringLiteral("00009")), nullptr);
}

// The count word announces two records but only the first is complete. What was read before the
// cut stays, and the incomplete record must leave no trace.
TEST(ConditionManager, TruncatedResponseKeepsTheRecordsBeforeIt)
{
    ManagerFixture f;
    ASSERT_TRUE(f.add(kStockItem.arg(QStringLiteral("A"))));
    ASSERT_TRUE(f.add(kStockItem.arg(QStringLiteral("B"))));
    CPacketData response;
    response.AddWord(2);
    addStockRecord(response, "A", 2, 100, 1, 0, 1, 99, 101);
    addStockRecord(response, "B", 2, 200, 1, 0, 1, 199, 201);
    const QByteArray whole = bytesOf(response);
    // The last 10 bytes belong to the record of B, so A is untouched by the cut.
    f.respond(QStringLiteral("100012"), whole.left(whole.size() - 10));
    EXPECT_DOUBLE_EQ(f.manager->GetSise(0, 0, QStringLiteral("A"))->GetValue(typeTargetPrice), 100);
    // B does have a quote object, because an item watches it, but its price is still 0. It is not
    // registered for real-time data either.
    EXPECT_DOUBLE_EQ(f.manager->GetSise(0, 0, QStringLiteral("B"))->GetValue(typeTargetPrice), 0);
    EXPECT_EQ(f.link.registered, (QStringList{QStringLiteral("18.A"), QStringLiteral("17.A")}));
}

TEST(ConditionManager, FuturesAndIndexCodes)
{
    ManagerFixture f;
    ASSERT_TRUE(f.add(QStringLiteral("{'Code':'VN30F2412','ItemType':'F','TargetIndex':'5','LComparison':'2',"
                                     "'MinValue':'1300.5','RComparison':'0'}")));
    ASSERT_TRUE(f.add(QStringLiteral("{'Code':'VN30F2412','ItemType':'F','TargetIndex':'0','LComparison':'0',"
                                     "'RComparison':'0'}")));
    ASSERT_TRUE(f.add(QStringLiteral("{'Code':'0001','ItemType':'I','TargetIndex':'0','LComparison':'0',"
                                     "'RComparison':'0'}")));
    // Three items make two requests, since two of them share the futures code.
    ASSERT_EQ(f.link.requests.size(), 2);
    EXPECT_EQ(f.link.requests[1].first, QStringLiteral("380013"));
    // The index code goes out in another form than the item holds: "0001" loses its first digit
    // and is padded to "001 ". The two bytes before the code are left out of the comparison.
    EXPECT_EQ(f.link.requests[1].second.mid(2), QByteArray("001 "));

    CPacketData futures;
    futures.AddWord(1);
    // These prices have exact binary fractions, such as 1301.25, so they survive the widening from
    // float to double and can be compared exactly.
    addFuturesRecord(futures, "VN30F2412", 2, 1301.25f, 1301.0f, 1301.5f);
    f.respond(QStringLiteral("100015"), bytesOf(futures));
    CSise* sise = f.manager->GetSise(typeItemFutures, typeControlCondition, QStringLiteral("VN30F2412"));
    EXPECT_DOUBLE_EQ(sise->GetValue(typeTargetPrice), 1301.25);
    EXPECT_DOUBLE_EQ(sise->GetValue(typeTargetBid), 1301.0);
    EXPECT_DOUBLE_EQ(sise->GetValue(typeTargetOffer), 1301.5);

    CPacketData index;
    index.AddWord(1);
    // The reply names the index "001", and the manager has to lead that back to the watched
    // "0001".
    addText(index, "001");
    addFloatPrice(index, 5, 1250.75f);
    addFloat(index, -3.5f);
    addFloat(index, -0.28f);
    index.AddLong(98765);
    f.respond(QStringLiteral("380013"), bytesOf(index));
    CSise* indexSise = f.manager->GetSise(typeItemIndex, typeControlCondition, QStringLiteral("0001"));
    EXPECT_DOUBLE_EQ(indexSise->GetValue(typeTargetPrice), 1250.75);
    // Change and rate are sent here as plain floats without a sign byte, so the mark of the rate
    // is the 5 that came with the price.
    EXPECT_EQ(indexSise->GetMark(typeTargetRate), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(indexSise->GetValue(typeTargetVolume), 98765);
    // Futures take two real types, the index just one. The index is registered under its full code
    // "0001", not the short form used in the request.
    EXPECT_EQ(f.link.registered, (QStringList{QStringLiteral("41.VN30F2412"), QStringLiteral("40.VN30F2412"),
                                              QStringLiteral("25.0001")}));

    // The registrations go with the last item of the code.
    ListWindow list;
    f.manager->RegistCSCtrl(0, 0, list.hwnd());
    // Item 00002 still watches the same futures code, so nothing may be released yet.
    f.manager->RemoveData({QStringLiteral("00001")});
    EXPECT_TRUE(f.link.released.isEmpty());
    // An ID that does not exist does no harm to the removal of the others, but it is passed on to
    // the window in the event.
    f.manager->RemoveData({QStringLiteral("00002"), QStringLiteral("99999")});
    EXPECT_EQ(f.link.released, (QStringList{QStringLiteral("41.VN30F2412"), QStringLiteral("40.VN30F2412")}));
    EXPECT_EQ(list.events, (QStringList{QStringLiteral("REMOVEROWS 00001"), QStringLiteral("REMOVEROWS 00002,99999")}));
}

TEST(ConditionManager, TradeRecordsUpdateTheSnapshotAndFire)
{
    ManagerFixture f;
    ListWindow list;
    // The same window is put in three lists, yet the checks below expect a single QUOTE for each
    // record.
    f.manager->RegistCSCtrl(0, 0, list.hwnd());
    f.manager->RegistCSCtrl(1, 0, list.hwnd());
    f.manager->RegistCSCtrl(2, 0, list.hwnd());
    ASSERT_TRUE(f.add(kStockItem.arg(QStringLiteral("005930"))));
    // The item has to be running before it can fire. The events up to here are cleared so that the
    // lists below hold only what the pushed records cause.
    f.manager->RunAllData(1);
    list.events.clear();

    // A record of a code no item watches changes nothing.
    f.push(QStringLiteral("17"), stockTrade("000660", 2, 90000, 5));
    EXPECT_TRUE(list.events.isEmpty());
    // A short record is dropped.
    f.push(QStringLiteral("17"), stockTrade("005930", 2, 71000, 5).left(90));
    EXPECT_TRUE(list.events.isEmpty());

    // 69000 is below the limit of 70000: the quote is stored and announced, but the item does not
    // fire.
    f.push(QStringLiteral("17"), stockTrade("005930", 5, 69000, 777));
    CSise* sise = f.manager->GetSise(0, 0, QStringLiteral("005930"));
    EXPECT_DOUBLE_EQ(sise->GetValue(typeTargetPrice), 69000);
    // The 10 is put in by stockTrade itself; the 777 passed to it arrives as the volume checked
    // next.
    EXPECT_DOUBLE_EQ(sise->GetValue(typeTargetTradeVolume), 10);
    EXPECT_DOUBLE_EQ(sise->GetValue(typeTargetVolume), 777);
    EXPECT_EQ(sise->GetMark(typeTargetRate), QStringLiteral("5"));
    EXPECT_EQ(list.events, QStringList{QStringLiteral("QUOTE 005930")});

    // Exactly the limit, which shows that the comparison includes it. The quote is announced
    // before the row update.
    f.push(QStringLiteral("17"), stockTrade("005930", 2, 70000, 778));
    EXPECT_EQ(list.events, (QStringList{QStringLiteral("QUOTE 005930"), QStringLiteral("QUOTE 005930"),
                                        QStringLiteral("UPDATEROW 00001")}));

    // A window taken out of the lists hears nothing more.
    f.manager->UnregistCSCtrl(list.hwnd());
    f.push(QStringLiteral("17"), stockTrade("005930", 2, 70100, 779));
    // The count stays at three although 70100 is also above the limit, so neither a quote nor a
    // row update got through.
    EXPECT_EQ(list.events.size(), 3);
}

TEST(ConditionManager, IndexAndQuoteRecordsFindTheirCodes)
{
    ManagerFixture f;
    ASSERT_TRUE(f.add(QStringLiteral("{'Code':'0001','ItemType':'I'}")));
    ASSERT_TRUE(f.add(kStockItem.arg(QStringLiteral("005930"))));

    // Index record: its 4-character code "001 " is the watched "0001".
    CPacketData index;
    index.AddString(QStringLiteral("001"), 4, ' ');
    index.AddString(QStringLiteral("09:00:00"), 8, ' ');
    addFloatPrice(index, 2, 1260.5f);
    addFloatPrice(index, 2, 9.75f);
    addFloatPrice(index, 2, 0.78f);
    addFloatPrice(index, 3, 0);
    addFloat(index, 0);
    addFloat(index, 0);
    index.AddLong(123456);
    QByteArray indexRecord = bytesOf(index);
    // Filled up with zeros to the record's length of 136 bytes, because a short record may be
    // dropped, as the trade test shows for type 17.
    indexRecord.append(QByteArray(136 - indexRecord.size(), '\0'));
    f.push(QStringLiteral("25"), indexRecord);
    const CSise* indexSise = f.manager->GetSise(typeItemIndex, 0, QStringLiteral("0001"));
    EXPECT_DOUBLE_EQ(indexSise->GetValue(typeTargetPrice), 1260.5);
    EXPECT_DOUBLE_EQ(indexSise->GetValue(typeTargetChange), 9.75);
    EXPECT_DOUBLE_EQ(indexSise->GetValue(typeTargetVolume), 123456);
    // The rate has its own sign byte in the real-time record, unlike in the snapshot reply.
    EXPECT_EQ(indexSise->GetMark(typeTargetRate), QStringLiteral("2"));

    // Quote record: the first level's bid and offer.
    CPacketData quote;
    // The code is padded with blanks to 12 characters, so it matches the watched "005930" only
    // after they are removed.
    quote.AddString(QStringLiteral("005930"), 12, ' ');
    quote.AddString(QStringLiteral("09:00:00"), 8, ' ');
    // The fields up to the first level are not checked, but they must be present with their exact
    // widths to put the bid and offer at the right place.
    addPrice(quote, 3, 0);
    addPrice(quote, 3, 0);
    quote.AddString(QStringLiteral("  "));
    quote.AddLong(0);
    quote.AddLong(0);
    addPrice(quote, 2, 70900);
    addPrice(quote, 5, 71100);
    QByteArray quoteRecord = bytesOf(quote);
    quoteRecord.append(QByteArray(404 - quoteRecord.size(), '\0'));
    f.push(QStringLiteral("18"), quoteRecord);
    const CSise* stock = f.manager->GetSise(typeItemStock, 0, QStringLiteral("005930"));
    EXPECT_DOUBLE_EQ(stock->GetValue(typeTargetBid), 70900);
    EXPECT_EQ(stock->GetMark(typeTargetBid), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(stock->GetValue(typeTargetOffer), 71100);
    // Bid and offer each keep the sign sent with them, 2 and 5 here, rather than sharing one mark.
    EXPECT_EQ(stock->GetMark(typeTargetOffer), QStringLiteral("5"));
}

// The text form splits pairs at commas and keys at colons, so a value holding either could not be
// read back: 'A':'1,2' would return with A empty. Such items are refused when they are added or
// edited.
TEST(ConditionManager, ScriptEditsRefuseWhatTheFileCannotCarry)
{
    ManagerFixture f;
    struct Case {
        const char* name;
        QString dict;
        bool added;
    };
    const Case cases[] = {
        {"plain item", QStringLiteral("{'Code':'A','ItemType':'S'}"), true},
        {"comma in a value", QStringLiteral("{'Code':'A','ItemType':'S','CodeName':'X,Y'}"), false},
        {"colon in a value", QStringLiteral("{'Code':'A','ItemType':'S','CodeName':'X:Y'}"), false},
        {"lower-case item type", QStringLiteral("{'Code':'A','ItemType':'s'}"), false},
        {"no item type", QStringLiteral("{'Code':'A'}"), false},
        {"no code", QStringLiteral("{'ItemType':'S'}"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.add(c.dict), c.added);
    }
    QList<CDataBase*> items;
    f.manager->GetAllData(items);
    ASSERT_EQ(items.size(), 1);

    // An edit names the item by ID and carries only the changed keys; the Code checked at the end
    // shows that the others stay.
    EXPECT_TRUE(f.manager->ModifyDictString(QStringLiteral("{'ID':'00001','MaxValue':'80000'}")));
    EXPECT_FALSE(f.manager->ModifyDictString(QStringLiteral("{'ID':'00001','MaxValue':'8:0'}")));
    EXPECT_FALSE(f.manager->ModifyDictString(QStringLiteral("{'ID':'00001','ItemType':'X'}")));
    EXPECT_FALSE(f.manager->ModifyDictString(QStringLiteral("{'ID':'00077','MaxValue':'1'}")));
    // The list was fetched before the edits, so this also shows that an edit changes the existing
    // object. The three refused edits left 80000 in place.
    EXPECT_EQ(items[0]->GetValue(QStringLiteral("MaxValue")), QStringLiteral("80000"));
    EXPECT_EQ(items[0]->GetValue(QStringLiteral("Code")), QStringLiteral("A"));
}

} // namespace

namespace {

// The bytes of the first reply of a TR block of the sample's server fixtures, without the
// 3 header bytes the network layer takes off.
QByteArray sampleReply(const QString& tr)
{
    // A missing file gives empty bytes, which then show up as failed display texts in the test.
    QFile file(RootFile(QStringLiteral("sample/fixtures.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    bool inBlock = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        // Each section line decides anew whether the wanted block is open, so the next header
        // closes it.
        if (line.startsWith('['))
            inBlock = line == "[tr " + tr.toLatin1() + "]";
        else if (inBlock && line.startsWith("hex "))
            bytes += QByteArray::fromHex(line.mid(4).replace(' ', ""));
    }
    // Cut once from the joined bytes, not from each hex line, as the lines continue one another.
    return bytes.mid(3);
}

TEST(ConditionManager, SampleServerSnapshotsReadAsTheManagerExpects)
{
    ManagerFixture f;
    ASSERT_TRUE(f.add(kStockItem.arg(QStringLiteral("005930"))));
    ASSERT_TRUE(f.add(QStringLiteral("{'Code':'VN30F2412','ItemType':'F'}")));
    ASSERT_TRUE(f.add(QStringLiteral("{'Code':'0001','ItemType':'I'}")));
    f.respond(QStringLiteral("100012"), sampleReply(QStringLiteral("100012")));
    f.respond(QStringLiteral("100015"), sampleReply(QStringLiteral("100015")));
    f.respond(QStringLiteral("380013"), sampleReply(QStringLiteral("380013")));
    const CSise* stock = f.manager->GetSise(typeItemStock, 0, QStringLiteral("005930"));
    // Stock prices are shown whole and futures and index prices with two decimals, so 1301.5 reads
    // "1,301.50".
    EXPECT_EQ(stock->GetDisplayText(typeTargetPrice), QStringLiteral("71,000"));
    EXPECT_EQ(stock->GetDisplayText(typeTargetRate), QStringLiteral("0.71"));
    EXPECT_EQ(stock->GetDisplayText(typeTargetBid), QStringLiteral("70,900"));
    EXPECT_EQ(stock->GetDisplayText(typeTargetOffer), QStringLiteral("71,100"));
    const CSise* futures = f.manager->GetSise(typeItemFutures, 0, QStringLiteral("VN30F2412"));
    EXPECT_EQ(futures->GetDisplayText(typeTargetPrice), QStringLiteral("1,301.50"));
    EXPECT_EQ(futures->GetDisplayText(typeTargetOffer), QStringLiteral("1,301.60"));
    const CSise* index = f.manager->GetSise(typeItemIndex, 0, QStringLiteral("0001"));
    EXPECT_EQ(index->GetDisplayText(typeTargetPrice), QStringLiteral("1,250.75"));
    // Two registrations for the stock, two for the futures and one for the index.
    EXPECT_EQ(f.link.registered.size(), 5);
}

} // namespace

// The manager picks its own file when no path is given: the folder is the user ID without
// surrounding blanks, or Guest when the ID is empty.
TEST(ConditionManager, TheConditionFileIsTheLoggedInUsersOrTheGuests)
{
    PackingApplication app;
    QTemporaryDir userData;
    const QString before = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID"));
    const QString folderBefore = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("UserData"));
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"), userData.path());
    const struct {
        const char* user;
        const char* folder;
    } cases[] = {{"trader1", "trader1"}, {" trader2 ", "trader2"}, {"", "Guest"}};
    for (const auto& c : cases) {
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QLatin1String(c.user));
        // Made anew after the ID is set, so that each manager finds its path for the current user.
        ManagerFixture f(QString(), &app);
        EXPECT_EQ(f.manager->GetDictPath(),
                  CMemoryImpl::GetUserDataDir() + QStringLiteral("\\%1\\SCDictEnc.dat").arg(QLatin1String(c.folder)))
            << c.user;
    }
    // Reached even when a path is wrong, because the loop uses EXPECT, which does not leave the
    // test.
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), before);
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"), folderBefore);
}

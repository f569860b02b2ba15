// The watch managers of both markets against a master database in SQLite and a stand-in
// data window: master lookups, the requests and answers of an item's first prices, the
// real-time records, the alert rules and the notices to the watch windows.
#include "SqliteApplication.h"
#include "WatchRecordBytes.h"
#include "WatchTestSupport.h"

#include "Memory/MemoryImpl.h"
#include "WatchFeed/WatchDataDomManager.h"
#include "WatchFeed/WatchDataGlbManager.h"
#include "platform/MessageBox.h"

#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The master tables of both markets with a few rows; a code with a quote among them.
class MasterApplication : public SqliteFileApplication {
public:
    // Each ":memory:" connection is a database of its own, so every rig starts with these rows and
    // shares none with another.
    MasterApplication()
        : SqliteFileApplication(QStringLiteral(":memory:"))
    {
        // KR4101 has two rows that differ in cme_tp, so a lookup needs the session as well as the
        // code. OZC and oZC differ only in the case of the first letter, which decides between the
        // option and the futures tables.
        const char* sql = R"(
            CREATE TABLE series(series TEXT, cme_tp TEXT, real_code TEXT, kospi_key TEXT, p_dec TEXT);
            INSERT INTO series VALUES('KR4101', 'day', 'K4101D', '101', '2');
            INSERT INTO series VALUES('KR4101', 'night', 'K4101N', '201', '1');
            INSERT INTO series VALUES('KR''01', 'day', 'KQ01', '102', '0');
            CREATE TABLE fucode(code TEXT, VenderCode TEXT, ExchName TEXT, pind TEXT);
            INSERT INTO fucode VALUES('6EZ24', 'F6E2412', 'CME', '4');
            INSERT INTO fucode VALUES('oZC', 'FOZC', 'CBOT', '2');
            CREATE TABLE opcode(code TEXT, comd TEXT, VenderCode TEXT, ExchName TEXT);
            CREATE TABLE opitem(comd TEXT, pind TEXT);
            INSERT INTO opcode VALUES('OZC', 'ZC', 'OPZC', 'CBOT');
            INSERT INTO opitem VALUES('ZC', '3');
        )";
        // sqlite3_exec runs all the statements and allocates a message on failure, which has to be
        // released with sqlite3_free; on success it stays null, which sqlite3_free accepts.
        char* error = nullptr;
        sqlite3_exec(GetDatabase(), sql, nullptr, nullptr, &error);
        EXPECT_EQ(error, nullptr) << error;
        sqlite3_free(error);
    }

    // Records the screen and runs `onOpen` inside the call, so a test can register a window before
    // the manager goes on with its alert.
    int OpenScreen(HWND, const QString& screen, const QString&, int) override
    {
        openedScreens << screen;
        if (onOpen)
            onOpen();
        return 1;
    }

    QStringList openedScreens;
    std::function<void()> onOpen;
};

template <class Manager>
struct ManagerRig {
    ManagerRig()
    {
        manager.SetDataLink(&hub);
        manager.SetApplication(&app);
        manager.AddWindow(window.hWnd);
    }

    // An item as AddData makes it.
    int Add(const QString& code, const QString& condition, const QString& above, const QString& below,
            const QString& aboveQty, const QString& check = QStringLiteral("1"))
    {
        auto* item = new CWatchData;
        item->m_strCheck = check;
        item->m_strCode = code;
        item->m_strPriceCond = condition;
        item->m_strAbovePrice = above;
        item->m_strBelowPrice = below;
        item->m_strAboveQty = aboveQty;
        // The manager keeps the item only if it returns nonzero. It returns 0 for a code already
        // listed, and the item still belongs to the caller, who deletes it.
        const int added = manager.AddItem(code, item);
        if (!added)
            delete item;
        return added;
    }

    void Answer(const QString& trCode, const QByteArray& data)
    {
        // The callback gets only bytes and a length, so the hub must name the TR before the
        // manager is called.
        hub.trCode = trCode;
        manager.OnReceiveTr(data.constData(), int(data.size()));
    }
    void Record(const QString& type, const QByteArray& data)
    {
        // As with answers, the type of the record is read from the hub and has to be set first.
        hub.realType = type;
        manager.OnReceiveReal(data.constData(), int(data.size()));
    }

    MasterApplication app;
    FakeHub hub;
    NoticeWindow window;
    // Declared last and so destroyed first, while the application, hub and window it refers to
    // still exist.
    Manager manager;
};

class WatchManager : public ::testing::Test {
protected:
    // The session value is held for the whole process. Emptying it before and after each test
    // selects the day series and keeps a night setting from reaching other tests.
    void SetUp() override { CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("DomeOperTp"), QString()); }
    void TearDown() override { SetUp(); }
};

TEST_F(WatchManager, MasterRowsComeFromTheMarketsTablesWithBoundValues)
{
    ManagerRig<CWatchDataDomManager> dom;
    ManagerRig<CWatchDataGlbManager> glb;
    // Each row gives a code, the session value to look it up under and the outputs to expect.
    // Domestic decimals are p_dec plus one, so 2 gives 3; the overseas ones are pind unchanged, so
    // 4 stays 4.
    const struct {
        const char* name;
        CWatchDataManager* manager;
        const char* code;
        const char* period;
        bool found;
        const char* expected; // real code | market key | decimals
    } cases[] = {
        {"day series, decimals one more than p_dec", &dom.manager, "KR4101", "", true, "K4101D|101|3"},
        {"night series", &dom.manager, "KR4101", "1", true, "K4101N|201|2"},
        {"a code with a quote", &dom.manager, "KR'01", "", true, "KQ01|102|1"},
        {"no row leaves the outputs", &dom.manager, "KR9999", "", false, "r|m|d"},
        {"a quote cannot widen the query", &dom.manager, "x' OR '1'='1", "", false, "r|m|d"},
        {"futures from fucode", &glb.manager, "6EZ24", "", true, "F6E2412|CME|4"},
        {"options (capital O) from opcode with opitem", &glb.manager, "OZC", "", true, "OPZC|CBOT|3"},
        {"a lower-case o is a futures code", &glb.manager, "oZC", "", true, "FOZC|CBOT|2"},
    };
    for (const auto& c : cases) {
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("DomeOperTp"), QString::fromUtf8(c.period));
        // The outputs start with marker texts, so "r|m|d" afterwards shows that a failed lookup
        // wrote to none of them.
        QString realCode = QStringLiteral("r"), marketKey = QStringLiteral("m"), decimals = QStringLiteral("d");
        EXPECT_EQ(c.manager->LookupMaster(QString::fromUtf8(c.code), realCode, marketKey, decimals), c.found) << c.name;
        EXPECT_EQ((realCode + '|' + marketKey + '|' + decimals).toStdString(), c.expected) << c.name;
    }

    // Without an application object nothing is found and the item stays idle.
    dom.manager.SetApplication(nullptr);
    // The item is listed all the same, but without a real code there is nothing to request and no
    // key to map.
    EXPECT_EQ(dom.Add(QStringLiteral("KR4101"), "0", "1", "", ""), 1);
    EXPECT_TRUE(dom.hub.requests.isEmpty());
    EXPECT_EQ(dom.manager.RealIndex(QStringLiteral("K4101D")), -1);
}

// Follows one item through its life: the request for the price, the request for the quote, the
// insert notice with the registration of its key, the real-time records, the alert and the
// deletion.
TEST_F(WatchManager, ADomesticItemIsInsertedAfterItsSecondAnswerAndFollowsItsRecords)
{
    ManagerRig<CWatchDataDomManager> rig;
    ASSERT_EQ(rig.Add(QStringLiteral("KR4101"), "0", "12,600", "", ""), 1);
    ASSERT_EQ(rig.hub.requests.size(), 1);
    EXPECT_EQ(rig.hub.requests[0].server, 0);
    EXPECT_EQ(rig.hub.requests[0].trCode, "pibo1001");
    // After 0001 come the market key 101 from the master row and the code padded with blanks.
    EXPECT_EQ(rig.hub.requests[0].record, QByteArray("0001101KR4101      "));

    // The first answer stores the price and asks for the quote; no notice yet.
    rig.Answer(QStringLiteral("pibo1001"),
               placed(100, {{7, "KR4101"}, {63, "2"}, {64, "12500"}, {73, "50"}, {90, "300"}}));
    EXPECT_TRUE(rig.window.Take().isEmpty());
    ASSERT_EQ(rig.hub.requests.size(), 2);
    EXPECT_EQ(rig.hub.requests[1].trCode, "pibo1002");
    EXPECT_EQ(rig.hub.requests[1].record, QByteArray("101KR4101      "));
    // The key is registered only once the item is complete, so no record can come in before its
    // first prices are known.
    EXPECT_TRUE(rig.hub.registered.isEmpty());

    // The answer of another TR and one for a code not listed change nothing.
    rig.Answer(QStringLiteral("pibo9999"), placed(171, {{3, "KR4101"}, {110, "1"}}));
    rig.Answer(QStringLiteral("pibo1002"), placed(171, {{3, "KR4102"}, {110, "1"}}));
    EXPECT_TRUE(rig.window.Take().isEmpty());

    rig.Answer(QStringLiteral("pibo1002"), placed(171, {{3, "KR4101"}, {110, "12550"}, {145, "12450"}}));
    // The notices read "update <index> <code>", where code 1 is an insert, 2 a change and 3 a
    // removal.
    EXPECT_EQ(rig.window.Take(), QStringList{"update 0 1"});
    // One real code is registered under both types, since trades (KA) and quotes (KB) arrive as
    // separate records.
    EXPECT_EQ(rig.hub.registered, (QStringList{"KA.K4101D", "KB.K4101D"}));
    const CWatchData* item = rig.manager.Items().GetAt(0);
    EXPECT_EQ(QStringList({item->m_strPrice, item->m_strOffer, item->m_strBid}), QStringList({"12500", "12550", "12450"}));

    // Records: an update notice each; while monitoring is off no alert.
    rig.Record(QStringLiteral("KA"), placed(99, {{2, "K4101D"}, {52, "12600"}, {87, "310"}}));
    EXPECT_EQ(rig.window.Take(), QStringList{"update 0 2"});
    // The price reached 12600 with the record before, but monitoring was off. The next record of
    // either type checks the thresholds again.
    rig.manager.m_bWatch = 1;
    rig.Record(QStringLiteral("KB"), placed(140, {{2, "K4101D"}, {77, "12650"}, {122, "12590"}}));
    // The first update is the new quote and the second the cleared check. No checked item is left,
    // so monitoring goes off, which is status 1, and the alert comes last. Condition 0 compares
    // the price 12600, not the offer 12650, with "12,600"; 310 is the quantity of the earlier KA
    // record.
    EXPECT_EQ(rig.window.Take(), (QStringList{"update 0 2", "update 0 2", "status 1", "alert 0 KR4101|3|0|12600|12,600||310||"}));
    EXPECT_EQ(item->m_strCheck, "0");
    EXPECT_EQ(rig.manager.m_bWatch, 0);

    // A record of a key that is not mapped, or of another type, changes nothing.
    rig.Record(QStringLiteral("KA"), placed(99, {{2, "K9999"}, {52, "1"}}));
    rig.Record(QStringLiteral("FA"), placed(160, {{2, "K4101D"}, {102, "1"}}));
    EXPECT_TRUE(rig.window.Take().isEmpty());
    EXPECT_EQ(item->m_strPrice, "12600");

    // Deleting: the windows hear it while the item is listed, then the key is released.
    EXPECT_EQ(rig.manager.DeleteItem(QStringLiteral("KR4101")), 1);
    EXPECT_EQ(rig.window.Take(), (QStringList{"update 0 3", "status 1"}));
    EXPECT_EQ(rig.hub.released, (QStringList{"KA.K4101D", "KB.K4101D"}));
    EXPECT_EQ(rig.manager.Items().GetCount(), 0);
    // The key is no longer mapped, so a late record for it finds no item.
    rig.Record(QStringLiteral("KA"), placed(99, {{2, "K4101D"}, {52, "1"}}));
    EXPECT_TRUE(rig.window.Take().isEmpty());
}

TEST_F(WatchManager, AnOverseasItemIsInsertedAfterItsOnlyAnswer)
{
    ManagerRig<CWatchDataGlbManager> rig;
    ASSERT_EQ(rig.Add(QStringLiteral("6EZ24"), "2", "", "1.0520", ""), 1);
    ASSERT_EQ(rig.hub.requests.size(), 1);
    EXPECT_EQ(rig.hub.requests[0].server, 1);
    EXPECT_EQ(rig.hub.requests[0].trCode, "pibo7012");
    // The exchange, the listed code and the real code from the master row, each padded with
    // blanks.
    EXPECT_EQ(rig.hub.requests[0].record, QByteArray("CME     6EZ24               F6E2412             "));

    rig.Answer(QStringLiteral("pibo7012"), placed(241, {{8, "6EZ24"}, {50, "1.0525"}, {170, "1.0530"}, {217, "1.0525"}}));
    // This answer holds the price and both quotes, so the insert notice follows without a second
    // request.
    EXPECT_EQ(rig.window.Take(), QStringList{"update 0 1"});
    EXPECT_EQ(rig.hub.registered, (QStringList{"FA.F6E2412", "FB.F6E2412"}));

    rig.manager.m_bWatch = 1;
    rig.Record(QStringLiteral("FB"), placed(158, {{2, "F6E2412"}, {98, "1.0525"}, {137, "1.0519"}}));
    // Condition 2 takes the bid, and 1.0519 is not above the lower threshold 1.0520. The item has
    // no quantity yet, so that piece is empty.
    EXPECT_EQ(rig.window.Take(), (QStringList{"update 0 2", "update 0 2", "status 1", "alert 0 6EZ24|4|2|1.0519||1.0520|||"}));
}

TEST_F(WatchManager, TheRealTypesAreQueuedAndTheAlertScreensNamed)
{
    // A data-source library the hub cannot make is named in a message box: answered here.
    const MessageBoxHook previous = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
    ManagerRig<CWatchDataDomManager> dom;
    ManagerRig<CWatchDataGlbManager> glb;
    // Initialize makes a data window; the rigs' stand-ins take its place afterwards.
    for (CWatchDataManager* manager : {static_cast<CWatchDataManager*>(&dom.manager), static_cast<CWatchDataManager*>(&glb.manager)}) {
        manager->Initialize();
        ASSERT_TRUE(manager->DataLink());
    }
    dom.manager.SetDataLink(&dom.hub);
    glb.manager.SetDataLink(&glb.hub);
    dom.manager.CWatchDataDomManager::Initialize();
    glb.manager.CWatchDataGlbManager::Initialize();
    EXPECT_EQ(dom.hub.modes, (QMap<QString, int>{{"KA", 1}, {"KB", 1}}));
    EXPECT_EQ(glb.hub.modes, (QMap<QString, int>{{"FA", 1}, {"FB", 1}}));
    EXPECT_EQ(dom.manager.GetAlertScreen(), "1510");
    EXPECT_EQ(glb.manager.GetAlertScreen(), "3512");
    // The hook is shared by the whole process, so the previous one is put back for the tests that
    // follow.
    SetMessageBoxHook(previous);
}

TEST_F(WatchManager, AlertRules)
{
    // The thresholds include their own value: 12500 meets an upper or a lower threshold of 12500,
    // but not an upper one of 12501. One met threshold is enough, and one that is blank or not met
    // leaves its piece of the text empty. The pieces are code, decimals, condition, reference,
    // above, below, quantity and quantity threshold.
    const struct {
        const char* name;
        const char* condition;
        const char* above;
        const char* below;
        const char* aboveQty;
        const char* alert; // empty: none
    } cases[] = {
        {"no thresholds never alert", "0", "", "  ", "", ""},
        {"above reached", "0", "12500", "", "", "KR4101|3|0|12500|12500||300||"},
        {"above not reached", "0", "12501", "", "", ""},
        {"below reached", "0", "", "12500", "", "KR4101|3|0|12500||12500|300||"},
        {"below not reached", "0", "", "12499", "", ""},
        {"quantity reached", "0", "", "", "300", "KR4101|3|0|12500|||300|300|"},
        {"quantity not reached", "0", "", "", "301", ""},
        {"thousands separators compare by value", "0", "12,400", "", "", "KR4101|3|0|12500|12,400||300||"},
        {"the offer is the reference of condition 1", "1", "12550", "", "", "KR4101|3|1|12550|12550||300||"},
        {"the bid is the reference of condition 2", "2", "", "12450", "", "KR4101|3|2|12450||12450|300||"},
        {"another condition compares with 0", "7", "", "0", "", "KR4101|3|7|||0|300||"},
        {"only met thresholds stand in the text", "0", "99999", "13000", "", "KR4101|3|0|12500||13000|300||"},
    };
    for (const auto& c : cases) {
        // An alert clears the item's check and can turn monitoring off, so every case needs a new
        // rig.
        ManagerRig<CWatchDataDomManager> rig;
        rig.Add(QStringLiteral("KR4101"), c.condition, c.above, c.below, c.aboveQty);
        CWatchData* item = rig.manager.Items().GetAt(0);
        // The prices are written straight into the item, in place of the answers, and differ from
        // each other so that the alert text shows which one was the reference.
        item->m_strPrice = QStringLiteral("12500");
        item->m_strOffer = QStringLiteral("12550");
        item->m_strBid = QStringLiteral("12450");
        item->m_strQty = QStringLiteral("300");
        rig.manager.m_bWatch = 1;
        rig.manager.CheckAlert(item, 0);
        // Notices of the cleared check and of the switch come along with an alert, so only the
        // alerts are compared.
        const QStringList alerts = rig.window.Take().filter(QRegularExpression("^alert"));
        if (*c.alert) {
            EXPECT_EQ(alerts, QStringList{QStringLiteral("alert 0 ") + QString::fromUtf8(c.alert)}) << c.name;
            EXPECT_EQ(item->m_strCheck, "0") << c.name;
        } else {
            EXPECT_TRUE(alerts.isEmpty()) << c.name;
            // The check stays set, so the item can still raise an alert later.
            EXPECT_EQ(item->m_strCheck, "1") << c.name;
        }
    }
}

TEST_F(WatchManager, AlertsReachTheirWindowsOrOpenTheAlertScreen)
{
    ManagerRig<CWatchDataDomManager> rig;
    NoticeWindow second;
    rig.manager.AddWindow(second.hWnd);
    rig.manager.AddWindow(second.hWnd);
    // A window added twice is listed once; otherwise it would get every notice double.
    EXPECT_EQ(rig.manager.Windows().size(), 2);
    rig.Add(QStringLiteral("KR4101"), "0", "1", "", "");
    rig.Add(QStringLiteral("KR'01"), "0", "1", "", "");
    rig.manager.m_bWatch = 1;

    // The first window only; another item is still checked, so monitoring stays on.
    rig.manager.SetTestValue(QStringLiteral("price"), QStringLiteral("5"));
    // The test price 5 goes to the first item and meets its threshold of 1. The notice of the
    // cleared check reaches both windows.
    EXPECT_EQ(rig.window.Take(), (QStringList{"update 0 2", "alert 0 KR4101|3|0|5|1||||"}));
    EXPECT_EQ(second.Take(), QStringList{"update 0 2"});
    EXPECT_EQ(rig.manager.m_bWatch, 1);

    // With the broadcast flag every window gets its own copy; a long code arrives whole.
    const QString longCode = QString(120, QLatin1Char('Z'));
    CWatchData* item = rig.manager.Items().GetAt(1);
    // The decimals were stored when the item was added and do not change with the code: the 1 in
    // the text below comes from the row of KR'01, whose p_dec is 0.
    item->m_strCode = longCode;
    item->m_strPrice = QStringLiteral("5");
    item->m_strQty = QStringLiteral("9");
    rig.manager.m_bBroadcastAlert = 1;
    rig.manager.CheckAlert(item, 1);
    const QString text = QStringLiteral("alert 1 ") + longCode + QStringLiteral("|1|0|5|1||9||");
    EXPECT_EQ(rig.window.Take(), (QStringList{"update 1 2", "status 1", text}));
    EXPECT_EQ(second.Take(), (QStringList{"update 1 2", "status 1", text}));

    // A window that answers 0 is dropped at the next notice.
    second.answer = 0;
    rig.manager.NotifyUpdate(0, 2);
    rig.manager.NotifyUpdate(1, 2);
    // It hears the notice it answers with 0 and is gone before the one for item 1.
    EXPECT_EQ(second.Take(), QStringList{"update 0 2"});
    EXPECT_EQ(rig.manager.Windows(), QList<HWND>{rig.window.hWnd});

    // No window: the alert screen opens, and the window it registers gets the alert.
    rig.manager.RemoveWindow(rig.window.hWnd);
    NoticeWindow opened;
    // Runs inside OpenScreen, as a real alert screen would register itself while it opens.
    rig.app.onOpen = [&] { rig.manager.AddWindow(opened.hWnd); };
    // The previous alert cleared the check and turned monitoring off; without both set again there
    // would be no alert to deliver.
    item->m_strCheck = QStringLiteral("1");
    rig.manager.m_bWatch = 1;
    rig.manager.CheckAlert(item, 1);
    EXPECT_EQ(rig.app.openedScreens, QStringList{"1510"});
    // The notice of the cleared check went out while no window was listed, so the opened one hears
    // only the status and the alert.
    EXPECT_EQ(opened.Take(), (QStringList{"status 1", text}));
}

TEST_F(WatchManager, ListedCodesToggleAndDeletionsKeepTheIndexes)
{
    // Three items at the positions 0 to 2; the middle one has no master row and so no key, which
    // lets the deletion below show that positions and keys are counted apart.
    ManagerRig<CWatchDataDomManager> rig;
    rig.Add(QStringLiteral("KR4101"), "0", "1", "", "");
    rig.Add(QStringLiteral("NOMASTER"), "0", "1", "", "");
    rig.Add(QStringLiteral("KR'01"), "0", "1", "", "");
    rig.manager.Items().GetAt(0)->m_strPrice = QStringLiteral("12500");

    // The same code again: new settings, same place and prices, an update notice.
    EXPECT_EQ(rig.Add(QStringLiteral("KR4101"), "2", "", "9", "", QStringLiteral("0")), 0);
    const CWatchData* first = rig.manager.Items().GetAt(0);
    EXPECT_EQ(QStringList({first->m_strCheck, first->m_strPriceCond, first->m_strAbovePrice, first->m_strBelowPrice,
                           first->m_strPrice}),
              QStringList({"0", "2", "", "9", "12500"}));
    EXPECT_EQ(rig.window.Take(), QStringList{"update 0 2"});

    // An idle item (no master row) can be toggled, but no notice reaches it; deleting it fails.
    EXPECT_EQ(rig.manager.ToggleItem(QStringLiteral("NOMASTER")), 0);
    // The 0 returned says that no notice was sent, not that the check is unchanged.
    EXPECT_EQ(rig.manager.Items().GetAt(1)->m_strCheck, "0");
    EXPECT_EQ(rig.manager.DeleteItem(QStringLiteral("NOMASTER")), 0);
    EXPECT_EQ(rig.manager.ToggleItem(QStringLiteral("NONE")), 0);
    EXPECT_TRUE(rig.window.Take().isEmpty());

    EXPECT_EQ(rig.manager.ToggleItem(QStringLiteral("KR'01")), 1);
    // The other two items are already unchecked, so this toggle leaves none checked and status 1
    // follows.
    EXPECT_EQ(rig.window.Take(), (QStringList{"update 2 2", "status 1"}));
    EXPECT_EQ(rig.manager.ToggleItem(QStringLiteral("KR4101")), 1);
    // Checking an item again gives its update alone, without a status.
    EXPECT_EQ(rig.window.Take(), QStringList{"update 0 2"});

    // The first item goes: the others move down and their keys follow.
    EXPECT_EQ(rig.manager.DeleteItem(QStringLiteral("KR4101")), 1);
    EXPECT_EQ(rig.window.Take(), (QStringList{"update 0 3", "status 1"}));
    EXPECT_EQ(rig.manager.Items().GetCount(), 2);
    // KR'01 moves from position 2 to 1, and its key has to move with it, or its records would go
    // to the wrong item.
    EXPECT_EQ(rig.manager.RealIndex(QStringLiteral("KQ01")), 1);
    EXPECT_EQ(rig.manager.Items().Find(QStringLiteral("KR4101")), nullptr);

    // A test value on an empty list does nothing.
    ManagerRig<CWatchDataGlbManager> empty;
    // Monitoring is on, so the silence comes from the empty list and not from the switch.
    empty.manager.m_bWatch = 1;
    empty.manager.SetTestValue(QStringLiteral("price"), QStringLiteral("1"));
    EXPECT_TRUE(empty.window.Take().isEmpty());
}

} // namespace

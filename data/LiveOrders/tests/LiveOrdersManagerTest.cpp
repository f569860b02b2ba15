/*
 * Drives CLiveOrdersManager with fake windows and hand-built packets in place of a server. SetUp
 * writes a type table and record layouts into a test install, and Start creates the manager with a
 * hand-fired tick source and a recording parser on one channel. Deliver then pushes a packet to
 * the manager's window. Dispatched records show up in the shared journal, pop-ups in
 * MainWindow::commands and registrations in the fake link manager's packet list. Start is called
 * by each test and not by SetUp, because Init already reads the type table and writes to the log,
 * so preset memory or an early LogCapture has to come first.
 */
#include "LiveTestSupport.h"

#include "FakeApplication.h"
#include "LiveOrders/LiveOrdersManager.h"
#include "LiveUpdates/RealDataSource.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/LocalPacketHeader.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

const QString kTitle = QStringLiteral("LM_live_orders_test");
// The one channel that Start gives a parser; the dispatch test uses channel 7 as one without.
constexpr int kChannel = 0;

// An order notice record: account, order number and stock code.
QByteArray OrderDefinition(const QString& accountBinding = QStringLiteral("AccountNo"))
{
    // The widths 10, 6 and 8 have to match the padding in OrderNotice, giving a 24-byte record. A
    // binding other than "AccountNo" yields a type without an account field.
    return QStringLiteral(R"xml(<?xml version="1.0" encoding="UTF-8"?>
<request name="order">
  <output>
    <record name="OutRec" type="1" size="0" sizetype="0">
      <field name="account" type="1" size="10" bindname="%1"></field>
      <field name="order" type="1" size="6" bindname="OrderNumber"></field>
      <field name="code" type="1" size="8" bindname="Code"></field>
    </record>
  </output>
</request>
)xml")
        .arg(accountBinding)
        .toUtf8();
}

// An order notice as the channel delivers it: the channel at 564, the kind letter at 602
// and the record from 603.
QByteArray OrderNotice(char kind, int channel, const QString& account, const QString& order = QStringLiteral("000123"),
                       const QString& code = QStringLiteral("VNM"))
{
    // Exactly 602 zero bytes, so that the appended kind letter lands at offset 602. A full notice
    // is 602 + 1 + 24 = 627 bytes.
    QByteArray bytes(602, '\0');
    LocalPacketHeader::writeInt(reinterpret_cast<BYTE*>(bytes.data()), LocalPacketHeader::kSelectorOffset, channel);
    bytes += kind;
    // The last argument truncates longer text, so each field keeps its width: "ACC1" becomes four
    // letters and six spaces.
    bytes += account.toLatin1().leftJustified(10, ' ', true);
    bytes += order.toLatin1().leftJustified(6, ' ', true);
    bytes += code.toLatin1().leftJustified(8, ' ', true);
    return bytes;
}

// The application's main window: keeps the commands sent to it.
class MainWindow : public QWidget, public IWindowProc {
public:
    MainWindow() { m_hWnd = RegisterWindow(this, this); }
    ~MainWindow() override { UnregisterWindow(m_hWnd); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Here lParam points to zero-terminated UTF-16 text, which is copied during the call. A
        // command with wParam 1 and text "9003" is kept as "1:9003".
        if (message == WM_SHELL_COMMAND)
            commands << QStringLiteral("%1:%2").arg(wParam).arg(QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)));
        return 1;
    }
    QStringList commands;

private:
    HWND m_hWnd = 0;
};

class OrdersManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, but TearDown still runs.
        ASSERT_TRUE(install.isValid());
        // Clears values left in shared memory, since a type table found there is used in place of
        // the file written below.
        CMemoryImpl::Reset();
        title = std::make_unique<LinkManagerTitle>(kTitle);
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Request/order.xml"), OrderDefinition()));
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Request/noaccount.xml"), OrderDefinition("Other")));
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/liveordersinfo.xml"), R"x(<?xml version="1.0" encoding="UTF-8"?>
<realtime>
  <real type="A" name="Order" file="order.xml"/>
  <real type="M" name="Matched" file="order.xml" money="Amount"/>
  <real type="R" name="Rejected" file="noaccount.xml"/>
</realtime>
)x"));
        app.mainWnd = &mainWindow;
    }
    void TearDown() override
    {
        // The manager goes first, while the parser and the fake link manager it works with still
        // exist.
        manager.reset();
        title.reset();
        CMemoryImpl::Reset();
    }

    // Without a link manager the linkManager pointer stays null, and LinkKinds must not be called.
    void Start(bool withLinkManager = true)
    {
        if (withLinkManager)
            linkManager = std::make_unique<FakeLinkManager>(kTitle);
        manager = std::make_unique<CLiveOrdersManager>();
        auto source = std::make_unique<ManualTicks>();
        // Taken before the move empties source. The pointer does not own the ticks and must not be
        // used once the manager is reset.
        ticks = source.get();
        manager->SetTickSource(std::move(source));
        ASSERT_TRUE(manager->Init());
        manager->SetChannelParser(kChannel, &parser);
    }
    void Deliver(const QByteArray& notice) { DeliverPush(manager->GetSafeHwnd(), notice); }
    QList<ULONG_PTR> LinkKinds() const
    {
        QList<ULONG_PTR> kinds;
        for (const auto& packet : linkManager->packets)
            kinds << packet.kind;
        return kinds;
    }

    TestInstall install;
    std::unique_ptr<LinkManagerTitle> title;
    std::unique_ptr<FakeLinkManager> linkManager;
    std::unique_ptr<CLiveOrdersManager> manager;
    ManualTicks* ticks = nullptr;
    RecordingParser parser;
    FakeApplication app;
    MainWindow mainWindow;
    // Shared by the controls of a test, so it also shows the order in which they were served.
    QStringList journal;
};

TEST_F(OrdersManager, InitRegistersTheOrderWindowForOrderNotices)
{
    // Capturing starts before Start because the expected shared memory message is logged during
    // it.
    LogCapture log;
    Start();
    const HWND hWnd = manager->GetSafeHwnd();
    ASSERT_NE(hWnd, HWND(0));
    EXPECT_EQ(FindWindow(QStringLiteral("Kavra.LiveOrders.1"), QStringLiteral("RTOrderUpdate")), hWnd);
    ASSERT_EQ(LinkKinds(), QList<ULONG_PTR>({LCD_REG_ORDER_REAL}));
    EXPECT_EQ(linkManager->packets.first().sender, WPARAM(hWnd));
    EXPECT_TRUE(linkManager->packets.first().bytes.isEmpty());
    EXPECT_TRUE(log.Texts(QStringLiteral("LiveUpdatesManager"))
                    .contains(QStringLiteral("Failed to allocate shared memory for data load check.(id: LiveOrders, err: 2)")));
    // The order table: letter types, the amount role named "Money" unless the file says.
    EXPECT_EQ(manager->Types().Codes(), QStringList({"A", "M", "R"}));
    EXPECT_EQ(manager->Types().Find("A")->m_strMoneyField, QStringLiteral("Money"));
    EXPECT_EQ(manager->Types().Find("M")->m_strMoneyField, QStringLiteral("Amount"));
}

// The last argument of AddRegRealTime adds with 1 and removes with 0. The result is 1 for a change
// and 0 for a repeated add or remove; the unknown type "Z" also returns 1.
TEST_F(OrdersManager, SubscriptionsSendNothingToAServer)
{
    Start();
    LogCapture log;
    RecordingControl control(QStringLiteral("c"), &journal, &parser);
    EXPECT_EQ(manager->AddRegRealTime("A", "ACC1", &control, 1), 1);
    EXPECT_EQ(manager->AddRegRealTime("A", "ACC1", &control, 1), 0);
    EXPECT_EQ(manager->AddRegRealTime("Z", "ACC1", &control, 1), 1);
    EXPECT_EQ(manager->AddRegRealTime("A", "ACC1", &control, 0), 1);
    EXPECT_EQ(manager->AddRegRealTime("A", "ACC1", &control, 0), 0);
    manager->RemoveControl(&control);
    // Even a check tick must cause no parser call and no packet beyond the registration sent at
    // start.
    ticks->Fire(CLiveUpdatesManager::kCheckTicks);
    EXPECT_TRUE(parser.calls.isEmpty());
    EXPECT_EQ(LinkKinds(), QList<ULONG_PTR>({LCD_REG_ORDER_REAL}));
    // A type missing from the table is only logged, naming the order table's file.
    EXPECT_TRUE(log.Texts(QStringLiteral("LiveUpdatesManager"))
                    .contains(QStringLiteral("Real-time type:No server defined for Z('ACC1'). Check liveordersinfo.xml.")));
}

TEST_F(OrdersManager, NoticesReachTheirKindsAccountsAndTheOrderPopup)
{
    Start();
    RecordingControl account(QStringLiteral("acc"), &journal, &parser);
    RecordingControl star(QStringLiteral("star"), &journal, &parser);
    manager->AddRegRealTime("A", "ACC1", &account, 1);
    manager->AddRegRealTime("A", "*", &star, 1);
    // The star control now holds both "*" and "ACC1" for type A, so an ACC1 notice reaches it
    // twice and an ACC2 notice once.
    manager->AddRegRealTime("A", "ACC1", &star, 1);
    manager->AddRegRealTime("M", "*", &star, 1);
    manager->AddRegRealTime("R", "*", &star, 1);

    struct Case {
        char kind;
        int channel;
        QString account;
        QStringList records;
        // Works as a flag: a nonzero value expects exactly one "1:9003" command.
        int popups;
    };
    // Kinds C and N arrive at the controls as type A, while M and R keep their own letter.
    const Case cases[] = {
        // Before any control hands over the application, nothing is told to it.
        {'A', kChannel, "ACC1", {"acc A.ACC1 []", "star A.ACC1 []", "star A.ACC1 []"}, 0},
        // Corrections and cancellations are order notices.
        {'C', kChannel, "ACC1", {"acc A.ACC1 []", "star A.ACC1 []", "star A.ACC1 []"}, 1},
        {'N', kChannel, "ACC2", {"star A.ACC2 []"}, 1},
        {'M', kChannel, "ACC2", {"star M.ACC2 []"}, 1},
        // A type without an account field dispatches under the empty key.
        {'R', kChannel, "ACC1", {"star R. []"}, 1},
        // Unknown kind, unknown channel: dropped without a pop-up.
        {'Q', kChannel, "ACC1", {}, 0},
        {'A', 7, "ACC1", {}, 0},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + " channel " + std::to_string(c.channel));
        // The application is withheld for the first case only, which is why that case expects no
        // pop-up although its records are dispatched.
        if (!first)
            manager->SetApplication(&app);
        first = false;
        journal.clear();
        mainWindow.commands.clear();
        Deliver(OrderNotice(c.kind, c.channel, c.account));
        EXPECT_EQ(journal, c.records);
        EXPECT_EQ(mainWindow.commands, c.popups ? QStringList({"1:9003"}) : QStringList());
    }
    // The value is a ten-byte field padded with spaces, hence the trim.
    EXPECT_EQ(account.firstValue.trimmed(), QStringLiteral("ACC1"));
}

TEST_F(OrdersManager, AFailedParseStillShowsThePopupButDispatchesNothing)
{
    Start();
    manager->SetApplication(&app);
    RecordingControl star(QStringLiteral("star"), &journal, &parser);
    manager->AddRegRealTime("A", "*", &star, 1);
    // 610 bytes leave 7 of the 24 record bytes, enough to get past the kind letter but too few for
    // the layout.
    Deliver(OrderNotice('A', kChannel, "ACC1").left(610));
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(mainWindow.commands, QStringList({"1:9003"}));
    // A packet that ends at the kind letter never reaches the parse.
    mainWindow.commands.clear();
    Deliver(OrderNotice('A', kChannel, "ACC1").left(603));
    EXPECT_TRUE(mainWindow.commands.isEmpty());
}

TEST_F(OrdersManager, TypeTableFromMemorySkipsThePlaceholder)
{
    // The three lists are matched by position: the first entry has an empty key, the name "-" and
    // no file, and is the placeholder to skip. They must be set before Start.
    CMemoryImpl::SetValue(QStringLiteral("LiveOrders"), QStringLiteral("Keys"), QStringLiteral(",A,M"));
    CMemoryImpl::SetValue(QStringLiteral("LiveOrders"), QStringLiteral("Values"), QStringLiteral("-,Order,Matched"));
    CMemoryImpl::SetValue(QStringLiteral("LiveOrders"), QStringLiteral("Files"), QStringLiteral(",order.xml,order.xml"));
    Start();
    // Two types and not the three of liveordersinfo.xml, which shows that the table came from
    // memory.
    EXPECT_EQ(manager->Types().Count(), 2);
    ASSERT_NE(manager->Types().Find("M"), nullptr);
    EXPECT_NE(manager->Types().Find("M")->GetAccountField(), nullptr);
    EXPECT_EQ(manager->Types().Find(""), nullptr);
}

} // namespace

/*
 * Drives the live-update manager by hand: recording controls subscribe and flush, pushes arrive as
 * window messages, and the results are read from a journal of deliveries, the parser's recorded
 * calls and the packets of a fake LinkManager. Subscribing queues a key, and a flush by a control
 * that has a parser sends the queue, so tests that look at packets do both, while tests that look
 * at deliveries can leave the flush out. Ticks come from a manual source, which puts refreshes and
 * periodic checks on exact tick numbers. The two burst tests send from a second thread and then
 * run the event loop here until the records have arrived.
 */
#include "LiveTestSupport.h"

#include "LiveUpdates/LiveUpdatesManager.h"
#include "LiveUpdates/RealDataSource.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "WireProtocol/LinkManagerMessages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <future>
#include <set>
#include <thread>
#include <vector>

namespace {

const QString kTitle = QStringLiteral("LM_live_updates_test");
// The channel that Start gives a parser; a push that names a channel without one is dropped.
constexpr int kChannel = 1;

// Writes the type table and definitions to a temporary install before a test calls Start, so that
// Init finds them. Start is left to the tests because some need memory values, shared memory or a
// missing LinkManager in place first.
class Manager : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        CMemoryImpl::Reset();
        title = std::make_unique<LinkManagerTitle>(kTitle);
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Request/real17.xml"), RealDefinition()));
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Request/index.xml"), RealDefinition(QStringLiteral("Code"))));
        // The rows cover the special cases: "07" and "-7" are matched by the number in a push,
        // "KA" is a text type, "31" has a fixed key, "44" has a negative server and is not
        // registered, and "45" names a server of its own. Types 18 and 99 are left out on purpose,
        // for the tests of unknown types.
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/realtimeinfo.xml"), R"x(<?xml version="1.0" encoding="UTF-8"?>
<realtime>
  <real type="" name="-" file=""/>
  <real type="17" name="Trade" file="real17.xml"/>
  <real type="07" name="Seven" file="real17.xml"/>
  <real type="-7" name="Minus seven" file="real17.xml"/>
  <real type="KA" name="Derivatives trade" file="real17.xml"/>
  <real type="31" name="Index" file="index.xml" keyfield="$KOSPI"/>
  <real type="44" name="Local" file="real17.xml" server="-1"/>
  <real type="45" name="Second server" file="real17.xml" server="3"/>
</realtime>
)x"));
    }
    void TearDown() override
    {
        // The manager goes first, while the title and the memory it was started with are still
        // there.
        manager.reset();
        title.reset();
        CMemoryImpl::Reset();
    }

    // A manager driven by hand; linkManager is made first when withLinkManager.
    void Start(bool withLinkManager = true)
    {
        if (withLinkManager)
            linkManager = std::make_unique<FakeLinkManager>(kTitle);
        manager = std::make_unique<CLiveUpdatesManager>();
        auto source = std::make_unique<ManualTicks>();
        // Ownership moves to the manager below; this plain pointer is kept for firing ticks and is
        // valid as long as the manager keeps the source.
        ticks = source.get();
        // The source has to be in place before Init, which sets the period and starts the timer.
        manager->SetTickSource(std::move(source));
        ASSERT_TRUE(manager->Init());
        manager->SetChannelParser(kChannel, &parser);
    }

    QList<FakeLinkManager::Registration> Registrations() const { return linkManager->Registrations(); }

    TestInstall install;
    std::unique_ptr<LinkManagerTitle> title;
    std::unique_ptr<FakeLinkManager> linkManager;
    std::unique_ptr<CLiveUpdatesManager> manager;
    ManualTicks* ticks = nullptr;
    RecordingParser parser;
    QStringList journal;
};

TEST_F(Manager, InitMakesTheWindowAndRegistersWithTheLinkManager)
{
    // Set before Start because Init reads the interval: the text "20" becomes the tick period 20
    // checked below.
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("RealTimeInterval"), QStringLiteral("20"));
    LogCapture log;
    Start();
    const HWND hWnd = manager->GetSafeHwnd();
    ASSERT_NE(hWnd, HWND(0));
    EXPECT_EQ(FindWindow(QStringLiteral("Kavra.LiveUpdates.1"), QStringLiteral("RTUpdate")), hWnd);
    EXPECT_EQ(linkManager->RealRegistrations(), QList<WPARAM>({WPARAM(hWnd)}));
    EXPECT_EQ(manager->GetLinkManager(), linkManager->hwnd());
    EXPECT_EQ(ticks->period, 20u);
    EXPECT_EQ(manager->GetTimerId(), ManualTicks::kId);
    // Eight rows, the one with the empty type included.
    EXPECT_EQ(manager->Types().Count(), 8);
    // No channel runs here: the load check is missing and says so.
    EXPECT_FALSE(manager->HasLoadCheck());
    EXPECT_TRUE(log.Texts(QStringLiteral("LiveUpdatesManager"))
                    .contains(QStringLiteral("Failed to allocate shared memory for data load check.(id: 2, err: 2)")));
}

TEST_F(Manager, TheLoadCheckOfTheRealSocketStaysOpen)
{
    // The shared memory must exist before Start and stay in scope during the check, since Init
    // opens it and does not create it.
    CSharedMemory channelSide;
    ASSERT_TRUE(channelSide.Create(QStringLiteral("Socket2.shm"), 4));
    Start();
    EXPECT_TRUE(manager->HasLoadCheck());
}

TEST_F(Manager, DestroyingTheWindowStopsTheTicks)
{
    Start();
    RecordingControl control(QStringLiteral("c"), &journal, &parser);
    manager->AddRegRealTime("17", "*", &control, 1);
    // The window is destroyed while the manager object lives on. The timer id is invalid right
    // away, so a tick that still carries the old id is ignored; that the source has stopped is
    // checked after a turn of the event loop.
    DestroyWindow(manager->GetSafeHwnd());
    EXPECT_EQ(manager->GetTimerId(), UINT(-1));
    ticks->FireWithId(ManualTicks::kId);
    EXPECT_EQ(control.ticks, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ticks->IsRunning());
}

TEST_F(Manager, SubscriptionTableRegistersOnlyTheFirstAndReleasesOnlyTheLast)
{
    Start();
    RecordingControl first(QStringLiteral("first"), &journal, &parser);
    RecordingControl second(QStringLiteral("second"), &journal, &parser);

    EXPECT_EQ(manager->AddRegRealTime("17", "005930", &first, 1), 1);
    manager->FlushRegistrations(&first, 1);
    // Twice: 0, one entry, and the registration goes out again.
    EXPECT_EQ(manager->AddRegRealTime("17", "005930", &first, 1), 0);
    manager->FlushRegistrations(&first, 1);
    // A second control on a registered key sends nothing.
    EXPECT_EQ(manager->AddRegRealTime("17", "005930", &second, 1), 1);
    manager->FlushRegistrations(&second, 1);
    EXPECT_EQ(manager->Subscribers("17", "005930"), (QList<IRealSubscriber*>{&first, &second}));
    // Releasing the first of two sends nothing; the last one sends the release.
    EXPECT_EQ(manager->AddRegRealTime("17", "005930", &first, 0), 1);
    manager->FlushRegistrations(&first, 0);
    EXPECT_EQ(manager->AddRegRealTime("17", "005930", &second, 0), 1);
    manager->FlushRegistrations(&second, 0);

    // Five subscribe or release calls, each with its flush, leave three packets: the first
    // subscription, its repeat and the last release. A packet carries flag 3 for a subscription
    // and 4 for a release, where the parser's recorded calls have 1 and 0.
    const auto sent = Registrations();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].flag, 3);
    EXPECT_EQ(sent[0].type, 17);
    EXPECT_EQ(sent[0].keys, QStringList({"005930"}));
    EXPECT_EQ(sent[1].flag, 3);
    EXPECT_EQ(sent[2].flag, 4);
    EXPECT_EQ(sent[2].keys, QStringList({"005930"}));
    EXPECT_TRUE(manager->Subscribers("17", "005930").isEmpty());
}

TEST_F(Manager, FailedSubscriptionsChangeNothing)
{
    Start();
    LogCapture log;
    RecordingControl control(QStringLiteral("c"), &journal, &parser);
    // Three ways to get 0: an empty type, a key of blanks alone, which counts as empty, and a
    // release of something never subscribed. None of them may leave a key in the queue.
    EXPECT_EQ(manager->AddRegRealTime("", "005930", &control, 1), 0);
    EXPECT_EQ(manager->AddRegRealTime("17", "  ", &control, 1), 0);
    EXPECT_EQ(manager->AddRegRealTime("17", "005930", &control, 0), 0);
    EXPECT_TRUE(manager->PendingKeys().isEmpty());
    const QStringList texts = log.Texts(QStringLiteral("LiveUpdatesManager"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Subscribe: '.005930' - Type or Key length is 0. No registration.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Unsubscribe: 17.005930 : Release failed")));
    // The lock is free: a later subscription still works.
    EXPECT_EQ(manager->AddRegRealTime("17", "005930", &control, 1), 1);
}

TEST_F(Manager, ServersOfTheRegistrations)
{
    Start();
    LogCapture log;
    RecordingControl control(QStringLiteral("c"), &journal, &parser);
    // A negative server: subscribed, never registered.
    EXPECT_EQ(manager->AddRegRealTime("44", "A", &control, 1), 1);
    EXPECT_TRUE(manager->PendingKeys().isEmpty());
    EXPECT_EQ(manager->AddRegRealTime("45", "B", &control, 1), 1);
    // A type missing from the table: logged, server 1.
    EXPECT_EQ(manager->AddRegRealTime("99", "C", &control, 1), 1);
    manager->FlushRegistrations(&control, 1);
    ASSERT_EQ(parser.calls.size(), 1);
    // One call carries both keys in three parallel lists, where the same position describes the
    // same entry: "B" is type 45 on server 3, "C" is type 99 on server 1. "A" is absent because it
    // was not queued.
    EXPECT_EQ(parser.calls[0].keys, QStringList({"B", "C"}));
    EXPECT_EQ(parser.calls[0].types, QStringList({"45", "99"}));
    EXPECT_EQ(parser.calls[0].servers, QStringList({"3", "1"}));
    EXPECT_TRUE(log.Texts(QStringLiteral("LiveUpdatesManager"))
                    .contains(QStringLiteral("Real-time type:No server defined for 99('C'). Check realtimeinfo.xml.")));
}

TEST_F(Manager, RegistrationsWaitForAControlWithAParser)
{
    Start();
    RecordingControl withoutParser(QStringLiteral("a"), &journal);
    RecordingControl withParser(QStringLiteral("b"), &journal, &parser);
    manager->AddRegRealTime("17", "000660", &withoutParser, 1);
    // This flush cannot send, as its control has no parser, so the key stays queued instead of
    // being lost.
    manager->FlushRegistrations(&withoutParser, 1);
    EXPECT_EQ(manager->PendingKeys(), QStringList({"000660"}));
    manager->AddRegRealTime("17", "005930", &withParser, 1);
    manager->FlushRegistrations(&withParser, 1);
    ASSERT_EQ(Registrations().size(), 1);
    // The other control's flush sends the whole queue, not just its own key, in the order the keys
    // were added.
    EXPECT_EQ(Registrations()[0].keys, QStringList({"000660", "005930"}));
    EXPECT_TRUE(manager->PendingKeys().isEmpty());
}

TEST_F(Manager, EveryWaitingEntryGoesOutWithItsOwnFlag)
{
    Start();
    RecordingControl withoutParser(QStringLiteral("a"), &journal);
    RecordingControl withParser(QStringLiteral("b"), &journal, &parser);
    manager->AddRegRealTime("17", "005930", &withParser, 1);
    manager->FlushRegistrations(&withParser, 1);
    // A registration waits for a parser; the release that a control with a parser sends
    // next takes it along, each with its own flag.
    manager->AddRegRealTime("17", "000660", &withoutParser, 1);
    manager->FlushRegistrations(&withoutParser, 1);
    manager->AddRegRealTime("17", "005930", &withParser, 0);
    manager->FlushRegistrations(&withParser, 0);
    // Call 0 is the first registration. The last flush makes two calls, because a call has one
    // flag for all its keys; the older registration goes before the release.
    ASSERT_EQ(parser.calls.size(), 3);
    EXPECT_EQ(parser.calls[1].keys, QStringList({"000660"}));
    EXPECT_EQ(parser.calls[1].flag, 1);
    EXPECT_EQ(parser.calls[2].keys, QStringList({"005930"}));
    EXPECT_EQ(parser.calls[2].flag, 0);
}

TEST_F(Manager, PushesReachTheKeyThenTheStar)
{
    Start();
    RecordingControl byCode(QStringLiteral("code"), &journal, &parser);
    RecordingControl byStar(QStringLiteral("star"), &journal, &parser);
    RecordingControl both(QStringLiteral("both"), &journal, &parser);
    manager->AddRegRealTime("17", "*", &both, 1);
    manager->AddRegRealTime("17", "*", &byStar, 1);
    manager->AddRegRealTime("17", "005930", &byCode, 1);
    manager->AddRegRealTime("17", "005930", &both, 1);
    manager->AddRegRealTime("07", "005930", &byCode, 1);
    manager->AddRegRealTime("-7", "005930", &byCode, 1);
    manager->AddRegRealTime("KA", "005930", &byCode, 1);

    DeliverPush(manager->GetSafeHwnd(), RealPush(17, kChannel, "005930", "71000", "K"));
    // The list of the code is served before the list of "*", although the "*" subscriptions were
    // made first. Within a list the order is that of subscribing, so "both" comes second under the
    // code, first under "*", and hears the record twice.
    EXPECT_EQ(journal, QStringList({"code 17.005930 [K]", "both 17.005930 [K]", "both 17.005930 [K]",
                                    "star 17.005930 [K]"}));
    EXPECT_EQ(byCode.firstValue.trimmed(), QStringLiteral("005930"));

    journal.clear();
    // The last argument is the text in the brackets of the journal; a single blank arrives as an
    // empty text.
    DeliverPush(manager->GetSafeHwnd(), RealPush(17, kChannel, "000660", "120000", " "));
    EXPECT_EQ(journal, QStringList({"both 17.000660 []", "star 17.000660 []"}));

    // The type byte is signed and written with two digits.
    journal.clear();
    // 7 becomes "07". The byte 0xF9 is 249, which read as signed is 249 - 256 = -7 and gives "-7".
    DeliverPush(manager->GetSafeHwnd(), RealPush(7, kChannel, "005930", "1"));
    DeliverPush(manager->GetSafeHwnd(), RealPush(0xF9, kChannel, "005930", "1"));
    // A text real type's own number names the type by its text.
    DeliverPush(manager->GetSafeHwnd(), RealPush(51, kChannel, "005930", "1"));
    EXPECT_EQ(journal, QStringList({"code 07.005930 [K]", "code -7.005930 [K]", "code KA.005930 [K]"}));
}

// Counts the records of its key and the prices (second field) that did not rise.
class PriceCounter : public IRealSubscriber {
public:
    int ProcessRealRecord(const QString&, const QString&, const QString&, QList<CRecordInfo*>* records, const char*,
                          int) override
    {
        // The field text is padded to a fixed width, hence the trim before the conversion.
        const int price = records->first()->GetField(1)->GetAtStr(0).trimmed().toInt();
        // An equal price counts as not rising too, so a record delivered twice is noticed. Prices
        // start at 1 and last at 0, so the first record passes.
        if (price <= last)
            ++notRising;
        last = price;
        ++count;
        return 1;
    }
    void OnRealTimerTick() override {}
    // Deliveries work without it: a pushed record is read with the parser of its channel. The
    // control's own parser matters for sending registrations, which these tests do not do.
    IParser* GetRealParser() override { return nullptr; }
    int count = 0;
    int last = 0;
    int notRising = 0;
};

TEST_F(Manager, HighRateStreamArrivesCompleteAndInOrderWithoutHoldingTheSender)
{
    Start();
    PriceCounter counter;
    ASSERT_EQ(manager->AddRegRealTime("17", "005930", &counter, 1), 1);
    // The channel's thread sends record after record while this thread does not look at its
    // messages: the sends are taken at once, and queued for this thread in their order.
    constexpr int kRecords = 20000;
    const HWND window = manager->GetSafeHwnd();
    // A future can be waited on with a time limit, which a thread's join cannot.
    std::promise<int> sent;
    std::future<int> finished = sent.get_future();
    std::thread channel([&] {
        int delivered = 0;
        for (int price = 1; price <= kRecords; ++price) {
            const QByteArray bytes = RealPush(17, kChannel, "005930", QString::number(price));
            // The bytes die at the end of this turn of the loop, long before the main thread looks
            // at the record, so the test can pass only if the data has been taken over by the time
            // the send returns.
            COPYDATASTRUCT copyData{PKT_KIND_UNPACKED_REAL, DWORD(bytes.size()), const_cast<char*>(bytes.constData())};
            LRESULT answer = -1;
            // With the longest possible timeout a blocked send does not give up by itself; it
            // shows as the 20 second wait below running out.
            delivered += SendMessageTimeout(window, WM_COPYDATA, 0, LPARAM(&copyData), UINT(-1), &answer) ? 1 : 0;
        }
        sent.set_value(delivered);
    });
    // This wait handles no messages. A send that needed this thread would therefore stay blocked,
    // and the result would not be ready.
    const bool unheld = finished.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(unheld) << "the sender waited for this thread";
    // Let a held sender go, so that the test ends either way.
    while (finished.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents();
    channel.join();
    EXPECT_EQ(finished.get(), kRecords);
    EXPECT_EQ(counter.count, 0) << "records are handled on this thread only";

    // A single processEvents need not empty the queue. The deadline turns a lost record into a
    // failed check instead of an endless loop.
    QDeadlineTimer deadline(60000);
    while (counter.count < kRecords && !deadline.hasExpired())
        QCoreApplication::processEvents();
    EXPECT_EQ(counter.count, kRecords);
    EXPECT_EQ(counter.last, kRecords);
    EXPECT_EQ(counter.notRising, 0);
    // The counter goes out of scope before TearDown destroys the manager, so it is taken out of
    // the table here.
    manager->AddRegRealTime("17", "005930", &counter, 0);
}

// Counts the events this thread's event loop hands out (any receiver).
class EventCounter : public QObject {
public:
    // A filter on the application object sees the events of all receivers in this thread, so the
    // count moves on with any event, not just those of the manager.
    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent*) override
    {
        ++events;
        // False lets the event go on to its receiver; counting does not change what the loop does.
        return false;
    }
    std::int64_t events = 0;
};

// Notes, for every record of its key, the price and how many events the loop had handed out
// by then; on its first record it starts a timer due at once.
class SliceWatcher : public IRealSubscriber {
public:
    explicit SliceWatcher(const EventCounter& counter) : m_counter(counter)
    {
        due.setSingleShot(true);
        due.setInterval(0);
        // Stores how many records had arrived when the timer fired. The timer is a member, so the
        // connection ends together with the watcher.
        QObject::connect(&due, &QTimer::timeout, [this] { recordsBeforeTheTimer = int(prices.size()); });
    }
    int ProcessRealRecord(const QString&, const QString&, const QString&, QList<CRecordInfo*>* records, const char*,
                          int) override
    {
        // Started from inside the first record, the timer is due at once but cannot fire until
        // control returns to the event loop, which is what ends a slice.
        if (prices.empty())
            due.start();
        prices.push_back(records->first()->GetField(1)->GetAtStr(0).trimmed().toInt());
        // Grows in step with prices: the same index in both vectors belongs to the same record.
        eventsSeen.push_back(m_counter.events);
        return 1;
    }
    void OnRealTimerTick() override {}
    IParser* GetRealParser() override { return nullptr; }
    // The runs of records handed on without an event in between.
    int SlicesOf(int records) const
    {
        // Records handled within one event see the same event count, so the number of different
        // counts is the number of slices. Counts of 7, 7, 7, 9, 9 over five records make two
        // slices. The argument must lie between 0 and the number of records seen.
        return int(std::set<std::int64_t>(eventsSeen.begin(), eventsSeen.begin() + records).size());
    }

    QTimer due;
    std::vector<int> prices;
    std::vector<std::int64_t> eventsSeen;
    // Stays -1 until the timer has fired.
    int recordsBeforeTheTimer = -1;

private:
    const EventCounter& m_counter;
};

TEST_F(Manager, ALongBurstIsHandedOnInSlicesWithTheTimersDueInBetweenAndNothingLostOrReordered)
{
    Start();
    // Declared before the watchers, which keep a reference to it.
    const EventCounter counter;
    SliceWatcher first(counter), second(counter);
    ASSERT_EQ(manager->AddRegRealTime("17", "005930", &first, 1), 1);
    ASSERT_EQ(manager->AddRegRealTime("17", "000660", &second, 1), 1);
    // A burst of the two codes in turn, all waiting before this thread takes the first.
    constexpr int kRecords = 20000;
    const HWND window = manager->GetSafeHwnd();
    std::thread channel([&] {
        for (int i = 1; i <= kRecords; ++i) {
            // Odd numbers go to 005930 and even ones to 000660, with the number itself as the
            // price, so each watcher can be compared with an exact list.
            const QByteArray bytes = RealPush(17, kChannel, i % 2 ? "005930" : "000660", QString::number(i));
            COPYDATASTRUCT copyData{PKT_KIND_UNPACKED_REAL, DWORD(bytes.size()), const_cast<char*>(bytes.constData())};
            LRESULT answer = -1;
            SendMessageTimeout(window, WM_COPYDATA, 0, LPARAM(&copyData), UINT(-1), &answer);
        }
    });
    // Joining before the loop runs puts the whole burst in the queue first. It relies on sends
    // that do not wait for this thread, which the test above checks with a time limit.
    channel.join();
    QDeadlineTimer deadline(60000);
    while (first.prices.size() + second.prices.size() < size_t(kRecords) && !deadline.hasExpired())
        QCoreApplication::processEvents();

    // Every record reached its control, in the order sent.
    std::vector<int> odd, even;
    for (int i = 1; i <= kRecords; ++i)
        (i % 2 ? odd : even).push_back(i);
    EXPECT_EQ(first.prices, odd);
    EXPECT_EQ(second.prices, even);
    // The burst took more than one turn of the loop, and the timer that came due in the first
    // slice fired before the next: the rest waited for it.
    EXPECT_GT(first.SlicesOf(int(first.prices.size())), 1);
    // Has to be an ASSERT: if the timer never fired the value is -1, and SlicesOf below would step
    // in front of the vector.
    ASSERT_GT(first.recordsBeforeTheTimer, 0);
    // Half of the records, 10000, belong to this watcher; fewer than that means the timer fired
    // before the burst was through.
    EXPECT_LT(first.recordsBeforeTheTimer, kRecords / 2);
    // All records before the timer share one event count, so the timer waited for no more than the
    // first slice.
    EXPECT_EQ(first.SlicesOf(first.recordsBeforeTheTimer), 1);
    manager->AddRegRealTime("17", "005930", &first, 0);
    manager->AddRegRealTime("17", "000660", &second, 0);
}

TEST_F(Manager, AFixedKeyTypeDispatchesUnderItsWord)
{
    Start();
    RecordingControl index(QStringLiteral("index"), &journal, &parser);
    // The table writes the fixed key as "$KOSPI", but controls subscribe without the "$". The code
    // inside the record, "whatever", plays no part in the dispatch.
    manager->AddRegRealTime("31", "KOSPI", &index, 1);
    DeliverPush(manager->GetSafeHwnd(), RealPush(31, kChannel, "whatever", "2600"));
    EXPECT_EQ(journal, QStringList({"index 31.KOSPI [K]"}));
}

TEST_F(Manager, PushesWithoutTypeParserOrRecordAreDropped)
{
    Start();
    RecordingControl star(QStringLiteral("star"), &journal, &parser);
    manager->AddRegRealTime("17", "*", &star, 1);
    // Subscribed although the table lacks the type, so that the first push below is dropped for
    // its type and not for want of a subscriber.
    manager->AddRegRealTime("18", "*", &star, 1);
    DeliverPush(manager->GetSafeHwnd(), RealPush(18, kChannel, "005930", "1")); // type not in the table
    DeliverPush(manager->GetSafeHwnd(), RealPush(17, 5, "005930", "1"));        // channel without parser
    DeliverPush(manager->GetSafeHwnd(), RealPush(17, kChannel, "005930", "1").left(610)); // too short to parse
    DeliverPush(manager->GetSafeHwnd(), RealPush(17, kChannel, "", "").left(602)); // no record at all
    EXPECT_TRUE(journal.isEmpty());
    // A key field without a value names no subscriber: an empty key is still a value.
    DeliverPush(manager->GetSafeHwnd(), RealPush(17, kChannel, "", "1"));
    EXPECT_EQ(journal, QStringList({"star 17. [K]"}));
}

TEST_F(Manager, ConnectionOfTheRealSocketRegistersEveryKeyAgain)
{
    Start();
    RecordingControl a(QStringLiteral("a"), &journal, &parser);
    RecordingControl b(QStringLiteral("b"), &journal, &parser);
    manager->AddRegRealTime("17", "005930", &a, 1);
    manager->AddRegRealTime("17", "005930", &b, 1);
    manager->AddRegRealTime("17", "000660", &a, 1);
    manager->AddRegRealTime("17", "035420", &b, 1);
    // Sends the keys queued by both controls. The release that follows leaves 035420 without a
    // control, so it must not come back on reconnecting.
    manager->FlushRegistrations(&a, 1);
    manager->AddRegRealTime("17", "035420", &b, 0);
    manager->FlushRegistrations(&b, 0);
    const int before = Registrations().size();

    // Both values have to fit: the first message has the wrong wParam, the second the wrong
    // lParam, and neither sends anything. The third fits in both and triggers the registrations.
    SendMessage(manager->GetSafeHwnd(), WM_LM_CONN_STATE, 120, -103);
    SendMessage(manager->GetSafeHwnd(), WM_LM_CONN_STATE, 121, -102);
    EXPECT_EQ(Registrations().size(), before);
    SendMessage(manager->GetSafeHwnd(), WM_LM_CONN_STATE, 121, -103);
    const auto again = Registrations().mid(before);
    ASSERT_EQ(again.size(), 2); // one message per key that still has controls
    QStringList keys;
    for (const auto& registration : again) {
        EXPECT_EQ(registration.flag, 3);
        keys << registration.keys;
    }
    // Sorted because the test does not depend on the order in which the keys are sent again.
    keys.sort();
    EXPECT_EQ(keys, QStringList({"000660", "005930"}));
}

TEST_F(Manager, RemoveControlReleasesOnlyTheKeysItHeldAlone)
{
    Start();
    RecordingControl a(QStringLiteral("a"), &journal, &parser);
    RecordingControl b(QStringLiteral("b"), &journal, &parser);
    manager->AddRegRealTime("17", "005930", &a, 1);
    manager->AddRegRealTime("17", "005930", &b, 1);
    manager->AddRegRealTime("17", "000660", &a, 1);
    manager->FlushRegistrations(&a, 1);
    // Forgets the registrations, so that what remains below was sent by RemoveControl itself,
    // without a separate flush.
    parser.calls.clear();

    EXPECT_EQ(manager->RemoveControl(&a), 1);
    ASSERT_EQ(parser.calls.size(), 1);
    EXPECT_EQ(parser.calls[0].flag, 0);
    // 005930 is not released, because b still holds it; 000660 had no other control.
    EXPECT_EQ(parser.calls[0].keys, QStringList({"000660"}));
    EXPECT_EQ(manager->Subscribers("17", "005930"), (QList<IRealSubscriber*>{&b}));
}

TEST_F(Manager, AControlMaySubscribeFromItsRecord)
{
    Start();
    RecordingControl first(QStringLiteral("first"), &journal, &parser);
    RecordingControl late(QStringLiteral("late"), &journal, &parser);
    // Runs in the middle of the delivery, so the manager must allow a change of the very list it
    // is walking and must not hold a lock that subscribing needs. The newcomer is added behind
    // "first" and is still reached.
    first.onRecord = [&] { manager->AddRegRealTime("17", "005930", &late, 1); };
    manager->AddRegRealTime("17", "005930", &first, 1);
    DeliverPush(manager->GetSafeHwnd(), RealPush(17, kChannel, "005930", "1"));
    // The list is read again at every step, so the newcomer gets the record too.
    EXPECT_EQ(journal, QStringList({"first 17.005930 [K]", "late 17.005930 [K]"}));
}

// Refresh rate, ticks fired, and the tick numbers of the refreshes.
struct RhythmCase {
    int refreshRate;
    int ticks;
    // A count: ticks divided by refreshRate + 1, rounded down. Rate 4 with 14 ticks gives 14 / 5 =
    // 2.
    int refreshes;
};

class Rhythm : public Manager, public ::testing::WithParamInterface<RhythmCase> {};

TEST_P(Rhythm, RefreshComesEveryRefreshRatePlusOneTicks)
{
    Start();
    // Set after Start and before the first tick, in the shared memory class and not through the
    // manager.
    CMemoryImpl::m_nRefreshRate = GetParam().refreshRate;
    RecordingControl control(QStringLiteral("c"), &journal, &parser);
    manager->AddRegRealTime("17", "005930", &control, 1);
    manager->AddRegRealTime("17", "*", &control, 1);
    ticks->Fire(GetParam().ticks);
    // Once per key the control is subscribed under.
    EXPECT_EQ(control.ticks, 2 * GetParam().refreshes);
}

INSTANTIATE_TEST_SUITE_P(Manager, Rhythm,
                         ::testing::Values(RhythmCase{0, 5, 5}, RhythmCase{2, 2, 0}, RhythmCase{2, 3, 1},
                                           RhythmCase{2, 9, 3}, RhythmCase{4, 14, 2}),
                         [](const ::testing::TestParamInfo<RhythmCase>& info) {
                             // Builds names such as Rate2Ticks9. They must be unique and hold
                             // letters, digits or underscores only, so a new case needs its own
                             // pair of rate and ticks.
                             return "Rate" + std::to_string(info.param.refreshRate) + "Ticks" +
                                    std::to_string(info.param.ticks);
                         });

TEST_F(Manager, TicksOfAnotherTimerDoNothing)
{
    Start();
    RecordingControl control(QStringLiteral("c"), &journal, &parser);
    manager->AddRegRealTime("17", "*", &control, 1);
    // A wrong id must neither refresh nor pass for a tick. The same call with the right id then
    // refreshes at once, at the rate that the memory reset left.
    ticks->FireWithId(ManualTicks::kId + 1);
    EXPECT_EQ(control.ticks, 0);
    ticks->FireWithId(ManualTicks::kId);
    EXPECT_EQ(control.ticks, 1);
}

TEST_F(Manager, TheCheckEvery150TicksRegistersWithALinkManagerFoundLater)
{
    Start(false);
    EXPECT_EQ(manager->GetLinkManager(), HWND(0));
    RecordingControl control(QStringLiteral("c"), &journal, &parser);
    // A window with another title, which the lookup by title does not find.
    linkManager = std::make_unique<FakeLinkManager>(QStringLiteral("not yet"));
    manager->AddRegRealTime("17", "005930", &control, 1);
    // The key leaves for nobody but stays in the subscription table, from which the later check
    // sends it again.
    manager->FlushRegistrations(&control, 1); // sent to nobody: no LinkManager runs

    linkManager = std::make_unique<FakeLinkManager>(kTitle);
    ticks->Fire(149);
    EXPECT_TRUE(linkManager->packets.isEmpty());
    // Tick 150 runs the check: it finds the window, registers the manager there and then sends the
    // subscribed keys.
    ticks->Fire(1);
    EXPECT_EQ(linkManager->RealRegistrations(), QList<WPARAM>({WPARAM(manager->GetSafeHwnd())}));
    ASSERT_EQ(Registrations().size(), 1);
    EXPECT_EQ(Registrations()[0].keys, QStringList({"005930"}));

    // The same window at the next check: nothing more.
    ticks->Fire(150);
    // Still two packets, one for the window and one for the key.
    EXPECT_EQ(linkManager->packets.size(), 2);
}

TEST_F(Manager, ANewLinkManagerGetsTheRegistrationAndEveryKey)
{
    Start();
    RecordingControl control(QStringLiteral("c"), &journal, &parser);
    manager->AddRegRealTime("17", "005930", &control, 1);
    manager->FlushRegistrations(&control, 1);
    // The old window goes before the new one is made, so the title never leads to two windows.
    linkManager.reset();
    linkManager = std::make_unique<FakeLinkManager>(kTitle);
    // A subscription notices the new window first.
    manager->AddRegRealTime("17", "000660", &control, 1);
    manager->FlushRegistrations(&control, 1);
    EXPECT_EQ(linkManager->RealRegistrations().size(), 1);
    const auto sent = Registrations();
    // 005930 was sent once already, to the old window, and is no longer queued; it comes again
    // from the subscription table. It precedes 000660 because the new window is noticed while
    // subscribing, before the flush.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].keys, QStringList({"005930"}));
    EXPECT_EQ(sent[1].keys, QStringList({"000660"}));
}

} // namespace

/*
 * Tests the hub's real-time side from registration to delivery. HubReceiver windows subscribe
 * through the hub, the fake link manager records the registration packets that result, and records
 * are then fed in with Take() or as a whole push. The tests compare the packets, and each window's
 * journal of "type.key body" lines, with complete expected lists, so an extra message fails as
 * surely as a missing one. Taking the registrations also empties them, so each check sees only
 * what was sent since the last one. Tests that build several hubs reset the hub and shut down
 * CLiveUpdatesManager after each case.
 */
#include "HubTestSupport.h"

#include "LiveUpdates/LiveUpdatesManager.h"
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include <QCoreApplication>

#include <functional>

namespace {

// The flag that each registration packet carries, shown as the first word of the strings compared
// below.
constexpr int kRegister = 3;
constexpr int kRelease = 4;

using Registration = FakeLinkManager::Registration;

// "<flag> <type> <keys>" of each registration packet, for whole-list comparisons.
QStringList Shown(const QList<Registration>& registrations)
{
    QStringList out;
    for (const Registration& r : registrations)
        out << QStringLiteral("%1 %2 %3").arg(r.flag).arg(r.type).arg(r.keys.join(QLatin1Char(',')));
    return out;
}

// Builds an expected line in the format of Shown(), so the two must change together. Several keys
// are passed already joined, as in "A1,A2".
QString Reg(int flag, int type, const QString& keys)
{
    return QStringLiteral("%1 %2 %3").arg(flag).arg(type).arg(keys);
}

} // namespace

TEST_F(HubTest, TwoWindowsShareOneSubscription)
{
    ASSERT_EQ(MakeHub(), 1);
    HubReceiver first(hub.get());
    HubReceiver second(hub.get());
    hub->DoRegister(first.hwnd(), "17", "005930", 1);
    hub->DoRegister(second.hwnd(), "17", "005930", 1);
    // Two registrations but one packet: the second window joins a name that is already subscribed.
    EXPECT_EQ(Shown(TakeRegistrations()), QStringList{Reg(kRegister, 17, QStringLiteral("005930"))});

    hub->DoUnRegister(first.hwnd(), "17", "005930", 1);
    // Nothing is sent yet, because the second window still holds the name. Only the last holder's
    // release goes out.
    EXPECT_TRUE(TakeRegistrations().isEmpty());
    hub->DoUnRegister(second.hwnd(), "17", "005930", 1);
    EXPECT_EQ(Shown(TakeRegistrations()), QStringList{Reg(kRelease, 17, QStringLiteral("005930"))});

    // Types the servers send unasked are only written down.
    hub->DoRegister(first.hwnd(), "SM", "NOTICE", 1);
    EXPECT_TRUE(TakeRegistrations().isEmpty());
    // No packet was sent, so the entry itself is the proof: DelRealHandle returns true only if the
    // window was written down under this type and name.
    EXPECT_TRUE(hub->DelRealHandle(first.hwnd(), QStringLiteral("SM"), QStringLiteral("NOTICE")));
}

TEST_F(HubTest, BulkReleasesOfOneWindow)
{
    struct Case {
        const char* name;
        std::function<void(TestHub&, HWND)> release;
        QStringList expected;
    };
    // The window holds A1, A2 and B1 of type 17 and C1 of type 40. Releasing the part "17." leaves
    // C1 alone. The two "all" calls release the same names but pack them differently: A1 and A2 go
    // in two packets or share one. B1 is in no expected list.
    const Case cases[] = {
        {"every name of the part",
         [](TestHub& h, HWND w) { h.DoUnRegisterTr(w, "17.", 1); },
         {Reg(kRelease, 17, QStringLiteral("A1")), Reg(kRelease, 17, QStringLiteral("A2"))}},
        {"all, one release each",
         [](TestHub& h, HWND w) { h.DoUnRegisterAll(w, 1); },
         {Reg(kRelease, 17, QStringLiteral("A1")), Reg(kRelease, 17, QStringLiteral("A2")),
          Reg(kRelease, 40, QStringLiteral("C1"))}},
        {"all, one release per type",
         [](TestHub& h, HWND w) { h.DoUnRegisterAllORVANE(w); },
         {Reg(kRelease, 17, QStringLiteral("A1,A2")), Reg(kRelease, 40, QStringLiteral("C1"))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(MakeHub(), 1);
        HubReceiver window(hub.get());
        HubReceiver other(hub.get());
        hub->DoRegister(window.hwnd(), "17", "A1", 1);
        hub->DoRegister(window.hwnd(), "17", "A2", 1);
        hub->DoRegister(window.hwnd(), "40", "C1", 1);
        // A name another window still holds is not released.
        hub->DoRegister(window.hwnd(), "17", "B1", 1);
        hub->DoRegister(other.hwnd(), "17", "B1", 1);
        // Drops the packets of the registrations above, so that the comparison sees releases only.
        TakeRegistrations();

        c.release(*hub, window.hwnd());
        EXPECT_EQ(Shown(TakeRegistrations()), c.expected);
        // The hub goes first and the shared manager after it, so that the next case starts without
        // this one's subscriptions.
        hub.reset();
        CLiveUpdatesManager::Shutdown();
        linkManager->packets.clear();
    }
}

TEST_F(HubTest, RecordsReachEachRegisteredWindowOnce)
{
    ASSERT_EQ(MakeHub(), 1);
    HubReceiver both(hub.get());
    HubReceiver wildcard(hub.get());
    HubReceiver otherKey(hub.get());
    hub->DoRegister(both.hwnd(), "17", "005930", 1);
    // This window matches the record twice, by its key and by the wildcard, and must still get it
    // only once.
    hub->DoRegister(both.hwnd(), "17", "*", 1);
    hub->DoRegister(wildcard.hwnd(), "17", "*", 1);
    hub->DoRegister(otherKey.hwnd(), "17", "000660", 1);

    Take(HubRecord(17, "005930", "71200  K"));
    EXPECT_EQ(both.Journal(), QStringList{QStringLiteral("17.005930 71200  K")});
    EXPECT_EQ(wildcard.Journal(), QStringList{QStringLiteral("17.005930 71200  K")});
    EXPECT_TRUE(otherKey.messages.isEmpty());
    // The hub remembers the type and key of the record it delivered last, which a receiver can ask
    // for.
    EXPECT_EQ(hub->GetReceiveRTTrCode(), QStringLiteral("17"));
    EXPECT_EQ(hub->GetReceiveRTKey(), QStringLiteral("005930"));

    // Too short for a key, or for an order notice's kind: ignored.
    both.messages.clear();
    const QByteArray shortRecord = HubRecord(17, "005930", QByteArray()).left(17);
    Take(shortRecord);
    Take(HubRecord(112, "ACC", QByteArray()));
    // A null record is ignored even when a length comes with it.
    hub->LiveUpdates(1, nullptr, 40);
    EXPECT_TRUE(both.messages.isEmpty());
}

TEST_F(HubTest, OrderNoticesGoByTheirKind)
{
    ASSERT_EQ(MakeHub(), 1);
    HubReceiver all(hub.get());
    HubReceiver modified(hub.get());
    hub->DoRegisterOrder(all.hwnd(), "A", "*", 1);
    hub->DoRegisterOrder(modified.hwnd(), "M", "*", 1);
    struct Case {
        char kind;
        HubReceiver* target;
        QString type;
    };
    // Kinds N, C and R reach the windows registered for type A, while M has a type of its own.
    // Both windows use the wildcard, so the kind alone decides who gets the notice.
    const Case cases[] = {
        {'N', &all, QStringLiteral("A")},
        {'C', &all, QStringLiteral("A")},
        {'R', &all, QStringLiteral("A")},
        {'M', &modified, QStringLiteral("M")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        all.messages.clear();
        modified.messages.clear();
        Take(HubRecord(112, "1002003001", QByteArray(1, c.kind) + "ORD-55"));
        // The body starts after the kind.
        EXPECT_EQ(c.target->Journal(), QStringList{c.type + QStringLiteral(".1002003001 ORD-55")});
        // The target has its one message, so a total of 1 shows that the other window got nothing.
        EXPECT_EQ(all.messages.size() + modified.messages.size(), 1);
    }

    // A notice handed on by the hub's holder goes to the type's wildcard windows.
    all.messages.clear();
    const QByteArray text("NOTICE");
    // No account key comes with this call, which is why the journal shows "*" in its place.
    hub->ProcNotify(QStringLiteral("A"), text.constData(), int(text.size()));
    EXPECT_EQ(all.Journal(), QStringList{QStringLiteral("A.* NOTICE")});
}

TEST_F(HubTest, QueuedModesDeliverOnTheTimerPass)
{
    struct Case {
        int mode;
        QStringList beforePass;
        QStringList afterPass;
    };
    const QStringList everyRecord = {QStringLiteral("17.X X1"), QStringLiteral("17.X X2"), QStringLiteral("17.Y Y1"),
                                     QStringLiteral("17.X X3")};
    // The records arrive as X1, X2, Y1, X3. Mode 0 delivers each at once and the pass adds
    // nothing. Mode 1 holds all four for the pass and closes with END. Mode 2 drops X1 and X2,
    // since X3 replaces them, and Y1 comes first because it was queued before X3.
    const Case cases[] = {
        {0, everyRecord, everyRecord},
        {1, {}, everyRecord + QStringList{QStringLiteral("END")}},
        // Only the latest record of each name, in queue order.
        {2, {}, {QStringLiteral("17.Y Y1"), QStringLiteral("17.X X3"), QStringLiteral("END")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(MakeHub(), 1);
        HubReceiver keys(hub.get());
        HubReceiver wildcard(hub.get());
        hub->DoRegister(keys.hwnd(), "17", "X", 1);
        hub->DoRegister(keys.hwnd(), "17", "Y", 1);
        hub->DoRegister(wildcard.hwnd(), "17", "*", 1);
        // The mode belongs to the type, not to a window or key, and is set before any record
        // arrives.
        hub->SetRealProcType(QStringLiteral("17"), c.mode);
        EXPECT_EQ(hub->GetRealProcType(QStringLiteral("17")), c.mode);

        Take(HubRecord(17, "X", "X1"));
        Take(HubRecord(17, "X", "X2"));
        Take(HubRecord(17, "Y", "Y1"));
        Take(HubRecord(17, "X", "X3"));
        EXPECT_EQ(keys.Journal(), c.beforePass);
        // The control's refresh reaches the hub through its bindable side.
        static_cast<IBindable*>(hub.get())->UpdateRealTimer();
        EXPECT_EQ(keys.Journal(), c.afterPass);
        // The wildcard window gets the same sequence as the one registered by name, its own END
        // included.
        EXPECT_EQ(wildcard.Journal(), c.afterPass);
        // An empty queue gives an empty pass.
        static_cast<IBindable*>(hub.get())->UpdateRealTimer();
        // The journal has not grown: a pass with nothing queued does not even send END.
        EXPECT_EQ(keys.Journal(), c.afterPass);
        hub.reset();
        CLiveUpdatesManager::Shutdown();
    }
}

TEST_F(HubTest, PushReachesTheWindowThroughTheMarketControl)
{
    // The two files belong together: the list names real17.xml as the definition of type 17, and
    // both are written before the hub is created.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Request/real17.xml"), RealDefinition()));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/realtimeinfo.xml"), R"x(<?xml version="1.0" encoding="UTF-8"?>
<realtime>
  <real type="" name="-" file=""/>
  <real type="17" name="Trade" file="real17.xml"/>
</realtime>
)x"));
    ASSERT_EQ(MakeHub(), 1);
    HubReceiver window(hub.get());
    hub->DoRegister(window.hwnd(), "17", "005930", 1);

    // The key stands in the record header as well as in the record's own key field.
    QByteArray push = RealPush(17, hub->GetQueryDataCtrl()->GetChannelID(1), QStringLiteral("005930"),
                               QStringLiteral("71200"));
    // The key is padded with spaces to exactly 12 bytes, so the replacement keeps the length of
    // the push. It fills bytes 590 to 601, and the body compared below starts at 602.
    push.replace(590, 12, QByteArray("005930").leftJustified(12, ' '));
    // The push enters at the manager's window, not at the hub, so the whole way through the market
    // control is covered. Pending events are then processed before the result is checked.
    DeliverPush(CLiveUpdatesManager::Instance()->GetSafeHwnd(), push);
    QCoreApplication::processEvents();

    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_EQ(window.messages.at(0).rtType, QStringLiteral("17"));
    EXPECT_EQ(window.messages.at(0).rtKey, QStringLiteral("005930"));
    // The record from its body on: code, price and market as pushed.
    EXPECT_EQ(window.messages.at(0).data, push.mid(602));
}

TEST_F(HubTest, QueuedRecordsKeepTheirWholeKeyAndBody)
{
    struct Case {
        const char* name;
        std::function<void(TestHub&, HWND)> subscribe;
        QString queuedType;
        QByteArray record;
        QString expected;
    };
    // The first record's body "NORD-55" must come out as "ORD-55", without its kind N. In the
    // second, "17.ES.M24" has two full stops, and only the first separates type from key; cutting
    // at the last would leave the key "M24".
    const Case cases[] = {
        // A notice's body starts after its kind, as when it is delivered at once.
        {"order notice", [](TestHub& h, HWND w) { h.DoRegisterOrder(w, "A", "*", 1); }, QStringLiteral("A"),
         HubRecord(112, "1002003001", "NORD-55"), QStringLiteral("A.1002003001 ORD-55")},
        // A key may hold full stops of its own.
        {"key with full stops", [](TestHub& h, HWND w) { h.DoRegister(w, "17", "ES.M24", 1); }, QStringLiteral("17"),
         HubRecord(17, "ES.M24", "5321.25"), QStringLiteral("17.ES.M24 5321.25")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(MakeHub(), 1);
        HubReceiver window(hub.get());
        c.subscribe(*hub, window.hwnd());
        // The mode is set under the hub's own type, "A" for the notice, although its record
        // carries the number 112.
        hub->SetRealProcType(c.queuedType, 1);
        Take(c.record);
        static_cast<IBindable*>(hub.get())->UpdateRealTimer();
        EXPECT_EQ(window.Journal(), (QStringList{c.expected, QStringLiteral("END")}));

        // Released under the whole key too.
        TakeRegistrations();
        hub->DoUnRegisterAll(window.hwnd(), 1);
        // Only the type 17 case compares the release packet; the order notice case ends with the
        // call itself.
        if (c.queuedType == QLatin1String("17"))
            EXPECT_EQ(Shown(TakeRegistrations()), QStringList{Reg(kRelease, 17, QStringLiteral("ES.M24"))});
        hub.reset();
        CLiveUpdatesManager::Shutdown();
    }
}

TEST_F(HubTest, TextRealTypesMeetTheirRecordsUnderTheirOwnNumbers)
{
    struct Case {
        const char* type;
        int number; // on the wire, in the registration and in the record
    };
    // The texts map to numbers that cannot be read off them, as KA to 51. The last two are
    // numeric, and "07" goes out as 7 but must come back to the window as "07".
    const Case cases[] = {{"KA", 51}, {"KB", 52}, {"KC", 53}, {"FA", 61}, {"FB", 62}, {"17", 17}, {"07", 7}};
    ASSERT_EQ(MakeHub(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        HubReceiver board(hub.get());
        hub->DoRegister(board.hwnd(), c.type, "KKR4101", 1);
        EXPECT_EQ(Shown(TakeRegistrations()), QStringList{Reg(kRegister, c.number, QStringLiteral("KKR4101"))});

        Take(HubRecord(c.number, "KKR4101", "  253.05"));
        // The body keeps its two leading spaces, so with the journal's own separator three spaces
        // stand before 253.05.
        EXPECT_EQ(board.Journal(), QStringList{QStringLiteral("%1.KKR4101   253.05").arg(QLatin1String(c.type))});
        EXPECT_EQ(hub->GetReceiveRTTrCode(), QLatin1String(c.type));
        // One hub serves all cases, so each one releases its name and empties the packet list;
        // otherwise the next case would find this release among its registrations.
        hub->DoUnRegister(board.hwnd(), c.type, "KKR4101", 1);
        TakeRegistrations();
    }
}

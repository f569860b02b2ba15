// The ladder follows the query connection's states as the LinkManager forwards them: the
// open-order list is asked for again once when the connection comes back after a loss, and
// never otherwise; no order goes out again.
#include "LadderHarness.h"

#include "Memory/MemoryImpl.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUuid>

#include <utility>

namespace {

constexpr UINT kConnState = CLadderOrderBase::WM_LADDER_CONN_STATE;

// Lets the ladder's posted messages and timers run for the time.
void RunFor(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

qsizetype ListRequests(const LadderHarness& h)
{
    qsizetype count = 0;
    for (const RecordingPort::Request& request : h.port->requests)
        count += request.trCode == QStringLiteral("602041") ? 1 : 0;
    return count;
}

// A LinkManager title no window carries, so that no LinkManager of another test reaches the
// ladder.
QString UniqueLinkManagerTitle()
{
    const QString title = QStringLiteral("LinkManager-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    CMemoryImpl::NewNameSpace(QStringLiteral("Application"));
    EXPECT_TRUE(CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LinkManager"), title));
    return title;
}

TEST(LadderOpenOrderReconnect, TheListIsAskedForOnceWhenTheQueryConnectionComesBack)
{
    UniqueLinkManagerTitle();
    LadderHarness h;
    h.LoadStock();
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_buy"));
    const HWND ladder = h.ladder->GetSafeHwnd();
    const qsizetype before = ListRequests(h);
    const qsizetype allBefore = h.port->requests.size();

    // Losses, the real-time connection's states and unknown states ask for nothing.
    for (const auto& [channel, state] : {std::pair<WPARAM, LPARAM>{120, -104}, {120, -105}, {121, -105}, {121, -103},
                                         {121, -100}, {120, -102}, {122, -103}}) {
        SendMessage(ladder, kConnState, channel, state);
    }
    RunFor(CLadderOrderBase::RECONNECT_SETTLE_MS + 300);
    EXPECT_EQ(ListRequests(h), before);

    // Each report that the query connection is up means it came back (the ladder exists only
    // after the login), even when its loss is passed on after it; reports that come together
    // ask for one list, once they have settled.
    int asked = 0;
    for (const LPARAM up : {-103, -100}) {
        SendMessage(ladder, kConnState, 120, up);
        SendMessage(ladder, kConnState, 120, -105);
        SendMessage(ladder, kConnState, 120, up);
        EXPECT_EQ(ListRequests(h), before + asked);
        RunFor(CLadderOrderBase::RECONNECT_SETTLE_MS + 300);
        ++asked;
        EXPECT_EQ(ListRequests(h), before + asked) << up;
    }
    // Only list requests went out, with the first page's body.
    EXPECT_EQ(h.port->requests.size() - allBefore, asked);
    EXPECT_EQ(h.port->requests.last().body.toHex(), LadderHarness::Reference("list_first").toHex());
}

// A list asked for as the connection comes back can be lost with it: while no answer comes it
// is asked for again, a few times at most; an answer ends that.
TEST(LadderOpenOrderReconnect, AnUnansweredListIsAskedForAgainAndAnAnswerEndsThat)
{
    UniqueLinkManagerTitle();
    const int settle = CLadderOrderBase::RECONNECT_SETTLE_MS + 300;
    const int check = CLadderOrderBase::RECONNECT_CHECK_MS + 300;
    {
        LadderHarness h;
        h.LoadStock();
        const qsizetype before = ListRequests(h);
        SendMessage(h.ladder->GetSafeHwnd(), kConnState, 120, -103);
        RunFor(settle);
        EXPECT_EQ(ListRequests(h), before + 1);
        RunFor(check);
        EXPECT_EQ(ListRequests(h), before + 2) << "unanswered: asked again";
        h.DeliverResponse(QStringLiteral("602041"), LadderHarness::Reference("page_dup"));
        RunFor(check);
        EXPECT_EQ(ListRequests(h), before + 2) << "answered: nothing more";
    }
    {
        LadderHarness h;
        h.LoadStock();
        const qsizetype before = ListRequests(h);
        SendMessage(h.ladder->GetSafeHwnd(), kConnState, 120, -100);
        RunFor(settle + CLadderOrderBase::RECONNECT_MAX_ASKS * check);
        EXPECT_EQ(ListRequests(h), before + CLadderOrderBase::RECONNECT_MAX_ASKS) << "never answered: a few asks";
    }
}

// A window that records the clients registered with it, standing in for the LinkManager's.
class RegistrationWindow : public IWindowProc {
public:
    explicit RegistrationWindow(const QString& title) : hwnd(RegisterWindow(&owner, this, title)) {}
    ~RegistrationWindow() { UnregisterWindow(hwnd); }
    LRESULT WindowProc(UINT message, WPARAM, LPARAM lParam) override
    {
        if (message == 1224)
            clients << HWND(lParam);
        return 0;
    }
    QObject owner;
    HWND hwnd;
    QList<HWND> clients;
};

TEST(LadderOpenOrderReconnect, TheLadderWindowRegistersWithTheLinkManager)
{
    RegistrationWindow linkManager(UniqueLinkManagerTitle());
    LadderHarness h;
    RunFor(50);
    EXPECT_EQ(linkManager.clients, QList<HWND>{h.ladder->GetSafeHwnd()});
}

// The LinkManager relays server notices (news, market operations, a duplicate connection)
// to its clients and drops a client that answers 0: the ladder answers them, or it would
// hear no connection state after the first notice (the relogin's login notice came before
// the query connection's report in loaded runs).
TEST(LadderOpenOrderReconnect, TheLadderTakesTheNoticesTheLinkManagerRelays)
{
    UniqueLinkManagerTitle();
    LadderHarness h;
    QByteArray record(120, 'n');
    const struct {
        DWORD code;
        LRESULT answer;
    } cases[] = {{10000, 1}, {10001, 1}, {20000, 1}, {120, 0}, {20002, 0}};
    for (const auto& c : cases) {
        COPYDATASTRUCT data{c.code, DWORD(record.size()), record.data()};
        EXPECT_EQ(SendMessage(h.ladder->GetSafeHwnd(), WM_COPYDATA, 0, LPARAM(&data)), c.answer) << c.code;
    }
    EXPECT_EQ(SendMessage(h.ladder->GetSafeHwnd(), WM_COPYDATA, 0, 0), 0);
}

} // namespace

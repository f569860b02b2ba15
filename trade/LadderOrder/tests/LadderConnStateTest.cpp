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

namespace {

constexpr UINT kConnState = CLadderOrderBase::WM_LADDER_CONN_STATE;

// Lets the posted messages of the ladder run.
void RunPosted()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 50)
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

    // Channel, state -> list requests that follow. Connected without a loss before, the
    // real-time connection's states and unknown states ask for nothing.
    struct Case {
        WPARAM channel;
        LPARAM state;
        int asked;
    };
    const Case cases[] = {
        {120, -103, 0}, {120, -100, 0}, {121, -105, 0}, {121, -103, 0}, {120, -102, 0},
        // A loss (closed or broken), then the connection back: once.
        {120, -104, 0}, {120, -105, 0}, {120, -103, 1},
        // A second report of the same connection asks for nothing more.
        {120, -103, 0}, {120, -100, 0},
        // A later loss and return: once again.
        {120, -105, 0}, {120, -100, 1},
    };
    int asked = 0;
    for (const Case& c : cases) {
        SendMessage(ladder, kConnState, c.channel, c.state);
        RunPosted();
        asked += c.asked;
        EXPECT_EQ(ListRequests(h) - before, asked) << c.channel << ' ' << c.state;
    }
    // Only list requests went out, with the first page's body.
    EXPECT_EQ(h.port->requests.size() - allBefore, asked);
    EXPECT_EQ(h.port->requests.last().body.toHex(), LadderHarness::Reference("list_first").toHex());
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
    RunPosted();
    EXPECT_EQ(linkManager.clients, QList<HWND>{h.ladder->GetSafeHwnd()});
}

} // namespace

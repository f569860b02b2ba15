// The bars' child view: price and overlap kinds with their refusals, the indicator it adds,
// and the update queries it answers.
#include "ChildView.h"

#include "ChartAddOwnerOf.h"
#include "ControlFixture.h"
#include "StubChartWindow.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>

namespace {

// A chart window that logs what the child view asks of it.
class ChartDouble : public StubChartWindow {
public:

    int GetObjPriceType() override { return price; }
    int GetCalcPriceKind() override { return overlap; }
    int GetPacketPeriodType() override { return period; }
    // Logs the request but leaves `price` and `overlap` alone and returns the old price kind. A
    // test that expects the view to hold 2 after command 502 therefore shows that the view keeps
    // the requested kind, not this return value.
    int ChangePriceKind(int kind, int isOverlap) override
    {
        calls << QStringLiteral("kind %1 %2").arg(kind).arg(isOverlap);
        return price;
    }
    void ShowUserMessage(const QString& text, int ms) override { calls << QStringLiteral("message %1 %2").arg(text).arg(ms); }
    void AddFMChartObject(ENObjectKindType kind, int number, const QString& name, int flag) override
    {
        calls << QStringLiteral("window add %1 %2 %3 %4").arg(kind).arg(number).arg(name).arg(flag);
    }

    // Tests set these directly before a command runs. An `overlap` of -1 means no overlap is
    // applied.
    int price = 0, overlap = -1, period = 4;
    QStringList calls;
};

// Stands in for the control. It writes into the log passed to it, normally the window's own list,
// so one comparison covers the order of calls across both objects. It holds only a reference, so
// the list must outlive it.
class OwnerDouble : public ChartAddOwner {
public:
    int IsFrameSyncEvent() override { return sync; }
    void AddFMChartObj(ENObjectKindType kind, int number, const QString& name, int flag) override
    {
        calls << QStringLiteral("control add %1 %2 %3 %4").arg(kind).arg(number).arg(name).arg(flag);
    }
    void ChangePriceKindTopInfo(int kind, int a, int b) override
    {
        calls << QStringLiteral("top %1 %2 %3").arg(kind).arg(a).arg(b);
    }
    int sync = 0;
    QStringList& calls;
    explicit OwnerDouble(QStringList& log) : calls(log) {}
};

} // namespace

TEST(ChildView, PriceAndOverlapCommandsWithTheirRefusals)
{
    // The text says that overlapping with this chart is not supported; 1500 is the `ms` argument.
    const QString overlapRefused = QStringLiteral("message 해당차트와 중첩은 지원하지 않습니다 1500");
    struct Case {
        const char* what;
        int price, overlap, period; // the window and the view's stored kinds
        UINT id;
        QStringList calls;
        int priceAfter, overlapAfter, beeps;
    };
    // Price commands carry the kind as id minus 500, so 502 asks for kind 2. Overlap commands
    // carry it as id minus 32790, so 32803 asks for 13, except that 32799 means none, -1. A
    // refused price command beeps once and falls back to kind 0, while a refused overlap leaves
    // the price kind as it was. In both cases an overlap already in force is cleared with "kind -1
    // 1".
    const Case cases[] = {
        {"same kind again: nothing", 0, -1, 4, 500, {}, 0, -1, 0},
        {"another kind", 0, -1, 4, 502, {"kind 2 0", "top 2 0 0"}, 2, -1, 0},
        {"special under an overlap", 0, 12, 4, 511, {overlapRefused, "kind -1 1", "kind 0 0", "top 0 0 0"}, 0, -1, 1},
        {"cycle on ticks", 0, -1, 0, 517, {"message 주기차트는 틱을 지원하지 않습니다 1500", "kind 0 0", "top 0 0 0"}, 0, -1, 1},
        {"cycle on years", 0, -1, 8, 517, {"message 주기차트는 년을 지원하지 않습니다 1500", "kind 0 0", "top 0 0 0"}, 0, -1, 1},
        {"cycle by day", 0, -1, 4, 517, {"kind 17 0", "top 17 0 0"}, 17, -1, 0},
        {"cycle on minutes", 0, -1, 2, 517, {"kind 17 0", "top 17 0 0"}, 17, -1, 0},
        {"an overlap", 0, -1, 4, 32803, {"kind 13 1"}, 0, 13, 0},
        {"the same overlap again", 0, 13, 4, 32803, {}, 0, 13, 0},
        {"no overlap clears and applies again", 0, -1, 4, 32799, {"kind -1 1"}, 0, -1, 0},
        {"overlap on a special chart", 12, -1, 4, 32800, {overlapRefused}, 12, -1, 1},
        {"overlap on a special chart that has one", 12, 10, 4, 32801, {overlapRefused, "kind -1 1"}, 12, -1, 1},
        {"no overlap on a special chart: no refusal", 12, 10, 4, 32799, {"kind -1 1"}, 12, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSoundRecorder sounds;
        ChartDouble window;
        window.price = c.price;
        window.overlap = c.overlap;
        window.period = c.period;
        OwnerDouble owner(window.calls);
        CChildView view;
        view.m_pChartWnd = &window;
        view.m_pChartCtrl = &owner;
        // Loads the window's kinds into the view. Without it the view would start from 0 and -1,
        // and the rows that begin with a special chart or an existing overlap would test the wrong
        // state.
        view.RefreshPriceKind();
        // Commands return FALSE whether they were applied, refused or ignored, so the outcome has
        // to be read from the log and the stored kinds.
        EXPECT_EQ(view.OnCmdMsg(c.id, child_view::kCommand), FALSE);
        EXPECT_EQ(window.calls, c.calls);
        EXPECT_EQ(view.m_nPriceKind, c.priceAfter);
        EXPECT_EQ(view.m_nOverlapKind, c.overlapAfter);
        EXPECT_EQ(sounds.BeepCount(), c.beeps);
    }

    // Without a chart window the commands are ignored.
    CChildView alone;
    EXPECT_EQ(alone.OnCmdMsg(505, child_view::kCommand), FALSE);
    EXPECT_EQ(alone.OnCmdMsg(32802, child_view::kCommand), FALSE);
    // Had the commands been applied, these would be 5 and 12.
    EXPECT_EQ(alone.m_nPriceKind, 0);
    EXPECT_EQ(alone.m_nOverlapKind, -1);
}

TEST(ChildView, AnIndicatorGoesToTheTiedFramesOrTheFocusedWindow)
{
    struct Case {
        const char* what;
        int kind, sync;
        UINT id;
        QStringList calls;
    };
    // The sync flag picks the receiver: nonzero sends the indicator to the control, zero to the
    // window. Ids 600 and 612 yield the same arguments, since name, kind and number come from
    // SetFMChartObjInfo and not from the id. Kind 8 adds nothing even with an id in range.
    const Case cases[] = {
        {"tied", 2, 1, 600, {"control add 2 4 RSI 0"}},
        {"untied", 2, 0, 612, {"window add 2 4 RSI 0"}},
        {"not an indicator", 8, 1, 600, {}},
        {"below the range", 2, 0, 599, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartDouble window;
        OwnerDouble owner(window.calls);
        owner.sync = c.sync;
        CChildView view;
        view.m_pChartWnd = &window;
        view.m_pChartCtrl = &owner;
        view.SetFMChartObjInfo(QStringLiteral("RSI"), c.kind, 4);
        EXPECT_EQ(view.OnCmdMsg(c.id, child_view::kCommand), FALSE);
        EXPECT_EQ(window.calls, c.calls);
    }
    // Without the control nothing is added.
    ChartDouble window;
    CChildView view;
    view.m_pChartWnd = &window;
    view.SetFMChartObjInfo(QStringLiteral("RSI"), 2, 4);
    view.OnCmdMsg(600, child_view::kCommand);
    EXPECT_TRUE(window.calls.isEmpty());
}

// No window or control is attached, so the answers come from the view's two stored kinds alone.
TEST(ChildView, UpdateQueriesAreAnsweredAndMarkTheKindsInForce)
{
    CChildView view;
    view.m_nPriceKind = 3;
    view.m_nOverlapKind = 14;
    struct Case {
        UINT id;
        bool checked;
    };
    // Price kind 3 matches 503 and overlap 14 matches 32804. The "none" item 32799 stays unchecked
    // while an overlap is in force.
    for (const Case& c : {Case{503, true}, Case{500, false}, Case{32804, true}, Case{32803, false}, Case{32799, false}}) {
        SCOPED_TRACE(c.id);
        QAction action;
        EXPECT_EQ(view.OnCmdMsg(c.id, child_view::kUpdateQuery, &action), TRUE);
        // A new QAction is not checkable, so the handler must have switched this on; setChecked
        // has no effect on an action that isn't checkable.
        EXPECT_TRUE(action.isCheckable());
        EXPECT_EQ(action.isChecked(), c.checked);
    }
    // With no overlap, the "none" item becomes the checked one.
    view.m_nOverlapKind = -1;
    QAction none;
    view.OnCmdMsg(32799, child_view::kUpdateQuery, &none);
    EXPECT_TRUE(none.isChecked());

    // An unrelated item is answered and keeps its state.
    QAction other;
    other.setEnabled(true);
    EXPECT_EQ(view.OnCmdMsg(40000, child_view::kUpdateQuery, &other), TRUE);
    EXPECT_TRUE(other.isEnabled());
    EXPECT_FALSE(other.isCheckable());
    // A query without an action is still answered TRUE.
    EXPECT_EQ(view.OnCmdMsg(40000, child_view::kUpdateQuery), TRUE);
}

using ChildViewOnTheControl = ChartControlTest;

// Here the owner wraps a real control while the window stays a double, so the path from the view
// through the control to the host is run for real.
TEST_F(ChildViewOnTheControl, AChangedPriceKindIsToldToTheHostByTheControl)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    // Drops whatever was sent during setup, so that the count below covers the command alone.
    host.notices.clear();
    ChartAddOwnerOf<CChartCtrl> owner(chart);
    ChartDouble window;
    CChildView view;
    view.m_pChartWnd = &window;
    view.m_pChartCtrl = &owner;
    view.RefreshPriceKind();
    view.OnCmdMsg(502, child_view::kCommand);
    const QList<HostWindow::Notice> told = host.Of(13);
    // Stops the test here if the list is empty, before `told[0]` is read.
    ASSERT_EQ(told.size(), 1);
    // Command 502 selects kind 2, which reaches the host as `lParam`, tagged with the control's
    // current chart id.
    EXPECT_EQ(told[0].lParam, 2);
    EXPECT_EQ(told[0].frameId, chart->GetCurrentChartID());
}

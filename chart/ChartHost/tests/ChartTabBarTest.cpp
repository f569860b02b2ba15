// The frame tab bar: its tabs, what a click and the context menu send the owner, and the
// control's tabs of a maximised frame set (one tab per frame, in frame order).
#include "ControlFixture.h"

#include "ChartTabBar.h"

#include "TestMain/QtTry.h"

#include "ChartKernel/ChartMessages.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTabBar>
#include <QTest>

namespace {

// The menu's texts and, when pick names one of them, that action.
struct MenuPick {
    // An empty pick chooses nothing as long as every action carries a text, which is how the "no
    // choice" case is played.
    QString pick;
    QStringList seen;
    // The returned function holds a pointer to this object, so the MenuPick must outlive every
    // menu the bar opens with it. In return, changing pick after the runner is installed takes
    // effect at the next menu.
    CChartTabBar::MenuRunner Runner()
    {
        return [this](QMenu& menu, const QPoint&) -> QAction* {
            // Cleared on each run, so seen holds the texts of the last menu only.
            seen.clear();
            QAction* chosen = nullptr;
            for (QAction* action : menu.actions()) {
                seen << action->text();
                if (action->text() == pick)
                    chosen = action;
            }
            // A null action stands for a menu closed without a choice.
            return chosen;
        };
    }
};

// Every test starts with tabs 0 to 2 ("Alpha", "Beta", "Gamma"), tab 0 selected and an empty
// message list, so whatever the owner has recorded later comes from the test's own steps.
class ChartTabBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.resize(600, 40);
        owner.show();
        bar = new CChartTabBar(&owner);
        // A fatal failure here keeps the test body from running, so the tests may use the tabs
        // without checking for them.
        ASSERT_TRUE(bar->CreateTabDlg(&owner));
        bar->setGeometry(0, 0, 600, 19);
        bar->show();
        for (const char* text : {"Alpha", "Beta", "Gamma"})
            bar->AddTabItem(QString::fromUtf8(text));
        bar->SetCurTab(0);
        // Has to stay last: showing, sizing and filling the bar may already have left messages
        // with the owner.
        owner.messages.clear();
    }
    // tabRect() is in the tab control's own coordinates, while OnContextMenu() takes a screen
    // point, hence the mapping.
    QPoint TabCentre(int index) const
    {
        QTabBar* tabs = bar->GetTabCtrl();
        return tabs->mapToGlobal(tabs->tabRect(index).center());
    }
    // The owner records other window messages too, so counts are taken from this one kind. In it
    // wParam is the command code and lParam the tab index, or -1 or 100 where no single tab is
    // meant.
    QList<RecordingWindow::Message> FrameResizes() const
    {
        QList<RecordingWindow::Message> out;
        for (const RecordingWindow::Message& m : owner.messages)
            if (m.message == WM_CHART_FRAME_RESIZE)
                out << m;
        return out;
    }

    RecordingWindow owner;
    CChartTabBar* bar = nullptr;
};

} // namespace

using ChartTabBar = ChartTabBarTest;

TEST(ChartTabBarSetup, ABarWithoutItsWindowHoldsNothingAndTheFirstTabIsZero)
{
    RecordingWindow owner;
    CChartTabBar bar(&owner);
    EXPECT_FALSE(bar.IsCreated());
    EXPECT_EQ(bar.GetMenuTab(), -1);
    EXPECT_EQ(bar.GetOwnerCtrl(), &owner);
    EXPECT_TRUE(bar.GetTabTexts().isEmpty());
    // A refused creation leaves the object usable: the same bar is created with a real parent
    // next.
    EXPECT_FALSE(bar.CreateTabDlg(nullptr));

    ASSERT_TRUE(bar.CreateTabDlg(&owner));
    EXPECT_EQ(GetDlgCtrlID(bar.GetTabCtrl()), tab_bar::IDC_TAB_CTRL);
    // With no tabs there is nothing to select; the 0 means "not done" and is not the index of a
    // tab.
    EXPECT_EQ(bar.SetCurTab(0), 0);
    // AddTabItem() returns the index of the new tab. InitTabItems() empties both the stored texts
    // and the control, so the tab added after it is number 0 again.
    EXPECT_EQ(bar.AddTabItem(QStringLiteral("x")), 0);
    EXPECT_EQ(bar.AddTabItem(QStringLiteral("y")), 1);
    bar.InitTabItems();
    EXPECT_TRUE(bar.GetTabTexts().isEmpty());
    EXPECT_EQ(bar.GetTabCtrl()->count(), 0);
    EXPECT_EQ(bar.AddTabItem(QStringLiteral("z")), 0);
    EXPECT_TRUE(owner.messages.isEmpty());
}

TEST_F(ChartTabBar, TextsAndSelectionChangeOnlyWhereTheySayAndSendNothing)
{
    struct Case {
        int index;
        const char* text;
        int result;
    };
    // Refused are an empty text, the text the tab already has, and an index outside 0 to 2. "beta"
    // differs from "Beta" in case alone and still counts as a change.
    for (const Case& c : {Case{1, "", 0}, Case{1, "Beta", 0}, Case{3, "Delta", 0}, Case{-1, "Delta", 0},
                          Case{1, "beta", 1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bar->SetTabText(c.index, QString::fromUtf8(c.text)), c.result);
    }
    EXPECT_EQ(bar->GetTabCtrl()->tabText(1), QStringLiteral("beta"));
    EXPECT_EQ(bar->GetTabTexts(), QStringList({"Alpha", "beta", "Gamma"}));

    EXPECT_EQ(bar->SetCurTab(3), 0);
    EXPECT_EQ(bar->SetCurTab(-1), 0);
    EXPECT_EQ(bar->SetCurTab(2), 1);
    EXPECT_EQ(bar->GetTabCtrl()->currentIndex(), 2);
    // Gives a posted message the chance to arrive; without this the check for an empty list would
    // only cover sent ones.
    QCoreApplication::processEvents();
    EXPECT_TRUE(owner.messages.isEmpty());
}

TEST_F(ChartTabBar, AClickedTabAsksTheOwnerToFocusItsFrame)
{
    QTabBar* tabs = bar->GetTabCtrl();
    // Tab 2 is not the selected one, so the click really changes the selection. Unlike
    // SetCurTab(2), which stays silent, it reaches the owner as code 5 with index 2.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    ASSERT_EQ(FrameResizes().size(), 1);
    EXPECT_EQ(FrameResizes()[0].wParam, WPARAM(5));
    EXPECT_EQ(FrameResizes()[0].lParam, LPARAM(2));
}

TEST_F(ChartTabBar, TheContextMenuOffersWhatThePointAllowsAndSendsOrPostsItsCommand)
{
    struct Case {
        const char* what;
        int tab; // -1: beside the tabs
        QStringList menu;
        const char* pick;
        int code;
        int index;
        bool posted;
    };
    const QStringList all{"선택", "기본크기", "삭제", "모두삭제"};
    // The tab already selected is not offered "선택", and a point beside the tabs offers only what
    // needs no particular tab.
    const QStringList selected{"기본크기", "삭제", "모두삭제"};
    const QStringList beside{"기본크기", "모두삭제"};
    const Case cases[] = {
        {"beside, default size", -1, beside, "기본크기", 13, -1, false},
        {"beside, delete all", -1, beside, "모두삭제", 14, 100, true},
        {"selected tab, delete", 0, selected, "삭제", 14, 0, true},
        {"other tab, select", 2, all, "선택", 5, 2, false},
        {"other tab, delete all", 1, all, "모두삭제", 14, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whether a tab counts as selected or other depends on the current one, and choosing "선택"
        // moves it to tab 2, so each case sets it back. The messages are cleared after that, not
        // before.
        bar->SetCurTab(0);
        owner.messages.clear();
        MenuPick pick{QString::fromUtf8(c.pick), {}};
        bar->SetMenuRunner(pick.Runner());
        const QPoint screen = c.tab >= 0 ? TabCentre(c.tab) : bar->mapToGlobal(QPoint(590, 9));
        bar->OnContextMenu(screen);
        EXPECT_EQ(bar->GetMenuTab(), c.tab);
        EXPECT_EQ(pick.seen, c.menu);
        // A deletion is posted: nothing has arrived when the command returns.
        EXPECT_EQ(FrameResizes().isEmpty(), c.posted);
        // Runs the event loop until the posted deletion arrives; a command that was sent directly
        // passes at once.
        QTRY_COMPARE(FrameResizes().size(), 1);
        EXPECT_EQ(FrameResizes()[0].wParam, WPARAM(c.code));
        EXPECT_EQ(FrameResizes()[0].lParam, LPARAM(c.index));
        if (c.code == 5)
            EXPECT_EQ(bar->GetTabCtrl()->currentIndex(), c.tab);
    }
    // No choice, no message.
    owner.messages.clear();
    MenuPick none{QString(), {}};
    bar->SetMenuRunner(none.Runner());
    bar->OnContextMenu(TabCentre(1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(FrameResizes().isEmpty());
}

TEST_F(ChartTabBar, EscapeIsSwallowed)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A new event starts out accepted. Clearing the mark first means that finding it set
    // afterwards is the bar's doing.
    escape.ignore();
    QCoreApplication::sendEvent(bar, &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_TRUE(owner.messages.isEmpty());
}

namespace {

// A control of 1000 x 700 pixels with three frames titled "1 - A", "2 - B", "3 - C".
class ControlTabs : public ChartControlTest {
protected:
    // Call it once all frames exist, since it titles only those in the array. The cast to
    // FakeChartFrame is unchecked, so the frames must come from the fixture.
    template <class Control> void Titles(Control* control)
    {
        static_cast<QWidget*>(control)->resize(1000, 700);
        for (int i = 0; i < control->m_arChartManager.size(); ++i)
            static_cast<FakeChartFrame*>(control->m_arChartManager[i])->chartTitle
                = QStringLiteral("%1 - %2").arg(i + 1).arg(QChar(u'A' + i));
    }
    // InitChartCtrl() brings the first frame, so two additions make three.
    CChartCtrl* ThreeFrames()
    {
        CChartCtrl* chart = MakeChart();
        // The tab bar's place beside the tool bar only: no task bar.
        chart->SetTaskBarStatus(-1);
        chart->InitChartCtrl(0);
        chart->AddChartFrame(0);
        chart->AddChartFrame(0);
        Titles(chart);
        return chart;
    }
    // Reads the control itself instead of the bar's stored texts, and gives an empty list for a
    // null bar.
    static QStringList Tabs(CChartTabBar* bar)
    {
        QStringList out;
        for (int i = 0; bar && i < bar->GetTabCtrl()->count(); ++i)
            out << bar->GetTabCtrl()->tabText(i);
        return out;
    }
};

} // namespace

using ControlTabBar = ControlTabs;

TEST_F(ControlTabBar, EitherControlMakesOneBarHoweverOftenItIsAskedFor)
{
    CGraphCtrl* graph = MakeGraph();
    graph->CreateDlgTabBar(1, 0);
    CChartTabBar* first = graph->m_pTabBar;
    ASSERT_NE(first, nullptr);
    graph->CreateDlgTabBar(1, 0);
    EXPECT_EQ(graph->m_pTabBar, first);
    EXPECT_EQ(first->GetOwnerCtrl(), static_cast<QWidget*>(graph));
    // Not wanted: the setting is 0, the bar stays and the layout puts it away.
    graph->CreateDlgTabBar(0, 1);
    EXPECT_EQ(graph->m_bShowTabBar, 0);
    EXPECT_EQ(graph->m_pTabBar, first);
    EXPECT_TRUE(first->geometry().isEmpty());

    CChartCtrl* chart = MakeChart();
    // Starts from no bar at all, so that the null pointer after the next call shows that an
    // unwanted bar is not made.
    chart->DestroyTabBar();
    chart->CreateDlgTabBar(0, 0);
    EXPECT_EQ(chart->m_pTabBar, nullptr);
    // Makes one creation fail. The pointer stays null after it, and the next request tries again
    // and succeeds.
    CChartTabBar::FailNextCreates(1);
    chart->CreateDlgTabBar(1, 0);
    EXPECT_EQ(chart->m_pTabBar, nullptr);
    chart->CreateDlgTabBar(1, 0);
    EXPECT_NE(chart->m_pTabBar, nullptr);
}

TEST_F(ControlTabBar, AMaximisedSetListsEveryFrameAndItsTabsDriveTheFrames)
{
    CChartCtrl* chart = ThreeFrames();
    // Code 12 maximises the frame with the given index, here 1, and returns a chart ID, which
    // starts at 100; its tab becomes the current one.
    ASSERT_GE(chart->OnImpFrameResize(12, 1), 100);
    CChartTabBar* bar = chart->m_pTabBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Tabs(bar), QStringList({"1 - A", "2 - B", "3 - C"}));
    EXPECT_EQ(bar->GetTabCtrl()->currentIndex(), 1);
    // Under the frames, left of the tool bar (28 pixels on the right).
    EXPECT_EQ(bar->geometry(), QRect(0, 681, 1000 - 28, 19));
    // Asks whether the bar would show if the control did, so the control itself need not be on
    // screen.
    EXPECT_TRUE(bar->isVisibleTo(chart));

    // A click on a tab focuses its frame.
    QTabBar* tabs = bar->GetTabCtrl();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(chart->GetCurrentChartIndex(), 2);

    // "삭제" on the first tab: the frame goes once the menu is done, the tabs follow.
    MenuPick pick{QStringLiteral("삭제"), {}};
    bar->SetMenuRunner(pick.Runner());
    bar->OnContextMenu(tabs->mapToGlobal(tabs->tabRect(0).center()));
    // Still three: the deletion is only posted, so the frame outlives the menu command that asked
    // for it.
    EXPECT_EQ(chart->GetChartFrameSize(), 3);
    QTRY_COMPARE(chart->GetChartFrameSize(), 2);
    // The remaining frames are numbered anew from 1: "2 - B" becomes "1 - B".
    EXPECT_EQ(Tabs(bar), QStringList({"1 - B", "2 - C"}));
    EXPECT_EQ(bar->GetTabCtrl()->currentIndex(), chart->GetCurrentChartIndex());

    // "기본크기" beside the tabs: tiled again, the bar put away, the focused frame kept.
    const int focused = chart->GetCurrentChartIndex();
    pick.pick = QStringLiteral("기본크기");
    // x = 990 lies beyond the bar's 972 pixels, so the point hits no tab. The runner installed
    // earlier reads the new pick.
    bar->OnContextMenu(bar->mapToGlobal(QPoint(990, 9)));
    EXPECT_FALSE(chart->m_bChartFrameMax);
    EXPECT_TRUE(bar->geometry().isEmpty());
    EXPECT_EQ(chart->GetCurrentChartIndex(), focused);
    EXPECT_EQ(Frame(chart->GetChartID(focused))->focus, 1);

    // The bar wanted again through the bar message: made when it is missing.
    chart->DestroyTabBar();
    // Both the pointer and the setting are cleared, so the message has to restore each of them.
    chart->m_bShowTabBar = FALSE;
    EXPECT_EQ(SendMessage(chart->GetChartHandle(), WM_CHART_BAR_RESIZE, 5, 1), 1);
    EXPECT_NE(chart->m_pTabBar, nullptr);
    EXPECT_TRUE(chart->m_bShowTabBar);
}

TEST_F(ControlTabBar, AddingAFrameWhileMaximisedSelectsItsTabAndDeleteAllEmptiesTheBar)
{
    CChartCtrl* chart = ThreeFrames();
    chart->OnImpFrameResize(12, 0);
    // Code 16 adds a frame and returns its chart ID. With three frames before, the new tab is
    // number 3 of four.
    const int id = chart->OnImpFrameResize(16, 0);
    ASSERT_GE(id, 100);
    EXPECT_EQ(chart->m_pTabBar->GetTabCtrl()->count(), 4);
    EXPECT_EQ(chart->m_pTabBar->GetTabCtrl()->currentIndex(), 3);

    // Called directly, the deletion is done on return. One frame remains, yet the bar lists no tab
    // for it.
    chart->OnImpFrameResize(14, 100);
    EXPECT_EQ(chart->GetChartFrameSize(), 1);
    EXPECT_EQ(chart->m_pTabBar->GetTabCtrl()->count(), 0);

    // Without a tab bar that can be made, maximising ends with -1.
    chart->AddChartFrame(0);
    chart->DestroyTabBar();
    CChartTabBar::FailNextCreates(1);
    EXPECT_EQ(chart->OnImpFrameResize(12, 1), -1);
    // The failure count is static and would otherwise carry over into later tests if it had not
    // been used up.
    CChartTabBar::FailNextCreates(0);
}

TEST_F(ControlTabBar, TiedFramesLeaveEveryFrameItsOwnTab)
{
    // Frames 0 and 1 tied, frame 2 not: after the period goes over, tab i still names frame i.
    CChartCtrl* chart = ThreeFrames();
    // Each frame gets its own code, 005930 to 005932. Frame 0 has period type 2 and the others 4,
    // so there is a difference to carry over from frame 0 to frame 1.
    for (int i = 0; i < 3; ++i) {
        auto* frame = static_cast<FakeChartFrame*>(chart->m_arChartManager[i]);
        frame->window.request.strCode = QStringLiteral("00593%1").arg(i);
        frame->window.request.nPeriodType = i == 0 ? 2 : 4;
        frame->window.request.nPrdValue[2] = 5;
        frame->sync = i < 2 ? 1 : 0;
    }
    chart->m_bChartFrameMax = TRUE;
    chart->SetCurrentChartIndex(0);
    ASSERT_EQ(chart->MakeSameAllConfig(ENChartDataEventType(29)), 1);
    EXPECT_EQ(Tabs(chart->m_pTabBar), QStringList({"1 - A", "2 - B", "3 - C"}));
    EXPECT_EQ(chart->m_pTabBar->GetTabCtrl()->currentIndex(), 0);

    // A click on the last tab reaches the untied frame, not another.
    QTabBar* tabs = chart->m_pTabBar->GetTabCtrl();
    // Frame 2 is the one outside the tie; a tab list built from the tied frames alone would have
    // no tab for it or lead elsewhere.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(chart->GetCurrentChartIndex(), 2);
}

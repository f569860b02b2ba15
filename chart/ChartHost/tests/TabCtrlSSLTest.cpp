// The tab control with dialog pages: pages shown and hidden by tab, the hooks in their order,
// the focus each page keeps, removal, owned and caller's pages, and a tab that cannot be
// inserted.
#include "ChartHost/ChartHostResources.h"
#include "ChartHost/TabCtrlSSL.h"

#include "RecordingWindow.h"
#include "TestMain/QtTry.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>

namespace {

// A page template of two edits.
constexpr UINT kPageTemplate = 64871;

// Stores the dialog under the number kPageTemplate, which AddSSLPage is later given as an int or
// as "#64871". It has to run before a page is added by that number, so the fixture calls it in
// SetUp and the bottom-tabs test, which has no fixture, calls it itself.
void RegisterPageTemplate()
{
    chart_dialogs::DialogTemplate page;
    page.units = QSize(120, 60);
    page.style = WS_CHILD;
    // The order counts: 1001 comes first, and the focus test expects a newly opened page to focus
    // it. Edit 1002 is then the one whose focus can only come from having been remembered.
    page.controls = {{1001, QStringLiteral("Edit"), QString(), QRect(4, 4, 80, 12), 0, true},
                     {1002, QStringLiteral("Edit"), QString(), QRect(4, 20, 80, 12), 0, true}};
    chart_host::ChartHostResources().AddDialog(kPageTemplate, page);
}

// Logs its hooks; its tabs can be made to fail.
class LoggingTabs : public CTabCtrlSSL {
public:
    using CTabCtrlSSL::CTabCtrlSSL;
    // One entry for each hook call, as "hook index id". Tests clear it just before the action they
    // look at, so that a comparison sees the whole sequence and not just its end.
    QStringList log;
    bool failInsert = false;

protected:
    BOOL OnInitPage(int index, int id) override
    {
        log << QStringLiteral("init %1 %2").arg(index).arg(id);
        return TRUE;
    }
    void OnActivatePage(int index, int id) override { log << QStringLiteral("activate %1 %2").arg(index).arg(id); }
    void OnDeactivatePage(int index, int id) override
    {
        log << QStringLiteral("deactivate %1 %2").arg(index).arg(id);
    }
    void OnDestroyPage(int index, int id) override { log << QStringLiteral("destroy %1 %2").arg(index).arg(id); }
    // With failInsert set, the base call is skipped and no tab reaches the tab bar, so AddSSLPage
    // meets the -1 after it has been handed, or has made, a page.
    int InsertTabItem(int index, const QString& title) override
    {
        return failInsert ? -1 : CTabCtrlSSL::InsertTabItem(index, title);
    }
};

// The tabs are a heap child of top, so Qt deletes them with it. A test that deletes them earlier
// is fine too, because a destroyed child leaves its parent's list; such tests also null the
// pointer.
class TabCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterPageTemplate();
        top.resize(400, 300);
        tabs = new LoggingTabs(&top);
        tabs->setGeometry(0, 0, 400, 300);
        // isVisible() is true only when the ancestors are shown as well, so the visibility checks
        // depend on this call.
        top.show();
    }
    // Three template pages "A", "B", "C" with ids 7, 8, 7.
    void ThreePages()
    {
        // Ids 7, 8, 7 repeat on purpose, so a lookup by id has to choose between two pages. A
        // failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_EQ(tabs->AddSSLPage(QStringLiteral("A"), 7, int(kPageTemplate)), 0);
        ASSERT_EQ(tabs->AddSSLPage(QStringLiteral("B"), 8, int(kPageTemplate)), 1);
        ASSERT_EQ(tabs->AddSSLPage(QStringLiteral("C"), 7, QStringLiteral("#%1").arg(kPageTemplate)), 2);
        tabs->log.clear();
    }
    // Goes through a real mouse click on the tab bar, which the control treats as a user's change.
    // ActivateSSLPage is the program's change and runs no hooks, so the two are not
    // interchangeable in these tests.
    void ClickTab(int index)
    {
        QTabBar* bar = tabs->GetTabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // The page index must exist: GetSSLPage answers null outside the pages and is dereferenced
    // here.
    QLineEdit* Edit(int page, int id) const
    {
        return qobject_cast<QLineEdit*>(tabs->GetSSLPage(page)->GetDlgItem(UINT(id)));
    }

    RecordingWindow top;
    LoggingTabs* tabs = nullptr;
};

} // namespace

using TabCtrl = TabCtrlTest;

TEST_F(TabCtrl, TheFirstPageShowsAtOnceAndAUserChangeRunsTheHooksInOrderAndPosts)
{
    ASSERT_EQ(tabs->AddSSLPage(QStringLiteral("A"), 7, int(kPageTemplate)), 0);
    EXPECT_TRUE(tabs->GetSSLPage(0)->isVisible());
    ASSERT_EQ(tabs->AddSSLPage(QStringLiteral("B"), 8, int(kPageTemplate)), 1);
    EXPECT_FALSE(tabs->GetSSLPage(1)->isVisible());
    // Adding the first page shows it without an activate hook; only the init hooks have run.
    EXPECT_EQ(tabs->log, QStringList({"init 0 7", "init 1 8"}));
    // The page lies in the display area below the tabs.
    const int band = tabs->GetTabBar()->tabRect(0).height();
    // Four pixels are kept free on each side: 400 - 8 = 392 wide. With a tab band of 24, for
    // example, the page starts at y = 28 and is 300 - 24 - 8 = 268 high.
    EXPECT_EQ(tabs->GetSSLPage(0)->geometry(), QRect(4, band + 4, 392, 300 - band - 8));

    // Without a notify window nothing is posted.
    tabs->log.clear();
    ClickTab(1);
    EXPECT_EQ(tabs->log, QStringList({"deactivate 0 7", "activate 1 8"}));
    EXPECT_FALSE(tabs->GetSSLPage(0)->isVisible());
    EXPECT_TRUE(tabs->GetSSLPage(1)->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(top.Count(WM_CHART_TASK_TAB_CHANGED), 0);

    tabs->SetParentDlgBar(&top);
    tabs->log.clear();
    ClickTab(0);
    EXPECT_EQ(tabs->log, QStringList({"deactivate 1 8", "activate 0 7"}));
    // Still 0 straight after the click, because the message is posted rather than sent; it arrives
    // once QTRY_COMPARE runs the event loop.
    EXPECT_EQ(top.Count(WM_CHART_TASK_TAB_CHANGED), 0);
    QTRY_COMPARE(top.Count(WM_CHART_TASK_TAB_CHANGED), 1);
    EXPECT_EQ(top.Last(WM_CHART_TASK_TAB_CHANGED)->wParam, WPARAM(0));
    EXPECT_EQ(top.Last(WM_CHART_TASK_TAB_CHANGED)->lParam, LPARAM(0));

    // A change by the program: no hook, nothing posted; the selected index changes nothing.
    tabs->log.clear();
    EXPECT_TRUE(tabs->ActivateSSLPage(1));
    EXPECT_TRUE(tabs->ActivateSSLPage(1));
    EXPECT_FALSE(tabs->ActivateSSLPage(2));
    EXPECT_EQ(tabs->GetSSLActivePage(), 1);
    EXPECT_TRUE(tabs->GetSSLPage(1)->isVisible());
    // Gives a wrongly posted message the chance to arrive. The count of 1 below is still the one
    // from the earlier click.
    QCoreApplication::processEvents();
    EXPECT_TRUE(tabs->log.isEmpty());
    EXPECT_EQ(top.Count(WM_CHART_TASK_TAB_CHANGED), 1);
}

TEST_F(TabCtrl, EachPageGetsBackTheFocusItHad)
{
    ThreePages();
    // hasFocus() holds only inside the active window, so the test waits for activation before it
    // looks at focus.
    QApplication::setActiveWindow(&top);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
    Edit(0, 1002)->setFocus();
    ASSERT_TRUE(Edit(0, 1002)->hasFocus());
    ClickTab(1);
    // The new page's first control takes the focus.
    EXPECT_TRUE(Edit(1, 1001)->hasFocus());
    ClickTab(0);
    EXPECT_TRUE(Edit(0, 1002)->hasFocus());

    // The program's change keeps the focus the same way.
    EXPECT_TRUE(tabs->ActivateSSLPage(2));
    Edit(2, 1002)->setFocus();
    EXPECT_TRUE(tabs->ActivateSSLPage(0));
    EXPECT_TRUE(Edit(0, 1002)->hasFocus());
    EXPECT_TRUE(tabs->ActivateSSLPage(2));
    EXPECT_TRUE(Edit(2, 1002)->hasFocus());
}

TEST_F(TabCtrl, RemovingAPageActivatesTheNextOrTheOneBefore)
{
    struct Case {
        // activeAfter counts in the list after the removal. With B selected and A removed (1, 0),
        // B stays selected but slides to index 0. With the last page C removed (2, 2) there is no
        // next one, so B at index 1 takes over.
        int selected, removed, activeAfter;
        QStringList titlesAfter;
    };
    for (const Case& c : {Case{2, 2, 1, {"A", "B"}}, Case{0, 0, 0, {"B", "C"}}, Case{1, 0, 0, {"B", "C"}},
                          Case{0, 2, 0, {"A", "B"}}}) {
        SCOPED_TRACE(QStringLiteral("selected %1, removed %2").arg(c.selected).arg(c.removed).toStdString());
        ThreePages();
        tabs->ActivateSSLPage(c.selected);
        QPointer<CTabPageSSL> removed = tabs->GetSSLPage(c.removed);
        EXPECT_TRUE(tabs->RemoveSSLPage(c.removed));
        // The hook gets the index the page had before the removal. value(0) yields an empty string
        // when nothing was logged, so the check fails instead of reading past the list.
        EXPECT_EQ(tabs->log.value(0), QStringLiteral("destroy %1 %2").arg(c.removed).arg(c.removed == 1 ? 8 : 7));
        // The page is deleted within the call, not later from the event loop.
        EXPECT_TRUE(removed.isNull());
        EXPECT_EQ(tabs->GetSSLActivePage(), c.activeAfter);
        EXPECT_TRUE(tabs->GetSSLPage(c.activeAfter)->isVisible());
        QStringList titles;
        for (int i = 0; i < tabs->GetSSLPageCount(); ++i) {
            QString title;
            EXPECT_TRUE(tabs->GetSSLPageTitle(i, title));
            titles << title;
        }
        EXPECT_EQ(titles, c.titlesAfter);
        // The control is reused by the next case, and ThreePages expects its first page to land at
        // index 0.
        tabs->DestroySSLPages();
    }
    // The only page: no tab stays selected.
    ASSERT_EQ(tabs->AddSSLPage(QStringLiteral("A"), 7, int(kPageTemplate)), 0);
    EXPECT_TRUE(tabs->RemoveSSLPage(0));
    EXPECT_EQ(tabs->GetSSLActivePage(), -1);
    EXPECT_FALSE(tabs->RemoveSSLPage(0));
}

TEST_F(TabCtrl, ACallersPageOutlivesItsTabAndTheControl)
{
    auto* mine = new CTabPageSSL;
    ASSERT_EQ(tabs->AddSSLPage(QStringLiteral("Mine"), 3, mine), 0);
    EXPECT_EQ(mine->parentWidget(), tabs);
    EXPECT_TRUE(tabs->RemoveSSLPage(0));
    QPointer<CTabPageSSL> alive = mine;
    EXPECT_FALSE(alive.isNull());
    // Without a parent the page is the caller's alone again, and the same object can be added a
    // second time below.
    EXPECT_EQ(mine->parentWidget(), nullptr);

    ASSERT_EQ(tabs->AddSSLPage(QStringLiteral("Mine"), 3, mine), 0);
    ASSERT_EQ(tabs->AddSSLPage(QStringLiteral("Owned"), 4, int(kPageTemplate)), 1);
    QPointer<CTabPageSSL> owned = tabs->GetSSLPage(1);
    // Qt deletes a widget's children with it, so the control has to let go of the caller's page
    // first, while the page it made itself goes with it.
    delete tabs;
    tabs = nullptr;
    EXPECT_TRUE(owned.isNull());
    ASSERT_FALSE(alive.isNull());
    EXPECT_FALSE(mine->isVisible());
    delete mine;
}

TEST_F(TabCtrl, ACallersPageDeletedByItsCallerIsNoLongerReached)
{
    auto* mine = new CTabPageSSL;
    ASSERT_EQ(tabs->AddSSLPage(QStringLiteral("Mine"), 3, mine), 0);
    ASSERT_EQ(tabs->AddSSLPage(QStringLiteral("Owned"), 4, int(kPageTemplate)), 1);
    // The tab outlives its page: index 0 stays counted and selectable, but GetSSLPage answers null
    // for it until the tab is removed.
    delete mine;
    EXPECT_EQ(tabs->GetSSLPage(0), nullptr);
    // Moving between the tabs, removing the tab and closing the control pass the gone page.
    ClickTab(1);
    EXPECT_EQ(tabs->GetSSLActivePage(), 1);
    ClickTab(0);
    EXPECT_EQ(tabs->GetSSLActivePage(), 0);
    EXPECT_TRUE(tabs->ActivateSSLPage(1));
    EXPECT_TRUE(tabs->RemoveSSLPage(0));
    EXPECT_EQ(tabs->GetSSLPageCount(), 1);
    delete tabs;
    tabs = nullptr;
}

TEST_F(TabCtrl, APageWhoseTabOrWindowCannotBeMadeIsNotAdded)
{
    tabs->failInsert = true;
    EXPECT_EQ(tabs->AddSSLPage(QStringLiteral("A"), 7, int(kPageTemplate)), -1);
    // The page the control made for it is gone again.
    EXPECT_TRUE(tabs->findChildren<CTabPageSSL*>().isEmpty());
    auto* mine = new CTabPageSSL;
    QPointer<CTabPageSSL> alive = mine;
    EXPECT_EQ(tabs->AddSSLPage(QStringLiteral("Mine"), 3, mine), -1);
    EXPECT_FALSE(alive.isNull());
    delete mine;

    tabs->failInsert = false;
    // No template is registered under 64872, so no page window can be made; neither can one be
    // made for the name "PAGE" below.
    EXPECT_EQ(tabs->AddSSLPage(QStringLiteral("none"), 1, 64872), -1);
    EXPECT_EQ(tabs->AddSSLPage(QStringLiteral("named"), 1, QStringLiteral("PAGE")), -1);
    EXPECT_EQ(tabs->AddSSLPage(QStringLiteral("null"), 1, static_cast<CTabPageSSL*>(nullptr)), -1);
    EXPECT_EQ(tabs->GetSSLPageCount(), 0);
    // A failed add leaves no tab behind either.
    EXPECT_EQ(tabs->GetTabBar()->count(), 0);
    EXPECT_TRUE(tabs->findChildren<CTabPageSSL*>().isEmpty());
}

TEST_F(TabCtrl, IdsTitlesAndIndexesOutsideThePages)
{
    ThreePages();
    // Two pages carry id 7; the lower index wins.
    EXPECT_EQ(tabs->GetSSLPageIndex(7), 0);
    EXPECT_EQ(tabs->GetSSLPageIndex(8), 1);
    EXPECT_EQ(tabs->GetSSLPageIndex(9), -1);
    // The return value is the id replaced, or -1 for an index outside the pages.
    EXPECT_EQ(tabs->SetSSLPageID(2, 9), 7);
    EXPECT_EQ(tabs->GetSSLPageIndex(9), 2);
    EXPECT_EQ(tabs->SetSSLPageID(3, 1), -1);
    EXPECT_EQ(tabs->GetSSLPageID(-1), -1);
    EXPECT_EQ(tabs->GetSSLPage(3), nullptr);
    QString title = QStringLiteral("kept");
    EXPECT_FALSE(tabs->GetSSLPageTitle(3, title));
    // A failed call leaves the caller's string untouched.
    EXPECT_EQ(title, QStringLiteral("kept"));
    EXPECT_TRUE(tabs->SetSSLPageTitle(1, QStringLiteral("Beta")));
    EXPECT_EQ(tabs->GetTabBar()->tabText(1), QStringLiteral("Beta"));
    EXPECT_FALSE(tabs->SetSSLPageTitle(5, QStringLiteral("x")));
    const QRect before = tabs->GetSSLPage(1)->geometry();
    tabs->ResizeDialog(-1, 10, 10);
    tabs->ResizeDialog(7, 10, 10);
    EXPECT_EQ(tabs->GetSSLPage(1)->geometry(), before);
}

// A page's command stays in the page unless it routes commands; then the tab control hands
// it on to the window that holds the tabs.
TEST_F(TabCtrl, APagesCommandsReachTheHolderOnlyWhenThePageRoutesThem)
{
    ThreePages();
    CTabPageSSL* page = tabs->GetSSLPage(1);
    ASSERT_TRUE(page);
    ::SendMessage(page->GetSafeHwnd(), WM_COMMAND, 1001, 0);
    EXPECT_EQ(top.Count(WM_COMMAND), 0);
    page->m_bRouteCommand = true;
    ::SendMessage(page->GetSafeHwnd(), WM_COMMAND, 1002, 0);
    ASSERT_EQ(top.Count(WM_COMMAND), 1);
    // The low word carries the control's id. SendMessage returns after the handling is done, so no
    // event loop is needed before the check.
    EXPECT_EQ(LOWORD(DWORD(top.Last(WM_COMMAND)->wParam)), 1002);
    // Enter and Escape in a page end nothing.
    QTest::keyClick(Edit(1, 1001), Qt::Key_Escape);
    EXPECT_TRUE(page->IsCreated());
}

TEST(TabCtrlBottom, APageOfBottomTabsStartsFourPixelsFromTheTop)
{
    RegisterPageTemplate();
    QWidget top;
    // Declared after top and so destroyed before it; otherwise top would delete a child that lives
    // on the stack.
    CTabCtrlSSL tabs(&top, true);
    tabs.setGeometry(0, 0, 300, 200);
    ASSERT_EQ(tabs.AddSSLPage(QStringLiteral("A"), 1, int(kPageTemplate)), 0);
    const int band = tabs.GetTabBar()->tabRect(0).height();
    // The band still takes its height from the page but no longer pushes it down: a band of 24
    // gives y = 4 and a height of 200 - 24 - 8 = 168.
    EXPECT_EQ(tabs.GetSSLPage(0)->geometry(), QRect(4, 4, 292, 200 - band - 8));
}

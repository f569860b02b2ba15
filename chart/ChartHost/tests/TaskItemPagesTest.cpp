// The item pages of the task bar: groups and items pushed by the host, the refusal of an
// item without a code, and the requests a click, a key or a drop sends to the host with each
// page's market.

#include "ChartWndFixture.h"
#include "TaskPageControlDouble.h"
#include "TaskSubItems.h"

#include "ChartHost/CommRequest.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

namespace {

template <class Page> class ShownPage {
public:
    explicit ShownPage(TaskPageControlDouble& control)
    {
        page.m_pChartCtrl = &control;
        page.setGeometry(20, 20, 260, 400);
    }
    void Show()
    {
        page.Tree()->expandAll();
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    QWidget* Viewport() { return page.Tree()->viewport(); }
    QPoint Centre(QTreeWidgetItem* item) { return page.Tree()->visualItemRect(item).center(); }
    void Click(QTreeWidgetItem* item, QPoint offset = {})
    {
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Centre(item) + offset);
    }
    // A double click follows a press on the same item, as a user's does.
    void DoubleClick(QTreeWidgetItem* item)
    {
        Click(item);
        QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, Centre(item));
    }
    void DragTo(QTreeWidgetItem* item, const QPoint& global)
    {
        const QPoint start = Centre(item);
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(Viewport(), start + QPoint(QApplication::startDragDistance() + 6, 0));
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Viewport()->mapFromGlobal(global));
    }
    Page page;
};

} // namespace

TEST(TaskItemPages, EmptyCodesAreRefusedAndChoicesRequestWithThePagesMarket)
{
    TaskPageControlDouble control{101};
    ShownPage<CTaskSubItemConc> watch(control);
    QTreeWidgetItem* group = watch.page.AddGroup(QStringLiteral("관심1"), 7);
    EXPECT_EQ(watch.page.AddItem(group, QString(), QStringLiteral("코드없음")), -1);
    EXPECT_EQ(watch.page.AddItem(nullptr, QStringLiteral("000660"), QStringLiteral("SK하이닉스")), -1);
    EXPECT_EQ(watch.page.AddItem(group, QStringLiteral("005930"), QStringLiteral("삼성전자")), 1);
    EXPECT_EQ(watch.page.AddItem(group, QStringLiteral("035420"), QStringLiteral("NAVER")), 1);
    EXPECT_EQ(group->childCount(), 2);
    EXPECT_EQ(watch.page.GetItemCount(), 2);
    watch.Show();

    // A click on a group or beside a label sends nothing; on an item the watch list's mark 1000.
    watch.Click(group);
    watch.Click(group->child(0), QPoint(200, 0));
    watch.Click(group->child(0));
    // The arrow key's release asks for the newly selected item (no mark).
    QTest::keyClick(watch.page.Tree(), Qt::Key_Down);
    EXPECT_EQ(control.host.notices,
              (QStringList{"101 load 005930 삼성전자 -1 1000", "101 load 035420 NAVER -1 -1"}));

    control.host.notices.clear();
    ShownPage<CTaskSubItemFind> search(control);
    QTreeWidgetItem* condition = search.page.AddGroup(QStringLiteral("골든크로스"), 0);
    search.page.AddItem(condition, QStringLiteral("005930"), QStringLiteral("삼성전자"));
    search.Show();
    search.Click(condition->child(0));
    QTest::keyClick(search.page.Tree(), Qt::Key_Up);
    // A root's double click drops its results and asks for the condition again.
    search.DoubleClick(condition);
    EXPECT_EQ(condition->childCount(), 0);
    EXPECT_EQ(control.host.notices, (QStringList{"101 load 005930 삼성전자 1001 -1", "101 code 51 골든크로스"}));
    watch.page.ResetPage();
    EXPECT_EQ(watch.page.Tree()->topLevelItemCount(), 0);
    EXPECT_EQ(watch.page.GetItemCount(), 0);
}

TEST(TaskItemPages, QuoteRootsTakeTheirCategorysCodesAndRefillOnDoubleClick)
{
    TaskPageControlDouble control{101};
    ShownPage<CTaskSubItemSise> quotes(control);
    ASSERT_EQ(quotes.page.Tree()->topLevelItemCount(), 30);
    EXPECT_EQ(quotes.page.Tree()->topLevelItem(19)->text(0), QStringLiteral("외국인 매수/매도 상위"));
    QTreeWidgetItem* rising = quotes.page.Tree()->topLevelItem(6);
    // Nothing selected, or another category's root: nothing lands.
    EXPECT_EQ(quotes.page.AddCodeList(6, QStringLiteral("005930"), QStringLiteral("삼성전자")), 0);
    quotes.page.Tree()->setCurrentItem(quotes.page.Tree()->topLevelItem(0));
    EXPECT_EQ(quotes.page.AddCodeList(6, QStringLiteral("005930"), QStringLiteral("삼성전자")), 0);
    quotes.page.Tree()->setCurrentItem(rising);
    EXPECT_EQ(quotes.page.AddCodeList(6, QStringLiteral("005930"), QStringLiteral("삼성전자")), 1);
    EXPECT_TRUE(rising->isExpanded());
    quotes.Show();
    quotes.Click(rising->child(0));
    EXPECT_EQ(control.host.notices, QStringList{"101 load 005930 삼성전자 1001 -1"});

    quotes.DoubleClick(rising);
    EXPECT_EQ(rising->childCount(), 0);
    const RecordingWindow::Message* asked = control.control.Last(WM_CHART_DATA_EVENT);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->wParam, WPARAM(MAKEWPARAM(36, 34)));
    EXPECT_EQ(asked->lParam, 6);
}

class TaskItemPageDrop : public ChartWndFixture {};

TEST_F(TaskItemPageDrop, ADropOnAnotherFrameFocusesItFirst)
{
    TaskPageControlDouble control{101};
    ShownPage<CTaskSubItemConcF> overseas(control);
    // The user's chart folder two levels below the folder of the shared group files.
    overseas.page.m_strUserPath = user + QStringLiteral("\\Chart");
    overseas.page.m_strMainExePath = folders.path();
    // Group 3 only in the program's "Sys" folder, group 5 in both: 03 and 05.
    QDir(folders.path()).mkpath(QStringLiteral("Sys"));
    for (const QString& file : {QStringLiteral("/Sys/OvsFIntr.003"), QStringLiteral("/Sys/OvsFIntr.005"),
                                QStringLiteral("/OvsFIntr.005")}) {
        QFile f(folders.path() + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    overseas.page.InitTaskPage(true);
    ASSERT_EQ(overseas.page.Tree()->topLevelItemCount(), 2);
    EXPECT_EQ(overseas.page.Tree()->topLevelItem(0)->text(0), QStringLiteral("03"));
    EXPECT_EQ(overseas.page.Tree()->topLevelItem(1)->text(0), QStringLiteral("05"));
    EXPECT_EQ(overseas.page.MakeGroupFileName(5), user + QStringLiteral("\\Chart\\..\\..\\OvsFIntr.005"));
    EXPECT_EQ(overseas.page.MakeGroupFileName(3), folders.path() + QStringLiteral("\\Sys\\OvsFIntr.003"));

    QTreeWidgetItem* item = overseas.page.Tree()->topLevelItem(0);
    overseas.page.AddItem(item, QStringLiteral("ESZ26"), QStringLiteral("E-mini S&P"));
    overseas.Show();
    host.setGeometry(400, 20, 400, 300);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QPoint onChart = wnd->mapToGlobal(QPoint(100, 80));
    // The page knows another window: the frame takes the focus, the request names it.
    overseas.DragTo(item->child(0), onChart);
    EXPECT_EQ(control.focused, QList<int>{100});
    EXPECT_EQ(control.host.notices, QStringList{"100 load ESZ26 E-mini S&P 111 -1"});
    // Dropped on the page's own chart window, no focus change.
    overseas.page.m_pChartWnd = wnd;
    overseas.DragTo(item->child(0), onChart);
    EXPECT_EQ(control.focused.size(), 1);
    EXPECT_EQ(control.host.notices.size(), 2);
    // Outside any chart window nothing is asked.
    overseas.DragTo(item->child(0), QPoint(1500, 1100));
    EXPECT_EQ(control.host.notices.size(), 2);
}

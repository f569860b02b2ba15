// The task pages' shared frame: keys, margins, the drag label, drags onto chart windows
// and the rule by which an entry reaches a chart.
#include "TaskIndicaNames.h"
#include "TaskPageTestSupport.h"

#include "TestMain/QtTry.h"

#include "platform/PreTranslateChain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// A page whose list sits inside the page with margins on every side.
class MarginPage : public CTaskPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit MarginPage(QWidget* parent = nullptr) : CTaskPage(parent)
    {
        tree = task_page::MakeTree(this);
        // The rectangle leaves unequal gaps inside the 120 by 80 page: 4 on the left, 8 above, 120
        // - 104 = 16 on the right and 80 - 68 = 12 below. With no two sides alike, a swapped or
        // dropped margin changes the geometry the resize test compares.
        SetMainControl(tree, QSize(120, 80), QRect(4, 8, 100, 60));
    }
    QTreeWidget* tree;
};

// The letter and Page Down are the counter-check: they prove that the registered handler sees keys
// at all, so the absence of Escape, Return and Enter means the page kept them. Membership is
// tested instead of an exact list because one key may be recorded more than once.
TEST(TaskPageFrame, EscapeAndEnterStayInThePageOtherKeysReachTheHost)
{
    QWidget host;
    QList<int> hostKeys;
    // The handler only records and returns false for every event, so it never claims a key itself.
    // It holds hostKeys by reference, which is why it has to be unregistered before the test's
    // locals go out of scope.
    CPreTranslateChain::Register(&host, [&](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        if (pass == CPreTranslateChain::Pass::Input && event->type() == QEvent::KeyPress)
            hostKeys.append(static_cast<QKeyEvent*>(event)->key());
        return false;
    });
    // The page is a child of the host, so the host deletes it and unhandled keys have a parent to
    // travel up to.
    auto* page = new CTaskIndicaNames(&host);
    host.resize(300, 300);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A, Qt::Key_PageDown})
        QTest::keyClick(page->Tree(), key);
    // (A key the empty tree leaves goes up to its parents, and the host sees it there again.)
    EXPECT_TRUE(hostKeys.contains(Qt::Key_A));
    EXPECT_TRUE(hostKeys.contains(Qt::Key_PageDown));
    for (const Qt::Key kept : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        EXPECT_FALSE(hostKeys.contains(kept)) << kept;
    CPreTranslateChain::Unregister(&host);
}

// The first page's real margins are measured, not assumed, because the placement may be scaled
// from the numbers given to SetMainControl. The order matters: the first page has to be shown
// before the second one exists, as its margins are the ones recorded.
TEST(TaskPageFrame, ResizingKeepsTheFirstPagesMarginsForTheWholeClass)
{
    MarginPage first;
    first.show();
    const QRect placed = first.tree->geometry();
    // QRect::right() is the last column inside the rectangle, hence the extra 1. A tree at x 4
    // that is 100 wide in a page 120 wide has right() = 103 and a margin of 120 - 103 - 1 = 16.
    const int right = first.width() - placed.right() - 1;
    const int bottom = first.height() - placed.bottom() - 1;
    ASSERT_GT(placed.left(), 0);
    ASSERT_GT(right, 0);
    ASSERT_GT(bottom, 0);
    for (const QSize size : {QSize(400, 300), QSize(90, 120)}) {
        first.resize(size);
        EXPECT_EQ(first.tree->geometry(), QRect(placed.left(), placed.top(), size.width() - placed.left() - right,
                                                size.height() - placed.top() - bottom));
    }
    // A later page of the class takes the recorded margins even when its control was
    // placed elsewhere.
    MarginPage second;
    second.show();
    // The tree is moved away before the resize. Margins measured again from this position would be
    // 0 at the left and top, and the comparison below would fail.
    second.tree->setGeometry(0, 0, 10, 10);
    second.resize(250, 200);
    EXPECT_EQ(second.tree->geometry(),
              QRect(placed.left(), placed.top(), 250 - placed.left() - right, 200 - placed.top() - bottom));
}

TEST(TaskPageFrame, DragLabelIsWhiteTextOnBlackWithATwoPixelBorder)
{
    QFont font;
    const QImage image = CTaskPage::MakeDragImage(QStringLiteral("MACD"), font).toImage();
    const QFontMetrics metrics(font);
    EXPECT_EQ(image.size(), QSize(metrics.horizontalAdvance(QStringLiteral("MACD")) + 4, metrics.height() + 4));
    bool border = true, white = false;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            // The label is the text's size plus 4 in each direction, so the border is the outer
            // two pixels on every side. One non-black pixel there clears the flag, while a single
            // bright pixel anywhere is enough for the text.
            const bool edge = x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
            if (edge && qGray(pixel) != 0)
                border = false;
            // The threshold is 200 and not 255 because smoothed glyph edges and thin strokes need
            // not reach pure white.
            white = white || qGray(pixel) > 200;
        }
    EXPECT_TRUE(border);
    EXPECT_TRUE(white);
}

// An indicator page over a system folder listing MACD (momentum) and a chart window beside it.
class TaskPageDrag : public ::testing::Test {
protected:
    // The paths have to be set before InitTaskPage, which fills the tree from them, and the tree
    // has to be expanded because an entry under a closed folder has no visible rectangle to press
    // on. The page covers x 20 to 280 and the chart starts at x 400, so a drop point belongs to
    // one window at most.
    void SetUp() override
    {
        WriteFixture(folders.SysFile(QStringLiteral("Logic/Indica/New_indica.dat")),
                     {QStringLiteral("[System]"), QStringLiteral("Count=1"), QStringLiteral("Name0=MACD"),
                      QStringLiteral("Scale0=4")},
                     FixtureEncoding::Cp949);
        page.m_strSysPath = folders.sys();
        page.m_strUserPath = folders.user();
        page.InitTaskPage(true);
        page.Tree()->expandAll();
        page.setGeometry(20, 20, 260, 320);
        chart.setGeometry(400, 20, 300, 240);
        page.show();
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }
    // Item views take mouse input on their viewport, and visualItemRect answers in the viewport's
    // coordinates, so presses are sent there and not to the tree.
    QWidget* Viewport() { return page.Tree()->viewport(); }
    QPoint CentreOf(QTreeWidgetItem* item) { return page.Tree()->visualItemRect(item).center(); }
    QTreeWidgetItem* Folder(const QString& text) { return task_page::FindFolder(page.Tree(), text); }
    // Presses on the entry, moves past the drag distance and releases at a screen point.
    void DragTo(QTreeWidgetItem* item, const QPoint& globalDrop)
    {
        const QPoint start = CentreOf(item);
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(Viewport(), start + QPoint(QApplication::startDragDistance() + 6, 0));
        // The release goes to the viewport that took the press, wherever the pointer is, as with a
        // held mouse button. The mapped point may therefore be negative or beyond the viewport's
        // size.
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Viewport()->mapFromGlobal(globalDrop));
    }

    ChartFolders folders;
    CTaskIndicaNames page;
    DropChartWindow chart;
};

TEST_F(TaskPageDrag, AnEntryDroppedOnAChartWindowIsAddedThereAndOnlyThere)
{
    QTreeWidgetItem* macd = Folder(QStringLiteral("모멘텀지표"))->child(0);
    ASSERT_EQ(macd->text(0), QStringLiteral("MACD"));
    DragTo(macd, chart.mapToGlobal(QPoint(150, 120)));
    // No definition file: the number is the entry's own (-1).
    EXPECT_EQ(chart.calls, QStringList{QStringLiteral("add 2 -1 MACD 0")});
    EXPECT_FALSE(page.IsDragging());

    // Back on the page, and where no window is: nothing.
    chart.calls.clear();
    DragTo(macd, page.mapToGlobal(QPoint(30, 30)));
    DragTo(macd, QPoint(1500, 1100));
    EXPECT_TRUE(chart.calls.isEmpty());
}

TEST_F(TaskPageDrag, AFolderNeverLeavesThePageAndADragShowsTheLabel)
{
    QTreeWidgetItem* folder = Folder(QStringLiteral("모멘텀지표"));
    const QPoint start = CentreOf(folder);
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(Viewport(), start + QPoint(20, 0));
    EXPECT_FALSE(page.IsDragging());
    // The release lands inside the chart window, so an empty call list shows that the folder was
    // refused and not merely dropped in the wrong place.
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Viewport()->mapFromGlobal(chart.mapToGlobal(QPoint(5, 5))));
    EXPECT_TRUE(chart.calls.isEmpty());

    QTreeWidgetItem* macd = folder->child(0);
    const QPoint from = CentreOf(macd);
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Viewport(), from + QPoint(20, 0));
    EXPECT_TRUE(page.IsDragging());
    EXPECT_FALSE(page.DragImage().isNull());
    // Releasing over the page itself ends the drag without adding anything.
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, from + QPoint(20, 0));
    EXPECT_FALSE(page.IsDragging());
    EXPECT_TRUE(chart.calls.isEmpty());
}

// A list page: rows of codes whose first column the drag label shows.
class ListPage : public CTaskPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    ListPage()
    {
        list = new QTableWidget(3, 2, this);
        for (int row = 0; row < 3; ++row)
            list->setItem(row, 0, new QTableWidgetItem(QStringLiteral("00%1").arg(row)));
        // Whole rows are selected, so a press on the first column gives the row selection that a
        // list drag depends on.
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        SetMainControl(list, QSize(116, 87), QRect(0, 0, 116, 87));
    }
    void OnDropRow(int row, ChartFrameWindow* target) override
    {
        // The row is passed as the number and its label as the name, so the recorded call shows
        // which row arrived: row 2 gives "add 0 2 002 0".
        target->AddFMChartObject(0, row, RowDragText(row), 0);
    }
    QTableWidget* list;
};

TEST(TaskPageFrame, AListRowDragsOnlyWithASelection)
{
    ListPage page;
    DropChartWindow chart;
    page.setGeometry(20, 20, 300, 300);
    chart.setGeometry(400, 20, 200, 200);
    page.show();
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    QWidget* viewport = page.list->viewport();
    const auto drag = [&](int row) {
        const QPoint start = page.list->visualItemRect(page.list->item(row, 0)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        // The press has just selected the row, so the selection is cleared between press and move
        // to reach the state under test.
        page.list->clearSelection(); // as a press that selects nothing
        QTest::mouseMove(viewport, start + QPoint(0, QApplication::startDragDistance() + 4));
        // Read before the release, because the release ends the drag and would make the answer
        // false in either case.
        const bool dragging = page.IsDragging();
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewport->mapFromGlobal(chart.mapToGlobal(QPoint(50, 50))));
        return dragging;
    };
    EXPECT_FALSE(drag(1));
    EXPECT_TRUE(chart.calls.isEmpty());
    // With the row selected the drag goes, labelled by the first column.
    const QPoint start = page.list->visualItemRect(page.list->item(2, 0)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    ASSERT_TRUE(page.list->selectionModel()->hasSelection());
    QTest::mouseMove(viewport, start + QPoint(0, QApplication::startDragDistance() + 4));
    EXPECT_EQ(page.DragImage().size(), CTaskPage::MakeDragImage(QStringLiteral("002"), page.list->font()).size());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewport->mapFromGlobal(chart.mapToGlobal(QPoint(50, 50))));
    EXPECT_EQ(chart.calls, QStringList{QStringLiteral("add 0 2 002 0")});
}

// The control takes the entry when it exists and its sync value is not 0. Otherwise the window
// takes it, and with neither nothing happens. The first case has both and expects the control
// alone, so an entry is not added twice.
TEST(TaskPageFrame, EntriesReachTheControlOnlyWhenItsFramesAreSynchronised)
{
    struct Case {
        bool control;
        int syncEvent;
        bool window;
        const char* toControl;
        const char* toWindow;
    };
    const Case cases[] = {
        {true, 1, true, "add 2 7 RSI 0", ""},
        {true, 0, true, "", "add 2 7 RSI 0"},
        {false, 0, true, "", "add 2 7 RSI 0"},
        {true, 1, false, "add 2 7 RSI 0", ""},
        {true, 0, false, "", ""},
        {false, 0, false, "", ""},
    };
    for (const Case& c : cases) {
        // Both doubles are made anew for each case, so calls do not pile up. Joining with a bar
        // also makes a repeated call visible, as "a|a" differs from "a".
        FakePageControl control;
        control.syncEvent = c.syncEvent;
        DropChartWindow window;
        CTaskPage::AddToChart(c.control ? &control : nullptr, c.window ? &window : nullptr, 2, 7,
                              QStringLiteral("RSI"), 0, true);
        EXPECT_EQ(control.added.join(QLatin1Char('|')), QString::fromLatin1(c.toControl));
        EXPECT_EQ(window.calls.join(QLatin1Char('|')), QString::fromLatin1(c.toWindow));
    }
}

} // namespace

/*
 * Drives the tree grid with synthetic mouse and key events and checks what the user sees against
 * the record definition behind it, since a drag has to change both or neither. The fixture
 * supplies the grid, its source and the texts from Rows() and Definition(). The tests address its
 * eleven rows by number: 0 is a root, 1 the record in0 with code and qty, 4 the record in1 with
 * count, 6 the second root, and 7 the record out0 with name, price and volume in rows 8 to 10.
 * Collapsing a record shifts the rows below it, so the numbers hold only while all is expanded.
 * The last test checks text shortening and painting without the fixture.
 */
#include "ListGridFixture.h"

#include "InPlaceEditors.h"
#include "ShortenText.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include "TestMain/QtTry.h"

namespace {

using TreeGridTest = ListGridTest;

// The event names the left button as its cause whatever is passed; the buttons argument says only
// which ones are held at that moment. sendEvent delivers at once, so the effect is there when the
// call returns.
void SendMouse(QWidget* target, QEvent::Type type, QPoint point, Qt::MouseButtons buttons)
{
    const QPointF local(point);
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Drags a row by the mouse onto another row (their column 2 cells).
void DragRow(CGridCtrl* grid, int from, int to)
{
    // The points are computed before the press, from the layout as it stands then. When from and
    // to are the same row, all points coincide and the mouse never moves.
    const QPoint start = grid->visualRect(grid->model()->index(from, 2)).center();
    const QPoint end = grid->visualRect(grid->model()->index(to, 2)).center();
    SendMouse(grid->viewport(), QEvent::MouseButtonPress, start, Qt::LeftButton);
    SendMouse(grid->viewport(), QEvent::MouseMove, (start + end) / 2, Qt::LeftButton);
    SendMouse(grid->viewport(), QEvent::MouseMove, end, Qt::LeftButton);
    // On release no button is held any more, hence NoButton.
    SendMouse(grid->viewport(), QEvent::MouseButtonRelease, end, Qt::NoButton);
    // A press opens no editor in the record layout grid's text columns.
    ASSERT_EQ(grid->findChild<CListEditCtrl*>(), nullptr);
}

TEST_F(TreeGridTest, AFieldDraggedOntoAnotherMovesBehindItInRowsAndRecord)
{
    const CItemInfo* before = grid->GetItemInfo(grid->GetTreeItem(10));
    // The list is copied before the drag. Afterwards the old item pointer serves only for
    // comparing addresses, because the moved row is a new item.
    const QStringList typeList = before->GetListData(CListGrid::ColFieldType);
    ASSERT_EQ(typeList.size(), 16);
    // A dropped field lands behind its target: volume from row 10, dropped on name in row 8,
    // becomes row 9 and pushes price to row 10.
    DragRow(grid.get(), 10, 8);
    // The moved row shows a full copy of its content: texts, the type list, the image.
    const CItemInfo* moved = grid->GetItemInfo(grid->GetTreeItem(9));
    ASSERT_TRUE(moved);
    EXPECT_NE(moved, before);
    EXPECT_EQ(moved->GetListData(CListGrid::ColFieldType), typeList);
    EXPECT_EQ(moved->GetControlType(CListGrid::ColFieldType), CItemInfo::combobox);
    EXPECT_EQ(grid->GetItemImage(grid->GetTreeItem(9)), 2);
    EXPECT_EQ(Definition(), QStringLiteral("in0(code,qty) in1(count) / out0(name,volume,price)"));
    EXPECT_EQ(Rows().mid(8), (QStringList{QStringLiteral("field||name|String|20"), QStringLiteral("field||volume|Unsigned Long|4"),
                                          QStringLiteral("field||price|Double|8")}));
    // The selection follows the field to its new row.
    EXPECT_EQ(grid->GetSelectedRow(), 9);
    // Downwards: the first field behind the last one.
    DragRow(grid.get(), 8, 10);
    EXPECT_EQ(Definition(), QStringLiteral("in0(code,qty) in1(count) / out0(volume,price,name)"));
    EXPECT_EQ(grid->GetRowText(10, CListGrid::ColFieldName), QStringLiteral("name"));
    EXPECT_FALSE(grid->IsDragging());
    EXPECT_EQ(grid->GetDropTarget(), -1);

    // With dragging switched off no row moves.
    grid->m_bDragEnabled = 0;
    // With dragging on, this would have put name behind volume.
    DragRow(grid.get(), 10, 8);
    EXPECT_EQ(Definition(), QStringLiteral("in0(code,qty) in1(count) / out0(volume,price,name)"));
}

TEST_F(TreeGridTest, HoveringADragOverACollapsedRecordOpensIt)
{
    // Hides the field count, so row 5 is the second root until the record opens again.
    grid->CollapseItem(grid->GetTreeItem(4));
    const QPoint start = grid->visualRect(grid->model()->index(2, 2)).center();
    const QPoint over = grid->visualRect(grid->model()->index(4, 2)).center();
    SendMouse(grid->viewport(), QEvent::MouseButtonPress, start, Qt::LeftButton);
    SendMouse(grid->viewport(), QEvent::MouseMove, over, Qt::LeftButton);
    EXPECT_TRUE(grid->IsDragging());
    EXPECT_EQ(grid->GetDropTarget(), 4);
    // No further mouse event is sent. The check is repeated while the event loop runs, so the
    // record may open after a delay.
    QTRY_COMPARE(grid->GetRowText(5, CListGrid::ColFieldName), QStringLiteral("count"));
    // The field code belongs to in0, so letting it go over in1 opens that record but moves
    // nothing.
    SendMouse(grid->viewport(), QEvent::MouseButtonRelease, over, Qt::NoButton);
    EXPECT_EQ(Definition(), QStringLiteral("in0(code,qty) in1(count) / out0(name,price,volume)"));
}

TEST_F(TreeGridTest, EscapeDuringADragCancelsItAndDropsNothing)
{
    const QString before = Definition();
    const QPoint start = grid->visualRect(grid->model()->index(10, 2)).center();
    const QPoint end = grid->visualRect(grid->model()->index(8, 2)).center();
    SendMouse(grid->viewport(), QEvent::MouseButtonPress, start, Qt::LeftButton);
    SendMouse(grid->viewport(), QEvent::MouseMove, end, Qt::LeftButton);
    ASSERT_TRUE(grid->IsDragging());
    // The key goes to the grid itself, while the mouse events go to its viewport.
    QTest::keyClick(grid.get(), Qt::Key_Escape);
    EXPECT_FALSE(grid->IsDragging());
    EXPECT_EQ(grid->GetDropTarget(), -1);
    // The button still counts as held after Escape. Neither this move may start the drag afresh
    // nor the release drop the field; a drop would put volume behind name.
    SendMouse(grid->viewport(), QEvent::MouseMove, end, Qt::LeftButton);
    SendMouse(grid->viewport(), QEvent::MouseButtonRelease, end, Qt::NoButton);
    EXPECT_EQ(Definition(), before);
    EXPECT_FALSE(grid->IsDragging());
}

TEST_F(TreeGridTest, TheRightButtonSelectsAndTogglesButNeitherEditsNorDrags)
{
    // On the expand box of a record: the record collapses, as with the left button.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->ExpandBoxRect(1).center());
    // The two fields of in0 are hidden: 11 rows less 2.
    EXPECT_EQ(grid->GetRowCount(), 9);
    EXPECT_TRUE(grid->IsCollapsed(grid->GetTreeItem(1)));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->ExpandBoxRect(1).center());
    EXPECT_EQ(grid->GetRowCount(), 11);

    // On a field's cell: the row is selected and the column current; no editor opens and
    // a move with the button held drags nothing.
    const QPoint cell = grid->visualRect(grid->model()->index(9, 2)).center();
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell);
    EXPECT_EQ(grid->GetSelectedRow(), 9);
    EXPECT_EQ(grid->GetCurrentColumn(), 2);
    EXPECT_EQ(grid->findChild<CListEditCtrl*>(), nullptr);
    const QString before = Definition();
    const QPointF from(cell);
    // Built by hand because SendMouse would name the left button as the one pressed.
    QMouseEvent press(QEvent::MouseButtonPress, from, grid->viewport()->mapToGlobal(from), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    SendMouse(grid->viewport(), QEvent::MouseMove, grid->visualRect(grid->model()->index(8, 2)).center(),
              Qt::RightButton);
    EXPECT_FALSE(grid->IsDragging());
    EXPECT_EQ(Definition(), before);
}

TEST_F(TreeGridTest, DropsOutsideTheRecordChangeNothing)
{
    const QString before = Definition();
    // The rows are compared as well as the definition, so a change in the view alone is also
    // noticed.
    const QStringList rows = Rows();
    const std::pair<int, int> drops[] = {
        {9, 3}, // a field of another record
        {9, 7}, // the field's own record row
        {1, 4}, // a record onto a record
        {0, 6}, // a root
        {9, 9}, // itself
    };
    // All drops run on the same grid, so each relies on the ones before it having changed nothing.
    for (const auto& [from, to] : drops) {
        DragRow(grid.get(), from, to);
        EXPECT_EQ(Definition(), before) << from << "->" << to;
        EXPECT_EQ(Rows(), rows) << from << "->" << to;
    }
}

TEST_F(TreeGridTest, ExpandBoxesToggleAndExpandAllShowsEveryLevel)
{
    const QPoint box = grid->ExpandBoxRect(1).center();
    ASSERT_FALSE(grid->ExpandBoxRect(1).isEmpty());
    // Row 2 is a field without children and so has no box to click.
    EXPECT_TRUE(grid->ExpandBoxRect(2).isEmpty());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(grid->GetRowCount(), 9);
    EXPECT_TRUE(grid->IsCollapsed(grid->GetTreeItem(1)));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(grid->GetRowCount(), 11);
    // Reopening brings the fields back in their old order, with qty second.
    EXPECT_EQ(grid->GetRowText(3, CListGrid::ColFieldName), QStringLiteral("qty"));

    // A root with two children, the second with one child: four rows after ExpandAll.
    CGridCtrl tree;
    tree.InsertColumn(QStringLiteral("a"), 100);
    CGridCtrl::CTreeItem* root = tree.InsertRootItem();
    tree.InsertChildItem(root, nullptr, false);
    CGridCtrl::CTreeItem* second = tree.InsertChildItem(root, nullptr, false);
    tree.InsertChildItem(second, nullptr, false);
    // Children inserted under a collapsed root add no visible rows.
    EXPECT_EQ(tree.GetRowCount(), 1);
    tree.ExpandAll(root);
    EXPECT_EQ(tree.GetRowCount(), 4);
    // Row 3 is the child of the second child, the third level down with the root counted as 1.
    EXPECT_EQ(tree.GetIndent(tree.GetTreeItem(3)), 3);
    tree.CollapseItem(root);
    EXPECT_EQ(tree.GetRowCount(), 1);
    // Children come back collapsed.
    EXPECT_EQ(tree.ExpandItem(root, 0), 2);
    EXPECT_EQ(tree.GetRowCount(), 3);
}

TEST_F(TreeGridTest, ArrowsMoveTheCurrentColumnWithinTheGrid)
{
    grid->SelectRow(2);
    grid->SetCurrentColumn(0);
    Key(Qt::Key_Left);
    // The arrows stop at either edge: they neither wrap round nor move to another row.
    EXPECT_EQ(grid->GetCurrentColumn(), 0);
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->GetCurrentColumn(), 1);
    grid->SetCurrentColumn(CListGrid::ColConst);
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->GetCurrentColumn(), CListGrid::ColConst);
    EXPECT_EQ(grid->GetSelectedRow(), 2);
}

TEST_F(TreeGridTest, TypingEditsOnlyWhereEditingIsAllowed)
{
    struct Case {
        int row;
        int column;
        bool editor;
    };
    const Case cases[] = {
        {1, CListGrid::ColText, false},     // record
        {0, CListGrid::ColText, false},     // root
        {2, CListGrid::ColType, false},     // a field's kind
        {2, CListGrid::ColFieldName, true}, // a field's name
    };
    for (const Case& c : cases) {
        grid->SelectRow(c.row);
        grid->SetCurrentColumn(c.column);
        // The typed letter both opens the editor and becomes its whole text, replacing the name
        // code rather than being added to it.
        QTest::keyClick(grid.get(), Qt::Key_X);
        auto* editor = grid->findChild<CListEditCtrl*>();
        EXPECT_EQ(editor != nullptr, c.editor) << c.row << "," << c.column;
        if (editor) {
            EXPECT_EQ(editor->text(), QStringLiteral("x"));
            QTest::keyClick(editor, Qt::Key_Escape);
            // Lets the event loop run, so that an editor whose deletion is deferred can go before
            // the next search for one.
            QTest::qWait(10);
        }
    }
    // Escape threw the typed x away, so the record keeps its name.
    EXPECT_EQ(source.Input(0)->GetField(0)->GetFieldName(), QStringLiteral("code"));
}

TEST(TreeGrid, LongTextsAreShortenedWithDotsWithinTheCell)
{
    const QFontMetrics metrics(QApplication::font());
    const QString text(600, QLatin1Char('W'));
    const QString shortened = ShortenText(metrics, text, 200, 12);
    EXPECT_TRUE(shortened.endsWith(QStringLiteral("...")));
    // The 12 is room kept free beside the text: within 200 pixels the shortened text itself must
    // stay under 188.
    EXPECT_LT(metrics.horizontalAdvance(shortened) + 12, 200);
    EXPECT_EQ(ShortenText(metrics, QStringLiteral("abc"), 200, 12), QStringLiteral("abc"));
    // Nothing fits: one character and the dots.
    EXPECT_EQ(ShortenText(metrics, text, 1, 4), QStringLiteral("W..."));
    // Each call works on its own text.
    EXPECT_TRUE(ShortenText(metrics, QString(600, QLatin1Char('i')), 100, 4).startsWith(QLatin1Char('i')));
    EXPECT_TRUE(ShortenText(metrics, text, 100, 4).startsWith(QLatin1Char('W')));

    // A grid paints a 600-character cell without trouble.
    CListGrid grid;
    grid.InitColumns();
    CGridCtrl::CTreeItem* root = grid.InsertRootItem();
    grid.GetItemInfo(root)->SetText(5, text);
    grid.resize(600, 200);
    grid.show();
    // grab() renders the widget into a pixmap, which forces the long cell to be painted here.
    EXPECT_FALSE(grid.grab().isNull());
}

} // namespace

/*
 * Drives shown grids with synthetic mouse and key events, then checks both the cell texts and what
 * the grid's hooks were told. The recording subclasses append each hook call to a vector, so the
 * tests can check order and count as well as content. The check-box, button and key tests share
 * the fixture's grid of five columns and four rows, while the editing and dragging tests build
 * their own grids because they override further hooks.
 */
#include "GridFixture.h"

namespace {

class CheckBoxGridTest : public GridFixture {
protected:
    void SetUp() override
    {
        // The base set-up creates the grid and its columns, so it has to run before column 1 is
        // made the check-box column.
        GridFixture::SetUp();
        grid.setCheckBoxColumn(QStringLiteral("1"));
    }
};

TEST_F(CheckBoxGridTest, ClickTogglesTheBoxAndNotifiesTheNewState)
{
    // The cell starts out empty; the first click makes it "1" and the second "0", which gives two
    // notices with param 1 and then 0.
    Click(1, 2);
    EXPECT_EQ(grid.QuickGetText(1, 2), QStringLiteral("1"));
    Click(1, 2);
    EXPECT_EQ(grid.QuickGetText(1, 2), QStringLiteral("0"));
    ASSERT_EQ(grid.notices.size(), 2u);
    EXPECT_EQ(grid.notices[0].id, UGCT_CHECKBOX);
    EXPECT_EQ(grid.notices[0].col, 1);
    EXPECT_EQ(grid.notices[0].row, 2);
    EXPECT_EQ(grid.notices[0].msg, UGCT_CHECKBOXSET);
    EXPECT_EQ(grid.notices[0].param, 1);
    EXPECT_EQ(grid.notices[1].param, 0);
    // The owner hears the click after the cell type, told that the type handled it.
    ASSERT_FALSE(grid.clicks.empty());
    // The front entry comes from the press of the first click.
    EXPECT_EQ(grid.clicks.front().updn, 1);
    EXPECT_EQ(grid.clicks.front().processed, 1);
    EXPECT_EQ(grid.GetCurrentRow(), 2);
}

TEST_F(CheckBoxGridTest, HeadingBoxNotifiesRowMinusOne)
{
    // A heading box reads "0" before its first click, unlike a data cell in the same column, which
    // stays empty until toggled.
    EXPECT_EQ(grid.QuickGetText(1, -1), QStringLiteral("0"));
    Click(1, -1);
    EXPECT_EQ(grid.QuickGetText(1, -1), QStringLiteral("1"));
    ASSERT_EQ(grid.notices.size(), 1u);
    EXPECT_EQ(grid.notices[0].row, -1);
    EXPECT_EQ(grid.notices[0].param, 1);
    ASSERT_FALSE(grid.headingClicks.empty());
    EXPECT_TRUE(grid.clicks.empty()) << "heading clicks are not data clicks";
}

TEST_F(CheckBoxGridTest, ReadOnlyBoxesAndOtherColumnsDoNotToggle)
{
    // Cell (1, 0) is in the check-box column but read-only; cell (3, 0) is writable but in another
    // column. Neither may send a notice.
    grid.QuickSetReadOnly(1, 0, true);
    Click(1, 0);
    Click(3, 0);
    EXPECT_EQ(grid.QuickGetText(1, 0), QString());
    EXPECT_TRUE(grid.notices.empty());
    // Moving the check-box column gives the old column back its plain cells.
    grid.setCheckBoxColumn(QStringLiteral("-1"));
    Click(1, 1);
    EXPECT_TRUE(grid.notices.empty());
}

TEST_F(CheckBoxGridTest, PaintedMarkFollowsTheState)
{
    // Counts nearly black pixels in a strip 7 pixels wide around the cell's centre. The strip
    // leaves out the cell's edges, so that borders and grid lines are not taken for the mark. For
    // a rectangle 20 pixels high it covers 12 lines, from top + 4 to top + 15.
    auto darkPixels = [&](long row) {
        QRect rect;
        grid.GetCellRect(1, row, &rect);
        const QImage image = Grab(false);
        int dark = 0;
        for (int y = rect.top() + 4; y < rect.bottom() - 3; ++y)
            for (int x = rect.center().x() - 3; x <= rect.center().x() + 3; ++x)
                dark += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
        return dark;
    };
    EXPECT_EQ(darkPixels(0), 0);
    grid.QuickSetText(1, 0, QStringLiteral("1"));
    // A loose lower bound, since the exact number of dark pixels depends on how the mark is drawn.
    EXPECT_GT(darkPixels(0), 4);
}

TEST_F(GridFixture, AddedTypesAreNumberedInOrderAndButtonsNotifyWholeClicks)
{
    CUGButtonType first;
    CUGButtonType second;
    // The return value is the number by which cells refer to the type, so the second type gets the
    // next number and the cell below is given that one.
    EXPECT_EQ(grid.AddCellType(&first), UGCT_FIRSTADDED);
    EXPECT_EQ(grid.AddCellType(&second), UGCT_FIRSTADDED + 1);
    EXPECT_EQ(grid.GetCellType(UGCT_FIRSTADDED + 1), &second);
    grid.QuickSetCellType(4, 1, UGCT_FIRSTADDED + 1);
    grid.QuickSetText(4, 1, QStringLiteral("Del"));
    grid.QuickSetReadOnly(4, 1, true); // buttons work in read-only columns

    Click(4, 1);
    ASSERT_EQ(grid.notices.size(), 1u);
    EXPECT_EQ(grid.notices[0].id, UGCT_FIRSTADDED + 1);
    EXPECT_EQ(grid.notices[0].msg, UGCT_BUTTONCLICK);
    EXPECT_EQ(grid.notices[0].col, 4);
    EXPECT_EQ(grid.notices[0].row, 1);

    // Pressed on the button, released elsewhere: no click.
    QWidget* data = grid.GetDataWindow();
    QTest::mousePress(data, Qt::LeftButton, {}, CellCentre(4, 1));
    QTest::mouseRelease(data, Qt::LeftButton, {}, CellCentre(2, 3));
    // The count is still the 1 left by the whole click above.
    EXPECT_EQ(grid.notices.size(), 1u);
}

} // namespace

namespace {

// Records how each edit ended and turns down exactly one text, "refused", by returning 0. The
// record is made before the verdict, so refused and cancelled edits are counted too.
class EditingGrid : public RecordingGrid {
public:
    int OnEditFinish(int col, long row, const QString& text, BOOL cancel) override
    {
        finished.push_back({text, cancel != 0});
        return text != QStringLiteral("refused");
    }
    std::vector<std::pair<QString, bool>> finished;
};

TEST(GridEditTest, EnterKeepsEscapeDropsAndRefusedTextsStay)
{
    EditingGrid grid;
    grid.CreateGrid(0x50000000, QRect(0, 0, 300, 120), nullptr, 1);
    grid.SetNumberCols(3);
    grid.SetNumberRows(2);
    grid.QuickSetText(1, 0, QStringLiteral("old"));
    grid.show();
    QApplication::processEvents();

    struct Case {
        const char* name;
        const char* typed;
        Qt::Key end;
        const char* after;
    };
    // The cases run in this order on one cell and build on each other: the first replaces "old"
    // with "new", and the other two must leave that "new" in place.
    const Case cases[] = {
        {"Enter keeps the text", "new", Qt::Key_Return, "new"},
        {"Escape drops it", "gone", Qt::Key_Escape, "new"},
        {"a refused text is dropped", "refused", Qt::Key_Return, "new"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(grid.StartEdit(1, 0), UG_SUCCESS) << c.name;
        // The edit box is reached only as the widget that has the focus after StartEdit. The check
        // for null stops the test before keys are sent to nothing.
        QWidget* box = QApplication::focusWidget();
        ASSERT_NE(box, nullptr) << c.name;
        QTest::keyClicks(box, QString::fromLatin1(c.typed)); // replaces the selected text
        QTest::keyClick(box, c.end);
        EXPECT_FALSE(grid.IsEditing()) << c.name;
        EXPECT_EQ(grid.QuickGetText(1, 0), QString::fromLatin1(c.after)) << c.name;
    }
    // One entry for each case, so index 1 is the Escape case.
    ASSERT_EQ(grid.finished.size(), 3u);
    EXPECT_TRUE(grid.finished[1].second) << "Escape is reported as cancelled";

    // A read-only cell must refuse at the start, before an editor opens.
    grid.QuickSetReadOnly(2, 1, true);
    EXPECT_EQ(grid.StartEdit(2, 1), UG_ERROR);
    EXPECT_FALSE(grid.IsEditing());
}

} // namespace

namespace {

TEST_F(GridFixture, KeysMoveTheCurrentCellWithinTheGrid)
{
    // Width 0 hides column 2, so Right from column 1 has to land on column 3.
    grid.SetColWidth(2, 0);
    // Keys go to the data window's parent, the widget that handles them, not to the data window
    // itself.
    QWidget* data = grid.GetDataWindow()->parentWidget();
    struct Step {
        Qt::Key key;
        int col;
        long row;
    };
    // Each step starts where the one before ended. End and Home change only the row: End goes from
    // (0, 1) to (0, 3), and Home from (3, 3) to (3, 0).
    const Step steps[] = {
        {Qt::Key_Down, 0, 0},  // no current cell yet: the first
        {Qt::Key_Down, 0, 1},  {Qt::Key_End, 0, 3},  {Qt::Key_Down, 0, 3}, // stays on the last row
        {Qt::Key_Right, 1, 3}, {Qt::Key_Right, 3, 3}, // over the hidden column
        {Qt::Key_Home, 3, 0},  {Qt::Key_Up, 3, 0},
    };
    // Leaves no current cell, which the first step relies on.
    grid.ClearCurrent();
    for (const Step& s : steps) {
        QTest::keyClick(data, s.key);
        EXPECT_EQ(grid.GetCurrentCol(), s.col) << QTest::toString(s.key);
        EXPECT_EQ(grid.GetCurrentRow(), s.row) << QTest::toString(s.key);
    }
}

} // namespace

namespace {

// Stands in for a real drag, which would wait for a drop: StartDrag only notes the text of the
// selection at that moment and returns 0.
class DragGrid : public RecordingGrid {
public:
    int StartDrag() override
    {
        dragged.push_back(CreateSelectedString());
        return 0;
    }
    std::vector<QString> dragged;
};

TEST(GridDragTest, DraggingARowStartsOneDragOnlyWhenAllowed)
{
    DragGrid grid;
    grid.CreateGrid(0x50000000, QRect(0, 0, 300, 150), nullptr, 1);
    grid.SetNumberCols(2);
    grid.SetNumberRows(3);
    // With whole rows selected, a press in column 0 also puts column 1 into the dragged text.
    grid.setFullRowSelect(QStringLiteral("1"));
    grid.QuickSetText(0, 1, QStringLiteral("005930"));
    grid.QuickSetText(1, 1, QStringLiteral("Samsung"));
    grid.show();
    QApplication::processEvents();
    QWidget* data = grid.GetDataWindow();
    QRect rect;
    grid.GetCellRect(0, 1, &rect);

    // Presses in the middle of row 1, moves down by 12, 24 and 36 pixels with the button held, and
    // releases at the last point.
    auto dragAcross = [&] {
        QTest::mousePress(data, Qt::LeftButton, {}, rect.center());
        for (int step = 1; step <= 3; ++step) {
            const QPoint at = rect.center() + QPoint(0, 12 * step);
            // Built by hand so that the left button appears in buttons() and not in button(),
            // which is how the view recognises a held button.
            QMouseEvent move(QEvent::MouseMove, at, data->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(data, &move);
        }
        QTest::mouseRelease(data, Qt::LeftButton, {}, rect.center() + QPoint(0, 36));
    };

    dragAcross();
    EXPECT_TRUE(grid.dragged.empty()) << "dragging is off by default";
    grid.setUseDragAndDrop(QStringLiteral("1"));
    dragAcross();
    // Three moves in one press may start only one drag, and the first run added nothing.
    ASSERT_EQ(grid.dragged.size(), 1u);
    // The columns of a row are joined by a tab.
    EXPECT_EQ(grid.dragged[0], QStringLiteral("005930\tSamsung"));
}

} // namespace

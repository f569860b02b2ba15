#include "GridFixture.h"

namespace {

constexpr QRgb kHeadBack = 0xFFD4D0C8; // the heading default background

struct HitCase {
    const char* name;
    int x;
    int y;
    int col;
    long row;
};

// Bid over columns 1-3 of the upper heading row; Code over both heading rows of column 0.
class HeadingGridTest : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        grid.QuickSetText(0, -2, QStringLiteral("Code"));
        ASSERT_EQ(grid.JoinCells(0, -2, 0, -1), UG_SUCCESS);
        grid.QuickSetText(1, -2, QStringLiteral("Bid"));
        ASSERT_EQ(grid.JoinCells(1, -2, 3, -2), UG_SUCCESS);
        grid.QuickSetText(1, -1, QStringLiteral("Pri. 1"));
        grid.QuickSetText(2, -1, QStringLiteral("Vol. 1"));
        for (long row = 0; row < 4; ++row)
            grid.QuickSetText(1, row, QString::number(row));
    }
};

TEST_F(HeadingGridTest, PointsResolveToJoinedHeadingsAndToRowsBelowThem)
{
    // y 0 is the first data row's top; the two heading rows lie at -36..-19 and -18..-1.
    const HitCase cases[] = {
        {"upper row inside the joined Bid", 120, -30, 1, -2},
        {"last column of the Bid join", 170, -20, 1, -2},
        {"lower row under Bid", 120, -5, 2, -1},
        {"Code over both rows, upper half", 10, -30, 0, -2},
        {"Code over both rows, lower half", 10, -3, 0, -2},
        {"first data row", 60, 0, 1, 0},
        {"third data row", 60, 45, 1, 2},
        {"column after the join", 210, -30, 4, -2},
    };
    for (const HitCase& c : cases) {
        int col = -9;
        long row = -9;
        EXPECT_EQ(grid.GetCellFromPoint(c.x, c.y, &col, &row), UG_SUCCESS) << c.name;
        EXPECT_EQ(col, c.col) << c.name;
        EXPECT_EQ(row, c.row) << c.name;
    }
    int col = 0;
    long row = 0;
    EXPECT_EQ(grid.GetCellFromPoint(60, 95, &col, &row), UG_ERROR) << "below the last row";
    EXPECT_EQ(grid.GetCellFromPoint(60, -40, &col, &row), UG_ERROR) << "above the headings";
}

TEST_F(HeadingGridTest, HiddenColumnsTakeNoRoom)
{
    grid.SetColWidth(1, 0);
    int col = -1;
    long row = -1;
    ASSERT_EQ(grid.GetCellFromPoint(60, 5, &col, &row), UG_SUCCESS);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(grid.GetColWidth(1), 0);
    grid.SetColWidth(1, 50);
    grid.GetCellFromPoint(60, 5, &col, &row);
    EXPECT_EQ(col, 1);
}

TEST_F(HeadingGridTest, JoinedHeadingIsPaintedAsOneCell)
{
    const QImage head = Grab(true);
    // Between columns 1 and 2 the lower row has its grid line; the joined upper row none.
    EXPECT_NE(head.pixel(99, 27), kHeadBack) << "grid line in the lower row";
    EXPECT_EQ(head.pixel(99, 5), kHeadBack) << "no line inside the join";
    EXPECT_EQ(head.pixel(99, 12), kHeadBack);
    // Code spans both rows: no line between them in column 0.
    EXPECT_EQ(head.pixel(5, 17), kHeadBack);
    EXPECT_NE(head.pixel(60, 17), kHeadBack) << "line under the upper row elsewhere";

    // Undoing the join brings the line back.
    ASSERT_EQ(grid.UnJoinCells(2, -2), UG_SUCCESS);
    EXPECT_NE(Grab(true).pixel(99, 5), kHeadBack);
    EXPECT_EQ(grid.UnJoinCells(2, -2), UG_ERROR);
}

// A heading row of its own height: the rows below it move down with it, the other heading
// row and the data keep theirs, and the height goes with the row when rows are added above.
TEST_F(HeadingGridTest, AHeadingRowOfItsOwnHeight)
{
    ASSERT_EQ(grid.SetTH_RowHeight(-2, 30), UG_SUCCESS);
    EXPECT_EQ(grid.SetTH_RowHeight(0, 30), UG_ERROR);
    EXPECT_EQ(grid.SetTH_RowHeight(-3, 30), UG_ERROR);
    QApplication::processEvents();
    EXPECT_EQ(grid.GetRowHeight(-2), 30);
    EXPECT_EQ(grid.GetRowHeight(-1), 18);
    // The headings now lie at -48..-19 and -18..-1.
    const HitCase cases[] = {
        {"top of the taller row", 120, -46, 1, -2},
        {"bottom of the taller row", 120, -20, 1, -2},
        {"lower row", 120, -10, 2, -1},
        {"first data row", 60, 0, 1, 0},
    };
    for (const HitCase& c : cases) {
        int col = -9;
        long row = -9;
        EXPECT_EQ(grid.GetCellFromPoint(c.x, c.y, &col, &row), UG_SUCCESS) << c.name;
        EXPECT_EQ(col, c.col) << c.name;
        EXPECT_EQ(row, c.row) << c.name;
    }
    grid.setHeadRows(QStringLiteral("3"));
    EXPECT_EQ(grid.GetRowHeight(-3), 18);
    EXPECT_EQ(grid.GetRowHeight(-2), 30);
    ASSERT_EQ(grid.SetTH_RowHeight(-2, 0), UG_SUCCESS);
    EXPECT_EQ(grid.GetRowHeight(-2), 18);
}

TEST_F(HeadingGridTest, HeadingRowsKeepTheRowNextToTheDataWhenTheirNumberChanges)
{
    grid.setHeadRows(QStringLiteral("1"));
    EXPECT_EQ(grid.GetTH_NumberRows(), 1);
    EXPECT_EQ(grid.QuickGetText(1, -1), QStringLiteral("Pri. 1"));
    EXPECT_TRUE(grid.QuickGetText(1, -2).isEmpty());
    int col = -1;
    long row = -1;
    ASSERT_EQ(grid.GetCellFromPoint(60, -5, &col, &row), UG_SUCCESS);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(grid.GetCellFromPoint(60, -25, &col, &row), UG_ERROR);
}

// Joins and row heights set one at a time reach the data view as the grid holds them: a
// later join over an earlier one replaces it, a height of 0 leaves the row as it was.
TEST_F(GridFixture, JoinsAndRowHeightsSetOneByOneReachTheView)
{
    ASSERT_EQ(grid.JoinCells(0, 1, 2, 1), UG_SUCCESS);
    ASSERT_EQ(grid.JoinCells(3, 0, 4, 1), UG_SUCCESS);
    ASSERT_EQ(grid.JoinCells(0, 3, 1, 3), UG_SUCCESS);
    ASSERT_EQ(grid.JoinCells(1, 1, 2, 2), UG_SUCCESS); // over the first join: it goes
    ASSERT_EQ(grid.SetRowHeight(0, 30), UG_SUCCESS);
    ASSERT_EQ(grid.SetRowHeight(2, 26), UG_SUCCESS);
    ASSERT_EQ(grid.SetRowHeight(2, 0), UG_SUCCESS);
    QApplication::processEvents();
    struct Case {
        const char* name;
        int col;
        long row;
        QRect rect;
    };
    const Case cases[] = {
        {"a cell of a join that went", 0, 1, QRect(0, 30, 50, 20)},
        {"the join over it", 2, 2, QRect(50, 30, 100, 46)},
        {"a join over two rows", 4, 0, QRect(150, 0, 100, 50)},
        {"the last join", 1, 3, QRect(0, 76, 100, 20)},
        {"a single cell under a taller row", 2, 0, QRect(100, 0, 50, 30)},
    };
    for (const Case& c : cases) {
        QRect rect;
        ASSERT_EQ(grid.GetCellRect(c.col, c.row, &rect), UG_SUCCESS) << c.name;
        EXPECT_EQ(rect, c.rect) << c.name;
        int col = -1;
        long row = -1;
        ASSERT_EQ(grid.GetCellFromPoint(c.rect.center().x(), c.rect.center().y(), &col, &row), UG_SUCCESS) << c.name;
        int startCol = c.col;
        long startRow = c.row;
        grid.GetJoinStartCell(&startCol, &startRow);
        EXPECT_EQ(col, startCol) << c.name;
        EXPECT_EQ(row, startRow) << c.name;
    }
    EXPECT_EQ(grid.GetRowHeight(2), 20);
}

} // namespace

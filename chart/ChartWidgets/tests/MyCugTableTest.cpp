// The chart grid's tables: sorting by data type with its sort marks, the row highlight by
// type, striping, borders that leave the outer frame alone, and the bulk setters.
#include "MyCugTestSupport.h"

#include "ChartKernel/GdiObjects.h"
#include "platform/GdiColor.h"

namespace {

// Drives a grid of 4 columns and 5 rows, built anew by the fixture for each test, through its
// setters and then reads the cells back. The sort, highlight and border suites each pair a case
// struct with one test body that runs once per case. Rows from 0 up are data; negative rows are
// headings, with -1 next to the data. Highlighting takes two steps: SetHighLightRow chooses the
// row, then DoRowHighLight or a timer tick fired by hand applies it. No test looks at drawn
// pixels.
struct SortCase {
    const char* name;
    short dataType;
    int cellType; // -1: plain; -2: the strength type
    bool descending;
    // Column 1 from row 0 down before the sort; the number of texts also sets the number of rows.
    QStringList texts;
    QStringList sorted;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the struct's
// own namespace. Without it a failing case would be printed as raw bytes.
void PrintTo(const SortCase& c, std::ostream* os)
{
    *os << c.name;
}

class MyCugSortTest : public MyCugFixture, public ::testing::WithParamInterface<SortCase> {};

// Fills column 1, sorts on it and checks two things: the order of the texts, and that the other
// cells of a row moved along with them.
TEST_P(MyCugSortTest, RowsFollowTheDataTypesComparison)
{
    const SortCase& c = GetParam();
    grid->SetNumberRows(c.texts.size());
    for (long row = 0; row < c.texts.size(); ++row) {
        grid->QuickSetText(1, row, c.texts[int(row)]);
        grid->QuickSetText(3, row, QString::number(row)); // travels with its row
        grid->QuickSetDataType(1, row, c.dataType);
        // Only -2 changes the cell type. With -1 the cell keeps the type it has, so the data type
        // alone decides the comparison.
        if (c.cellType == -2)
            grid->QuickSetCellType(1, row, grid->m_nStrengthIndex);
    }
    // A third argument of 1 sorts descending and 0 ascending. The data types must be set before
    // this call, because the comparison depends on them.
    grid->SetDataSorting(1, -1, c.descending ? 1 : 0, 1);
    QStringList sorted;
    for (long row = 0; row < grid->GetNumberRows(); ++row) {
        sorted << grid->QuickGetText(1, row);
        // Column 3 still holds the row's number from before the sort, so it must lead back to the
        // same text. In the first case "10" ends in row 0 with "4" beside it, and texts[4] is
        // "10". Had only column 1 moved, row 0 would still say "0" and lead to "999". Equal texts,
        // as in the Booleans case, may change places without failing.
        EXPECT_EQ(c.texts.value(grid->QuickGetText(3, row).toInt()), sorted.last()) << row;
    }
    EXPECT_EQ(sorted, c.sorted);
}

// In the first case "12,000" and "1,5" compare as "12000" and "15": the second characters decide,
// '2' before '5', so 12,000 comes first although 15 is the smaller number. The lambda turns each
// case name into part of the test name, so names must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(
    Cases, MyCugSortTest,
    ::testing::Values(
        // Thousands separators go, then the texts compare character by character: a longer
        // number can come first; cells without text come last.
        SortCase{"TextsWithSeparators", UGCELLDATA_STRING, -1, false, {"999", "", "12,000", "1,5", "10"}, {"10", "12,000", "1,5", "999", ""}},
        SortCase{"TextsDescendingPutEmptyCellsFirst", UGCELLDATA_STRING, -1, true, {"b", "", "c", "a"}, {"", "c", "b", "a"}},
        SortCase{"Numbers", UGCELLDATA_NUMBER, -1, false, {"999", "12000", "-5", "1000"}, {"-5", "999", "1000", "12000"}},
        SortCase{"NumbersDescending", UGCELLDATA_CURRENCY, -1, true, {"2.5", "10", "3"}, {"10", "3", "2.5"}},
        SortCase{"Booleans", UGCELLDATA_BOOL, -1, false, {"1", "0", "1", "0"}, {"0", "0", "1", "1"}},
        SortCase{"Percentages", UGCELLDATA_PERCENT, -1, false, {"1,000%", "12.5%", "5%"}, {"5%", "12.5%", "1,000%"}},
        // Strength figures lose their thousands separators and compare as the decimals they
        // read as.
        SortCase{"StrengthFigures", UGCELLDATA_STRING, -2, false, {"1.5", "12", "3", "1,200.5", "0.25"},
                 {"0.25", "1.5", "3", "12", "1,200.5"}},
        SortCase{"StrengthFiguresDescending", UGCELLDATA_STRING, -2, true, {"2.75", "10", "-1.5"}, {"10", "2.75", "-1.5"}},
        SortCase{"OtherTypesAsTexts", UGCELLDATA_TIME, -1, false, {"10:30", "", "09:15"}, {"09:15", "10:30", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads the mark stored in a cell. The sort test expects -1 from headings without a mark, not 0.
long long MarkOf(MyCug* grid, int col, long row)
{
    CUGCell cell;
    grid->GetCell(col, row, &cell);
    return cell.GetProperty(MULTICT_MARKTYPE, 0);
}

TEST_F(MyCugFixture, MyCugSortMarksFollowTheLastSortAndMarkTypesMap)
{
    // Two heading rows, -2 and -1, make it visible that a mark goes only to the heading row named
    // in the sort call.
    grid->setHeadRows(QStringLiteral("2"));
    grid->SetDataSorting(2, -1, 1, 0);
    EXPECT_EQ(MarkOf(grid, 2, -1), MULTICT_SORT_DESCENDING);
    // Sorting by another column must also take the mark off column 2, which the loop below checks
    // along with the columns that never had one.
    grid->SetDataSorting(0, -1, 0, 0);
    EXPECT_EQ(MarkOf(grid, 0, -1), MULTICT_SORT_ASCENDING);
    for (int col = 1; col < 4; ++col)
        for (long row : {-2L, -1L})
            EXPECT_EQ(MarkOf(grid, col, row), -1) << col << " " << row;
    // Column 0 is left out of the loop because its row -1 holds the mark; its upper heading cell
    // must still be without one.
    EXPECT_EQ(MarkOf(grid, 0, -2), -1);

    // Pairs of the argument given and the mark stored: 0, 1 and 2 become 101, 102 and 103, while
    // other numbers, here -1, 7 and 301, are stored as they are. One cell takes them all in turn,
    // so each call must replace the mark before it.
    const std::pair<int, long long> marks[] = {{0, 101}, {1, 102}, {2, 103}, {-1, -1}, {7, 7}, {301, 301}};
    for (const auto& mark : marks) {
        grid->SetMultiCTMarkType(1, 1, mark.first);
        EXPECT_EQ(MarkOf(grid, 1, 1), mark.second) << mark.first;
    }
    // The arrow is stored in column 0 of the chosen row only; the other data rows must answer -1.
    grid->InitSelRowState(3, 1);
    for (long row = 0; row < 5; ++row) {
        CUGCell cell;
        grid->GetCell(0, row, &cell);
        EXPECT_EQ(cell.GetProperty(MULTICT_ARROWTYPE, 0), row == 3 ? MULTICT_ARROW_SELECTED : -1) << row;
    }
}

struct HighlightCase {
    const char* name;
    // Type 0 colours the whole row, 1 the first two columns, and 2 colours nothing but still
    // records the row.
    int type;
    std::vector<int> coloured; // the columns of the row that take the highlight colour
};

void PrintTo(const HighlightCase& c, std::ostream* os)
{
    *os << c.name;
}

class MyCugHighlightTest : public MyCugFixture, public ::testing::WithParamInterface<HighlightCase> {};

// Applies a highlight, moves it and removes it, checking the recorded row and the cell colours
// along the way.
TEST_P(MyCugHighlightTest, TheTypeChoosesWhatTakesTheColour)
{
    const HighlightCase& c = GetParam();
    const COLORREF back = 0xFFFFFF, high = 0x90EE90;
    grid->SetGridBackColor(back);
    grid->SetHighLightColor(high);
    grid->SetHighLightType(c.type);
    grid->InitRowHighLight(back, 1);
    // Only cell (1, 2) becomes a chart cell, so column 1 has to be read through a property in row
    // 2, while the other cells show their ordinary background.
    grid->QuickSetCellType(1, 2, grid->m_nChartIndex);

    grid->SetHighLightRow(2);
    grid->DoRowHighLight(1);
    EXPECT_EQ(grid->m_nHighLightedRow, 2);
    for (int col = 0; col < 4; ++col) {
        // An empty list finds nothing, so for type 2 all four columns must keep the plain
        // background.
        const bool coloured = std::find(c.coloured.begin(), c.coloured.end(), col) != c.coloured.end();
        CUGCell cell;
        grid->GetCell(col, 2, &cell);
        // The chart cell takes the colour as its chart background.
        const QColor shown = col == 1 ? ColorFromRef(COLORREF(cell.GetProperty(CHARTCT_BACKCOLOR, back)))
                                      : cell.GetBackColor().GetQColor();
        EXPECT_EQ(shown, ColorFromRef(coloured ? high : back)) << col;
    }
    // Moving the highlight gives the old row its colour back; row -1 removes it.
    grid->SetHighLightRow(4);
    grid->DoRowHighLight(1);
    // Column 0 stands for the row here. With type 2 it was never coloured, so in that case only
    // the recorded row number tells that the highlight moved.
    EXPECT_EQ(BackOf(0, 2), ColorFromRef(back));
    EXPECT_EQ(grid->m_nHighLightedRow, 4);
    grid->SetHighLightRow(-1);
    grid->DoRowHighLight(1);
    EXPECT_EQ(grid->m_nHighLightedRow, -1);
    EXPECT_EQ(BackOf(0, 4), ColorFromRef(back));
}

INSTANTIATE_TEST_SUITE_P(Cases, MyCugHighlightTest,
                         ::testing::Values(HighlightCase{"WholeRow", 0, {0, 1, 2, 3}},
                                           HighlightCase{"FirstTwoColumns", 1, {0, 1}},
                                           HighlightCase{"BookkeepingOnly", 2, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here no test line calls DoRowHighLight: the timer tick alone must bring the colour to the cells.
TEST_F(MyCugFixture, MyCugHighlightTimerRefreshesWhileARowIsSet)
{
    grid->SetHighLightColor(0x0000FF);
    grid->DoSetTimer(100);
    grid->DoSetTimer(500); // runs once
    // The second call neither restarts the timer nor changes its interval, so one start with 100
    // is all that is recorded.
    EXPECT_EQ(timers.started, (std::vector<std::pair<UINT, int>>{{MYCUG_TIMER_HIGHLIGHT, 100}}));
    grid->SetHighLightRow(1);
    // Fire answers false for a timer that is not running, so this also proves that the first
    // DoSetTimer took effect.
    ASSERT_TRUE(Fire(MYCUG_TIMER_HIGHLIGHT));
    EXPECT_EQ(BackOf(2, 1), ColorFromRef(0x0000FF));
    EXPECT_TRUE(timers.IsRunning(MYCUG_TIMER_HIGHLIGHT)) << "the refresh repeats";
    // With 0 as the second argument the highlight ends at once: the timer stops and the row takes
    // the given colour without a further tick.
    grid->InitRowHighLight(0xFFFFFF, 0);
    EXPECT_FALSE(timers.IsRunning(MYCUG_TIMER_HIGHLIGHT));
    EXPECT_EQ(BackOf(2, 1), ColorFromRef(0xFFFFFF));
}

// Colours are COLORREF values with red in the lowest byte, so 0x0000AA is red and 0xCC0000 is
// blue. Each stripe has its own colour, so a cell's colour tells which rule won.
TEST_F(MyCugFixture, MyCugStripesRowsAndColumnsByTheRowIndex)
{
    grid->SetOddRow(1);
    grid->SetOddRowColor(0x0000AA);
    // While only the odd stripe is on, its colour covers both kinds of rows; the even stripe then
    // takes row 1 away from it. Rows count as odd and even from one, so index 0 is odd and index 1
    // is even.
    EXPECT_EQ(BackOf(0, 0), ColorFromRef(0x0000AA));
    EXPECT_EQ(BackOf(0, 1), ColorFromRef(0x0000AA));
    grid->SetEvenRow(1);
    grid->SetEvenRowColor(0x00BB00);
    EXPECT_EQ(BackOf(0, 0), ColorFromRef(0x0000AA));
    EXPECT_EQ(BackOf(0, 1), ColorFromRef(0x00BB00));
    grid->SetEvenCol(1);
    grid->SetEvenColColor(0xCC0000);
    // The even column colour goes by the row index too: in column 2 it shows in row 3 but not in
    // row 2. Where it shows, it wins over the even row colour.
    EXPECT_EQ(BackOf(2, 3), ColorFromRef(0xCC0000));
    EXPECT_EQ(BackOf(2, 2), ColorFromRef(0x0000AA));
    // The highlighted row shows its highlight over the stripes, and gets them back after.
    grid->SetHighLightColor(0x90EE90);
    grid->SetHighLightType(0);
    grid->SetHighLightRow(1);
    grid->DoRowHighLight(1);
    EXPECT_EQ(BackOf(0, 1), ColorFromRef(0x90EE90));
    EXPECT_EQ(BackOf(2, 1), ColorFromRef(0x90EE90));
    // Row 3 has the same stripe as the highlighted row 1 and must not change with it.
    EXPECT_EQ(BackOf(0, 3), ColorFromRef(0xCC0000));
    grid->SetHighLightRow(-1);
    grid->DoRowHighLight(1);
    // The cell returns to the stripe now in force, the column colour, and not to the green it had
    // before column striping was turned on.
    EXPECT_EQ(BackOf(0, 1), ColorFromRef(0xCC0000));
    // Headings are never striped; the grid's own background is white.
    EXPECT_NE(BackOf(0, -1), ColorFromRef(0x0000AA));
    EXPECT_EQ(grid->GetBackgroundColor(), QColor(Qt::white));
}

struct BorderCase {
    const char* name;
    // 0 gives both directions, 1 the lines between rows, 2 the lines between columns, and 3 none.
    int kind;
    // With 1 each inner line belongs to one cell only, the one below or to the right of it; with 0
    // the cells on both sides carry it.
    int once;
    short corners[3][3]; // rows first, middle, last; columns first, middle, last
};

void PrintTo(const BorderCase& c, std::ostream* os)
{
    *os << c.name;
}

class MyCugBorderTest : public MyCugFixture, public ::testing::WithParamInterface<BorderCase> {};

// Border values are sums of 1 for left, 2 for top, 4 for right and 8 for bottom. An inner cell
// with every side has 15; the first cell of the grid has 12, right and bottom, because its left
// and top sides lie on the outer frame.
TEST_P(MyCugBorderTest, OnlyInnerLinesAreGiven)
{
    const BorderCase& c = GetParam();
    CPen pen(0, 1, 0x808080);
    grid->SetGridBorderColorAll(&pen, c.kind, c.once);
    // First, one inner and last row and column, out of five rows and four columns: enough to meet
    // each combination of frame and inner sides.
    const long rows[] = {0, 2, 4};
    const int cols[] = {0, 1, 3};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            CUGCell cell;
            grid->GetCell(cols[k], rows[r], &cell);
            EXPECT_EQ(cell.GetBorder(), c.corners[r][k]) << "row " << rows[r] << " col " << cols[k];
            // The pen's colour is stored even in cells whose border is 0.
            EXPECT_EQ(cell.GetBorderColor().color(), ColorFromRef(0x808080));
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MyCugBorderTest,
    ::testing::Values(BorderCase{"RowsOnce", 1, 1, {{0, 0, 0}, {2, 2, 2}, {2, 2, 2}}},
                      BorderCase{"Rows", 1, 0, {{8, 8, 8}, {10, 10, 10}, {2, 2, 2}}},
                      BorderCase{"ColumnsOnce", 2, 1, {{0, 1, 1}, {0, 1, 1}, {0, 1, 1}}},
                      BorderCase{"Columns", 2, 0, {{4, 5, 1}, {4, 5, 1}, {4, 5, 1}}},
                      BorderCase{"None", 3, 0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                      BorderCase{"GridOnce", 0, 1, {{0, 1, 1}, {2, 3, 3}, {2, 3, 3}}},
                      BorderCase{"Grid", 0, 0, {{12, 13, 9}, {14, 15, 11}, {6, 7, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the same side bits as the data borders, but kind 4 is the one that gives lines in both
// directions here. Row -3 is the topmost of three heading rows.
TEST_F(MyCugFixture, MyCugHeadingBordersCountFromTheTopmostRow)
{
    CPen pen(0, 1, 0x000000);
    grid->setHeadRows(QStringLiteral("3"));
    grid->SetHeadBorderColorAll(&pen, 1);
    auto border = [&](int col, long row) {
        CUGCell cell;
        grid->GetCell(col, row, &cell);
        return cell.GetBorder();
    };
    EXPECT_EQ(border(0, -3), 0);
    // 10 is top and bottom. Row -1 gets 2, its top only, so no line is given on the side towards
    // the data.
    EXPECT_EQ(border(0, -2), 10);
    EXPECT_EQ(border(0, -1), 2);
    grid->SetHeadBorderColorAll(&pen, 4);
    EXPECT_EQ(border(0, -3), 12);
    EXPECT_EQ(border(2, -2), 15);
    EXPECT_EQ(border(3, -1), 3);
    // The count of heading rows is changed before the borders are set again, so row -1, which held
    // 3 or similar values before, must now be written back to 0.
    grid->setHeadRows(QStringLiteral("1"));
    grid->SetHeadBorderColorAll(&pen, 1);
    EXPECT_EQ(border(1, -1), 0) << "a single heading row is the topmost";
}

TEST_F(MyCugFixture, MyCugBulkSettersChangeOnePropertyAndKeepTheRest)
{
    grid->QuickSetText(1, 1, QStringLiteral("A"));
    grid->QuickSetBackColor(1, 1, CColorRes(0x112233));
    grid->GridCellColReadOnly(1, 1);
    // Both calls go over the whole grid after cell (1, 1) has its own text, colour and read-only
    // state. A setter that wrote a fresh cell instead of changing one property would lose them.
    grid->QuickSetParamAll(77);
    grid->QuickSetDataTypeAll(UGCELLDATA_NUMBER);
    CUGCell cell;
    grid->GetCell(1, 1, &cell);
    EXPECT_TRUE(cell.GetReadOnly());
    EXPECT_EQ(cell.GetParam(), 77);
    EXPECT_EQ(cell.GetDataType(), UGCELLDATA_NUMBER);
    EXPECT_EQ(cell.GetText(), QStringLiteral("A"));
    EXPECT_EQ(cell.GetBackColor().GetQColor(), ColorFromRef(0x112233));
    grid->GetCell(2, 1, &cell);
    EXPECT_FALSE(cell.GetReadOnly());
    grid->GridCellRowReadOnly(1, 4);
    grid->GetCell(3, 4, &cell);
    EXPECT_TRUE(cell.GetReadOnly());
    // The 0 lifts the read-only state set through the column above, so the call reaches cells it
    // was not told about singly.
    grid->GridCellAllReadOnly(0);
    grid->GetCell(1, 1, &cell);
    EXPECT_FALSE(cell.GetReadOnly());

    // The tooltip state reaches this cell and the heading, while the plain cell (3, 0) must not
    // even hold the property.
    grid->QuickSetCellType(2, 0, grid->m_nMultiIndex);
    grid->SetMultiCTToolTipState(1);
    grid->GetCell(2, 0, &cell);
    EXPECT_EQ(cell.GetProperty(MULTICT_TOOLTIPSTATE, 0), 1);
    grid->GetCell(2, -1, &cell);
    EXPECT_EQ(cell.GetProperty(MULTICT_TOOLTIPSTATE, 0), 1);
    grid->GetCell(3, 0, &cell);
    EXPECT_FALSE(cell.HasProperty(MULTICT_TOOLTIPSTATE));

    grid->GridCellTextClearAll();
    EXPECT_EQ(grid->QuickGetText(1, 1), QString());
    // A cell without text measures -1, not 0, so callers can tell it from a measured size.
    EXPECT_EQ(grid->GetCellTextWidth(1, 1, nullptr), -1);
    EXPECT_EQ(grid->GetCellTextHeight(1, 1, nullptr), -1);
    grid->QuickSetText(1, 1, QStringLiteral("WWW"));
    // The cell's three letters are compared with one letter measured directly, which avoids fixing
    // a pixel width that depends on the installed fonts.
    EXPECT_GT(grid->GetCellTextWidth(1, 1, nullptr), grid->GetCellTextWidth(QStringLiteral("W"), nullptr));
    EXPECT_GT(grid->GetCellTextHeight(1, 1, nullptr), 0);
    EXPECT_EQ(grid->GetDefFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(grid->GetDefFont().pixelSize(), 14);
}

} // namespace

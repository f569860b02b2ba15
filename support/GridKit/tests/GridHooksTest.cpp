/*
 * Tests the hooks through which a subclass can steer sorting, keys, double clicks, mouse moves and
 * hints, and the drawing of a cell's own borders. HookedGrid overrides those hooks and stores what
 * they receive; the tests send events or sort, then compare the stored calls with the grid's
 * state. Where the default behaviour of a hook matters, a small local subclass of CUGCtrl is used
 * instead.
 */
#include "GridFixture.h"

#include "platform/WinStyles.h"

#include <QMouseEvent>
#include <QToolTip>

namespace {

// A grid that orders by text length, swallows the keys it is told to and records what the
// newer hooks hear.
class HookedGrid : public RecordingGrid {
public:
    // The hook applies the direction itself. For "ccc" and "a" the order is 3 - 1 = 2, so "ccc"
    // comes later; descending turns this into -2.
    int OnSortEvaluate(CUGCell* a, CUGCell* b, int flags) override
    {
        const int order = int(a->GetText().size()) - int(b->GetText().size());
        return (flags & UG_SORT_DESCENDING) ? -order : order;
    }
    void OnKeyDown(int* key, int) override
    {
        // Recorded before the key is cleared, so a swallowed key still shows up in keys. Setting
        // it to 0 tells the view to stop handling the event.
        keys.push_back(*key);
        if (*key == swallowed)
            *key = 0;
    }
    void OnCharDown(int* key, int) override { chars.push_back(*key); }
    void OnTH_DClicked(int col, long row, const QRect&, const QPoint&, int) override { headingDoubles.push_back({col, row}); }
    void OnDClicked(int col, long row, const QRect&, const QPoint&, int) override { doubles.push_back({col, row}); }
    void OnMouseMove(int col, long row, QPoint*, UINT flags, int) override { moves.push_back({col, row, flags}); }
    // Puts its arguments into the text, so a test can read from the tooltip which cell and section
    // were asked for.
    int OnHint(int col, long row, int section, QString* text) override
    {
        *text = QStringLiteral("%1 %2 %3").arg(col).arg(row).arg(section);
        return TRUE;
    }

    // Matches none of the keys the tests send, so by default nothing is swallowed.
    int swallowed = -1;
    std::vector<int> keys;
    std::vector<int> chars;
    std::vector<std::pair<int, long>> headingDoubles;
    std::vector<std::pair<int, long>> doubles;
    struct Move {
        int col;
        long row;
        UINT flags;
    };
    std::vector<Move> moves;
};

class GridHooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.CreateGrid(0x50000000, QRect(0, 0, 320, 200), nullptr, 201);
        grid.SetTH_Height(18);
        grid.SetDefRowHeight(20);
        grid.SetNumberCols(3);
        for (int col = 0; col < 3; ++col)
            grid.SetColWidth(col, 60);
        grid.SetNumberRows(4);
        grid.show();
        QApplication::processEvents();
    }
    QPoint Centre(int col, long row)
    {
        QRect rect;
        grid.GetCellRect(col, row, &rect);
        QPoint centre = rect.center();
        // Moves a heading cell's negative y into the heading window, as the tests click there.
        if (row < 0)
            centre.ry() += grid.GetHeadingWindow()->height();
        return centre;
    }
    // The texts of one column from top to bottom, for comparing the row order after a sort.
    QStringList Column(int col)
    {
        QStringList texts;
        for (long row = 0; row < grid.GetNumberRows(); ++row)
            texts << grid.QuickGetText(col, row);
        return texts;
    }

    HookedGrid grid;
};

TEST_F(GridHooksTest, SortAsksTheHookForEveryOrderAndMovesWholeRows)
{
    // The lengths are 3, 1, 4 and 2, all different, so the expected order has no ties. Column 1
    // holds each row's starting number and shows whether whole rows moved: "a" began in row 1 and
    // "dd" in row 3, hence "1", "3" first.
    const QStringList words{QStringLiteral("ccc"), QStringLiteral("a"), QStringLiteral("bbbb"), QStringLiteral("dd")};
    for (long row = 0; row < 4; ++row) {
        grid.QuickSetText(0, row, words[int(row)]);
        grid.QuickSetText(1, row, QString::number(row));
    }
    grid.SortBy(0, UG_SORT_ASCENDING);
    EXPECT_EQ(Column(0), QStringList({"a", "dd", "ccc", "bbbb"}));
    EXPECT_EQ(Column(1), QStringList({"1", "3", "0", "2"}));
    grid.SortBy(0, UG_SORT_DESCENDING);
    EXPECT_EQ(Column(0), QStringList({"bbbb", "ccc", "dd", "a"}));
}

TEST_F(GridHooksTest, TheHookSeesTheColumnDefaultsUnderTheCells)
{
    CUGCell numbers;
    numbers.SetDataType(UGCELLDATA_NUMBER);
    grid.SetColDefault(2, &numbers);
    // Notes the data types of both cells in each comparison, then leaves the ordering to the
    // default. This grid is never created as a window or shown, since sorting does not need it.
    struct TypeGrid : CUGCtrl {
        std::vector<short> seen;
        int OnSortEvaluate(CUGCell* a, CUGCell* b, int flags) override
        {
            seen.push_back(a->GetDataType());
            seen.push_back(b->GetDataType());
            return CUGCtrl::OnSortEvaluate(a, b, flags);
        }
    } typed;
    typed.SetNumberCols(3);
    typed.SetNumberRows(3);
    typed.SetColDefault(2, &numbers);
    CUGCell own;
    // The cell is fetched, changed and written back, so row 1 has a type of its own while rows 0
    // and 2 have only the column default.
    typed.GetOwnCell(2, 1, &own);
    own.SetDataType(UGCELLDATA_CURRENCY);
    typed.SetCell(2, 1, &own);
    typed.SortBy(2);
    ASSERT_FALSE(typed.seen.empty());
    // A cell without its own type must arrive with the column's number type, not with a blank one.
    // The check after the loop makes sure that the cell's own currency type wins over the default.
    for (short type : typed.seen)
        EXPECT_TRUE(type == UGCELLDATA_NUMBER || type == UGCELLDATA_CURRENCY) << type;
    EXPECT_NE(std::find(typed.seen.begin(), typed.seen.end(), short(UGCELLDATA_CURRENCY)), typed.seen.end());
    // The default keeps ordering numbers as numbers, texts as texts, and a missing cell last.
    CUGCell two, ten, word;
    two.SetText(QStringLiteral("2"));
    ten.SetText(QStringLiteral("10"));
    word.SetText(QStringLiteral("b"));
    // The qualified call skips the override and tests the default directly. As numbers 2 comes
    // before 10; as texts "10" would come before "2", so the sign shows which comparison was used.
    EXPECT_LT(typed.CUGCtrl::OnSortEvaluate(&two, &ten, UG_SORT_ASCENDING), 0);
    EXPECT_GT(typed.CUGCtrl::OnSortEvaluate(&two, &ten, UG_SORT_DESCENDING), 0);
    EXPECT_LT(typed.CUGCtrl::OnSortEvaluate(&ten, &word, UG_SORT_ASCENDING), 0);
    EXPECT_LT(typed.CUGCtrl::OnSortEvaluate(&two, nullptr, UG_SORT_ASCENDING), 0);
    EXPECT_GT(typed.CUGCtrl::OnSortEvaluate(nullptr, &two, UG_SORT_ASCENDING), 0);
}

TEST_F(GridHooksTest, KeysGoToTheHookFirstAndASwallowedKeyMovesNothing)
{
    // Starts in row 1, so that Down has room to move and a swallowed Down can be told from a real
    // one.
    grid.GotoCell(0, 1);
    grid.swallowed = Qt::Key_Down;
    QTest::keyClick(grid.GetDataWindow()->parentWidget(), Qt::Key_Down);
    EXPECT_EQ(grid.GetCurrentRow(), 1);
    grid.swallowed = -1;
    QTest::keyClick(grid.GetDataWindow()->parentWidget(), Qt::Key_Down);
    EXPECT_EQ(grid.GetCurrentRow(), 2);
    QTest::keyClick(grid.GetDataWindow()->parentWidget(), Qt::Key_A);
    // Three entries: the swallowed Down, the Down that moved to row 2, and the letter.
    EXPECT_EQ(grid.keys, std::vector<int>({Qt::Key_Down, Qt::Key_Down, Qt::Key_A}));
    // A moving key types nothing; a letter does.
    EXPECT_EQ(grid.chars, std::vector<int>({'a'}));
}

TEST_F(GridHooksTest, HeadingDoubleClicksAndMovesHaveTheirOwnHooks)
{
    QTest::mouseDClick(grid.GetHeadingWindow(), Qt::LeftButton, {}, Centre(1, -1));
    QTest::mouseDClick(grid.GetDataWindow(), Qt::LeftButton, {}, Centre(2, 1));
    ASSERT_EQ(grid.headingDoubles.size(), 1u);
    // The row is written as -1L because the recorded pairs hold a long, and the two pair types
    // must match.
    EXPECT_EQ(grid.headingDoubles[0], std::make_pair(1, -1L));
    ASSERT_EQ(grid.doubles.size(), 1u);
    EXPECT_EQ(grid.doubles[0], std::make_pair(2, 1L));

    // A plain grid passes heading double clicks on as double clicks with rows below 0.
    struct Plain : CUGCtrl {
        std::vector<long> rows;
        void OnDClicked(int, long row, const QRect&, const QPoint&, int) override { rows.push_back(row); }
    } plain;
    plain.CreateGrid(0x50000000, QRect(0, 0, 200, 100), nullptr, 202);
    plain.SetNumberCols(2);
    plain.SetNumberRows(2);
    plain.show();
    QApplication::processEvents();
    QRect head;
    plain.GetCellRect(0, -1, &head);
    QTest::mouseDClick(plain.GetHeadingWindow(), Qt::LeftButton, {}, head.center() + QPoint(0, plain.GetHeadingWindow()->height()));
    EXPECT_EQ(plain.rows, std::vector<long>({-1}));

    // Moves over the data rows come with the cell and the button flags.
    QWidget* data = grid.GetDataWindow();
    const QPoint at = Centre(1, 2);
    // Left is given as held, not as the button that caused the event; the view passes it on and
    // the hook reports it as MK_LBUTTON.
    QMouseEvent move(QEvent::MouseMove, at, data->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(data, &move);
    ASSERT_FALSE(grid.moves.empty());
    EXPECT_EQ(grid.moves.back().col, 1);
    EXPECT_EQ(grid.moves.back().row, 2);
    EXPECT_EQ(grid.moves.back().flags, UINT(MK_LBUTTON));
}

TEST_F(GridHooksTest, HintsShowOnlyWhileOnAndOwnBordersReplaceTheGridLines)
{
    // One event is sent twice, first with hints off and then with hints on, so the switch is the
    // only difference.
    QHelpEvent tip(QEvent::ToolTip, Centre(2, 0), grid.GetDataWindow()->mapToGlobal(Centre(2, 0)));
    EXPECT_FALSE(grid.GetUseHints());
    QApplication::sendEvent(grid.GetDataWindow(), &tip);
    // "2 0 1" is the hook's text for column 2, row 0, section 1. With hints off only its absence
    // is checked, not what else the tip may hold.
    EXPECT_NE(QToolTip::text(), QStringLiteral("2 0 1"));
    grid.UseHints(TRUE);
    QApplication::sendEvent(grid.GetDataWindow(), &tip);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("2 0 1"));
    // The tooltip is shared by the whole application, so it is hidden before going on.
    QToolTip::hideText();

    // Cell (1, 1) draws only a red left line; its neighbour keeps the grid lines.
    CUGCell own;
    // Only the left border is set, in a colour unlike the grid lines, so single pixels can tell
    // the two apart.
    grid.GetOwnCell(1, 1, &own);
    own.SetBorder(UG_BDR_LTHIN);
    own.SetBorderColor(QPen(QColor(255, 0, 0)));
    grid.SetCell(1, 1, &own);
    QApplication::processEvents();
    const QImage image = grid.GetDataWindow()->grab().toImage();
    QRect cell;
    grid.GetCellRect(1, 1, &cell);
    EXPECT_EQ(QColor(image.pixel(cell.left(), cell.center().y())), QColor(255, 0, 0));
    // The right edge must not have the grid line's colour, because a cell with its own border gets
    // no grid lines.
    EXPECT_NE(QColor(image.pixel(cell.right(), cell.center().y())), grid.GetGridLineColor());
    QRect left;
    grid.GetCellRect(0, 1, &left);
    // The neighbour is checked at the middle of its bottom edge, away from the red line.
    EXPECT_EQ(QColor(image.pixel(left.center().x(), left.bottom())), grid.GetGridLineColor());
}

} // namespace

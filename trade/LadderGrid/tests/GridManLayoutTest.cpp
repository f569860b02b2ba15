/*
 * Checks the layout, colours and small states of a grid manager against a recording ladder
 * control. The column tests share out the client width by weight, the panel tests stack titles,
 * price body and totals and follow the grid window's lifetime, and the colour tests load theme
 * files written on the spot. The last ones cover the depth limits, the market mode, order cells
 * and events. Most tests start from LayoutFixture, whose grid has already been through InitGrid;
 * those about widths and lifetime build their own.
 */
#include "LadderControlFake.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "ResourceStore/ResourceFactory.h"

#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

// The ladder stands before the grid because the grid is constructed with its address and must be
// destroyed first.
struct LayoutFixture {
    RecordingLadder ladder;
    TestLayout grid{&ladder};
    LayoutFixture() { grid.InitGrid(0); }
};

int SumOfWidths(const CGridManBase& grid)
{
    int sum = 0;
    // Adds up every kind, shown or not, so pixels given to a hidden kind or to one without a
    // column would be noticed.
    for (int kind = 0; kind < CGridManBase::KINDS; ++kind)
        sum += grid.GetColWidth(kind);
    return sum;
}

} // namespace

TEST(GridManColumns, KindsThatWereNotAddedHaveNoColumnAndAreSkipped)
{
    LayoutFixture f;
    // The display order is 13 5 15 19 20 16 6 14, so kind 19 is at index 3. Kinds 3 and 91 have no
    // column, and index 8 is one past the last.
    EXPECT_EQ(f.grid.GetColCount(), 8);
    EXPECT_EQ(f.grid.GetColIndex(19), 3);
    EXPECT_EQ(f.grid.GetColKindAt(3), 19);
    EXPECT_EQ(f.grid.GetColIndex(3), -1);
    EXPECT_EQ(f.grid.GetColIndex(91), -1);
    EXPECT_EQ(f.grid.GetColKindAt(8), -1);

    // Showing or hiding a kind without a column touches no cell of any panel.
    CGridPanelBase* titles = f.grid.GetPanel(0);
    QVector<int> before;
    for (int c = 0; c < titles->GetColCount(); ++c)
        before << titles->CellOf(0, c)->Width();
    // These kinds resolve to column -1; used as an index without a check, that would reach outside
    // the row of cells.
    f.grid.ShowColumn(3, 1);
    f.grid.ShowColumns(4, -1, 0);
    for (int c = 0; c < titles->GetColCount(); ++c)
        EXPECT_EQ(titles->CellOf(0, c)->Width(), before[c]) << c;
    EXPECT_EQ(f.grid.GetCellAtPrice(2, 100.0, 3), nullptr);
}

TEST(GridManColumns, WidthsFillTheClientWidthWithTheRemainderOnThePriceColumn)
{
    // At width 400 the weights 10, 40, 50, 60, 30, 50, 40, 10 give 13, 55, 68, 82, 41, 68, 55, 13,
    // which is 395; the missing 5 go to the price column, 82 + 5 = 87. With 13, 14 and 20 hidden
    // the total weight is 240, and at width 250 the price column gets 62 plus a remainder of 2.
    struct Case {
        const char* name;
        int width;
        QVector<int> hidden;
        QVector<int> expected; // by display order: 13 5 15 19 20 16 6 14
    };
    // Total weight 290 (visible); each width is int(weight × width / total).
    const Case cases[] = {
        {"even share", 290, {}, {10, 40, 50, 60, 30, 50, 40, 10}},
        {"rounding remainder to price", 400, {}, {13, 55, 68, 87, 41, 68, 55, 13}},
        {"hidden columns take nothing", 250, {13, 14, 20}, {0, 41, 52, 64, 0, 52, 41, 0}},
    };
    for (const Case& c : cases) {
        RecordingLadder ladder(c.width, 300);
        TestLayout grid(&ladder);
        for (int kind : c.hidden)
            grid.ShowColumn(kind, 0);
        grid.DistributeColumnWidths();
        QVector<int> widths;
        for (int kind : TestLayout::kKinds)
            widths << grid.GetColWidth(kind);
        EXPECT_EQ(widths, c.expected) << c.name;
        // Checked apart from the single widths: the sum must be exact, or a strip at the edge
        // would stay uncovered or be cut off.
        EXPECT_EQ(SumOfWidths(grid), c.width) << c.name;
    }
}

TEST(GridManColumns, NoWeightsShareNothingInsteadOfDividingByZero)
{
    RecordingLadder ladder(300, 300);
    TestLayout grid(&ladder);
    for (int kind : TestLayout::kKinds)
        grid.SetColWeight(kind, 0);
    grid.DistributeColumnWidths();
    EXPECT_EQ(SumOfWidths(grid), 0);
    // The second way to a zero total: the price column has a weight again, but it is hidden like
    // the others and must not count.
    for (int kind : TestLayout::kKinds)
        grid.ShowColumn(kind, 0);
    grid.SetColWeight(19, 5);
    grid.DistributeColumnWidths();
    EXPECT_EQ(SumOfWidths(grid), 0);
}

TEST(GridManPanels, HiddenPanelsKeepTheirPlaceButTakeNoHeight)
{
    LayoutFixture f;
    // The row height is read from the grid, so the rectangles below hold whatever its value is.
    // Titles take two rows from the top, totals one row at the bottom, and the body gets what lies
    // between.
    const int row = f.grid.GetRowHeight();
    CGridPanelBase* titles = f.grid.GetPanel(0);
    CGridPanelBase* body = f.grid.GetPanel(2);
    CGridPanelBase* totals = f.grid.GetPanel(4);
    EXPECT_EQ(titles->GetRect(), CRect(0, 0, 400, 2 * row));
    EXPECT_EQ(body->GetRect(), CRect(0, 2 * row, 400, 600 - row));
    EXPECT_EQ(totals->GetRect(), CRect(0, 600 - row, 400, 600));
    EXPECT_EQ(f.grid.GetPanel(1), nullptr);

    // The hidden titles keep their top at 0 with height 0, and the body moves up and grows by two
    // rows without a separate layout call here.
    titles->SetPanelVisible(0);
    EXPECT_EQ(titles->GetRect(), CRect(0, 0, 400, 0));
    EXPECT_EQ(body->GetRect(), CRect(0, 0, 400, 600 - row));
    EXPECT_EQ(f.grid.GetPanelHeight(2), 600 - row);

    f.grid.OnSize(300, 500);
    EXPECT_EQ(body->GetRect(), CRect(0, 0, 300, 500 - row));
    EXPECT_EQ(totals->GetRect(), CRect(0, 500 - row, 300, 500));
}

TEST(GridManPanels, ReleaseDestroysTheGridWindowAndItsPanels)
{
    RecordingLadder ladder;
    auto* grid = new TestLayout(&ladder);
    // A QPointer turns null when its widget is destroyed, which is how the test sees that
    // ReleaseGrid really deleted the window.
    QPointer<QWidget> window = grid->GetGrid();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parentWidget(), ladder.GetControlWidget());
    grid->ReleaseGrid();
    EXPECT_FALSE(window);
    EXPECT_EQ(grid->GetPanel(2), nullptr);
    EXPECT_EQ(grid->GetShowerMan(), nullptr);
    // The destructor runs on a manager already released and must not destroy anything twice.
    delete grid;

    // A control window that goes first takes the grid window along; the grid manager
    // then has nothing left to destroy.
    auto first = std::make_unique<RecordingLadder>();
    auto later = std::make_unique<TestLayout>(first.get());
    // Destroying the control deletes its child windows, the grid window among them, so the manager
    // must notice this and answer null.
    first.reset();
    EXPECT_EQ(later->GetGrid(), nullptr);
    later.reset();
}

namespace {

// A theme file of that text in the folder.
QString WriteTheme(const QTemporaryDir& dir, const char* text)
{
    const QString file = dir.filePath(u"theme.xml"_qs);
    QFile xml(file);
    // EXPECT rather than ASSERT, as ASSERT can only be used in a function returning void. The file
    // is closed, and so fully written, when the QFile goes out of scope.
    EXPECT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(text);
    return file;
}

} // namespace

TEST(GridManColors, DefaultsApplyWhereTheThemeHasNoColour)
{
    // A theme that knows only colours 12 and 432: every other loaded colour takes its
    // default, these two take the theme's.
    QTemporaryDir dir;
    const QString file = WriteTheme(dir, "<Theme><Color id=\"12\" name=\"GridBack\">#102030</Color>"
                                         "<Color id=\"432\" name=\"Rise\">#C00000</Color></Theme>");
    // The theme is shared by the whole process, so it is reset even if an ASSERT leaves early.
    // Being declared after the folder, the guard runs before the folder is deleted.
    const auto resetTheme = qScopeGuard([] { CResourceFactory::ResetTheme(); });
    ASSERT_TRUE(CResourceFactory::DoThemeChange(file));

    LayoutFixture f;
    f.grid.LoadColors(0);
    // The default belongs to the colour index, not to the resource: resource 292 falls back to
    // 2368548 for index 3, to white for 11 and to black for 33. Indexes 25 and 32 have no
    // resource, shown by -1, and stay 0.
    const struct {
        int index;
        int resourceId;
        COLORREF value;
    } table[] = {
        {0, 12, RGB(0x10, 0x20, 0x30)}, {1, 13, 2368548},    {2, 14, 0xFFFFFF},   {3, 292, 2368548},
        {4, 181, 9803157},   {7, 181, 9803157},   {8, 49, RGB(0x00, 0xB8, 0xFF)},  {9, 359, 15098915},
        {10, 358, 3946470},  {11, 292, 0xFFFFFF}, {12, 433, 0xFF0000}, {13, 432, RGB(0xC0, 0, 0)},
        {18, 351, 16114159}, {19, 350, 15196669}, {20, 352, 0xCCFFFF}, {22, 14, 0xFFFFFF},
        {24, 332, 15198207}, {31, 430, 0xFFFFFF}, {33, 292, 0},        {34, 368, 9399797},
        {25, -1, 0},         {32, -1, 0},
    };
    for (const auto& row : table) {
        EXPECT_EQ(f.grid.GetColor(row.index), row.value) << "colour " << row.index;
        EXPECT_EQ(CGridManBase::ColorResourceId(row.index), row.resourceId) << "colour " << row.index;
    }
    // An index above those of the table answers 0.
    EXPECT_EQ(f.grid.GetColor(35), COLORREF(0));
}

TEST(GridManColors, ColoursLoadedAgainFollowEveryThemeChange)
{
    // One grid loads its colours in the built-in theme, in a theme of two colours, in the
    // built-in one again and in the theme again: each time as a grid made in that theme.
    QTemporaryDir dir;
    const QString file = WriteTheme(dir, "<Theme><Color id=\"12\" name=\"GridBack\">#102030</Color>"
                                         "<Color id=\"432\" name=\"EmptyRise\">#C00000</Color>"
                                         "<Color id=\"14\" name=\"Back\">#0A0B0C</Color></Theme>");
    const auto resetTheme = qScopeGuard([] { CResourceFactory::ResetTheme(); });
    LayoutFixture kept;
    // The fresh grid is made after the theme change and so cannot hold anything from an earlier
    // theme; a colour that the kept grid failed to renew shows up as a difference.
    const auto same = [&kept](const char* where) {
        LayoutFixture fresh;
        fresh.grid.LoadColors(0);
        kept.grid.LoadColors(0);
        for (int index = 0; index < CGridManBase::COLORS; ++index)
            EXPECT_EQ(kept.grid.GetColor(index), fresh.grid.GetColor(index)) << where << " colour " << index;
    };
    same("built-in");
    // Two grids that were both out of date would still agree with each other, so some colours are
    // also compared with fixed values.
    EXPECT_EQ(kept.grid.GetColor(0), RGB(0xD6, 0xDC, 0xE4));
    ASSERT_TRUE(CResourceFactory::DoThemeChange(file));
    same("loaded");
    EXPECT_EQ(kept.grid.GetColor(0), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(kept.grid.GetColor(2), RGB(0x0A, 0x0B, 0x0C));
    // A colour whose name says it is empty counts as missing: its default stays.
    EXPECT_EQ(kept.grid.GetColor(13), COLORREF(255));
    CResourceFactory::ResetTheme();
    same("built-in again");
    EXPECT_EQ(kept.grid.GetColor(2), RGB(0xF2, 0xF2, 0xF2));
    ASSERT_TRUE(CResourceFactory::DoThemeChange(file));
    same("loaded again");
}

TEST(GridManColors, FrameColoursReachEveryCell)
{
    LayoutFixture f;
    f.grid.ApplyGridColors();
    const CDNCell_Base* cell = f.grid.GetCellAt(0, 1, 2);
    ASSERT_NE(cell, nullptr);
    // These are the values the defaults table gives for grid colours 4 and 8.
    EXPECT_EQ(cell->GetColorAt(4), COLORREF(9803157));
    EXPECT_EQ(cell->GetColorAt(8), RGB(0x00, 0xB8, 0xFF));
}

TEST(GridManDepth, DepthIsKeptWithinTheTenLevelsOfTheQuoteTables)
{
    LayoutFixture f;
    EXPECT_EQ(f.grid.GetDepth(), 3);
    // The first number is the depth asked for, the second the depth kept: anything below 1 becomes
    // 1 and anything above 10 becomes 10.
    const int cases[][2] = {{0, 1}, {-4, 1}, {1, 1}, {5, 5}, {10, 10}, {11, 10}, {1000, 10}};
    for (const auto& c : cases) {
        f.grid.SetLevels(c[0], 9, 10);
        EXPECT_EQ(f.grid.GetLevelCount(), c[1]) << c[0];
    }
}

TEST(GridManState, MarketModeOneTurnsStopOrdersOffInTheControlsBag)
{
    LayoutFixture f;
    // Mode 2 leaves the bag empty, which shows that the entry below comes from market kind 1; that
    // kind also moves the mode from 2 to 1.
    f.grid.SetMarketMode(2);
    EXPECT_EQ(f.ladder.bag.GetCount(), 0);
    f.grid.SetMarketKind(1);
    EXPECT_EQ(f.ladder.bag.GetValue(u"_DISABLE_USESTOP_"_qs, QString()), u"1"_qs);
    EXPECT_EQ(f.grid.GetMarketMode(), 1);
}

TEST(GridManState, OrderCellsTakeTheDigitsOfTheMarketMode)
{
    LayoutFixture f;
    CDNCell_Base* cell = f.grid.GetCellAt(0, 0, 1);
    f.grid.InitOrderCell(cell);
    EXPECT_EQ(cell->GetAttr(5), 1);
    EXPECT_EQ(cell->GetAttr(6), 0);
    f.grid.SetMarketMode(2);
    // The cell is initialised again after the mode change, and attribute 6 then goes from 0 to 2.
    f.grid.InitOrderCell(cell);
    EXPECT_EQ(cell->GetAttr(6), 2);
    // A null cell must be accepted without effect.
    f.grid.InitOrderCell(nullptr);
}

TEST(GridManState, EventsWithoutAFormAnswerEmpty)
{
    LayoutFixture f;
    f.ladder.form.userEventAnswer = u"OK"_qs;
    EXPECT_EQ(f.grid.RaiseEvent(7, u"x"_qs), u"OK"_qs);
    f.ladder.withForm = false;
    EXPECT_EQ(f.grid.RaiseEvent(7, u"x"_qs), QString());
    // The form still holds a single event, so the second one was not sent to it.
    EXPECT_EQ(f.ladder.form.Texts(7), QStringList{u"x"_qs});
}

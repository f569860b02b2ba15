/*
 * Checks the grid control through text properties, real mouse clicks and window messages.
 * Properties are read back both as text and from the grid's own state, clicks on a cell are
 * followed to the script record, and timers set on the window handle are followed to the virtual
 * OnTimer. A click needs a created and shown grid, because the cell's rectangle is looked up in
 * the live layout.
 */
#include "FormControls/UGridCtrl.h"

#include "PropertyAccess.h"
#include "StdControlFixture.h"

#include <algorithm>
#include <vector>

namespace {

class UGridCtrlTest : public StdControlFixture {
protected:
    UGridCtrlTest()
    {
        grid.SetName(QStringLiteral("grid1"));
        grid.m_rcReal = CRealRect(10, 10, 310, 210);
        grid.InitTypeLibrary();
    }
    void ClickCell(int col, long row)
    {
        // The rectangle is used in the data window's own coordinates, and its centre keeps the
        // click off the cell's borders. When the lookup fails, the helper returns without
        // clicking.
        QRect rect;
        ASSERT_EQ(grid.GetCellRect(col, row, &rect), UG_SUCCESS);
        QTest::mouseClick(grid.GetDataWindow(), Qt::LeftButton, {}, rect.center());
    }

    CUGridCtrl grid;
};

TEST_F(UGridCtrlTest, TextPropertiesSetTheGrid)
{
    SetProp(grid, "HeadRows", QStringLiteral("2"));
    SetProp(grid, "Cols", QStringLiteral("4"));
    SetProp(grid, "Rows", QStringLiteral("3"));
    SetProp(grid, "CheckBoxColumn", QStringLiteral("0"));
    SetProp(grid, "UseDragAndDrop", QStringLiteral("1"));
    EXPECT_EQ(grid.GetTH_NumberRows(), 2);
    EXPECT_EQ(grid.GetNumberCols(), 4);
    EXPECT_EQ(grid.GetNumberRows(), 3);
    EXPECT_EQ(PropOf(grid, "HeadRows"), QStringLiteral("2"));
    EXPECT_EQ(PropOf(grid, "CheckBoxColumn"), QStringLiteral("0"));
    EXPECT_EQ(PropOf(grid, "UseDragAndDrop"), QStringLiteral("1"));
    CUGCell cell;
    // Column 0 was named as CheckBoxColumn, so the cell's type shows that the property reached the
    // cells and not just its own text.
    grid.GetCell(0, 1, &cell);
    EXPECT_EQ(cell.GetCellType(), UGCT_CHECKBOX);
}

TEST_F(UGridCtrlTest, WindowSitsInTheFormAndClicksBecomeScriptEvents)
{
    grid.setCols(QStringLiteral("4"));
    grid.setRows(QStringLiteral("3"));
    ASSERT_EQ(grid.Create(parent.hwnd(), &form, 200), 1);
    EXPECT_EQ(grid.parentWidget(), &parent);
    EXPECT_EQ(grid.geometry().topLeft(), QPoint(10, 10));
    EXPECT_TRUE(IsWindow(grid.GetHwnd()));
    ShowActive();

    ClickCell(2, 1);
    const QStringList events = Events();
    ASSERT_TRUE(events.contains(QStringLiteral("OnBodyLButtonDown")));
    ASSERT_TRUE(events.contains(QStringLiteral("OnBodyLButtonUp")));
    // The arguments are the column, then the row.
    EXPECT_EQ(ArgsOf(QStringLiteral("OnBodyLButtonUp")), (QVariantList{2, 1}));
    EXPECT_EQ(grid.GetCurrentRow(), 1);
}

// Records the ids in order of arrival, so a test can tell a sent message from a running timer.
class TickingGrid : public CUGridCtrl {
public:
    void OnTimer(UINT_PTR id) override { ticks.push_back(id); }
    std::vector<UINT_PTR> ticks;
};

TEST_F(UGridCtrlTest, TimersOnTheGridHandleReachOnTimer)
{
    TickingGrid ticking;
    ticking.m_rcReal = CRealRect(0, 0, 100, 100);
    ASSERT_EQ(ticking.Create(parent.hwnd(), &form, 200), 1);
    // SendMessage delivers before it returns, so 1111 is recorded ahead of the first tick of timer
    // 7; the check of the front entry relies on that.
    SendMessage(ticking.GetHwnd(), WM_TIMER, 1111, 0);
    ASSERT_EQ(SetTimer(ticking.GetHwnd(), 7, 10), UINT_PTR(7));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::count(ticking.ticks.begin(), ticking.ticks.end(), UINT_PTR(7)) > 0; }));
    KillTimer(ticking.GetHwnd(), 7);
    EXPECT_EQ(ticking.ticks.front(), UINT_PTR(1111));
}

} // namespace

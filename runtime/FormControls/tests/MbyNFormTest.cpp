/*
 * Drives an m-by-n grid whose cells each host a screen of their own, checking its size arithmetic,
 * resizing, message routing and saved state. A test fills the grid's members, calls Create, then
 * acts through the ways a screen reaches it: link text, kept values, script properties and script
 * methods. The fixture's app records which screens were opened, made and closed, and each hosted
 * form records what was applied to it, so results are read from those records as well as from the
 * grid.
 */
#include "CommonKit/TypeInfo.h"
#include "FormControls/MbyNForm.h"
#include "HostingFixture.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"

namespace {

class MbyNFormTest : public HostingFixture {
protected:
    // Clears the cap from the shared settings store, which outlives the test object; otherwise the
    // 4 set by the cap test would still hold when a later test builds a larger grid.
    ~MbyNFormTest() override { CMemoryImpl::SetValue(QStringLiteral("MbyN"), QStringLiteral("MaxRowCol"), {}); }

    // Writes the members directly, before the window exists, so Create sees the final size and
    // file name and opens the cells in one go.
    bool Create(int rows, int cols)
    {
        grid.SetName(QStringLiteral("grid1"));
        grid.m_nRowCount = rows;
        grid.m_nColCount = cols;
        grid.m_strFileName = QStringLiteral("0101");
        return grid.Create(parent.hwnd(), &form, 1) == 1;
    }
    // Gives -1 for a method name the grid does not know, which keeps that case apart from the 0 of
    // a refused call. The script result itself is dropped.
    int Call(const char* name, QVariantList args)
    {
        void* result = nullptr;
        CTypeInfo* info = grid.GetTypeInfo(QString::fromLatin1(name));
        return info ? info->doFunction(&grid, &args, info->GetFormat(), result) : -1;
    }
    // Indexes run row by row: in a grid of 2 columns, row 1 column 0 is cell 2. The cast relies on
    // the fixture hosting a HostedTestForm in the cells.
    HostedTestForm* Cell(int index)
    {
        return static_cast<HostedTestForm*>(grid.CellManager()->m_list.FormOfCell(index));
    }

    // As a member of the derived class it is destroyed before the fixture's parent window and
    // form, which it was created on.
    CMbyNForm grid;
};

TEST_F(MbyNFormTest, TheGridSizesItselfFromTheCellSizeAndTheGap)
{
    // A cell is 200 by 100 and the gap also runs around the outside. With 2 rows, 3 columns and
    // gap 2 the control is 3*200 + 4*2 = 608 wide and 2*100 + 3*2 = 206 high; cell 5 is row 1,
    // column 2, so it starts at 2 + 2*202 = 406 and 2 + 102 = 104.
    struct Case {
        int rows, cols, gap;
        QRect control;
        int cell;
        CRect cellRect;
    };
    const Case cases[] = {
        {2, 3, 2, QRect(0, 0, 608, 206), 5, CRect(406, 104, 606, 204)},
        {2, 3, 2, QRect(0, 0, 608, 206), 0, CRect(2, 2, 202, 102)},
        {1, 1, 0, QRect(0, 0, 200, 100), 0, CRect(0, 0, 200, 100)},
        {2, 2, 5, QRect(0, 0, 415, 215), 3, CRect(210, 110, 410, 210)},
    };
    for (const Case& c : cases) {
        CMbyNForm one;
        one.m_nRowCount = c.rows;
        one.m_nColCount = c.cols;
        one.m_nGapWidth = c.gap;
        one.m_strFileName = QStringLiteral("0101");
        ASSERT_EQ(one.Create(parent.hwnd(), &form, 1), 1);
        EXPECT_EQ(one.Window()->geometry(), c.control) << c.rows << "x" << c.cols << " gap " << c.gap;
        IFormCtrl* cell = one.CellManager()->m_list.FormOfCell(c.cell);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetFormRect(), c.cellRect) << "cell " << c.cell;
        EXPECT_EQ(static_cast<HostedTestForm*>(cell)->window->geometry(), c.cellRect.ToQRect());
    }
    // The app's record runs on across the four cases, one opened screen per cell.
    EXPECT_EQ(app.opened.size(), 6 + 6 + 1 + 4);
    // The file name 0101 is a screen code here: it resolves to a path and is also passed on as the
    // TR code.
    EXPECT_TRUE(app.opened.at(0).path.endsWith(QStringLiteral("/Quote.xml")));
    EXPECT_EQ(app.opened.at(0).trCode, QStringLiteral("0101"));
}

TEST_F(MbyNFormTest, ShrinkingTheGridClosesOnlyTheCellsBeyondIt)
{
    ASSERT_TRUE(Create(3, 3));
    ASSERT_EQ(app.made.size(), 9u);
    // The link text carries rows, then columns, after the tab. Keeping 3 columns leaves cells 0 to
    // 5 at the same row and column, so they need no new form.
    QString text = QStringLiteral("$MBYN$\t2,3");
    grid.ApplyLinkInfo(LINKINFO_SCOPE_FORM, text);
    // Cells are closed from the last one back, so the order in this list matters.
    EXPECT_EQ(app.closed, (QList<IFormCtrl*>{app.Made(8), app.Made(7), app.Made(6)}));
    EXPECT_EQ(grid.CellManager()->m_list.CellCount(), 6);
    EXPECT_EQ(grid.Window()->geometry(), QRect(0, 0, 608, 206));
    EXPECT_EQ(Cell(5), app.Made(5)) << "the others keep their forms";
}

TEST_F(MbyNFormTest, SendArgReachesTheSelectedOrTheAddressedCell)
{
    ASSERT_TRUE(Create(2, 2));
    // The arguments are row, column and text; row -1 addresses the selected cell.
    EXPECT_EQ(Call("SendArg", {-1, 0, QStringLiteral("a")}), 1);
    EXPECT_EQ(Cell(0)->applied, (QList<QPair<int, QString>>{{5, QStringLiteral("a")}})) << "cell 0 until a click";
    EXPECT_EQ(Call("SendArg", {1, 0, QStringLiteral("b")}), 1);
    EXPECT_EQ(Cell(2)->applied, (QList<QPair<int, QString>>{{5, QStringLiteral("b")}}));
    // Row 2 does not exist in a grid of 2 rows, yet the call still answers 1. That the text went
    // nowhere shows in the total counted below.
    EXPECT_EQ(Call("SendArg", {2, 0, QStringLiteral("c")}), 1) << "outside the grid: nobody";

    // A click inside cell 3 selects it; link information then goes there.
    grid.SelectAt(CPoint(300, 150));
    // With the default gap of 2, cell 3 spans 204 to 404 across and 104 to 204 down, so the point
    // (300, 150) lies inside it.
    EXPECT_EQ(grid.GetSelectedForm(), Cell(3));
    QString text = QStringLiteral("005930");
    grid.ApplyLinkInfo(LINKINFO_SCOPE_GROUP, text);
    EXPECT_EQ(Cell(3)->applied, (QList<QPair<int, QString>>{{3, QStringLiteral("005930")}}));
    // Counting over all cells catches a text delivered twice or to the wrong cell: "a", "b" and
    // the link text make 3, while "c" must add nothing.
    int delivered = 0;
    for (int i = 0; i < 4; ++i)
        delivered += int(Cell(i)->applied.size());
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(Call("SendArg", {QStringLiteral("x")}), 0) << "unparsable arguments";
}

TEST_F(MbyNFormTest, RowsAndColumnsAboveTheCapAreRefusedAndLogged)
{
    ASSERT_TRUE(Create(1, 1));
    LogCapture log;
    // The cases run in order on one grid, so rows and cols are the size after the step. A refused
    // step repeats the size of the step before it.
    struct Case {
        const char* how;
        std::function<void()> apply;
        int rows, cols;
    };
    const Case cases[] = {
        {"link 3,2", [&] { QString t = QStringLiteral("$MBYN$\t3,2"); grid.ApplyLinkInfo(LINKINFO_SCOPE_FORM, t); }, 3, 2},
        {"link 0,2", [&] { QString t = QStringLiteral("$MBYN$\t0,2"); grid.ApplyLinkInfo(LINKINFO_SCOPE_FORM, t); }, 3, 2},
        {"link 21,2", [&] { QString t = QStringLiteral("$MBYN$\t21,2"); grid.ApplyLinkInfo(LINKINFO_SCOPE_FORM, t); }, 3, 2},
        {"kept 2,25", [&] { grid.OnLoadKeepValue(QStringLiteral("MbyN"), QStringLiteral("2,25"), 0); }, 3, 2},
        {"kept 2,2", [&] { grid.OnLoadKeepValue(QStringLiteral("MbyN"), QStringLiteral("2,2"), 0); }, 2, 2},
        {"script 500", [&] { EXPECT_EQ(setProperty(grid, "RowCount", QStringLiteral("500")), 0); }, 2, 2},
        {"script 20", [&] { EXPECT_EQ(setProperty(grid, "ColCount", QStringLiteral("20")), 1); }, 2, 20},
    };
    for (const Case& c : cases) {
        c.apply();
        EXPECT_EQ(grid.m_nRowCount, c.rows) << c.how;
        EXPECT_EQ(grid.m_nColCount, c.cols) << c.how;
    }
    // The three records come from 21, 25 and 500, which exceed the default cap of 20. The zero in
    // "0,2" is refused too, but without a record.
    EXPECT_EQ(log.Texts(QStringLiteral("MbyNForm")).size(), 3);
    // The largest size accepted so far is 2 by 20, so a refused size must not have left extra
    // cells behind.
    EXPECT_LE(grid.CellManager()->m_list.CellCount(), 40);

    // The cap is a setting.
    CMemoryImpl::SetValue(QStringLiteral("MbyN"), QStringLiteral("MaxRowCol"), QStringLiteral("4"));
    // The new cap applies to the next value set, not to the present size: the grid still has 20
    // columns here, and 5 is refused although it would shrink it.
    EXPECT_EQ(setProperty(grid, "ColCount", QStringLiteral("5")), 0);
    EXPECT_EQ(setProperty(grid, "ColCount", QStringLiteral("4")), 1);
}

TEST_F(MbyNFormTest, TheKeptValueIsTheGridSizeAndOtherItemsAreNotTheGrids)
{
    ASSERT_TRUE(Create(2, 3));
    QString value;
    EXPECT_EQ(grid.OnSaveKeepValue(QStringLiteral("MbyN"), value, 0), 1);
    // The same "rows,columns" form that OnLoadKeepValue reads back.
    EXPECT_EQ(value, QStringLiteral("2,3"));
    EXPECT_EQ(grid.OnSaveKeepValue(QStringLiteral("Other"), value, 0), 0);
    EXPECT_EQ(grid.OnLoadKeepValue(QStringLiteral("Other"), QStringLiteral("1,1"), 0), 0);
    // The 0 above could hide a size that was applied anyway; the row count shows that "1,1" was
    // not.
    EXPECT_EQ(grid.m_nRowCount, 2);
}

TEST_F(MbyNFormTest, AnEmptyFileNameLeavesTheCellsEmptyAndAMissingScreenIsReported)
{
    grid.m_nRowCount = 1;
    grid.m_nColCount = 2;
    ASSERT_EQ(grid.Create(parent.hwnd(), &form, 1), 1);
    // Create succeeds without a file name: the grid gets its window and opens no screen.
    EXPECT_TRUE(app.opened.isEmpty());
    app.missing << QStringLiteral("Nope.xml");
    setProperty(grid, "FileName", QStringLiteral("Nope"));
    // Both cells would fail on the missing file, but the user sees one message box rather than one
    // per cell.
    ASSERT_EQ(boxes.size(), 1) << "the first failure stops the walk";
    EXPECT_TRUE(boxes.at(0).endsWith(QStringLiteral("/Nope.xml (TrCode: NULL)")));
    // A failed load must not block a later one: the next valid name fills both cells.
    setProperty(grid, "FileName", QStringLiteral("0101"));
    EXPECT_NE(Cell(0), nullptr);
    EXPECT_NE(Cell(1), nullptr);
    // One row of two cells: 2*200 + 3*2 = 406 wide, 100 + 2*2 = 104 high.
    EXPECT_EQ(grid.Window()->geometry(), QRect(0, 0, 406, 104));
}

} // namespace

#include "GridFakes.h"

#include "LadderGrid/DNCellClass.h"
#include "LadderGrid/HogaScrollBar.h"
#include "LadderGrid/ScrollBarMessages.h"

#include "ResourceStore/ColorRes.h"
#include "platform/GdiColor.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

CRect RectOf(const CGridPanelBase* panel, int row, int col)
{
    const CDNCell_Base* cell = panel->CellOf(row, col);
    return cell ? cell->GetRect() : CRect(-1, -1, -1, -1);
}

// A cell that counts how often it is told that it moved (a combo cell places its editor
// then).
class MoveCountingCell : public CDNCell_Base {
public:
    static const CDNCellClass* Class()
    {
        static const CDNCellClass cls("MoveCountingCell", [] { return static_cast<CDNCell_Base*>(new MoveCountingCell); });
        return &cls;
    }
    const CDNCellClass* GetClass() const override { return Class(); }
    void OnMoved() override { ++moves; }
    int moves = 0;
};

// A cell whose extras paint a 6-pixel square over the left edge of its right neighbour.
class OverhangCell : public CDNCell_Base {
public:
    static const CDNCellClass* Class()
    {
        static const CDNCellClass cls("OverhangCell", [] { return static_cast<CDNCell_Base*>(new OverhangCell); });
        return &cls;
    }
    const CDNCellClass* GetClass() const override { return Class(); }
    void DrawExtras(QPainter* dc) override
    {
        dc->fillRect(GetRect().right - 3, GetRect().top + 7, 6, 6, QColor(0, 200, 0));
    }
};

} // namespace

TEST(Panel, BuildPlacesCellsByColumnWidthsAndRowHeight)
{
    GridFixture f;
    const CGridPanelBase* p = f.Panel(2);
    EXPECT_EQ(p->GetRowCount(), 60);
    EXPECT_EQ(p->GetColCount(), 6);
    EXPECT_EQ(p->GetTotalWidth(), 220);
    EXPECT_EQ(p->GetTotalHeight(), 1200);
    EXPECT_EQ(p->GetLastUsedColumn(), 5);
    struct Case {
        int row, col;
        CRect rect;
    };
    const Case cases[] = {{0, 0, {0, 0, 40, 20}}, {0, 2, {90, 0, 150, 20}}, {7, 3, {150, 140, 180, 160}},
                          {59, 5, {200, 1180, 220, 1200}}};
    for (const Case& c : cases) {
        EXPECT_EQ(RectOf(p, c.row, c.col), c.rect) << c.row << "," << c.col;
        const CCellXY& a = p->CellOf(c.row, c.col)->GetAddress();
        EXPECT_EQ(a, (CCellXY{c.row, c.col, 2}));
        EXPECT_EQ(p->CellOf(c.row, c.col)->GetPanel(), p);
    }
    EXPECT_EQ(p->CellOf(60, 0), nullptr);
    EXPECT_EQ(p->CellOf(0, -1), nullptr);
    EXPECT_EQ(p->CellOf(0, 6), nullptr);

    // Without a grid window a panel builds nothing; an empty panel reports zeros.
    CGridPanelBase loose;
    loose.SetGridManager(&f.manager);
    loose.BuildGrid(CDNCell_Base::Class(), 3, 3);
    EXPECT_EQ(loose.GetRowCount(), 0);
    EXPECT_EQ(loose.GetColCount(), 0);
    EXPECT_EQ(loose.GetTotalWidth(), 0);
    EXPECT_EQ(loose.GetTotalHeight(), 0);
    EXPECT_EQ(loose.GetLastUsedColumn(), -1);
    EXPECT_EQ(loose.GetRowHeightOf(0), 0);
    EXPECT_EQ(loose.HitTest(5, 5), nullptr);
}

TEST(Panel, AddAndDeleteRowsKeepCellsStacked)
{
    GridFixture f;
    CGridPanelBase* p = f.Panel(0);
    f.manager.rowHeight = 25;
    EXPECT_EQ(p->AddRow(), 1);
    EXPECT_EQ(p->AddRow(), 2);
    EXPECT_EQ(RectOf(p, 1, 1), CRect(40, 20, 90, 45));
    EXPECT_EQ(RectOf(p, 2, 1), CRect(40, 45, 90, 70));
    p->CellOf(2, 1)->SetText(QStringLiteral("third"), 0);

    p->DeleteRow(1);
    EXPECT_EQ(p->GetRowCount(), 2);
    // The row below moves up by the deleted row's height and takes its number.
    EXPECT_EQ(RectOf(p, 1, 1), CRect(40, 20, 90, 45));
    EXPECT_EQ(p->CellOf(1, 1)->GetRawText(), QStringLiteral("third"));
    EXPECT_EQ(p->CellOf(1, 1)->GetAddress(), (CCellXY{1, 1, 0}));
    p->DeleteRow(5);
    p->DeleteRow(-1);
    EXPECT_EQ(p->GetRowCount(), 2);
    p->ClearRows();
    EXPECT_EQ(p->GetRowCount(), 0);
}

TEST(Panel, ReplaceKeepsPlaceAndAddress)
{
    GridFixture f;
    CGridPanelBase* p = f.Panel(2);
    const CDNCellClass* hoga = CDNCellClass::FromName(QStringLiteral("CDNCell_Hoga"));
    ASSERT_NE(hoga, nullptr);
    const CRect before = RectOf(p, 4, 2);
    CDNCell_Base* cell = p->ReplaceCell(4, 2, hoga);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(p->CellOf(4, 2), cell);
    EXPECT_EQ(cell->GetClass(), hoga);
    EXPECT_EQ(cell->GetRect(), before);
    EXPECT_EQ(cell->GetAddress(), (CCellXY{4, 2, 2}));
    EXPECT_EQ(cell->GetPanel(), p);
    EXPECT_EQ(f.grid.CellAtRef(4, 2, 2), cell);

    EXPECT_EQ(p->ReplaceCell(60, 2, hoga), nullptr);
    EXPECT_EQ(p->ReplaceCell(4, 2, nullptr), nullptr);

    // Ranges walk either way and stop at the grid's edge.
    p->ReplaceColumnCells(1, 3, 1, hoga);
    p->ReplaceRowCells(9, 5, 4, hoga);
    for (const auto& [row, col] : {std::pair{1, 1}, {2, 1}, {3, 1}, {9, 4}, {9, 5}})
        EXPECT_EQ(p->CellOf(row, col)->GetClass(), hoga) << row << "," << col;
    EXPECT_EQ(p->CellOf(4, 1)->GetClass(), CDNCell_Base::Class());
    EXPECT_EQ(p->CellOf(9, 3)->GetClass(), CDNCell_Base::Class());
}

TEST(Panel, MergedCellsShowTheFirstCellsTextAndColours)
{
    GridFixture f;
    CGridPanelBase* p = f.Panel(4);
    const QString texts[6] = {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs, u"f"_qs};
    for (int c = 0; c < 6; ++c) {
        p->CellOf(0, c)->SetText(texts[c], 0);
        p->CellOf(0, c)->SetBackColor(RGB(c, c, c));
        p->CellOf(0, c)->SetTextColor(RGB(0, 0, c));
    }
    p->MergeRowCells(0, 4, 2, 1);
    for (int c = 2; c <= 4; ++c) {
        const CDNCell_Base* cell = p->CellOf(0, c);
        EXPECT_EQ(cell->GetRawText(), u"c"_qs) << c;
        EXPECT_EQ(cell->GetBackColor(), RGB(2, 2, 2)) << c;
        EXPECT_EQ(cell->GetTextColor(), RGB(0, 0, 2)) << c;
        EXPECT_TRUE(cell->IsMerged());
        EXPECT_EQ(cell->PaintRect(), CRect(90, 0, 200, 20));
    }
    EXPECT_EQ(p->CellOf(0, 1)->GetRawText(), u"b"_qs);
    EXPECT_EQ(p->CellOf(0, 5)->GetRawText(), u"f"_qs);

    // Unmerging drops the children; texts stay until the owner writes them again.
    p->MergeRowCells(0, 2, 4, 0);
    for (int c = 2; c <= 4; ++c) {
        EXPECT_FALSE(p->CellOf(0, c)->IsMerged());
        EXPECT_EQ(p->CellOf(0, c)->GetRawText(), u"c"_qs);
    }

    CGridPanelBase* prices = f.Panel(2);
    prices->CellOf(3, 0)->SetText(u"top"_qs, 0);
    prices->MergeColumnCells(0, 5, 3, 1);
    EXPECT_EQ(prices->CellOf(5, 0)->GetRawText(), u"top"_qs);
    EXPECT_EQ(prices->CellOf(4, 0)->PaintRect(), CRect(0, 60, 40, 120));
}

TEST(Panel, WidthsHeightsColoursAndAttributes)
{
    GridFixture f;
    CGridPanelBase* p = f.Panel(2);
    p->SetColumnWidth(1, 70);
    EXPECT_EQ(RectOf(p, 10, 1), CRect(40, 200, 110, 220));
    EXPECT_EQ(RectOf(p, 10, 2), CRect(110, 200, 170, 220));
    EXPECT_EQ(RectOf(p, 10, 5), CRect(220, 200, 240, 220));

    p->SetRowHeight(2, 30);
    EXPECT_EQ(RectOf(p, 2, 0), CRect(0, 40, 40, 70));
    EXPECT_EQ(RectOf(p, 3, 0), CRect(0, 70, 40, 90));
    p->SetRowHeight(60, 30);
    EXPECT_EQ(p->GetTotalHeight(), 1210);

    // Rows from 2 on are stacked again at 15 pixels; the rows above keep their places.
    p->SetRowHeights(2, 15);
    EXPECT_EQ(RectOf(p, 1, 0), CRect(0, 20, 40, 40));
    EXPECT_EQ(RectOf(p, 2, 0), CRect(0, 40, 40, 55));
    EXPECT_EQ(RectOf(p, 59, 3), CRect(170, 895, 200, 910));

    p->SetRowBackColor(7, 4, 1, RGB(9, 9, 9));
    p->SetRowTextColor(7, 9, 5, RGB(8, 8, 8));
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(p->CellOf(7, c)->GetBackColor(), c >= 1 && c <= 4 ? RGB(9, 9, 9) : 0xFFFFFFu) << c;
        EXPECT_EQ(p->CellOf(7, c)->GetTextColor(), c == 5 ? RGB(8, 8, 8) : 0u) << c;
    }
    p->SetColumnBackColor(3, RGB(7, 7, 7));
    p->SetColumnTextColor(3, RGB(6, 6, 6));
    EXPECT_EQ(p->CellOf(0, 3)->GetBackColor(), RGB(7, 7, 7));
    EXPECT_EQ(p->CellOf(59, 3)->GetTextColor(), RGB(6, 6, 6));
    // Attributes go by column kind: kind 19 is column 2.
    p->SetColumnAttr(19, 6, 2);
    p->SetColumnAttr(99, 6, 3);
    EXPECT_EQ(p->CellOf(30, 2)->GetAttr(6), 2);
    EXPECT_EQ(p->CellOf(30, 1)->GetAttr(6), 0);
}

// Widths set in a batch (nested, through the grid's guard) place every cell where the same
// widths set one by one place it, also in a row whose cells are merged.
TEST(Panel, BatchedColumnWidthsPlaceCellsAsWidthsSetOneByOne)
{
    const QList<std::pair<int, int>> widths = {{1, 70}, {3, 10}, {0, 25}, {1, 50}, {5, 33}, {2, 60}, {4, 0}};
    GridFixture single;
    GridFixture batched;
    for (GridFixture* f : {&single, &batched})
        f->Panel(2)->MergeRowCells(7, 1, 3, 1);
    for (const auto& [column, width] : widths)
        for (int index : {0, 2, 4})
            single.Panel(index)->SetColumnWidth(column, width);
    {
        const CHOGridBase::ColumnWidthBatch outer(&batched.grid);
        {
            const CHOGridBase::ColumnWidthBatch inner(&batched.grid);
            for (const auto& [column, width] : widths.first(3))
                batched.grid.SetGridColumnWidth(column, width);
        }
        for (const auto& [column, width] : widths.mid(3))
            batched.grid.SetGridColumnWidth(column, width);
        // Until the outer batch ends the widths hold, the later cells have not moved yet.
        EXPECT_EQ(batched.Panel(2)->GetTotalWidth(), single.Panel(2)->GetTotalWidth());
    }
    for (int index : {0, 2, 4}) {
        const CGridPanelBase* expected = single.Panel(index);
        const CGridPanelBase* actual = batched.Panel(index);
        for (int row = 0; row < expected->GetRowCount(); ++row)
            for (int column = 0; column < 6; ++column)
                EXPECT_EQ(RectOf(actual, row, column), RectOf(expected, row, column)) << index << " " << row << " " << column;
    }
    EXPECT_EQ(RectOf(batched.Panel(2), 10, 5), CRect(145, 200, 178, 220));

    // Every cell from the first column set on is told that it moved, also where no width
    // changed, as when the widths are set one by one; the cells before it are not.
    CGridPanelBase* prices = batched.Panel(2);
    std::vector<MoveCountingCell*> cells;
    for (int column = 0; column < 6; ++column)
        cells.push_back(static_cast<MoveCountingCell*>(prices->ReplaceCell(4, column, MoveCountingCell::Class())));
    for (MoveCountingCell* cell : cells)
        cell->moves = 0;
    {
        const CHOGridBase::ColumnWidthBatch batch(&batched.grid);
        batched.grid.SetGridColumnWidth(4, prices->CellOf(4, 4)->Width() + 5);
        batched.grid.SetGridColumnWidth(2, prices->CellOf(4, 2)->Width());
    }
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(cells[size_t(column)]->moves > 0, column >= 2) << column;
    EXPECT_EQ(RectOf(prices, 4, 5).left, RectOf(prices, 4, 4).right);
}

TEST(Panel, ScrollingClampsAndReportsTheVisibleRange)
{
    GridFixture f;
    CGridPanelBase* p = f.Panel(2);
    // 100 pixels of 20-pixel rows: rows 0..5 are visible, row 5 only partly.
    EXPECT_EQ(p->GetFirstRow(), 0);
    EXPECT_EQ(p->GetLastRow(), 5);

    struct Case {
        const char* name;
        int code, position;
        int first;
    };
    const Case cases[] = {
        {"line down", SB_LINEDOWN, 0, 1},   {"page down", SB_PAGEDOWN, 0, 6},    {"thumb", SB_THUMBPOSITION, 40, 40},
        {"past the end", SB_THUMBPOSITION, 90, 59}, {"track does nothing", SB_THUMBTRACK, 3, 59},
        // Only row 59 is left to see: a page is still at least one row.
        {"page up", SB_PAGEUP, 0, 58},      {"thumb to 2", SB_THUMBPOSITION, 2, 2}, {"page up at the top", SB_PAGEUP, 0, 0},
        {"line up at the top", SB_LINEUP, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p->OnScrollCode(c.code, c.position);
        EXPECT_EQ(p->GetFirstRow(), c.first);
        EXPECT_EQ(p->GetScrollY(), c.first * 20);
        EXPECT_EQ(p->GetScrollBar()->GetPos(), c.first);
    }
    // The last rows: 59 is the last row and no more rows follow.
    p->ScrollToRow(57);
    EXPECT_EQ(p->GetLastRow(), 59);
    EXPECT_EQ(f.manager.events.last(), u"Scrolled 2 0>57 5>59"_qs);
    p->ScrollToRow(-4);
    EXPECT_EQ(p->GetFirstRow(), 0);

    // Without a shown bar the codes are ignored.
    p->HideScrollBar(1);
    EXPECT_EQ(p->GetScrollBarWidth(), 0);
    p->OnScrollCode(SB_LINEDOWN);
    EXPECT_EQ(p->GetFirstRow(), 0);
    p->HideScrollBar(0);
    EXPECT_EQ(p->GetScrollBarWidth(), 13);
    f.Panel(0)->OnScrollCode(SB_LINEDOWN);
    EXPECT_EQ(f.Panel(0)->GetFirstRow(), 0);
}

TEST(Panel, ScrollBarSitsAtTheRightEdgeAndScrollsItsPanel)
{
    GridFixture f;
    CGridPanelBase* p = f.Panel(2);
    CHogaScrollBar* bar = p->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetDlgCtrlID(), 2u);
    EXPECT_EQ(bar->geometry(), QRect(220, 31, 13, 99));
    EXPECT_EQ(bar->GetMin(), 0);
    EXPECT_EQ(bar->GetMax(), 60);
    EXPECT_EQ(bar->GetParentHwnd(), f.grid.GetSafeHwnd());
    p->CreateScrollBar(1);
    EXPECT_EQ(p->GetScrollBar(), bar);

    // A click on the bar's lower arrow goes to the grid window as WM_VSCROLL, which
    // scrolls the panel whose number is the bar's id.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(6, 95));
    EXPECT_EQ(p->GetFirstRow(), 1);
    EXPECT_EQ(bar->GetPos(), 1);

    p->SetRect(CRect(0, 30, 233, 90));
    p->RecalcVisibleRows();
    EXPECT_EQ(bar->geometry(), QRect(220, 31, 13, 59));

    p->SetPanelVisible(0);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(f.manager.events.last(), u"RecalcPanels"_qs);
    p->SetPanelVisible(1);
    EXPECT_FALSE(bar->isHidden());
}

TEST(Panel, PaintsCellsGridLinesBordersAndExtrasOnTop)
{
    GridFixture f;
    CGridPanelBase* p = f.Panel(2);
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < 6; ++c)
            p->CellOf(r, c)->SetBackColor(RGB(10 * c, r, 100));
    p->ReplaceCell(1, 1, OverhangCell::Class());
    p->SetBorders(CGridPanelBase::BorderLeft | CGridPanelBase::BorderBottom);
    p->ScrollToRow(1);

    const QImage shot = f.grid.grab().toImage();
    // Row 1 is now at the panel's top (y 30).
    EXPECT_EQ(shot.pixelColor(20, 40), ColorFromRef(RGB(0, 1, 100)));
    EXPECT_EQ(shot.pixelColor(120, 65), ColorFromRef(RGB(20, 2, 100)));
    // The replaced cell's extras lie over its right neighbour's background.
    EXPECT_EQ(shot.pixelColor(91, 40), QColor(0, 200, 0));
    // Border lines in RGB(100, 100, 100): left edge and last pixel row of the panel.
    EXPECT_EQ(shot.pixelColor(0, 80), QColor(100, 100, 100));
    EXPECT_EQ(shot.pixelColor(100, 129), QColor(100, 100, 100));
    // The window's background (colour 22) shows between the panels.
    EXPECT_EQ(shot.pixelColor(100, 25), ColorFromRef(f.manager.background));
    // Overlays follow panels 0 and 2.
    EXPECT_EQ(f.manager.overlays, 2);
    EXPECT_EQ(f.manager.previews, 2);

    // A hidden panel is not painted.
    p->SetPanelVisible(0);
    const QImage hidden = f.grid.grab().toImage();
    EXPECT_EQ(hidden.pixelColor(20, 40), ColorFromRef(f.manager.background));
}

TEST(Panel, SpansLedByTheirAnchor)
{
    GridFixture f;
    CGridPanelBase* p = f.Panel(4);
    for (int c = 0; c < 6; ++c)
        p->GetCell(0, c)->SetText(QString::number(c + 1), 0);
    // Anchored at column 4, spanning back to column 2: column 4's text over the span.
    p->SpanCols(0, 4, 2, 1);
    for (int c = 2; c <= 4; ++c) {
        EXPECT_EQ(p->GetCell(0, c)->GetRawText(), u"5"_qs) << c;
        if (c != 4) {
            EXPECT_EQ(p->GetCell(0, c)->MergeLeader(), p->GetCell(0, 4)) << c;
        }
    }
    EXPECT_EQ(p->GetCell(0, 1)->GetRawText(), u"2"_qs);

    CGridPanelBase* prices = f.Panel(2);
    prices->GetCell(10, 3)->SetText(u"9"_qs, 0);
    prices->SpanRows(3, 12, 10, 1);
    EXPECT_EQ(prices->GetCell(12, 3)->GetRawText(), u"9"_qs);
    EXPECT_EQ(prices->GetCell(11, 3)->PaintRect(), CRect(150, 200, 180, 260));

    const CDNCellClass* order = CDNCellClass::FromName(QStringLiteral("CDNCell_Order"));
    ASSERT_NE(order, nullptr);
    prices->SetColumnCellClass(5, order);
    EXPECT_EQ(prices->GetCell(0, 5)->GetClass(), order);
    EXPECT_EQ(prices->GetCell(59, 5)->GetClass(), order);
    EXPECT_EQ(prices->GetCell(59, 5)->GetRect(), CRect(200, 1180, 220, 1200));
}

TEST(Panel, EmptyPanelPaintsOnlyGridLinesAndBorders)
{
    GridFixture f;
    f.grid.CreatePanel(3, CGridPanelBase::Class());
    CGridPanelBase* band = f.Panel(3);
    band->SetRect(CRect(0, 170, 233, 230));
    band->SetBorders(CGridPanelBase::BorderTop | CGridPanelBase::BorderRight);
    EXPECT_EQ(band->GetRowCount(), 0);
    CColorRes line;
    line.FromID(11);
    // Keep the probes apart from the window background.
    f.manager.background = line.GetColor() == RGB(1, 2, 3) ? RGB(4, 5, 6) : RGB(1, 2, 3);

    const QImage shot = f.grid.grab().toImage();
    const QColor back = ColorFromRef(f.manager.background);
    // Columns take the price panel's widths: lines at x 0, 40, 90, 150 ...; rows every 20.
    EXPECT_EQ(shot.pixelColor(40, 200), line.GetQColor());
    EXPECT_EQ(shot.pixelColor(150, 215), line.GetQColor());
    EXPECT_EQ(shot.pixelColor(20, 190), line.GetQColor());
    EXPECT_EQ(shot.pixelColor(20, 200), back);
    EXPECT_EQ(shot.pixelColor(60, 200), back);
    // The top border in RGB(100, 100, 100) goes over the first grid line.
    EXPECT_EQ(shot.pixelColor(60, 170), QColor(100, 100, 100));
    // Panels 0 and 4 draw no grid lines.
    f.Panel(4)->ClearRows();
    const QImage totals = f.grid.grab().toImage();
    EXPECT_EQ(totals.pixelColor(40, 150), back);
}

TEST(Panel, RowHeightsSetOnAPanelMakingRowsOnDemandPlaceRowsAsOnAPanelOfAllRows)
{
    // The same changes of row heights, rows added and removed, on a panel that makes its
    // rows as they are asked for (some asked before, some after) and on one that made all:
    // every row lies at the same place with the same height, and every cell moved is told.
    struct Change {
        const char* name;
        std::function<void(CGridPanelBase*)> apply;
    };
    const Change changes[] = {
        {"all rows again at their height", [](CGridPanelBase* p) { p->SetRowHeights(0, 20); }},
        {"from a row at their height", [](CGridPanelBase* p) { p->SetRowHeights(7, 20); }},
        {"all rows at another height", [](CGridPanelBase* p) { p->SetRowHeights(0, 15); }},
        {"from a row at another height", [](CGridPanelBase* p) { p->SetRowHeights(9, 25); }},
        {"one row, then all at its height", [](CGridPanelBase* p) {
             p->SetRowHeight(4, 31);
             p->SetRowHeights(0, 20);
             p->SetRowHeights(2, 20);
         }},
        {"one row, then from below it", [](CGridPanelBase* p) {
             p->SetRowHeight(4, 31);
             p->SetRowHeights(6, 20);
         }},
        {"one row at its height", [](CGridPanelBase* p) {
             p->SetRowHeight(3, 20);
             p->SetRowHeights(5, 20);
         }},
        {"a row added at another height", [](CGridPanelBase* p) {
             p->SetRowHeights(0, 12);
             p->AddRow();
             p->SetRowHeights(3, 12);
         }},
        {"a row removed", [](CGridPanelBase* p) {
             p->DeleteRow(2);
             p->SetRowHeights(1, 20);
         }},
        {"the grid again of fewer rows, then of as many", [](CGridPanelBase* p) {
             p->BuildGrid(MoveCountingCell::Class(), 12, 6);
             p->CellOf(3, 0);
             p->BuildGrid(MoveCountingCell::Class(), 30, 6);
         }},
        {"one row, then the grid again", [](CGridPanelBase* p) {
             p->SetRowHeight(4, 31);
             p->BuildGrid(MoveCountingCell::Class(), 30, 6);
         }},
        {"the last row removed, then one added", [](CGridPanelBase* p) {
             p->DeleteRow(29);
             p->AddRow();
             p->SetRowHeight(6, 9);
         }},
    };
    for (const Change& change : changes) {
        GridFixture f;
        CGridPanelBase* whole = f.Panel(2);
        whole->BuildGrid(MoveCountingCell::Class(), 30, 6);
        CGridPanelBase* onDemand = f.Panel(4);
        onDemand->SetRect(CRect(0, 30, 233, 130));
        onDemand->ClearRows();
        onDemand->SetRowsOnDemand(1);
        onDemand->BuildGrid(MoveCountingCell::Class(), 30, 6);
        ASSERT_FALSE(onDemand->IsRowMade(1));
        for (const int row : {1, 5, 11})
            onDemand->CellOf(row, 0);
        change.apply(whole);
        change.apply(onDemand);
        for (const int row : {8, 20})
            onDemand->CellOf(row, 0);
        ASSERT_EQ(onDemand->GetRowCount(), whole->GetRowCount()) << change.name;
        EXPECT_EQ(onDemand->GetTotalHeight(), whole->GetTotalHeight()) << change.name;
        for (int r = 0; r < whole->GetRowCount(); ++r) {
            EXPECT_EQ(onDemand->GetRowHeightOf(r), whole->GetRowHeightOf(r)) << change.name << " row " << r;
            for (int c = 0; c < 6; ++c) {
                EXPECT_EQ(RectOf(onDemand, r, c), RectOf(whole, r, c)) << change.name << " row " << r;
                // A press at the top or bottom edge of a cell finds the cell by its row's band.
                const CRect rect = RectOf(whole, r, c);
                for (const int y : {rect.top, rect.bottom - 1}) {
                    const CDNCell_Base* hit = onDemand->HitTest(rect.left, y);
                    const CDNCell_Base* wholeHit = whole->HitTest(rect.left, y);
                    EXPECT_EQ(hit ? hit->GetRect() : CRect(), wholeHit ? wholeHit->GetRect() : CRect())
                        << change.name << " row " << r << " column " << c << " y " << y;
                }
            }
        }
        for (const int row : {1, 5, 11}) {
            const auto* made = static_cast<const MoveCountingCell*>(onDemand->CellOf(row, 0));
            const auto* all = static_cast<const MoveCountingCell*>(whole->CellOf(row, 0));
            EXPECT_EQ(made->moves > 0, all->moves > 0) << change.name << " row " << row;
        }
    }
}

namespace {

// What a cell holds that its making and its changes decide.
QString CellState(const CDNCell_Base* cell)
{
    if (!cell)
        return QStringLiteral("none");
    const CRect& rect = cell->GetRect();
    return QStringLiteral("%1|%2|%3|%4|%5,%6,%7,%8")
        .arg(QLatin1String(cell->GetClass()->GetName()), cell->GetRawText())
        .arg(cell->GetBackColor())
        .arg(cell->GetAttr(4))
        .arg(rect.left)
        .arg(rect.top)
        .arg(rect.right)
        .arg(rect.bottom);
}

} // namespace

TEST(Panel, RowsMadeWithTheirLayoutsCellClassesEndAsRowsMadeOfTheRowClass)
{
    // A panel making its rows on demand, its layout naming a class for column 2's cells: the
    // kept changes below (each what a layout's colouring may do to a row) leave every row
    // made as on a panel that makes every cell of the row class, and a change sees there
    // the class it would see there. Rows are made by the changes' own rows and by asking.
    struct Case {
        const char* name;
        std::function<void(CGridPanelBase*, int row, QStringList& seen)> change;
    };
    const Case cases[] = {
        {"nothing replaces it", [](CGridPanelBase* p, int row, QStringList&) { p->CellOf(row, 1)->SetText(QStringLiteral("b"), 0); }},
        {"replaced before anything asks",
         [](CGridPanelBase* p, int row, QStringList&) { p->ReplaceCell(row, 2, MoveCountingCell::Class())->SetAttr(4, row); }},
        {"written, then replaced", [](CGridPanelBase* p, int row, QStringList&) {
             p->CellOf(row, 2)->SetText(QStringLiteral("gone"), 0);
             p->CellOf(row, 2)->SetBackColor(RGB(1, 2, 3));
             p->ReplaceCell(row, 2, MoveCountingCell::Class());
         }},
        {"its class read, then replaced", [](CGridPanelBase* p, int row, QStringList& seen) {
             seen << QLatin1String(p->CellOf(row, 2)->GetClass()->GetName());
             p->ReplaceCell(row, 2, MoveCountingCell::Class());
         }},
        {"replaced by another class", [](CGridPanelBase* p, int row, QStringList&) { p->ReplaceCell(row, 2, OverhangCell::Class()); }},
        {"replaced twice, written between", [](CGridPanelBase* p, int row, QStringList&) {
             p->ReplaceCell(row, 2, MoveCountingCell::Class())->SetText(QStringLiteral("first"), 0);
             p->ReplaceCell(row, 2, MoveCountingCell::Class());
         }},
        {"another row made first", [](CGridPanelBase* p, int row, QStringList& seen) {
             if (row + 1 < p->GetRowCount())
                 seen << QLatin1String(p->CellOf(row + 1, 2)->GetClass()->GetName());
             p->ReplaceCell(row, 2, MoveCountingCell::Class());
         }},
        {"its row's height set, then replaced", [](CGridPanelBase* p, int row, QStringList&) {
             p->SetRowHeight(row, 20);
             p->ReplaceCell(row, 2, MoveCountingCell::Class());
         }},
    };
    for (const Case& c : cases) {
        QStringList ends[2];
        QStringList seen[2];
        for (const bool named : {false, true}) {
            CGridPanelBase::AllowMadeCellClasses(named);
            GridFixture f;
            CGridPanelBase* panel = f.Panel(4);
            panel->ClearRows();
            panel->SetRowsOnDemand(1);
            panel->SetMadeCellClass(2, MoveCountingCell::Class());
            panel->BuildGrid(CDNCell_Base::Class(), 12, 6);
            QStringList& saw = seen[named];
            panel->ForEachRow(CGridPanelBase::RowChangeKey(CGridPanelBase::RowLayoutColors),
                              [panel, &c, &saw](int row) { c.change(panel, row, saw); });
            panel->SetColumnAttr(0, 4, 7);
            for (const int row : {3, 7, 0})
                panel->CellOf(row, 0);
            for (int r = 0; r < panel->GetRowCount(); ++r)
                for (int col = 0; col < 6; ++col)
                    ends[named] << CellState(panel->CellOf(r, col));
            CGridPanelBase::AllowMadeCellClasses(true);
        }
        ASSERT_EQ(ends[1].size(), ends[0].size()) << c.name;
        for (qsizetype i = 0; i < ends[0].size(); ++i)
            EXPECT_EQ(ends[1][i].toStdString(), ends[0][i].toStdString()) << c.name << " cell " << i;
        EXPECT_EQ(seen[1], seen[0]) << c.name;
    }
}

/*
 * Lays out, scrolls, paints and hit-tests one panel of a grid. Cells keep their places in the
 * panel's own coordinates, m_rect is the panel's place in the grid, and m_nScrollX and m_nScrollY
 * link the two. ScrollToRow sets the first row and its offset, then RecalcVisibleRows derives the
 * last row, and PaintPanel draws just the rows between them. A new rectangle or new row heights
 * therefore need RecalcVisibleRows before the next paint. Scrolls and cell actions are passed on
 * to the grid's manager, if there is one.
 */
#include "LadderGrid/GridPanelBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridWindowManager.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/HogaScrollBar.h"
#include "ResourceStore/ColorRes.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <vector>

namespace {

// Grid lines are drawn in the panels of the price band and the bands around it.
bool HasGridLines(int panel)
{
    return panel == 1 || panel == 2 || panel == 3;
}

// Style of the panels' scroll bar: a visible vertical child control.
constexpr DWORD kPanelScrollStyle = 0x50000001;

} // namespace

// ---- scroll bar and layout

void CGridPanelBase::SetScrollRange()
{
    // The range ends at the row count, one past the last row, and ScrollToRow clamps what comes
    // back: with 10 rows, position 10 shows row 9.
    if (m_pScrollBar)
        SendMessage(m_pScrollBar->GetSafeHwnd(), SBM_SETRANGEREDRAW, 0, GetRowCount());
}

int CGridPanelBase::GetScrollBarWidth() const
{
    // Goes by the panel's flag and not by the widget's visibility, so a hidden panel still reports
    // the width of its bar.
    if (!m_pScrollBar || m_bScrollBarHidden)
        return 0;
    return m_pScrollBar->width();
}

void CGridPanelBase::SetPanelVisible(int visible)
{
    m_bVisible = visible;
    if (m_pScrollBar)
        m_pScrollBar->setVisible(visible && !m_bScrollBarHidden);
    if (m_pGridMan)
        m_pGridMan->RecalcPanels();
}

void CGridPanelBase::HideScrollBar(int hide)
{
    m_bScrollBarHidden = hide;
    if (m_pScrollBar)
        m_pScrollBar->setVisible(hide == 0);
}

void CGridPanelBase::CreateScrollBar(int show)
{
    // A later call changes nothing, whatever it passes for show; HideScrollBar switches an
    // existing bar.
    if (m_pScrollBar || !m_pGrid)
        return;
    m_pScrollBar = new CHogaScrollBar;
    const CRect rect(m_rect.right - kScrollBarWidth, m_rect.top, m_rect.right, m_rect.bottom);
    m_pScrollBar->Create(kPanelScrollStyle, rect, m_pGrid, UINT(m_nPanel));
    SetScrollRange();
    m_bScrollBarHidden = show ? 0 : 1;
    m_pScrollBar->setVisible(show != 0);
}

void CGridPanelBase::PlaceScrollBar()
{
    // The bar starts one pixel down, leaving the top border's line uncovered, and still ends at
    // the panel's bottom: from 100 to 300 it gets y 101 and height 199.
    if (m_pScrollBar)
        m_pScrollBar->setGeometry(m_rect.right - kScrollBarWidth, m_rect.top + 1, kScrollBarWidth,
                                  std::max(0, m_rect.Height() - 1));
}

void CGridPanelBase::ClearPanel()
{
    ClearRows();
    delete m_pScrollBar;
    // The other methods test this pointer before use, and CreateScrollBar makes a new bar only
    // when it is null.
    m_pScrollBar = nullptr;
}

void CGridPanelBase::SetRect(int left, int top, int right, int bottom)
{
    // Only stores the rectangle; the bar moves at the next PlaceScrollBar.
    m_rect.SetRect(left, top, right, bottom);
}

// ---- scrolling

void CGridPanelBase::RecalcVisibleRows()
{
    // Without rows the last row becomes -1, which leaves the paint loops nothing to draw.
    m_nLastCol = GetColCount() - 1;
    m_nLastRow = GetRowCount() - 1;
    int sum = 0;
    for (int r = m_nFirstRow; r < GetRowCount(); ++r) {
        // With rows 20 high, a panel 50 high and first row 3, the sums are 20, 40 and 60, so row 5
        // is the last.
        sum += GetRowHeightOf(r);
        if (sum > m_rect.Height()) {
            // A row cut off at the bottom still counts as visible.
            m_nLastRow = r;
            break;
        }
    }
    PlaceScrollBar();
}

void CGridPanelBase::ScrollToRow(int row)
{
    // Taken before RecalcVisibleRows overwrites them, since the manager is told both the old and
    // the new range.
    const int oldFirst = m_nFirstRow;
    const int oldLast = m_nLastRow;
    // The lower bound is applied last: in an empty panel the minimum gives -1, which then becomes
    // 0.
    m_nFirstRow = std::max(std::min(row, GetRowCount() - 1), 0);
    if (m_pScrollBar)
        SendMessage(m_pScrollBar->GetSafeHwnd(), SBM_SETPOS, WPARAM(m_nFirstRow), TRUE);
    if (m_bRowsOnDemand) {
        // The row's place is known without its cells; painting makes the rows in view.
        m_nScrollY = m_nFirstRow < m_rows.size() ? RowTop(m_nFirstRow) : 0;
    } else {
        const CDNCell_Base* first = CellOf(m_nFirstRow, 0);
        m_nScrollY = first ? first->GetRect().top : 0;
    }
    RecalcVisibleRows();
    if (m_pGridMan)
        m_pGridMan->OnPanelScrolled(m_nPanel, oldFirst, m_nFirstRow, oldLast, m_nLastRow);
}

void CGridPanelBase::OnScrollCode(int code, int position)
{
    if (!m_pScrollBar || m_bScrollBarHidden)
        return;
    // Scrolled to the end only the last row is left to see; a page of 0 rows would keep
    // page up from ever leaving it.
    const int page = std::max(m_nLastRow - m_nFirstRow, 1);
    switch (code) {
    case SB_LINEUP:
        ScrollToRow(m_nFirstRow - 1);
        break;
    case SB_LINEDOWN:
        ScrollToRow(m_nFirstRow + 1);
        break;
    // With rows 10 to 14 in view a page is 4, so paging down puts row 14, the last one seen, at
    // the top.
    case SB_PAGEUP:
        ScrollToRow(m_pScrollBar->GetPos() - page);
        break;
    case SB_PAGEDOWN:
        ScrollToRow(m_pScrollBar->GetPos() + page);
        break;
    // Dragging the thumb has no effect until it is released, as tracking codes fall to the
    // default.
    case SB_THUMBPOSITION:
        ScrollToRow(position);
        break;
    default:
        break;
    }
}

// ---- painting

CRect CGridPanelBase::ToPanelCoords(const CRect& rect) const
{
    CRect moved = rect;
    // With the panel's top at 100 and a scroll offset of 40, a cell at 60 is drawn at 120;
    // ToPanelPoint is the inverse.
    moved.OffsetRect(m_rect.left - m_nScrollX, m_rect.top - m_nScrollY);
    return moved;
}

CPoint CGridPanelBase::ToPanelPoint(int x, int y) const
{
    return CPoint(x + m_nScrollX - m_rect.left, y + m_nScrollY - m_rect.top);
}

int CGridPanelBase::GridLineColumnWidth(int column) const
{
    // A panel without rows borrows the widths of panel 2, so its lines meet that panel's columns,
    // and failing that takes the manager's scaled width.
    if (!m_rows.isEmpty())
        return GetColumnWidth(column);
    if (m_pGrid)
        if (const CGridPanelBase* price = m_pGrid->GridPanel(2); price && price->GetRowCount() > 0)
            return price->GetColumnWidth(column);
    return m_pGridMan ? m_pGridMan->GetScaledColWidth(m_pGridMan->GetColKindAt(column)) : 0;
}

void CGridPanelBase::PaintPanel(QPainter* dc)
{
    if (!m_bVisible || !dc)
        return;
    dc->save();
    if (HasGridLines(m_nPanel) && m_pGridMan) {
        CColorRes lineColor;
        lineColor.FromID(11);
        // The pen stays for the cells after. Its lines, one opaque pixel wide with both ends
        // included, are filled at once.
        const QColor colour = lineColor.GetQColor();
        dc->setPen(QPen(colour, 1));
        std::vector<QRect> lines;
        const auto line = [&](int x1, int y1, int x2, int y2) {
            // A COLORREF carries no alpha, so a translucent colour cannot go through the solid
            // fill.
            if (colour.alpha() != 255)
                dc->drawLine(x1, y1, x2, y2);
            else
                lines.push_back(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
        };
        const int rowHeight = m_pGridMan->GetRowHeight();
        // A row height of 0 would never advance y, hence the check in the loop's condition.
        for (int y = m_rect.top; rowHeight > 0 && y < m_rect.bottom; y += rowHeight)
            line(0, y, m_rect.right, y);
        int x = m_rect.left;
        line(x, m_rect.top, x, m_rect.bottom);
        for (int c = 0; c < m_pGridMan->GetColCount() && x <= m_rect.right; ++c) {
            x += GridLineColumnWidth(c);
            line(x, m_rect.top, x, m_rect.bottom);
        }
        const std::vector<COLORREF> colours(lines.size(), RefFromColor(colour));
        FillSolidRects(dc, lines.data(), colours.data(), int(lines.size()));
    }

    dc->save();
    dc->translate(m_rect.left - m_nScrollX, m_rect.top - m_nScrollY);
    // m_nLastRow dates from the last recalculation and may exceed the rows there are now.
    const int lastRow = std::min(m_nLastRow, GetRowCount() - 1);
    // Markers, icons and lines drawn over neighbouring cells go over every background.
    for (int r = m_nFirstRow; m_bRowsOnDemand && r <= lastRow; ++r)
        MakeRow(r);
    // A row can hold fewer cells than m_nLastCol suggests, even none when it was made without a
    // row class, so its own size bounds the columns too.
    for (int pass = 0; pass < 2; ++pass)
        for (int r = m_nFirstRow; r <= lastRow; ++r)
            for (int c = m_nFirstCol; c <= m_nLastCol && c < m_rows[r].size(); ++c) {
                if (pass == 0)
                    m_rows[r][c]->Draw(dc);
                else
                    m_rows[r][c]->DrawExtras(dc);
            }
    // Ends the scroll translation, because the borders below are in the grid's coordinates.
    dc->restore();

    dc->setPen(QPen(ColorFromRef(kBorderColor), 1));
    if (m_nBorders & BorderTop)
        dc->drawLine(m_rect.left, m_rect.top, m_rect.right, m_rect.top);
    if (m_nBorders & BorderBottom)
        dc->drawLine(m_rect.left, m_rect.bottom - 1, m_rect.right, m_rect.bottom - 1);
    if (m_nBorders & BorderLeft)
        dc->drawLine(m_rect.left, m_rect.top, m_rect.left, m_rect.bottom - 1);
    if (m_nBorders & BorderRight)
        dc->drawLine(m_rect.right, m_rect.top, m_rect.right, m_rect.bottom - 1);
    dc->restore();
}

void CGridPanelBase::InvalidatePanel(int update)
{
    // A grid not shown paints nothing (update and repaint do nothing then): no region.
    if (!m_pGrid || !m_pGrid->isVisible())
        return;
    QRegion region(m_rect.ToQRect());
    if (m_pScrollBar && !m_pScrollBar->isHidden())
        region -= m_pScrollBar->geometry();
    // repaint draws before returning, while update queues the region and merges it with other
    // requests.
    if (update)
        m_pGrid->repaint(region);
    else
        m_pGrid->update(region);
}

void CGridPanelBase::RepaintCell(int row, int column)
{
    const CDNCell_Base* cell = CellOf(row, column);
    if (!m_bImmediatePaint || !cell || !m_pGrid)
        return;
    // Clipped to the panel, since a partly scrolled cell reaches beyond it.
    m_pGrid->repaint(ToPanelCoords(cell->PaintRect()).ToQRect().intersected(m_rect.ToQRect()));
}

// ---- mouse

CDNCell_Base* CGridPanelBase::PressAt(int x, int y)
{
    const CPoint point = ToPanelPoint(x, y);
    CDNCell_Base* cell = HitTest(point.x, point.y);
    if (cell)
        cell->Press();
    return cell;
}

CDNCell_Base* CGridPanelBase::PressedCellOf(const CCellXY& pressed) const
{
    // The press may have begun in another panel, so the cell is looked up through the grid.
    const CGridPanelBase* panel = m_pGrid ? m_pGrid->GridPanel(pressed.m_nPanel) : nullptr;
    return panel ? panel->CellOf(pressed.m_nRow, pressed.m_nCol) : nullptr;
}

void CGridPanelBase::ReleaseCell(int button, int x, int y, CCellXY pressed)
{
    const CPoint point = ToPanelPoint(x, y);
    // The release goes to the cell that was pressed, wherever the mouse is now; if that cell no
    // longer exists, nothing is reported.
    CDNCell_Base* cell = PressedCellOf(pressed);
    if (!cell)
        return;
    cell->Unpress();
    if (m_pGridMan)
        m_pGridMan->OnCellAction(button, &pressed, point.x, point.y, cell->GetLineType(), 1);
}

void CGridPanelBase::DoubleClickCell(int button, int x, int y, CCellXY pressed)
{
    const CPoint point = ToPanelPoint(x, y);
    // The pressed cell only has to exist here; its state and line type are not used.
    if (PressedCellOf(pressed) && m_pGridMan)
        m_pGridMan->OnCellAction(button, &pressed, point.x, point.y, 0, 0);
}

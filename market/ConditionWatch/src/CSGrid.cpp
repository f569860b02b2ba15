/*
 * Adapts the grid control to the lists: column setup, cell writing, check boxes, buttons and a
 * short highlight on changed cells. WriteCell lights a changed cell through m_highlights, and a
 * timer tick later puts its background back. That list addresses cells by row number, so each
 * method that adds, deletes or sorts rows updates it too. Clicks come back through
 * OnCellTypeNotify and go to the owner's script event or to the manager. Row -1 is the heading.
 */
#include "ConditionWatch/CSGrid.h"

#include "ConditionWatch/CSCtrlBase.h"
#include "ConditionWatch/ConditionWatchManager.h"
#include "ConditionWatch/DataBase.h"
#include "Memory/MemoryImpl.h"
#include "platform/WinStyles.h"

#include <QPointer>
#include <QTimer>

using namespace ConditionWatch;

namespace {

// Cuts the fraction off: 90 pixels at a factor of 1.25 are 112.5 and become 112.
int ScaledLength(int pixels)
{
    return int(pixels * CMemoryImpl::m_fdpi);
}

int GridAlignment(Qt::Alignment alignment)
{
    int flags = UG_ALIGNVCENTER;
    if (alignment & Qt::AlignRight)
        flags |= UG_ALIGNRIGHT;
    else if (alignment & Qt::AlignHCenter)
        flags |= UG_ALIGNCENTER;
    else
        flags |= UG_ALIGNLEFT;
    return flags;
}

CColorRes ColorOf(const QColor& color)
{
    CColorRes res;
    res.FromQColor(color);
    return res;
}

} // namespace

// The colours have to be there before Create, which puts them into the heading.
CCSGrid::CCSGrid(CCSCtrlBase* owner) : m_pOwner(owner)
{
    LoadColors();
}

// Without a window handle no timer was started, as after a failed Create.
CCSGrid::~CCSGrid()
{
    if (m_window.Get())
        KillTimer(m_window.Get(), kTimerId);
}

// The window handle comes before SetTimer because the ticks are delivered to it. Columns are not
// set here; SetColumns has to follow.
bool CCSGrid::Create(QWidget* parent)
{
    if (!parent || !CreateGrid(WS_CHILD | WS_VISIBLE, parent->rect(), parent, kGridId))
        return false;
    m_window.Create(this, this, {}, QStringLiteral("CSGrid"));
    CUGCell heading;
    GetHeadingDefault(&heading);
    heading.SetBackColor(m_clrHeadBack);
    heading.SetTextColor(m_clrHeadText);
    SetHeadingDefault(&heading);
    SetDefRowHeight(ScaledLength(20));
    SetHighlightRow(1);
    SetTimer(m_window.Get(), kTimerId, kTimerElapse);
    return true;
}

LRESULT CCSGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kTimerId) {
        OnHighlightTick();
        return 0;
    }
    return DefWindowProc(m_window.Get(), message, wParam, lParam);
}

// columns has to hold count entries. Widths are scaled, and checkColumn is the one column the user
// can edit; -1 means none.
void CCSGrid::SetColumns(const CSColumn* columns, int count, int checkColumn)
{
    SetNumberCols(count, FALSE);
    SetTH_NumberRows(1);
    SetTH_Height(ScaledLength(CSHeaderHeight));
    m_highlightedColumns.clear();
    for (int col = 0; col < count; ++col) {
        const CSColumn& column = columns[col];
        SetColWidth(col, ScaledLength(column.width));
        CUGCell cell;
        GetColDefault(col, &cell);
        cell.SetAlignment(GridAlignment(column.alignment));
        cell.SetReadOnly(col != checkColumn);
        SetColDefault(col, &cell);
        if (column.header)
            QuickSetText(col, -1, I18NScreen(QString::fromLatin1(column.header)));
        m_highlightedColumns.append(column.highlighted);
    }
    if (checkColumn >= 0) {
        // The heading gets a check box of its own, which starts unticked and sets all rows when
        // clicked.
        QuickSetCellType(checkColumn, -1, UGCT_CHECKBOX);
        QuickSetReadOnly(checkColumn, -1, false);
        QuickSetText(checkColumn, -1, QStringLiteral("0"));
    }
    m_highlights.Rebuild(RowCount(), HighlightedColumns());
    RedrawAll();
}

QList<int> CCSGrid::HighlightedColumns() const
{
    QList<int> columns;
    for (int col = 0; col < m_highlightedColumns.size(); ++col) {
        if (m_highlightedColumns[col])
            columns.append(col);
    }
    return columns;
}

int CCSGrid::RowCount()
{
    return int(GetNumberRows());
}

void CCSGrid::PaintRow(int row)
{
    for (int col = 0; col < GetNumberCols(); ++col)
        QuickSetBackColor(col, row, m_clrBack);
}

// The new row is the last one. It needs entries in m_highlights as well, or its cells could never
// light up.
int CCSGrid::AppendRow()
{
    CUGCtrl::AppendRow(FALSE);
    const int row = RowCount() - 1;
    PaintRow(row);
    m_highlights.AppendRow(row);
    return row;
}

// Both calls belong together: without the second, highlights below the row would point one row too
// low.
void CCSGrid::DeleteRow(int row)
{
    CUGCtrl::DeleteRow(row);
    m_highlights.RemoveRow(row);
}

void CCSGrid::DeleteAllRows()
{
    SetNumberRows(0, FALSE);
    m_highlights.Rebuild(0, HighlightedColumns());
    RedrawAll();
}

void CCSGrid::SortByColumn(int column)
{
    SortBy(column, UG_SORT_ASCENDING);
    // Lit cells do not follow their rows through a sort; none are lit after a rebuild.
    m_highlights.Rebuild(RowCount(), HighlightedColumns());
    // The rebuild forgot which cells were lit, so no later tick would restore their background;
    // painting every row does it now.
    for (int row = 0; row < RowCount(); ++row)
        PaintRow(row);
}

// Gives -1 for a position outside the existing rows, so callers can use any result from 0 up
// directly.
int CCSGrid::CurrentRow()
{
    const long row = GetCurrentRow();
    return row >= 0 && row < GetNumberRows() ? int(row) : -1;
}

void CCSGrid::WriteCell(int column, int row, const QString& text, const QColor& textColor)
{
    // The old text has to be read before it is overwritten, since only a real change lights the
    // cell.
    const QString old = QuickGetText(column, row);
    QuickSetText(column, row, text);
    // A further change restarts the countdown. Writing the same text to a cell that is still lit
    // keeps its highlight, because the second branch repaints unlit cells only.
    if (m_bHighlight && old != text && m_highlights.Activate(row, column))
        QuickSetBackColor(column, row, m_clrHighlight);
    else if (!m_highlights.IsActive(row, column))
        QuickSetBackColor(column, row, m_clrBack);
    QuickSetTextColor(column, row, textColor.isValid() ? ColorOf(textColor) : m_clrText);
    RedrawCell(column, row);
}

QString CCSGrid::CellText(int column, int row)
{
    return QuickGetText(column, row);
}

void CCSGrid::SetButtonCell(int column, int row)
{
    QuickSetCellType(column, row, UGCT_BUTTON);
}

// An empty cell becomes "0", unticked; a state already there is kept.
void CCSGrid::SetCheckCell(int column, int row)
{
    QuickSetCellType(column, row, UGCT_CHECKBOX);
    if (QuickGetText(column, row).isEmpty())
        QuickSetText(column, row, QStringLiteral("0"));
}

// Changes the heading's box alone; the boxes of the rows keep their state.
void CCSGrid::SetHeaderCheck(bool checked)
{
    if (m_nCheckCol < 0)
        return;
    QuickSetText(m_nCheckCol, -1, checked ? QStringLiteral("1") : QStringLiteral("0"));
    RedrawAll();
}

bool CCSGrid::HeaderCheck()
{
    return m_nCheckCol >= 0 && QuickGetText(m_nCheckCol, -1).toDouble() != 0;
}

void CCSGrid::OnHighlightTick()
{
    // The points carry the column in x and the row in y.
    for (const QPoint& cell : m_highlights.Tick()) {
        QuickSetBackColor(cell.x(), cell.y(), m_clrBack);
        RedrawCell(cell.x(), cell.y());
    }
}

void CCSGrid::LoadColors()
{
    m_clrHeadBack.FromID(12);
    m_clrHeadText.FromID(13);
    m_clrBack.FromID(14);
    m_clrText.FromID(15);
    m_clrHighlight.FromID(49);
}

// Lit cells get the new highlight colour and go on counting down. Text set in a sign colour falls
// back to the normal one until it is written again.
void CCSGrid::ApplyTheme()
{
    LoadColors();
    CUGCell heading;
    GetHeadingDefault(&heading);
    heading.SetBackColor(m_clrHeadBack);
    heading.SetTextColor(m_clrHeadText);
    SetHeadingDefault(&heading);
    for (int row = 0; row < RowCount(); ++row) {
        for (int col = 0; col < GetNumberCols(); ++col) {
            QuickSetBackColor(col, row, m_highlights.IsActive(row, col) ? m_clrHighlight : m_clrBack);
            QuickSetTextColor(col, row, m_clrText);
        }
    }
    RedrawAll();
}

void CCSGrid::RemoveItemLater(const QString& id)
{
    // The grid is still inside its mouse handling for the clicked row: the row goes once
    // that has finished.
    QPointer<CCSGrid> self(this);
    // The id is captured rather than the row number, which may have changed by then. The manager
    // is asked for only when the call runs, and nothing happens if the grid or manager is gone.
    QTimer::singleShot(0, this, [self, id] {
        if (self && self->m_pOwner->GetManager())
            self->m_pOwner->GetManager()->RemoveData({id});
    });
}

int CCSGrid::OnCellTypeNotify(int id, int col, long row, long msg, long long param)
{
    // The check on m_nCheckCol keeps grids without a check column out of this branch.
    if (msg == UGCT_CHECKBOXSET && col == m_nCheckCol && m_nCheckCol >= 0) {
        // A click on the heading's box copies its state to every row and is reported to the script
        // once, as row -1.
        if (row < 0) {
            const QString state = param ? QStringLiteral("1") : QStringLiteral("0");
            for (int r = 0; r < RowCount(); ++r)
                QuickSetText(col, r, state);
            RedrawAll();
        }
        m_pOwner->FireWrapperEvent(QStringLiteral("OnCheckBoxClick"), row < 0 ? -1 : int(row), true);
    } else if (msg == UGCT_BUTTONCLICK && row >= 0 && m_nIdCol >= 0) {
        const QString itemId = QuickGetText(m_nIdCol, row);
        ConditionWatchManager* manager = m_pOwner->GetManager();
        if (manager && col == m_nDeleteCol) {
            RemoveItemLater(itemId);
        } else if (manager && col == m_nStatusCol) {
            // The button toggles: a running condition is stopped with 0, a stopped one started
            // with 1. An id the manager does not know gives null and does nothing.
            if (auto* condition = dynamic_cast<CDataCondition*>(manager->GetDataFromID(itemId)))
                manager->RunData({itemId}, condition->GetRunning() ? 0 : 1);
        }
    }
    return CUGCtrl::OnCellTypeNotify(id, col, row, msg, param);
}

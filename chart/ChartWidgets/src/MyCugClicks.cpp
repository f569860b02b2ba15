/*
 * Turns mouse, key and cell type events of the grid into cell edits and messages to the parent or
 * grandparent window. A press records its cell, and a release on the same cell starts a timer
 * instead of reporting at once, so that a double click can still cancel it. Data cells use the
 * tooltip timer for this and headings the sorting timer, each with its own recorded cells and its
 * own flag for a double click.
 */
#include "ChartWidgets/MyCug.h"

#include <QString>

namespace {

LPARAM CellParam(int col, long row)
{
    // Column in the low word, row in the high word: column 3, row 5 gives 0x00050003. A heading
    // row of -1 travels as 0xFFFF, so the receiver has to read that word as signed.
    return MAKELPARAM(WORD(col), WORD(row));
}

} // namespace

// ---- data cells

void MyCug::OnLClicked(int col, long row, int updn, const QRect&, const QPoint&, int)
{
    if (col < 0 || row < 0)
        return;
    CUGCell cell;
    GetCell(col, row, &cell);
    const int type = cell.GetCellType();
    const bool reported = type == m_nMultiIndex || m_bClickNotify;
    if (updn) {
        // Cleared on a press but not on a release, so the flag set by OnDClicked survives until
        // the release that ends the double click.
        m_bAfterDouble = false;
        m_nDownCol = col;
        m_nDownRow = row;
        // Tested before the reported case: a button press sends no cell message even with
        // m_bClickNotify set. Its click goes out through OnCellTypeNotify.
        if (type == m_nButtonIndex || type == UGCT_BUTTON) {
            RedrawCell(col, row);
        } else if (reported) {
            NotifyParent(WM_MYCUG_CELL_CLICKED, 1, CellParam(col, row));
            // The data rows' view is what takes the keys.
            GetDataWindow()->parentWidget()->setFocus(Qt::MouseFocusReason);
        } else if (!cell.GetReadOnly()) {
            // Check boxes and the other drawn kinds answer the click themselves.
            if (type == UGCT_NORMAL || type == UGCT_NORMALMULTILINE || type == UGCT_NORMALELLIPSIS ||
                type == m_nChartIndex || type == m_nStrengthIndex)
                StartEdit(col, row);
        } else if (m_bReadOnlyNotify) {
            // Reached for read-only cells that are not reported to the parent.
            NotifyGrandparent(WM_MYCUG_READONLY_PRESSED, 1, CellParam(col, row));
        }
        return;
    }
    if (!reported)
        return;
    m_nUpCol = col;
    m_nUpRow = row;
    DoKillToolTipTimer();
    // The release that ends a double click confirms no single click.
    if (!m_bAfterDouble && m_nUpCol == m_nDownCol && m_nUpRow == m_nDownRow)
        DoSetToolTipTimer(250);
}

void MyCug::OnDClicked(int col, long row, const QRect&, const QPoint&, int)
{
    // Stops the timer started by the first release of the pair. The second release still matches
    // the recorded cell, so the flag below is needed as well.
    DoKillToolTipTimer();
    m_bAfterDouble = true;
    if (m_bClickNotify)
        NotifyParent(WM_MYCUG_CELL_DBLCLICKED, 0, CellParam(col, row));
}

void MyCug::OnMouseMove(int col, long row, QPoint*, UINT flags, int)
{
    if (!m_bClickNotify)
        return;
    // Leaving the pressed cell cancels the pending click. The cell becomes -1, -1, which no later
    // release can match, since OnLClicked turns negative cells away.
    if (col != m_nDownCol || row != m_nDownRow) {
        m_nDownCol = -1;
        m_nDownRow = -1;
        DoKillToolTipTimer();
    } else if (m_nDownCol == m_nTHDownCol && m_nDownRow == m_nTHDownRow) {
        NotifyParent(WM_MYCUG_MOUSE_MOVED, flags, CellParam(col, row));
    } else {
        // The heading press is forgotten too, so a sort waiting for its timer does not start.
        m_nTHDownCol = -1;
        m_nTHDownRow = -1;
        DoKillSortingTimer();
    }
}

// ---- heading cells

void MyCug::OnTH_LClicked(int col, long row, int updn, const QRect&, const QPoint&, int)
{
    if (updn) {
        m_bAfterHeadDouble = false;
        m_nTHDownCol = col;
        m_nTHDownRow = row;
        if (m_bHeadTextEdit && col >= 0)
            StartEdit(col, row);
        return;
    }
    CUGCell cell;
    // The column is tested before GetCell is called. Headings without the sort parameter ignore
    // the release.
    if (col < 0 || GetCell(col, row, &cell) != UG_SUCCESS || cell.GetParam() != MYCUG_PARAM_SORT)
        return;
    // The parent's way waits for the timer, so that a double click does not also sort. The
    // grandparent's way below reports at once.
    if (m_bClickNotify) {
        m_nTHUpCol = col;
        m_nTHUpRow = row;
        DoKillSortingTimer();
        if (!m_bAfterHeadDouble && m_nTHUpCol == m_nTHDownCol && m_nTHUpRow == m_nTHDownRow)
            DoSetSortingTimer(180);
    } else if (m_bReadOnlyNotify) {
        // Column and row go in separate parameters here, so a negative heading row keeps its sign.
        NotifyGrandparent(WM_MYCUG_HEAD_RELEASED, WPARAM(col), LPARAM(row));
    }
}

void MyCug::OnTH_DClicked(int col, long row, const QRect&, const QPoint&, int)
{
    DoKillSortingTimer();
    m_bAfterHeadDouble = true;
    if (m_bClickNotify)
        NotifyParent(WM_MYCUG_HEAD_DBLCLICKED, 0, CellParam(col, row));
}

void MyCug::OnTH_RClicked(int, long, int, const QRect&, const QPoint&, int) {}

// ---- cell types, keys and editing

int MyCug::OnCellTypeNotify(int id, int col, long row, long msg, long long param)
{
    CUGCell cell;
    GetCell(col, row, &cell);
    // The kind of the cell and its parameter must both match before the parent hears anything. The
    // result is TRUE even when nothing was sent.
    if (id == m_nButtonIndex || id == UGCT_BUTTON) {
        if (cell.GetParam() == MYCUG_PARAM_BUTTON && msg == UGCT_BUTTONCLICK)
            NotifyParent(WM_MYCUG_BUTTON_CLICKED, WPARAM(param), CellParam(col, row));
    } else if (id == UGCT_CHECKBOX) {
        if (cell.GetParam() == MYCUG_PARAM_CHECK)
            NotifyParent(WM_MYCUG_CHECK_CHANGED, WPARAM(param), CellParam(col, row));
    }
    return TRUE;
}

void MyCug::OnKeyDown(int* vcKey, int)
{
    // Nothing is deleted by the grid: the owner hears of the key and decides.
    if (*vcKey == Qt::Key_Delete) {
        NotifyParent(WM_MYCUG_DELETE_KEY, WPARAM(GetCurrentCol()), LPARAM(GetCurrentRow()));
        *vcKey = 0;
    }
}

void MyCug::OnCharDown(int* vcKey, int)
{
    if (GetCurrentCol() < 0 || GetCurrentRow() < 0)
        return;
    // The typed character becomes the first text of the editor. The key is cleared only when
    // editing really starts; otherwise it stays set for the caller.
    if (StartEdit(GetCurrentCol(), GetCurrentRow(), QString(QChar(char16_t(*vcKey)))) == UG_SUCCESS)
        *vcKey = 0;
}

int MyCug::OnEditStart(int col, long row)
{
    return CellTypeOf(col, row) == UGCT_DROPLIST ? FALSE : TRUE;
}

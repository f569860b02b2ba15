/*
 * Lets the base grid handle the double-click first; without an owner dialog, nothing more happens.
 */
#include "FmtUGridCtrl.h"

#include "StrFormatDlg.h"

void CFmtUGridCtrl::OnDClicked(int col, long row, const QRect& rect, const QPoint& point, int processed)
{
    CUGCtrl::OnDClicked(col, row, rect, point, processed);
    if (m_pDlg)
        m_pDlg->OnGridDClicked(m_nID, col, row);
}

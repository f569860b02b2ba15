/*
 * Passes the grid's mouse events to the board, which holds the pins and the selection.
 */
#include "QuoteBoard/QuoteBoardGrid.h"

#include "QuoteBoard/QuoteBoardBase.h"

CQuoteBoardGrid::CQuoteBoardGrid(CQuoteBoardBase* board)
    : m_pBoard(board)
{
}

void CQuoteBoardGrid::OnLClicked(int col, long row, int updn, const QRect&, const QPoint&, int)
{
    // Press and release both arrive here; one is enough.
    if (updn == 1)
        m_pBoard->OnBoardClick(col, row);
}

void CQuoteBoardGrid::OnDClicked(int col, long row, const QRect&, const QPoint&, int)
{
    m_pBoard->OnBoardDblClick(col, row);
}

#pragma once

#include "GridKit/UGCtrl.h"
#include "platform/Export.h"

class CQuoteBoardBase;

// The board's grid: passes presses and double clicks on data cells to the board.
class KAVRA_EXPORT CQuoteBoardGrid : public CUGCtrl {
public:
    explicit CQuoteBoardGrid(CQuoteBoardBase* board);

    void OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed) override;
    void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, int processed) override;

private:
    CQuoteBoardBase* m_pBoard;
};

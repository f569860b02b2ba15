#pragma once

#include "FormControls/UGridCtrl.h"
#include "platform/Export.h"

class CQuoteBoardBase;

// The board's grid, a grid control of the form: passes presses and double clicks on data
// cells to the board; the board's property form edits it as "GridSrc".
class KAVRA_EXPORT CQuoteBoardGrid : public CUGridCtrl {
public:
    explicit CQuoteBoardGrid(CQuoteBoardBase* board);

    void OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed) override;
    void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, int processed) override;

private:
    CQuoteBoardBase* m_pBoard;
};

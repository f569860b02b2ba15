#pragma once

#include "GridKit/UGCtrl.h"

#include "platform/Export.h"

class CDataGridDlg;

namespace data_grid {

// The data grid's table: a grid that keeps no texts of its own and asks the grid window
// for every cell it shows, and tells it of clicks, row changes and right clicks.
class KAVRA_EXPORT DataGridList : public CUGCtrl {
public:
    DataGridList(CDataGridDlg& owner, QWidget* parent);

    void OnGetCell(int col, long row, CUGCell* cell) const override;
    void OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed) override;
    void OnRClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed) override;
    void OnRowChange(long oldRow, long newRow) override;
    int OnEditStart(int col, long row) override { return FALSE; }

private:
    CDataGridDlg& m_owner;
};

} // namespace data_grid

#pragma once

#include "GridKit/UGCtrl.h"

class CStrFormatDlg;

// A step list of the display-format dialog: hands double-clicks to the dialog with its
// own control id.
class CFmtUGridCtrl : public CUGCtrl {
public:
    using CUGCtrl::CUGCtrl;

    void SetOwner(CStrFormatDlg* dialog, int id)
    {
        m_pDlg = dialog;
        m_nID = id;
    }
    int GetCtrlId() const { return m_nID; }

    void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, int processed) override;

    int CanHasDesignFocus() const { return 1; }
    int NeedUpDownKey() const { return 1; }
    int NeedTabKey() const { return 0; }

private:
    CStrFormatDlg* m_pDlg = nullptr;
    int m_nID = 0;
};

#pragma once

#include "FormDialogs/ComDialogBase.h"

class CSubFrame;

// The chart setting dialog: colours and vertical margins of a pane and its sheet's colours.
// Keys: SetValuePtr "SUBFRAME" (CSubFrame*, the host's pane).
class CMiscSetChartDlg : public CComDialogBase {
public:
    enum { IDD = 23012 };

    explicit CMiscSetChartDlg(QWidget* parent = nullptr);
    ~CMiscSetChartDlg() override;

    int SetValuePtr(const QString& key, void* value) override;

protected:
    BOOL OnInitDialog() override;

    CSubFrame* m_pSubFrame = nullptr;
};

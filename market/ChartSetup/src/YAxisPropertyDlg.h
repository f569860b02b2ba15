#pragma once

#include "FormDialogs/ComDialogBase.h"

class CSubFrame;

// The Y-axis property dialog: grid lines, label colour and value range of a pane's Y axes.
// Keys: SetValuePtr "SUBFRAME" (CSubFrame*, the host's pane).
class CYAxisPropertyDlg : public CComDialogBase {
public:
    enum { IDD = 21018 };

    explicit CYAxisPropertyDlg(QWidget* parent = nullptr);
    ~CYAxisPropertyDlg() override;

    int SetValuePtr(const QString& key, void* value) override;

protected:
    BOOL OnInitDialog() override;

    CSubFrame* m_pSubFrame = nullptr;
};

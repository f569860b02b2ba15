#pragma once

#include "FormDialogs/ComDialogBase.h"

class CSubFrame;

// The X-axis setting dialog: scale lines per time unit and the right margin of a pane's X axis.
// Keys: SetValuePtr "SUBFRAME" (CSubFrame*, the host's pane).
class CXAxisPropertyDlg : public CComDialogBase {
public:
    enum { IDD = 23011 };

    explicit CXAxisPropertyDlg(QWidget* parent = nullptr);
    ~CXAxisPropertyDlg() override;

    int SetValuePtr(const QString& key, void* value) override;

protected:
    BOOL OnInitDialog() override;

    CSubFrame* m_pSubFrame = nullptr;
};

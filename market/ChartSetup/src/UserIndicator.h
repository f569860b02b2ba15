#pragma once

#include "FormDialogs/ComDialogBase.h"

class CSubFrame;

// The user indicator editor: a user's own indicator formulas, lines and arguments.
// Keys: SetValuePtr "SUBFRAME" (CSubFrame*), every SetValuePtr answering 1; GetValuePtr
// "CHARTPROPDATA" copies the record into the caller's CChartPropData (the out-argument), 0
// while the dialog has no record.
class CUserIndicator : public CComDialogBase {
public:
    explicit CUserIndicator(QWidget* parent = nullptr);
    ~CUserIndicator() override;

    int SetValuePtr(const QString& key, void* value) override;
    int GetValuePtr(const QString& key, void*& value) override;

protected:
    BOOL OnInitDialog() override;
    int CopyPropDataTo(void* target);

    CSubFrame* m_pSubFrame = nullptr;
};

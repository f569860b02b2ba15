#pragma once

#include "FormDialogs/ComDialogBase.h"
#include "platform/Export.h"

class CSubFrame;
class CSysTradeProp;

// The system-trading strategy editor: a strategy's Python text, parameters and order settings.
// Keys: SetValuePtr "SUBFRAME" (CSubFrame*), "SYSTRADEPROP" (CSysTradeProp*, copied into the
// editor's record); every SetValuePtr answers 1, known key or not.
class KAVRA_EXPORT CSysTradeSetDlg : public CComDialogBase {
public:
    explicit CSysTradeSetDlg(QWidget* parent = nullptr);
    ~CSysTradeSetDlg() override;

    int SetValuePtr(const QString& key, void* value) override;

protected:
    BOOL OnInitDialog() override;

    CSubFrame* m_pSubFrame = nullptr;
    CSysTradeProp* m_pGivenProp = nullptr;
};

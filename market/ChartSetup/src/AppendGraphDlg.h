#pragma once

#include "FormDialogs/ComDialogBase.h"

class CSheet;
class CDataSet;
class CChartPropData;
class IApplication;

// The indicator append dialog: picks an indicator of the catalogue tree and how it is added.
// Keys: SetValuePtr "SHEET" (CSheet*), "DATASET" (CDataSet*), "APPPLICATION" (IApplication*,
// three P as hosts spell it) and GetValuePtr "SELECTEDPROP" (CChartPropData*) all answer 0 even
// when taken; GetValueLong "ADDTARGET", "YTYPE", "MODALPROPDLG" answer 1.
class CAppendGraphDlg : public CComDialogBase {
public:
    explicit CAppendGraphDlg(QWidget* parent = nullptr);
    ~CAppendGraphDlg() override;

    int SetValuePtr(const QString& key, void* value) override;
    int GetValuePtr(const QString& key, void*& value) override;
    int GetValueLong(const QString& key, LONG& value) override;

protected:
    BOOL OnInitDialog() override;

    CSheet* m_pSheet = nullptr;
    CDataSet* m_pDataSet = nullptr;
    IApplication* m_pApplication = nullptr;
    CChartPropData* m_pSelectedProp = nullptr;
    int m_nAddTarget = 0;
    int m_nYType = 0;
    int m_nModalPropDlg = 0;
};

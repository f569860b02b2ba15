#pragma once

#include "FormDialogs/ComDialogBase.h"

class CSheet;
class CDataSet;
class CChartPropData;
class IApplication;

// The chart object property dialog: a chart line's arguments, formula, lines and preview.
// Keys: SetValuePtr "SHEET", "DATASET", "CHARTPROPDATA" (the host's record); GetValuePtr
// "CHARTPROPDATA" (the out-argument designates the caller's CChartPropData, which receives a
// copy) and "APPLICATION" (read as an input: the caller's IApplication*); Get/SetValueLong
// "SELECTEDREMARK".
class CChartProperty : public CComDialogBase {
public:
    explicit CChartProperty(QWidget* parent = nullptr);
    ~CChartProperty() override;

    int SetValuePtr(const QString& key, void* value) override;
    int GetValuePtr(const QString& key, void*& value) override;
    int GetValueLong(const QString& key, LONG& value) override;
    int SetValueLong(const QString& key, LONG value) override;

protected:
    BOOL OnInitDialog() override;
    int CopyPropDataTo(void* target);

    CSheet* m_pSheet = nullptr;
    CDataSet* m_pDataSet = nullptr;
    CChartPropData* m_pPropData = nullptr;
    IApplication* m_pApplication = nullptr;
    LONG m_nSelectedRemark = 0;
};

#pragma once

#include "FormDialogs/ComDialogBase.h"

class CShChart;
class CPropertyObject;

// The chart layout dialog: the live chart's sheets, panes, axes and bars as a tree.
// Keys: SetValuePtr "CHART" (CShChart*), "INITPROP" (CPropertyObject*, selected on opening).
class CChartSetDlg : public CComDialogBase {
public:
    explicit CChartSetDlg(QWidget* parent = nullptr);
    ~CChartSetDlg() override;

    int SetValuePtr(const QString& key, void* value) override;

protected:
    BOOL OnInitDialog() override;

    CShChart* m_pChart = nullptr;
    CPropertyObject* m_pInitProp = nullptr;
};

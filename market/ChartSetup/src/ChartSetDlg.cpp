#include "ChartSetDlg.h"

CChartSetDlg::CChartSetDlg(QWidget* parent) : CComDialogBase(parent) {}

CChartSetDlg::~CChartSetDlg() = default;

BOOL CChartSetDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    return TRUE;
}

int CChartSetDlg::SetValuePtr(const QString& key, void* value)
{
    if (key == u"CHART")
        m_pChart = static_cast<CShChart*>(value);
    else if (key == u"INITPROP")
        m_pInitProp = static_cast<CPropertyObject*>(value);
    else
        return CComDialogBase::SetValuePtr(key, value);
    return 1;
}

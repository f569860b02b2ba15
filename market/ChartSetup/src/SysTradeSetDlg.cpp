#include "ChartSetup/SysTradeSetDlg.h"

CSysTradeSetDlg::CSysTradeSetDlg(QWidget* parent) : CComDialogBase(parent) {}

CSysTradeSetDlg::~CSysTradeSetDlg() = default;

BOOL CSysTradeSetDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    LoadI18NResource(QStringLiteral("CSysTradeSetDlg"));
    return TRUE;
}

int CSysTradeSetDlg::SetValuePtr(const QString& key, void* value)
{
    if (key == u"SUBFRAME")
        m_pSubFrame = static_cast<CSubFrame*>(value);
    else if (key == u"SYSTRADEPROP")
        m_pGivenProp = static_cast<CSysTradeProp*>(value);
    return 1;
}

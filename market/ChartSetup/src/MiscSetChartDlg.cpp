#include "MiscSetChartDlg.h"

CMiscSetChartDlg::CMiscSetChartDlg(QWidget* parent) : CComDialogBase(IDD, parent) {}

CMiscSetChartDlg::~CMiscSetChartDlg() = default;

BOOL CMiscSetChartDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    LoadI18NResource(QStringLiteral("CMiscSetChartDlg"));
    return TRUE;
}

int CMiscSetChartDlg::SetValuePtr(const QString& key, void* value)
{
    if (key != u"SUBFRAME")
        return CComDialogBase::SetValuePtr(key, value);
    m_pSubFrame = static_cast<CSubFrame*>(value);
    return 1;
}

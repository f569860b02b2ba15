#include "YAxisPropertyDlg.h"

CYAxisPropertyDlg::CYAxisPropertyDlg(QWidget* parent) : CComDialogBase(IDD, parent) {}

CYAxisPropertyDlg::~CYAxisPropertyDlg() = default;

BOOL CYAxisPropertyDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    LoadI18NResource(QStringLiteral("CYAxisPropertyDlg"));
    return TRUE;
}

int CYAxisPropertyDlg::SetValuePtr(const QString& key, void* value)
{
    if (key != u"SUBFRAME")
        return CComDialogBase::SetValuePtr(key, value);
    m_pSubFrame = static_cast<CSubFrame*>(value);
    return 1;
}

#include "XAxisPropertyDlg.h"

CXAxisPropertyDlg::CXAxisPropertyDlg(QWidget* parent) : CComDialogBase(IDD, parent) {}

CXAxisPropertyDlg::~CXAxisPropertyDlg() = default;

BOOL CXAxisPropertyDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    LoadI18NResource(QStringLiteral("CXAxisPropertyDlg"));
    return TRUE;
}

int CXAxisPropertyDlg::SetValuePtr(const QString& key, void* value)
{
    if (key != u"SUBFRAME")
        return CComDialogBase::SetValuePtr(key, value);
    m_pSubFrame = static_cast<CSubFrame*>(value);
    return 1;
}

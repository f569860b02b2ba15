#include "AppendGraphDlg.h"

CAppendGraphDlg::CAppendGraphDlg(QWidget* parent) : CComDialogBase(parent) {}

CAppendGraphDlg::~CAppendGraphDlg() = default;

BOOL CAppendGraphDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    LoadI18NResource(QStringLiteral("CAppendGraphDlg"));
    return TRUE;
}

int CAppendGraphDlg::SetValuePtr(const QString& key, void* value)
{
    if (key == u"SHEET")
        m_pSheet = static_cast<CSheet*>(value);
    else if (key == u"DATASET")
        m_pDataSet = static_cast<CDataSet*>(value);
    else if (key == u"APPPLICATION")
        m_pApplication = static_cast<IApplication*>(value);
    // Taken or not, hosts get 0 here.
    return 0;
}

int CAppendGraphDlg::GetValuePtr(const QString& key, void*& value)
{
    if (key == u"SELECTEDPROP")
        value = m_pSelectedProp;
    return 0;
}

int CAppendGraphDlg::GetValueLong(const QString& key, LONG& value)
{
    if (key == u"ADDTARGET")
        value = m_nAddTarget;
    else if (key == u"YTYPE")
        value = m_nYType;
    else if (key == u"MODALPROPDLG")
        value = m_nModalPropDlg;
    else
        return CComDialogBase::GetValueLong(key, value);
    return 1;
}

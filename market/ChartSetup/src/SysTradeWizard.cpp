#include "SysTradeWizard.h"

CSysTradeWizard::CSysTradeWizard(QWidget* parent) : CComDialogBase(parent) {}

CSysTradeWizard::~CSysTradeWizard() = default;

BOOL CSysTradeWizard::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    LoadI18NResource(QStringLiteral("CSysTradeWizard"));
    return TRUE;
}

int CSysTradeWizard::GetValuePtr(const QString& key, void*& value)
{
    if (key != u"LIST")
        return CComDialogBase::GetValuePtr(key, value);
    // The out-argument is the caller's list, which receives a copy.
    if (auto* list = static_cast<QStringList*>(value))
        *list = m_arrConditions;
    return 1;
}

int CSysTradeWizard::SetValuePtr(const QString& key, void* value)
{
    if (key != u"LIST")
        return CComDialogBase::SetValuePtr(key, value);
    if (const auto* list = static_cast<const QStringList*>(value))
        m_arrConditions = *list;
    return 1;
}

int CSysTradeWizard::GetValueString(const QString& key, QString& value)
{
    value = m_strResult;
    return 1;
}

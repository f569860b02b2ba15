#include "UserIndicator.h"

CUserIndicator::CUserIndicator(QWidget* parent) : CComDialogBase(parent) {}

CUserIndicator::~CUserIndicator() = default;

BOOL CUserIndicator::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    LoadI18NResource(QStringLiteral("CUserIndicator"));
    return TRUE;
}

int CUserIndicator::SetValuePtr(const QString& key, void* value)
{
    if (key == u"SUBFRAME")
        m_pSubFrame = static_cast<CSubFrame*>(value);
    return 1;
}

int CUserIndicator::GetValuePtr(const QString& key, void*& value)
{
    if (key != u"CHARTPROPDATA")
        return CComDialogBase::GetValuePtr(key, value);
    return CopyPropDataTo(value);
}

int CUserIndicator::CopyPropDataTo(void* target)
{
    // No record yet: nothing to give.
    return 0;
}

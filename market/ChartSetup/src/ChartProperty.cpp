#include "ChartProperty.h"

CChartProperty::CChartProperty(QWidget* parent) : CComDialogBase(parent) {}

CChartProperty::~CChartProperty() = default;

BOOL CChartProperty::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    return TRUE;
}

int CChartProperty::SetValuePtr(const QString& key, void* value)
{
    if (key == u"SHEET")
        m_pSheet = static_cast<CSheet*>(value);
    else if (key == u"DATASET")
        m_pDataSet = static_cast<CDataSet*>(value);
    else if (key == u"CHARTPROPDATA")
        m_pPropData = static_cast<CChartPropData*>(value);
    else
        return CComDialogBase::SetValuePtr(key, value);
    return 1;
}

int CChartProperty::GetValuePtr(const QString& key, void*& value)
{
    if (key == u"CHARTPROPDATA")
        return CopyPropDataTo(value);
    if (key == u"APPLICATION") {
        // An input through the out-argument: the caller's application object.
        m_pApplication = static_cast<IApplication*>(value);
        return 1;
    }
    return CComDialogBase::GetValuePtr(key, value);
}

int CChartProperty::GetValueLong(const QString& key, LONG& value)
{
    if (key != u"SELECTEDREMARK")
        return CComDialogBase::GetValueLong(key, value);
    value = m_nSelectedRemark;
    return 1;
}

int CChartProperty::SetValueLong(const QString& key, LONG value)
{
    if (key != u"SELECTEDREMARK")
        return CComDialogBase::SetValueLong(key, value);
    m_nSelectedRemark = value;
    return 1;
}

int CChartProperty::CopyPropDataTo(void* target)
{
    // The out-argument is the caller's record itself; the copy comes with the record type.
    return target ? 1 : 0;
}

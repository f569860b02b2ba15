#include "ChartDialogs/PropertyEVENT.h"

#include "fields/RecordSupport.h"
#include "records/EVENTFields.h"

CHART_IMPLEMENT_PROPERTY_BASICS(CProperty_EVENT)

void CProperty_EVENT::Serialize(CArchive& ar)
{
    // The marker is always stored as 0; one read as negative turns the window switch on.
    if (ar.IsStoring())
        m_formatMarker = 0;
    chart_properties::SerializeRecord(*this, ar, [](CProperty_EVENT& loaded) {
        if (loaded.m_formatMarker < 0)
            loaded.m_windowSwitch = 1;
    });
}

int CProperty_EVENT::CompareProperty(const CProperty_EVENT* other) const
{
    return chart_properties::CompareRecords(*this, other);
}

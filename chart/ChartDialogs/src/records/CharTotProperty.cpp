/*
 * Stores, loads and copies a whole chart workspace: a header, a counted run of charts and four
 * trailing values. Loading goes into a temporary object first, and the live one changes only after
 * the archive reports success. GetLCWComment takes the same path but stops after the header.
 * storeHeader and loadHeader must name the same members in the same order, and copyHeader must
 * name them too, or a loaded value never reaches the live object.
 */
#include "ChartDialogs/CharTotProperty.h"

#include "fields/RecordLists.h"

using namespace chart_properties;

KAVRA_IMPLEMENT_SERIAL(CCharTotProperty, CObject, 0)

CCharTotProperty::CCharTotProperty() = default;
CCharTotProperty::~CCharTotProperty() = default;

void CCharTotProperty::storeHeader(CArchive& ar) const
{
    ar << m_version << m_headerValue1 << m_headerValue2 << m_headerText << m_reservedValue;
    // The cast fixes the stored width at four bytes, whatever type the flag member has.
    ar << m_navigateType << m_frameStatus << m_currentChart << qint32(m_frameMaximized);
    ar << m_topBarStatus << m_taskBarPos << m_taskBarWidth << m_toolBarPos << qint32(m_eventBarShown)
       << m_eventBarHeight;
    StoreRect(ar, m_windowRect);
    ar << qint32(m_eachPeriodProperty) << m_spareLayoutValue1 << m_spareLayoutValue2 << m_spareLayoutValue3;
    ar << m_comment;
}

void CCharTotProperty::loadHeader(CArchive& ar)
{
    // The stored number is read only to step past it, so m_reservedValue keeps what the
    // constructor gave it and copyHeader then passes that on.
    qint32 reserved = 0;
    ar >> m_version >> m_headerValue1 >> m_headerValue2 >> m_headerText >> reserved;
    ar >> m_navigateType >> m_frameStatus >> m_currentChart >> m_frameMaximized;
    ar >> m_topBarStatus >> m_taskBarPos >> m_taskBarWidth >> m_toolBarPos >> m_eventBarShown >> m_eventBarHeight;
    LoadRect(ar, m_windowRect);
    ar >> m_eachPeriodProperty >> m_spareLayoutValue1 >> m_spareLayoutValue2 >> m_spareLayoutValue3;
    ar >> m_comment;
}

void CCharTotProperty::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        storeHeader(ar);
        // The count precedes the records, so a workspace with no charts stores a 0 here and goes
        // straight on to the trailing values.
        ar << qint32(m_charts.size());
        for (qsizetype i = 0; i < m_charts.size(); ++i) {
            // Every chart of a workspace carries its data record.
            m_charts[i].m_dataLeftOut = 0;
            m_charts[i].Serialize(ar);
        }
        ar << m_trailingValue1 << m_trailingValue2 << m_trailingValue3 << m_trailingValue4;
        return;
    }
    // A failure in the header, the charts or the trailing values drops this temporary and leaves
    // the current workspace as it was. The caller learns of it from the archive's state, since
    // nothing is returned.
    CCharTotProperty loaded;
    loaded.loadHeader(ar);
    if (!LoadRecords(ar, loaded.m_charts, CProperty_BASE::MinimumImageBytes(), [](CProperty_BASE&) {}))
        return;
    ar >> loaded.m_trailingValue1 >> loaded.m_trailingValue2 >> loaded.m_trailingValue3 >> loaded.m_trailingValue4;
    if (ar.IsOk())
        CopyProperty(&loaded);
}

// Reads the header alone and leaves the archive standing before the chart count. On success this
// object takes all the header members, not just the comment, while its charts and trailing values
// stay as they were. On failure it is unchanged.
bool CCharTotProperty::GetLCWComment(CArchive& ar)
{
    if (!ar.IsLoading()) {
        ar.Fail(CArchive::badMode, QStringLiteral("a workspace comment is read from a loading archive"));
        return false;
    }
    CCharTotProperty loaded;
    loaded.loadHeader(ar);
    if (!ar.IsOk())
        return false;
    copyHeader(loaded);
    return true;
}

void CCharTotProperty::copyHeader(const CCharTotProperty& s)
{
    m_version = s.m_version;
    m_headerValue1 = s.m_headerValue1;
    m_headerValue2 = s.m_headerValue2;
    m_headerText = s.m_headerText;
    m_reservedValue = s.m_reservedValue;
    m_navigateType = s.m_navigateType;
    m_frameStatus = s.m_frameStatus;
    m_currentChart = s.m_currentChart;
    m_frameMaximized = s.m_frameMaximized;
    m_eachPeriodProperty = s.m_eachPeriodProperty;
    m_spareLayoutValue1 = s.m_spareLayoutValue1;
    m_spareLayoutValue2 = s.m_spareLayoutValue2;
    m_spareLayoutValue3 = s.m_spareLayoutValue3;
    m_topBarStatus = s.m_topBarStatus;
    m_taskBarPos = s.m_taskBarPos;
    m_taskBarWidth = s.m_taskBarWidth;
    m_toolBarPos = s.m_toolBarPos;
    m_eventBarShown = s.m_eventBarShown;
    m_eventBarHeight = s.m_eventBarHeight;
    m_windowRect = s.m_windowRect;
    m_comment = s.m_comment;
}

void CCharTotProperty::CopyProperty(const CCharTotProperty* source)
{
    // A null source or a copy onto itself is a silent no-op.
    if (!source || source == this)
        return;
    copyHeader(*source);
    // The chart list is replaced as a whole, not merged with the old one.
    m_charts = source->m_charts;
    m_trailingValue1 = source->m_trailingValue1;
    m_trailingValue2 = source->m_trailingValue2;
    m_trailingValue3 = source->m_trailingValue3;
    m_trailingValue4 = source->m_trailingValue4;
}

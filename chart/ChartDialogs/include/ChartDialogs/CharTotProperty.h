#pragma once

#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/PropertyList.h"

#include "platform/WinGeometry.h"

#include <QString>

// A saved workspace of the chart control: the layout of its window (bars, their sizes and
// places, the current chart, the window rectangle), a comment and one chart record per
// chart frame. Its image is a workspace file (".lcw"); every chart in it is stored in the
// full form with its data record. A load keeps the stored version and drops the reserved
// value; a failed load leaves the record as it was. A store sets each chart's data-left-out
// flag to 0 and otherwise leaves the record as it was.
class KAVRA_EXPORT CCharTotProperty : public CObject {
    KAVRA_DECLARE_SERIAL(CCharTotProperty)

public:
    static constexpr qint32 kCurrentVersion = 0;

    CCharTotProperty();
    ~CCharTotProperty() override;
    void Serialize(CArchive& ar) override;
    // Every field, and each chart as a full copy.
    void CopyProperty(const CCharTotProperty* source);
    // Reads a workspace image up to and including the comment into this record (the
    // charts and what follows them are not read); false when the header is damaged or
    // short, the record then left as it was.
    bool GetLCWComment(CArchive& ar);

    int GetChartCount() const { return int(m_charts.size()); }

    qint32 m_version = kCurrentVersion;
    qint32 m_headerValue1 = 1;
    qint32 m_headerValue2 = 2;
    QString m_headerText;
    qint32 m_reservedValue = 0; // stored; a load drops the stored value
    qint32 m_navigateType = 1;  // EnChartNavigateType
    qint32 m_frameStatus = -1;
    qint32 m_currentChart = 0;
    BOOL m_frameMaximized = 0;
    BOOL m_eachPeriodProperty = 0;
    qint32 m_spareLayoutValue1 = 0;
    qint32 m_spareLayoutValue2 = 100;
    qint32 m_spareLayoutValue3 = 0;
    qint32 m_topBarStatus = 0;  // ENTopBarStatus
    qint32 m_taskBarPos = 0;    // ENTaskBarPos
    qint32 m_taskBarWidth = 160;
    qint32 m_toolBarPos = 1;    // ENToolBarPos
    BOOL m_eventBarShown = 0;
    qint32 m_eventBarHeight = 120;
    CRect m_windowRect;
    QString m_comment;
    CPropertyList<CProperty_BASE> m_charts;
    qint32 m_trailingValue1 = 0;
    qint32 m_trailingValue2 = 0;
    qint32 m_trailingValue3 = 1;
    qint32 m_trailingValue4 = 0;

private:
    CCharTotProperty(const CCharTotProperty&) = delete;
    CCharTotProperty& operator=(const CCharTotProperty&) = delete;

    void copyHeader(const CCharTotProperty& source);
    // The fields up to the comment, in stored order.
    void storeHeader(CArchive& ar) const;
    void loadHeader(CArchive& ar);
};

#pragma once

#include "ChartDialogs/PropertyElements.h"
#include "ChartDialogs/PropertyRecord.h"

#include <QList>
#include <QString>

// The settings of a chart's volume chart, held by the Y layer that shows it. Version 1
// added the data bindings.
class KAVRA_EXPORT CProperty_VOLUME : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_VOLUME)

public:
    static constexpr qint32 kCurrentVersion = 1;
    using CProperty_DATA_Binding = ::CProperty_DATA_Binding;

    // The volume object's name, whatever a record holds.
    virtual QString GetName() const;

    // 1 when any field but the version and the trailing value differs; the bindings only
    // when compareBindings is 1.
    int CompareProperty(const CProperty_VOLUME* other, int compareBindings) const;

    // The numbers after the fields: the engine volume item the field is reported under.
    qint32 m_version = kCurrentVersion;
    QString m_objectName = QStringLiteral("거래량"); // not archived: a load gives "거래량"
    qint32 m_volumeOption1 = 1;
    qint32 m_volumeOption2 = 0;              // 0
    qint32 m_volumeOption3 = 1;              // 1
    qint32 m_volumeOption4 = 0;              // 11
    qint32 m_volumeOption5 = 0;              // 12
    qint32 m_volumeOption6 = 1;              // 13
    COLORREF m_barGroup1OutlineColor = 0x0000FF; // 2
    BOOL m_barGroup1Fill = 1;                    // 4
    COLORREF m_barGroup1InsideColor = 0x0000FF;  // 3
    COLORREF m_barGroup2OutlineColor = 0xFF0000; // 5
    BOOL m_barGroup2Fill = 1;                    // 7
    COLORREF m_barGroup2InsideColor = 0xFF0000;  // 6
    COLORREF m_barGroup3OutlineColor = 0x006400; // 8
    BOOL m_barGroup3Fill = 1;                    // 10
    COLORREF m_barGroup3InsideColor = 0x006400;  // 9
    qint32 m_volumeOption7 = 1;              // 15
    qint32 m_volumeOption8 = 0;
    qint32 m_volumeOption9 = 1;              // 18
    qint32 m_volumeOption10 = 0;
    qint32 m_volumeOption11 = 0;             // 14
    qint32 m_volumeOption12 = 1;             // 19
    qint32 m_volumeOption13 = -1;            // 21
    qint32 m_mergeYScaleType = 0;
    QString m_mergeYScaleName;
    qint32 m_mergeSameIndex = 0;
    QList<CProperty_DATA_Binding> m_bindings;
    qint32 m_trailingValue = -1;             // carried; not compared
};

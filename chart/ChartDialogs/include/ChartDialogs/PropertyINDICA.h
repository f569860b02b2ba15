#pragma once

#include "ChartDialogs/PropertyElements.h"
#include "ChartDialogs/PropertyRecord.h"

#include <QList>
#include <QString>

// One indicator-like object of a Y layer (an indicator formula, a comparison or market
// chart, a cycle calculation, a comparison analysis): its identity, display options, signal
// line, output lines, parameters, base lines and data bindings. Version 1 added the data
// bindings, 2 signal setting 15 and the third line value of each line.
class KAVRA_EXPORT CProperty_INDICA : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_INDICA)

public:
    static constexpr qint32 kCurrentVersion = 2;
    using CProperty_DATA_Binding = ::CProperty_DATA_Binding;
    using CProperty_INDICA_Param = CProperty_FORMULA_Param;

    // One output line of the formula (keys of indicator files in brackets, N from 1).
    struct CProperty_INDICA_SubDB {
        QString m_lineName;     // SUBDB_Name%d
        qint32 m_reserveValue = 0;
        COLORREF m_color = 0;   // SUBDB_Color%d
        qint32 m_style = 0;     // SUBDB_Style%d
        qint32 m_weight = 0;    // SUBDB_Weight%d
        qint32 m_drawType = 0;  // SUBDB_DrawType%d
        qint32 m_subType = 0;   // SUBDB_SubType%d
        qint32 m_subType2 = 0;  // SUBDB_SubType2%d
        qint32 m_subType3 = 0;
        qint32 m_subType4 = 0;
        qint32 m_subType5 = 0;
        qint32 m_lineValue1 = 0;
        qint32 m_lineValue2 = 0;
        qint32 m_lineValue3 = 0; // from version 2; 0 in a line of an older file

        template <class Visitor, class... Lines>
        static void DescribeFields(Visitor& visitor, Lines&... lines);
    };

    // One horizontal reference line (BASE_Type%d, BASE_Value%d ...).
    struct CProperty_INDICA_Basis {
        qint32 m_type = 0;
        double m_value = 0.0;
        qint32 m_calculation = 0;
        COLORREF m_color = 0;
        qint32 m_style = 0;
        qint32 m_weight = 0;

        template <class Visitor, class... Lines>
        static void DescribeFields(Visitor& visitor, Lines&... lines);
    };

    // 1 when any field but the version and the trailing value differs; the bindings only
    // when compareBindings is 1.
    int CompareProperty(const CProperty_INDICA* other, int compareBindings) const;

    qint32 m_version = kCurrentVersion;
    qint32 m_objectKind = 2;            // ENObjectKindType: 2 indicator, 3 comparison ...
    qint32 m_dataKind = 0;
    qint32 m_yScaleType = 4;            // ENObjectYScaleType
    QString m_compareCode;
    QString m_logicName;                // the formula's name
    QString m_compareMarket;
    QString m_compareMarketTask;
    QString m_compareClass;             // CompGubun
    qint32 m_compareTimeSeries = 0;     // ETCGubun
    qint32 m_frequency = 3;             // UseGubun
    qint32 m_frequencyValue = -1;       // DataGubun
    qint32 m_floatingPoint = -1;        // FloatPoint; -1: not set
    BOOL m_showTitle = 1;               // Title
    qint32 m_titleDisplayType = 0;      // TitleObjDsp
    BOOL m_ichimokuBandFill = 0;
    COLORREF m_ichimokuUpColor = 0x0000FF;
    COLORREF m_ichimokuDownColor = 0xFF0000;
    BOOL m_autoVolumeBand = 1;
    BOOL m_nmaPeriodSignal = 0;
    BOOL m_nmaPriceRatio = 0;
    qint32 m_maRegionBox = -1;
    qint32 m_signalPeriod = 5;
    qint32 m_signalMAType = 2;
    qint32 m_signalDrawType = 0;
    COLORREF m_signalColor = 0;
    qint32 m_signalStyle = 5;
    qint32 m_signalWeight = 1;
    BOOL m_signalBuySell = 0;
    // Signal settings 8 to 15; setting 15 exists from version 2.
    qint32 m_signalSetting8 = 0;
    qint32 m_signalSetting9 = 0;
    qint32 m_signalSetting10 = 0;
    qint32 m_signalSetting11 = 0;
    qint32 m_signalSetting12 = 0;
    qint32 m_signalSetting13 = 1;
    qint32 m_signalSetting14 = 0;
    qint32 m_signalSetting15 = 0;
    double m_calculationValue1 = 0.0;
    double m_calculationValue2 = 0.0;
    qint32 m_calculationInfo = -1;
    qint32 m_calculationType = -1;      // a market chart's fill data type
    qint32 m_fxBuySellType = -1;        // EnFXBuySellType
    qint32 m_listPosition = -1;
    qint32 m_mergeYScaleType = 0;
    QString m_mergeYScaleName;
    qint32 m_mergeSameIndex = 0;
    qint32 m_specialIndicator = -1;
    QList<CProperty_INDICA_SubDB> m_lines;
    QList<CProperty_INDICA_Param> m_params;
    QList<CProperty_INDICA_Basis> m_baseLines;
    QList<CProperty_DATA_Binding> m_bindings;
    qint32 m_trailingValue = -1;        // carried; not compared
};

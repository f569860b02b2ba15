#pragma once

#include "ChartDialogs/PropertyRecord.h"

#include <QList>
#include <QString>

// One trading-strategy object of a Y layer: its formula, entry and exit marks, profit and
// loss lines, variables and payoff settings. Version 1 added the fields from the special
// indicator to the compare class, 2 the entry and exit line settings.
class KAVRA_EXPORT CProperty_OPTIMIZE : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_OPTIMIZE)

public:
    static constexpr qint32 kCurrentVersion = 2;

    // One drawn element: the colour and sub types an indicator line keeps as well.
    struct CProperty_OPTIMIZE_SubDB {
        COLORREF m_color = 0;
        qint32 m_subType = 0;
        qint32 m_subType2 = 0;

        template <class Visitor, class... Lines>
        static void DescribeFields(Visitor& visitor, Lines&... lines);
    };

    // One variable of the formula with three further values.
    struct CProperty_OPTIMIZE_Param {
        QString m_name;
        qint32 m_data = 0;
        double m_value = 0.0;
        double m_furtherValue1 = 0.0;
        double m_furtherValue2 = 0.0;
        double m_furtherValue3 = 0.0;

        template <class Visitor, class... Params>
        static void DescribeFields(Visitor& visitor, Params&... params);
    };

    // One payoff setting.
    struct CProperty_OPTIMIZE_Payoff {
        qint32 m_kind = 0;
        double m_value1 = 0.0;
        double m_value2 = 0.0;
        qint32 m_option1 = 0;
        double m_value3 = 0.0;
        double m_value4 = 0.0;
        qint32 m_option2 = 0;
        qint32 m_option3 = 0;
        qint32 m_option4 = 0;

        template <class Visitor, class... Payoffs>
        static void DescribeFields(Visitor& visitor, Payoffs&... payoffs);
    };

    // 1 when any field but the version and the trailing value differs.
    int CompareProperty(const CProperty_OPTIMIZE* other) const;

    qint32 m_version = kCurrentVersion;
    QString m_logicName;
    BOOL m_showTitle = 1;
    qint32 m_strategyOption1 = 1;
    qint32 m_strategyOption2 = 1;        // not set by the engine
    qint32 m_fxBuySellType = -1;         // EnFXBuySellType
    qint32 m_strategyOption3 = -1;
    qint32 m_frequency = 0;
    qint32 m_frequencyValue = 0;
    QString m_mergeYScaleName;
    qint32 m_strategyOption4 = 0;
    qint32 m_mergeYScaleType = 2;
    qint32 m_baseRatio = 1;              // the engine's base ratio, truncated
    qint32 m_mergeSameIndex = 0;
    qint32 m_calculationType = 0;
    qint32 m_calculationInfo = 0;
    double m_strategyValue1 = 0.05;
    qint32 m_floatingPoint = 0;
    double m_strategyValue2 = 0.05;
    qint32 m_startValue = 1;
    qint32 m_endValue = 0;
    qint32 m_specialIndicator = 0;       // from version 1 to the compare class
    QString m_typeName;
    QString m_realKey;
    qint32 m_compareTimeSeries = 1;
    qint32 m_calculationValue1 = 0;      // the engine's value, truncated
    qint32 m_calculationValue2 = 0;
    QString m_compareCode;
    QString m_compareMarket;
    QString m_compareMarketTask;
    QString m_compareClass;
    BOOL m_entryExitLines = 0;           // OptEnterExitLine (from version 2 on)
    COLORREF m_profitLineColor = 0x0000FF; // OptProfitLineColor
    COLORREF m_lossLineColor = 0xFF0000;   // OptLossLineColor
    qint32 m_entryExitLineStyle = 0;     // OptEnterExitLineStyle
    qint32 m_entryExitLineWeight = 1;    // OptEnterExitLineWeight
    BOOL m_showUnpaidProfitLoss = 0;     // OptDSPUnpaidPL
    QList<CProperty_OPTIMIZE_SubDB> m_lines;
    QList<CProperty_OPTIMIZE_Param> m_params;
    QList<CProperty_OPTIMIZE_Payoff> m_payoffs;
    qint32 m_trailingValue = -1;         // carried; not compared
};

#pragma once

#include "ChartDialogs/PropertyElements.h"
#include "ChartDialogs/PropertyRecord.h"

#include <QList>
#include <QString>

// A candle-pattern search drawn on a chart: its formula, element settings, the searched
// candles and the formula's variables.
class KAVRA_EXPORT CProperty_PATTERN : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_PATTERN)

public:
    static constexpr qint32 kCurrentVersion = 0;
    using CProperty_PATTERN_Param = CProperty_FORMULA_Param;

    // One candle of the searched pattern, as the engine's candle-pattern information gives it.
    struct CProperty_PATTERN_SubDB {
        qint32 m_candleValue1 = 0;
        qint32 m_candleValue2 = 0;
        qint32 m_candleValue3 = 0;
        qint32 m_candleValue4 = 0;

        template <class Visitor, class... Candles>
        static void DescribeFields(Visitor& visitor, Candles&... candles);
    };

    // 1 when any field but the version and the trailing value differs.
    int CompareProperty(const CProperty_PATTERN* other) const;

    qint32 m_version = kCurrentVersion;
    QString m_logicName;
    qint32 m_patternType = -1;
    BOOL m_showTitle = 1;
    qint32 m_objectOption = 1;
    COLORREF m_color = 0;
    qint32 m_subType = 0;
    qint32 m_subType2 = 0;
    qint32 m_style = 0;
    qint32 m_weight = 1;
    qint32 m_compareTimeSeries = 0;
    qint32 m_fxBuySellType = -1;  // EnFXBuySellType
    qint32 m_listPosition = -1;   // among the pane's objects when collected
    QList<CProperty_PATTERN_SubDB> m_candles;
    QList<CProperty_PATTERN_Param> m_params;
    qint32 m_trailingValue = -1;  // carried; not compared
};

#pragma once

#include "ChartDialogs/PropertyElements.h"
#include "ChartDialogs/PropertyRecord.h"

#include <QList>
#include <QString>

// A signal formula whose hits are marked on a chart.
class KAVRA_EXPORT CProperty_SIGNAL : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_SIGNAL)

public:
    static constexpr qint32 kCurrentVersion = 0;
    using CProperty_SIGNAL_Param = CProperty_FORMULA_Param;

    // 1 when any field but the version and the trailing value differs.
    int CompareProperty(const CProperty_SIGNAL* other) const;

    qint32 m_version = kCurrentVersion;
    QString m_logicName;
    BOOL m_showTitle = 1;
    qint32 m_objectOption = 1;
    qint32 m_subType = 0;
    qint32 m_subType2 = 0;
    COLORREF m_color = 0;         // stored before the sub types
    qint32 m_fxBuySellType = -1;  // EnFXBuySellType
    qint32 m_listPosition = -1;
    QList<CProperty_SIGNAL_Param> m_params;
    qint32 m_trailingValue = -1;  // carried; not compared
};

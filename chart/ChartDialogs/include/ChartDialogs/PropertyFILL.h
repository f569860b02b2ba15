#pragma once

#include "ChartDialogs/PropertyElements.h"
#include "ChartDialogs/PropertyRecord.h"

#include <QList>
#include <QString>

// A fill between series; a Y layer without indicators shows its logic name as its name.
class KAVRA_EXPORT CProperty_FILL : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_FILL)

public:
    static constexpr qint32 kCurrentVersion = 0;
    using CProperty_FILL_Param = CProperty_FORMULA_Param;

    // 1 when any field but the version and the trailing value differs.
    int CompareProperty(const CProperty_FILL* other) const;

    qint32 m_version = kCurrentVersion;
    qint32 m_fillOption1 = -1;
    qint32 m_fillOption2 = 4;
    QString m_logicName;
    BOOL m_showTitle = 1;
    qint32 m_objectOption = 1;
    COLORREF m_color = 0;
    qint32 m_style = 0;
    qint32 m_weight = 1;
    qint32 m_subType = 0;
    qint32 m_subType2 = 0;
    qint32 m_fxBuySellType = -1;  // EnFXBuySellType
    qint32 m_listPosition = -1;
    QList<CProperty_FILL_Param> m_params;
    qint32 m_trailingValue = -1;  // carried; not compared
};

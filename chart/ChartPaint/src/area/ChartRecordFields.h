#pragma once

// The fields of the chart's settings record that the chart area reads under names of its
// own: the record keeps them as numbered options.
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/RecordFields.h"

// The chart kind (ENPriceKindType) of the price part.
inline qint32& RecordPriceKind(CProperty_BASE& record)
{
    return chart_record::PriceKind(record);
}

// The multi-period value of the price part.
inline qint32& RecordMultiPeriodValue(CProperty_BASE& record)
{
    return record.m_price.m_priceOption2;
}

// The start index of the view in the data part (-1 while the pane shows all data).
inline qint32& RecordViewStart(CProperty_BASE& record)
{
    return record.m_data.m_dataValue4;
}

// Kinds 10 to 18 and 21 are drawn by the special-chart block.
inline bool IsSpecialChartKind(int kind)
{
    return (kind >= 10 && kind <= 18) || kind == 21;
}

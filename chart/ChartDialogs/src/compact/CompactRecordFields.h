#pragma once

// The settings the compact dialogs edit that the chart's record keeps under names of its
// own: several are among its numbered options.
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/RecordFields.h"

namespace compact {

// The title line layout: 0 automatic, 1 several lines, 2 one line.
inline qint32& TitleLayout(CProperty_BASE& chart)
{
    return chart_record::TitleLineMode(chart);
}
// The seconds between two items of the automatic item switch.
inline qint32& AutoSwitchSec(CProperty_BASE& chart)
{
    return chart.m_draw.m_titleValue2;
}
using chart_record::MarketCode;
using chart_record::ShowHighLow;
using chart_record::NoPrevCloseBase;
using chart_record::ShowCurrentPrice;
using chart_record::ShowChangeRate;
using chart_record::ShowPrevDiff;

} // namespace compact

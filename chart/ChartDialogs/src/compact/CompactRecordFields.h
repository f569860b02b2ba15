#pragma once

// The settings the compact dialogs edit that the chart's record keeps under names of its
// own: several are among its numbered options.
#include "ChartDialogs/PropertyBASE.h"

namespace compact {

// The title line layout: 0 automatic, 1 several lines, 2 one line.
inline qint32& TitleLayout(CProperty_BASE& chart)
{
    return chart.m_draw.m_titleDirection;
}
// The seconds between two items of the automatic item switch.
inline qint32& AutoSwitchSec(CProperty_BASE& chart)
{
    return chart.m_draw.m_titleValue2;
}
// The market code as decimal text ("-1" unset).
inline QString& MarketCode(CProperty_BASE& chart)
{
    return chart.m_data.m_itemText3;
}

// The price chart's display options.
inline qint32& ShowHighLow(CProperty_BASE& chart)
{
    return chart.m_price.m_priceOption3;
}
// 1: changes are not computed against the previous close.
inline qint32& NoPrevCloseBase(CProperty_BASE& chart)
{
    return chart.m_price.m_priceOption16;
}
inline qint32& ShowCurrentPrice(CProperty_BASE& chart)
{
    return chart.m_price.m_priceOption17;
}
inline qint32& ShowChangeRate(CProperty_BASE& chart)
{
    return chart.m_price.m_priceOption18;
}
inline qint32& ShowPrevDiff(CProperty_BASE& chart)
{
    return chart.m_price.m_priceOption20;
}

} // namespace compact

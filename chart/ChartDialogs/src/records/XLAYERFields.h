/*
 * Names the X layer's fields once, in one order, for visitors that take one record to archive or
 * two to compare. Changing the order of archived fields changes the stored layout.
 */
#pragma once

#include "ChartDialogs/PropertyXLAYER.h"
#include "fields/FieldTable.h"

template <class Visitor, class... Records>
void CProperty_XLAYER::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(Field("day division"), r.m_dayDivision...);
    v(Field("intraday division"), r.m_intradayDivision...);
    v(Field("font name"), r.m_fontName...);
    v(Field("font size"), r.m_fontSize...);
    v(Field("font weight"), r.m_fontWeight...);
    v(Field("italic"), r.m_italic...);
    v(Field("text colour"), r.m_textColor...);
    v(Field("background colour"), r.m_backgroundColor...);
    v(Field("weekly marks"), r.m_weeklyMarks...);
    v(Field("grid shown"), r.m_gridShown...);
    v(Field("category lines shown"), r.m_categoryLinesShown...);
    v(Field("grid style"), r.m_gridStyle...);
    v(Field("grid weight"), r.m_gridWeight...);
    v(Field("grid colour"), r.m_gridColor...);
    v(Field("category colour"), r.m_categoryColor...);
    /* Visited like the rest, but two records that differ only in this value compare as equal. */
    v(NotCompared("axis value"), r.m_axisValue...);
}

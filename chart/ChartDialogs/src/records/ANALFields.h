/*
 * Lists the members of the analysis tool's records for visitors, in one fixed order. Each call
 * hands the visitor a field's name together with that member from all the records passed, so one
 * list serves a visitor working on a single record or on two side by side.
 */
#pragma once

#include "ChartDialogs/PropertyANAL.h"
#include "fields/FieldTable.h"

/* With two lines a and b, the first call becomes v(Field("shown"), a.m_shown, b.m_shown). Const
   records work as well, since the pack deduces const. */
template <class Visitor, class... Lines>
void CProperty_ANAL::CProperty_ANAL_LINE::DescribeFields(Visitor& v, Lines&... l)
{
    using namespace chart_properties;
    v(Field("shown"), l.m_shown...);
    v(Field("ratio"), l.m_ratio...);
    v(Field("colour"), l.m_color...);
    v(Field("pen style"), l.m_penStyle...);
    v(Field("pen width"), l.m_penWidth...);
}

template <class Visitor, class... Points>
void CProperty_ANAL::CProperty_ANAL_SNAPPoint::DescribeFields(Visitor& v, Points&... p)
{
    using namespace chart_properties;
    v(Field("snap type"), p.m_snapType...);
    v(Field("bar index"), p.m_barIndex...);
    v(Field("first value"), p.m_firstValue...);
    v(Field("second value"), p.m_secondValue...);
}

/* A member left out here is invisible to visitors, so a new one needs its own line. The lines and
   anchor points are handed over whole, not member by member. */
template <class Visitor, class... Records>
void CProperty_ANAL::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(Field("tool index"), r.m_toolIndex...);
    v(Field("tool kind"), r.m_toolKind...);
    v(Field("point kind"), r.m_pointKind...);
    v(Field("lines"), r.m_lines...);
    v(Field("option 1"), r.m_option1...);
    v(Field("option 2"), r.m_option2...);
    v(Field("option 3"), r.m_option3...);
    v(Field("option 4"), r.m_option4...);
    v(Field("option 5"), r.m_option5...);
    v(Field("option 6"), r.m_option6...);
    v(Field("option 7"), r.m_option7...);
    v(Field("option 8"), r.m_option8...);
    v(Field("option 9"), r.m_option9...);
    v(Field("tool value"), r.m_toolValue...);
    v(Field("option 10"), r.m_option10...);
    v(Field("text"), r.m_text...);
    v(Field("text colour"), r.m_textColor...);
    v(Field("background colour"), r.m_backgroundColor...);
    v(Field("border colour"), r.m_borderColor...);
    v(Field("border shown"), r.m_borderShown...);
    v(Field("text option"), r.m_textOption...);
    v(Field("font name"), r.m_fontName...);
    v(Field("font size"), r.m_fontSize...);
    v(Field("font weight"), r.m_fontWeight...);
    v(Field("italic"), r.m_italic...);
    v(Field("option 11"), r.m_option11...);
    v(Field("reference item"), r.m_referenceItem...);
    v(Field("point block"), r.m_pointBlock...);
    v(Field("anchor points"), r.m_snapPoints...);
    /* The one member passed under NotCompared instead of Field. */
    v(NotCompared("tool mark"), r.m_toolMark...);
}

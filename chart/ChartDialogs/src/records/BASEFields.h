/*
 * Lists the fields of one event element for a visitor, in a fixed order. Each call hands over a
 * label and the same member of every element in the pack, so one list serves a visitor that takes
 * a single element or several side by side.
 */
#pragma once

#include "ChartDialogs/PropertyBASE.h"
#include "fields/FieldTable.h"

template <class Visitor, class... Elements>
void CProperty_BASE::CProperty_EVENT_ELEMENT::DescribeFields(Visitor& v, Elements&... e)
{
    using namespace chart_properties;
    v(Field("owner value"), e.m_ownerValue...);
    v(Field("entry value 1"), e.m_value1...);
    v(Field("entry value 2"), e.m_value2...);
    v(Field("entry value 3"), e.m_value3...);
    v(Field("text 1"), e.m_text1...);
    v(Field("entry value 4"), e.m_value4...);
    v(Field("text 2"), e.m_text2...);
    v(Field("entry value 5"), e.m_value5...);
    v(Field("text 3"), e.m_text3...);
    v(Field("entry value 6"), e.m_value6...);
    v(Field("number 1"), e.m_number1...);
    v(Field("number 2"), e.m_number2...);
    v(Field("number 3"), e.m_number3...);
}

/*
 * Lists the fields of two small records, a data binding and a formula parameter, for the headers
 * of larger records that include this one. A change of order or number here alters each stored
 * list of these elements.
 */
#pragma once

#include "ChartDialogs/PropertyElements.h"
#include "fields/FieldTable.h"

template <class Visitor, class... Bindings>
void CProperty_DATA_Binding::DescribeFields(Visitor& v, Bindings&... b)
{
    using namespace chart_properties;
    v(Field("binding value 1"), b.m_value1...);
    v(Field("binding value 2"), b.m_value2...);
    v(Field("binding text 1"), b.m_text1...);
    v(Field("binding text 2"), b.m_text2...);
    v(Field("binding value 3"), b.m_value3...);
}

template <class Visitor, class... Params>
void CProperty_FORMULA_Param::DescribeFields(Visitor& v, Params&... p)
{
    using namespace chart_properties;
    v(Field("variable name"), p.m_name...);
    v(Field("variable data"), p.m_data...);
    v(Field("variable value"), p.m_value...);
}

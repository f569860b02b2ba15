/*
 * Gives the visiting orders for pattern, signal, region and fill records. Region and fill share
 * one helper for everything after the logic name, so a change to that helper alters both formats
 * at once. Pattern and signal have their own full lists, because their fields differ in order or
 * number. All four end with their variables and a trailing value that is stored but not compared.
 */
#pragma once

#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "fields/FieldTable.h"
#include "records/ElementFields.h"

// The four small formula objects of a Y layer: pattern, signal, region and fill.

template <class Visitor, class... Candles>
void CProperty_PATTERN::CProperty_PATTERN_SubDB::DescribeFields(Visitor& v, Candles&... c)
{
    using namespace chart_properties;
    // A pattern holds a list of these candles, each with the same four values in this order.
    v(Field("candle value 1"), c.m_candleValue1...);
    v(Field("candle value 2"), c.m_candleValue2...);
    v(Field("candle value 3"), c.m_candleValue3...);
    v(Field("candle value 4"), c.m_candleValue4...);
}

template <class Visitor, class... Records>
void CProperty_PATTERN::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(Field("logic name"), r.m_logicName...);
    v(Field("pattern type"), r.m_patternType...);
    v(Field("show title"), r.m_showTitle...);
    v(Field("object option"), r.m_objectOption...);
    v(Field("colour"), r.m_color...);
    // The sub types come before the style and weight here, the reverse of the order in
    // DescribeShadedObject, so a pattern cannot use that helper.
    v(Field("sub type"), r.m_subType...);
    v(Field("sub type 2"), r.m_subType2...);
    v(Field("style"), r.m_style...);
    v(Field("weight"), r.m_weight...);
    v(Field("compare time series"), r.m_compareTimeSeries...);
    v(Field("FX buy/sell type"), r.m_fxBuySellType...);
    v(Field("list position"), r.m_listPosition...);
    // The candles come before the variables; the other three records have the variables as their
    // only list.
    v(Field("candles"), r.m_candles...);
    v(Field("variables"), r.m_params...);
    v(NotCompared("trailing value"), r.m_trailingValue...);
}

template <class Visitor, class... Records>
void CProperty_SIGNAL::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(Field("logic name"), r.m_logicName...);
    v(Field("show title"), r.m_showTitle...);
    v(Field("object option"), r.m_objectOption...);
    // The colour before the sub types: the stored order is the format.
    v(Field("colour"), r.m_color...);
    v(Field("sub type"), r.m_subType...);
    v(Field("sub type 2"), r.m_subType2...);
    v(Field("FX buy/sell type"), r.m_fxBuySellType...);
    v(Field("list position"), r.m_listPosition...);
    v(Field("variables"), r.m_params...);
    v(NotCompared("trailing value"), r.m_trailingValue...);
}

namespace chart_properties {

// What the region and the fill records store alike after their logic name, from show title
// to the trailing value.
template <class Visitor, class... Records>
void DescribeShadedObject(Visitor& v, Records&... r)
{
    // The helper is not a member of the records, so each member it names must be accessible from
    // outside the class. The records need no common base, only members with these names.
    v(Field("show title"), r.m_showTitle...);
    v(Field("object option"), r.m_objectOption...);
    v(Field("colour"), r.m_color...);
    v(Field("style"), r.m_style...);
    v(Field("weight"), r.m_weight...);
    v(Field("sub type"), r.m_subType...);
    v(Field("sub type 2"), r.m_subType2...);
    v(Field("FX buy/sell type"), r.m_fxBuySellType...);
    v(Field("list position"), r.m_listPosition...);
    v(Field("variables"), r.m_params...);
    v(NotCompared("trailing value"), r.m_trailingValue...);
}

} // namespace chart_properties

template <class Visitor, class... Records>
void CProperty_REGION::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(Field("logic name"), r.m_logicName...);
    // The logic name has to be visited before this call, as the helper does not cover it.
    DescribeShadedObject(v, r...);
}

template <class Visitor, class... Records>
void CProperty_FILL::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    // The two fill options come ahead of the logic name, so a fill record does not begin like a
    // region: its logic name is the third field, not the first.
    v(Field("fill option 1"), r.m_fillOption1...);
    v(Field("fill option 2"), r.m_fillOption2...);
    v(Field("logic name"), r.m_logicName...);
    DescribeShadedObject(v, r...);
}

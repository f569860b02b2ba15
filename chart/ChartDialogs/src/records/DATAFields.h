/*
 * Lists the fields of a chart's data record for a visitor, in stored order. The sequence of the
 * calls is the layout, so moving a line changes the format even though the class itself is
 * untouched. The first and the last field are visited like the others but take no part in
 * comparison.
 */
#pragma once

#include "ChartDialogs/PropertyDATA.h"
#include "fields/FieldTable.h"

template <class Visitor, class... Records>
void CProperty_DATA::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(NotCompared("data left out"), r.m_dataLeftOut...);
    v(Field("item code"), r.m_itemCode...);
    v(Field("item name"), r.m_itemName...);
    v(Field("item text 3"), r.m_itemText3...);
    v(Field("item text 4"), r.m_itemText4...);
    v(Field("item text 5"), r.m_itemText5...);
    v(Field("data value 1"), r.m_dataValue1...);
    v(Field("data text"), r.m_dataText...);
    v(Field("first date"), r.m_firstDate...);
    v(Field("last date"), r.m_lastDate...);
    v(Field("data value 2"), r.m_dataValue2...);
    v(Field("intraday unit value"), r.m_intradayUnitValue...);
    v(Field("total count"), r.m_totalCount...);
    v(Field("gap correction"), r.m_gapCorrection...);
    v(Field("continuous futures link"), r.m_continuousFuturesLink...);
    v(Field("empty minute bars"), r.m_emptyMinuteBars...);
    v(Field("expected close"), r.m_expectedClose...);
    v(Field("period type"), r.m_periodType...);
    v(Field("period values"), r.m_periodValues...);
    // Not in declaration order: the stored order is the format.
    v(Field("adjusted price"), r.m_adjustedPrice...);
    v(Field("view count"), r.m_viewCount...);
    // The numbers in the labels do not give the order. A stored run of 7, 8, 9 from here on comes
    // back as data value 4 = 7, cycle period count = 8 and data value 3 = 9; sorting the lines by
    // number would swap the two data values in existing records.
    v(Field("data value 4"), r.m_dataValue4...);
    v(Field("cycle period count"), r.m_cyclePeriodCount...);
    v(Field("data value 3"), r.m_dataValue3...);
    v(Field("data value 5"), r.m_dataValue5...);
    v(Field("buy/sell type"), r.m_buySellType...);
    v(Field("tick buy/sell type"), r.m_tickBuySellType...);
    v(NotCompared("data value 6"), r.m_dataValue6...);
}

/*
 * Gives the visiting order for an indicator record and for its own two element types, the drawn
 * lines and the base lines. The record lists its single values first, then the lines, parameters,
 * base lines and data bindings, and last a trailing value. The parameter and binding layouts come
 * from ElementFields.h. Most fields are both stored and compared; the tags on the others say when
 * they are present or whether they count in a comparison.
 */
#pragma once

#include "ChartDialogs/PropertyINDICA.h"
#include "fields/FieldTable.h"
#include "records/ElementFields.h"

template <class Visitor, class... Lines>
void CProperty_INDICA::CProperty_INDICA_SubDB::DescribeFields(Visitor& v, Lines&... l)
{
    using namespace chart_properties;
    v(Field("line name"), l.m_lineName...);
    /* The reserve value is a plain field, so a difference in it makes two lines unequal. */
    v(Field("line reserve value"), l.m_reserveValue...);
    v(Field("colour"), l.m_color...);
    v(Field("style"), l.m_style...);
    v(Field("weight"), l.m_weight...);
    v(Field("draw type"), l.m_drawType...);
    v(Field("sub type"), l.m_subType...);
    v(Field("sub type 2"), l.m_subType2...);
    v(Field("sub type 3"), l.m_subType3...);
    v(Field("sub type 4"), l.m_subType4...);
    v(Field("sub type 5"), l.m_subType5...);
    v(Field("line value 1"), l.m_lineValue1...);
    v(Field("line value 2"), l.m_lineValue2...);
    /* Being last in the line, this field can be missing from older records without moving the
       line's other fields. It is missing once per line: an older record with three lines is three
       such values shorter. */
    v(Since(2, "line value 3"), l.m_lineValue3...);
}

template <class Visitor, class... Lines>
void CProperty_INDICA::CProperty_INDICA_Basis::DescribeFields(Visitor& v, Lines&... l)
{
    using namespace chart_properties;
    /* A base line puts its type, value and calculation before its look, while a drawn line has the
       colour, style and weight ahead of its types, so the two lists cannot share one helper. */
    v(Field("type"), l.m_type...);
    v(Field("value"), l.m_value...);
    v(Field("calculation"), l.m_calculation...);
    v(Field("colour"), l.m_color...);
    v(Field("style"), l.m_style...);
    v(Field("weight"), l.m_weight...);
}

template <class Visitor, class... Records>
void CProperty_INDICA::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(Field("object kind"), r.m_objectKind...);
    v(Field("data kind"), r.m_dataKind...);
    v(Field("Y-scale type"), r.m_yScaleType...);
    /* The compare fields are visited for every object kind, so an indicator without a comparison
       item still stores them. The logic name stands between the compare code and the compare
       market and splits that group. */
    v(Field("compare code"), r.m_compareCode...);
    v(Field("logic name"), r.m_logicName...);
    v(Field("compare market"), r.m_compareMarket...);
    v(Field("compare market task"), r.m_compareMarketTask...);
    v(Field("compare class"), r.m_compareClass...);
    v(Field("compare time series"), r.m_compareTimeSeries...);
    v(Field("frequency"), r.m_frequency...);
    v(Field("frequency value"), r.m_frequencyValue...);
    v(Field("floating point"), r.m_floatingPoint...);
    v(Field("show title"), r.m_showTitle...);
    v(Field("title display type"), r.m_titleDisplayType...);
    v(Field("Ichimoku band fill"), r.m_ichimokuBandFill...);
    v(Field("Ichimoku up-cloud colour"), r.m_ichimokuUpColor...);
    v(Field("Ichimoku down-cloud colour"), r.m_ichimokuDownColor...);
    v(Field("automatic volume band"), r.m_autoVolumeBand...);
    v(Field("N-MA period signal"), r.m_nmaPeriodSignal...);
    v(Field("N-MA price ratio"), r.m_nmaPriceRatio...);
    v(Field("MA region box"), r.m_maRegionBox...);
    /* The signal settings run from here to signal setting 15. Those with a worded label come
       first, and the numbered ones start at 8. */
    v(Field("signal period"), r.m_signalPeriod...);
    v(Field("signal MA type"), r.m_signalMAType...);
    v(Field("signal draw type"), r.m_signalDrawType...);
    v(Field("signal colour"), r.m_signalColor...);
    v(Field("signal style"), r.m_signalStyle...);
    v(Field("signal weight"), r.m_signalWeight...);
    v(Field("signal buy/sell"), r.m_signalBuySell...);
    v(Field("signal setting 8"), r.m_signalSetting8...);
    v(Field("signal setting 9"), r.m_signalSetting9...);
    v(Field("signal setting 10"), r.m_signalSetting10...);
    v(Field("signal setting 11"), r.m_signalSetting11...);
    v(Field("signal setting 12"), r.m_signalSetting12...);
    v(Field("signal setting 13"), r.m_signalSetting13...);
    v(Field("signal setting 14"), r.m_signalSetting14...);
    /* This versioned field sits in the middle of the record. In a version 1 record, signal setting
       14 is followed directly by calculation value 1; reading a setting 15 there would shift
       everything behind it by one field. */
    v(Since(2, "signal setting 15"), r.m_signalSetting15...);
    v(Field("calculation value 1"), r.m_calculationValue1...);
    v(Field("calculation value 2"), r.m_calculationValue2...);
    v(Field("calculation info"), r.m_calculationInfo...);
    v(Field("calculation type"), r.m_calculationType...);
    v(Field("FX buy/sell type"), r.m_fxBuySellType...);
    v(Field("list position"), r.m_listPosition...);
    v(Field("merge Y-scale type"), r.m_mergeYScaleType...);
    v(Field("merge Y-scale name"), r.m_mergeYScaleName...);
    v(Field("merge same index"), r.m_mergeSameIndex...);
    v(Field("special indicator"), r.m_specialIndicator...);
    /* The three lists follow one another with nothing between them, so each must be read to its
       exact end for the next one to start in the right place. */
    v(Field("lines"), r.m_lines...);
    v(Field("parameters"), r.m_params...);
    v(Field("base lines"), r.m_baseLines...);
    /* The bindings count in a comparison only when the caller asks for it; otherwise two
       indicators with different bindings can compare as equal. */
    v(ComparedOnRequest("data bindings", 1), r.m_bindings...);
    v(NotCompared("trailing value"), r.m_trailingValue...);
}

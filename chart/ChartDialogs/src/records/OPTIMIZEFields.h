/*
 * Gives the visiting order for a strategy record and for its line, variable and payoff elements.
 * The record has a fixed opening part, a block added with version 1, a block added with version 2,
 * and then three lists and a trailing value that are present in all versions. Since the versioned
 * blocks stand before the lists, a reader must know the record's version to find where the lists
 * begin.
 */
#pragma once

#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "fields/FieldTable.h"

template <class Visitor, class... Lines>
void CProperty_OPTIMIZE::CProperty_OPTIMIZE_SubDB::DescribeFields(Visitor& v, Lines&... l)
{
    using namespace chart_properties;
    /* A line here holds only a colour and two sub types, far less than an indicator's line, and
       the two types are not interchangeable. */
    v(Field("colour"), l.m_color...);
    v(Field("sub type"), l.m_subType...);
    v(Field("sub type 2"), l.m_subType2...);
}

template <class Visitor, class... Params>
void CProperty_OPTIMIZE::CProperty_OPTIMIZE_Param::DescribeFields(Visitor& v, Params&... p)
{
    using namespace chart_properties;
    /* The first three fields match those of CProperty_FORMULA_Param, but three further values
       follow, so each stored variable is longer than a formula parameter. */
    v(Field("variable name"), p.m_name...);
    v(Field("variable data"), p.m_data...);
    v(Field("variable value"), p.m_value...);
    v(Field("further value 1"), p.m_furtherValue1...);
    v(Field("further value 2"), p.m_furtherValue2...);
    v(Field("further value 3"), p.m_furtherValue3...);
}

template <class Visitor, class... Payoffs>
void CProperty_OPTIMIZE::CProperty_OPTIMIZE_Payoff::DescribeFields(Visitor& v, Payoffs&... p)
{
    using namespace chart_properties;
    v(Field("payoff kind"), p.m_kind...);
    v(Field("payoff value 1"), p.m_value1...);
    v(Field("payoff value 2"), p.m_value2...);
    /* The options are interleaved with the values: option 1 comes between values 2 and 3, and
       options 2 to 4 come after value 4. Grouping them by name would change the format. */
    v(Field("payoff option 1"), p.m_option1...);
    v(Field("payoff value 3"), p.m_value3...);
    v(Field("payoff value 4"), p.m_value4...);
    v(Field("payoff option 2"), p.m_option2...);
    v(Field("payoff option 3"), p.m_option3...);
    v(Field("payoff option 4"), p.m_option4...);
}

template <class Visitor, class... Records>
void CProperty_OPTIMIZE::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(Field("logic name"), r.m_logicName...);
    v(Field("show title"), r.m_showTitle...);
    v(Field("strategy option 1"), r.m_strategyOption1...);
    v(Field("strategy option 2"), r.m_strategyOption2...);
    v(Field("FX buy/sell type"), r.m_fxBuySellType...);
    /* The strategy options are scattered among the other settings, with option 4 between the merge
       scale's name and type, so the numbers in the labels are no guide to the position. */
    v(Field("strategy option 3"), r.m_strategyOption3...);
    v(Field("frequency"), r.m_frequency...);
    v(Field("frequency value"), r.m_frequencyValue...);
    v(Field("merge Y-scale name"), r.m_mergeYScaleName...);
    v(Field("strategy option 4"), r.m_strategyOption4...);
    v(Field("merge Y-scale type"), r.m_mergeYScaleType...);
    v(Field("base ratio"), r.m_baseRatio...);
    v(Field("merge same index"), r.m_mergeSameIndex...);
    v(Field("calculation type"), r.m_calculationType...);
    v(Field("calculation info"), r.m_calculationInfo...);
    v(Field("strategy value 1"), r.m_strategyValue1...);
    v(Field("floating point"), r.m_floatingPoint...);
    v(Field("strategy value 2"), r.m_strategyValue2...);
    v(Field("start value"), r.m_startValue...);
    v(Field("end value"), r.m_endValue...);
    /* The version 1 block adds ten fields to the twenty before it, and the version 2 block adds
       six more. With the three lists and the trailing value, the record visits 24 fields at
       version 0, 34 at version 1 and 40 at version 2. A field for a later version needs its own
       number, because tagging it 2 would make existing version 2 records look one field longer
       than they are. */
    v(Since(1, "special indicator"), r.m_specialIndicator...);
    v(Since(1, "type name"), r.m_typeName...);
    v(Since(1, "real key"), r.m_realKey...);
    v(Since(1, "compare time series"), r.m_compareTimeSeries...);
    v(Since(1, "calculation value 1"), r.m_calculationValue1...);
    v(Since(1, "calculation value 2"), r.m_calculationValue2...);
    v(Since(1, "compare code"), r.m_compareCode...);
    v(Since(1, "compare market"), r.m_compareMarket...);
    v(Since(1, "compare market task"), r.m_compareMarketTask...);
    v(Since(1, "compare class"), r.m_compareClass...);
    v(Since(2, "entry and exit lines"), r.m_entryExitLines...);
    v(Since(2, "profit line colour"), r.m_profitLineColor...);
    v(Since(2, "loss line colour"), r.m_lossLineColor...);
    v(Since(2, "entry and exit line style"), r.m_entryExitLineStyle...);
    v(Since(2, "entry and exit line weight"), r.m_entryExitLineWeight...);
    v(Since(2, "show unpaid profit and loss"), r.m_showUnpaidProfitLoss...);
    /* The lists carry no version tag, so they are read from every record, right after the last
       block its version includes. */
    v(Field("lines"), r.m_lines...);
    v(Field("variables"), r.m_params...);
    v(Field("payoffs"), r.m_payoffs...);
    v(NotCompared("trailing value"), r.m_trailingValue...);
}

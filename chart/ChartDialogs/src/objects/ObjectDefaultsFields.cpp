// What a reset copies from an item's definition into a chart object and a save from the
// object into the definition. Each field set is written once, as pairs of an object's field
// and a definition's field visited together; a reset assigns each pair one way, a save the
// other. Lists are paired over their common part.
#include "ChartDialogs/ObjectDefaults.h"

#include "ChartDialogs/ObjectFieldNames.h"

#include <algorithm>

namespace {

using namespace object_fields;
using object_defaults::IndicaResetFields;
using object_defaults::IndicaSaveFields;
using object_defaults::LineFields;
using object_defaults::LogicFields;

// The source is cast to the destination's own type, so a pair may join fields of different types,
// say an enum and an int. The cast is explicit, so a narrowing conversion compiles without
// complaint.
template <class To, class From> void Assign(To& to, const From& from)
{
    to = static_cast<To>(from);
}

// The two ways a pair is copied: pair(objectField, definitionField).
constexpr auto kToObject = [](auto& object, const auto& definition) { Assign(object, definition); };
// Takes its arguments in the same order as kToObject and turns round just the assignment, so one
// pair list serves both ways. The source is a const reference in each, which lets a reset pass a
// const definition and a save a const object.
constexpr auto kToDefinition = [](const auto& object, auto& definition) { Assign(definition, object); };

// pair(o[i], d[i]) for the positions both lists have.
template <class O, class D, class Pair> void Paired(O& o, D& d, Pair pair)
{
    // Neither list grows or shrinks here. With 3 entries on one side and 5 on the other, positions
    // 0 to 2 are copied and a destination's entries past them keep their values; an empty list
    // copies nothing.
    const qsizetype count = std::min<qsizetype>(o.size(), d.size());
    for (qsizetype i = 0; i < count; ++i)
        pair(o[i], d[i]);
}

// ---- indicators

template <class O, class D, class Pair> void LinePairs(O& o, D& d, LineFields set, Pair pair)
{
    pair(o.m_lineName, d.m_lineName);
    pair(o.m_color, d.m_color);
    pair(o.m_style, d.m_lineStyle);
    pair(o.m_weight, d.m_lineThickness);
    pair(o.m_drawType, d.m_drawType);
    // These accessors stand on the destination side as well as the source side, so each must give
    // a reference to the stored field, not a copy.
    pair(DrawOption(o), DrawOption(d));
    pair(DrawOption2(o), DrawOption2(d));
    pair(ShowYValue(o), ShowYValue(d));
    // The sets nest: Basic ends here, AllButColorBases goes on through Bar2, and All adds the two
    // colour bases. A field left out keeps what the destination holds, which for a newly appended
    // line is its initial value.
    if (set == LineFields::Basic)
        return;
    pair(DrawOption3(o), DrawOption3(d));
    pair(Bar1(o), Bar1(d));
    pair(Bar2(o), Bar2(d));
    if (set == LineFields::All) {
        pair(ColorBase(o), ColorBase(d));
        pair(BarColorBase(o), BarColorBase(d));
    }
}

// With bandColours false the destination's two band colours stay as they are, while FillBand is
// still copied.
template <class O, class D, class Pair> void HeaderPairs(O& o, D& d, bool bandColours, Pair pair)
{
    pair(o.m_floatingPoint, d.m_decimalPlaces);
    pair(o.m_showTitle, d.m_showTitle);
    pair(o.m_titleDisplayType, TitleObjDsp(d));
    pair(FillBand(o), FillBand(d));
    if (bandColours) {
        pair(BandUp(o), BandUp(d));
        pair(BandDown(o), BandDown(d));
    }
    pair(PeriodSignal(o), PeriodSignal(d));
}

// The signal line's fifteen settings.
template <class O, class D, class Pair> void SignalPairs(O& o, D& d, Pair pair)
{
    pair(o.m_signalPeriod, SignalPeriod(d));
    pair(o.m_signalColor, SignalColor(d));
    pair(o.m_signalStyle, SignalStyle(d));
    pair(o.m_signalWeight, SignalWeight(d));
    pair(o.m_signalMAType, SignalMAType(d));
    pair(o.m_signalDrawType, SignalDrawType(d));
    pair(o.m_signalBuySell, SignalBuySell(d));
    pair(SignalDrawOption(o), SignalDrawOption(d));
    pair(SignalDrawOption2(o), SignalDrawOption2(d));
    pair(SignalDrawOption3(o), SignalDrawOption3(d));
    pair(SignalBar1(o), SignalBar1(d));
    pair(SignalBar2(o), SignalBar2(d));
    pair(SignalYValue(o), SignalYValue(d));
    pair(SignalColorBase(o), SignalColorBase(d));
    pair(SignalBarColorBase(o), SignalBarColorBase(d));
}

// Both callers pass a freshly appended entry as the destination, so a field missing from this list
// would stay at its initial value after a reset or a save.
template <class O, class D, class Pair> void BasePairs(O& o, D& d, Pair pair)
{
    pair(o.m_type, d.m_type);
    pair(o.m_value, d.m_value);
    pair(o.m_calculation, d.m_calculation);
    pair(o.m_color, d.m_color);
    pair(o.m_style, d.m_lineStyle);
    pair(o.m_weight, d.m_lineThickness);
}

// A line of a rebuilt definition: what the field set does not give is zero and empty.
CDBSubINDICA_ELM ZeroLine()
{
    CDBSubINDICA_ELM line;
    // Written over the element's own initial values; a new member of the element that does not
    // start at zero needs a line here too.
    line.m_lineThickness = 0;
    line.m_secondColor = line.m_thirdColor = 0;
    line.m_trailingOption1 = 0;
    return line;
}

// ---- strategies, signals, patterns, regions, fills: the scalars, then the lists

template <class O, class D, class Pair> void ValuePairs(O& o, D& d, Pair pair)
{
    // Entries are matched by position and names are not compared, so the object's parameters must
    // stand in the same order as the definition's variables.
    Paired(o.m_params, d.m_variables, [&](auto& p, auto& v) { pair(p.m_value, v.m_value); });
}

template <class O, class D, class Pair> void StrategyPairs(O& o, D& d, LogicFields set, Pair pair)
{
    pair(o.m_showTitle, d.m_showTitle);
    pair(ShowSignalName(o), d.m_showSignalNames);
    if (set == LogicFields::ObjectsPage) {
        pair(ShowEntryExitLine(o), d.m_entryExitLines);
        pair(RiseColor(o), d.m_riseColor);
        pair(FallColor(o), d.m_fallColor);
        pair(LineStyle(o), d.m_lineStyle);
        pair(LineThick(o), d.m_lineThickness);
        pair(ShowOpenProfit(o), d.m_showOpenProfit);
    }
    Paired(o.m_lines, d.m_rules, [&](auto& entry, auto& rule) {
        pair(entry.m_color, rule.m_color);
        pair(SignalType(entry), rule.m_signalType);
        pair(SignalPos(entry), rule.m_position);
    });
    // ValuePairs would copy just the value; a strategy's parameter also carries start, end and
    // increment, held in the object as further values 1 to 3.
    Paired(o.m_params, d.m_variables, [&](auto& p, auto& v) {
        pair(p.m_value, v.m_value);
        pair(p.m_furtherValue1, v.m_startValue);
        pair(p.m_furtherValue2, v.m_endValue);
        pair(p.m_furtherValue3, v.m_increment);
    });
}

template <class O, class D, class Pair> void SignalObjectPairs(O& o, D& d, Pair pair)
{
    pair(o.m_showTitle, d.m_showTitle);
    pair(ShowSignalName(o), d.m_showName);
    pair(o.m_color, d.m_color);
    pair(SignalType(o), d.m_signalType);
    pair(SignalPos(o), d.m_position);
    ValuePairs(o, d, pair);
}

// The pattern's variables are not among them (each side copies them one way only).
template <class O, class D, class Pair> void PatternPairs(O& o, D& d, LogicFields set, Pair pair)
{
    pair(o.m_showTitle, d.m_showTitle);
    pair(ShowSignalName(o), d.m_showName);
    pair(o.m_color, d.m_color);
    pair(PatternDraw(o), PatternDraw(d));
    pair(PatternOption(o), d.m_patternKind);
    if (set == LogicFields::ObjectsPage) {
        pair(o.m_style, d.m_lineStyle);
        pair(o.m_weight, d.m_lineThickness);
    }
    // The object's fourth value has two partners. If a candle gives 10 and the line point at the
    // same position gives 12, a reset ends with 12; a save writes the object's one value to both.
    Paired(o.m_candles, d.m_candles, [&](auto& point, auto& candle) {
        pair(point.m_candleValue1, candle.m_values[0]);
        pair(point.m_candleValue2, candle.m_values[1]);
        pair(point.m_candleValue3, candle.m_values[2]);
        pair(point.m_candleValue4, candle.m_values[3]);
    });
    // After the candles: into an object a line point's value wins.
    Paired(o.m_candles, d.m_linePoints, [&](auto& point, auto& line) { pair(point.m_candleValue4, line.m_value); });
}

template <class O, class D, class Pair> void RegionPairs(O& o, D& d, Pair pair)
{
    pair(o.m_showTitle, d.m_showTitle);
    pair(ShowSignalName(o), d.m_showName);
    pair(o.m_color, d.m_color);
    pair(o.m_style, d.m_lineStyle);
    pair(o.m_weight, d.m_lineThickness);
    pair(RegionDraw(o), d.m_regionDrawType);
    pair(RectStyle(o), d.m_areaStyle);
    ValuePairs(o, d, pair);
}

template <class O, class D, class Pair> void FillPairs(O& o, D& d, LogicFields set, Pair pair)
{
    if (set == LogicFields::ObjectsPage)
        pair(FloatPoint(o), d.m_decimalPlaces);
    pair(o.m_showTitle, d.m_showTitle);
    pair(ShowSignalName(o), d.m_showName);
    pair(o.m_color, d.m_color);
    pair(o.m_style, d.m_lineStyle);
    pair(o.m_weight, d.m_lineThickness);
    pair(RectStyle(o), d.m_areaStyle);
    ValuePairs(o, d, pair);
}

} // namespace

namespace object_defaults {

void ApplyIndicaDefinition(const CDBSubINDICA& definition, CProperty_INDICA& object, const IndicaResetFields& fields)
{
    HeaderPairs(object, definition, fields.bandColours, kToObject);
    // A rebuild takes the number of entries from the definition and discards the object's own
    // lines and parameters. The colour bases are not copied, so they keep a new line's initial
    // values.
    if (fields.rebuildLists) {
        object.m_lines.clear();
        for (const CDBSubINDICA_ELM& from : definition.m_lines)
            LinePairs(object.m_lines.emplace_back(), from, LineFields::AllButColorBases, kToObject);
        object.m_params.clear();
        for (const CDBSubINDICA_VAR& from : definition.m_variables)
            object.m_params.append({from.m_name, from.m_type, from.m_value});
    } else {
        // In place, the object keeps its number of lines, and its parameters keep name and type
        // and take just the value.
        Paired(object.m_lines, definition.m_lines,
               [](auto& to, const auto& from) { LinePairs(to, from, LineFields::All, kToObject); });
        ValuePairs(object, definition, kToObject);
    }
    SignalPairs(object, definition, kToObject);
    // Replaced whether or not the other lists are rebuilt, so an object's extra base lines do not
    // survive a reset.
    object.m_baseLines.clear();
    for (const CDBSubINDICA_BASE& from : definition.m_baseLines)
        BasePairs(object.m_baseLines.emplace_back(), from, kToObject);
}

void StoreIndicaDefaults(const CProperty_INDICA& object, CDBSubINDICA& definition, const IndicaSaveFields& fields,
                         const std::optional<NetRange>& net)
{
    HeaderPairs(object, definition, fields.bandColours, kToDefinition);
    // The object's logic name decides whether the definition takes over the object's number of
    // lines. With 4 lines in the object and 2 in the definition, a rebuild leaves 4; otherwise 2
    // remain and the object's last two are not saved.
    const bool rebuilt = IsAverageFamily(object.m_logicName, fields.rebuiltFor);
    if (rebuilt) {
        definition.m_lines.clear();
        for (const IndicaLine& from : object.m_lines)
            LinePairs(from, definition.m_lines.emplace_back(ZeroLine()), fields.lines, kToDefinition);
    } else {
        Paired(object.m_lines, definition.m_lines,
               [&](const auto& from, auto& to) { LinePairs(from, to, fields.lines, kToDefinition); });
    }
    if (!rebuilt || fields.signalForRebuilt)
        SignalPairs(object, definition, kToDefinition);
    // Written after SignalPairs, so the range wins over the signal draw options just copied; it is
    // written as well when the signal settings were skipped.
    if (net) {
        Assign(SignalDrawOption(definition), net->start);
        Assign(SignalDrawOption2(definition), net->end);
        SignalDrawOption3(definition) = net->step;
    }
    // Variables are not rebuilt even when the lines are: the definition keeps its count, names and
    // types.
    ValuePairs(object, definition, kToDefinition);
    definition.m_baseLines.clear();
    for (const CProperty_INDICA::CProperty_INDICA_Basis& from : object.m_baseLines)
        BasePairs(from, definition.m_baseLines.emplace_back(), kToDefinition);
}

void ApplyLogicDefinition(const CDBSubOPTIMIZE& definition, CProperty_OPTIMIZE& object, LogicFields set)
{
    StrategyPairs(object, definition, set, kToObject);
}

// A signal copies the same fields whatever the set; the parameter keeps the call alike for all
// five kinds.
void ApplyLogicDefinition(const CDBSubSIGNAL& definition, CProperty_SIGNAL& object, LogicFields)
{
    SignalObjectPairs(object, definition, kToObject);
}

void ApplyLogicDefinition(const CDBSubPATTERN& definition, CProperty_PATTERN& object, LogicFields set)
{
    PatternPairs(object, definition, set, kToObject);
    // With the other set a reset leaves the object's values alone. The save has the opposite
    // condition, so neither set copies them both ways.
    if (set == LogicFields::ObjectsPage)
        ValuePairs(object, definition, kToObject);
}

void ApplyLogicDefinition(const CDBSubREGION& definition, CProperty_REGION& object, LogicFields)
{
    RegionPairs(object, definition, kToObject);
}

void ApplyLogicDefinition(const CDBSubFILL& definition, CProperty_FILL& object, LogicFields set)
{
    FillPairs(object, definition, set, kToObject);
}

void StoreLogicDefaults(const CProperty_OPTIMIZE& object, CDBSubOPTIMIZE& definition, LogicFields set)
{
    StrategyPairs(object, definition, set, kToDefinition);
}

void StoreLogicDefaults(const CProperty_SIGNAL& object, CDBSubSIGNAL& definition, LogicFields)
{
    SignalObjectPairs(object, definition, kToDefinition);
}

void StoreLogicDefaults(const CProperty_PATTERN& object, CDBSubPATTERN& definition, LogicFields set)
{
    PatternPairs(object, definition, set, kToDefinition);
    // The page keeps the item's own variables in a pattern's defaults.
    if (set == LogicFields::ObjectDialogs)
        ValuePairs(object, definition, kToDefinition);
}

void StoreLogicDefaults(const CProperty_REGION& object, CDBSubREGION& definition, LogicFields)
{
    RegionPairs(object, definition, kToDefinition);
}

// Uses the same pair list as the reset, so the decimal places are saved for the page's set and
// otherwise stay as the definition has them.
void StoreLogicDefaults(const CProperty_FILL& object, CDBSubFILL& definition, LogicFields set)
{
    FillPairs(object, definition, set, kToDefinition);
}

} // namespace object_defaults

// What a reset copies from an item's definition into a chart object and a save from the
// object into the definition, field set by field set; lists paired over their common part.
#include "ChartDialogs/ObjectDefaults.h"

#include "ChartDialogs/ObjectFieldNames.h"

#include <algorithm>

namespace {

using namespace object_fields;
using object_defaults::IndicaResetFields;
using object_defaults::IndicaSaveFields;
using object_defaults::LineFields;
using object_defaults::LogicFields;

// copy(to[i], from[i]) for the positions both lists have.
template <class To, class From, class Copy> void Paired(To& to, const From& from, Copy copy)
{
    const qsizetype count = std::min<qsizetype>(to.size(), from.size());
    for (qsizetype i = 0; i < count; ++i)
        copy(to[i], from[i]);
}

// A definition's line into an object's and back, the settings of the field set.
void CopyLine(IndicaLine& to, const CDBSubINDICA_ELM& from, LineFields set)
{
    to.m_lineName = from.m_lineName;
    to.m_color = from.m_color;
    to.m_style = from.m_lineStyle;
    to.m_weight = from.m_lineThickness;
    to.m_drawType = from.m_drawType;
    DrawOption(to) = DrawOption(from);
    DrawOption2(to) = DrawOption2(from);
    ShowYValue(to) = ShowYValue(from);
    if (set == LineFields::Basic)
        return;
    DrawOption3(to) = DrawOption3(from);
    Bar1(to) = qint32(Bar1(from));
    Bar2(to) = qint32(Bar2(from));
    if (set == LineFields::All) {
        ColorBase(to) = ColorBase(from);
        BarColorBase(to) = BarColorBase(from);
    }
}

void CopyLine(CDBSubINDICA_ELM& to, const IndicaLine& from, LineFields set)
{
    to.m_lineName = from.m_lineName;
    to.m_color = from.m_color;
    to.m_lineStyle = from.m_style;
    to.m_lineThickness = from.m_weight;
    to.m_drawType = from.m_drawType;
    DrawOption(to) = DrawOption(from);
    DrawOption2(to) = DrawOption2(from);
    ShowYValue(to) = ShowYValue(from);
    if (set == LineFields::Basic)
        return;
    DrawOption3(to) = DrawOption3(from);
    Bar1(to) = COLORREF(Bar1(from));
    Bar2(to) = COLORREF(Bar2(from));
    if (set == LineFields::All) {
        ColorBase(to) = ColorBase(from);
        BarColorBase(to) = BarColorBase(from);
    }
}

// A line of a rebuilt definition: what the field set does not give is zero and empty.
CDBSubINDICA_ELM ZeroLine()
{
    CDBSubINDICA_ELM line;
    line.m_lineThickness = 0;
    line.m_secondColor = line.m_thirdColor = 0;
    line.m_trailingOption1 = 0;
    return line;
}

void CopySignalLine(CProperty_INDICA& to, const CDBSubINDICA& from)
{
    to.m_signalPeriod = SignalPeriod(from);
    to.m_signalColor = COLORREF(SignalColor(from));
    to.m_signalStyle = SignalStyle(from);
    to.m_signalWeight = SignalWeight(from);
    to.m_signalMAType = SignalMAType(from);
    to.m_signalDrawType = SignalDrawType(from);
    to.m_signalBuySell = SignalBuySell(from);
    SignalDrawOption(to) = qint32(SignalDrawOption(from));
    SignalDrawOption2(to) = qint32(SignalDrawOption2(from));
    SignalDrawOption3(to) = SignalDrawOption3(from);
    SignalBar1(to) = SignalBar1(from);
    SignalBar2(to) = SignalBar2(from);
    SignalYValue(to) = SignalYValue(from);
    SignalColorBase(to) = SignalColorBase(from);
    SignalBarColorBase(to) = SignalBarColorBase(from);
}

void CopySignalLine(CDBSubINDICA& to, const CProperty_INDICA& from)
{
    SignalPeriod(to) = from.m_signalPeriod;
    SignalColor(to) = qint32(from.m_signalColor);
    SignalStyle(to) = from.m_signalStyle;
    SignalWeight(to) = from.m_signalWeight;
    SignalMAType(to) = from.m_signalMAType;
    SignalDrawType(to) = from.m_signalDrawType;
    SignalBuySell(to) = from.m_signalBuySell;
    SignalDrawOption(to) = COLORREF(SignalDrawOption(from));
    SignalDrawOption2(to) = COLORREF(SignalDrawOption2(from));
    SignalDrawOption3(to) = SignalDrawOption3(from);
    SignalBar1(to) = SignalBar1(from);
    SignalBar2(to) = SignalBar2(from);
    SignalYValue(to) = SignalYValue(from);
    SignalColorBase(to) = SignalColorBase(from);
    SignalBarColorBase(to) = SignalBarColorBase(from);
}

// The values of formula variables, either way round (names and types stay).
template <class To, class From> void CopyValues(To& to, const From& from)
{
    Paired(to, from, [](auto& a, const auto& b) { a.m_value = b.m_value; });
}

} // namespace

namespace object_defaults {

void ApplyIndicaDefinition(const CDBSubINDICA& definition, CProperty_INDICA& object, const IndicaResetFields& fields)
{
    object.m_floatingPoint = definition.m_decimalPlaces;
    object.m_showTitle = definition.m_showTitle;
    object.m_titleDisplayType = TitleObjDsp(definition);
    FillBand(object) = FillBand(definition);
    if (fields.bandColours) {
        BandUp(object) = BandUp(definition);
        BandDown(object) = BandDown(definition);
    }
    PeriodSignal(object) = PeriodSignal(definition);
    if (fields.rebuildLists) {
        object.m_lines.clear();
        for (const CDBSubINDICA_ELM& from : definition.m_lines)
            CopyLine(object.m_lines.emplace_back(), from, LineFields::AllButColorBases);
    } else {
        Paired(object.m_lines, definition.m_lines,
               [](IndicaLine& to, const CDBSubINDICA_ELM& from) { CopyLine(to, from, LineFields::All); });
    }
    CopySignalLine(object, definition);
    if (fields.rebuildLists) {
        object.m_params.clear();
        for (const CDBSubINDICA_VAR& from : definition.m_variables)
            object.m_params.append({from.m_name, from.m_type, from.m_value});
    } else {
        CopyValues(object.m_params, definition.m_variables);
    }
    object.m_baseLines.clear();
    for (const CDBSubINDICA_BASE& b : definition.m_baseLines)
        object.m_baseLines.append({b.m_type, b.m_value, b.m_calculation, b.m_color, b.m_lineStyle, b.m_lineThickness});
}

void StoreIndicaDefaults(const CProperty_INDICA& object, CDBSubINDICA& definition, const IndicaSaveFields& fields,
                         const std::optional<NetRange>& net)
{
    definition.m_decimalPlaces = object.m_floatingPoint;
    definition.m_showTitle = object.m_showTitle;
    TitleObjDsp(definition) = object.m_titleDisplayType;
    FillBand(definition) = FillBand(object);
    if (fields.bandColours) {
        BandUp(definition) = BandUp(object);
        BandDown(definition) = BandDown(object);
    }
    PeriodSignal(definition) = PeriodSignal(object);
    const bool rebuilt = IsAverageFamily(object.m_logicName, fields.rebuiltFor);
    if (rebuilt) {
        definition.m_lines.clear();
        for (const IndicaLine& from : object.m_lines) {
            CDBSubINDICA_ELM& to = definition.m_lines.emplace_back(ZeroLine());
            CopyLine(to, from, fields.lines);
        }
    } else {
        Paired(definition.m_lines, object.m_lines,
               [&](CDBSubINDICA_ELM& to, const IndicaLine& from) { CopyLine(to, from, fields.lines); });
    }
    if (!rebuilt || fields.signalForRebuilt)
        CopySignalLine(definition, object);
    if (net) {
        SignalDrawOption(definition) = COLORREF(net->start);
        SignalDrawOption2(definition) = COLORREF(net->end);
        SignalDrawOption3(definition) = net->step;
    }
    CopyValues(definition.m_variables, object.m_params);
    definition.m_baseLines.clear();
    for (const CProperty_INDICA::CProperty_INDICA_Basis& b : object.m_baseLines)
        definition.m_baseLines.append({b.m_type, b.m_value, b.m_calculation, b.m_color, b.m_style, b.m_weight});
}

void ApplyLogicDefinition(const CDBSubOPTIMIZE& definition, CProperty_OPTIMIZE& object, LogicFields set)
{
    object.m_showTitle = definition.m_showTitle;
    ShowSignalName(object) = definition.m_showSignalNames;
    if (set == LogicFields::ObjectsPage) {
        ShowEntryExitLine(object) = definition.m_entryExitLines;
        RiseColor(object) = definition.m_riseColor;
        FallColor(object) = definition.m_fallColor;
        LineStyle(object) = definition.m_lineStyle;
        LineThick(object) = definition.m_lineThickness;
        ShowOpenProfit(object) = definition.m_showOpenProfit;
    }
    Paired(object.m_lines, definition.m_rules, [](StrategyEntry& to, const CDBSubOPTIMIZE_ELM& from) {
        to.m_color = from.m_color;
        SignalType(to) = from.m_signalType;
        SignalPos(to) = from.m_position;
    });
    Paired(object.m_params, definition.m_variables, [](auto& to, const CDBSubOPTIMIZE_VAR& from) {
        to.m_value = from.m_value;
        to.m_furtherValue1 = from.m_startValue;
        to.m_furtherValue2 = from.m_endValue;
        to.m_furtherValue3 = from.m_increment;
    });
}

void ApplyLogicDefinition(const CDBSubSIGNAL& definition, CProperty_SIGNAL& object, LogicFields)
{
    object.m_showTitle = definition.m_showTitle;
    ShowSignalName(object) = definition.m_showName;
    object.m_color = definition.m_color;
    SignalType(object) = definition.m_signalType;
    SignalPos(object) = definition.m_position;
    CopyValues(object.m_params, definition.m_variables);
}

void ApplyLogicDefinition(const CDBSubPATTERN& definition, CProperty_PATTERN& object, LogicFields set)
{
    object.m_showTitle = definition.m_showTitle;
    ShowSignalName(object) = definition.m_showName;
    object.m_color = definition.m_color;
    PatternDraw(object) = PatternDraw(definition);
    PatternOption(object) = definition.m_patternKind;
    if (set == LogicFields::ObjectsPage) {
        object.m_style = definition.m_lineStyle;
        object.m_weight = definition.m_lineThickness;
    }
    Paired(object.m_candles, definition.m_candles, [](auto& to, const CDBSubPATTERN_BONG& from) {
        to.m_candleValue1 = from.m_values[0];
        to.m_candleValue2 = from.m_values[1];
        to.m_candleValue3 = from.m_values[2];
        to.m_candleValue4 = from.m_values[3];
    });
    // The line values after the candles: a line point's value wins.
    Paired(object.m_candles, definition.m_linePoints,
           [](auto& to, const CDBSubPATTERN_LINE& from) { to.m_candleValue4 = from.m_value; });
    if (set == LogicFields::ObjectsPage)
        CopyValues(object.m_params, definition.m_variables);
}

void ApplyLogicDefinition(const CDBSubREGION& definition, CProperty_REGION& object, LogicFields)
{
    object.m_showTitle = definition.m_showTitle;
    ShowSignalName(object) = definition.m_showName;
    object.m_color = definition.m_color;
    object.m_style = definition.m_lineStyle;
    object.m_weight = definition.m_lineThickness;
    RegionDraw(object) = definition.m_regionDrawType;
    RectStyle(object) = definition.m_areaStyle;
    CopyValues(object.m_params, definition.m_variables);
}

void ApplyLogicDefinition(const CDBSubFILL& definition, CProperty_FILL& object, LogicFields set)
{
    if (set == LogicFields::ObjectsPage)
        FloatPoint(object) = definition.m_decimalPlaces;
    object.m_showTitle = definition.m_showTitle;
    ShowSignalName(object) = definition.m_showName;
    object.m_color = definition.m_color;
    object.m_style = definition.m_lineStyle;
    object.m_weight = definition.m_lineThickness;
    RectStyle(object) = definition.m_areaStyle;
    CopyValues(object.m_params, definition.m_variables);
}

void StoreLogicDefaults(const CProperty_OPTIMIZE& object, CDBSubOPTIMIZE& definition, LogicFields set)
{
    definition.m_showTitle = object.m_showTitle;
    definition.m_showSignalNames = ShowSignalName(object);
    if (set == LogicFields::ObjectsPage) {
        definition.m_entryExitLines = ShowEntryExitLine(object);
        definition.m_riseColor = RiseColor(object);
        definition.m_fallColor = FallColor(object);
        definition.m_lineStyle = LineStyle(object);
        definition.m_lineThickness = LineThick(object);
        definition.m_showOpenProfit = ShowOpenProfit(object);
    }
    Paired(definition.m_rules, object.m_lines, [](CDBSubOPTIMIZE_ELM& to, const StrategyEntry& from) {
        to.m_color = from.m_color;
        to.m_signalType = SignalType(from);
        to.m_position = SignalPos(from);
    });
    Paired(definition.m_variables, object.m_params, [](CDBSubOPTIMIZE_VAR& to, const auto& from) {
        to.m_value = from.m_value;
        to.m_startValue = from.m_furtherValue1;
        to.m_endValue = from.m_furtherValue2;
        to.m_increment = from.m_furtherValue3;
    });
}

void StoreLogicDefaults(const CProperty_SIGNAL& object, CDBSubSIGNAL& definition, LogicFields)
{
    definition.m_showTitle = object.m_showTitle;
    definition.m_showName = ShowSignalName(object);
    definition.m_color = object.m_color;
    definition.m_signalType = SignalType(object);
    definition.m_position = SignalPos(object);
    CopyValues(definition.m_variables, object.m_params);
}

void StoreLogicDefaults(const CProperty_PATTERN& object, CDBSubPATTERN& definition, LogicFields set)
{
    definition.m_showTitle = object.m_showTitle;
    definition.m_showName = ShowSignalName(object);
    definition.m_color = object.m_color;
    PatternDraw(definition) = PatternDraw(object);
    definition.m_patternKind = PatternOption(object);
    if (set == LogicFields::ObjectsPage) {
        definition.m_lineStyle = object.m_style;
        definition.m_lineThickness = object.m_weight;
    }
    Paired(definition.m_candles, object.m_candles, [](CDBSubPATTERN_BONG& to, const auto& from) {
        to.m_values = {from.m_candleValue1, from.m_candleValue2, from.m_candleValue3, from.m_candleValue4};
    });
    Paired(definition.m_linePoints, object.m_candles,
           [](CDBSubPATTERN_LINE& to, const auto& from) { to.m_value = from.m_candleValue4; });
    // The page keeps the item's own variables in a pattern's defaults.
    if (set == LogicFields::ObjectDialogs)
        CopyValues(definition.m_variables, object.m_params);
}

void StoreLogicDefaults(const CProperty_REGION& object, CDBSubREGION& definition, LogicFields)
{
    definition.m_showTitle = object.m_showTitle;
    definition.m_showName = ShowSignalName(object);
    definition.m_color = object.m_color;
    definition.m_lineStyle = object.m_style;
    definition.m_lineThickness = object.m_weight;
    definition.m_regionDrawType = RegionDraw(object);
    definition.m_areaStyle = RectStyle(object);
    CopyValues(definition.m_variables, object.m_params);
}

void StoreLogicDefaults(const CProperty_FILL& object, CDBSubFILL& definition, LogicFields set)
{
    if (set == LogicFields::ObjectsPage)
        definition.m_decimalPlaces = FloatPoint(object);
    definition.m_showTitle = object.m_showTitle;
    definition.m_showName = ShowSignalName(object);
    definition.m_color = object.m_color;
    definition.m_lineStyle = object.m_style;
    definition.m_lineThickness = object.m_weight;
    definition.m_areaStyle = RectStyle(object);
    CopyValues(definition.m_variables, object.m_params);
}

} // namespace object_defaults

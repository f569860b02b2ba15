// Changing chart objects from records: the settings a dialog or a saved chart hands the block
// for an object it already holds. Only the descriptor is rewritten; the callers calculate and
// redraw.
#include "DrawBlock.h"

#include "LogicObjectSupport.h"
#include "MovingAverageNames.h"
#include "PaneLog.h"
#include "RecordObjectCopy.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"

#include <algorithm>

namespace {

// Compare analyses combining two closes by an operator keep their own parameters.
bool IsOperatorAnalysis(int yScale)
{
    // These three scale types are worked out from two closes with the operator and weights in the
    // calculation settings. The statistics, types 10 to 13, read formula parameter 0 as their
    // period instead, so only they need the record's parameters.
    return yScale == 9 || yScale == 14 || yScale == 15;
}

// A record parameter as the descriptor keeps it; the strategy's three further values, the
// others' unset.
template <class Param> tagFuctionParam DescriptorParam(const Param& p)
{
    tagFuctionParam param;
    param.strName = p.m_name;
    param.nType = p.m_data;
    param.dValue = p.m_value;
    // Decided at compile time by whether the record's parameter type has the member, so one
    // template serves every record type. DBL_MAX is the mark for "no value" here, as it is for
    // closes without data.
    if constexpr (requires { p.m_furtherValue1; }) {
        param.dStart = p.m_furtherValue1;
        param.dEnd = p.m_furtherValue2;
        param.dIncrement = p.m_furtherValue3;
    } else {
        param.dStart = param.dEnd = param.dIncrement = DBL_MAX;
    }
    return param;
}

// Logic objects take the record's parameter count and every parameter.
template <class Params> void TakeRecordParams(CObjectIndex& object, const Params& params)
{
    // The stored count and the values written come from the same capped number, so they agree even
    // when the record holds more than LOGIC_PARAM_ROOM parameters. An empty record sets the count
    // to 0.
    const int count = std::min<int>(int(params.size()), LOGIC_PARAM_ROOM);
    object.SetLogicVarCount(count);
    for (int i = 0; i < count; ++i)
        object.SetLogicFuncParam(i, DescriptorParam(params.at(i)));
}

// Indicators and compare analyses keep their parameter count: the record's values only when
// it has as many parameters, and at least one.
template <class Params> void MatchRecordParams(CObjectIndex& object, const Params& params)
{
    // With 3 values in the record and 2 parameters in the object nothing is written at all. A
    // partial copy would pair values with parameters they were not meant for.
    if (params.isEmpty() || params.size() != object.GetLogicVarCount())
        return;
    for (int i = 0; i < std::min<int>(int(params.size()), LOGIC_PARAM_ROOM); ++i)
        object.SetLogicFuncParam(i, DescriptorParam(params.at(i)));
}

// Element 0's pen and its two sub-infos, as the logic records give them.
template <class Record> void StyleLogicElement(CObjectIndex& object, const Record& record, bool withPen)
{
    // An object without an element loses only the styling: the callers carry on with the
    // parameters and still report success.
    CObjectElement* element = object.GetObjElement(0);
    if (!element)
        return;
    element->SetLineColor(record.m_color);
    if constexpr (requires { record.m_style; }) {
        // Signals pass false here: their colour and sub-infos change, while line style and weight
        // stay as the object has them.
        if (withPen) {
            element->SetLineStyle(record.m_style);
            element->SetLineWeight(record.m_weight);
        }
    }
    element->SetSubInfo1(record.m_subType);
    element->SetSubInfo2(record.m_subType2);
}

// Element 0 of a compare chart or analysis: pen, draw type and sub-infos 1-5 of the record's
// first line.
void StyleFirstLine(CObjectIndex& object, const CProperty_INDICA& record)
{
    CObjectElement* element = object.GetObjElement(0);
    // The empty test must come before first(), which may not be called on an empty list.
    if (!element || record.m_lines.isEmpty())
        return;
    const auto& line = record.m_lines.first();
    element->SetLineColor(line.m_color);
    element->SetElmIndicaType(line.m_drawType);
    element->SetLineStyle(line.m_style);
    element->SetLineWeight(line.m_weight);
    element->SetSubInfo1(line.m_subType);
    element->SetSubInfo2(line.m_subType2);
    element->SetSubInfo3(line.m_subType3);
    element->SetSubInfo4(line.m_subType4);
    element->SetSubInfo5(line.m_subType5);
}

// Shared by the four change methods that take a CProperty_INDICA, so that the three merge fields
// are copied together in each of them.
void TakeScaleMerge(CObjectIndex& object, const CProperty_INDICA& record)
{
    object.SetMergyYScaleType(record.m_mergeYScaleType);
    object.SetMergyYScaleName(record.m_mergeYScaleName);
    object.SetMergySameIndex(record.m_mergeSameIndex);
}

// The elements of a moving-average object follow the record's line count: when neither the
// count nor the count of shown lines among the first k agree, the object gets k new empty
// elements. False when the record has no line (the object is left without elements).
bool FitAverageElements(CObjectIndex& object, const CProperty_INDICA& record, bool& rebuilt)
{
    // Set before any return, because the caller reads it afterwards to choose how the parameters
    // are copied.
    rebuilt = false;
    const int k = int(record.m_lines.size());
    if (k == object.GetObjElementCount())
        return true;
    // Take a record with 3 lines and an object with 5 elements. If elements 0 to 2 are all shown,
    // shown is 3 and the object is kept, elements 3 and 4 included. If element 1 is hidden, shown
    // is 2 and the object is rebuilt with 3. A record with more lines than the object has elements
    // cannot reach k, so it always rebuilds.
    int shown = 0;
    for (int i = 0; i < std::min(k, object.GetObjElementCount()); ++i)
        if (object.GetObjElement(i)->GetLineStyle() != HIDDEN_LINE_STYLE)
            ++shown;
    // A record without lines leaves the object none.
    if (shown == k && k > 0)
        return true;
    // This empties more than the elements: the parameters go too, which is why rebuilt is reported
    // to the caller.
    object.DeleteAllObjectIndex(1);
    rebuilt = true;
    for (int i = 0; i < k; ++i)
        object.AddObjEmptyElement()->CreateElementPacket(PST_CLOSE);
    return k > 0;
}

} // namespace

// Finds the object at place n, counted from 0 in list order among those the test accepts. The
// logic name is a check on that object and not a search key: with a price object followed by fills
// A and B, n = 1 and name B gives B, but n = 1 and name A gives null, although A is in the list.
template <class KindTest>
CObjectIndex* CDrawBlock::FindChangeTarget(int n, const QString& logicName, KindTest accepts) const
{
    if (n < 0)
        return nullptr;
    int count = 0;
    for (CObjectIndex* object : m_arrObject) {
        // Null entries and objects of other kinds are passed over without being counted, so n does
        // not depend on what else the block holds.
        if (!object || !accepts(*object))
            continue;
        if (count == n)
            return object->GetObjLogicName() == logicName ? object : nullptr;
        ++count;
    }
    return nullptr;
}

namespace {

// The kind is captured by value, so the returned test stays valid after this call ends.
auto OfKind(ENObjectKindType kind)
{
    return [kind](const CObjectIndex& object) { return object.GetObjectKindType() == kind; };
}

} // namespace

// Changes display, lines, parameters, calculation settings and base lines of one object, and its
// data bindings unless the mode keeps them. The result is 1 when the change was carried through,
// and 0 without a record or a matching target, or when an average's record has no line.
int CDrawBlock::ChangeIndicaChartObj(int n, const CProperty_INDICA* record, ENPropertyChgType mode)
{
    if (!record)
        return 0;
    const CProperty_INDICA& r = *record;
    // The place n runs over indicators, compared items, market data, compare analyses and news
    // objects together. It therefore differs from the n of the methods below, which count a single
    // kind.
    CObjectIndex* object = FindChangeTarget(n, r.m_logicName, [](const CObjectIndex& o) {
        const int kind = o.GetObjectKindType();
        return kind == OBJECT_KIND_INDICATOR || kind == OBJECT_KIND_COMPARE || kind == OBJECT_KIND_MARKET
               || kind == OBJECT_KIND_COMPARE_ANALYSIS || o.GetObjYScaleType() == YSCALE_NEWS_NOTICE;
    });
    if (!object)
        return 0;
    CopyIndicaDisplay(*object, r);
    object->Set1TickBSImpType(PaneOneTickSide(m_pBasicBlock, r.m_fxBuySellType));
    TakeScaleMerge(*object, r);
    object->SetSPIndicaObject(r.m_specialIndicator);

    // Only the moving-average family may gain or lose elements here. For any other object the
    // elements stay and surplus record lines are skipped in the loop below. FitAverageElements has
    // to run before that loop, which looks the elements up by index.
    const bool average = IsAverageFamily(r.m_logicName);
    bool rebuilt = false;
    if (average && !FitAverageElements(*object, r, rebuilt))
        return 0;
    // The titles are formatted from the record's values, since the object's own parameters are not
    // updated until after the loop.
    QList<LogicParamValue> values;
    for (const auto& param : r.m_params)
        values.append({param.m_data, param.m_value});
    for (int i = 0; i < r.m_lines.size(); ++i) {
        CObjectElement* element = object->GetObjElement(i);
        // One line without an element does not end the change: it is logged, and the lines after
        // it are still applied.
        if (!element) {
            qCWarning(lcChartPane) << "changing" << r.m_logicName << ": line" << i << "has no element";
            continue;
        }
        const auto& line = r.m_lines.at(i);
        element->SetElmLogicName(average ? line.m_lineName : FormatElementTitle(line.m_lineName, *object, values));
        StyleIndicaElement(*element, line);
    }
    // The signal colour belongs to the record as a whole, so it is used only when there is exactly
    // one line, and not for user objects.
    if (r.m_lines.size() == 1 && r.m_dataKind != DATA_KIND_USER)
        StyleIndicaSignal(*object->AddObjSigElement(r.m_signalColor), r, false);
    // Rebuilt averages take the record's periods with their new lines: the emptied object has
    // no parameters left to match them against.
    if (rebuilt)
        TakeRecordParams(*object, r.m_params);
    else
        MatchRecordParams(*object, r.m_params);
    object->SetCalcObj_Type(r.m_calculationType);
    object->SetCalcObjI_Info(r.m_calculationInfo);
    object->SetCalcObjD_Info(r.m_calculationValue1);
    object->SetCalcObj_Value(r.m_calculationValue2);
    CopyIndicaBaseLines(*object, r.m_baseLines);
    // Keeping the bindings leaves the object attached to the data it already uses, while all the
    // settings above have still changed.
    if (mode != PROPERTY_CHANGE_KEEP_BINDINGS)
        CopyDataBindings(*object, r.m_bindings);
    return 1;
}

// Here n counts compare analyses only. There is no mode argument, and the record's bindings are
// not copied.
int CDrawBlock::ChangeCompareANALObj(int n, const CProperty_INDICA* record)
{
    if (!record)
        return 0;
    const CProperty_INDICA& r = *record;
    CObjectIndex* object = FindChangeTarget(n, r.m_logicName, OfKind(OBJECT_KIND_COMPARE_ANALYSIS));
    if (!object)
        return 0;
    object->SetObjFloatPoint(r.m_floatingPoint);
    object->SetShowTitleName(r.m_showTitle);
    object->SetTitleObjDspType(r.m_titleDisplayType);
    // PrepareCompareAnalysis reads these on the next reload: the value 1 weights the compared
    // close, value 2 the pane's close, and the info picks the operator. With info 1, weights 1 and
    // 2, a pane close of 100 and a compared close of 250, a combination outside percent form gives
    // 1 * 250 - 2 * 100 = 50.
    object->SetCalcObjD_Info(r.m_calculationValue1);
    object->SetCalcObj_Value(r.m_calculationValue2);
    object->SetCalcObjI_Info(r.m_calculationInfo);
    object->SetCalcObj_Type(r.m_calculationType);
    object->Set1TickBSImpType(PaneOneTickSide(m_pBasicBlock, r.m_fxBuySellType));
    TakeScaleMerge(*object, r);
    StyleFirstLine(*object, r);
    // The object's own scale type decides, as this method does not change it. For a statistic,
    // parameter 0 is the period: over 200 bars a 20 is used, while 0 or 201 yields no series.
    if (!IsOperatorAnalysis(object->GetObjYScaleType()))
        MatchRecordParams(*object, r.m_params);
    CopyIndicaBaseLines(*object, r.m_baseLines);
    return 1;
}

// The place argument is ignored. The target is the first compared item in the list whose code
// equals the record's; the logic name plays no part.
int CDrawBlock::ChangeCompareChartObj(int, const CProperty_INDICA* record, ENPropertyChgType mode)
{
    if (!record)
        return 0;
    const CProperty_INDICA& r = *record;
    const auto found = std::find_if(m_arrObject.begin(), m_arrObject.end(), [&](const CObjectIndex* o) {
        return o && o->GetObjectKindType() == OBJECT_KIND_COMPARE && o->GetObjCompCode() == r.m_compareCode;
    });
    if (found == m_arrObject.end())
        return 0;
    CObjectIndex* object = *found;
    object->SetObjFloatPoint(r.m_floatingPoint);
    object->SetShowTitleName(r.m_showTitle);
    object->SetTitleObjDspType(r.m_titleDisplayType);
    object->Set1TickBSImpType(PaneOneTickSide(m_pBasicBlock, r.m_fxBuySellType));
    TakeScaleMerge(*object, r);
    StyleFirstLine(*object, r);
    CopyIndicaBaseLines(*object, r.m_baseLines);
    if (mode != PROPERTY_CHANGE_KEEP_BINDINGS)
        CopyDataBindings(*object, r.m_bindings);
    return 1;
}

// Reaches objects of the market kind only. News objects from AddMarketChartObj are of the
// indicator kind, so their changes go through ChangeIndicaChartObj.
int CDrawBlock::ChangeMarketChartObj(int n, const CProperty_INDICA* record, ENPropertyChgType mode)
{
    if (!record)
        return 0;
    const CProperty_INDICA& r = *record;
    CObjectIndex* object = FindChangeTarget(n, r.m_logicName, OfKind(OBJECT_KIND_MARKET));
    if (!object)
        return 0;
    object->SetCalcObjI_Info(r.m_calculationInfo);
    object->SetCalcObj_Type(r.m_calculationType);
    // The calculation type is stored a second time as the fill data type, the field
    // AddMarketChartObj fills from the same record value.
    object->SetObjFillDataType(r.m_calculationType);
    object->SetObjFloatPoint(r.m_floatingPoint);
    object->SetShowTitleName(r.m_showTitle);
    object->SetTitleObjDspType(r.m_titleDisplayType);
    TakeScaleMerge(*object, r);
    for (int i = 0; i < r.m_lines.size(); ++i) {
        CObjectElement* element = object->GetObjElement(i);
        if (!element) {
            qCWarning(lcChartPane) << "changing market data" << r.m_logicName << ": line" << i << "has no element";
            continue;
        }
        const auto& line = r.m_lines.at(i);
        element->SetLineColor(line.m_color);
        element->SetLineStyle(line.m_style);
        element->SetLineWeight(line.m_weight);
        element->SetElmIndicaType(line.m_drawType);
        element->SetSubInfo1(line.m_subType);
        element->SetSubInfo2(line.m_subType2);
        element->SetSubInfo3(line.m_subType3);
        element->SetSubInfo4(line.m_subType4);
        element->SetSubInfo5(line.m_subType5);
        // Two base types on top of the fields StyleFirstLine copies; they come from the line's two
        // value fields.
        element->SetElmOSCBaseType(line.m_lineValue1);
        element->SetElmBARBaseType(line.m_lineValue2);
    }
    CopyIndicaBaseLines(*object, r.m_baseLines);
    if (mode != PROPERTY_CHANGE_KEEP_BINDINGS)
        CopyDataBindings(*object, r.m_bindings);
    return 1;
}

// Like the other logic objects, a fill takes the record's parameter count as well as the values,
// so the number of parameters can grow or shrink.
int CDrawBlock::ChangeFillChartObj(int n, const CProperty_FILL* record)
{
    if (!record)
        return 0;
    CObjectIndex* object = FindChangeTarget(n, record->m_logicName, OfKind(OBJECT_KIND_FILL));
    if (!object)
        return 0;
    // The fill record carries the floating point setting in its first fill option.
    object->SetObjFloatPoint(record->m_fillOption1);
    object->SetShowTitleName(record->m_showTitle);
    object->SetIchimokuFiilBand(record->m_objectOption);
    object->Set1TickBSImpType(PaneOneTickSide(m_pBasicBlock, record->m_fxBuySellType));
    StyleLogicElement(*object, *record, true);
    TakeRecordParams(*object, record->m_params);
    return 1;
}

// A strategy is the one logic object here that does not use StyleLogicElement: its lines and base
// lines come from the record through the strategy copy functions.
int CDrawBlock::ChangeOptimizeChartObj(int n, const CProperty_OPTIMIZE* record)
{
    if (!record)
        return 0;
    const CProperty_OPTIMIZE& r = *record;
    CObjectIndex* object = FindChangeTarget(n, r.m_logicName, OfKind(OBJECT_KIND_STRATEGY));
    if (!object)
        return 0;
    object->SetShowTitleName(r.m_showTitle);
    object->SetIchimokuFiilBand(r.m_strategyOption1);
    CopyStrategyDisplay(*object, r);
    object->Set1TickBSImpType(PaneOneTickSide(m_pBasicBlock, r.m_fxBuySellType));
    CopyStrategySettings(*object, r);
    CopyStrategyLines(*object, r);
    // Strategy parameters also bring their start, end and increment, which DescriptorParam leaves
    // at DBL_MAX for the other records.
    TakeRecordParams(*object, r.m_params);
    CopyStrategyBaseLines(*object, r);
    return 1;
}

// Besides the steps shared with fills and regions, a pattern takes its pattern type, its compare
// time series and its candle patterns.
int CDrawBlock::ChangePatternChartObj(int n, const CProperty_PATTERN* record)
{
    if (!record)
        return 0;
    CObjectIndex* object = FindChangeTarget(n, record->m_logicName, OfKind(OBJECT_KIND_PATTERN));
    if (!object)
        return 0;
    object->SetObjPatternType(record->m_patternType);
    object->SetShowTitleName(record->m_showTitle);
    object->SetIchimokuFiilBand(record->m_objectOption);
    object->SetObjCompTimeSeries(record->m_compareTimeSeries);
    object->Set1TickBSImpType(PaneOneTickSide(m_pBasicBlock, record->m_fxBuySellType));
    StyleLogicElement(*object, *record, true);
    CopyCandlePatterns(*object, *record);
    TakeRecordParams(*object, record->m_params);
    return 1;
}

// Regions have no settings beyond the shared ones: title, option, one-tick side, element style and
// parameters.
int CDrawBlock::ChangeRegionChartObj(int n, const CProperty_REGION* record)
{
    if (!record)
        return 0;
    CObjectIndex* object = FindChangeTarget(n, record->m_logicName, OfKind(OBJECT_KIND_REGION));
    if (!object)
        return 0;
    object->SetShowTitleName(record->m_showTitle);
    object->SetIchimokuFiilBand(record->m_objectOption);
    object->Set1TickBSImpType(PaneOneTickSide(m_pBasicBlock, record->m_fxBuySellType));
    StyleLogicElement(*object, *record, true);
    TakeRecordParams(*object, record->m_params);
    return 1;
}

// Follows the region's steps, except that the element keeps its line style and weight.
int CDrawBlock::ChangeSignalChartObj(int n, const CProperty_SIGNAL* record)
{
    if (!record)
        return 0;
    CObjectIndex* object = FindChangeTarget(n, record->m_logicName, OfKind(OBJECT_KIND_SIGNAL));
    if (!object)
        return 0;
    object->SetShowTitleName(record->m_showTitle);
    object->SetIchimokuFiilBand(record->m_objectOption);
    object->Set1TickBSImpType(PaneOneTickSide(m_pBasicBlock, record->m_fxBuySellType));
    StyleLogicElement(*object, *record, false);
    TakeRecordParams(*object, record->m_params);
    return 1;
}

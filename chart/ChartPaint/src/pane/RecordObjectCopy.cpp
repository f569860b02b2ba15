/*
 * Transfers the settings held in property records to chart objects and their line elements, field
 * by field, without recalculating or drawing anything. The Style functions fill a single element,
 * the Copy functions fill an object for indicators, strategies and candle patterns, and
 * ApplyVolumeRecord fills a volume object together with its first element. Base lines and candle
 * patterns have a fixed room in the object, and what exceeds it is dropped. For a strategy,
 * CopyStrategySettings has to run before CopyStrategyLines, which reads the trade side back from
 * the object.
 */
#include "RecordObjectCopy.h"

#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyVOLUME.h"

#include <algorithm>
#include <iterator>

// Leaves the element's oscillator base, bar base and last-value switch as they are;
// StyleIndicaElement is the variant that sets these too.
void StyleIndicaLine(CObjectElement& element, const CProperty_INDICA::CProperty_INDICA_SubDB& line)
{
    element.SetLineColor(line.m_color);
    element.SetLineStyle(line.m_style);
    element.SetLineWeight(line.m_weight);
    element.SetElmIndicaType(line.m_drawType);
    element.SetSubInfo1(line.m_subType);
    element.SetSubInfo2(line.m_subType2);
    element.SetSubInfo3(line.m_subType3);
    element.SetSubInfo4(line.m_subType4);
    element.SetSubInfo5(line.m_subType5);
}

void StyleIndicaElement(CObjectElement& element, const CProperty_INDICA::CProperty_INDICA_SubDB& line)
{
    StyleIndicaLine(element, line);
    // The three numbered line values have fixed meanings by position: oscillator base, bar base,
    // then the last-value switch.
    element.SetElmOSCBaseType(line.m_lineValue1);
    element.SetElmBARBaseType(line.m_lineValue2);
    element.SetShowLastValue(line.m_lineValue3);
}

// Fills the signal element from the record's own signal fields rather than from one of its lines,
// covering the same settings as StyleIndicaElement plus the signal's period, calculation type and
// buy/sell setting.
void StyleIndicaSignal(CObjectElement& signal, const CProperty_INDICA& record, bool withSubInfo5)
{
    signal.SetLineStyle(record.m_signalStyle);
    signal.SetLineWeight(record.m_signalWeight);
    signal.SetSignalPeriod(record.m_signalPeriod);
    signal.SetLineColor(record.m_signalColor);
    // The record keeps the type as a plain number and the cast does not check it, so it must
    // already be a value of the enumeration.
    signal.SetSignalCalcType(ENMovingAvgCalcType(record.m_signalMAType));
    signal.SetSignalBuySell(record.m_signalBuySell);
    signal.SetElmIndicaType(record.m_signalDrawType);
    signal.SetSubInfo1(record.m_signalSetting8);
    signal.SetSubInfo2(record.m_signalSetting9);
    signal.SetSubInfo3(record.m_signalSetting10);
    signal.SetSubInfo4(record.m_signalSetting11);
    // Without the flag the element keeps the fifth value it had before.
    if (withSubInfo5)
        signal.SetSubInfo5(record.m_signalSetting12);
    signal.SetElmOSCBaseType(record.m_signalSetting13);
    signal.SetElmBARBaseType(record.m_signalSetting14);
    signal.SetShowLastValue(record.m_signalSetting15);
}

void CopyIndicaBaseLines(CObjectIndex& object, const QList<CProperty_INDICA::CProperty_INDICA_Basis>& lines)
{
    // Lines past LOGIC_BASE_ROOM are dropped. An empty list sets the count to 0, and the loop then
    // writes no slot.
    const int bases = std::min<int>(int(lines.size()), LOGIC_BASE_ROOM);
    object.SetLogicBaseCount(bases);
    for (int i = 0; i < bases; ++i) {
        const auto& b = lines.at(i);
        // The values are matched by position, so their order has to follow tagBaseParam; a swap
        // between two numeric members could compile unnoticed.
        object.SetLogicBaseParam(i, tagBaseParam{b.m_type, b.m_value, b.m_calculation, b.m_color, b.m_style,
                                                 b.m_weight});
    }
}

void CopyIndicaIdentity(CObjectIndex& object, const CProperty_INDICA& record)
{
    object.SetObjCompCode(record.m_compareCode);
    object.SetObjLogicName(record.m_logicName);
    object.SetObjCompMarket(record.m_compareMarket);
    object.SetObjCompMkTask(record.m_compareMarketTask);
    // A strategy object uses this same frequency field for its trade side, see CopyStrategyLines.
    object.SetObjFrequncy(record.m_frequency);
    object.SetObjFrqValue(record.m_frequencyValue);
}

// Also replaces the object's base lines with the record's, so base lines set by hand must be set
// after this call.
void CopyIndicaCalculation(CObjectIndex& object, const CProperty_INDICA& record)
{
    object.SetCalcObj_Type(record.m_calculationType);
    object.SetCalcObjI_Info(record.m_calculationInfo);
    object.SetCalcObjD_Info(record.m_calculationValue1);
    object.SetCalcObj_Value(record.m_calculationValue2);
    CopyIndicaBaseLines(object, record.m_baseLines);
}

void CopyIndicaDisplay(CObjectIndex& object, const CProperty_INDICA& record)
{
    object.SetObjFloatPoint(record.m_floatingPoint);
    object.SetShowTitleName(record.m_showTitle);
    object.SetTitleObjDspType(record.m_titleDisplayType);
    object.SetIchimokuFiilBand(record.m_ichimokuBandFill);
    object.SetIChimokuUpCloud(record.m_ichimokuUpColor);
    object.SetIChimokuDnCloud(record.m_ichimokuDownColor);
    object.SetAutoVolBand(record.m_autoVolumeBand);
    object.SetN_MAPeriodSignal(record.m_nmaPeriodSignal);
    object.SetN_MAPriceRatio(record.m_nmaPriceRatio);
    object.SetMARegionBox(record.m_maRegionBox);
}

void CopyDataBindings(CObjectIndex& object, const QList<CProperty_DATA_Binding>& bindings)
{
    // Bindings are appended one by one below, so without the clearing a second call would add them
    // again. An empty list leaves the object without bindings.
    object.ClearDataBindingInfo();
    for (const auto& binding : bindings)
        object.AddDataBinding(binding.m_value1, binding.m_value2, binding.m_text1, binding.m_text2, binding.m_value3);
}

bool IsHiddenByTradeSide(int side, int line)
{
    return (side == 0 && line >= 2) || (side == 1 && (line == 0 || line == 1));
}

// Builds the base lines from the payoffs, but not one to one: some fields of a slot come from
// another payoff than its own, and the weight carries over from slot to slot.
void CopyStrategyBaseLines(CObjectIndex& object, const CProperty_OPTIMIZE& record)
{
    const int bases = std::min<int>(int(record.m_payoffs.size()), LOGIC_BASE_ROOM);
    object.SetLogicBaseCount(bases);
    int weight = 1;
    for (int i = 0; i < bases; ++i) {
        // Slot 2 borrows its kind, colour and style from payoff 1, while its calculation and value
        // below still come from payoff 2. Reading index 1 is valid there because slot 2 exists
        // only with three or more payoffs.
        const auto& p = record.m_payoffs.at(i == 2 ? 1 : i);
        // Slots 0 to 3 have weight 1, slots 4 and 5 take their own payoff's m_option2, and later
        // slots keep the weight of slot 5. With 2 and 3 stored there, seven slots would get 1, 1,
        // 1, 1, 2, 3, 3.
        if (i == 4 || i == 5)
            weight = record.m_payoffs.at(i).m_option2;
        tagBaseParam base;
        base.nIndex = p.m_kind;
        base.nCalc = record.m_payoffs.at(i).m_option1;
        // The calculation type picks which of the payoff's two values counts: with m_value1 5 and
        // m_value2 8, type 1 gives 8 and another type gives 5.
        base.dValue = base.nCalc == 1 ? record.m_payoffs.at(i).m_value2 : record.m_payoffs.at(i).m_value1;
        base.crColor = COLORREF(p.m_option3);
        base.nStyle = p.m_option4;
        base.nWeight = weight;
        object.SetLogicBaseParam(i, base);
    }
}

void CopyStrategyDisplay(CObjectIndex& object, const CProperty_OPTIMIZE& r)
{
    object.SetOptEnterExitLine(r.m_entryExitLines);
    object.SetOptProfitLineColor(r.m_profitLineColor);
    object.SetOptLossLineColor(r.m_lossLineColor);
    object.SetOptEnterExitLineStyle(r.m_entryExitLineStyle);
    object.SetOptEnterExitLineWeight(r.m_entryExitLineWeight);
    object.SetOptDSPUnpaidPL(r.m_showUnpaidProfitLoss);
}

void CopyStrategySettings(CObjectIndex& object, const CProperty_OPTIMIZE& r)
{
    // For a strategy this carries the trade side (0 or 1) by which CopyStrategyLines hides lines.
    object.SetObjFrequncy(r.m_frequency);
    object.SetObjFrqValue(r.m_frequencyValue);
    object.SetN_MAPeriodSignal(r.m_strategyOption4);
    object.SetMergyYScaleName(r.m_mergeYScaleName);
    object.SetMergyYScaleType(r.m_mergeYScaleType);
    object.SetBaseRatioValue(double(r.m_baseRatio));
    object.SetMergySameIndex(r.m_mergeSameIndex);
    object.SetCalcObj_Type(r.m_calculationType);
    object.SetCalcObjI_Info(r.m_calculationInfo);
    object.SetLeftObjMaxValue(r.m_strategyValue1);
    object.SetLeftObjMinValue(r.m_strategyValue2);
    object.SetObjFloatPoint(r.m_floatingPoint);
    object.SetCompareStartTime(r.m_startValue);
    object.SetCompareEndTime(r.m_endValue);
    object.SetSPIndicaObject(r.m_specialIndicator);
    object.SetObjTypeName(r.m_typeName);
    object.SetObjRealKey(r.m_realKey);
    object.SetObjCompTimeSeries(r.m_compareTimeSeries);
    // Passing through unsigned keeps a value with its top bit set positive: an int of -1 arrives
    // as 4294967295.0, not -1.0. CopyIndicaCalculation hands its values over without this step.
    object.SetCalcObjD_Info(double(unsigned(r.m_calculationValue1)));
    object.SetCalcObj_Value(double(unsigned(r.m_calculationValue2)));
    object.SetObjCompCode(r.m_compareCode);
    object.SetObjCompMarket(r.m_compareMarket);
    object.SetObjCompMkTask(r.m_compareMarketTask);
    object.SetObjCompGubun(r.m_compareClass);
}

void CopyStrategyLines(CObjectIndex& object, const CProperty_OPTIMIZE& r)
{
    // Read from the object and not from the record, so the settings must have been copied by now.
    const int side = object.GetObjFrequncy();
    for (int i = 0; i < r.m_lines.size(); ++i) {
        CObjectElement* element = object.GetObjElement(i);
        // The object needs one element per record line beforehand, as none is created here. A line
        // without one is logged and skipped, and the others are still styled.
        if (!element) {
            qCWarning(lcChartPane) << "strategy" << r.m_logicName << ": line" << i << "has no element";
            continue;
        }
        // Only hidden lines have their style written; a visible line keeps the style its element
        // already has, so that style must be set elsewhere.
        if (IsHiddenByTradeSide(side, i))
            element->SetLineStyle(HIDDEN_LINE_STYLE);
        element->SetLineColor(r.m_lines.at(i).m_color);
        element->SetSubInfo1(r.m_lines.at(i).m_subType);
        element->SetSubInfo2(r.m_lines.at(i).m_subType2);
    }
}

void CopyCandlePatterns(CObjectIndex& object, const CProperty_PATTERN& record)
{
    // Candles past LOGIC_PATTERN_ROOM are dropped, and the count is the number really stored.
    const int candles = std::min<int>(int(record.m_candles.size()), LOGIC_PATTERN_ROOM);
    object.SetLogicPatternCount(candles);
    for (int i = 0; i < candles; ++i) {
        const auto& c = record.m_candles.at(i);
        // The first member is the candle's own position in the pattern, equal to its slot.
        object.SetLogicCandlePT(i, tagCANDLEPTINFO{i, c.m_candleValue1, c.m_candleValue2, c.m_candleValue3,
                                                   c.m_candleValue4});
    }
}

// Most bar settings are stored twice, in the object's numbered property slots and in the named
// fields of its first element, so a change to one list usually needs the same change in the other.
void ApplyVolumeRecord(CObjectIndex& volume, const CProperty_VOLUME& r)
{
    volume.SetObjVolumeType(r.m_volumeOption2);
    volume.SetObjectVolBarType(r.m_volumeOption3);
    // The position in this array is the slot number: the three bar groups take slots 0 to 2, 3 to
    // 5 and 6 to 8 as outline, inside and fill, and the options take 9 to 12. An entry inserted in
    // the middle would shift the slots after it.
    const int items[] = {
        int(r.m_barGroup1OutlineColor), int(r.m_barGroup1InsideColor), r.m_barGroup1Fill,
        int(r.m_barGroup2OutlineColor), int(r.m_barGroup2InsideColor), r.m_barGroup2Fill,
        int(r.m_barGroup3OutlineColor), int(r.m_barGroup3InsideColor), r.m_barGroup3Fill,
        r.m_volumeOption4,              r.m_volumeOption5,              r.m_volumeOption6,
        r.m_volumeOption11,
    };
    for (int slot = 0; slot < int(std::size(items)); ++slot)
        volume.SetVolume_ObjPropertyInfo(slot, items[slot]);
    // Without a first element the object still receives its slots and the settings after this
    // block.
    if (CObjectElement* element = volume.GetObjElement(0)) {
        element->SetUpOutSideColor(r.m_barGroup1OutlineColor);
        element->SetUpInSideColor(r.m_barGroup1InsideColor);
        element->SetUpInSideFill(r.m_barGroup1Fill);
        element->SetDnOutSideColor(r.m_barGroup2OutlineColor);
        element->SetDnInSideColor(r.m_barGroup2InsideColor);
        element->SetDnInSideFill(r.m_barGroup2Fill);
        element->SetOffOutSideColor(r.m_barGroup3OutlineColor);
        element->SetOffInSideColor(r.m_barGroup3InsideColor);
        element->SetOffInSideFill(r.m_barGroup3Fill);
        // The record holds this line colour as a plain number; slot 9 takes it as it is, the
        // element needs it as a COLORREF.
        element->SetLineColor(COLORREF(r.m_volumeOption4));
        element->SetLineWeight(r.m_volumeOption5);
        element->SetLineStyle(r.m_volumeOption6);
        element->SetShowGradient(r.m_volumeOption11);
        // This switch goes to the element alone and has no slot in the array above.
        element->SetShowLastValue(r.m_volumeOption12);
    }
    volume.SetShowMaxMinData(r.m_volumeOption7);
    volume.SetShowTitleName(r.m_volumeOption9);
    volume.SetMergyYScaleType(r.m_mergeYScaleType);
    volume.SetMergyYScaleName(r.m_mergeYScaleName);
    volume.SetMergySameIndex(r.m_mergeSameIndex);
}

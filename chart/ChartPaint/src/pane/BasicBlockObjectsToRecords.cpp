// A block's chart objects written into the object records of a Y-layer record: indicators,
// compared items, market data and compare analyses, and the strategies, regions, fills,
// signals and candle patterns. At most 100 records of a kind are kept; past that the user is
// told and the first 100 are saved.
#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyYLAYER.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <algorithm>
#include <climits>

namespace {

// The limit applies to each kind within one block, so a block may save 100 indicators and 100
// signals together.
constexpr int kMostRecordsOfAKind = 100;

// The records of the block's objects that qualify, in object order, the first 100 of them;
// a count past 100 beeps and shows the kind's message.
template <class Block, class Record, class Qualifies, class Fill>
void SaveObjectRecords(const Block& block, int count, CPropertyList<Record>& records, const char* message,
                       Qualifies qualifies, Fill fill)
{
    // Old entries are dropped before anything else, so saving twice into the same layer record
    // does not double them, and a count of 0 leaves an empty list.
    records.clear();
    if (count > kMostRecordsOfAKind) {
        MessageBeep(0xFFFFFFFF);
        AfxMessageBox(QString::fromUtf8(message));
    }
    // The caller's count limits the records too, not just the warning. With a count of 130 the
    // user is told and 100 are written; with a count of 3 the loop ends after the third qualifying
    // object, even if more follow. A zero or negative count writes none.
    const int most = std::min(count, kMostRecordsOfAKind);
    for (int i = 0; i < block.m_arrObject.size() && records.size() < most; ++i) {
        // The index passed to fill is the object's place among all the block's objects, not among
        // the saved records. An indicator behind a price and a volume object gets position 2
        // although it is record 0, which keeps the order across kinds.
        const CObjectIndex& object = *block.m_arrObject.at(i);
        if (qualifies(object))
            fill(records.append(), object, i);
    }
}

auto OfKind(ENObjectKindType kind)
{
    // The kind is captured by value, because the lambda is used after this function has returned
    // and its parameter is gone.
    return [kind](const CObjectIndex& object) { return object.GetObjectKindType() == kind; };
}

// A double the record keeps as an int; a value outside the ints keeps the record's own.
int TruncatedInt(double value, int fallback)
{
    // The fraction is cut towards zero, so 12.9 gives 12 and -12.9 gives -12. DBL_MAX fails the
    // upper test and NaN fails both, so they give the fallback and never reach the cast, which
    // would be undefined for them.
    return value >= double(INT_MIN) && value <= double(UINT_MAX) ? int(qint64(value)) : fallback;
}

// Serves record types whose parameters have a name, a data type and a value. Strategy parameters
// also carry a range and a step, so OptimizeRecord builds its own list.
template <class Param> QList<Param> FormulaParams(const CObjectIndex& object)
{
    QList<Param> params;
    for (int i = 0; i < object.GetLogicVarCount(); ++i) {
        const tagFuctionParam p = object.GetLogicFuncParam(i);
        Param param;
        param.m_name = p.strName;
        param.m_data = p.nType;
        param.m_value = p.dValue;
        params.append(param);
    }
    return params;
}

QList<CProperty_DATA_Binding> Bindings(const CObjectIndex& object)
{
    QList<CProperty_DATA_Binding> bindings;
    for (int i = 0; i < object.GetDataBindingCount(); ++i) {
        const tagDataBindingInfo b = object.GetDataBindingInfo(i);
        // The fields are filled by position, with nThird last, after the two strings. Reordering
        // the members of the binding record would change what is saved here.
        bindings.append({b.nFirst, b.nSecond, b.strFirst, b.strSecond, b.nThird});
    }
    return bindings;
}

// The pen and sub-infos of the object's lines, the last line deciding.
template <class Record> void LastLinePen(Record& r, const CObjectIndex& object)
{
    // Each pass overwrites the one before, so an object with three lines saves the pen of the
    // third. An object without elements leaves the record's own values in place.
    for (int e = 0; e < object.GetObjElementCount(); ++e) {
        const CObjectElement* element = object.GetObjElement(e);
        r.m_color = element->GetLineColor();
        // Some record types have no style and weight. The test is made when the template is
        // compiled, so the two assignments disappear for those types instead of failing to build.
        if constexpr (requires { r.m_style; }) {
            r.m_style = element->GetLineStyle();
            r.m_weight = element->GetLineWeight();
        }
        r.m_subType = element->GetSubInfo1();
        r.m_subType2 = element->GetSubInfo2();
    }
}

// What the region, fill, signal and pattern records share.
template <class Record> void LogicRecord(Record& r, const CObjectIndex& object, int position)
{
    // The fields here must exist in all four record types, or the template will not compile for
    // the one that lacks them. Fields that belong to one type are written by that type's caller
    // around this call.
    r.m_logicName = object.GetObjLogicName();
    r.m_showTitle = object.IsShowTitleName();
    r.m_objectOption = object.IsIchimokuFiilBand();
    r.m_fxBuySellType = object.Get1TickBSImpType();
    r.m_listPosition = position;
    LastLinePen(r, object);
    r.m_params = FormulaParams<CProperty_FORMULA_Param>(object);
}

// Writes a complete indicator record, and serves draw blocks and calculation blocks alike.
// Compared items, market data, cycles and compare analyses use the same record, so m_objectKind is
// what tells them apart when it is read.
void IndicaRecord(CProperty_INDICA& r, const CObjectIndex& object, int position)
{
    r.m_objectKind = object.GetObjectKindType();
    r.m_dataKind = object.GetObjDataKindType();
    r.m_yScaleType = object.GetObjYScaleType();
    r.m_compareCode = object.GetObjCompCode();
    r.m_logicName = object.GetObjLogicName();
    r.m_compareMarket = object.GetObjCompMarket();
    r.m_compareMarketTask = object.GetObjCompMkTask();
    r.m_compareClass = object.GetObjCompGubun();
    r.m_compareTimeSeries = object.GetObjCompTimeSeries();
    r.m_frequency = object.GetObjFrequncy();
    r.m_frequencyValue = object.GetObjFrqValue();
    r.m_floatingPoint = object.GetObjFloatingPoint();
    r.m_showTitle = object.IsShowTitleName();
    r.m_titleDisplayType = object.GetTitleObjDspType();
    r.m_ichimokuBandFill = object.IsIchimokuFiilBand();
    r.m_ichimokuUpColor = object.GetIChimokuUpCloud();
    r.m_ichimokuDownColor = object.GetIChimokuDnCloud();
    r.m_nmaPeriodSignal = object.IsN_MAPeriodSignal();
    r.m_nmaPriceRatio = object.IsN_MAPriceRatio();
    r.m_autoVolumeBand = object.IsAutoVolBand();
    r.m_maRegionBox = object.GetMARegionBox();
    r.m_fxBuySellType = object.Get1TickBSImpType();
    r.m_listPosition = position;
    r.m_mergeYScaleType = object.GetMergyYScaleType();
    r.m_mergeYScaleName = object.GetMergyYScaleName();
    r.m_mergeSameIndex = object.GetMergySameIndex();
    r.m_specialIndicator = object.GetSPIndicaObject();
    // The signal line is optional. When the object has none, the signal fields keep the values of
    // the newly appended record.
    if (const CObjectElement* signal = object.GetObjSigElement()) {
        r.m_signalStyle = signal->GetLineStyle();
        r.m_signalWeight = signal->GetLineWeight();
        r.m_signalPeriod = signal->GetSignalPeriod();
        r.m_signalColor = signal->GetLineColor();
        r.m_signalMAType = signal->GetSignalCalcType();
        r.m_signalBuySell = signal->GetSignalBuySell();
        r.m_signalDrawType = signal->GetElmIndicaType();
        // The numbers of the settings are not those of the sub-infos: GetSubInfo1 to GetSubInfo5
        // go to settings 8 to 12, and the oscillator base, bar base and last-value flag take 13 to
        // 15.
        r.m_signalSetting8 = signal->GetSubInfo1();
        r.m_signalSetting9 = signal->GetSubInfo2();
        r.m_signalSetting10 = signal->GetSubInfo3();
        r.m_signalSetting11 = signal->GetSubInfo4();
        r.m_signalSetting12 = signal->GetSubInfo5();
        r.m_signalSetting13 = signal->GetElmOSCBaseType();
        r.m_signalSetting14 = signal->GetElmBARBaseType();
        r.m_signalSetting15 = signal->IsShowLastValue();
    }
    r.m_lines.clear();
    // The lines are saved in element order, which ties each entry to its element by position. They
    // carry the same style, sub-info and base-type values as the signal line above, under other
    // field names.
    for (int e = 0; e < object.GetObjElementCount(); ++e) {
        const CObjectElement* element = object.GetObjElement(e);
        CProperty_INDICA::CProperty_INDICA_SubDB line;
        line.m_lineName = element->GetElmLogicName();
        line.m_color = element->GetLineColor();
        line.m_drawType = element->GetElmIndicaType();
        line.m_style = element->GetLineStyle();
        line.m_weight = element->GetLineWeight();
        line.m_subType = element->GetSubInfo1();
        line.m_subType2 = element->GetSubInfo2();
        line.m_subType3 = element->GetSubInfo3();
        line.m_subType4 = element->GetSubInfo4();
        line.m_subType5 = element->GetSubInfo5();
        line.m_lineValue1 = element->GetElmOSCBaseType();
        line.m_lineValue2 = element->GetElmBARBaseType();
        line.m_lineValue3 = element->IsShowLastValue();
        r.m_lines.append(line);
    }
    r.m_calculationValue1 = object.GetCalcObjD_Info();
    r.m_calculationValue2 = object.GetCalcObj_Value();
    r.m_calculationInfo = object.GetCalcObjI_Info();
    // This field has two meanings. For market data it holds the fill data type, for other kinds
    // the calculation type, so a reader must look at m_objectKind first. It also relies on
    // m_objectKind having been set at the top of this function.
    r.m_calculationType = r.m_objectKind == OBJECT_KIND_MARKET ? int(object.GetObjFillDataType())
                                                                : object.GetCalcObj_Type();
    r.m_params = FormulaParams<CProperty_INDICA::CProperty_INDICA_Param>(object);
    r.m_baseLines.clear();
    for (int i = 0; i < object.GetLogicBaseCount(); ++i) {
        const tagBaseParam b = object.GetLogicBaseParam(i);
        r.m_baseLines.append({b.nIndex, b.dValue, b.nCalc, b.crColor, b.nStyle, b.nWeight});
    }
    r.m_bindings = Bindings(object);
}

// Strategies have a record of their own. Several values sit in fields with general names:
// m_strategyOption3 holds the list position, m_strategyValue1 and m_strategyValue2 the left
// maximum and minimum, and m_startValue and m_endValue the compare times.
void OptimizeRecord(CProperty_OPTIMIZE& r, const CObjectIndex& object, int position)
{
    r.m_logicName = object.GetObjLogicName();
    r.m_showTitle = object.IsShowTitleName();
    r.m_strategyOption1 = object.IsIchimokuFiilBand();
    r.m_entryExitLines = object.IsOptEnterExitLine();
    r.m_profitLineColor = object.GetOptProfitLineColor();
    r.m_lossLineColor = object.GetOptLossLineColor();
    r.m_entryExitLineStyle = object.GetOptEnterExitLineStyle();
    r.m_entryExitLineWeight = object.GetOptEnterExitLineWeight();
    r.m_showUnpaidProfitLoss = object.IstDSPUnpaidPL();
    r.m_fxBuySellType = object.Get1TickBSImpType();
    r.m_strategyOption3 = position;
    r.m_frequency = object.GetObjFrequncy();
    r.m_frequencyValue = object.GetObjFrqValue();
    r.m_mergeYScaleName = object.GetMergyYScaleName();
    r.m_mergeYScaleType = object.GetMergyYScaleType();
    r.m_mergeSameIndex = object.GetMergySameIndex();
    r.m_strategyOption4 = object.IsN_MAPeriodSignal();
    // A ratio that does not fit leaves the record's own m_baseRatio standing. The two calculation
    // values further down fall back to 0 instead, so an unset DBL_MAX is saved there as 0.
    r.m_baseRatio = TruncatedInt(object.GetBaseRatioValue(), r.m_baseRatio);
    r.m_calculationType = object.GetCalcObj_Type();
    r.m_calculationInfo = object.GetCalcObjI_Info();
    r.m_strategyValue1 = object.GetLeftObjMaxValue();
    r.m_strategyValue2 = object.GetLeftObjMinValue();
    r.m_floatingPoint = object.GetObjFloatingPoint();
    r.m_startValue = object.GetCompareStartTime();
    r.m_endValue = object.GetCompareEndTime();
    r.m_specialIndicator = object.GetSPIndicaObject();
    r.m_typeName = object.GetObjTypeName();
    r.m_realKey = object.GetObjRealKey();
    r.m_compareCode = object.GetObjCompCode();
    r.m_compareMarket = object.GetObjCompMarket();
    r.m_compareMarketTask = object.GetObjCompMkTask();
    r.m_compareClass = object.GetObjCompGubun();
    r.m_compareTimeSeries = object.GetObjCompTimeSeries();
    r.m_calculationValue1 = TruncatedInt(object.GetCalcObjD_Info(), 0);
    r.m_calculationValue2 = TruncatedInt(object.GetCalcObj_Value(), 0);
    r.m_lines.clear();
    for (int e = 0; e < object.GetObjElementCount(); ++e) {
        const CObjectElement* element = object.GetObjElement(e);
        // A strategy line keeps just its colour and two sub-infos, filled by position. Style and
        // weight are not saved for it.
        r.m_lines.append({element->GetLineColor(), element->GetSubInfo1(), element->GetSubInfo2()});
    }
    r.m_params.clear();
    for (int i = 0; i < object.GetLogicVarCount(); ++i) {
        const tagFuctionParam p = object.GetLogicFuncParam(i);
        // Start, end and increment are saved beside the current value, so the range of each
        // parameter is kept along with the setting in use.
        r.m_params.append({p.strName, p.nType, p.dValue, p.dStart, p.dEnd, p.dIncrement});
    }
    // The base lines as the payoff entries they were made from.
    r.m_payoffs.clear();
    for (int i = 0; i < object.GetLogicBaseCount(); ++i) {
        const tagBaseParam b = object.GetLogicBaseParam(i);
        CProperty_OPTIMIZE::CProperty_OPTIMIZE_Payoff payoff;
        payoff.m_kind = b.nIndex;
        // nCalc is saved and also picks the field for the value: 1 puts dValue into m_value2, and
        // anything else puts it into m_value1. An entry with nCalc 1 and dValue 5 saves m_value2 =
        // 5 and leaves m_value1 at its default.
        payoff.m_option1 = b.nCalc;
        (b.nCalc == 1 ? payoff.m_value2 : payoff.m_value1) = b.dValue;
        // The base line's colour, style and weight carry the payoff's options 3, 4 and 2, in that
        // order. The numbers do not follow the order of the members, so take care when adding a
        // field.
        payoff.m_option3 = int(b.crColor);
        payoff.m_option4 = b.nStyle;
        payoff.m_option2 = b.nWeight;
        r.m_payoffs.append(payoff);
    }
}

} // namespace

// Saves the indicator-like objects of a draw block into one list, in the order they stand in the
// block. The caller supplies count, which should cover the same kinds that qualify here, since it
// sets both the warning and the limit.
void CBasicBlock::GetChartProperty_YLayer_INDICAs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer,
                                                  int full)
{
    Q_UNUSED(index);
    if (!block || !layer)
        return;
    const auto qualifies = [full](const CObjectIndex& object) {
        switch (object.GetObjectKindType()) {
        case OBJECT_KIND_INDICATOR:
        case OBJECT_KIND_MARKET:
        case OBJECT_KIND_CYCLE:
            return true;
        // Compared items and compare analyses are saved only when full is not zero. The other
        // three kinds are saved in either case.
        case OBJECT_KIND_COMPARE:
        case OBJECT_KIND_COMPARE_ANALYSIS:
            return full != 0;
        default:
            return false;
        }
    };
    SaveObjectRecords(*block, count, layer->m_indicators, "한영역의 지표 저장 갯수는 최대 100개를 넘을수 없습니다",
                      qualifies, IndicaRecord);
}

// The counterpart for the blocks of special charts. Only indicators and market data qualify, and
// full makes no difference. It fills the same m_indicators list, so calling both for one layer
// leaves just the result of the later call.
void CBasicBlock::GetCalcProperty_YLayer_INDICAs(CCalcBlock* block, int index, int count, CProperty_YLAYER* layer,
                                                 int full)
{
    Q_UNUSED(index);
    Q_UNUSED(full);
    if (!block || !layer)
        return;
    const auto qualifies = [](const CObjectIndex& object) {
        return object.GetObjectKindType() == OBJECT_KIND_INDICATOR || object.GetObjectKindType() == OBJECT_KIND_MARKET;
    };
    SaveObjectRecords(*block, count, layer->m_indicators, "한영역의 지표 저장 갯수는 최대 100개를 넘을수 없습니다",
                      qualifies, IndicaRecord);
}

void CBasicBlock::GetChartProperty_YLayer_OPTIMIs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer,
                                                  int full)
{
    Q_UNUSED(index);
    Q_UNUSED(full);
    // A missing block or layer leaves everything as it was, with the old records still in place.
    // With both present the list is cleared first, even if the block has no strategy.
    if (block && layer)
        SaveObjectRecords(*block, count, layer->m_strategies, "전략 저장 갯수는 최대 100개를 넘을수 없습니다",
                          OfKind(OBJECT_KIND_STRATEGY), OptimizeRecord);
}

void CBasicBlock::GetChartProperty_YLayer_REGIONs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer,
                                                  int full)
{
    Q_UNUSED(index);
    Q_UNUSED(full);
    if (block && layer)
        SaveObjectRecords(*block, count, layer->m_regions, "구간 저장 갯수는 최대 100개를 넘을수 없습니다",
                          OfKind(OBJECT_KIND_REGION), LogicRecord<CProperty_REGION>);
}

void CBasicBlock::GetChartProperty_YLayer_FILLs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer,
                                                int full)
{
    Q_UNUSED(index);
    Q_UNUSED(full);
    if (block && layer)
        SaveObjectRecords(*block, count, layer->m_fills, "채움 저장 갯수는 최대 100개를 넘을수 없습니다",
                          OfKind(OBJECT_KIND_FILL), [](CProperty_FILL& r, const CObjectIndex& object, int position) {
                              // The object's floating point setting is stored in the fill record's
                              // first option. LogicRecord does not know this field, so it is
                              // written here.
                              r.m_fillOption1 = object.GetObjFloatingPoint();
                              LogicRecord(r, object, position);
                          });
}

void CBasicBlock::GetChartProperty_YLayer_SIGNALs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer,
                                                  int full)
{
    Q_UNUSED(index);
    Q_UNUSED(full);
    if (block && layer)
        SaveObjectRecords(*block, count, layer->m_signals, "신호 저장 갯수는 최대 100개를 넘을수 없습니다",
                          OfKind(OBJECT_KIND_SIGNAL), LogicRecord<CProperty_SIGNAL>);
}

void CBasicBlock::GetChartProperty_YLayer_PATTERNs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer,
                                                   int full)
{
    Q_UNUSED(index);
    Q_UNUSED(full);
    if (!block || !layer)
        return;
    SaveObjectRecords(*block, count, layer->m_patterns, "패턴 저장 갯수는 최대 100개를 넘을수 없습니다",
                      OfKind(OBJECT_KIND_PATTERN), [](CProperty_PATTERN& r, const CObjectIndex& object, int position) {
                          // The pattern type and the time series exist only for patterns and are
                          // set here, while LogicRecord adds the part shared with the other kinds.
                          r.m_patternType = object.GetObjPatternType();
                          r.m_compareTimeSeries = object.GetObjCompTimeSeries();
                          LogicRecord(r, object, position);
                          r.m_candles.clear();
                          // The candles are saved in their stored order, as open, high, low and
                          // close by position. That order is part of the pattern's shape, so it
                          // must not be changed here.
                          for (int i = 0; i < object.GetLogicPatternCount(); ++i) {
                              const tagCANDLEPTINFO c = object.GetLogicCandlePT(i);
                              r.m_candles.append({c.nOpen, c.nHigh, c.nLow, c.nClose});
                          }
                      });
}

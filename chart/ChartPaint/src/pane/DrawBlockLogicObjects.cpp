// Logic objects: fills, regions, signals, candle patterns and strategies made from their
// property records, the formula manager's objects and the optimizer's results.
#include "DrawBlock.h"

#include "LogicObjectSupport.h"
#include "PaneLog.h"
#include "RecordObjectCopy.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "FormulaCalc/OptimizeRecords.h"

#include <algorithm>
#include <array>

namespace {

constexpr int STRATEGY_Y_SCALE = -1;
// The scale of the profit object that AddLogicOptimizeObj makes in mode 1; its other modes and
// AddOptimizeChartObj put the strategy on STRATEGY_Y_SCALE.
constexpr int PROFIT_Y_SCALE = 16;

// Long entry, long exit, short entry, short exit. The position is also the index of the element,
// of result->Formula and of the trade side test, so the order can't change on its own.
const std::array<const char*, 4> kStrategyElements = {"매수진입", "매수청산", "매도진입", "매도청산"};

// The element a record styles: the definition's first, or an empty one when it gave none.
CObjectElement& FirstElement(CObjectIndex& object)
{
    CObjectElement* element = object.GetObjElement(0);
    return element ? *element : *object.AddObjElement(QString(), PST_CLOSE);
}

// The record's pen on that element (signals keep the definition's style and weight).
template <class Record> void StyleFirstElement(CObjectIndex& object, const Record& record, bool withPen)
{
    CObjectElement& element = FirstElement(object);
    element.SetLineColor(record.m_color);
    element.SetSubInfo1(record.m_subType);
    element.SetSubInfo2(record.m_subType2);
    // Lets record types without an m_style member use the same template, since the pen lines are
    // then not compiled for them. For types that have one, withPen still decides at run time.
    if constexpr (requires { record.m_style; }) {
        if (withPen) {
            element.SetLineStyle(record.m_style);
            element.SetLineWeight(record.m_weight);
        }
    }
}

// The record's values over the definition's parameters, only when the counts agree and for
// parameters the record names.
template <class Params, class Apply> void MergeNamedParams(CObjectIndex& object, const Params& params, Apply apply)
{
    // A count mismatch rejects the whole record: with three parameters in the definition and two
    // in the record, all three keep the definition's values.
    if (params.isEmpty() || params.size() != object.GetLogicVarCount())
        return;
    for (int i = 0; i < std::min<int>(int(params.size()), LOGIC_PARAM_ROOM); ++i) {
        // Works on a copy, which SetLogicFuncParam below writes back. Values are taken by
        // position, so the record has to list its parameters in the definition's order; the name
        // test only decides whether parameter i is touched.
        tagFuctionParam param = object.GetLogicFuncParam(i);
        const bool named = std::any_of(params.begin(), params.end(),
                                       [&](const auto& p) { return p.m_name.compare(param.strName) == 0; });
        if (named) {
            apply(param, params.at(i));
            // Runs after apply so that the check sees the record's value together with the
            // parameter's type. The start, end and increment that a strategy's apply also sets
            // don't pass through it.
            param.dValue = CheckedMethodValue(param.nType, param.dValue);
        }
        object.SetLogicFuncParam(i, param);
    }
}

template <class Params> void MergeRecordParams(CObjectIndex& object, const Params& params)
{
    // Replaces the value alone; the start, end and increment stay those of the definition.
    // Strategies use their own lambda because their records carry these too.
    MergeNamedParams(object, params, [](tagFuctionParam& param, const auto& saved) { param.dValue = saved.m_value; });
}

} // namespace

// The common first half of the Add...ChartObj methods: creates the object, loads its definition
// and sets the title and band options. The object isn't in the block yet, so the caller has to
// finish it and hand it to AddChartObject.
CObjectIndex* CDrawBlock::NewLogicObject(ENObjectKindType kind, const QString& name, int yScale, int pattern,
                                         int& side, int showTitle, int fillBand)
{
    auto* object = NewChartObject(kind, ChartObjectTypeName(kind), name, yScale, 0);
    object->SetObjPatternType(pattern);
    // side is a reference into the caller's record, so the side chosen by PaneOneTickSide is
    // stored back there as well as set on the object.
    side = PaneOneTickSide(m_pBasicBlock, side);
    object->Set1TickBSImpType(EnFXBuySellType(side));
    LoadLogicDefinition(*object);
    object->SetShowTitleName(showTitle);
    object->SetIchimokuFiilBand(fillBand);
    return object;
}

// Returns 0 for a null record and otherwise 1, as do the region, signal, pattern and strategy
// versions. Here m_fillOption2 serves as the Y scale and m_fillOption1 as the number of decimals.
int CDrawBlock::AddFillChartObj(CProperty_FILL* record)
{
    if (!record)
        return 0;
    CObjectIndex* object = NewLogicObject(OBJECT_KIND_FILL, record->m_logicName, record->m_fillOption2, -1,
                                          record->m_fxBuySellType, record->m_showTitle, record->m_objectOption);
    object->SetObjFloatPoint(record->m_fillOption1);
    // A negative list position means the record brings no settings of its own: the object is added
    // with the colours and parameters its definition gave. The region, signal and pattern methods
    // follow the same rule.
    if (record->m_listPosition >= 0) {
        StyleFirstElement(*object, *record, true);
        MergeRecordParams(*object, record->m_params);
    }
    AddChartObject(object);
    return 1;
}

int CDrawBlock::AddRegionChartObj(CProperty_REGION* record)
{
    if (!record)
        return 0;
    CObjectIndex* object = NewLogicObject(OBJECT_KIND_REGION, record->m_logicName, YSCALE_ANY, -1,
                                          record->m_fxBuySellType, record->m_showTitle, record->m_objectOption);
    if (record->m_listPosition >= 0) {
        StyleFirstElement(*object, *record, true);
        MergeRecordParams(*object, record->m_params);
    }
    AddChartObject(object);
    return 1;
}

int CDrawBlock::AddSignalChartObj(CProperty_SIGNAL* record)
{
    if (!record)
        return 0;
    CObjectIndex* object = NewLogicObject(OBJECT_KIND_SIGNAL, record->m_logicName, YSCALE_ANY, -1,
                                          record->m_fxBuySellType, record->m_showTitle, record->m_objectOption);
    if (record->m_listPosition >= 0) {
        // Passing false keeps the line style and weight from the definition; only the colour and
        // the two sub-infos come from the record.
        StyleFirstElement(*object, *record, false);
        MergeRecordParams(*object, record->m_params);
    }
    AddChartObject(object);
    return 1;
}

int CDrawBlock::AddPatternChartObj(CProperty_PATTERN* record)
{
    if (!record)
        return 0;
    // The only record method that passes a real pattern type to NewLogicObject; the others give
    // -1.
    CObjectIndex* object = NewLogicObject(OBJECT_KIND_PATTERN, record->m_logicName, YSCALE_ANY, record->m_patternType,
                                          record->m_fxBuySellType, record->m_showTitle, record->m_objectOption);
    object->SetObjCompTimeSeries(record->m_compareTimeSeries);
    if (record->m_listPosition >= 0) {
        StyleFirstElement(*object, *record, true);
        CopyCandlePatterns(*object, *record);
        // The count comes from the record and not from the definition, cut to LOGIC_PARAM_ROOM.
        // It's set before the loop, which then fills each slot from a fresh descriptor holding
        // just a type and a value.
        const int params = std::min<int>(int(record->m_params.size()), LOGIC_PARAM_ROOM);
        object->SetLogicVarCount(params);
        for (int i = 0; i < params; ++i) {
            tagFuctionParam param;
            param.nType = record->m_params.at(i).m_data;
            param.dValue = record->m_params.at(i).m_value;
            object->SetLogicFuncParam(i, param);
        }
        MergeRecordParams(*object, record->m_params);
    }
    AddChartObject(object);
    return 1;
}

int CDrawBlock::AddOptimizeChartObj(CProperty_OPTIMIZE* record)
{
    if (!record)
        return 0;
    // The settings are read through a const reference, but NewLogicObject needs the mutable record
    // because it writes the trade side back.
    const CProperty_OPTIMIZE& r = *record;
    CObjectIndex* object = NewLogicObject(OBJECT_KIND_STRATEGY, r.m_logicName, STRATEGY_Y_SCALE, -1,
                                          record->m_fxBuySellType, r.m_showTitle, r.m_strategyOption1);
    CopyStrategyDisplay(*object, r);
    // With a negative m_strategyOption3 only the display settings are copied. The strategy's
    // settings, lines, parameters and base lines stay as the definition loaded them.
    if (r.m_strategyOption3 < 0) {
        AddChartObject(object);
        return 1;
    }

    CopyStrategySettings(*object, r);
    CopyStrategyLines(*object, r);
    // Takes the optimizing range as well as the value: a saved 14 with range 5, 30 and step 1
    // becomes dValue 14, dStart 5, dEnd 30 and dIncrement 1. The count and name rules of
    // MergeNamedParams still apply.
    MergeNamedParams(*object, r.m_params, [](tagFuctionParam& param, const auto& saved) {
        param.dValue = saved.m_value;
        param.dStart = saved.m_furtherValue1;
        param.dEnd = saved.m_furtherValue2;
        param.dIncrement = saved.m_furtherValue3;
    });

    CopyStrategyBaseLines(*object, r);
    AddChartObject(object);
    return 1;
}

void CDrawBlock::AddLogicObj(ENObjectKindType kind, const QString& name, int load, int option, int observed,
                             int option2)
{
    AddFormulaManagerObject(kind, YSCALE_ANY, -1, name, load, option, observed, option2);
}

void CDrawBlock::AddLogicObj(ENObjectKindType kind, ENObjectYScaleType yScale, const QString& name, int load,
                             int option, int observed, int option2)
{
    AddFormulaManagerObject(kind, yScale, -1, name, load, option, observed, option2);
}

void CDrawBlock::AddLogicObj(ENObjectKindType kind, ENPatternCateType pattern, const QString& name, int load,
                             int option, int observed)
{
    AddFormulaManagerObject(kind, YSCALE_ANY, pattern, name, load, option, observed, 0);
}

// The shared body of the three AddLogicObj overloads, which fill in YSCALE_ANY, a pattern of -1 or
// an option2 of 0 where they have no such argument.
void CDrawBlock::AddFormulaManagerObject(ENObjectKindType kind, ENObjectYScaleType yScale, ENPatternCateType pattern,
                                         const QString& name, int load, int option, int observed, int option2)
{
    auto* object = NewChartObject(kind, ChartObjectTypeName(kind), name, yScale, 0);
    object->SetObjPatternType(pattern);
    object->SetObserveIndex(observed);
    // Only the value 1 loads the definition; with any other value the object is added without it,
    // and option and option2 go unused.
    if (load == 1)
        object->LoadNewObjLogicDB(1, option, option2);
    if (m_pBasicBlock)
        object->Set1TickBSImpType(m_pBasicBlock->Get1TickBSImpType());
    // An observed object goes to its own list and doesn't pass through AddChartObject, so code
    // that walks m_arrObject won't meet it.
    if (observed != 0)
        m_arrObserveObject.append(object);
    else
        AddChartObject(object);
}

// Builds a formula object from the definition of its name, then lays the host's drawing settings
// and parameters over it. YSCALE_ANY is turned into scale 4 here, unlike in
// AddFormulaManagerObject. Returns 0 when the definition gave no element, otherwise 1.
int CDrawBlock::AddFMChartObjectIndex(const QString& name, ENObjectKindType kind, int calcType,
                                      ENObjectYScaleType yScale, ENObjectIndicaType drawType, COLORREF colour,
                                      int style, int weight, int decimals, int count, const tagFuctionParam* params)
{
    auto* object = NewChartObject(kind, ChartObjectTypeName(kind), name, yScale == YSCALE_ANY ? 4 : yScale, 0);
    object->LoadNewObjLogicDB(1, 0, 0);
    // Set after the load, so the host's decimals and calculation type are the ones that remain.
    object->SetObjFloatPoint(decimals);
    object->SetCalcObj_Type(calcType);
    CObjectElement* element = object->GetObjElement(0);
    if (!element) {
        qCWarning(lcChartPane) << "formula object" << name << "has no element to style";
        // The object hasn't been handed to AddChartObject yet, so it's still this method's to
        // delete.
        delete object;
        return 0;
    }
    element->SetElmIndicaType(drawType);
    element->SetLineColor(colour);
    element->SetLineStyle(style);
    element->SetLineWeight(weight);
    // The host's count is kept to the ten parameters a descriptor holds.
    const int n = params ? std::clamp(count, 0, LOGIC_PARAM_ROOM) : 0;
    // A null params gives a count of 0, whatever count says; a negative count is also raised to 0,
    // so the copy loop then does nothing.
    object->SetLogicVarCount(n);
    for (int i = 0; i < n; ++i)
        object->SetLogicFuncParam(i, params[i]);
    AddChartObject(object);
    return 1;
}

// Shows an optimizer result on the chart. Mode 1 makes a profit object with two elements, any
// other mode a strategy with four. The object is filled from the result instead of a loaded
// definition, added to the block and then calculated.
void CDrawBlock::AddLogicOptimizeObj(const QString& name, const tagOptimizeSymbolInd* result, int mode)
{
    if (!result)
        return;
    // Mode 0 replaces the strategies already shown; other modes leave them in place.
    if (mode == 0)
        DeleteKindObj(OBJECT_KIND_STRATEGY, YSCALE_ANY);
    const int bracket = int(name.indexOf(QLatin1Char('(')));
    // The bracketed part is cut off: "Cross(5,20)" gives "Cross". Without a bracket indexOf
    // returns -1, and a name that starts with one gives 0; both fall back to the result's own
    // logic name.
    const QString logicName = bracket >= 1 ? name.left(bracket) : result->strLogicName;
    auto* object = NewChartObject(OBJECT_KIND_STRATEGY, ChartObjectTypeName(OBJECT_KIND_STRATEGY), logicName,
                                  mode == 1 ? PROFIT_Y_SCALE : STRATEGY_Y_SCALE, 0);
    const int elements = mode == 1 ? 2 : 4;
    // The loop further down fetches these elements by index without a null test, so both loops
    // have to use the same count.
    for (int i = 0; i < elements; ++i)
        object->AddObjElement(QString(), PST_DATETIME_CLOSE_VOLUME);
    const int params = std::clamp(result->nParamCount, 0, LOGIC_PARAM_ROOM);
    object->SetLogicVarCount(params);
    for (int i = 0; i < params; ++i)
        object->SetLogicFuncParam(i, result->FuncParam[i]);
    object->SetShowTitleName(result->nShowTitle);
    object->SetIchimokuFiilBand(result->nShowSignalName);
    object->SetOptEnterExitLine(result->nShowEnterExit);
    object->SetOptProfitLineColor(COLORREF(result->crRiseColor));
    object->SetOptLossLineColor(COLORREF(result->crFallColor));
    object->SetOptEnterExitLineStyle(result->nLineStyle);
    object->SetOptEnterExitLineWeight(result->nLineWidth);
    object->SetOptDSPUnpaidPL(result->nShowOpenProfit);
    object->SetOptimizeConfig(result->Setup);
    object->SetOptimizeStopLoss(result->Payoff);
    // The back test of the shown result runs the result's own formulas and values, and
    // the object keeps its trade side as a strategy added to the chart does.
    object->SetOptimizeLogic(*result);
    // The trade side is stored on the object itself too, besides being part of the Setup passed to
    // SetOptimizeConfig.
    object->SetObjFrequncy(result->Setup.TradePosition);

    const int side = result->Setup.TradePosition;
    for (int i = 0; i < elements; ++i) {
        CObjectElement* element = object->GetObjElement(i);
        const tagOptimizeFormula& line = result->Formula[i];
        element->SetElmLogicName(mode == 1 ? QString::fromUtf8(i % 2 == 0 ? "누적손익" : "거래손익")
                                           : QString::fromUtf8(kStrategyElements[i]));
        // Elements outside the chosen trade side are hidden, not left out, so that index i keeps
        // matching Formula[i] and the element names.
        if (IsHiddenByTradeSide(side, i))
            element->SetLineStyle(HIDDEN_LINE_STYLE);
        element->SetLogicFormular(line.strFormula);
        // The formula's sub-infos are shifted by one: the first is the line colour, the second and
        // third become the element's sub-infos 1 and 2.
        element->SetLineColor(COLORREF(line.nSubInfo1));
        element->SetSubInfo1(line.nSubInfo2);
        element->SetSubInfo2(line.nSubInfo3);
    }
    // Has to follow the loop, which has just written the formula's colours and sub-infos to both
    // elements; the profit object replaces some of them with its own.
    if (mode == 1) {
        CObjectElement* total = object->GetObjElement(0);
        total->SetElmIndicaType(0);
        // The cumulative line takes the block's text colour; without a block it falls back to 0,
        // which is black.
        total->SetLineColor(m_pBasicBlock ? m_pBasicBlock->GetBlockTextColor() : COLORREF(0));
        CObjectElement* trades = object->GetObjElement(1);
        trades->SetSubInfo1(0x0000FF);
        trades->SetSubInfo2(0xFF0000);
        trades->SetElmIndicaType(2);
    }
    if (m_pBasicBlock)
        object->Set1TickBSImpType(m_pBasicBlock->Get1TickBSImpType());
    AddChartObject(object);
    // Calculated after it has been added and fully set up. Without a block the object is still
    // added, but no calculation starts.
    if (m_pBasicBlock)
        m_pBasicBlock->CalcFMObjectPrepare(object, -1);
}

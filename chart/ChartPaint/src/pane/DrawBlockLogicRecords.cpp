// The records of the object property dialogs applied to a block's objects: what each
// record sets and whether the object must be calculated again.
#include "DrawBlock.h"
#include "LogicObjectSupport.h"

#include "MovingAverageNames.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "platform/Window.h"

#include <algorithm>

namespace {

// wParam of the chart window's notice that a cycle object's period changed.
constexpr WPARAM CHART_DATATIP_CYCLE_PERIOD = 3;

// Compares exactly and looks at the four numbers alone. A parameter that differs only in its name
// or type counts as the same, so ApplyParams leaves the object's as it is.
bool SameParamValues(const tagFuctionParam& a, const tagFuctionParam& b)
{
    return a.dValue == b.dValue && a.dStart == b.dStart && a.dEnd == b.dEnd && a.dIncrement == b.dIncrement;
}

// The record's parameters whose values differ from the object's replace them, names and
// all; true when any did.
bool ApplyParams(CObjectIndex& object, const tagFuctionParam* params, int count)
{
    bool changed = false;
    // The clamp makes a negative count do nothing and stops an oversized one at LOGIC_PARAM_ROOM.
    // If one of three parameters differs, just that one is written and the result is true, which
    // callers take as the signal to calculate again.
    for (int i = 0; i < std::clamp(count, 0, LOGIC_PARAM_ROOM); ++i) {
        if (SameParamValues(object.GetLogicFuncParam(i), params[i]))
            continue;
        object.SetLogicFuncParam(i, params[i]);
        changed = true;
    }
    return changed;
}

// Each record line sets the element of its position; a line without an element is skipped.
// For the moving-average families the element takes the line's name; true when a name
// changed.
template <size_t N> bool ApplyLines(CObjectIndex& object, const std::array<tagLogicIndicaLine, N>& lines, int count,
                                    bool followNames)
{
    bool renamed = false;
    // The count is the record's own and is kept within the array, so a bad one can't read past its
    // end.
    const int n = std::clamp(count, 0, int(N));
    for (int i = 0; i < n; ++i) {
        CObjectElement* element = object.GetObjElement(i);
        if (!element) {
            qCDebug(lcChartPane) << "logic record: line" << i << "has no element in" << object.GetObjLogicName();
            continue;
        }
        // Only names are compared, because a moving-average element is tied to its line by name.
        // Colour and style changes are applied below without being reported, as they need no new
        // calculation.
        if (followNames && element->GetElmLogicName() != lines[size_t(i)].strName) {
            element->SetElmLogicName(lines[size_t(i)].strName);
            renamed = true;
        }
        ApplyLine(*element, lines[size_t(i)]);
    }
    return renamed;
}

// Element 0's colour and first two sub-infos, the settings of the mark objects.
void ApplyMark(CObjectIndex& object, COLORREF colour, int subInfo1, int subInfo2)
{
    // Shared by the pattern, signal and region records. The two sub-infos mean something different
    // for each: a mark and its position, or a draw type and a rectangle style.
    CObjectElement* element = object.GetObjElement(0);
    if (!element) {
        qCDebug(lcChartPane) << "logic record: no element in" << object.GetObjLogicName();
        return;
    }
    element->SetLineColor(colour);
    element->SetSubInfo1(subInfo1);
    element->SetSubInfo2(subInfo2);
}

// The signal line of an indicator record; true when the signal must be calculated again.
bool ApplySignalLine(CObjectIndex& object, const tagLogicIndicaDB& record, bool family, bool changed)
{
    const auto& v = record.nSettings;
    CObjectElement* signal = object.GetObjSigElement();
    bool recalc = false;
    // A missing signal line is created only when the record shows it and the object isn't a
    // moving-average family. A new line has no values yet, hence the recalculation.
    if (!signal && !family && v[LIS_SIGNAL_STYLE] != LINE_STYLE_HIDDEN) {
        signal = object.AddObjSigElement(0);
        recalc = true;
    }
    // False here speaks for the signal alone; ChangeLogicIndicaDB tests its own changed flag
    // beside this result.
    if (!signal)
        return false;
    // Has to be read before SetLineStyle overwrites it, since the test below looks for a line
    // going from hidden to shown.
    const int oldStyle = signal->GetLineStyle();
    signal->SetLineColor(COLORREF(v[LIS_SIGNAL_COLOR]));
    signal->SetLineStyle(v[LIS_SIGNAL_STYLE]);
    signal->SetLineWeight(v[LIS_SIGNAL_WIDTH]);
    signal->SetElmIndicaType(v[LIS_SIGNAL_DRAW_TYPE]);
    // Showing a hidden signal, a new period, a new calculation type or changed parameters calls
    // for new values. Hiding a shown one, or changing its colour or width, doesn't. The comparison
    // comes before ApplySignalSettings so that it sees the old period and type.
    if (changed || (oldStyle == LINE_STYLE_HIDDEN && v[LIS_SIGNAL_STYLE] != LINE_STYLE_HIDDEN)
        || signal->GetSignalPeriod() != v[LIS_SIGNAL_PERIOD] || int(signal->GetSignalCalcType()) != v[LIS_SIGNAL_CALC])
        recalc = true;
    ApplySignalSettings(*signal, record);
    signal->SetShowLastValue(v[LIS_SIGNAL_LAST_VALUE]);
    return recalc;
}

} // namespace

CObjectIndex* CDrawBlock::GetLogicRecordTarget(int index) const
{
    // An index of -1 stands for the selected object. The range test comes after this substitution,
    // so having nothing selected, or an index equal to the list size, gives a null that each
    // Change method turns into 0.
    const int position = index == -1 ? m_nSelObject : index;
    if (position < 0 || position >= m_arrObject.size())
        return nullptr;
    return m_arrObject.at(position);
}

// The Change methods return this result directly, so after a recalculation their caller gets the
// calculation's value and not the plain 1.
int CDrawBlock::RecalcLogicObject(CObjectIndex* object)
{
    // Emptied and calculated again from its new settings; the calculation's result.
    object->ClearAllObjPacket();
    return m_pBasicBlock->CalcFMObjectPrepare(object, -1);
}

// Applies an indicator record in order: object settings, parameters, lines, signal line, base
// lines. Each step notes whether it touched the calculation, and one recalculation at the end
// covers them all. A record that only restyles returns 1 without calculating.
int CDrawBlock::ChangeLogicIndicaDB(const tagLogicIndicaDB* record, int index)
{
    CObjectIndex* object = GetLogicRecordTarget(index);
    // The logic name has to match as well, so a record made for another indicator can't land on an
    // object that has since taken that position. The news, pattern, signal, region and strategy
    // methods don't make this test.
    if (!record || !object || object->GetObjLogicName() != record->strName)
        return 0;
    ApplyIndicaObjectSettings(*object, *record);

    const int paramCount = std::clamp(record->nParamCount, 0, LOGIC_PARAM_ROOM);
    // The count is set before the values, so that it already covers the parameters ApplyParams
    // writes.
    object->SetLogicVarCount(paramCount);
    bool changed = ApplyParams(*object, record->params.data(), paramCount);

    const bool family = IsAverageFamily(record->strName);
    const int lineCount = std::clamp(record->nLineCount, 0, int(record->lines.size()));
    // Only the moving-average families change their number of elements. Going from three lines to
    // five drops all three and builds five; other indicators keep their elements, and surplus
    // lines are skipped by ApplyLines.
    if (family && lineCount != object->GetObjElementCount()) {
        // One element per line; the parameters just applied stay.
        object->DeleteAllObjectIndex(0);
        for (int i = 0; i < lineCount; ++i)
            object->AddObjElement(record->lines[size_t(i)].strName, PST_CLOSE);
        // Set here because the new elements were made with the record's names, which may leave
        // ApplyLines no rename to report.
        changed = true;
    }
    if (ApplyLines(*object, record->lines, lineCount, family))
        changed = true;
    // Kept in its own variable so that the call runs even when changed is already true; joined to
    // it with || it would be skipped and the signal line left unstyled.
    const bool signalRecalc = ApplySignalLine(*object, *record, family, changed);
    ApplyBaseParams(*object, record->bases.data(), record->nBaseCount);
    if (changed || signalRecalc)
        return RecalcLogicObject(object);
    return 1;
}

// Applies a market record. Most of it is display; nMarketOption is the exception, being the period
// for a cycle object and the operator for a compare analysis.
int CDrawBlock::ChangeLogicMarketDB(const tagLogicIndicaMarketDB* record, int index)
{
    CObjectIndex* object = GetLogicRecordTarget(index);
    if (!record || !object || object->GetObjLogicName() != record->strName)
        return 0;
    object->SetObjFloatPoint(record->nDecimal);
    object->SetTitleObjDspType(record->nTitleMode);
    object->SetShowTitleName(record->bShowTitle);
    // The notice goes out only when the period differs, so applying the same record twice doesn't
    // repeat it.
    if (object->GetObjectKindType() == OBJECT_KIND_CYCLE && object->GetCalcObjI_Info() != record->nMarketOption) {
        object->SetCalcObjI_Info(record->nMarketOption);
        PostMessage(m_pBasicBlock->GetParentWnd(), WM_CHART_DATATIP_EVENT, CHART_DATATIP_CYCLE_PERIOD, 0);
    }
    // The result is ignored: a rename starts no recalculation for market objects.
    ApplyLines(*object, record->lines, record->nLineCount, IsAverageFamily(record->strName));
    ApplyBaseParams(*object, record->bases.data(), record->nBaseCount);
    // If any one of the two weights and the operator differs, all three are stored. They're stored
    // before the reload, which works with the new values.
    if (object->GetObjectKindType() == OBJECT_KIND_COMPARE_ANALYSIS
        && (object->GetCalcObjD_Info() != record->dSpread1 || object->GetCalcObj_Value() != record->dSpread2
            || object->GetCalcObjI_Info() != record->nMarketOption)) {
        object->SetCalcObjD_Info(record->dSpread1);
        object->SetCalcObj_Value(record->dSpread2);
        object->SetCalcObjI_Info(record->nMarketOption);
        // The series is recomputed in place from the pane's and the compared item's closes
        // with the new weights and operator.
        if (m_pBasicBlock)
            m_pBasicBlock->ReloadCompareANALList(ENObjectYScaleType(record->nYScaleType), 0);
    }
    return 1;
}

// News objects reuse general fields: the band option holds the show-count flag and the N_MA period
// signal holds the fill flag. All of it is display, so nothing is calculated.
int CDrawBlock::ChangeLogicNewsDB(const tagNewsNoticeInfo* record, int index)
{
    CObjectIndex* object = GetLogicRecordTarget(index);
    if (!record || !object)
        return 0;
    object->SetShowTitleName(record->bShowTitle);
    object->SetIchimokuFiilBand(record->bShowCount);
    object->SetN_MAPeriodSignal(record->bFill);
    if (CObjectElement* element = object->GetObjElement(0)) {
        element->SetLineColor(record->crColor);
        element->SetSubInfo1(record->nDrawType);
    }
    return 1;
}

// Changes the look of the pattern marks and never recalculates. The band option holds the
// show-name flag, as it does for signals, regions and strategies.
int CDrawBlock::ChangeLogicPatternDB(const tagPatternInfo* record, int index)
{
    CObjectIndex* object = GetLogicRecordTarget(index);
    if (!record || !object)
        return 0;
    object->SetShowTitleName(record->bShowTitle);
    object->SetIchimokuFiilBand(record->bShowName);
    ApplyMark(*object, record->crColor, record->nMark, record->nPosition);
    return 1;
}

int CDrawBlock::ChangeLogicSignalDB(const tagSignalInfo* record, int index)
{
    CObjectIndex* object = GetLogicRecordTarget(index);
    if (!record || !object)
        return 0;
    object->SetShowTitleName(record->bShowTitle);
    object->SetIchimokuFiilBand(record->bShowName);
    ApplyMark(*object, record->crColor, record->nSignalStyle, record->nPosition);
    // Only different parameter values lead to a recalculation; a new colour, mark or position is
    // just stored.
    if (ApplyParams(*object, record->Vars.data(), record->nVarCount))
        return RecalcLogicObject(object);
    return 1;
}

int CDrawBlock::ChangeLogicRegionDB(const tagRegionInfo* record, int index)
{
    CObjectIndex* object = GetLogicRecordTarget(index);
    if (!record || !object)
        return 0;
    object->SetShowTitleName(record->bShowTitle);
    object->SetIchimokuFiilBand(record->bShowName);
    ApplyMark(*object, record->crColor, record->nDrawType, record->nRectStyle);
    // The region adds the pen to what ApplyMark set. An object without an element skips both and
    // still takes its parameters.
    if (CObjectElement* element = object->GetObjElement(0)) {
        element->SetLineStyle(record->nLineStyle);
        element->SetLineWeight(record->nLineWidth);
    }
    if (ApplyParams(*object, record->Vars.data(), record->nVarCount))
        return RecalcLogicObject(object);
    return 1;
}

int CDrawBlock::ChangeLogicOptimizeDB(const tagOptimizeLogic* record, int index)
{
    CObjectIndex* object = GetLogicRecordTarget(index);
    if (!record || !object)
        return 0;
    object->SetShowTitleName(record->nShowTitle);
    object->SetIchimokuFiilBand(record->nShowSignalName);
    // Goes through the four strategy lines, but an object may have fewer: with two elements, k = 2
    // and 3 are skipped. The formula's first sub-info is the colour, as in AddLogicOptimizeObj.
    for (int k = 0; k < 4; ++k) {
        CObjectElement* element = object->GetObjElement(k);
        if (!element)
            continue;
        const tagOptimizeFormula& line = record->Formula[k];
        element->SetLineColor(COLORREF(line.nSubInfo1));
        element->SetSubInfo1(line.nSubInfo2);
        element->SetSubInfo2(line.nSubInfo3);
    }
    if (ApplyParams(*object, record->FuncParam, record->nParamCount))
        return RecalcLogicObject(object);
    return 1;
}

// Applies a user indicator record to the nth object of a kind, counted from 0. Returns 0 when
// there is none and otherwise 1. The settings are stored without starting a calculation.
int CDrawBlock::SetUserChartObj(ENObjectKindType kind, int nth, tagUserIndicaDB record)
{
    if (nth < 0 || nth >= m_arrObject.size())
        return 0;
    CObjectIndex* object = nullptr;
    int seen = 0;
    for (CObjectIndex* candidate : std::as_const(m_arrObject)) {
        // seen goes up only for objects of the right kind, since && skips it for the others. With
        // kinds A, B, A and nth = 1 for A, the object at list position 2 is chosen.
        if (candidate->GetObjectKindType() == kind && seen++ == nth) {
            object = candidate;
            break;
        }
    }
    if (!object)
        return 0;
    const auto& v = record.nSettings;
    object->SetObjLogicName(record.strName);
    object->SetObjYScaleType(ENObjectYScaleType(v[UIS_YSCALE_TYPE]));
    object->SetObjFloatPoint(v[UIS_DECIMALS]);
    object->SetShowTitleName(v[UIS_SHOW_TITLE]);
    object->SetTitleObjDspType(v[UIS_TITLE_MODE]);
    if (CObjectElement* element = object->GetObjElement(0)) {
        element->SetElmIndicaType(v[UIS_DRAW_TYPE]);
        element->SetLineColor(COLORREF(v[UIS_COLOR]));
        element->SetLineStyle(v[UIS_STYLE]);
        element->SetLineWeight(v[UIS_WEIGHT]);
        element->SetElmOSCBaseType(v[UIS_OSC_BASE]);
        element->SetElmBARBaseType(v[UIS_BAR_BASE]);
        element->SetSubInfo1(v[UIS_SUB_INFO1]);
        // Sub-infos 2 to 5 lie in the four slots right after UIS_SUB_INFO1, so those settings have
        // to stay consecutive.
        element->SetSubInfo2(v[UIS_SUB_INFO1 + 1]);
        element->SetSubInfo3(v[UIS_SUB_INFO1 + 2]);
        element->SetSubInfo4(v[UIS_SUB_INFO1 + 3]);
        element->SetSubInfo5(v[UIS_SUB_INFO1 + 4]);
        element->SetShowLastValue(v[UIS_LAST_VALUE]);
    }
    // The old bindings go first; otherwise the record's would be added to them each time it's
    // applied.
    object->ClearDataBindingInfo();
    for (const tagDataBindingInfo& binding : std::as_const(record.arrBinding))
        object->AddDataBinding(binding.nFirst, binding.nSecond, binding.strFirst, binding.strSecond, binding.nThird);
    ApplyBaseParams(*object, record.arrBase.constData(), int(record.arrBase.size()));
    return 1;
}

// Clears the system-trading link of each strategy that has one. The user is told, once, that the
// order window and automatic order data are being reset.
void CDrawBlock::InitSystemTrading()
{
    bool told = false;
    for (CObjectIndex* object : std::as_const(m_arrObject)) {
        if (object->GetObjectKindType() != OBJECT_KIND_STRATEGY || object->GetSPIndicaObject() <= 0)
            continue;
        // The message waits for the first linked strategy, so a block without one shows nothing,
        // and several still give a single message.
        if (!told) {
            m_pBasicBlock->MessageDisplay(QStringLiteral("시스템트레이딩 주문창/자동주문 정보가 초기화 됩니다"), 0);
            told = true;
        }
        object->SetSPIndicaObject(0);
    }
}

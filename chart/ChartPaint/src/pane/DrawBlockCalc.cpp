/*
 * Recalculates the results of the block's objects, either whole or for newly arrived data. Each
 * pass filters the objects through IsCalculableObject and hands the rest to the pane's routine for
 * their kind, with a calculator the pane has prepared. The whole pass covers the block's own and
 * its observed objects and clears their old results first. The live passes split the two lists
 * between them, CalculateReal taking the own objects and CalculateEventReal the observed ones, and
 * clear nothing beforehand.
 */
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "FormulaCalc/Calculator.h"

namespace {

// The dispatch functions below have no case for these kinds either, so one that passes the event
// rules still gets no calculation.
bool IsReceivedKind(ENObjectKindType kind)
{
    switch (kind) {
    case OBJECT_KIND_PRICE:
    case OBJECT_KIND_VOLUME:
    case OBJECT_KIND_COMPARE:
    case OBJECT_KIND_MARKET:
    case OBJECT_KIND_COMPARE_ANALYSIS:
    case OBJECT_KIND_SWING:
    case OBJECT_KIND_ISSUE:
        return true;
    default:
        return false;
    }
}

} // namespace

// With eventRules set the first group of tests is skipped, so an observed indicator with bound
// data still follows live events. The two tests after it hold for every pass.
bool CDrawBlock::IsCalculableObject(const CObjectIndex& object, bool eventRules)
{
    const int yScale = object.GetObjYScaleType();
    if (!eventRules) {
        if (IsReceivedKind(object.GetObjectKindType()) || yScale == YSCALE_NEWS_NOTICE)
            return false;
        if (object.GetObjectKindType() == OBJECT_KIND_INDICATOR
            && (object.GetDataBindingCount() > 0 || object.GetObjDataKindType() == 6))
            return false;
    }
    // Index 0 counts as found, so only a negative index lets an object on this scale be
    // calculated.
    if (yScale == 3 && GetOptionPacketIndex(object.GetObjLogicName()) >= 0)
        return false;
    if (yScale == YSCALE_COMPARE && object.GetObjLogicName() == QStringLiteral("거래대금"))
        return false;
    return true;
}

namespace {

// The whole calculation of one object with the block's calculator.
void DispatchWhole(CBasicBlock& pane, CObjectIndex* object, CCalculator* calc, int total)
{
    switch (object->GetObjectKindType()) {
    case OBJECT_KIND_INDICATOR:
        pane.CalcFMIndicaResult(object, calc, total);
        break;
    case OBJECT_KIND_PATTERN:
        pane.CalcFMPatternResult(object, calc, total);
        break;
    case OBJECT_KIND_SIGNAL:
        pane.CalcFMSignalResult(object, calc, total);
        break;
    case OBJECT_KIND_REGION:
        pane.CalcFMRegionResult(object, calc, total);
        break;
    case OBJECT_KIND_FILL:
        pane.CalcFMFillResult(object, calc, total);
        break;
    case OBJECT_KIND_STRATEGY:
        pane.CalcFMOptimaResult(object, calc, total);
        break;
    default:
        break;
    }
}

// Differs from the whole dispatch in its arguments: patterns get 0 in place of arg, strategies get
// no calculator, and signals, regions and fills share one routine.
void DispatchReal(CBasicBlock& pane, CObjectIndex* object, CCalculator* calc, ENDataParsingType type, int count,
                  int total, int arg)
{
    switch (object->GetObjectKindType()) {
    case OBJECT_KIND_INDICATOR:
        pane.CalcFMIndicaResultReal(object, calc, type, count, total, arg);
        break;
    case OBJECT_KIND_PATTERN:
        pane.CalcFMPatternResultReal(object, calc, type, count, total, 0);
        break;
    case OBJECT_KIND_SIGNAL:
    case OBJECT_KIND_REGION:
    case OBJECT_KIND_FILL:
        pane.CalcFMGeneralResultReal(object, calc, type, count, total, arg);
        break;
    case OBJECT_KIND_STRATEGY:
        pane.CalcFMOptimaResultReal(object, type, count, total, arg);
        break;
    default:
        break;
    }
}

} // namespace

void CDrawBlock::Calculate()
{
    m_dLastValue = DBL_MAX;
    CBasicBlock& pane = *m_pBasicBlock;
    CPacketMemory padded;
    CCalculator calc;
    pane.PrepareCalculator(calc, padded, m_bFX1Tick, 1);
    const int total = pane.GetPacketTotSize() + pane.GetWeightSize();
    for (const QList<CObjectIndex*>* list : {&m_arrObject, &m_arrObserveObject}) {
        for (CObjectIndex* object : *list) {
            if (!IsCalculableObject(*object, false))
                continue;
            // Cleared before the element count is tested, so an object without elements also loses
            // its old results.
            object->ClearAllObjPacket();
            pane.ForgetLastBarState(object);
            if (object->GetObjElementCount() == 0)
                continue;
            // One calculator serves the whole loop: it is initialised again and given this
            // object's own buy-sell type, or it would run with the previous object's.
            calc.InitCalc(1);
            calc.Set1TickBuySellDraw(m_bFX1Tick);
            calc.Set1TickBuySell(object->Get1TickBSImpType());
            DispatchWhole(pane, object, &calc, total);
        }
    }
    if (m_bShowSwing == 1)
        RecalcSwingPoints();
    if (m_bShowIssue == 1 && pane.GetPacketPeriodType() == PPT_DAY)
        CalcIssueData();
}

// Applies the same filter and clearing as the whole pass to one object, but leaves m_dLastValue,
// the swing points and the issue data as they are. A null object is ignored.
void CDrawBlock::Calculate(CObjectIndex* object)
{
    if (!object || !IsCalculableObject(*object, false))
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    object->ClearAllObjPacket();
    pane.ForgetLastBarState(object);
    if (object->GetObjElementCount() == 0)
        return;
    const int total = pane.GetPacketTotSize() + pane.GetWeightSize();
    // A strategy reads the stores through its optimizer.
    if (object->GetObjectKindType() == OBJECT_KIND_STRATEGY) {
        // Returns before a calculator is prepared, since none is passed on here.
        pane.CalcFMOptimaResult(object, nullptr, total);
        return;
    }
    CPacketMemory padded;
    CCalculator calc;
    pane.PrepareCalculator(calc, padded, m_bFX1Tick, 1);
    calc.Set1TickBuySellDraw(m_bFX1Tick);
    calc.Set1TickBuySell(object->Get1TickBSImpType());
    DispatchWhole(pane, object, &calc, total);
}

void CDrawBlock::CalculateReal(ENDataParsingType type, int count, int arg)
{
    // Other data types keep the last value across the call.
    if (type == DPT_WHOLE)
        m_dLastValue = DBL_MAX;
    CBasicBlock& pane = *m_pBasicBlock;
    CPacketMemory padded;
    CCalculator calc;
    pane.PrepareCalculator(calc, padded, 0, 1);
    const int total = pane.GetPacketTotSize() + pane.GetWeightSize();
    // The const view keeps the loop from detaching a shared Qt list.
    for (CObjectIndex* object : std::as_const(m_arrObject)) {
        if (!IsCalculableObject(*object, false) || object->GetObjElementCount() == 0)
            continue;
        calc.InitCalc(1);
        calc.Set1TickBuySellDraw(m_bFX1Tick);
        calc.Set1TickBuySell(object->Get1TickBSImpType());
        DispatchReal(pane, object, &calc, type, count, total, arg);
    }
    // Runs once after the loop, even when no object passed the filter.
    CalcSwingPointsReal(type);
}

void CDrawBlock::CalculateEventReal(ENDataParsingType type, int arg)
{
    // Leaves before the calculator is prepared when nothing is observed.
    if (m_arrObserveObject.isEmpty())
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    CPacketMemory padded;
    CCalculator calc;
    pane.PrepareCalculator(calc, padded, 0, 1);
    const int total = pane.GetPacketTotSize() + pane.GetWeightSize();
    for (CObjectIndex* object : std::as_const(m_arrObserveObject)) {
        if (!IsCalculableObject(*object, true) || object->GetObjElementCount() == 0)
            continue;
        calc.InitCalc(1);
        calc.Set1TickBuySellDraw(m_bFX1Tick);
        calc.Set1TickBuySell(object->Get1TickBSImpType());
        DispatchReal(pane, object, &calc, type, 1, total, arg);
    }
}

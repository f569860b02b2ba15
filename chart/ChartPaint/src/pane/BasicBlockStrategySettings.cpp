// A strategy object's settings handed back to its settings dialog.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

#include <algorithm>

namespace {

// A rule's threshold: the percent value (unit 0) or the price one (unit 1).
void SetRuleValue(int unit, double value, double& percent, double& price)
{
    (unit == 1 ? price : percent) = value;
}

// The exit rules kept in the strategy's first six base lines, each with its switch (index),
// threshold (value) and unit (calculation int); the trailing stop's two thresholds are lines 1
// and 2, the bar count of the rule within bars is line 4's weight, and line 5's weight the
// day's closing time as hhmm.
void ReadExitRules(const CObjectIndex& object, tagOptimizePayoff& payoff)
{
    if (object.GetLogicBaseCount() < 6)
        return;
    const tagBaseParam stop = object.GetLogicBaseParam(0);
    payoff.MaxStoploss = stop.nIndex;
    payoff.MaxStoplossType = stop.nCalc;
    SetRuleValue(stop.nCalc, stop.dValue, payoff.MaxStoploss1, payoff.MaxStoploss2);
    const tagBaseParam trailStart = object.GetLogicBaseParam(1);
    payoff.MaxProfit_Loss = trailStart.nIndex;
    payoff.MaxProfit_LossType1 = trailStart.nCalc;
    SetRuleValue(trailStart.nCalc, trailStart.dValue, payoff.MaxProfit_Loss11, payoff.MaxProfit_Loss12);
    const tagBaseParam trailBack = object.GetLogicBaseParam(2);
    payoff.MaxProfit_LossType2 = trailBack.nCalc;
    SetRuleValue(trailBack.nCalc, trailBack.dValue, payoff.MaxProfit_Loss21, payoff.MaxProfit_Loss22);
    const tagBaseParam target = object.GetLogicBaseParam(3);
    payoff.MaxTargetProfit = target.nIndex;
    payoff.MaxTargetProfitType = target.nCalc;
    SetRuleValue(target.nCalc, target.dValue, payoff.MaxTargetProfit1, payoff.MaxTargetProfit2);
    const tagBaseParam within = object.GetLogicBaseParam(4);
    payoff.WithinData = within.nIndex;
    payoff.WithinDataCount = within.nWeight;
    payoff.WithinProfitLossType = within.nCalc;
    SetRuleValue(within.nCalc, within.dValue, payoff.WithinProfitLoss1, payoff.WithinProfitLoss2);
    const tagBaseParam today = object.GetLogicBaseParam(5);
    payoff.TodayPayOff = today.nIndex;
    payoff.TodayPayOffHour = today.nWeight / 100;
    payoff.TodayPayOffMin = today.nWeight % 100;
    payoff.TodayPayOffType = today.nCalc;
    SetRuleValue(today.nCalc, today.dValue, payoff.TodayProfitLoss1, payoff.TodayProfitLoss2);
}

} // namespace

tagOptimizeTradeInfo CBasicBlock::GetOptimizeTradeInfo(CObjectIndex* object) const
{
    if (!object) {
        if (m_AnalysisChart) {
            for (int i = 0; i < m_CalcBlockCount && !object; ++i)
                if (const CCalcBlock* block = GetCalcBlock(i))
                    object = block->GetSelectedObject();
        } else {
            for (const CDrawBlock* block : m_DrawBlocks)
                if (block && (object = block->GetSelectedObject()))
                    break;
        }
    }
    tagOptimizeTradeInfo info;
    if (!object)
        return info;

    // What the object was given last (formulas, run setup, exit rules), with what it shows now.
    info.logic = object->GetOptimizeLogic();
    info.setup = object->GetOptimizeConfig();
    info.payoff = object->GetOptimizeStopLoss();
    ReadExitRules(*object, info.payoff);
    info.setup.TradePosition = object->GetObjFrequncy();

    tagOptimizeLogic& logic = info.logic;
    logic.strLogicName = object->GetObjLogicName();
    logic.nShowTitle = object->IsShowTitleName();
    logic.nShowSignalName = object->IsIchimokuFiilBand();
    logic.nShowEnterExit = object->IsOptEnterExitLine();
    logic.crRiseColor = int(object->GetOptProfitLineColor());
    logic.crFallColor = int(object->GetOptLossLineColor());
    logic.nLineStyle = object->GetOptEnterExitLineStyle();
    logic.nLineWidth = object->GetOptEnterExitLineWeight();
    logic.nShowOpenProfit = object->IstDSPUnpaidPL();
    // The lines: each named element's colour and its two mark settings, in order.
    int line = 0;
    for (int i = 0; i < object->GetObjElementCount() && line < 4; ++i) {
        const CObjectElement* element = object->GetObjElement(i);
        if (!element || element->GetElmLogicName().isEmpty())
            continue;
        tagOptimizeFormula& formula = logic.Formula[line++];
        formula.nSubInfo1 = int(element->GetLineColor());
        formula.nSubInfo2 = element->GetSubInfo1();
        formula.nSubInfo3 = element->GetSubInfo2();
    }
    logic.nParamCount = std::clamp(object->GetLogicVarCount(), 0, LOGIC_PARAM_ROOM);
    for (int i = 0; i < logic.nParamCount; ++i)
        logic.FuncParam[i] = object->GetLogicFuncParam(i);
    return info;
}

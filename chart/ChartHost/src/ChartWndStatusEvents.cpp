// The chart-event rules a workspace's setting carries, handed to the main pane: the pane
// watches them and the frame's title says that it does.
#include "ChartWnd.h"

#include "ChartManager.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/MarketCodes.h"

#include "ChartDialogs/PropertyBASE.h"

namespace {

// A rule as the setting keeps it, for the frame at that index; not fired yet.
tagEventHistoryInfo PaneRule(const CProperty_BASE::CProperty_EVENT_ELEMENT& kept, int frameIndex)
{
    tagEventHistoryInfo rule;
    rule.nChartIndex = frameIndex;
    rule.nOrderCheck = kept.m_value1;
    rule.nExtra = 0;
    rule.nEventKind = kept.m_value2;
    rule.nObjectKind = kept.m_value3;
    rule.strObjectName = kept.m_text1;
    rule.nElmIndex1 = kept.m_value4;
    rule.strElmName1 = kept.m_text2;
    rule.nElmIndex2 = kept.m_value5;
    rule.strElmName2 = kept.m_text3;
    rule.nLogicValueType = kept.m_value6;
    rule.dLogicValue = kept.m_number1;
    rule.dCommonValue1 = kept.m_number2;
    rule.dCommonValue2 = kept.m_number3;
    return rule;
}

// A rule the pane watches as the setting keeps it: the frame index first, then the rule's
// own fields; whether it fired and its last alert are the pane's and are not kept.
CProperty_BASE::CProperty_EVENT_ELEMENT KeptRule(const tagEventHistoryInfo& rule, int frameIndex)
{
    CProperty_BASE::CProperty_EVENT_ELEMENT kept;
    kept.m_ownerValue = frameIndex;
    kept.m_value1 = rule.nOrderCheck;
    kept.m_value2 = rule.nEventKind;
    kept.m_value3 = rule.nObjectKind;
    kept.m_text1 = rule.strObjectName;
    kept.m_value4 = rule.nElmIndex1;
    kept.m_text2 = rule.strElmName1;
    kept.m_value5 = rule.nElmIndex2;
    kept.m_text3 = rule.strElmName2;
    kept.m_value6 = rule.nLogicValueType;
    kept.m_number1 = rule.dLogicValue;
    kept.m_number2 = rule.dCommonValue1;
    kept.m_number3 = rule.dCommonValue2;
    return kept;
}

} // namespace

void CChartWnd::FillRecordEventRules(CProperty_BASE& record)
{
    // A graph control has no event bar: its frames watch no rules and keep the record's.
    if (!m_pBasicBlock || m_eOwnerType != ChartFrameOwner::Chart)
        return;
    // The pane is what the user set last (the event bar applies its rules there directly):
    // a pane without rules clears the record's, so that cleared rules stay cleared.
    record.m_eventHistory.clear();
    const int count = m_pBasicBlock->GetEventHistorySize();
    if (count <= 0)
        return;
    record.m_eventHistoryOrder = m_pBasicBlock->GetEventHistoryOrder();
    if (const CChartCtrl* control = OwnerChartCtrl())
        record.m_eventHistorySwitch = control->GetEventTotChart();
    for (int i = 0; i < count; ++i)
        record.m_eventHistory.append(KeptRule(m_pBasicBlock->GetEventHistoryData(i), m_nFrameIndex));
}

void CChartWnd::LoadStatusEventRules()
{
    if (!m_pBasicBlock || !m_pGlobalProperty)
        return;
    m_pBasicBlock->InitEventHistoryData();
    if (m_pParentMger)
        m_pParentMger->SetEventObserveStatus(0);
    const CProperty_BASE& p = *m_pGlobalProperty;
    // A graph control has no event bar: its frames watch no rules.
    if (p.m_eventHistory.isEmpty() || m_eOwnerType != ChartFrameOwner::Chart)
        return;
    // The pane's notice mode and the control's event-bar scope (0 all charts, 1 the selected
    // chart only) come with the rules.
    m_pBasicBlock->SetEventHistoryOrder(p.m_eventHistoryOrder);
    if (CChartCtrl* control = OwnerChartCtrl())
        control->SetEventTotChart(p.m_eventHistorySwitch);
    if (m_pParentMger) {
        m_pParentMger->SetEventObserveStatus(1);
        const int period = p.m_data.m_periodType;
        const int value = period >= 0 && period < 4 ? m_arPeriodValue[period] : -1;
        m_pParentMger->SetCodePeriodValue(m_strItemCode, m_strItemName + GetMarketCateInfo(m_strMarketCode.toInt()),
                                          period, value);
        m_pBasicBlock->SetChartFrameName(m_pParentMger->MakeChartTitle());
    }
    for (const CProperty_BASE::CProperty_EVENT_ELEMENT& kept : p.m_eventHistory)
        m_pBasicBlock->AddEventHistoryData(PaneRule(kept, m_nFrameIndex));
}

// The main pane's rules as the control copies them from one frame to the tied ones.
int CChartWnd::GetEventHistorySize()
{
    return m_pBasicBlock ? m_pBasicBlock->GetEventHistorySize() : 0;
}

int CChartWnd::GetEventHistoryOrder()
{
    return m_pBasicBlock ? m_pBasicBlock->GetEventHistoryOrder() : -1;
}

tagEventHistoryInfo CChartWnd::GetEventHistoryData(int index)
{
    return m_pBasicBlock && index >= 0 && index < m_pBasicBlock->GetEventHistorySize()
               ? m_pBasicBlock->GetEventHistoryData(index)
               : tagEventHistoryInfo();
}

void CChartWnd::SetEventHistoryOrder(int order)
{
    if (m_pBasicBlock)
        m_pBasicBlock->SetEventHistoryOrder(order);
}

void CChartWnd::AddEventHistoryData(const tagEventHistoryInfo& rule)
{
    if (m_pBasicBlock)
        m_pBasicBlock->AddEventHistoryData(rule);
}

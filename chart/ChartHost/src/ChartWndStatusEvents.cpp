// The chart-event rules a workspace's setting carries, handed to the main pane: the pane
// watches them and the frame's title says that it does.
#include "ChartWnd.h"

#include "ChartManager.h"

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

} // namespace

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
    // The control's event-bar scope (the setting's event switch) comes with the event bar.
    m_pBasicBlock->SetEventHistoryOrder(p.m_eventHistoryOrder);
    if (m_pParentMger) {
        m_pParentMger->SetEventObserveStatus(1);
        const int period = p.m_data.m_periodType;
        const int value = period >= 0 && period < 4 ? m_arPeriodValue[period] : -1;
        m_pParentMger->SetCodePeriodValue(m_strItemCode, m_strItemName + GetMarketCateInfo(m_strMarketCode.toInt()),
                                          period, value);
        m_pBasicBlock->SetChartFrameName(m_pParentMger->GetChartTitle());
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

/*
 * Serves requests on the block's drawing tools, mouse labels and multi-period candles; the
 * yes-or-no questions about tools go through AnyTool.
 */
#include "DrawBlock.h"

#include "axes/YLayer.h"

#include "ChartPaint/ANALDraw.h"

#include <algorithm>

namespace {

template <class Test>
bool AnyTool(const QList<CANALDraw*>& tools, ENANALToolType kind, Test test)
{
    // The kind is compared first, so the test runs only on tools of that kind; an empty list gives
    // false.
    return std::any_of(tools.begin(), tools.end(),
                       [&](const CANALDraw* tool) { return tool->m_eANALToolType == kind && test(*tool); });
}

} // namespace

int CDrawBlock::GetEnableSkipDrawing() const
{
    // One left-extended position tool is enough to turn the answer to 0.
    const bool leftExtended =
        AnyTool(m_arrTool, ANAL_TOOL_POSITION_INFO, [](const CANALDraw& tool) { return tool.GetLeftExtend() == 1; });
    return leftExtended ? 0 : 1;
}

int CDrawBlock::IsOrderSignalHideSelected() const
{
    return AnyTool(m_arrTool, ANAL_TOOL_ORDER_LINE, [](const CANALDraw& tool) { return tool.IsOrderHideSelected() == 1; })
               ? 1
               : 0;
}

void CDrawBlock::SetHogaOrderPrice(int last, double price)
{
    // With last at 1 and no tools the index is -1, for which value() gives null and the check
    // below returns.
    const int index = last == 1 ? int(m_arrTool.size()) - 1 : m_nSelTool;
    CANALDraw* tool = m_arrTool.value(index);
    // Only an order line takes the host's order price: a selected trend line stays put.
    if (index < 0 || !tool || tool->m_eANALToolType != ANAL_TOOL_ORDER_LINE)
        return;
    tool->SetDataYValue(0, price);
    tool->SetDataYValue(2, price);
}

void CDrawBlock::SetSelANALTool(int index)
{
    // The part selection is dropped even when the early return leaves the tools' select states
    // unchanged.
    m_nSelToolPart = -1;
    if (m_arrTool.isEmpty() || m_pBasicBlock->GetPacketTotSize() <= 0 || m_pBasicBlock->GetPacketViewSize() <= 0)
        return;
    // An index that matches no tool, such as -1, deselects them all.
    for (int i = 0; i < m_arrTool.size(); ++i)
        m_arrTool.at(i)->SetANALSelectType(i == index ? ANAL_SELECT_START : ANAL_SELECT_NONE);
}

void CDrawBlock::InitMouseLabel()
{
    m_MouseWnd.InitMouseLabelWnd();
    // Only a block with a right axis has its two last-value label windows.
    if ((m_nYLayerExist == 0 || m_nYLayerExist == 2 || m_nYLayerExist == 3) && m_pRightYLayer)
        m_pRightYLayer->InitLabelWnds();
}

void CDrawBlock::ClearMultiPeriodCandles()
{
    m_arrMultiCandle.clear();
    // clear() may keep the list's capacity; squeeze() releases it.
    m_arrMultiCandle.squeeze();
}

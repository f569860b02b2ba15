// What the control asks of a chart window about its objects: a market object's record,
// the symbol palette's settings, the drawing-tool links, and the special-chart overlay the
// window's menu rows choose.
#include "ChartWnd.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/PaneRecords.h"

namespace {

// The first special-chart kind that has a calculated overlay (three-line break).
constexpr int kFirstOverlayKind = 10;

} // namespace

tagMarketObjInfo CChartWnd::GetMarketChartObject(const QString& name)
{
    if (!m_pBasicBlock)
        return tagMarketObjInfo();
    int block = -1, object = -1;
    if (int(m_pBasicBlock->FindFmChartObj(name, block, object)) == -1 || block < 0 || object < 0)
        return tagMarketObjInfo();
    return m_pBasicBlock->GetMarketObjInfo(block, object);
}

void CChartWnd::ChangeANALInfo_Symbol(const tagANALSymbolInfo* record, int mode, int toSelected)
{
    if (m_pBlockChain && record)
        m_pBlockChain->ChangeANALInfo_Symbol(record, mode, toSelected);
}

int CChartWnd::IsANALPeriodChange()
{
    return m_pBasicBlock ? m_pBasicBlock->GetANALPeriodChange() : 0;
}

void CChartWnd::SetANALPeriodChange(int change)
{
    if (m_pBasicBlock)
        m_pBasicBlock->SetANALPeriodChange(change);
}

void CChartWnd::AddComplexCalcObject(int kind)
{
    if (m_pBasicBlock && kind >= kFirstOverlayKind)
        m_pBasicBlock->AddComplexCalcObject(ENPriceKindType(kind), 1);
}

// Stand-ins for the block's tool records and undo until they land.
#include "CalcBlock.h"

#include "ChartPaint/ANALDraw.h"

// The listed tools and, on a cycle chart whose compare base is a line, that line.
int CCalcBlock::GetANALCount(int nFlag) const
{
    const int listed = int(m_arrTool.size());
    const bool baseLine = m_nPriceKind == 17 && m_nCompareBaseType == 0 && m_nCompareBasePos == 2;
    return listed + (nFlag == 0 && baseLine && m_pBaseLineTool ? 1 : 0);
}
ENANALToolType CCalcBlock::GetANALToolType(int nIndex) const
{
    const CANALDraw* tool = GetSelectedAnalysis(nIndex);
    return tool ? tool->m_eANALToolType : ENANALToolType(-1);
}
CANALDraw* CCalcBlock::GetSelectedAnalysis(int nIndex) const
{
    return nIndex >= 0 && nIndex < int(m_arrTool.size()) ? m_arrTool.at(nIndex) : nullptr;
}
void CCalcBlock::EventANALTool(CANALDraw*) {}
void CCalcBlock::UpdateANALDerivedPoints(int) {}

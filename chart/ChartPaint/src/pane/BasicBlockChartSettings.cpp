// What the chart area's exchange of the chart's settings record needs of the pane beside
// its setters: the price or volume object of a rebuilt block and the time axis' section
// type read back.
#include "ChartPaint/BasicBlock.h"

#include "axes/XLayer.h"
#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"

void CBasicBlock::AddBasicChartObj(int block, ENObjectKindType kind)
{
    if (kind != OBJECT_KIND_PRICE && kind != OBJECT_KIND_VOLUME)
        return;
    if (m_AnalysisChart) {
        if (CCalcBlock* special = GetCalcBlock(block))
            special->AddBasicChartObj(kind);
        return;
    }
    if (!CheckBlockIndex(block, "AddBasicChartObj"))
        return;
    m_DrawBlocks.at(block)->AddBasicChartObj(kind);
}

int CBasicBlock::GetXLayerSectType(ENPacketPeriodType period) const
{
    if (!m_pXLayer)
        return -1;
    return period >= 4 ? m_pXLayer->m_nDailyFormat : m_pXLayer->m_nIntraFormat;
}

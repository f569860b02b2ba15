// Back-test results of the strategy dialogs put on the chart and taken off again. A
// special-chart pane shows none.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

namespace {

// The value scale of a strategy's profit lines, shown in a block of their own.
constexpr ENObjectYScaleType STRATEGY_PROFIT_SCALE = ENObjectYScaleType(16);

} // namespace

void CBasicBlock::DoOptimizeApply(const QString& name, const tagOptimizeSymbolInd* result, int asIndicator)
{
    if (m_AnalysisChart)
        return;
    if (asIndicator == 0) {
        if (CDrawBlock* price = GetPriceChtBlock(0))
            price->AddLogicOptimizeObj(name, result, asIndicator);
        return;
    }
    int b = -1;
    int o = -1;
    CDrawBlock* block = nullptr;
    bool appended = false;
    if (FindChartKindYScaleObj(OBJECT_KIND_STRATEGY, STRATEGY_PROFIT_SCALE, b, o) == 1 && GetDrawBlock(b)) {
        // The earlier result's lines make room for the new ones.
        block = m_DrawBlocks.at(b);
        block->DeleteKindObj(OBJECT_KIND_STRATEGY, STRATEGY_PROFIT_SCALE);
    } else {
        const CDrawBlock* first = GetDrawBlock(0);
        block = CreateDrawBlock(m_DrawBlockCount, first ? first->m_nYLayerExist : GetYLayerExist());
        appended = block != nullptr;
    }
    if (!block)
        return;
    block->AddLogicOptimizeObj(name, result, asIndicator);
    if (appended)
        ResizeBasicBlock(CRect(), 2);
}

void CBasicBlock::DoOptimizeClear()
{
    if (CDrawBlock* price = m_AnalysisChart ? nullptr : GetPriceChtBlock(0))
        price->DeleteKindObj(OBJECT_KIND_STRATEGY, YSCALE_ANY);
}

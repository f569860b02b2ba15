// Formula objects named by the chart window: the strategy update of the selected object.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

int CBasicBlock::ChangeFMOptimiObj(const QString& name, const tagOptimizeTradeInfo* trade)
{
    if (!CheckRecordLogicFile(OBJECT_KIND_STRATEGY, name))
        return 0;
    CObjectIndex* object = nullptr;
    if (m_AnalysisChart) {
        for (CCalcBlock* block : std::as_const(m_CalcBlocks))
            if (block && (object = block->GetSelectedObject()))
                break;
    } else {
        for (CDrawBlock* block : std::as_const(m_DrawBlocks))
            if ((object = block->GetSelectedObject()))
                break;
    }
    // Only a strategy takes a strategy's settings.
    if (!object || object->GetObjectKindType() != OBJECT_KIND_STRATEGY || m_PacketTotSize < 1
        || object->GetObjElementCount() < 1)
        return 0;
    if (trade) {
        object->SetOptimizeConfig(trade->setup);
        object->SetOptimizeLogic(trade->logic);
        object->SetOptimizeStopLoss(trade->payoff);
    }
    return CalcFMObjectPrepare(object, m_PacketTotSize + m_WeightSize);
}

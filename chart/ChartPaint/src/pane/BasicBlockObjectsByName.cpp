// Formula objects named by the chart window: the strategy update of the selected object and
// the removal of indicators by name.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

#include <algorithm>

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

int CBasicBlock::DelFMChartObj(ENObjectKindType kind, ENObjectYScaleType yScale, const QString& name,
                               int priceBlockOnly)
{
    if (kind != OBJECT_KIND_INDICATOR)
        return 0;
    if (m_AnalysisChart) {
        // The special-chart blocks' objects are removed with the special charts.
        return 0;
    }
    const auto matches = [&](const CObjectIndex* object) {
        return object->GetObjectKindType() == OBJECT_KIND_INDICATOR && object->GetObjYScaleType() == yScale
               && object->GetObjLogicName() == name;
    };
    const auto removeMatching = [&](CDrawBlock* block) {
        for (int i = int(block->m_arrObject.size()) - 1; i >= 0; --i)
            if (matches(block->m_arrObject.at(i)))
                block->DeleteChartObj(i, 1, 1, 0);
    };
    if (priceBlockOnly) {
        if (CDrawBlock* price = GetPriceChtBlock(0))
            removeMatching(price);
        return 0;
    }
    int result = 0;
    for (int b = int(m_DrawBlocks.size()) - 1; b >= 0; --b) {
        CDrawBlock* block = m_DrawBlocks.at(b);
        const auto& objects = block->m_arrObject;
        if (!objects.isEmpty() && std::all_of(objects.begin(), objects.end(), matches)) {
            DeleteBasicBlock(b, 0);
            result = 1;
        } else {
            removeMatching(block);
        }
    }
    return result;
}

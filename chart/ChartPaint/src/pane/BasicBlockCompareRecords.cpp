// Compared items, compare analyses, market data and the volume object from the records of
// saved charts: the block the record's index names (a new one copies only the value-axis
// settings), without the admission check of market data and without a first calculation.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyVOLUME.h"

namespace {

void ReplaceBindings(QList<tagDataBindingInfo>& list, const CProperty_VOLUME& record)
{
    list.clear();
    for (const auto& b : record.m_bindings)
        list.append(tagDataBindingInfo{b.m_value1, b.m_value2, b.m_text1, b.m_text2, b.m_value3});
}

} // namespace

int CBasicBlock::AddCompareChartObj(CProperty_INDICA* record, int block)
{
    if (!record)
        return 0;
    // A record without its own settings (a negative settings index) is added from its six
    // values, with the palette's next colour. A duplicate leaves a new block empty.
    const int added = AddToRuleBlock(block, false, [record](CDrawBlock& target) {
        if (record->m_listPosition < 0)
            return target.AddCompareChartObj(record->m_compareCode, record->m_logicName, record->m_compareMarket,
                                             record->m_compareMarketTask, record->m_compareClass,
                                             record->m_compareTimeSeries);
        return target.AddCompareChartObj(record);
    });
    return added < 0 ? 0 : 1;
}

int CBasicBlock::AddCompareANALObj(CProperty_INDICA* record, int block)
{
    if (!record)
        return 0;
    const int added =
        AddToRuleBlock(block, false, [record](CDrawBlock& target) { return target.AddCompareANALObj(record); });
    return added < 0 ? 0 : 1;
}

int CBasicBlock::AddMarketChartObj(CProperty_INDICA* record, int block)
{
    if (!record)
        return 0;
    const int added =
        AddToRuleBlock(block, false, [record](CDrawBlock& target) { return target.AddMarketChartObj(record); });
    return added < 0 ? 0 : 1;
}

void CBasicBlock::AddVolumeChartObj(int block, CProperty_VOLUME* record)
{
    if (!record)
        return;
    if (m_AnalysisChart) {
        CCalcBlock* special = GetCalcBlock(block);
        if (!special)
            return;
        special->AddVolumeChartObj(record);
    } else {
        if (!CheckBlockIndex(block, "AddVolumeChartObj"))
            return;
        m_DrawBlocks.at(block)->AddVolumeChartObj(record);
    }
    ReplaceBindings(m_VolumeBindings, *record);
}

void CBasicBlock::ChangeVolumeChartObj(int block, CProperty_VOLUME* record)
{
    if (!record)
        return;
    if (m_AnalysisChart) {
        if (CCalcBlock* special = GetCalcBlock(block))
            special->ChangeVolumeChartObj(record);
        return;
    }
    if (!CheckBlockIndex(block, "ChangeVolumeChartObj"))
        return;
    m_DrawBlocks.at(block)->ChangeVolumeChartObj(record);
    ReplaceBindings(m_VolumeBindings, *record);
}

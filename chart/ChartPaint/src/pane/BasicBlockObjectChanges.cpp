// Chart objects changed from property records: the pane finds the block, which applies the
// record to its object; and the removal of the volume object with its block.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartDialogs/PropertyINDICA.h"

// Picks the handler by the record's kind and passes block, position and change on as they came. A
// record whose kind matches no branch is dropped without a message.
void CBasicBlock::ChangeIndicaObjToBlock(int block, int position, CProperty_INDICA* record, ENPropertyChgType change)
{
    if (!record)
        return;
    if (m_AnalysisChart) {
        // Indicators and cycle items change in the first special-chart block; its price and
        // volume objects are rebuilt elsewhere.
        CCalcBlock* special = GetCalcBlock(0);
        if (special && record->m_objectKind == OBJECT_KIND_INDICATOR)
            special->ChangeIndicaCalcObj(position, record);
        else if (record->m_objectKind == OBJECT_KIND_CYCLE)
            ChangeCycleCalcObj(record, position);
        return;
    }
    if (!CheckBlockIndex(block, "ChangeIndicaObjToBlock"))
        return;
    const int kind = record->m_objectKind;
    // The order of these tests matters. A compare record stays with the compare handler even on
    // the news-notice scale, while an indicator record on that scale goes to the market handler,
    // because the scale is tested before the indicator kind.
    if (kind == OBJECT_KIND_COMPARE)
        ChangeCompareChartObj(record, block, position, change);
    else if (kind == OBJECT_KIND_MARKET || record->m_yScaleType == YSCALE_NEWS_NOTICE)
        ChangeMarketChartObj(record, block, position, change);
    else if (kind == OBJECT_KIND_INDICATOR)
        ChangeIndicaChartObj(record, block, position, change);
    else if (kind == OBJECT_KIND_COMPARE_ANALYSIS)
        ChangeCompareANALObj(record, block, position);
}

// Returns 0 when the first special block or the record is missing, otherwise what the block
// reports.
int CBasicBlock::ChangeCycleCalcObj(CProperty_INDICA* record, int position)
{
    CCalcBlock* special = GetCalcBlock(0);
    return special && record ? special->ChangeCycleCalcObj(position, record) : 0;
}

void CBasicBlock::ChangeCycleBaseInfo(const tagCOMPAREBaseInfo* info)
{
    if (CCalcBlock* special = GetCalcBlock(0); special && info)
        special->ChangeCompareBaseInfo(info, 1);
}

// The name is handed over on each call, but the map is rebuilt only when the weight region differs
// from the stored one. Calling twice with region 2 rebuilds at most once; a new name alone causes
// no rebuild here.
void CBasicBlock::ChangeMarketMapInfo(const QString& name, int weightRegion, int redraw)
{
    CCalcBlock* special = GetCalcBlock(0);
    if (!special)
        return;
    special->ChangeMarketMapInfo(name);
    // The member takes the new value before the map info is created, and the layout is calculated
    // last, from the info just created.
    if (weightRegion != m_MMWeightRegion) {
        m_MMWeightRegion = weightRegion;
        special->CreateMarketMapInfo(1);
        special->CalcMarketMapLayout();
    }
    // The redraw does not depend on whether the region changed; a value other than 1 leaves
    // drawing to the caller.
    if (redraw == 1)
        RedrawBlockChain();
}

int CBasicBlock::ChangeIndicaChartObj(CProperty_INDICA* record, int block, int position, ENPropertyChgType change)
{
    if (!CheckBlockIndex(block, "ChangeIndicaChartObj"))
        return 0;
    return m_DrawBlocks.at(block)->ChangeIndicaChartObj(position, record, change);
}

int CBasicBlock::ChangeMarketChartObj(CProperty_INDICA* record, int block, int position, ENPropertyChgType change)
{
    if (!CheckBlockIndex(block, "ChangeMarketChartObj"))
        return 0;
    return m_DrawBlocks.at(block)->ChangeMarketChartObj(position, record, change);
}

// A block of -1 means the price block, so it must be sorted out before the index check. Without a
// usable block the result is 0, the same as in a pane of special charts.
int CBasicBlock::ChangeCompareChartObj(CProperty_INDICA* record, int block, int position, ENPropertyChgType change)
{
    if (m_AnalysisChart)
        return 0;
    CDrawBlock* target = block == -1 ? GetPriceChtBlock(0)
                                     : (CheckBlockIndex(block, "ChangeCompareChartObj") ? m_DrawBlocks.at(block) : nullptr);
    return target ? target->ChangeCompareChartObj(position, record, change) : 0;
}

// The 1 says only that the block index was accepted; the block's own answer is not passed on.
int CBasicBlock::ChangeCompareANALObj(CProperty_INDICA* record, int block, int position)
{
    if (!CheckBlockIndex(block, "ChangeCompareANALObj"))
        return 0;
    m_DrawBlocks.at(block)->ChangeCompareANALObj(position, record);
    return 1;
}

int CBasicBlock::ChangeFillChartObj(CProperty_FILL* record, int block, int position)
{
    if (!CheckBlockIndex(block, "ChangeFillChartObj"))
        return 0;
    return m_DrawBlocks.at(block)->ChangeFillChartObj(position, record);
}

int CBasicBlock::ChangeOptimizeChartObj(CProperty_OPTIMIZE* record, int block, int position)
{
    CDrawBlock* target = block == -1 ? GetPriceChtBlock(0)
                                     : (CheckBlockIndex(block, "ChangeOptimizeChartObj") ? m_DrawBlocks.at(block) : nullptr);
    return target ? target->ChangeOptimizeChartObj(position, record) : 0;
}

// Patterns, regions and signals are changed in the price block, so position counts within that
// block's objects. A pane without a price block gives 0.
int CBasicBlock::ChangePatternChartObj(CProperty_PATTERN* record, int position)
{
    CDrawBlock* target = GetPriceChtBlock(0);
    return target ? target->ChangePatternChartObj(position, record) : 0;
}

int CBasicBlock::ChangeRegionChartObj(CProperty_REGION* record, int position)
{
    CDrawBlock* target = GetPriceChtBlock(0);
    return target ? target->ChangeRegionChartObj(position, record) : 0;
}

int CBasicBlock::ChangeSignalChartObj(CProperty_SIGNAL* record, int position)
{
    CDrawBlock* target = GetPriceChtBlock(0);
    return target ? target->ChangeSignalChartObj(position, record) : 0;
}

// The caller can tell two refusals apart: -1 for a pane of special charts, 0 for a bad block
// index. The other ObjToBlock changes below answer the same way.
int CBasicBlock::ChangeFillObjToBlock(int block, int position, CProperty_FILL* record)
{
    if (m_AnalysisChart)
        return -1;
    return CheckBlockIndex(block, "ChangeFillObjToBlock") ? ChangeFillChartObj(record, block, position) : 0;
}

int CBasicBlock::ChangeOptimizeObjToBlock(int block, int position, CProperty_OPTIMIZE* record)
{
    if (m_AnalysisChart)
        return -1;
    // Unlike the add, which always takes the price block, a change goes to the given block.
    return CheckBlockIndex(block, "ChangeOptimizeObjToBlock") ? ChangeOptimizeChartObj(record, block, position) : 0;
}

// The given block only has to be a valid index; the change itself goes to the price block. With
// the price block at 0 and block given as 2, position still names an object of block 0. Regions
// and signals follow the same pattern.
int CBasicBlock::ChangePatternObjToBlock(int block, int position, CProperty_PATTERN* record)
{
    if (m_AnalysisChart)
        return -1;
    return CheckBlockIndex(block, "ChangePatternObjToBlock") ? ChangePatternChartObj(record, position) : 0;
}

int CBasicBlock::ChangeRegionObjToBlock(int block, int position, CProperty_REGION* record)
{
    if (m_AnalysisChart)
        return -1;
    return CheckBlockIndex(block, "ChangeRegionObjToBlock") ? ChangeRegionChartObj(record, position) : 0;
}

int CBasicBlock::ChangeSignalObjToBlock(int block, int position, CProperty_SIGNAL* record)
{
    if (m_AnalysisChart)
        return -1;
    return CheckBlockIndex(block, "ChangeSignalObjToBlock") ? ChangeSignalChartObj(record, position) : 0;
}

// The price is refused; any other kind is taken as a request to remove the volume, since kind is
// not looked at again.
void CBasicBlock::DeleteBasicChartObj(ENObjectKindType kind)
{
    if (kind == OBJECT_KIND_PRICE)
        return;
    if (m_AnalysisChart) {
        if (CCalcBlock* second = GetCalcBlock(1))
            second->DeleteChartObj(0, 1);
        return;
    }
    for (int i = 0; i < m_DrawBlocks.size(); ++i) {
        CDrawBlock* block = m_DrawBlocks.at(i);
        const int volume = block ? block->GetVolumeObjIndex() : -1;
        if (volume == -1)
            continue;
        // The object goes first, then its block. The loop must end here: the removal shifts the
        // list under i, and the block pointer may no longer be used.
        block->DeleteChartObj(volume, 1, 1, 0);
        DeleteBasicBlock(i, 0);
        return;
    }
}

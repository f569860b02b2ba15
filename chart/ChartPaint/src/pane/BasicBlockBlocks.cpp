/*
 * Creates, empties and deletes the pane's two groups of blocks: draw blocks in a list that grows,
 * and special-chart blocks in fixed slots that may be null. m_AnalysisChart decides which group
 * much of the clearing and deleting works on. Draw blocks created with an index above 0 take their
 * axis look and compare base from the first one, so the first must exist before them. The clearing
 * methods share EmptyStores for the packet stores and EmptyPaneLists for the lists derived from
 * them, and DBL_MAX marks a value that is not known yet.
 */
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "PaneLog.h"

#include "axes/XLayer.h"
#include "axes/YLayer.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/PaneBuilds.h"

namespace {

// Copies only the look of an axis: font, grid, colours and what is shown. A missing axis on either
// side leaves the target as it is, so blocks with different axes can be paired.
void CopyAxisSettings(CYLayer* target, const CYLayer* source)
{
    if (!target || !source)
        return;
    target->m_nFontWeight = source->m_nFontWeight;
    target->m_nFontSize = source->m_nFontSize;
    target->m_strFontName = source->m_strFontName;
    target->m_bFontItalic = source->m_bFontItalic;
    target->m_clrGrid = source->m_clrGrid;
    target->m_nGridStyle = source->m_nGridStyle;
    target->m_nGridWidth = source->m_nGridWidth;
    target->m_clrBack = source->m_clrBack;
    target->m_clrText = source->m_clrText;
    target->m_bShowLabels = source->m_bShowLabels;
    target->m_bShowGrid = source->m_bShowGrid;
    target->m_bShowMinorTicks = source->m_bShowMinorTicks;
}

} // namespace

CDrawBlock* CBasicBlock::CreateDrawBlock(int index, ENYLayerExistType axes)
{
    // The block lists and the per-block tables hold 100 blocks.
    if (m_DrawBlocks.size() >= MAX_DRAW_BLOCK_COUNT) {
        qCWarning(lcChartPane) << "a pane holds" << MAX_DRAW_BLOCK_COUNT << "chart-object blocks at most";
        return nullptr;
    }
    // Only index 0 may open an empty pane, since a higher index copies its settings from the first
    // block. The index goes to the block's constructor, but the block is appended at the end:
    // index 5 in a pane of two blocks lands at list position 2.
    if (index < 0 || (index > 0 && m_DrawBlocks.isEmpty())) {
        qCWarning(lcChartPane) << "block" << index << "cannot be created in a pane of" << m_DrawBlocks.size() << "blocks";
        return nullptr;
    }
    auto* block = new CDrawBlock(this, m_pMemDC, index);
    block->m_pParentWnd = m_ParentWnd;
    block->CreateYLayer(axes);
    block->m_bExpanded = 0;
    if (index > 0) {
        CopyYLayerInfo(block, m_DrawBlocks.first());
        CopyBlockInfo(block, m_DrawBlocks.first());
    }
    m_DrawBlocks.append(block);
    m_DrawBlockCount = int(m_DrawBlocks.size());
    return block;
}

// Fills a free slot and never replaces a block: an occupied slot has to be emptied with
// DeleteCalcBlockSlot first, or null is returned.
CCalcBlock* CBasicBlock::CreateCalcBlock(int slot, ENYLayerExistType axes)
{
    if (slot < 0 || slot >= int(m_CalcBlocks.size()) || m_CalcBlocks[slot]) {
        qCWarning(lcChartPane) << "special-chart slot" << slot << "is not free";
        return nullptr;
    }
    auto* block = new CCalcBlock(this, m_pMemDC, slot);
    block->m_pParentWnd = m_ParentWnd;
    block->CreateYLayer(axes);
    m_CalcBlocks[slot] = block;
    // The count is the highest slot just filled plus one, not the number of blocks: filling slot 1
    // alone gives 2 with slot 0 still null. Loops up to the count therefore test each slot for
    // null.
    m_CalcBlockCount = slot + 1;
    return block;
}

int CBasicBlock::CopyBlockInfo(CDrawBlock* target, CDrawBlock* source)
{
    if (!target || !source)
        return 0;
    // The price kind comes from the pane, and only the compare base comes from the source block.
    target->ChangePriceKindType(m_PriceKind);
    target->SetCompareBaseInfo(source->GetCompareBaseInfo(), 0);
    return 1;
}

int CBasicBlock::CopyYLayerInfo(CDrawBlock* target, CDrawBlock* source)
{
    if (!target || !source)
        return 1;
    CopyAxisSettings(target->m_pLeftYLayer, source->m_pLeftYLayer);
    CopyAxisSettings(target->m_pRightYLayer, source->m_pRightYLayer);
    return 1;
}

void CBasicBlock::EmptyStores()
{
    // The currency store stays while the values are shown in another currency.
    for (int slot = 0; slot < PACKET_MEMORY_COUNT; ++slot)
        if (m_PacketMemory[slot] && !(slot == 9 && m_CurrencyScaleType > 0))
            m_PacketMemory[slot]->ClearPacket();
    // The bar count and visible range are reset even when the currency store is kept, so no index
    // is left pointing into emptied stores.
    m_PacketTotSize = 0;
    m_nPrivatePacketCount = 0;
    m_StartIndex = -1;
    m_EndIndex = -1;
}

void CBasicBlock::EmptyPaneLists()
{
    m_PNFDateTimes.clear();
    m_ConcernBuySell.clear();
    m_ValueIndexMap.clear();
    m_HourChanges.clear();
    m_DateChanges.clear();
    m_AdjustPrices.clear();
    m_NewsContents.clear();
    m_PriceBindings.clear();
    m_VolumeBindings.clear();
    m_MarketMap.clear();
    m_TradeLists[0].clear();
    m_TradeLists[1].clear();
}

// Empties the stores and the values derived from them, but leaves the data held by the blocks'
// objects; ClearAllBlockData empties that too.
void CBasicBlock::ClearAllMainData(int toolMode)
{
    // Mode 1 deletes the drawing tools in any case, mode 0 keeps them while m_ANALPeriodChange is
    // set, and other modes keep them.
    const bool deleteTools = toolMode == 1 || (toolMode == 0 && m_ANALPeriodChange == 0);
    m_ForecastClose = DBL_MAX;
    EmptyStores();
    m_DateChanges.clear();
    if (m_AnalysisChart) {
        for (int i = 0; i < m_CalcBlockCount && i < 2; ++i) {
            if (!m_CalcBlocks[i])
                continue;
            if (deleteTools)
                m_CalcBlocks[i]->DeleteAllANAL(0);
            m_CalcBlocks[i]->m_dLastRealValue = DBL_MAX;
            m_CalcBlocks[i]->m_dLabelValue = DBL_MAX;
        }
    } else {
        for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
            if (deleteTools)
                block->DeleteAllANAL(0);
            block->m_dLastValue = DBL_MAX;
            // The first draw of the new data has no close of its own to compare lines with.
            block->m_dBasePrevLastClose = DBL_MAX;
        }
    }
    EmptyPaneLists();
}

// Goes further than ClearAllMainData: it also empties object data, the user date-time strings and
// the same-time volume figures, and goes through both groups of blocks.
void CBasicBlock::ClearAllBlockData(int toolMode, int eventMode)
{
    const bool deleteTools = toolMode == 1 || (toolMode == 0 && m_ANALPeriodChange == 0);
    m_ForecastClose = DBL_MAX;
    EmptyStores();
    m_UserXDTStrings.clear();
    m_UserYDTStrings.clear();
    m_DateChanges.clear();
    const bool special = m_AnalysisChart;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        // In a special-chart pane the draw blocks keep their object data and lose only their last
        // values; the slots below are emptied instead.
        if (!special)
            block->ClearAllObjectData();
        block->m_dLastValue = DBL_MAX;
        block->m_dBasePrevLastClose = DBL_MAX;
        if (deleteTools)
            block->DeleteAllANAL(0);
    }
    for (CCalcBlock* block : m_CalcBlocks) {
        if (!block)
            continue;
        if (special) {
            block->ClearAllBlockData();
        }
        if (deleteTools)
            block->DeleteAllANAL(0);
    }
    EmptyPaneLists();
    if (m_DelUserLineMode == 1)
        m_UserLines.clear();
    // Modes 0, 1 and 3 start the event history afresh; any other mode, such as 2, keeps it.
    if (eventMode == 0 || eventMode == 1 || eventMode == 3)
        InitEventHistoryData();
    m_SameTimeVolume = DBL_MAX;
    m_STVolumeRatio = DBL_MAX;
}

void CBasicBlock::ClearBlockData(int blockFlag, int block, int position, int mode)
{
    // Flag 0 means the whole pane: the other arguments are ignored and the tools go as well.
    if (blockFlag == 0) {
        ClearAllMainData(1);
        return;
    }
    if (block < 0) {
        qCWarning(lcChartPane) << "ClearBlockData of block" << block;
        return;
    }
    CDrawBlock* target = GetDrawBlock(block);
    CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    if (!object)
        return;
    // Price and volume objects are treated apart from the rest. Mode 0 leaves them alone, mode 1
    // empties the pane's shared stores in their place, and other modes clear the object itself
    // whatever its kind.
    const bool basic = object->GetObjectKindType() == OBJECT_KIND_PRICE || object->GetObjectKindType() == OBJECT_KIND_VOLUME;
    if (mode == 0) {
        if (!basic)
            object->ClearAllObjPacket();
    } else if (mode == 1) {
        if (!basic) {
            object->ClearAllObjPacket();
            return;
        }
        EmptyStores();
        m_UserXDTStrings.clear();
        m_UserYDTStrings.clear();
    } else {
        object->ClearAllObjPacket();
    }
}

void CBasicBlock::ClearHeadQueryData()
{
    m_TodayHighest = m_TodayLowest = DBL_MAX;
    m_PivotDemark.fill(DBL_MAX);
    m_TodayOpen_Sell = m_TodayHigh_Sell = m_TodayLow_Sell = DBL_MAX;
    m_PrevOpen_Sell = m_PrevHigh_Sell = m_PrevLow_Sell = m_PrevClose_Sell = DBL_MAX;
    m_TodayOpen = m_TodayHigh = m_TodayLow = DBL_MAX;
    m_PrevOpen = m_PrevHigh = m_PrevLow = m_PrevClose = DBL_MAX;
    m_SameTimeVolume = DBL_MAX;
    m_STVolumeRatio = DBL_MAX;
}

void CBasicBlock::ClearCurrencyQueryData()
{
    if (m_PacketMemory[9])
        m_PacketMemory[9]->ClearPacket();
}

// There are two histories, 0 for draw blocks and 1 for special-chart blocks; any other number
// counts as empty.
int CBasicBlock::GetANALHistoryCount(int special) const
{
    return special == 0 || special == 1 ? int(m_ToolHistory[special].size()) : 0;
}

void CBasicBlock::RemoveToolHistoryOf(int special, int block)
{
    QList<CANALDraw*>& tools = m_ToolHistory[special];
    // The tools, their events and their indexes are parallel lists, so an entry leaves all three
    // at the same position. Walking from the end keeps the positions still to be visited valid.
    for (int i = int(tools.size()) - 1; i >= 0; --i) {
        if (tools.at(i)->m_nBlockIndex != block)
            continue;
        delete tools.takeAt(i);
        m_ToolHistoryEvents[special].removeAt(i);
        m_ToolHistoryIndexes[special].removeAt(i);
    }
}

// The slot is set to null because the other methods take a non-null slot for a live block. An
// empty slot may be passed, and adjusting m_CalcBlockCount is left to the caller.
void CBasicBlock::DeleteCalcBlockSlot(int slot)
{
    delete m_CalcBlocks[slot];
    m_CalcBlocks[slot] = nullptr;
}

void CBasicBlock::DeleteBasicBlock(int index, int notify)
{
    m_ForecastClose = DBL_MAX;
    if (!m_AnalysisChart) {
        if (index < 0 || index >= m_DrawBlocks.size())
            return;
        // The block leaves the list before its objects are deleted, so a walk over m_DrawBlocks no
        // longer meets it.
        CDrawBlock* block = m_DrawBlocks.takeAt(index);
        block->DeleteAllChartObj(1, 0, notify);
        delete block;
        RemoveToolHistoryOf(0, index);
        m_DrawBlockCount = int(m_DrawBlocks.size());
        return;
    }
    if (index < 0 || index > 1)
        return;
    if (m_CalcBlocks[0]) {
        DeleteCalcBlockSlot(0);
        // The special-chart count goes down with the special-chart block it counted.
        if (m_CalcBlockCount > 0)
            --m_CalcBlockCount;
    }
    RemoveToolHistoryOf(1, 0);
}

// Type 0 deletes the draw blocks, 2 the special-chart blocks, and 100 both along with the X axis.
// Type 1 keeps the price objects of the first block that has one, type 3 strips slot 0 down to its
// price objects, and -1 deletes the X axis alone.
void CBasicBlock::DeleteBasicBlockAll(ENBlockDeleteType type, int notify)
{
    CountPaneBuild();
    m_ForecastClose = DBL_MAX;
    m_TileColumnCount = 1;
    if (type == -1 || type == 100) {
        delete m_pXLayer;
        m_pXLayer = nullptr;
    }
    const int analysis = m_AnalysisChart;
    // DeleteBasicBlock chooses its group by this flag. It is cleared so that the loop below
    // reaches the draw blocks even in a special-chart pane, and is put back at the end.
    m_AnalysisChart = 0;
    switch (type) {
    case 0:
    case 100:
        // Going from last to first keeps the remaining indexes equal to the list positions
        // DeleteBasicBlock expects.
        for (int i = int(m_DrawBlocks.size()) - 1; i >= 0; --i)
            DeleteBasicBlock(i, notify);
        m_DrawBlocks.clear();
        m_DrawBlockCount = 0;
        if (type == 100) {
            DeleteCalcBlockSlot(0);
            DeleteCalcBlockSlot(1);
            m_CalcBlockCount = 0;
        }
        break;
    case 1: {
        if (m_DrawBlocks.isEmpty())
            break;
        bool keptPrice = false;
        // The index moves on only past a kept block, since a removal shifts the next one into its
        // place. With blocks of volume, price and price, the first goes, the second stays at 0 and
        // the third goes, leaving one.
        for (int i = 0; i < m_DrawBlocks.size();) {
            CDrawBlock* block = m_DrawBlocks.at(i);
            if (block->GetPriceObjIndex() >= 0 && !keptPrice) {
                block->DeleteObjectsExceptKind(OBJECT_KIND_PRICE);
                keptPrice = true;
                ++i;
                continue;
            }
            block->DeleteAllChartObj(1, 0, 0);
            delete m_DrawBlocks.takeAt(i);
        }
        m_DrawBlockCount = int(m_DrawBlocks.size());
        break;
    }
    case 2:
        DeleteCalcBlockSlot(0);
        DeleteCalcBlockSlot(1);
        m_CalcBlockCount = 0;
        break;
    case 3:
        if (m_CalcBlocks[0] && !m_CalcBlocks[0]->HasPriceObject())
            DeleteCalcBlockSlot(0);
        else if (m_CalcBlocks[0])
            m_CalcBlocks[0]->DeleteOtherKindObj(OBJECT_KIND_PRICE);
        DeleteCalcBlockSlot(1);
        m_CalcBlockCount = 1;
        break;
    default:
        break;
    }
    m_AnalysisChart = analysis;
}

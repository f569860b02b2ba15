// The property dialogs' records reach the pane, which hands each to the block whose object
// is selected, and the price block's swing-point and issue-mark settings.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "MovingAverageNames.h"

namespace {

// The first block with a selected object; null when none has one.
CDrawBlock* SelectedObjectBlock(const QList<CDrawBlock*>& blocks)
{
    for (CDrawBlock* block : blocks)
        if (block && block->GetSelectedObject())
            return block;
    return nullptr;
}

// A special-chart pane hands a record to its first block with a selected object, for that
// object, and redraws when the block changed it; 0 when no block has one.
template <class Record>
int ApplyToCalcSelection(CBasicBlock& pane, const std::array<CCalcBlock*, 2>& blocks,
                         int (CCalcBlock::*apply)(const Record*, int), const Record* record)
{
    for (CCalcBlock* block : blocks) {
        if (block && block->m_nSelObject >= 0) {
            const int result = (block->*apply)(record, -1);
            if (result > 0)
                pane.RedrawBlockChain();
            return result;
        }
    }
    return 0;
}

// Which answers of the block mean that it changed its object: exactly 1, or any count above 0.
enum class RedrawOn { Done, AnyChange };

// The record goes to the first block with a selected object; the chart area redraws when
// the block took it.
template <class Record>
int ApplyToSelection(CBasicBlock& pane, const QList<CDrawBlock*>& blocks,
                     int (CDrawBlock::*apply)(const Record*, int), const Record* record,
                     RedrawOn redraw = RedrawOn::Done)
{
    CDrawBlock* block = SelectedObjectBlock(blocks);
    const int result = block ? (block->*apply)(record, -1) : 0;
    if (redraw == RedrawOn::AnyChange ? result > 0 : result == 1)
        pane.RedrawBlockChain();
    return result;
}

} // namespace

int CBasicBlock::ChangeLogicIndicaDB(const tagLogicIndicaDB* record)
{
    if (!record)
        return 0;
    if (m_AnalysisChart)
        return ApplyToCalcSelection(*this, m_CalcBlocks, &CCalcBlock::ChangeLogicIndicaDB, record);
    if (SelectedObjectBlock(m_DrawBlocks))
        return ApplyToSelection(*this, m_DrawBlocks, &CDrawBlock::ChangeLogicIndicaDB, record);
    // Nothing selected: the record adds its indicator, a moving average from the record's
    // own lines, any other from its saved logic.
    if (IsAverageFamily(record->strName))
        AddFMUserChartObj(OBJECT_KIND_INDICATOR, record, 1, 0);
    else
        AddFMChartObj(OBJECT_KIND_INDICATOR, record->nSettings[LIS_YSCALE_TYPE], record->strName, -1, 0, nullptr, 1);
    Calculate();
    RedrawBlockChain();
    return 0;
}

int CBasicBlock::ChangeLogicMarketDB(const tagLogicIndicaMarketDB* record)
{
    if (m_AnalysisChart)
        return record ? ApplyToCalcSelection(*this, m_CalcBlocks, &CCalcBlock::ChangeLogicMarketDB, record) : 0;
    return ApplyToSelection(*this, m_DrawBlocks, &CDrawBlock::ChangeLogicMarketDB, record, RedrawOn::AnyChange);
}

int CBasicBlock::ChangeLogicNewsDB(const tagNewsNoticeInfo* record)
{
    return ApplyToSelection(*this, m_DrawBlocks, &CDrawBlock::ChangeLogicNewsDB, record, RedrawOn::AnyChange);
}

int CBasicBlock::ChangeLogicPatternDB(const tagPatternInfo* record)
{
    return ApplyToSelection(*this, m_DrawBlocks, &CDrawBlock::ChangeLogicPatternDB, record, RedrawOn::AnyChange);
}

int CBasicBlock::ChangeLogicSignalDB(const tagSignalInfo* record)
{
    return ApplyToSelection(*this, m_DrawBlocks, &CDrawBlock::ChangeLogicSignalDB, record);
}

int CBasicBlock::ChangeLogicRegionDB(const tagRegionInfo* record)
{
    return ApplyToSelection(*this, m_DrawBlocks, &CDrawBlock::ChangeLogicRegionDB, record);
}

int CBasicBlock::ChangeLogicOptimizeDB(const tagOptimizeLogic* record)
{
    return ApplyToSelection(*this, m_DrawBlocks, &CDrawBlock::ChangeLogicOptimizeDB, record);
}

int CBasicBlock::ChangeLogicSwingPoint(const tagSwingPointInfo* info, int show)
{
    CDrawBlock* block = GetPriceChtBlock(0);
    if (!block)
        return 0;
    int result = 1;
    if (show == 1) {
        result = block->ShowSwingPoints(info);
    } else {
        block->m_bShowSwing = 0;
        block->m_bSwingSelected = 0;
        block->DeleteKindObj(OBJECT_KIND_SWING, YSCALE_ANY);
    }
    // Shown or hidden, the chart area draws the change (unlike the issue marks, whose
    // callers redraw).
    RedrawBlockChain();
    return result;
}

int CBasicBlock::ChangeLogicIssueDB(const tagIssueInfo* info, int show)
{
    CDrawBlock* block = GetPriceChtBlock(0);
    if (!block)
        return 0;
    if (show == 1) {
        const int shown = block->ShowIssueMarks(info);
        if (shown == 1)
            block->ReloadIssueMarks();
        return shown;
    }
    block->m_bShowIssue = 0;
    block->m_bIssueSelected = 0;
    block->DeleteKindObj(OBJECT_KIND_ISSUE, YSCALE_ANY);
    return 1;
}

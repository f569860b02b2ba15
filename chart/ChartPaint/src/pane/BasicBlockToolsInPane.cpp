// Drawing tools in a pane: tools made from stored records, the selected tool changed from a
// settings record, copied and deleted, and the tool lists handed out freed again. The
// special-chart block of an analysis-chart pane keeps its tools apart: it makes the tools of
// stored records and a settings record goes to its selected tool; copying and deleting its
// tools come with the special charts, so there these do nothing (queries: 0).
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartPaint/ANALDraw.h"

namespace {

// The valid directions run from 0 to 3 and are added to ANAL_TOOL_ARROW_UP to give the tool kind,
// so the four arrow kinds must stay consecutive in ENANALToolType, in the order of nDirection.
constexpr int kArrowDirections = 4;

} // namespace

// Appends an empty tool of the kind to a draw block and gives that block back. A null result means
// no tool was made, and ApplyToNewTool then drops the record, so callers chain the two without a
// check of their own.
CDrawBlock* CBasicBlock::AddToolToBlock(int index, bool priceFallback, ENANALToolType kind, int loaded)
{
    // The special-chart block makes its own (AddSpecialTool).
    if (m_AnalysisChart == 1)
        return nullptr;
    // Order and signal records pass priceFallback, so a negative block number sends them to the
    // price block. For the other records a negative number means no tool is made.
    if (index < 0 && priceFallback)
        index = GetPriceBlockIndex();
    // Tested after the fallback because GetPriceBlockIndex can itself give an index outside the
    // list.
    if (index < 0 || index >= m_DrawBlocks.size())
        return nullptr;
    CDrawBlock* block = m_DrawBlocks.at(index);
    // Any result but 1 counts as a refusal. Passing the block on regardless would let the record
    // overwrite the older tool that happens to be last in the list.
    return block->AddANALTool(kind, loaded, -1) == 1 ? block : nullptr;
}

namespace {

// The record written into the tool the block has just appended.
template <typename Record>
void ApplyToNewTool(CDrawBlock* block, const Record& record, int (CDrawBlock::*apply)(const Record*, int))
{
    // The new tool is addressed by its position, size - 1, and not through the selection: with
    // three tools after the append the record goes to index 2.
    if (block && !block->m_arrTool.isEmpty())
        (block->*apply)(&record, int(block->m_arrTool.size()) - 1);
}

// A special-chart pane's tool made from a stored record: the special-chart block appends a
// tool of the kind and the record goes into it.
template <typename Record, typename Result>
void AddSpecialTool(CCalcBlock* special, ENANALToolType kind, int loaded, const Record& record,
                    Result (CCalcBlock::*apply)(const Record*, int))
{
    // The pane may have no special-chart block yet, in which case the record is dropped silently.
    if (!special)
        return;
    // The size is taken before the append because growth of the list is the proof that a tool was
    // made. If AddANALTool adds nothing, the last entry is an older tool that must keep its own
    // settings.
    const qsizetype before = special->m_arrTool.size();
    special->AddANALTool(kind, loaded);
    if (special->m_arrTool.size() > before)
        (special->*apply)(&record, int(special->m_arrTool.size()) - 1);
}

} // namespace

void CBasicBlock::AddANALToolArrowInfo(tagANALArrowInfo record, int loaded)
{
    // The check has to come before the sum below: a direction of 4 would name whatever kind
    // follows the arrows, and a negative one a kind before them.
    if (record.nDirection < 0 || record.nDirection >= kArrowDirections)
        return;
    const auto kind = ENANALToolType(ANAL_TOOL_ARROW_UP + record.nDirection);
    // The special-chart branch reads no nBlock: the tool goes to the first special-chart block
    // whatever block the record names. The other Add methods with this branch do the same.
    if (m_AnalysisChart == 1)
        return AddSpecialTool(GetCalcBlock(0), kind, loaded, record, &CCalcBlock::SetANALArrowInfo);
    ApplyToNewTool(AddToolToBlock(record.nBlock, false, kind, loaded), record, &CDrawBlock::SetANALArrowInfo);
}

void CBasicBlock::AddANALToolMPointInfo(tagANALFreePointInfo record, int loaded)
{
    // The kind is fixed here, while the records with an nKind field name theirs themselves.
    if (m_AnalysisChart == 1)
        return AddSpecialTool(GetCalcBlock(0), ANAL_TOOL_FREE_LINE, loaded, record, &CCalcBlock::SetANALMPointInfo);
    ApplyToNewTool(AddToolToBlock(record.nBlock, false, ANAL_TOOL_FREE_LINE, loaded), record,
                   &CDrawBlock::SetANALMPointInfo);
}

void CBasicBlock::AddANALToolNExPointInfo(tagANALNExPointInfo record, int loaded)
{
    if (m_AnalysisChart == 1)
        return AddSpecialTool(GetCalcBlock(0), ENANALToolType(record.nKind), loaded, record, &CCalcBlock::SetANALNExPointInfo);
    ApplyToNewTool(AddToolToBlock(record.nBlock, false, ENANALToolType(record.nKind), loaded), record,
                   &CDrawBlock::SetANALNExPointInfo);
}

void CBasicBlock::AddANALToolNPointInfo(tagANALNPointInfo record, int loaded)
{
    if (m_AnalysisChart == 1)
        return AddSpecialTool(GetCalcBlock(0), ENANALToolType(record.nKind), loaded, record, &CCalcBlock::SetANALNPointInfo);
    ApplyToNewTool(AddToolToBlock(record.nBlock, false, ENANALToolType(record.nKind), loaded), record,
                   &CDrawBlock::SetANALNPointInfo);
}

void CBasicBlock::AddANALToolOnePointInfo(tagANALOnePointInfo record, int loaded)
{
    if (m_AnalysisChart == 1)
        return AddSpecialTool(GetCalcBlock(0), ENANALToolType(record.nKind), loaded, record, &CCalcBlock::SetANALOnePointInfo);
    ApplyToNewTool(AddToolToBlock(record.nBlock, false, ENANALToolType(record.nKind), loaded), record,
                   &CDrawBlock::SetANALOnePointInfo);
}

void CBasicBlock::AddANALToolOrderInfo(tagANALOrderInfo record, int loaded)
{
    // There is no special-chart branch for order lines. On such a pane AddToolToBlock returns null
    // and the record is dropped, so no order line is made there.
    ApplyToNewTool(AddToolToBlock(record.nBlock, true, ANAL_TOOL_ORDER_LINE, loaded), record,
                   &CDrawBlock::SetANALOrderInfo);
}

void CBasicBlock::AddANALToolSignalInfo(tagANALSignalInfo record, int loaded)
{
    if (m_AnalysisChart == 1)
        return AddSpecialTool(GetCalcBlock(0), ENANALToolType(record.nKind), loaded, record, &CCalcBlock::SetANALSignalInfo);
    // The fallback flag is true here, so a signal whose nBlock is negative lands in the price
    // block, as an order line does.
    ApplyToNewTool(AddToolToBlock(record.nBlock, true, ENANALToolType(record.nKind), loaded), record,
                   &CDrawBlock::SetANALSignalInfo);
}

void CBasicBlock::AddANALToolSymbolInfo(tagANALSymbolInfo record, int loaded)
{
    if (m_AnalysisChart == 1)
        return AddSpecialTool(GetCalcBlock(0), ANAL_TOOL_SYMBOL, loaded, record, &CCalcBlock::SetANALSymbolInfo);
    ApplyToNewTool(AddToolToBlock(record.nBlock, false, ANAL_TOOL_SYMBOL, loaded), record,
                   &CDrawBlock::SetANALSymbolInfo);
}

void CBasicBlock::AddANALToolTextInfo(tagANALTextInfo record, int loaded)
{
    if (m_AnalysisChart == 1)
        return AddSpecialTool(GetCalcBlock(0), ANAL_TOOL_TEXT, loaded, record, &CCalcBlock::SetANALTextInfo);
    ApplyToNewTool(AddToolToBlock(record.nBlock, false, ANAL_TOOL_TEXT, loaded), record,
                   &CDrawBlock::SetANALTextInfo);
}

void CBasicBlock::AddANALToolTurnInfo(tagANALPointsInfo record, int loaded)
{
    if (m_AnalysisChart == 1)
        return AddSpecialTool(GetCalcBlock(0), ANAL_TOOL_POINTS_INFO, loaded, record, &CCalcBlock::SetANALPointsInfo);
    ApplyToNewTool(AddToolToBlock(record.nBlock, false, ANAL_TOOL_POINTS_INFO, loaded), record,
                   &CDrawBlock::SetANALPointsInfo);
}

void CBasicBlock::AddANALToolValueInfo(tagANALValueInfo record, int loaded)
{
    if (m_AnalysisChart == 1) {
        AddSpecialTool(GetCalcBlock(0), ENANALToolType(record.nKind), loaded, record, &CCalcBlock::SetANALValueInfo);
        // The value tool is left unselected once its record is in. A settings record that arrives
        // later then needs a fresh selection before it can change this tool.
        if (CCalcBlock* special = GetCalcBlock(0))
            special->m_nSelANAL = -1;
        return;
    }
    CDrawBlock* block = AddToolToBlock(record.nBlock, false, ENANALToolType(record.nKind), loaded);
    ApplyToNewTool(block, record, &CDrawBlock::SetANALValueInfo);
    // Clearing m_nSelTool makes FirstBlockWithSelectedTool pass over this block, so later Change
    // and Copy calls don't land on the tool just loaded. If no tool was made, the block's present
    // selection is kept.
    if (block)
        block->m_nSelTool = -1;
}

CDrawBlock* CBasicBlock::FirstBlockWithSelectedTool() const
{
    // A special-chart pane's tools are its special-chart blocks' (FirstSpecialWithSelectedTool).
    if (m_AnalysisChart == 1)
        return nullptr;
    for (CDrawBlock* block : m_DrawBlocks) {
        // The list is tested as well as the index, so an index left over from deleted tools does
        // not count in an empty block. If several blocks have a selection, the first in pane order
        // wins.
        if (!block->m_arrTool.isEmpty() && block->m_nSelTool >= 0)
            return block;
    }
    return nullptr;
}

CCalcBlock* CBasicBlock::FirstSpecialWithSelectedTool() const
{
    // The loop is bounded by both the count in use and the size of the container, and single
    // entries may be null. Unlike a draw block, a special-chart block counts as selected when
    // GetSelectedAnalysis really yields a tool for its index.
    for (int i = 0; i < m_CalcBlockCount && i < int(m_CalcBlocks.size()); ++i) {
        CCalcBlock* special = m_CalcBlocks[size_t(i)];
        if (special && special->GetSelectedAnalysis(special->m_nSelANAL))
            return special;
    }
    return nullptr;
}

namespace {

// The selected tool of a special-chart pane takes the record, and the chart is drawn again.
template <typename Record, typename Result>
void ChangeSpecialTool(CBasicBlock& pane, const Record* record, Result (CCalcBlock::*apply)(const Record*, int))
{
    CCalcBlock* special = pane.GetCalcBlock(0);
    // Without a record or a selected tool nothing is changed and nothing is redrawn. Past this
    // check the setter gets -1 in place of a list position, which addresses the selected tool; the
    // Add methods pass a real position instead.
    if (!record || !special || !special->GetSelectedAnalysis(special->m_nSelANAL))
        return;
    (special->*apply)(record, -1);
    pane.RedrawBlockChain();
}

} // namespace

// The draw-block counterpart of ChangeSpecialTool. It serves each record type through the matching
// CDrawBlock setter, passed as a member pointer, and works on the first block with a selection,
// which need not be the price block.
template <typename Record>
void CBasicBlock::ChangeSelectedTool(const Record* record, int (CDrawBlock::*apply)(const Record*, int))
{
    CDrawBlock* block = FirstBlockWithSelectedTool();
    // The redraw depends on the setter reporting 1, so a refused record costs no repaint.
    // ChangeSpecialTool ignores its setter's result and redraws once a tool is selected.
    if (block && (block->*apply)(record, -1) == 1)
        RedrawBlockChain();
}

void CBasicBlock::ChangeANALArrowInfo(const tagANALArrowInfo* record)
{
    if (m_AnalysisChart == 1)
        return ChangeSpecialTool(*this, record, &CCalcBlock::SetANALArrowInfo);
    ChangeSelectedTool(record, &CDrawBlock::SetANALArrowInfo);
}

void CBasicBlock::ChangeANALMPointInfo(const tagANALFreePointInfo* record)
{
    if (m_AnalysisChart == 1)
        return ChangeSpecialTool(*this, record, &CCalcBlock::SetANALMPointInfo);
    ChangeSelectedTool(record, &CDrawBlock::SetANALMPointInfo);
}

void CBasicBlock::ChangeANALNExPointInfo(const tagANALNExPointInfo* record)
{
    if (m_AnalysisChart == 1)
        return ChangeSpecialTool(*this, record, &CCalcBlock::SetANALNExPointInfo);
    ChangeSelectedTool(record, &CDrawBlock::SetANALNExPointInfo);
}

void CBasicBlock::ChangeANALNPointInfo(const tagANALNPointInfo* record)
{
    if (m_AnalysisChart == 1)
        return ChangeSpecialTool(*this, record, &CCalcBlock::SetANALNPointInfo);
    ChangeSelectedTool(record, &CDrawBlock::SetANALNPointInfo);
}

void CBasicBlock::ChangeANALOnePointInfo(const tagANALOnePointInfo* record)
{
    if (m_AnalysisChart == 1)
        return ChangeSpecialTool(*this, record, &CCalcBlock::SetANALOnePointInfo);
    ChangeSelectedTool(record, &CDrawBlock::SetANALOnePointInfo);
}

void CBasicBlock::ChangeANALPointsInfo(const tagANALPointsInfo* record)
{
    if (m_AnalysisChart == 1)
        return ChangeSpecialTool(*this, record, &CCalcBlock::SetANALPointsInfo);
    ChangeSelectedTool(record, &CDrawBlock::SetANALPointsInfo);
}

void CBasicBlock::ChangeANALSignalInfo(const tagANALSignalInfo* record)
{
    if (m_AnalysisChart == 1)
        return ChangeSpecialTool(*this, record, &CCalcBlock::SetANALSignalInfo);
    ChangeSelectedTool(record, &CDrawBlock::SetANALSignalInfo);
}

void CBasicBlock::ChangeANALTextInfo(const tagANALTextInfo* record)
{
    if (m_AnalysisChart == 1)
        return ChangeSpecialTool(*this, record, &CCalcBlock::SetANALTextInfo);
    ChangeSelectedTool(record, &CDrawBlock::SetANALTextInfo);
}

void CBasicBlock::ChangeANALValueInfo(const tagANALValueInfo* record)
{
    if (m_AnalysisChart == 1)
        return ChangeSpecialTool(*this, record, &CCalcBlock::SetANALValueInfo);
    ChangeSelectedTool(record, &CDrawBlock::SetANALValueInfo);
}

void CBasicBlock::ChangeANALSymbolInfo(const tagANALSymbolInfo* record, int apply)
{
    // The record has two uses. With apply non-zero it changes the selected symbol and
    // m_CurrentSymbolInfo stays as it was; with 0 it replaces m_CurrentSymbolInfo and no existing
    // tool is touched.
    if (apply != 0) {
        if (m_AnalysisChart == 1)
            return ChangeSpecialTool(*this, record, &CCalcBlock::SetANALSymbolInfo);
        ChangeSelectedTool(record, &CDrawBlock::SetANALSymbolInfo);
        return;
    }
    // The record is copied, so the caller keeps its own. A null record leaves the current settings
    // in force.
    if (record)
        m_CurrentSymbolInfo = *record;
}

int CBasicBlock::CopyANALSELTool()
{
    if (m_AnalysisChart == 1) {
        // Order lines are never copied, on a special chart as on any other.
        CCalcBlock* special = FirstSpecialWithSelectedTool();
        const CANALDraw* selected = special ? special->GetSelectedAnalysis(special->m_nSelANAL) : nullptr;
        // The tool's kind is looked up here, before the block is asked to copy, so an order line
        // gives 0 just as a missing selection does.
        if (!selected || selected->m_eANALToolType == ANAL_TOOL_ORDER_LINE)
            return 0;
        return special->CopyANALSELTool();
    }
    CDrawBlock* block = FirstBlockWithSelectedTool();
    return block ? block->CopyANALSELTool() : 0;
}

// Removes a single tool and returns 1, or returns 0 with the block unchanged. Flag 1 picks a tool
// by position and skips order lines; any other flag takes the selected tool. DeleteANALList relies
// on the 0 to go on to the next block.
int CBasicBlock::DeleteOneANALTool(CDrawBlock* block, int flag)
{
    if (!block)
        return 0;
    if (flag == 1) {
        const int last = block->FindANALIndexExceptType(ANAL_TOOL_ORDER_LINE, 0);
        // A negative index means the block holds nothing but order lines, or nothing at all, so
        // there is no tool to take.
        if (last < 0 || block->DeleteANALTool(last, 0) == 0)
            return 0;
    } else if (block->DeleteSelectedANALTool(0) == 0) {
        return 0;
    }
    // The old selection may point at the deleted tool, so it must be renewed. In an emptied block
    // both the tool and its part are reset to -1; otherwise the selection moves to a remaining
    // tool.
    if (block->m_arrTool.isEmpty()) {
        block->m_nSelTool = -1;
        block->m_nSelToolPart = -1;
    } else {
        block->ChangeANALSelectLast();
    }
    return 1;
}

// Follows the same contract as DeleteOneANALTool on a special-chart block, with the search for the
// last tool done here. A null block returns 0, which lets callers pass entries of m_CalcBlocks
// unchecked.
int CBasicBlock::DeleteOneSpecialTool(CCalcBlock* special, int flag)
{
    if (!special)
        return 0;
    if (flag == 1) {
        int last = -1;
        // Searches from the end and stops at the first hit, since last is then no longer negative.
        // With a text, an arrow and an order line in the list, index 2 is skipped and index 1, the
        // arrow, is deleted.
        for (int i = int(special->m_arrTool.size()) - 1; i >= 0 && last < 0; --i)
            if (special->m_arrTool.at(i)->m_eANALToolType != ANAL_TOOL_ORDER_LINE)
                last = i;
        if (last < 0 || special->DeleteANALTool(last, 0) == 0)
            return 0;
    } else if (special->GetSelectedAnalysis(special->m_nSelANAL)) {
        // The selection was confirmed by the condition above, so the deletion is reported as done
        // without a result from this call.
        special->DeleteSelANALTool(0);
    } else {
        return 0;
    }
    // The special-chart block's last tool is the last of its list.
    special->ChangeANALSelectLast();
    // An emptied list has no tool the selection state could describe, so both of its values go
    // back to 0.
    if (special->m_arrTool.isEmpty())
        special->m_nANALSelState = {0, 0};
    return 1;
}

// With all set to 1 every block is emptied and the result is 0, so 0 does not mean that nothing
// was deleted. Otherwise at most one tool goes, and 1 tells that it did. The meaning of flag
// changes too: it picks the tool in the single case and is handed to DeleteAllANAL in the other.
int CBasicBlock::DeleteANALList(int all, int flag)
{
    if (m_AnalysisChart == 1) {
        if (all != 1) {
            for (CCalcBlock* special : m_CalcBlocks)
                if (DeleteOneSpecialTool(special, flag) == 1)
                    return 1;
            return 0;
        }
        for (CCalcBlock* special : m_CalcBlocks) {
            if (special)
                special->DeleteAllANAL(flag);
        }
        // The history is cleared together with the tools, with 1 for the special-chart tools and 0
        // for those of the draw blocks.
        ClearToolHistory(1);
        return 0;
    }
    if (all == 1) {
        for (CDrawBlock* block : std::as_const(m_DrawBlocks))
            block->DeleteAllANAL(flag);
        ClearToolHistory(0);
        return 0;
    }
    // Blocks are tried in pane order up to the first success. With flag 1 that takes a tool from
    // the first block that has a suitable one, which need not be the tool drawn last in the pane.
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        if (DeleteOneANALTool(block, flag) == 1)
            return 1;
    }
    return 0;
}

// Works like DeleteANALList but is confined to one block: the price block, or the first
// special-chart block on a special-chart pane.
int CBasicBlock::DeleteANALList_PriceBlock(int all, int flag)
{
    if (m_AnalysisChart == 1) {
        CCalcBlock* special = GetCalcBlock(0);
        if (all != 1)
            return DeleteOneSpecialTool(special, flag);
        if (special)
            special->DeleteAllANAL(flag);
        ClearToolHistory(1);
        return 0;
    }
    CDrawBlock* price = GetPriceChtBlock(0);
    if (!price)
        return 0;
    if (all == 1) {
        price->DeleteAllANAL(flag);
        return 0;
    }
    return DeleteOneANALTool(price, flag);
}

// Takes ownership of the list: the tools in it and the list object itself are deleted, so both
// must come from new, and the caller must not use the pointer again after a result of 1. With a
// result of 0 nothing was freed.
int CBasicBlock::DeleteANALObjectLists(QList<CANALDraw*>* list)
{
    if (m_AnalysisChart == 1 || !list)
        return 0;
    qDeleteAll(*list);
    delete list;
    return 1;
}

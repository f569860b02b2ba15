// The pane's queries of its drawing tools: their records, counts, types and selection.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/ToolRecordRead.h"

// Gives the live list, not a copy, or null when there is no such block. On a special chart the
// block number is ignored and the first special block answers.
const QList<CANALDraw*>* CBasicBlock::ToolsOfBlock(int block) const
{
    if (m_AnalysisChart == 1) {
        const CCalcBlock* special = GetCalcBlock(0);
        return special ? &special->m_arrTool : nullptr;
    }
    const CDrawBlock* drawBlock = GetDrawBlock(block);
    return drawBlock ? &drawBlock->m_arrTool : nullptr;
}

namespace {

// The reader fixes the record type. The expression inside decltype is never evaluated, so naming
// *tools there does no harm when tools is null.
template <typename Reader>
auto RecordOf(const QList<CANALDraw*>* tools, int position, Reader read) -> decltype(read(*tools->value(0)))
{
    // Without a tool list the caller gets a value-initialised record, so the getters built on this
    // have no null to report.
    return tools ? ReadANALRecordAt(*tools, position, read) : decltype(read(*tools->value(0)))();
}

} // namespace

tagANALArrowInfo CBasicBlock::GetANALArrowInfo(int block, int tool) const
{
    return RecordOf(ToolsOfBlock(block), tool, ReadANALArrowInfo);
}

tagANALFreePointInfo CBasicBlock::GetANALMPointInfo(int block, int tool) const
{
    return RecordOf(ToolsOfBlock(block), tool, ReadANALFreePointInfo);
}

tagANALNExPointInfo CBasicBlock::GetANALNExPointInfo(int block, int tool) const
{
    return RecordOf(ToolsOfBlock(block), tool, ReadANALNExPointInfo);
}

tagANALNPointInfo CBasicBlock::GetANALNPointInfo(int block, int tool) const
{
    return RecordOf(ToolsOfBlock(block), tool, ReadANALNPointInfo);
}

tagANALOnePointInfo CBasicBlock::GetANALOnePointInfo(int block, int tool) const
{
    return RecordOf(ToolsOfBlock(block), tool, ReadANALOnePointInfo);
}

tagANALOrderInfo CBasicBlock::GetANALOrderInfo(int block, int tool) const
{
    // Order lines are not looked up on a special chart, which gets an empty record. The range is
    // checked here because this getter does not go through ReadANALRecordAt.
    CDrawBlock* drawBlock = m_AnalysisChart == 1 ? nullptr : GetDrawBlock(block);
    if (!drawBlock || tool < 0 || tool >= drawBlock->m_arrTool.size())
        return tagANALOrderInfo();
    return drawBlock->GetANALOrderInfo(tool, -1);
}

tagANALSignalInfo CBasicBlock::GetANALSignalInfo(int block, int tool) const
{
    return RecordOf(ToolsOfBlock(block), tool, ReadANALSignalInfo);
}

std::unique_ptr<tagANALSymbolInfo> CBasicBlock::GetANALSymbolInfo(int block, int tool) const
{
    const QList<CANALDraw*>* tools = ToolsOfBlock(block);
    // Null means that there is no tool list at all. PaneToolRecords turns it into a default record
    // for the dialog.
    if (!tools)
        return nullptr;
    return std::make_unique<tagANALSymbolInfo>(ReadANALRecordAt(*tools, tool, ReadANALSymbolInfo));
}

tagANALTextInfo CBasicBlock::GetANALTextInfo(int block, int tool) const
{
    return RecordOf(ToolsOfBlock(block), tool, ReadANALTextInfo);
}

tagANALPointsInfo CBasicBlock::GetANALTurnsInfo(int block, int tool) const
{
    return RecordOf(ToolsOfBlock(block), tool, ReadANALPointsInfo);
}

tagANALValueInfo CBasicBlock::GetANALValueInfo(int block, int tool) const
{
    return RecordOf(ToolsOfBlock(block), tool, ReadANALValueInfo);
}

ENANALNPointType CBasicBlock::GetANALPointCount(ENANALToolType type)
{
    return GetANALPointClass(int(type));
}

int CBasicBlock::GetANALToolType(int block, int tool) const
{
    if (m_AnalysisChart != 1) {
        const CDrawBlock* drawBlock = GetDrawBlock(block);
        return drawBlock ? drawBlock->GetANALToolType(tool) : ANAL_TOOL_NONE;
    }
    const CCalcBlock* special = GetCalcBlock(0);
    return special ? special->GetANALToolType(tool) : ANAL_TOOL_NONE;
}

int CBasicBlock::GetANALToolCount(int block, int mode) const
{
    // On a special chart mode has no effect and the plain list size is returned.
    if (m_AnalysisChart == 1) {
        const QList<CANALDraw*>* tools = ToolsOfBlock(block);
        return tools ? int(tools->size()) : 0;
    }
    // A negative block number means the price block. The count can exceed the list size, since it
    // may take in the date-time line.
    const CDrawBlock* drawBlock = block < 0 ? GetPriceChtBlock(0) : GetDrawBlock(block);
    return drawBlock ? drawBlock->GetANALCount(mode) : 0;
}

int CBasicBlock::GetANALToolCount() const
{
    if (m_AnalysisChart == 1)
        return GetANALToolCount(0, 0);
    int count = 0;
    for (const CDrawBlock* block : m_DrawBlocks)
        count += block->GetANALCount(1);
    return count;
}

// -1 says that the block is missing, 0 that it has no tool of the type. A negative block number
// adds up the chart-object blocks here, unlike in GetANALToolCount, where it means the price
// block.
int CBasicBlock::GetANALTypeCount(int block, ENANALToolType type) const
{
    if (m_AnalysisChart == 1) {
        const CCalcBlock* special = GetCalcBlock(0);
        return special ? special->GetANALTypeCount(type) : -1;
    }
    if (block >= 0) {
        const CDrawBlock* drawBlock = GetDrawBlock(block);
        return drawBlock ? drawBlock->GetANALTypeCount(type) : -1;
    }
    int count = 0;
    for (const CDrawBlock* drawBlock : m_DrawBlocks)
        count += drawBlock->GetANALTypeCount(type);
    return count;
}

QList<CANALDraw*>* CBasicBlock::GetANALNewObjectList() const
{
    if (m_AnalysisChart == 1) {
        const CCalcBlock* special = GetCalcBlock(0);
        return special ? special->GetANALNewObjectList() : nullptr;
    }
    const CDrawBlock* price = GetPriceChtBlock(0);
    return price ? price->GetANALNewObjectList() : nullptr;
}

int CBasicBlock::GetANALEventType() const
{
    // The newest entry of the undo history for this kind of chart, the one the next undo takes
    // back. An empty history gives -1 because 0 is a real event, a tool added.
    const QList<int>& events = m_ToolHistoryEvents[m_AnalysisChart == 1 ? 1 : 0];
    return events.isEmpty() ? -1 : events.last();
}

CDrawBlock* CBasicBlock::GetSelectedANALChtBlock() const
{
    // Both the tool and the hit part must be set. The index is not compared with the list size, so
    // callers that index m_arrTool have to do that themselves, as GetANALSelectedType does.
    for (CDrawBlock* block : m_DrawBlocks) {
        if (!block->m_arrTool.isEmpty() && block->m_nSelTool >= 0 && block->m_nSelToolPart != -1)
            return block;
    }
    return nullptr;
}

int CBasicBlock::GetANALSelectedType() const
{
    if (m_AnalysisChart == 1) {
        const CCalcBlock* special = FirstSpecialWithSelectedTool();
        // The selected tool is dereferenced without a test, which relies on
        // FirstSpecialWithSelectedTool giving null or a block whose m_nSelANAL names an existing
        // tool.
        return special ? special->GetSelectedAnalysis(special->m_nSelANAL)->m_eANALToolType : ANAL_TOOL_NONE;
    }
    const CDrawBlock* block = GetSelectedANALChtBlock();
    // A selection at or past the end of the list is a tool still being drawn.
    if (!block || block->m_nSelTool >= block->m_arrTool.size())
        return ANAL_TOOL_NONE;
    return block->m_arrTool.at(block->m_nSelTool)->m_eANALToolType;
}

// Returns the tool itself, not a copy. EventANALTool copies it into the history when a change
// arrives without a tool, so it has to be called before the change is applied.
CANALDraw* CBasicBlock::GetSelectedAnalysis() const
{
    if (m_AnalysisChart == 1) {
        const CCalcBlock* special = GetCalcBlock(0);
        return special ? special->GetSelectedAnalysis(special->m_nSelANAL) : nullptr;
    }
    const CDrawBlock* block = GetSelectedANALChtBlock();
    return block ? block->GetANALDraw(block->m_nSelTool) : nullptr;
}

QString CBasicBlock::GetSelANALOrderACCKey() const
{
    const CDrawBlock* block = GetSelectedANALChtBlock();
    // Order lines live in the price block only.
    if (!block || block->GetPriceObjIndex() < 0)
        return {};
    return block->GetSelANALOrderACCKey();
}

void CBasicBlock::FreeAllANALSelected()
{
    // Testing for a negative index first keeps GetANALToolType from being asked about no
    // selection. Special-chart blocks are not visited and keep their m_nSelANAL.
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        // The connected-lines tool keeps its selection while its points are added.
        if (block->m_nSelTool < 0 || block->GetANALToolType(block->m_nSelTool) != ANAL_TOOL_POINTS_INFO)
            block->m_nSelTool = -1;
    }
}

void CBasicBlock::FreeAllObjSelected()
{
    // std::as_const keeps the loop from detaching a shared Qt list; the blocks behind the pointers
    // can still be written.
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        block->m_nSelObject = -1;
}

void CBasicBlock::FreeAllSelected()
{
    FreeAllANALSelected();
    FreeAllObjSelected();
}

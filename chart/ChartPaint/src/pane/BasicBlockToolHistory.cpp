// The pane's undo history of drawing-tool edits: one list of events and, in step with it,
// the saved tools (and where each stood in its block), kept apart for the chart-object
// blocks and for the special-chart block of an analysis-chart pane.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "PaneToolLink.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/ANALDraw.h"
#include "platform/Window.h"

#include <memory>

namespace {

constexpr int kToolAdded = 0;
constexpr int kToolDeleted = 1;
constexpr int kToolChanging = 2;
constexpr int kToolMoved = 3;
constexpr int kUndo = 4;

// Undoes one step on a block of either kind: removeNewest takes the newest tool away,
// restore puts the saved one back. A moved tool takes its state back where it stands; only
// when it is no longer there does the newest tool give way to the saved one.
template <typename Block, typename RemoveNewest, typename Restore>
void UndoStepOn(Block& block, CANALDraw* tool, int event, int index, RemoveNewest removeNewest, Restore restore)
{
    switch (event) {
    case kToolAdded:
        removeNewest();
        break;
    case kToolDeleted:
        restore();
        break;
    case kToolChanging:
        block.EventANALTool(tool);
        break;
    case kToolMoved:
        if (index >= 0 && index < block.m_arrTool.size()
            && block.m_arrTool.at(index)->m_eANALToolType == tool->m_eANALToolType) {
            block.m_arrTool.at(index)->CopyANALDraw(tool, 0);
        } else {
            removeNewest();
            restore();
        }
        break;
    default:
        break;
    }
}

} // namespace

void CBasicBlock::EventANALTool(int event, CANALDraw* tool, int block)
{
    // The history owns what it is given, whether it keeps it or not.
    std::unique_ptr<CANALDraw> given(tool);
    if (m_ChartFrameType != 0)
        return;
    const int special = m_AnalysisChart == 1 ? 1 : 0;
    if (event == kUndo) {
        UndoToolEvent(special);
        return;
    }
    if (event < kToolAdded || event > kToolMoved)
        return;
    if (!given && event == kToolChanging) {
        const CANALDraw* selected = GetSelectedAnalysis();
        if (!selected)
            return;
        given = std::make_unique<CANALDraw>(GetToolLink(), m_pMemDC, selected->m_eANALToolType, 1);
        given->CopyANALDraw(selected, 0);
    }
    if (!given)
        return;
    if (block >= 0)
        given->m_nBlockIndex = block;
    // A move is undone on the tool that moved: the block's selected one while it is
    // released.
    int index = -1;
    if (event == kToolMoved && special == 1) {
        const CCalcBlock* owner = GetCalcBlock(0);
        if (owner && owner->GetSelectedAnalysis(owner->m_nSelANAL))
            index = owner->m_nSelANAL;
    } else if (event == kToolMoved) {
        const CDrawBlock* owner = given->m_nBlockIndex >= 0 && given->m_nBlockIndex < m_DrawBlocks.size()
                                      ? m_DrawBlocks.at(given->m_nBlockIndex)
                                      : nullptr;
        if (owner && owner->m_nSelTool >= 0 && owner->m_nSelTool < owner->m_arrTool.size())
            index = owner->m_nSelTool;
    }
    m_ToolHistory[special].append(given.release());
    m_ToolHistoryEvents[special].append(event);
    m_ToolHistoryIndexes[special].append(index);
    if (m_ParentCtrl)
        PostMessage(m_ParentCtrl, WM_CHART_CTRL_EVENT, CHART_CTRL_TOOL_EVENT, 1);
}

void CBasicBlock::UndoToolEvent(int special)
{
    QList<CANALDraw*>& saved = m_ToolHistory[special];
    QList<int>& events = m_ToolHistoryEvents[special];
    QList<int>& indexes = m_ToolHistoryIndexes[special];
    if (saved.isEmpty() || events.isEmpty())
        return;
    CANALDraw* tool = saved.last();
    const int index = indexes.isEmpty() ? -1 : indexes.last();
    if (special == 1) {
        CCalcBlock* block = GetCalcBlock(0);
        if (!block)
            return;
        UndoStepOn(
            *block, tool, events.last(), index,
            [block] { block->DeleteANALTool(int(block->m_arrTool.size()) - 1, 1); },
            [block, tool] { block->CopyANALTool(tool, 1); });
    } else {
        const int at = tool->m_nBlockIndex;
        if (at < 0 || at >= m_DrawBlocks.size())
            return;
        CDrawBlock* block = m_DrawBlocks.at(at);
        UndoStepOn(
            *block, tool, events.last(), index, [block] { block->DeleteLastANALTool(1); },
            [block, tool] { block->CloneANALTool(tool, 1); });
    }
    delete saved.takeLast();
    events.removeLast();
    if (!indexes.isEmpty())
        indexes.removeLast();
}

void CBasicBlock::ClearToolHistory(int special)
{
    qDeleteAll(m_ToolHistory[special]);
    m_ToolHistory[special].clear();
    m_ToolHistoryEvents[special].clear();
    m_ToolHistoryIndexes[special].clear();
}

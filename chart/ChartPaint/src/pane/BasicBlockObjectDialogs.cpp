// The selected chart object's property dialog, asked for by the chart window.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

int CBasicBlock::CallLogicProperty()
{
    // A special chart's blocks have no object dialogs.
    if (m_AnalysisChart)
        return 0;
    for (CDrawBlock* block : m_DrawBlocks) {
        if (block && block->GetSelectedObject())
            return block->CallLogicProperty();
    }
    return 0;
}

// The selected chart object's property dialog, asked for by the chart window.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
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

int CBasicBlock::CallANALProperty()
{
    if (m_AnalysisChart == 1) {
        CCalcBlock* special = GetCalcBlock(0);
        return special ? special->CallANALProperty() : 0;
    }
    CDrawBlock* block = GetSelectedANALChtBlock();
    return block ? block->CallANALProperty() : 0;
}

// The selected chart object's property dialog, asked for by the chart window.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

int CBasicBlock::CallLogicProperty()
{
    if (m_AnalysisChart == 1) {
        CCalcBlock* special = GetCalcBlock(0);
        return special ? special->CallLogicProperty() : 0;
    }
    // The block of the selected object, or of its selected swing-point or issue marks.
    CDrawBlock* block = GetSelectedObjChtBlock();
    return block ? block->CallLogicProperty() : 0;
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

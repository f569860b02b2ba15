// The special-chart block's life: its defaults (in the class), the base-line tool of the
// pane's first block, and what the block owns and deletes.
#include "CalcBlock.h"
#include "CalcBlockAxisLink.h"

#include "PaneToolLink.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartWidgets/ANALTextEdit.h"

CCalcBlock::CCalcBlock(CBasicBlock* pBasicBlock, CGlobalMemDC* pMemDC, int nBlockIndex)
    : m_pMemDC(pMemDC),
      m_pDC(pMemDC ? pMemDC->GetDibCDC() : nullptr),
      m_pBasicBlock(pBasicBlock),
      m_nSlot(nBlockIndex)
{
    m_pAxisLink = new CalcBlockAxisLink(*this);
    // Only the pane's first block has the cycle chart's base line, a vertical line that
    // marks the compare base.
    if (nBlockIndex == 0 && pBasicBlock) {
        m_pBaseLineTool = new CANALDraw(pBasicBlock->GetToolLink(), pMemDC, ANAL_TOOL_VERT_LINE, 0);
        m_pBaseLineTool->SetANALPointType(ENANALNPointType(0));
        m_pBaseLineTool->SetANALCompareBase(1);
        m_pBaseLineTool->SetLeftRatio(1);
    }
}

CCalcBlock::~CCalcBlock()
{
    delete m_pANALBackup;
    m_pANALBackup = nullptr;
    delete m_pBaseLineTool;
    m_pBaseLineTool = nullptr;
    DeleteBlockAll();
    delete m_pAxisLink;
    m_pAxisLink = nullptr;
}

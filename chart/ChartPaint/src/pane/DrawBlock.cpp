#include "DrawBlock.h"

#include "BlockAxisLink.h"
#include "BlockBackdrop.h"
#include "PaneToolLink.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/ANALDraw.h"

CDrawBlock::CDrawBlock(CBasicBlock* pane, CGlobalMemDC* memDC, int index)
    : m_pMemDC(memDC),
      m_pDC(memDC ? memDC->GetDibCDC() : nullptr),
      m_pBasicBlock(pane),
      m_byBlockIndex(BYTE(index & 0xFF)),
      m_SwingObject(OBJECT_KIND_SWING, 0, QStringLiteral("SwingObject")),
      m_IssueObject(OBJECT_KIND_ISSUE, 0, QStringLiteral("IssueObject"))
{
    m_MouseWnd.CreateLabelWnd(0, 0, 0xFFFFFF);
    m_pAxisLink = new BlockAxisLink(*this);
    // Only the pane's first block marks the compare-chart base.
    if (m_byBlockIndex == 0 && pane) {
        m_pCompareBaseLine = new CANALDraw(pane->GetToolLink(), memDC, ANAL_TOOL_VERT_LINE, 0);
        m_pCompareBaseLine->SetANALPointType(ENANALNPointType(0));
        m_pCompareBaseLine->SetANALCompareBase(1);
        m_pCompareBaseLine->SetFullRegExtend(1);
        m_pCompareBaseLine->SetLeftRatio(1);
    }
}

CDrawBlock::~CDrawBlock()
{
    delete m_pMovingTool;
    m_pMovingTool = nullptr;
    delete m_pCompareBaseLine;
    m_pCompareBaseLine = nullptr;
    DeleteBlockData();
    delete m_pOrderEventTool;
    delete m_pAxisLink;
    // The pane removes the block's objects before it deletes the block; what is left here
    // belongs to nobody else.
    qDeleteAll(m_arrObject);
    m_arrObject.clear();
}

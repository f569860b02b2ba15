// The mouse over the chart window beyond the chart area's own work: the title bar that
// follows clicks (title mode 3) or the mouse (mode 4) with the price text under the point,
// and leaving the window, which hides what follows the mouse (tool tip, trace window,
// mouse trace, the frame's quote window). The leave is wanted only once a move found
// something that follows the mouse, as a tracking request would be.

#include "ChartWnd.h"

#include "ChartManager.h"
#include "ChartTitleBar.h"

#include "ChartDialogs/DataTraceDlg.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

namespace {

constexpr int kTitleFollowsClicks = 3;
constexpr int kTitleFollowsMouse = 4;

} // namespace

void CChartWnd::FollowTitle(int mode, CPoint point)
{
    if (!m_pBasicBlock || m_pBasicBlock->GetTitleChgType() != mode || !m_pParentMger)
        return;
    if (CChartTitleBar* title = m_pParentMger->GetTitleBar()) {
        title->SetPriceInfos(m_pBasicBlock->GetMousePosPrcDatas(point, 0));
        title->update();
    }
}

void CChartWnd::FollowTitleOnPress(CPoint point)
{
    FollowTitle(kTitleFollowsClicks, point);
}

void CChartWnd::FollowTitleOnMove(CPoint point)
{
    FollowTitle(kTitleFollowsMouse, point);
}

void CChartWnd::RequestMouseTracking()
{
    if (m_bMouseTracking || !m_pBasicBlock || !m_pBlockChain)
        return;
    const bool follows = m_bShowDataTrace == 1 || m_pBasicBlock->IsMouseStartTracing()
                         || (m_pBasicBlock->IsExistScrollQuote() && m_pBasicBlock->IsShowScrollQuote())
                         || m_pBlockChain->IsShowToolTipWnd();
    if (follows)
        m_bMouseTracking = 1;
}

LRESULT CChartWnd::OnMouseLeave()
{
    m_bMouseTracking = 0;
    if (m_pBlockChain)
        m_pBlockChain->SetHideToolTipWnd();
    if (m_bShowDataTrace == 1 && m_pDataTraceDlg && m_pDataTraceDlg->isVisible())
        m_pDataTraceDlg->hide();
    setCursor(Qt::ArrowCursor);
    if (m_pBasicBlock && m_pBasicBlock->IsMouseStartTracing())
        m_pBasicBlock->ReDrawScreenDC(1);
    if (m_pParentMger)
        m_pParentMger->ChangeShowQuoteWnd(0);
    return 0;
}

void CChartWnd::leaveEvent(QEvent* event)
{
    if (m_bMouseTracking)
        OnMouseLeave();
    QWidget::leaveEvent(event);
}

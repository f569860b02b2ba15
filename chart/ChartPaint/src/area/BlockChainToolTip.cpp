/*
 * Shows, moves and hides the tooltip window of the chart area. The pane keeps the current tooltip
 * type, and the window follows when a new type is set; a type of 0 hides it. The point and text
 * must be stored in m_ptToolTip and m_strToolTip before a show, while a reload takes its text from
 * the pane.
 */
#include "ChartPaint/BlockChain.h"

#include "ChartWidgets/TitleTipEx.h"

namespace {

// The small box around the mouse point a tooltip belongs to.
CRect AroundPoint(CPoint point)
{
    return CRect(point.x - 1, point.y - 1, point.x + 1, point.y + 1);
}

} // namespace

int CBlockChain::IsShowToolTipWnd() const
{
    return m_pTitleTip && m_pTitleTip->isVisible() ? 1 : 0;
}

void CBlockChain::SetHideToolTipWnd()
{
    if (!IsShowToolTipWnd())
        return;
    m_pTitleTip->SetToolTip(CRect(), QString());
    m_pTitleTip->Hide();
    m_pTitleTip->update();
}

void CBlockChain::SetShowToolTipWnd(int eType)
{
    // The type is compared with the one the pane holds, so the last step below, storing it, makes
    // a repeated call do nothing.
    if (!m_pBasicBlock || !m_pTitleTip || eType == m_pBasicBlock->GetToolTipEx())
        return;
    if (eType == 0) {
        m_pTitleTip->SetToolTip(CRect(), QString());
        m_pTitleTip->Hide();
    } else {
        m_pTitleTip->SetToolTip(AroundPoint(m_ptToolTip), m_strToolTip);
        if (!IsShowToolTipWnd())
            m_pTitleTip->Show(m_pBasicBlock->GetToolTipExRect(), m_strToolTip, 0);
    }
    m_pBasicBlock->SetToolTipEx(eType);
}

int CBlockChain::ShowForceToolTipWnd()
{
    if (!m_pBasicBlock || !m_pTitleTip || m_strToolTip.isEmpty() || m_ptToolTip.x < 0 || m_ptToolTip.y < 0)
        return 0;
    m_pTitleTip->SetToolTip(AroundPoint(m_ptToolTip), m_strToolTip);
    if (!IsShowToolTipWnd())
        m_pTitleTip->Show(m_pBasicBlock->GetToolTipExRect(), m_strToolTip, 0);
    return 1;
}

int CBlockChain::ReloadToolTipExText()
{
    if (!m_pBasicBlock || !m_pTitleTip)
        return 1;
    m_pTitleTip->Show(m_pBasicBlock->GetToolTipExRect(), m_pBasicBlock->GetToolTipExText(), 1);
    m_pTitleTip->update();
    return 1;
}

/*
 * Turns mouse events and button messages into messages to the owner window, and keeps the buttons,
 * the hover mark and the tooltips in step with the page layout. The Qt event handlers convert
 * positions to CPoint and hand them to the On... methods, while button clicks come through
 * WindowProc to OnXMSG. A click on a page and a choice in the overflow menu both go through
 * bringPage, which tells the owner first and then marks the page active. With all three basic
 * buttons present, RepositionCtrls ends in CheckBtnState, which also renews the tooltip
 * rectangles.
 */
#include "ScreenShell/BarScreen.h"

#include "ScreenShell/NButton.h"
#include "ScreenShell/ShellGlobals.h"

#include "ResourceStore/MenuXP.h"
#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QHelpEvent>
#include <QMouseEvent>

// What the user does on the bar: page clicks, hover, the buttons, the overflow menu and
// the pages' tooltips; and where the buttons sit.

LRESULT CBarScreen::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // wParam carries the button's number, which OnXMSG switches on; the message is consumed here
    // and does not reach DefWindowProc.
    if (message == kNButtonClicked) {
        OnXMSG(wParam);
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CBarScreen::sendToOwner(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // A bar without an owner drops the message, so the callers need no check of their own.
    if (m_hOwner)
        SendMessage(m_hOwner, message, wParam, lParam);
}

void CBarScreen::bringPage(CPageScreen* page)
{
    // The owner may change the pages while it handles the message: keep only the key.
    const int key = page->GetKey();
    sendToOwner(WM_SHELL_BRING_SCREEN, WPARAM(key));
    SetActivePage(key);
}

// The picture changes before the owner is told, and the command goes out even when the button does
// not exist.
void CBarScreen::swapButton(CNButton* button, UINT image, WPARAM command, bool show)
{
    if (button)
        button->set_Image(int(image), 2, int(image));
    sendToOwner(WM_SYSCOMMAND, command, show ? SW_SHOW : SW_HIDE);
}

void CBarScreen::OnXMSG(WPARAM id)
{
    switch (id) {
    case kPageButton:
        ShowPopupMenu();
        break;
    case kToolbarShown:
        swapButton(m_pBtnToolbar, kToolbarHidden, kSysCmdToolbar, false);
        break;
    case kToolbarHidden:
        swapButton(m_pBtnToolbar, kToolbarShown, kSysCmdToolbar, true);
        break;
    case kQuickHide:
        // Holds the command handled last; ChangeTheme reads it and picks the opposite picture, so
        // a theme change does not flip the button.
        m_nQuickStatus = int(kQuickHide);
        swapButton(m_pBtnQuick, kQuickShow, kSysCmdQuickMenu, false);
        break;
    case kQuickShow:
        m_nQuickStatus = int(kQuickShow);
        swapButton(m_pBtnQuick, kQuickHide, kSysCmdQuickMenu, true);
        break;
    case kRestoreButton:
        // Cleared before the owner is told, so whatever runs during the message already sees the
        // new value.
        g_bScreensMaximized = false;
        sendToOwner(WM_SYSCOMMAND, kSysCmdMaxScreen, 0);
        break;
    case kMinimizeButton:
        sendToOwner(WM_SYSCOMMAND, kSysCmdMaxScreen, 1);
        break;
    default:
        break;
    }
}

// With a width of 1000 and Scaled(70) giving 70, the Page button starts at 911, or at 861 while
// m_nMaxMode is set; Restore then covers 908 to 930 and Minimize 884 to 906, both left of the
// quick button at 930.
void CBarScreen::RepositionCtrls()
{
    const int right = width();
    const int quickRoom = Scaled(70);
    if (m_pBtnToolbar && m_pBtnQuick && m_pBtnPage) {
        m_pBtnToolbar->setGeometry(0, 0, 57, 27);
        m_pBtnQuick->setGeometry(right - 70, 0, 70, 27);
        // Restore and Minimize take the place of the Page button while screens are maximized.
        const int pageLeft = right - quickRoom - 19 - (m_nMaxMode ? 50 : 0);
        m_pBtnPage->setGeometry(pageLeft, 4, 19, 20);
        CheckBtnState();
    } else if (m_pBtnQuick) {
        m_pBtnQuick->setGeometry(right - 70, 0, 70, 27);
    }
    if (m_pBtnRestore)
        m_pBtnRestore->setGeometry(right - quickRoom - 22, 4, 22, 20);
    if (m_pBtnMinimize)
        m_pBtnMinimize->setGeometry(right - quickRoom - 44 - 2, Scaled(4), 22, 20);
}

void CBarScreen::CheckBtnState()
{
    if (m_pBtnPage) {
        const int count = GetCurPageCount();
        // The last page alone decides: if its right edge passes the update rectangle, not
        // everything fits. The count test keeps index -1 away from GetPageRect.
        const bool overflow = count > 0 && GetPageRect(count - 1).right > GetUpdateRect().right;
        m_pBtnPage->setVisible(overflow);
    }
    const bool maximized = m_nMaxMode == 1;
    if (m_pBtnRestore)
        m_pBtnRestore->setVisible(maximized);
    if (m_pBtnMinimize)
        m_pBtnMinimize->setVisible(maximized);
    UpdateToolTipText();
}

// With 5 visible pages of 8, the entries are indexes 5 to 7 with commands 6 to 8; choosing 7
// brings the page at index 6.
void CBarScreen::ShowPopupMenu()
{
    const int count = GetCurPageCount();
    if (m_nVisibleCount >= count)
        return;
    CMenuXP menu(this);
    menu.SetBasicMenuColor();
    if (!m_font.IsEmpty())
        menu.SetFont(m_font.GetFont());
    // An entry's command is its page index + 1: the menu answers 0 when it is cancelled.
    for (int index = m_nVisibleCount; index < count; ++index)
        menu.AppendMenuX(MF_STRING, UINT_PTR(index + 1), GetPageByIndex(index)->GetCaption());
    QWidget* anchor = m_pBtnPage ? static_cast<QWidget*>(m_pBtnPage) : this;
    const QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    const int chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x(), at.y(), m_hWnd);
    if (chosen <= 0)
        return;
    if (CPageScreen* page = GetPageByIndex(chosen - 1)) {
        bringPage(page);
        update();
    }
}

void CBarScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(CPoint(event->position().toPoint()));
    else
        QWidget::mousePressEvent(event);
}

void CBarScreen::OnLButtonDown(const CPoint& point)
{
    SetTrack(1);
    CPageScreen* page = GetPageFromPoint(point);
    const CPageScreen* active = GetActivePage();
    if (page) {
        CRect close = GetPageCloseRect(page);
        // The hit area reaches 3 units further on each side: a 10 by 10 rectangle is hit over 16
        // by 16. It is tested first, so closing an inactive page does not bring it forward.
        close.InflateRect(3, 3);
        if (close.PtInRect(point)) {
            sendToOwner(WM_SHELL_CLOSE_SCREEN, WPARAM(page->GetKey()));
        } else if (page != active) {
            // Read before bringPage, because the owner may change the pages during that call;
            // afterwards the old pointer is only tested for null.
            const int activeKey = active ? active->GetKey() : -1;
            bringPage(page);
            if (active && !g_bScreensMaximized)
                sendToOwner(WM_SHELL_HIDE_TOPMOST, WPARAM(activeKey));
        }
    }
    update();
}

void CBarScreen::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(CPoint(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void CBarScreen::OnMouseMove(const CPoint& point)
{
    // Qt reports the leave without asking for it: the flag only records that it is due.
    if (!m_bTrack)
        SetTrack(1);
    barpages::TrackHover(this, m_pHoverPage, GetPageFromPoint(point), GetUpdateRect().ToQRect());
}

void CBarScreen::leaveEvent(QEvent* event)
{
    OnMouseLeave();
    QWidget::leaveEvent(event);
}

void CBarScreen::OnMouseLeave()
{
    SetTrack(0);
    barpages::TrackHover(this, m_pHoverPage, static_cast<CPageScreen*>(nullptr), GetUpdateRect().ToQRect());
}

void CBarScreen::UpdateToolTipText()
{
    for (int index = 0; index < m_nVisibleCount; ++index) {
        for (int virtualScreen = 0; virtualScreen < kMaxVirtualScreens; ++virtualScreen) {
            if (virtualScreen == m_nVirtualScreen)
                continue;
            // The delete comes before the Set below: a page with the same key at this index on
            // another virtual screen would otherwise take away the tip just set.
            if (const CPageScreen* hidden = GetPageByIndex2(index, virtualScreen))
                DeleteToolTipText(hidden->GetKey());
        }
        if (const CPageScreen* page = GetPageByIndex(index))
            m_toolTips.Set(page->GetKey(), GetPageRect(index), page->GetCaption());
    }
}

void CBarScreen::AddToolTipText(const QString& text, int activate, int id, const CRect& rect)
{
    m_toolTips.Add(text, activate, id, rect);
}

void CBarScreen::DeleteToolTipText(int id)
{
    m_toolTips.Delete(id);
}

QString CBarScreen::GetToolTipText(int id) const
{
    return m_toolTips.Text(id);
}

bool CBarScreen::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const CPageScreen* page = GetPageFromPoint(CPoint(static_cast<QHelpEvent*>(event)->pos()));
    return m_toolTips.Show(this, event, page != nullptr, page ? page->GetKey() : 0);
}

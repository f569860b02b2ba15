/*
 * Turns mouse input, button messages and menu choices into changes of the entry lists and
 * WM_SHELL_CODE_LINK messages to the owner window. Choosing an entry, by click or from the
 * overflow menu, takes the same path: AddPage moves it to the front, sendCode tells the owner, and
 * SetActivePage marks it. AddPage deletes the old entry on the way, so the handlers work on copies
 * of its code and name from then on. Hover and tooltips find their entry through GetPageFromPoint,
 * so they share the geometry used for clicks.
 */
#include "ScreenShell/HistoryScreen.h"

#include "ScreenShell/NButton.h"

#include "ResourceStore/MenuXP.h"
#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QHelpEvent>
#include <QMouseEvent>

// What the user does on the code history bar: entry clicks, hover, the buttons, the
// overflow menu and the tooltips; and where the buttons sit.

LRESULT CHistoryScreen::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kNButtonClicked) {
        OnXMSG(wParam);
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// The message has two layouts. For request -1 the text's address travels in WPARAM and LPARAM is
// 0; otherwise WPARAM holds the request and LPARAM the address. The address is that of a local
// copy, so the owner must copy the text if it needs it after the call.
void CHistoryScreen::sendCode(WPARAM request, const QString& code) const
{
    if (!m_hOwner)
        return;
    // The owner may change the entries while it handles the message: the code is a copy.
    const QString text = code;
    if (request == WPARAM(-1))
        SendMessage(m_hOwner, WM_SHELL_CODE_LINK, WPARAM(&text), 0);
    else
        SendMessage(m_hOwner, WM_SHELL_CODE_LINK, request, LPARAM(&text));
}

void CHistoryScreen::OnXMSG(WPARAM id)
{
    switch (id) {
    case kPageButton:
        ShowPopupMenu();
        break;
    // Group 0 goes with kGroupFirst and group 1 with kGroupSecond: each case moves to the other
    // group and hands the button the other id.
    case kGroupFirst:
        SetVirtualScreen(1);
        if (m_pBtnGroup)
            m_pBtnGroup->set_Image(int(kGroupSecond), 2, int(kGroupSecond));
        break;
    case kGroupSecond:
        SetVirtualScreen(0);
        if (m_pBtnGroup)
            m_pBtnGroup->set_Image(int(kGroupFirst), 2, int(kGroupFirst));
        break;
    // LPARAM carries the group number here, not a text. The bar deletes nothing itself at this
    // point.
    case kCloseButton:
        if (m_hOwner)
            SendMessage(m_hOwner, WM_SHELL_CODE_LINK, kDeleteGroup, LPARAM(m_nGroup));
        break;
    default:
        break;
    }
}

// Waits until all three buttons exist. In a bar 400 wide the Page button covers 348 to 367 and the
// Close button 369 to 399.
void CHistoryScreen::RepositionCtrls()
{
    if (!m_pBtnGroup || !m_pBtnClose || !m_pBtnPage)
        return;
    const int right = width();
    m_pBtnGroup->setGeometry(0, 3, 23, 23);
    m_pBtnPage->setGeometry(right - 52, 4, 19, 20);
    CheckBtnState();
    m_pBtnClose->setGeometry(right - 31, 0, 30, 30);
}

void CHistoryScreen::CheckBtnState()
{
    if (m_pBtnPage) {
        const int count = GetCurPageCount();
        // The button is needed once the last entry ends beyond the free strip. In a bar 400 wide
        // at scale 1 the strip ends at 351, so three entries, ending at 324, fit and a fourth,
        // ending at 424, brings the button up.
        m_pBtnPage->setVisible(count > 0 && GetPageRect(count - 1).right > GetUpdateRect().right);
    }
    UpdateToolTipText();
}

void CHistoryScreen::ShowPopupMenu()
{
    const int count = GetCurPageCount();
    if (m_nVisibleCount >= count)
        return;
    CMenuXP menu(this);
    menu.SetBasicMenuColor();
    if (!m_font.IsEmpty())
        menu.SetFont(m_font.GetFont());
    // An entry's command is its index + 1: a cancelled menu answers 0.
    for (int index = m_nVisibleCount; index < count; ++index)
        menu.AppendMenuX(MF_STRING, UINT_PTR(index + 1), GetPageByIndex(index)->GetCode());
    QWidget* anchor = m_pBtnPage ? static_cast<QWidget*>(m_pBtnPage) : this;
    const QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    const int chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x(), at.y(), m_hWnd);
    // Looked up again by index after the menu has closed, with null for an index that no longer
    // exists.
    const CHistoryPageScreen* page = chosen > 0 ? GetPageByIndex(chosen - 1) : nullptr;
    if (!page)
        return;
    const QString code = page->GetCode();
    const QString name = page->GetName();
    AddPage(code, name, -1);
    sendCode(WPARAM(-1), code);
    // Comes last because AddPage leaves the other entries inactive and the owner may have changed
    // the list meanwhile.
    SetActivePage(code);
}

void CHistoryScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(CPoint(event->position().toPoint()));
    else
        QWidget::mousePressEvent(event);
}

void CHistoryScreen::OnLButtonDown(const CPoint& point)
{
    SetTrack(1);
    CHistoryPageScreen* page = GetPageFromPoint(point);
    const CHistoryPageScreen* active = GetActivePage();
    if (page) {
        CRect close = GetPageCloseRect(page);
        // Makes the glyph easier to hit, and matches the frame that DrawCloseButton draws on
        // hover: a glyph from 313 to 320 takes clicks from 310 up to, but not including, 323.
        close.InflateRect(3, 3);
        // Adding the code again frees the entry: keep copies of its texts.
        const QString code = page->GetCode();
        const QString name = page->GetName();
        if (close.PtInRect(point)) {
            // Past this call page points to a deleted entry; only the copies may be used.
            DeletePage(code, -1);
            sendCode(kDeleteCode, code);
        } else if (page != active) {
            AddPage(code, name, -1);
            sendCode(kReloadHistory, code);
            SetActivePage(code);
        }
    }
    update();
}

void CHistoryScreen::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(CPoint(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void CHistoryScreen::OnMouseMove(const CPoint& point)
{
    if (!m_bTrack)
        SetTrack(1);
    // The hover frame is drawn with the repaint of the entries.
    barpages::TrackHover(this, m_pHoverPage, GetPageFromPoint(point), GetUpdateRect().ToQRect());
}

void CHistoryScreen::leaveEvent(QEvent* event)
{
    OnMouseLeave();
    QWidget::leaveEvent(event);
}

void CHistoryScreen::OnMouseLeave()
{
    SetTrack(0);
    // A null entry under the mouse ends the hover.
    barpages::TrackHover(this, m_pHoverPage, static_cast<CHistoryPageScreen*>(nullptr), GetUpdateRect().ToQRect());
}

// Positions shift whenever an entry is added, removed or moved to the front, so rectangle and text
// are set again for each visible index. Entries of the other groups at those indexes lose their
// tooltips, since they would cover the same places.
void CHistoryScreen::UpdateToolTipText()
{
    for (int index = 0; index < m_nVisibleCount; ++index) {
        for (int group = 0; group < kGroups; ++group) {
            if (group == m_nGroup)
                continue;
            if (const CHistoryPageScreen* hidden = GetPageByIndex2(index, group))
                DeleteToolTipText(hidden->GetId());
        }
        if (const CHistoryPageScreen* page = GetPageByIndex(index))
            m_toolTips.Set(page->GetId(), GetPageRect(index), page->GetName());
    }
}

void CHistoryScreen::AddToolTipText(const QString& text, int activate, int id, const CRect& rect)
{
    m_toolTips.Add(text, activate, id, rect);
}

void CHistoryScreen::DeleteToolTipText(int id)
{
    m_toolTips.Delete(id);
}

QString CHistoryScreen::GetToolTipText(int id) const
{
    return m_toolTips.Text(id);
}

bool CHistoryScreen::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // Help events carry a position in the widget's own coordinates, which is what the entry
    // rectangles use.
    const CHistoryPageScreen* page = GetPageFromPoint(CPoint(static_cast<QHelpEvent*>(event)->pos()));
    return m_toolTips.Show(this, event, page != nullptr, page ? page->GetId() : 0);
}

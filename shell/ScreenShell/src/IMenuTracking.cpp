/*
 * Turns mouse input and the WM_OPENPOPUP message into one tracked popup at a time. A click or the
 * message settles m_nOpen; TrackOpenItem then shows that item's popup and resets the state when it
 * ends. SwitchTo closes the shown popup and leaves a request in m_bReopen and m_wReopen, which
 * TrackOpenItem posts as WM_OPENPOPUP for OpenPopup to take up. Painting reads the same members,
 * hence the update() calls.
 */
#include "ScreenShell/IMenu.h"

#include "ResourceStore/MenuXP.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

void CIMenu::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        HandleClick(event->position().toPoint());
}

// Qt reports the second press of a quick pair as a double click; here it counts as a click of its
// own.
void CIMenu::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        HandleClick(event->position().toPoint());
}

void CIMenu::mouseMoveEvent(QMouseEvent* event)
{
    HotTrack(event->position().toPoint());
}

void CIMenu::focusOutEvent(QFocusEvent* event)
{
    // Only menu mode ends here; m_nOpen and m_bPopupOpen stay until TrackOpenItem resets them.
    m_bMenuMode = false;
    QWidget::focusOutEvent(event);
}

LRESULT CIMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_OPENPOPUP) {
        OpenPopup(wParam);
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CIMenu::ResetTracking()
{
    m_nHot = m_nOpen = m_nPending = -1;
    m_bPopupOpen = m_bMenuMode = false;
    m_bReopen = false;
    update();
}

void CIMenu::HotTrack(const QPoint& point)
{
    const int index = ItemFromPoint(point);
    // Leaving the captions keeps the last one hot.
    if (index == -1 || index == m_nHot)
        return;
    m_nHot = index;
    update();
}

bool CIMenu::HandleClick(const QPoint& point)
{
    m_bMenuMode = false;
    // Captions that do not fit are not painted, so the search stops at the first of them; its old
    // rectangle cannot be hit.
    for (int i = 0; i < m_arrRects.size() && Fits(i); ++i) {
        if (!m_arrRects.at(i).contains(point))
            continue;
        // The item can still be marked between a switch and its posted message. Clearing the mark
        // lets a message with wParam 0 find -1 and open nothing.
        if (i == m_nOpen) {
            m_nOpen = -1;
            update();
            return true;
        }
        m_nOpen = i;
        TrackOpenItem(false);
        return true;
    }
    if (m_rcChevron.isEmpty() || !m_rcChevron.contains(point))
        return false;
    if (m_nOpen == kChevron) {
        m_nOpen = -1;
        update();
        return true;
    }
    m_nOpen = kChevron;
    TrackOpenItem(false);
    return true;
}

void CIMenu::OpenPopup(WPARAM wParam)
{
    // Returns before m_bReopen is cleared, so a switch requested while a popup is up is still
    // posted when that popup ends.
    if (m_pShown)
        return;
    m_bReopen = false;
    if (wParam == 1)
        m_nOpen = m_nPending;
    if (m_nOpen != kChevron && (m_nOpen < 0 || m_nOpen >= m_arrPopups.size()))
        m_nOpen = -1;
    if (m_nOpen == -1 || (m_nOpen == kChevron && m_nFirstHidden == -1)) {
        m_nOpen = -1;
        m_bPopupOpen = m_bMenuMode = false;
        update();
        return;
    }
    TrackOpenItem(wParam == 1);
}

void CIMenu::TrackOpenItem(bool selectFirst)
{
    // The owner's handler and the popup's tracking may destroy the bar, so self is tested after
    // both before a member is touched.
    const QPointer<CIMenu> self(this);
    m_bPopupOpen = m_bMenuMode = true;
    update();
    // Kept in a local because SwitchTo may change m_nOpen while the popup is up. With the chevron
    // menu open, SwitchTo(2, 0) sets m_nOpen to 2, and a later test of m_nOpen would miss the
    // delete.
    const bool chevron = m_nOpen == kChevron;
    CMenuXP* popup = chevron ? BuildChevronMenu() : m_arrPopups.value(m_nOpen);
    if (popup) {
        m_pShown = popup;
        // A switch by key selects the first entry of the new popup, as Down would.
        if (selectFirst)
            QCoreApplication::postEvent(popup, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
        const QPoint origin = PopupOrigin(chevron ? m_rcChevron : m_arrRects.value(m_nOpen));
        // The owner sets its entries' states (rights, check marks, texts) before it shows.
        if (m_hOwner)
            SendMessage(m_hOwner, WM_INITMENUPOPUP, WPARAM(static_cast<QMenu*>(popup)), 0);
        if (!self)
            return;
        popup->TrackPopupMenu(TPM_RIGHTBUTTON, origin.x(), origin.y(), m_hOwner);
        if (!self)
            return;
        if (chevron) {
            // The hidden captions' popups are borrowed: take them out before the menu goes.
            popup->Clear(false);
            delete popup;
        }
    }
    m_pShown = nullptr;
    m_bPopupOpen = m_bMenuMode = false;
    // A switch opens the next popup once this one is gone: popups do not nest.
    if (m_bReopen)
        PostMessage(m_hWnd, WM_OPENPOPUP, m_wReopen, 0);
    else
        m_nOpen = -1;
    update();
}

// The caller frees the result. Positions restart at 0: with m_nFirstHidden 4 and six popups,
// captions 4 and 5 land at positions 0 and 1. Each popup needs a caption at the same index.
CMenuXP* CIMenu::BuildChevronMenu()
{
    if (m_nFirstHidden < 0)
        return nullptr;
    auto* menu = new CMenuXP(this);
    menu->SetFont(m_font.GetFont());
    ApplyPopupColors(menu);
    for (int i = m_nFirstHidden, position = 0; i < m_arrPopups.size(); ++i, ++position) {
        menu->InsertMenuX(UINT(position), MF_BYPOSITION | MF_POPUP,
                          reinterpret_cast<UINT_PTR>(static_cast<QMenu*>(m_arrPopups.at(i))), m_arrCaptions.at(i));
    }
    return menu;
}

QPoint CIMenu::PopupOrigin(const QRect& itemRect) const
{
    const QPoint topLeft = mapToGlobal(itemRect.topLeft());
    const QPoint bottom = mapToGlobal(QPoint(itemRect.x(), itemRect.y() + itemRect.height()));
    // A caption partly off the left edge, say at x -8 with the edge at 0, opens its popup at 0.
    return {qMax(topLeft.x(), GetWorkAreaEdge(0)), bottom.y() + 1};
}

int CIMenu::GetWorkAreaEdge(int side)
{
    // Several screens give the union of their available areas, a single one its full geometry.
    // Right and bottom lie one past the last pixel: x 0 and width 1920 give 1920.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QRect area;
    if (screens.size() > 1) {
        for (const QScreen* screen : screens)
            area |= screen->availableGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->geometry();
    }
    switch (side) {
    case 0:
        return area.x();
    case 1:
        return area.y();
    case 2:
        return area.x() + area.width();
    default:
        return area.y() + area.height();
    }
}

bool CIMenu::IsOwnPopup(const QWidget* widget) const
{
    // Without this test a null widget would match a null m_pShown.
    if (!widget)
        return false;
    if (widget == m_pShown)
        return true;
    return std::any_of(m_arrAllPopups.cbegin(), m_arrAllPopups.cend(),
                       [widget](const CMenuXP* popup) { return popup == widget; });
}

QMenu* CIMenu::InnermostMenu() const
{
    QWidget* active = QApplication::activePopupWidget();
    if (IsOwnPopup(active))
        return qobject_cast<QMenu*>(active);
    return m_pShown;
}

void CIMenu::ClosePopups()
{
    // Innermost first, so that every open submenu goes with the popup.
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* active = QApplication::activePopupWidget();
        if (!IsOwnPopup(active))
            break;
        active->close();
    }
    if (m_pShown && m_pShown->isVisible())
        m_pShown->close();
}

// Works with a TrackOpenItem still waiting on its popup, which reads the request once tracking
// returns. With openPending set, m_nOpen keeps the old item until OpenPopup copies m_nPending.
void CIMenu::SwitchTo(int item, WPARAM openPending)
{
    ClosePopups();
    m_bReopen = true;
    m_wReopen = openPending;
    if (openPending) {
        m_nPending = item;
    } else {
        m_nPending = -1;
        m_nOpen = item;
    }
    update();
}

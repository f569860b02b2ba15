/*
 * Turns Qt mouse, wheel and leave events into window messages, which WindowProc hands to the
 * mouse, scroll, timer and edit handlers. A press stores the cell's address in m_pressed and grabs
 * the mouse; moves then go to the manager as drags of that address, and the release is given to
 * the panel it was pressed in, wherever the pointer is by then. With no button down, moves only
 * track the hover. Combo boxes over cells are hooked when polished, and a selection or loss of
 * focus commits the cell beneath.
 */
#include "LadderGrid/HOGridBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellCombo.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/GridWindowManager.h"
#include "LadderGrid/ScrollBarMessages.h"
#include "LadderGrid/XeScrollBarBase.h"
#include "platform/WinStyles.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

LPARAM ClientParam(const QPointF& position)
{
    // Each coordinate keeps its sign in 16 bits, since a drag may run past the left or top edge: x
    // = -5 is packed as 0xFFFB and PointOf reads it back as -5.
    const QPoint p = position.toPoint();
    return MAKELPARAM(WORD(short(p.x())), WORD(short(p.y())));
}

CPoint PointOf(LPARAM lParam)
{
    return CPoint(short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam))));
}

// Notification codes of a combo box in WM_COMMAND.
constexpr int kSelChange = 1;
constexpr int kKillFocus = 4;

} // namespace

// ---- Qt events as messages

void CHOGridBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, ClientParam(event->position()));
    else if (event->button() == Qt::RightButton)
        WindowProc(WM_RBUTTONDOWN, MK_RBUTTON, ClientParam(event->position()));
}

void CHOGridBase::mouseMoveEvent(QMouseEvent* event)
{
    WindowProc(WM_MOUSEMOVE, 0, ClientParam(event->position()));
}

void CHOGridBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        WindowProc(WM_LBUTTONUP, 0, ClientParam(event->position()));
    else if (event->button() == Qt::RightButton)
        WindowProc(WM_RBUTTONUP, 0, ClientParam(event->position()));
}

void CHOGridBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        WindowProc(WM_LBUTTONDBLCLK, MK_LBUTTON, ClientParam(event->position()));
}

void CHOGridBase::leaveEvent(QEvent*)
{
    WindowProc(WM_MOUSELEAVE, 0, 0);
}

void CHOGridBase::wheelEvent(QWheelEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    // The wheel position is sent in screen coordinates, unlike the other mouse messages;
    // WindowProc maps it back to the grid. The turn, such as 120 or -120, goes in the high word.
    WindowProc(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(event->angleDelta().y()))),
               MAKELPARAM(WORD(short(global.x())), WORD(short(global.y()))));
}

bool CHOGridBase::event(QEvent* event)
{
    // Combo boxes over cells are hooked once they are shown (their class is complete then).
    if (event->type() == QEvent::ChildPolished)
        HookChild(static_cast<QChildEvent*>(event)->child());
    return QWidget::event(event);
}

void CHOGridBase::HookChild(QObject* child)
{
    auto* combo = qobject_cast<QComboBox*>(child);
    // A second hook on the same box would report each selection twice.
    if (!combo || m_hooked.contains(combo))
        return;
    m_hooked.insert(combo);
    // At this point the pointer serves only as a key. Removing it lets a later box at the same
    // address be hooked.
    connect(combo, &QObject::destroyed, this, [this, combo] { m_hooked.remove(combo); });
    connect(combo, &QComboBox::activated, this, [this, combo] { OnChildNotify(combo, kSelChange); });
    combo->installEventFilter(this);
}

bool CHOGridBase::eventFilter(QObject* watched, QEvent* event)
{
    // A box that is no longer visible is ignored, since hiding it can be what took the focus away.
    if (event->type() == QEvent::FocusOut && m_hooked.contains(watched)) {
        auto* combo = static_cast<QComboBox*>(watched);
        // Focus moving into the box's own list is not the end of the edit.
        if (combo->isVisible() && !combo->view()->isVisible())
            OnChildNotify(combo, kKillFocus);
    }
    return QWidget::eventFilter(watched, event);
}

// ---- messages

LRESULT CHOGridBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        OnButtonDown(0, PointOf(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        OnButtonDown(1, PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(PointOf(lParam));
        return 0;
    case WM_RBUTTONUP:
        OnRButtonUp(PointOf(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(PointOf(lParam));
        return 0;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return 0;
    case WM_MOUSEWHEEL:
        // The delta is read as a signed word, or a turn towards the user would come out as a large
        // positive number.
        OnMouseWheel(short(HIWORD(DWORD(wParam))), CPoint(mapFromGlobal(PointOf(lParam).ToQPoint())));
        return 0;
    case WM_VSCROLL:
        OnPanelScroll(wParam, lParam);
        return 0;
    case WM_TIMER:
        if (wParam == kBlinkTimer)
            OnBlinkTimer();
        return 0;
    case WM_COMMAND:
        if (auto* child = qobject_cast<QWidget*>(WindowOwner(HWND(lParam))))
            OnChildNotify(child, HIWORD(DWORD(wParam)));
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        KillTimer(m_hWnd, kBlinkTimer);
        ClearPanels();
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

// ---- the mouse state machine

void CHOGridBase::OnButtonDown(int button, CPoint point)
{
    // A press of one button is ignored while the other is down or dragging.
    if (button == 0 ? (m_bRightPressed || m_bRightDragging) : (m_bLeftPressed || m_bLeftDragging))
        return;
    // Taking the focus can end an edit in a combo box: its FocusOut comes through eventFilter and
    // commits the cell before the press is handled.
    setFocus(Qt::MouseFocusReason);
    // The window holds the mouse until the button goes up: a drag that leaves the grid still
    // ends here, and the form sees it as the ladder's (no menu of its own for the release).
    grabMouse();
    (button == 0 ? m_bLeftPressed : m_bRightPressed) = 1;
    // A press that meets no cell must not leave the last address behind for the release or a drag
    // to act on.
    m_pressed.Clear();
    if (CGridPanelBase* panel = PanelAt(point.x, point.y)) {
        if (CDNCell_Base* cell = panel->PressAt(point.x, point.y))
            m_pressed = cell->GetAddress();
        panel->InvalidatePanel(0);
    }
}

void CHOGridBase::OnMouseMove(CPoint point)
{
    m_bTrackLeave = 1;
    if (!m_pGridMan)
        return;
    if (m_bLeftPressed) {
        // The first move with the button down already counts as a drag; there is no distance to
        // cross.
        m_bLeftDragging = 1;
        m_pGridMan->TrackDrag(0, &m_pressed, point.x, point.y);
    } else if (m_bRightPressed) {
        m_bRightDragging = 1;
        m_pGridMan->TrackDrag(1, &m_pressed, point.x, point.y);
    } else {
        m_pGridMan->TrackHover(point.x, point.y, 0);
    }
}

void CHOGridBase::EndMousePress(CPoint point)
{
    if (CGridPanelBase* panel = GridPanel(m_pressed.m_nPanel)) {
        if (m_bLeftPressed)
            panel->ReleaseCell(0, point.x, point.y, m_pressed);
        panel->InvalidatePanel(0);
        // The point is taken as it is, without the panel's offset: a release away from the
        // cells ends the edits of the input row.
        if (!panel->HitTest(point.x, point.y))
            CommitEdits();
    }
    // The line is reset on the pressed cell, wherever the button comes up.
    if (m_bLeftDragging)
        if (CDNCell_Base* cell = CellAtRef(m_pressed.m_nRow, m_pressed.m_nCol, m_pressed.m_nPanel))
            cell->SetLine(0, 0, 0);
    m_bLeftDragging = 0;
    m_bLeftPressed = 0;
}

void CHOGridBase::ReleaseMouseCapture()
{
    // Another widget may hold the grab by now; only this grid's own is released.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

void CHOGridBase::OnLButtonUp(CPoint point)
{
    ReleaseMouseCapture();
    EndMousePress(point);
}

void CHOGridBase::OnRButtonUp(CPoint point)
{
    ReleaseMouseCapture();
    if (CGridPanelBase* panel = GridPanel(m_pressed.m_nPanel)) {
        // Unlike a left release, this one commits no edits.
        if (m_bRightPressed)
            panel->ReleaseCell(1, point.x, point.y, m_pressed);
        panel->InvalidatePanel(0);
    }
    if (m_bRightDragging)
        if (CDNCell_Base* cell = CellAtRef(m_pressed.m_nRow, m_pressed.m_nCol, m_pressed.m_nPanel))
            cell->SetLine(0, 0, 0);
    m_bRightDragging = 0;
    m_bRightPressed = 0;
}

void CHOGridBase::OnLButtonDblClk(CPoint point)
{
    // With the flag down, EndMousePress skips ReleaseCell, so the double click is not also handled
    // as a click. m_pressed still names the cell of the first press, because the second press
    // comes here and not to OnButtonDown.
    m_bLeftPressed = 0;
    if (CGridPanelBase* panel = GridPanel(m_pressed.m_nPanel)) {
        panel->DoubleClickCell(0, point.x, point.y, m_pressed);
        panel->InvalidatePanel(0);
    }
    EndMousePress(point);
}

void CHOGridBase::OnMouseLeave()
{
    m_bTrackLeave = 0;
    if (m_pGridMan)
        m_pGridMan->ClearHover();
}

void CHOGridBase::OnMouseWheel(int delta, CPoint client)
{
    if (delta == 0)
        return;
    if (CGridPanelBase* panel = PanelAt(client.x, client.y)) {
        // One row per notification, whatever the size of the turn.
        panel->OnScrollCode(delta > 0 ? SB_LINEUP : SB_LINEDOWN);
        panel->InvalidatePanel(0);
    }
    // The rows may have moved under a pointer that stands still, so the hover is worked out again.
    if (m_pGridMan)
        m_pGridMan->TrackHover(client.x, client.y, 1);
}

void CHOGridBase::OnPanelScroll(WPARAM wParam, LPARAM lParam)
{
    // The bar's control id is its panel's number.
    const auto* bar = dynamic_cast<const CXeScrollBarBase*>(WindowOwner(HWND(lParam)));
    if (!bar)
        return;
    if (CGridPanelBase* panel = GridPanel(int(bar->GetDlgCtrlID()))) {
        // The same layout as CHogaScrollBar::SendScrollMsg packs: the code in the low word, the
        // position in the high word. 0x00030005 is code 5 at position 3.
        panel->OnScrollCode(LOWORD(DWORD(wParam)), short(HIWORD(DWORD(wParam))));
        panel->InvalidatePanel(0);
    }
}

void CHOGridBase::OnChildNotify(QWidget* child, int code)
{
    if ((code != kSelChange && code != kKillFocus) || m_bNotifying)
        return;
    // The box is matched to its cell by place: the cell under its centre is the one being edited.
    const QPoint centre = child->geometry().center();
    const QPoint at = child->parentWidget() == this ? centre : mapFrom(child->parentWidget(), centre);
    const CGridPanelBase* panel = PanelAt(at.x(), at.y());
    if (!panel)
        return;
    const CPoint point = panel->ToPanelPoint(at.x(), at.y());
    auto* combo = dynamic_cast<CDNCell_Combo*>(panel->HitTest(point.x, point.y));
    if (!combo)
        return;
    // Committing may hide the box, which sends a FocusOut back here; the flag turns that away.
    // CommitEdits uses the same flag.
    m_bNotifying = true;
    if (code == kSelChange)
        combo->CommitSelection();
    else
        combo->CommitEdit();
    if (m_pGridMan)
        m_pGridMan->OnInputCellChanged(combo);
    m_bNotifying = false;
}

/*
 * Turns Qt events into window messages and holds the reactions of the bar to mouse, keyboard,
 * wheel, timers and its context menu. The event overrides pack their data as Win32 does and call
 * WindowProc, which calls the On... handlers here. Those handlers send SB_ codes to the parent and
 * rely on it to set the new position. A press, its repeats and a drag share m_nPressedPart,
 * m_ptCursor and m_nTrackPos, which OnButtonDown sets up and OnButtonUp brings to an end.
 */
#include "LadderGrid/XeScrollBarBase.h"

#include "Memory/MemoryImpl.h"
#include "platform/InputMessages.h"
#include "platform/WinStyles.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

LPARAM PointParam(int x, int y)
{
    // Going through short keeps the sign of coordinates outside the widget; WindowProc undoes this
    // with the same cast.
    return MAKELPARAM(WORD(short(x)), WORD(short(y)));
}

} // namespace

// ---- Qt events as messages

void CXeScrollBarBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawScrollBar(&painter);
}

void CXeScrollBarBase::resizeEvent(QResizeEvent*)
{
    WindowProc(WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(width()), WORD(height())));
}

void CXeScrollBarBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        WindowProc(WM_ENABLE, isEnabled() ? TRUE : FALSE, 0);
    QWidget::changeEvent(event);
}

void CXeScrollBarBase::focusInEvent(QFocusEvent*)
{
    WindowProc(WM_SETFOCUS, 0, 0);
}

void CXeScrollBarBase::focusOutEvent(QFocusEvent*)
{
    WindowProc(WM_KILLFOCUS, 0, 0);
}

void CXeScrollBarBase::keyPressEvent(QKeyEvent* event)
{
    WindowProc(WM_KEYDOWN, VirtualKeyOf(event->key()), 0);
}

void CXeScrollBarBase::keyReleaseEvent(QKeyEvent* event)
{
    // Qt also reports releases for a held key's auto-repeat. Passing them on would send
    // SB_ENDSCROLL between the repeated steps.
    if (!event->isAutoRepeat())
        WindowProc(WM_KEYUP, VirtualKeyOf(event->key()), 0);
}

void CXeScrollBarBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(p.x(), p.y()));
    }
}

void CXeScrollBarBase::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    WindowProc(WM_MOUSEMOVE, 0, PointParam(p.x(), p.y()));
}

void CXeScrollBarBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        WindowProc(WM_LBUTTONUP, 0, PointParam(p.x(), p.y()));
    }
}

void CXeScrollBarBase::leaveEvent(QEvent*)
{
    WindowProc(WM_MOUSELEAVE, 0, 0);
}

void CXeScrollBarBase::wheelEvent(QWheelEvent* event)
{
    const QPoint p = event->globalPosition().toPoint();
    WindowProc(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(event->angleDelta().y()))), PointParam(p.x(), p.y()));
}

void CXeScrollBarBase::contextMenuEvent(QContextMenuEvent* event)
{
    WindowProc(WM_CONTEXTMENU, WPARAM(m_hWnd.Get()), PointParam(event->globalPos().x(), event->globalPos().y()));
}

// ---- behaviour

void CXeScrollBarBase::OnKeyDown(UINT key)
{
    int code = -1;
    switch (key) {
    case VK_PRIOR:
        code = SB_PAGEUP;
        break;
    case VK_NEXT:
        code = SB_PAGEDOWN;
        break;
    case VK_END:
        code = SB_BOTTOM;
        break;
    case VK_HOME:
        code = SB_TOP;
        break;
    case VK_RIGHT:
    case VK_DOWN:
        code = SB_LINEDOWN;
        break;
    case VK_LEFT:
    case VK_UP:
        code = SB_LINEUP;
        break;
    default:
        return;
    }
    // Remembers that a scroll key went down, so OnKeyUp sends one SB_ENDSCROLL for it and none for
    // other keys. The position sent is the one before the step.
    m_bKeyScrolling = 1;
    SendScrollMsg(code, m_nPos);
}

void CXeScrollBarBase::OnKeyUp()
{
    if (!m_bKeyScrolling)
        return;
    m_bKeyScrolling = 0;
    SendScrollMsg(SB_ENDSCROLL, m_nPos);
}

void CXeScrollBarBase::SendPartCode(int part)
{
    switch (part) {
    case PartArrow1:
        SendScrollMsg(SB_LINEUP, m_nPos);
        break;
    case PartArrow2:
        SendScrollMsg(SB_LINEDOWN, m_nPos);
        break;
    case PartChannel1:
        SendScrollMsg(SB_PAGEUP, m_nPos);
        break;
    case PartChannel2:
        SendScrollMsg(SB_PAGEDOWN, m_nPos);
        break;
    default:
        break;
    }
}

void CXeScrollBarBase::OnButtonDown(CPoint point)
{
    if (m_dwStyle & WS_TABSTOP)
        setFocus(Qt::MouseFocusReason);
    m_ptCursor = point;
    m_nPressedPart = HitTest(point);
    // Makes the first mouse move of a drag send SB_THUMBTRACK even if the position is still the
    // same.
    m_bTracked = false;
    if (m_nPressedPart == PartThumb) {
        m_bDragging = 1;
        m_nTrackPos = m_nPos;
        // Distance from the thumb's leading edge to the cursor. Subtracting it in OnMouseMove
        // keeps the thumb from jumping to the cursor when the drag begins.
        m_nGrabOffset = AxisOf(point) - (m_bHorizontal ? m_layout.thumb.left : m_layout.thumb.top);
    } else if (m_nPressedPart != PartNone) {
        SendPartCode(m_nPressedPart);
        // The first step goes out at once; repeats start only after this 200 ms delay, then follow
        // every 50 ms.
        SetTimer(m_hWnd, kTimerDelay, 200);
    }
    Repaint();
}

// Reverses the offset calculation of ComputeXeScrollLayout: pixels from the end of the first
// arrow, divided by pixels per position. A ratio of 0 means there is no thumb travel, so the
// minimum is returned instead of dividing by zero.
int CXeScrollBarBase::PositionAtThumbOffset(int offset) const
{
    if (m_layout.ratio <= 0.0)
        return m_nMinPos;
    const int position = m_nMinPos + int(std::lround(offset / m_layout.ratio));
    return std::clamp(position, m_nMinPos, m_nMaxReportedPos);
}

void CXeScrollBarBase::OnMouseMove(CPoint point)
{
    // Kept for OnTimer, which has no cursor position of its own and needs it to decide whether to
    // repeat.
    m_ptCursor = point;
    if (!m_bTrackMouseLeave)
        m_bTrackMouseLeave = 1;
    const int hot = HitTest(point);
    if (hot != m_nHotPart) {
        m_nHotPart = hot;
        Repaint();
    }
    if (m_bDragging && m_layout.ratio > 0.0) {
        const int arrowEnd = m_bHorizontal ? m_layout.arrow1.right : m_layout.arrow1.bottom;
        // With a ratio of 2, an arrow end at 17 and a minimum of 0, a thumb starting at 57 and
        // pressed at 65 has a grab offset of 8. Moving to 75 gives 75 - 8 - 17 = 50 pixels, which
        // is position 25.
        const int track = PositionAtThumbOffset(AxisOf(point) - m_nGrabOffset - arrowEnd);
        if (track != m_nTrackPos || !m_bTracked) {
            m_bTracked = true;
            // Stored before the message goes out, because the parent may ask for nTrackPos while
            // handling it.
            m_nTrackPos = track;
            RecalcLayout();
            Repaint();
            SendScrollMsg(SB_THUMBTRACK, track);
        }
    }
}

void CXeScrollBarBase::StopRepeat()
{
    KillTimer(m_hWnd, kTimerDelay);
    KillTimer(m_hWnd, kTimerRepeat);
}

void CXeScrollBarBase::OnButtonUp()
{
    StopRepeat();
    const int pressed = m_nPressedPart;
    if (m_bDragging) {
        // Cleared before the message, so that a position the parent sets in reply is laid out from
        // m_nPos. If the parent sets none, the RecalcLayout below puts the thumb back to the old
        // position.
        m_bDragging = 0;
        SendScrollMsg(SB_THUMBPOSITION, m_nTrackPos);
        RecalcLayout();
    }
    m_nPressedPart = PartNone;
    // A release without a pressed part, such as one after a click beside all parts, sends nothing.
    if (pressed != PartNone)
        SendScrollMsg(SB_ENDSCROLL, m_nPos);
    Repaint();
}

void CXeScrollBarBase::OnMouseLeave()
{
    m_bTrackMouseLeave = 0;
    if (m_nHotPart != PartNone) {
        m_nHotPart = PartNone;
        Repaint();
    }
}

void CXeScrollBarBase::OnWheel(int delta)
{
    if (m_bHorizontal)
        return;
    // One line per full 120 units: -360 sends three SB_LINEDOWN and one SB_ENDSCROLL, while 60
    // sends nothing. Only vertical bars react.
    const int lines = std::abs(delta) / 120;
    if (lines == 0)
        return;
    for (int i = 0; i < lines; ++i)
        SendScrollMsg(delta > 0 ? SB_LINEUP : SB_LINEDOWN, m_nPos);
    SendScrollMsg(SB_ENDSCROLL, m_nPos);
}

void CXeScrollBarBase::OnTimer(UINT_PTR id)
{
    switch (id) {
    case kTimerDelay:
        // The delay timer serves once and hands over to the repeat timer, which runs until
        // StopRepeat.
        KillTimer(m_hWnd, kTimerDelay);
        SetTimer(m_hWnd, kTimerRepeat, 50);
        break;
    // Paging through a channel thus pauses when the thumb arrives under the cursor. The timer
    // keeps running, so repeats resume if the cursor comes back to the part.
    case kTimerRepeat:
        // Repeats only while the cursor stays on the part that was pressed.
        if (m_nPressedPart != PartNone && m_nPressedPart != PartThumb && HitTest(m_ptCursor) == m_nPressedPart)
            SendPartCode(m_nPressedPart);
        break;
    case kTimerBlink:
        m_bFocusPhase = m_bFocusPhase ? 0 : 1;
        Repaint();
        break;
    default:
        break;
    }
}

QMenu* CXeScrollBarBase::BuildContextMenu()
{
    auto* menu = new QMenu(this);
    const bool h = m_bHorizontal != 0;
    auto add = [this, menu](const char* text, UINT id) {
        QAction* action = menu->addAction(CMemoryImpl::I18NScreen(QString::fromLatin1(text)));
        action->setData(id);
        // The choice returns to the bar as WM_COMMAND and ends in OnCommand, like a command from a
        // native menu.
        QObject::connect(action, &QAction::triggered, this, [this, id] { SendMessage(m_hWnd, WM_COMMAND, id, 0); });
    };
    add("Scroll Here", CmdScrollHere);
    menu->addSeparator();
    add(h ? "Left Edge" : "Top", CmdTop);
    add(h ? "Right Edge" : "Bottom", CmdBottom);
    menu->addSeparator();
    add(h ? "Page Left" : "Page Up", CmdPageUp);
    add(h ? "Page Right" : "Page Down", CmdPageDown);
    menu->addSeparator();
    add(h ? "Scroll Left" : "Scroll Up", CmdScrollUp);
    add(h ? "Scroll Right" : "Scroll Down", CmdScrollDown);
    return menu;
}

// The system's own scroll-bar menu has no counterpart here, so the bar always shows the
// menu it builds itself.
void CXeScrollBarBase::OnContextMenu(CPoint screenPoint)
{
    // popup returns at once, so the point is stored in client coordinates for a later
    // CmdScrollHere.
    m_ptMenu = CPoint(mapFromGlobal(screenPoint.ToQPoint()));
    QMenu* menu = BuildContextMenu();
    // Each call builds a new menu; without this attribute they would pile up as children of the
    // bar.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(screenPoint.ToQPoint());
}

void CXeScrollBarBase::OnCommand(UINT id)
{
    int code = -1;
    int position = m_nPos;
    switch (id) {
    case CmdScrollUp:
        code = SB_LINEUP;
        break;
    case CmdScrollDown:
        code = SB_LINEDOWN;
        break;
    case CmdPageUp:
        code = SB_PAGEUP;
        break;
    case CmdPageDown:
        code = SB_PAGEDOWN;
        break;
    case CmdScrollHere: {
        const int arrowEnd = m_bHorizontal ? m_layout.arrow1.right : m_layout.arrow1.bottom;
        const int thumbLength = m_bHorizontal ? m_layout.thumb.Width() : m_layout.thumb.Height();
        code = SB_THUMBPOSITION;
        // Aims the middle of the thumb at the clicked point. With an arrow end at 17, a thumb of
        // 40 and a ratio of 2, a click at 117 gives 117 - 17 - 20 = 80 pixels, 40 positions above
        // the minimum.
        position = PositionAtThumbOffset(AxisOf(m_ptMenu) - arrowEnd - thumbLength / 2);
        break;
    }
    case CmdTop:
        code = SB_TOP;
        break;
    case CmdBottom:
        code = SB_BOTTOM;
        break;
    default:
        return;
    }
    SendScrollMsg(code, position);
    SendScrollMsg(SB_ENDSCROLL, m_nPos);
}

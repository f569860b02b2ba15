/*
 * Turns Qt key, mouse and wheel events into the numbers and MSG structures that Windows-style
 * handlers expect. Keys go from a Qt code to a virtual key, and from there to a scan code for a
 * key message's lParam. PreTranslatedMessageOf is the entry for events on their way to a widget:
 * it drops repeated deliveries of one event, using the CInputSeen its caller keeps between calls,
 * and fills the message. A false result means there is no message to handle, though some fields
 * may already be written.
 */
#include "platform/InputMessages.h"

#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

UINT VirtualKeyOf(int key)
{
    // Qt's codes for these keys are their ASCII codes, and so are the virtual keys, so no table is
    // needed.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return UINT(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + UINT(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    // Qt reports Shift+Tab as Backtab; Windows knows one Tab key with Shift held.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    default:
        // Zero stands for no virtual key; PreTranslatedMessageOf makes no message from it.
        return 0;
    }
}

UINT ScanCodeOf(UINT virtualKey)
{
    // The rows of the keyboard, left to right, from their first scan code.
    static constexpr struct {
        const char* keys;
        UINT first;
    } kRows[] = {{"1234567890", 0x02}, {"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}};
    for (const auto& row : kRows) {
        for (UINT i = 0; row.keys[i]; ++i) {
            // Letters and digits compare directly as virtual keys: 'E' is at index 2 of the row
            // from 0x10, giving 0x12.
            if (UINT(row.keys[i]) == virtualKey)
                return row.first + i;
        }
    }
    // F1 to F10 run on from 0x3B to 0x44; F11 and F12 lie apart and have cases below.
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 10)
        return 0x3B + (virtualKey - VK_F1);
    switch (virtualKey) {
    case VK_F1 + 10: return 0x57;
    case VK_F1 + 11: return 0x58;
    case VK_ESCAPE: return 0x01;
    case VK_BACK: return 0x0E;
    case VK_TAB: return 0x0F;
    case VK_RETURN: return 0x1C;
    case VK_CONTROL: return 0x1D;
    case VK_SHIFT: return 0x2A;
    case VK_MENU: return 0x38;
    case VK_SPACE: return 0x39;
    case VK_HOME: return 0x47;
    case VK_UP: return 0x48;
    case VK_PRIOR: return 0x49;
    case VK_LEFT: return 0x4B;
    case VK_RIGHT: return 0x4D;
    case VK_END: return 0x4F;
    case VK_DOWN: return 0x50;
    case VK_NEXT: return 0x51;
    case VK_INSERT: return 0x52;
    case VK_DELETE: return 0x53;
    default: return 0;
    }
}

LPARAM KeyMessageData(const QKeyEvent* event)
{
    const UINT key = VirtualKeyOf(event->key());
    // The low word is a repeat count of 1 and the scan code starts at bit 16: Left (0x4B) gives
    // 0x004B0001.
    LPARAM data = 1 | LPARAM(ScanCodeOf(key)) << 16;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // These keys share scan codes with the keypad, so bit 24, the extended-key flag, tells them
    // apart: the Left key beside the keypad gives 0x014B0001.
    if (!keypad && ((key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE))
        data |= LPARAM(1) << 24;
    // Bit 30 says the key was already down before this message.
    if (event->isAutoRepeat())
        data |= LPARAM(1) << 30;
    return data;
}

WORD MouseKeyState(const QSinglePointEvent* event)
{
    WORD keys = 0;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ControlModifier)
        keys |= MK_CONTROL;
    if (modifiers & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    // The buttons held after the event: a press includes its own button, a release no longer does.
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    return keys;
}

namespace {

constexpr UINT kWmMButtonDblClk = 0x0209;

LPARAM pointParam(const QPoint& point)
{
    // Going through short keeps negative coordinates: -5 becomes 0xFFFB, which reads back as -5
    // when taken as a signed word.
    return MAKELPARAM(WORD(short(point.x())), WORD(short(point.y())));
}

} // namespace

bool MouseMessageOf(QSinglePointEvent* event, MSG& message)
{
    message.wParam = MouseKeyState(event);
    message.pt = POINT{int(event->globalPosition().x()), int(event->globalPosition().y())};
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        // A purely sideways turn has y 0 and passes its x amount instead.
        const int amount = delta.y() != 0 ? delta.y() : delta.x();
        message.message = WM_MOUSEWHEEL;
        // The keys stay in the low word and the signed amount goes above them: -120 is stored as
        // 0xFF88.
        message.wParam = MAKEWPARAM(WORD(message.wParam), WORD(short(amount)));
        // Wheel messages carry screen coordinates, while the button messages below use the
        // receiving widget's own.
        message.lParam = pointParam(wheel->globalPosition().toPoint());
        return true;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    message.lParam = pointParam(mouse->position().toPoint());
    const Qt::MouseButton button = mouse->button();
    // The index picks the same button's entry in the three tables below; other buttons, and moves,
    // which have none, end at -1.
    const int base = button == Qt::LeftButton ? 0 : button == Qt::RightButton ? 1 : button == Qt::MiddleButton ? 2 : -1;
    if (base < 0)
        return false;
    static const UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static const UINT kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static const UINT kDouble[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, kWmMButtonDblClk};
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        message.message = kDown[base];
        return true;
    case QEvent::MouseButtonRelease:
        message.message = kUp[base];
        return true;
    case QEvent::MouseButtonDblClick:
        message.message = kDouble[base];
        return true;
    default:
        return false;
    }
}


bool CInputSeen::FirstSight(const QSinglePointEvent* event)
{
    // Events made by the program itself pass without being recorded, so they cannot hide a real
    // one.
    if (!event->spontaneous())
        return true;
    const int type = int(event->type());
    // Qt offers an ignored mouse event to the parent widgets in turn; such copies agree in type,
    // time and screen position. Local positions differ per widget and would not match.
    if (type == m_type && event->timestamp() == m_timestamp && event->globalPosition() == m_position)
        return false;
    m_type = type;
    m_timestamp = event->timestamp();
    m_position = event->globalPosition();
    return true;
}

bool PreTranslatedMessageOf(QWidget* host, QWidget* receiver, QEvent* event, CInputSeen& seen, MSG& message)
{
    message.hwnd = WindowFromObject(receiver);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Qt hands an unused key on to the parent widgets; only its first receiver counts.
        QWidget* focus = QApplication::focusWidget();
        // With no focus, or focus outside the host, the host itself counts as first receiver.
        QWidget* first = focus && (focus == host || host->isAncestorOf(focus)) ? focus : host;
        if (receiver != first)
            return false;
        message.message = WM_KEYDOWN;
        message.wParam = VirtualKeyOf(static_cast<QKeyEvent*>(event)->key());
        message.lParam = 0;
        return message.wParam != 0;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: {
        auto* input = static_cast<QSinglePointEvent*>(event);
        // The order matters: FirstSight records the event even when MouseMessageOf then turns it
        // down, and a repeat never reaches the conversion.
        return seen.FirstSight(input) && MouseMessageOf(input, message);
    }
    default:
        return false;
    }
}

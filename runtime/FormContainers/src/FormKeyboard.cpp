// The form's look at keys, characters and mouse input before the windows they are for:
// Escape-close, the script's "OnKeyDown", the form's own keys (help, the tab walk), and the
// mouse input of windowless children in the container base.
#include "FormContainers/StdFormContainer.h"

#include "FormInputFilter.h"
#include "FormWnd.h"

#include "DataKeeper/MenuStore.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/FormMessages.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

using formcontainers::kVkDivide;
using formcontainers::kVkMultiply;

namespace {

// The screen F1 asks for, with the form's TR code as its argument.
const QString kHelpScreen = QStringLiteral("HELP");

// What a script event answers to consume the key.
bool Consumes(const QString& answer)
{
    return answer == QLatin1String("1") || answer == QLatin1String("True");
}

} // namespace

int CCtrlContainerBase::PreTranslateMessage(MSG* message)
{
    if (message && message->message >= WM_MOUSEMOVE && message->message <= WM_RBUTTONDBLCLK)
        MouseProcWindowLessChild(message);
    return 0;
}

int CStdFormContainer::PreTranslateInput(MSG* message, Qt::KeyboardModifiers modifiers)
{
    // The script may close the form while it looks at the key.
    const QPointer<CFormWnd> alive(m_pWnd);
    const std::optional<Qt::KeyboardModifiers> previous = m_inputModifiers;
    m_inputModifiers = modifiers;
    const int consumed = PreTranslateMessage(message);
    if (alive)
        m_inputModifiers = previous;
    return consumed;
}

Qt::KeyboardModifiers CStdFormContainer::KeyModifiers() const
{
    return m_inputModifiers ? *m_inputModifiers : QGuiApplication::queryKeyboardModifiers();
}

int CStdFormContainer::PreTranslateMessage(MSG* message)
{
    if (!message)
        return 0;
    // Qt shows the tooltips of the form's tools without a relay of the input.
    QString answer;
    switch (message->message) {
    case WM_KEYDOWN:
    case WM_CHAR: {
        if (message->wParam == VK_ESCAPE)
            RequestEscapeClose();
        const int control = (KeyModifiers() & Qt::ControlModifier) ? 1 : 0;
        // Every key would make a log line: the event goes unlogged.
        if (EventCallNoLog(QStringLiteral("OnKeyDown"), &answer, QStringLiteral("iii"), int(message->wParam), 0,
                           control)
            && Consumes(answer))
            return 1;
        if (ProcessKeyDown(message))
            return 1;
        break;
    }
    case WM_SYSKEYDOWN:
        if (EventCallNoLog(QStringLiteral("OnKeyDown"), &answer, QStringLiteral("iii"), int(message->wParam), 1, 0)
            && Consumes(answer))
            return 1;
        break;
    case WM_RBUTTONUP:
        // The screen's context menu (linked screens, user menu, the controls' entries).
        if (OnRButtonUpMenu(CPoint(message->pt)))
            return 1;
        break;
    default:
        break;
    }
    return CCtrlContainerBase::PreTranslateMessage(message);
}

int CStdFormContainer::ProcessKeyDown(MSG* message)
{
    if (!message || message->message != WM_KEYDOWN)
        return 0;
    const Qt::KeyboardModifiers modifiers = KeyModifiers();
    if (modifiers & Qt::ControlModifier)
        return 0;
    // The window the key is for; a widget without a handle of its own is the focused one.
    QWidget* target = message->hwnd ? WidgetOf(message->hwnd) : QApplication::focusWidget();
    switch (message->wParam) {
    case VK_F1: {
        // F1 asks for the screen's help where the installation has a help screen; the key
        // goes on either way, to the main window, whose F1 is the first virtual screen. The
        // help opens once the key has gone its way, so that the new screen's focus does not
        // take the key from the main window.
        CMenuStore* menu = m_pApplication ? m_pApplication->GetMenu() : nullptr;
        if (menu && menu->FindByTrCode(kHelpScreen)) {
            IApplication* application = m_pApplication;
            QTimer::singleShot(0, m_pWnd, [application, trCode = GetTrCode()] {
                application->OpenScreen(WindowFromObject(application->GetMainWnd()), kHelpScreen, trCode, 0);
            });
        }
        return 0;
    }
    case kVkMultiply:
        return DoNextTab();
    case kVkDivide:
        return DoPrevTab();
    case VK_TAB: {
        CCtrlBase* owner = ControlAbove(target, GetCtrlWindow());
        if (owner && owner->NeedTabKey())
            return 0;
        return (modifiers & Qt::ShiftModifier) ? DoPrevTab() : DoNextTab();
    }
    case VK_DOWN:
    case VK_UP: {
        CCtrlBase* owner = ControlAbove(target, GetCtrlWindow());
        if (owner && owner->NeedUpDownKey())
            return 0;
        return message->wParam == VK_DOWN ? DoNextTab() : DoPrevTab();
    }
    default:
        return 0;
    }
}

CCtrlBase* CStdFormContainer::ControlAbove(QWidget* widget, QWidget* last)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (const HWND handle = WindowFromObject(w)) {
            if (CCtrlBase* control = GetControl(handle))
                return control;
        }
        // The hosting frame or dialog ends the walk.
        if (w == last || w->isWindow() || dynamic_cast<IFormFrame*>(w))
            break;
    }
    return nullptr;
}

// ---- Escape-close

void CStdFormContainer::RequestEscapeClose()
{
    // The key and its character ask once.
    if (m_bEscapePending || !m_hWnd)
        return;
    m_bEscapePending = PostMessage(m_hWnd, WM_FORM_ESCAPE) != FALSE;
}

LRESULT CStdFormContainer::OnEscape()
{
    m_bEscapePending = false;
    const QString setting = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ESCClose"),
                                                    QStringLiteral("ESCClose"));
    if (!setting.startsWith(QLatin1Char('1')) || m_bCloseLock)
        return 0;
    HWND host = 0;
    if (m_pFormDlg) {
        host = m_pFormDlg->GetHwnd();
    } else {
        IFormFrame* frame = nullptr;
        GetTopMostParent(&frame);
        host = frame ? frame->GetHwnd() : 0;
    }
    if (host)
        PostMessage(host, WM_CLOSE);
    return 0;
}

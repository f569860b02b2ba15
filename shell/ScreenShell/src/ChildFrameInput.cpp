// The screen frame's input: keys, wheel and buttons of everything inside the frame seen
// before the widgets (Esc close, Ctrl+W, Ctrl+wheel zoom), the borders that the resize
// type forbids, and the caption's double-click.
#include "ScreenShell/ChildFrame.h"

#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ScreenShellView.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/InputMessages.h"
#include "platform/PreTranslateChain.h"
#include "platform/WinStyles.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The zoom step of one turn of the wheel with Ctrl held.
constexpr double kWheelZoomStep = 0.05;

bool isBorder(int hitTest)
{
    return hitTest >= HTLEFT && hitTest <= HTBOTTOMRIGHT;
}

} // namespace

void CChildFrame::JoinPreTranslateChain()
{
    // The frame sees the input of everything inside it after the forms in it and before
    // the main frame.
    CPreTranslateChain::Register(this, [this](QWidget* receiver, QEvent* event, CPreTranslateChain::Pass pass) {
        if (pass != CPreTranslateChain::Pass::Input)
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Ctrl+W copies the screen: no shortcut (the window menu's Close) takes it first.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_W && (key->modifiers() & Qt::ControlModifier))
                event->accept();
            return false;
        }
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::MouseButtonPress:
            return PreTranslateInput(receiver, event) != FALSE;
        default:
            return false;
        }
    });
}

BOOL CChildFrame::PreTranslateInput(QWidget* receiver, QEvent* event)
{
    MSG message;
    if (!ToMessage(receiver, event, message))
        return FALSE;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (event->type() == QEvent::KeyPress)
        modifiers = static_cast<QKeyEvent*>(event)->modifiers();
    return PreTranslateFrameMessage(&message, modifiers);
}

bool CChildFrame::ToMessage(QWidget* receiver, QEvent* event, MSG& message)
{
    // A click on the frame's own caption or border is no input of the screen.
    if (event->type() == QEvent::MouseButtonPress && receiver == this)
        return false;
    // The message's point (pt) is the one on the screen.
    return PreTranslatedMessageOf(this, receiver, event, m_lastInput, message);
}

BOOL CChildFrame::PreTranslateFrameMessage(MSG* message, Qt::KeyboardModifiers modifiers)
{
    // A dialog attached to the screen decides alone.
    if (m_pComDialog) {
        if (auto* dialogFrame = dynamic_cast<IFormFrame*>(m_pComDialog))
            return dialogFrame->PreTranslateMessage(message);
    }
    switch (message->message) {
    case WM_KEYDOWN:
        if (message->wParam == 'W' && (modifiers & Qt::ControlModifier)) {
            OnCopyImage();
            return TRUE;
        }
        if (message->wParam == VK_ESCAPE && !m_nDisableStandalone) {
            const QString escClose =
                CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ESCClose"),
                                        QStringLiteral("ESCClose"));
            if (escClose.startsWith(QLatin1Char('1')))
                PostMessage(GetSafeHwnd(), WM_CLOSE);
            return TRUE;
        }
        return FALSE;
    case WM_LBUTTONDOWN:
        // The form hears of every click inside it, with the point on the screen.
        if (IFormCtrl* form = GetFormCtrlCached()) {
            if (const HWND formWindow = form->GetFormHwnd())
                SendMessage(formWindow, WM_LBUTTONDOWN, message->wParam,
                            MAKELPARAM(WORD(short(message->pt.x)), WORD(short(message->pt.y))));
        }
        return FALSE;
    case WM_MOUSEWHEEL: {
        if (!(LOWORD(message->wParam) & MK_CONTROL) || m_nDisableZoom == 1)
            return FALSE;
        const short delta = short(HIWORD(message->wParam));
        const double step = delta > 0 ? kWheelZoomStep : -kWheelZoomStep;
        ZoomBy(step, step, 1);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// ---- borders and caption

int CChildFrame::HitTest(const QPoint& position) const
{
    const QMargins margins = contentsMargins();
    const int x = position.x();
    const int y = position.y();
    if (isMaximized() || isMinimized())
        return y < margins.top() ? HTCAPTION : HTCLIENT;
    // The corners reach as far along the borders as the caption is high.
    const int border = margins.left();
    const int corner = margins.top();
    const int w = width();
    const int h = height();
    const bool left = x < border;
    const bool right = x >= w - border;
    const bool top = y < border;
    const bool bottom = y >= h - border;
    if (!(left || right || top || bottom))
        return y < margins.top() ? HTCAPTION : HTCLIENT;
    const bool nearLeft = x < corner;
    const bool nearRight = x >= w - corner;
    const bool nearTop = y < corner;
    const bool nearBottom = y >= h - corner;
    if ((top && nearLeft) || (left && nearTop))
        return HTTOPLEFT;
    if ((top && nearRight) || (right && nearTop))
        return HTTOPRIGHT;
    if ((bottom && nearLeft) || (left && nearBottom))
        return HTBOTTOMLEFT;
    if ((bottom && nearRight) || (right && nearBottom))
        return HTBOTTOMRIGHT;
    if (top)
        return HTTOP;
    if (bottom)
        return HTBOTTOM;
    return left ? HTLEFT : HTRIGHT;
}

bool CChildFrame::IsBorderBlocked(int hitTest)
{
    if (!isBorder(hitTest))
        return false;
    IFormCtrl* form = GetFormCtrlCached();
    if (!form || !GetActiveForm())
        return false;
    if (m_bCannotResize)
        return true;
    switch (form->GetResizeType()) {
    case RESIZE_HORIZONTAL:
        return hitTest != HTLEFT && hitTest != HTRIGHT;
    case RESIZE_VERTICAL:
        return hitTest != HTTOP && hitTest != HTBOTTOM;
    case RESIZE_FIXED:
        return true;
    default:
        return false;
    }
}

void CChildFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        m_bBorderBlocked = IsBorderBlocked(HitTest(event->position().toPoint())) ? 1 : 0;
        if (m_bBorderBlocked) {
            setCursor(Qt::ForbiddenCursor);
            event->accept();
            return;
        }
    }
    CShellChildFrame::mouseMoveEvent(event);
}

void CChildFrame::mousePressEvent(QMouseEvent* event)
{
    m_bCaptionDrag = event->button() == Qt::LeftButton && HitTest(event->position().toPoint()) == HTCAPTION ? 1 : 0;
    if (IsBorderBlocked(HitTest(event->position().toPoint()))) {
        m_bBorderBlocked = 1;
        setCursor(Qt::ForbiddenCursor);
        event->accept();
        return;
    }
    CShellChildFrame::mousePressEvent(event);
}

void CChildFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bCaptionDrag = 0;
    CShellChildFrame::mouseReleaseEvent(event);
}

void CChildFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (HitTest(event->position().toPoint()) == HTCAPTION && GetActiveForm()) {
        const int toMaximize = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                                                       QStringLiteral("TitleDblClickToMAX"), QStringLiteral("1"))
                                   .toInt();
        if (toMaximize == 0) {
            event->accept();
            return;
        }
        if (m_nReportMaximize && m_pMainFrame)
            SendMessage(m_pMainFrame->GetSafeHwnd(), WM_SHELL_SYSCMD_CHILD, SC_MAXIMIZE, 0);
        if (m_pMainFrame)
            m_pMainFrame->SetVScreenMaxState(m_nVirtualScreen, true);
    }
    CShellChildFrame::mouseDoubleClickEvent(event);
}

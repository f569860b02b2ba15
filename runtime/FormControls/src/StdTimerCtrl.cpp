/*
 * Turns the timer messages of the control's window into the OnTimer script event. Create makes a
 * label to own the window handle and starts the timer if the interval, the enable flag and run
 * mode allow it; WindowProc then receives each WM_TIMER. A changed interval or precision goes
 * through Restart, a changed enable flag through setEnable, and both stop the running timer first.
 * A zero m_nTimerId means that no timer is running.
 */
#include "FormControls/StdTimerCtrl.h"

#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "CtrlTimers.h"
#include "CtrlWindowOps.h"
#include "MemberProperty.h"
#include "LinkPublish.h"

#include <QLabel>

using namespace formcontrols;

CStdTimerCtrl::CStdTimerCtrl()
{
    // A timer runs only once it is switched on.
    m_bEnable = 0;
    DefineClass(QStringLiteral("{D610BCA4-199A-451c-A1CB-6724EF2F9B0B}"), QStringLiteral("Standard.TimerCtrl.1"));
}

CStdTimerCtrl::~CStdTimerCtrl()
{
    DeleteWindow();
}

void CStdTimerCtrl::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    using C = CStdTimerCtrl;
    const QString look = QStringLiteral("Appearance");
    AddMemberProperty(*this, "Interval", look, "s", 1, &C::m_nInterval, &C::Restart, {}, {},
                      "Timer Interval Second");
    AddMemberProperty(*this, "Precision", look, "i", 3, &C::m_nPrecision, &C::Restart, "Second\nMilliSecond\n", {},
                      "Timer Precision");
    AddEvent("OnTimer", "(self)", "tiemr event");
}

UINT CStdTimerCtrl::Period() const
{
    // The result is in milliseconds: an interval of 5 gives 5 with precision 1 and 5000 otherwise.
    return UINT(m_nPrecision == 1 ? m_nInterval : m_nInterval * 1000);
}

void CStdTimerCtrl::DeleteWindow()
{
    if (m_pWindow) {
        // StopTimer needs the window handle, so it must run before the window is detached.
        StopTimer();
        DetachWindow();
    }
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdTimerCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kTimerLogSource);
    if (!holder)
        return 0;
    auto* window = new QLabel(QStringLiteral("Timer"), holder);
    window->setFrameShape(QFrame::Box);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    m_pWindow = window;
    AttachWindow(window, this, QStringLiteral("STATIC"));
    if (m_nInterval > 0 && m_bEnable && IsRunMode())
        StartTimer();
    ApplyFont(window, m_ZoomFont);
    // Seen only in the designer.
    window->setVisible(!IsRunMode());
    return 1;
}

LRESULT CStdTimerCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        // A tick that arrives while the form is still loading is dropped, not kept for later.
        if (wParam == kTimerId && !FormLoading(*this))
            EventCallNoLog(QStringLiteral("OnTimer"), nullptr, QString());
        return 0;
    case WM_DESTROY:
        if (m_nInterval > 0)
            StopTimer();
        break;
    default:
        break;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CStdTimerCtrl::StartTimer()
{
    if (!m_hWnd)
        return;
    StartCtrlTimer(m_hWnd, kTimerId, Period());
    m_nTimerId = kTimerId;
}

void CStdTimerCtrl::StopTimer()
{
    if (m_nTimerId && m_hWnd)
        StopCtrlTimer(m_hWnd, m_nTimerId);
    // Clearing the id makes a second stop harmless, as when DeleteWindow runs before any start.
    m_nTimerId = 0;
}

void CStdTimerCtrl::Restart()
{
    if (!m_pWindow)
        return;
    StopTimer();
    // Enable is not asked: a script that sets the interval wants the timer to run.
    if (m_nInterval != 0)
        StartTimer();
}

int CStdTimerCtrl::setEnable(const QString& text)
{
    // Stopping first means a repeated enable begins a fresh period; the timer starts again only if
    // all four conditions hold.
    StopTimer();
    m_bEnable = CUtilFunc::ToInt(text);
    if (m_nInterval > 0 && m_bEnable && IsRunMode() && m_pWindow)
        StartTimer();
    return 1;
}

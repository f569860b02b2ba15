// The main frame's window timers: the channel-manager watch, the step-out lock, the user
// alarms, the reopening of all screens, the memory trim, the screens of the current
// virtual screen, the hourly layout copy, and the idle counter behind every tick.
#include "ScreenShell/MainFrame.h"

#include "LinkRecord.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "RuntimeInterfaces/IScript.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "CommonKit/ITypeImpl.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMdiArea>
#include <QThread>

#include <malloc.h>

namespace {

constexpr UINT kAutoSavePeriodMs = 3600000;
// The idle event is raised every this many timer ticks.
constexpr int kIdleEventTicks = 60;

// The time of the last key or mouse input of the process, for the step-out lock.
class InputClock : public QObject {
public:
    InputClock() { m_since.start(); }
    qint64 MillisecondsSinceInput() const { return m_since.elapsed(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            m_since.restart();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QElapsedTimer m_since;
};

InputClock* inputClock()
{
    static InputClock* clock = [] {
        auto* made = new InputClock;
        if (qApp) {
            made->setParent(qApp);
            qApp->installEventFilter(made);
        }
        return made;
    }();
    return clock;
}

int stepOutMinutes()
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                                   QStringLiteral("StepOutTime"), QString())
        .trimmed()
        .toInt();
}

} // namespace

void CMainFrame::OnTimer(UINT_PTR id)
{
    switch (id) {
    case TM_CAPTION_CLOCK:
        RefreshCaptionClock();
        break;
    case TM_CHECK_CONNECT:
        OnLinkWatchTick();
        break;
    case TM_STEP_OUT:
        if (inputClock()->MillisecondsSinceInput() >= qint64(stepOutMinutes()) * 60000) {
            KillTimer(m_hWnd, TM_STEP_OUT);
            EnterLockMode();
        }
        break;
    case TM_USER_ALARM:
        CheckUserAlarm();
        break;
    case TM_RERUN_SCREENS:
        KillTimer(m_hWnd, m_nCloseTimer);
        m_nCloseTimer = 0;
        SaveLastLayoutAndCloseAll();
        QThread::msleep(1000);
        RestoreLastLayout();
        break;
    case TM_TRIM_MEMORY:
        // Hands freed heap memory back to the system.
        malloc_trim(0);
        break;
    case TM_SHOW_VSCREEN:
        KillTimer(m_hWnd, TM_SHOW_VSCREEN);
        ShowScreensOfCurrentVScreen();
        break;
    case TM_AUTOSAVE_LAYOUT:
        KillTimer(m_hWnd, TM_AUTOSAVE_LAYOUT);
        SaveFormsLayout(CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/LastFormLayout.xml.asav"));
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LayoutState"), QStringLiteral("Loaded"));
        SetTimer(m_hWnd, TM_AUTOSAVE_LAYOUT, kAutoSavePeriodMs);
        break;
    default:
        break;
    }
    AdvanceIdleCounter();
}

void CMainFrame::AdvanceIdleCounter()
{
    // The application keeps the counter as its user value; input sets it back to 0.
    if (!g_pApplication)
        return;
    const int idle = g_pApplication->GetUserValue() + 1;
    g_pApplication->SetUserValue(idle);
    if (idle % kIdleEventTicks == 0)
        CallApplicationScript(QStringLiteral("Application_OnIdle"), idle, true);
}

void CMainFrame::CallApplicationScript(const QString& function, int argument, bool withArgument)
{
    ITypeImpl* object = g_pApplication
        ? g_pApplication->GetGlobalObject(QStringLiteral("Application"), QStringLiteral("Python"))
        : nullptr;
    IScript* script = object ? object->GetScript() : nullptr;
    if (!script)
        return;
    void* result = nullptr;
    if (withArgument)
        script->CallFunction(function, object->GetName(), result, u"i", argument);
    else
        script->CallFunction(function, object->GetName(), result, u"");
    if (result)
        script->FreeValue(result);
}

void CMainFrame::StartStepOutTimer(int restart)
{
    inputClock();
    if (restart)
        KillTimer(m_hWnd, TM_STEP_OUT);
    if (stepOutMinutes() > 0)
        SetTimer(m_hWnd, TM_STEP_OUT, 1000);
}

void CMainFrame::CloseModalWindows()
{
    // Each modal window is cancelled in turn, until the active window is the frame or a
    // screen's frame.
    for (int guard = 0; guard < 64; ++guard) {
        QWidget* active = QApplication::activeModalWidget();
        if (!active || active == this || dynamic_cast<IFormFrame*>(active))
            break;
        const HWND handle = WindowFromObject(active);
        if (handle)
            SendMessage(handle, WM_COMMAND, IDCANCEL, 0);
        if (QApplication::activeModalWidget() == active)
            active->close();
    }
}

void CMainFrame::ShowScreensOfCurrentVScreen()
{
    if (!m_wndMDIClient->currentSubWindow())
        return;
    const QList<QMdiSubWindow*> windows = m_wndMDIClient->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    if (g_bScreensMaximized)
        windows.first()->showMaximized();
    for (QMdiSubWindow* window : windows) {
        auto* frame = dynamic_cast<CShellChildFrame*>(window);
        if (!frame)
            continue;
        frame->setVisible(frame->GetVirtualScreen() == m_nCurVScreen);
    }
    auto* first = dynamic_cast<CShellChildFrame*>(windows.first());
    IFormCtrl* form = first ? first->GetActiveForm() : nullptr;
    if (form && form->GetFormHwnd())
        PostMessage(form->GetFormHwnd(), WM_USER + 23, 0, 0);
}

// The form's script methods that tell a script where it runs (its TR code, argument,
// window, script modules) and act on its window: cursor, focused control, drawing and
// close locks, window order and caption.
#include "FormContainers/StdFormContainer.h"

#include "FormMethodArgs.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "RuntimeInterfaces/IScript.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/Window.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

using formcontainers::UnpackArgs;

namespace {

const QString kProjectName = QStringLiteral("ZORA");

// The window that MoveTopMost and BringWindowToTop act on: the first hosting frame above
// the form window, else the outermost window above it; null without a parent window.
QWidget* OrderedWindow(QWidget* formWindow)
{
    QWidget* outermost = nullptr;
    for (QWidget* w = formWindow ? formWindow->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (dynamic_cast<IFormFrame*>(w))
            return w;
        outermost = w;
    }
    return outermost;
}

// The script module of a form's engine as a result; nothing without an engine.
int ReturnModule(IScript* engine, void*& result)
{
    if (engine)
        result = engine->GetModule();
    return 1;
}

} // namespace

int CStdFormContainer::fnGetTrCode(void*, const QString&, void*& result)
{
    SetResultText(GetTrCode(), result);
    return 1;
}

int CStdFormContainer::fnGetFormArgument(void*, const QString&, void*& result)
{
    SetResultText(GetFormArg(), result);
    return 1;
}

int CStdFormContainer::fnGetFormHwnd(void*, const QString&, void*& result)
{
    if (!m_hWnd)
        return 0;
    SetResultText(QString::asprintf("0x%08x", unsigned(m_hWnd)), result);
    return 1;
}

int CStdFormContainer::fnGetModule(void*, const QString&, void*& result)
{
    return ReturnModule(GetScript(), result);
}

int CStdFormContainer::fnGetParentModule(void*, const QString&, void*& result)
{
    if (CCtrlBase* parent = GetParentControl())
        ReturnModule(parent->GetScript(), result);
    return 1;
}

int CStdFormContainer::fnGetTopmostForm(void*, const QString&, void*& result)
{
    QWidget* mainWindow = m_pApplication ? m_pApplication->GetMainWnd() : nullptr;
    const HWND main = mainWindow ? WindowFromObject(mainWindow) : HWND(0);
    // The main frame answers with the form of its active screen.
    auto* active = main ? reinterpret_cast<IFormCtrl*>(SendMessage(main, WM_SHELL_GET_ACTIVE_FORM, 0, 0)) : nullptr;
    if (!active) {
        if (IScript* script = GetScript())
            script->SetBool(0, result);
        return 1;
    }
    return ReturnModule(active->GetScript(), result);
}

int CStdFormContainer::fnGetProjectName(void*, const QString&, void*& result)
{
    SetResultText(kProjectName, result);
    return 1;
}

int CStdFormContainer::fnGetCursorPos(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("|b"), CLog::LOG_WARNING, values, {0}))
        return 0;
    QPoint point = QCursor::pos();
    if (!values.at(0).toInt()) {
        if (QWidget* window = GetCtrlWindow())
            point = window->mapFromGlobal(point);
    }
    SetResultText(QString::asprintf("%d,%d", point.x(), point.y()), result);
    return 1;
}

int CStdFormContainer::fnGetFocusControlName(void*, const QString&, void*& result)
{
    QWidget* window = GetCtrlWindow();
    if (!window)
        return 0;
    // The innermost control that owns the focused window or one of its parents; the
    // controls of this form all lie inside the form window.
    QString name;
    for (QWidget* w = QApplication::focusWidget(); w && w != window; w = w->parentWidget()) {
        const HWND handle = WindowFromObject(w);
        if (CCtrlBase* control = handle ? GetControl(handle) : nullptr) {
            name = control->GetName();
            break;
        }
    }
    SetResultText(name, result);
    return 1;
}

int CStdFormContainer::fnLockDrawUpdate(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("b"), CLog::LOG_WARNING, values))
        return 0;
    if (values.at(0).toInt()) {
        if (QWidget* window = GetCtrlWindow())
            window->setUpdatesEnabled(false);
    } else {
        RedrawFormWindow();
    }
    return 1;
}

int CStdFormContainer::fnLockFormClose(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("b"), CLog::LOG_WARNING, values))
        return 0;
    m_bCloseLock = values.at(0).toInt();
    if (IFormFrame* frame = HostingFrame())
        frame->SetLockFormClose(m_bCloseLock);
    return 1;
}

int CStdFormContainer::fnMoveTopMost(void*, const QString&, void*&)
{
    QWidget* target = OrderedWindow(GetCtrlWindow());
    if (!target)
        return 1;
    // A change of window flags hides the window and may move it: both come back.
    const QRect place = target->geometry();
    const bool visible = target->isVisible();
    target->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    target->setGeometry(place);
    if (visible)
        target->show();
    target->raise();
    return 1;
}

int CStdFormContainer::fnBringWindowToTop(void*, const QString&, void*&)
{
    if (QWidget* target = OrderedWindow(GetCtrlWindow()))
        target->raise();
    return 1;
}

int CStdFormContainer::fnSetWindowTitle(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("s"), CLog::LOG_ERROR, values))
        return 0;
    const QString title = values.at(0).toString();
    if (title.isEmpty())
        return 1;
    // The caption is the hosting frame's (the screen frame or the dialog); a form held by
    // a plain window names that window.
    QWidget* target = dynamic_cast<QWidget*>(HostingFrame());
    if (!target) {
        QWidget* window = GetCtrlWindow();
        target = window ? window->parentWidget() : nullptr;
    }
    if (target)
        target->setWindowTitle(CMemoryImpl::I18NScreen(title));
    return 1;
}

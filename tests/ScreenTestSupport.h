#pragma once

// What the screen tests share: form files on disk, control texts and a host window.

#include "CommonKit/TypeInfo.h"
#include "BuildPaths.h"
#include "CommonKit/XmlNode.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/Process.h"
#include "platform/Window.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <sys/prctl.h>
#include <csignal>
#include <QString>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <functional>
#include <optional>
#include <ostream>

// Texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The configuration of an installation that runs Python screens with the standard controls
// of its Data\CtrlRegistry.xml.
inline const QByteArray kPythonScreenConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<config>
  <File>
    <CtrlRegistry>Data\CtrlRegistry.xml</CtrlRegistry>
    <SkinPainterDLL>SkinPainter.dll</SkinPainterDLL>
  </File>
  <Script_Python>
    <ScriptDLL>PyEngine.dll</ScriptDLL>
    <ScriptLanguage>Python</ScriptLanguage>
  </Script_Python>
</config>)";

// The control registry of an installation with the standard edit, label and button.
inline const QByteArray kStandardControlsRegistry = R"(<?xml version="1.0" encoding="utf-8"?>
<CtrlRegistry>
  <Standard>
    <Standard.EditCtrl.1 ProgID="Standard.EditCtrl.1" ModuleDLL="FormControls.dll"/>
    <Standard.LabelCtrl.1 ProgID="Standard.LabelCtrl.1" ModuleDLL="FormControls.dll"/>
    <Standard.ButtonCtrl.1 ProgID="Standard.ButtonCtrl.1" ModuleDLL="FormControls.dll"/>
  </Standard>
</CtrlRegistry>)";

// A form file as the designer writes it: UTF-16 with its byte-order mark.
inline QByteArray Utf16File(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// The control's "Text" property.
inline QString TextOf(CCtrlBase* control)
{
    CTypeInfo* text = control ? control->GetTypeInfo(QStringLiteral("Text")) : nullptr;
    return text ? text->getPropAsString(control) : QStringLiteral("(no control)");
}

// A property of a control as the script reads it; empty without the control or property.
inline QString PropertyOf(CCtrlBase* control, const char* name)
{
    CTypeInfo* info = control ? control->GetTypeInfo(QString::fromLatin1(name)) : nullptr;
    return info ? info->getPropAsString(control) : QString();
}

// The control of that name in the form, as its class; null when missing or of another class.
template <typename T>
T* ControlOf(IFormCtrl* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->FindControl(QString::fromLatin1(name))) : nullptr;
}

// The window of a screen frame: a widget with a handle that hosts the form.
class ScreenHost : public QWidget, public IWindowProc {
public:
    ScreenHost() { m_handle.Create(this, this); }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }

private:
    CWindowHandle m_handle;
};

// A form file opened as a run-time screen in a shown host and loaded as a screen frame
// loads it; null when it does not open.
inline IFormCtrl* OpenLoadedScreen(IApplication* app, ScreenHost& host, const QString& path)
{
    host.resize(320, 240);
    host.show();
    IFormCtrl* form = app->OpenFormFile(host.hwnd(), path, TRUE, QString(), QString(), nullptr, CXmlNode(), 1);
    if (form) {
        CCtrlBase* self = form->FindControl(QString());
        self->InvokeOnLoadEvent();
        self->InvokeOnLoadAfterEvent();
    }
    return form;
}

// The name of the order entry screen's control that holds the focus.
inline QString FocusedOrderField(IFormCtrl* form)
{
    QWidget* focus = QApplication::focusWidget();
    for (const char* name : {"code", "qty", "price", "save", "print", "close"}) {
        CCtrlBase* control = form->FindControl(QString::fromLatin1(name));
        QWidget* window = control ? control->GetCtrlWindow() : nullptr;
        if (window && focus && (window == focus || window->isAncestorOf(focus)))
            return QString::fromLatin1(name);
    }
    return focus ? QStringLiteral("(other: %1)").arg(QString::fromLatin1(focus->metaObject()->className()))
                 : QStringLiteral("(none)");
}

// A key as the user presses it: at the focused widget.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Runs the event loop (and the messages other processes send) until the condition holds.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ProcessSentMessages();
        QThread::msleep(1);
    }
    return true;
}

// A child process that is ended (asked, then killed) when the object goes.
class Child {
public:
    explicit Child(const QString& program, const QStringList& arguments, const QByteArray& quitCommand = {})
        : m_quit(quitCommand)
    {
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The child shares the test's error output: should the test die (a sanitizer's
        // abort), the child goes with it instead of holding the output open, where the test
        // runner would wait for it until the time limit.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.start();
        m_process.waitForStarted(10000);
    }
    ~Child()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        if (!m_quit.isEmpty())
            m_process.write(m_quit);
        if (!WaitUntil([&] { return m_process.state() == QProcess::NotRunning; }, 5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool Running() const { return m_process.state() == QProcess::Running; }
    // The next output line that starts with the prefix.
    std::optional<QString> WaitForLine(const QString& prefix, int timeoutMs = 10000)
    {
        std::optional<QString> found;
        WaitUntil(
            [&] {
                m_output += m_process.readAllStandardOutput();
                qsizetype end;
                while (!found && (end = m_output.indexOf('\n')) >= 0) {
                    const QString line = QString::fromUtf8(m_output.left(end));
                    m_output.remove(0, end + 1);
                    if (line.startsWith(prefix))
                        found = line;
                }
                return found.has_value();
            },
            timeoutMs);
        return found;
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_quit;
    QByteArray m_output;
};

// The LinkManager program under the title the application object of this process looks for.
class LinkManagerProcess : public Child {
public:
    LinkManagerProcess()
        : Child(ProgramFile(QStringLiteral("LinkManager")), {QStringLiteral("-main"), QStringLiteral("-run"), Title()})
    {
    }
    static QString Title() { return QStringLiteral("CM_") + ProgramPath().remove(QLatin1Char(' ')); }
    // Its window once it is published; 0 after the time-out.
    HWND WaitForWindow()
    {
        HWND window = 0;
        WaitUntil([&] { return (window = FindWindow({}, Title())) != 0; });
        return window;
    }
};

// The installation's configuration read afresh (screens open without the form-update check)
// and its control registry loaded; false when the registry does not load.
inline bool PrepareInstallation()
{
    CMemoryImpl::Reset();
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("LOGININFO::UpdateScreen"), QStringLiteral("N"));
    CCtrlFactory::ClearMemory();
    return CCtrlFactory::Load() == 1;
}

// Forgets the control registry and the configuration again, after the application object.
inline void ReleaseInstallation()
{
    CCtrlFactory::ClearMemory();
    CMemoryImpl::Reset();
}

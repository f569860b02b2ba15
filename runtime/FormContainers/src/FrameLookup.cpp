#include "FrameLookup.h"

#include "RuntimeInterfaces/IFormFrame.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace formcontainers {

namespace {

// The C++ class name of the object, without namespace decoration.
QString RuntimeClassName(const QWidget* widget)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*widget).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? QString::fromLatin1(name.get()) : QString();
}

// The main window and the screen frames are known by their class name, as the shell
// names them (in C++ or, for a class with Qt meta data, in that).
bool IsMainOrScreenFrame(const QWidget* frame)
{
    for (const QString& name : {RuntimeClassName(frame), QString::fromLatin1(frame->metaObject()->className())}) {
        if (name == QLatin1String("CMainFrame") || name == QLatin1String("CChildFrame"))
            return true;
    }
    return false;
}

QWidget* ParentFrame(QWidget* window)
{
    for (QWidget* w = window->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<QMainWindow*>(w) || qobject_cast<QMdiSubWindow*>(w))
            return w;
    }
    return nullptr;
}

} // namespace

QWidget* HostingFrameCandidate(QWidget* formWindow)
{
    if (!formWindow)
        return nullptr;
    QWidget* frame = ParentFrame(formWindow);
    if (frame && !IsMainOrScreenFrame(frame))
        return frame;
    QWidget* candidate = nullptr;
    for (QWidget* w = formWindow->parentWidget(); w; w = w->parentWidget()) {
        candidate = w;
        if (dynamic_cast<IFormFrame*>(w))
            break;
    }
    return candidate;
}

} // namespace formcontainers

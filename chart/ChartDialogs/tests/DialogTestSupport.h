#pragma once

#include "ChartDialogs/DialogResources.h"

#include "platform/Profile.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

// What the dialog tests share: templates of the test program's own, and real mouse events.
namespace dialog_tests {

// Puts a template into the program's module (the resource handle outside any scope).
inline void AddProgramTemplate(UINT id, const chart_dialogs::DialogTemplate& dialog)
{
    chart_dialogs::ProgramResources().AddDialog(id, dialog);
}

// A small template of the program's own under a library's template id, which the
// library's own must win over inside its scope.
inline void AddHostTemplate(UINT id)
{
    chart_dialogs::DialogTemplate host;
    host.units = QSize(20, 20);
    AddProgramTemplate(id, host);
}

// A user's folder in dir whose "MainProperty.inf" has that [Transparent] "Ratio"; with
// none, the folder has no such file. Empty when the file could not be written.
inline QString UserFolderWithRatio(const QTemporaryDir& dir, const char* ratio)
{
    const QString folder = dir.filePath(QString::fromLatin1(ratio ? ratio : "none"));
    QDir().mkpath(folder);
    if (ratio && !WritePrivateProfileString(QStringLiteral("Transparent"), QStringLiteral("Ratio"),
                                            QString::fromLatin1(ratio), folder + QStringLiteral("/MainProperty.inf")))
        return QString();
    return folder;
}

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Click(QWidget* widget, QPoint press, QPoint release)
{
    SendMouse(widget, QEvent::MouseButtonPress, press, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, release, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, release, Qt::NoButton);
}

} // namespace dialog_tests

#pragma once

#include "ExternalTool.h"

#include "ChartDialogs/DialogResources.h"

#include "platform/Profile.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

// What the dialog tests share: templates of the test program's own, real mouse events, and
// settings files read and written by Python.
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

// Section -> key -> value of a settings file as Python's configparser reads it in that
// encoding ("cp949", or "utf-16" for a file with a byte-order mark).
inline QJsonObject ReadIniWithPython(const QString& path, const char* encoding = "cp949")
{
    const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "cp = configparser.ConfigParser(interpolation=None)\n"
        "cp.optionxform = str\n"
        "with open(sys.argv[1], encoding=sys.argv[2]) as f:\n"
        "    cp.read_file(f)\n"
        "print(json.dumps({s: dict(cp.items(s)) for s in cp.sections()}))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                        {QStringLiteral("-c"), script, path, QString::fromLatin1(encoding)});
    if (!run.ok())
        return QJsonObject{{QStringLiteral("python error"), QString::fromUtf8(run.err)}};
    return QJsonDocument::fromJson(run.out).object();
}

// Writes text into path with Python's codecs: "cp949", or "utf-16-le" after the byte-order
// mark FF FE. Whether Python succeeded.
inline bool WriteTextWithPython(const QString& path, const QString& text, const char* encoding)
{
    const QString script = QStringLiteral(
        "import codecs, sys\n"
        "data = codecs.encode(sys.argv[2], sys.argv[3])\n"
        "if sys.argv[3] == 'utf-16-le':\n"
        "    data = codecs.BOM_UTF16_LE + data\n"
        "open(sys.argv[1], 'wb').write(data)\n");
    return runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                           {QStringLiteral("-c"), script, path, text, QString::fromLatin1(encoding)})
        .ok();
}

} // namespace dialog_tests

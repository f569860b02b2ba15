/*
 * Does the work of a start around the updater: checks for running programs, replacement of a file
 * by a copy, clean-up after an unclean end and the updater's arguments. The close record in
 * LastCloseInfo.ini carries state from one run to the next. UpdaterArguments calls
 * CheckRunningInstances itself for "-Delay", since that start has to wait before it looks.
 */
#include "LauncherSteps.h"

#include "Application/LinkManagerTitle.h"
#include "PackCodec/CCompressImpl.h"
#include "ReleaseTables/ReleaseGroups.h"
#include "ReleaseTables/ReleasePaths.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Profile.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

namespace {

void Report(const QString& text)
{
    // Line breaks are written as the two characters \n, so a box text stays on one line of the
    // error output.
    std::fprintf(stderr, "Launcher box: %s\n", qUtf8Printable(QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"))));
}

// Waits while the thread's events are handled.
void Wait(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        // Sleeps between rounds so that the loop does not spin. The sleep is cut to the time left:
        // with 30 ms to go it is 30 ms, and it is at least 1 ms.
        QThread::msleep(std::min<qint64>(100, std::max<qint64>(1, deadline.remainingTime())));
    }
}

const char kNotClosing[] = "\"Z-Nova\" is not closing. The program ends.";

} // namespace

quint32 ComputeFileCrc32(const QString& path)
{
    CCompressImpl compress;
    return quint32(compress.GetCRC(QFile::encodeName(path).constData()));
}

void ShowLauncherError(const QString& text)
{
    Report(text);
    MessageBox(static_cast<QWidget*>(nullptr), text, QStringLiteral("Error"), MB_OK | MB_ICONERROR | MB_TOPMOST);
}

int CheckRunningInstances(const QString& root)
{
    const QString main = InstalledProgramPath(QStringLiteral("Bin10\\ScreenShell.exe"));
    // An empty path means there is no installed main program to look for, and the check is
    // skipped.
    if (!main.isEmpty() && !FindProcessesByPath(main, true).isEmpty()) {
        const QString text = QStringLiteral("There are programs running in the same location.\nPlease quit and try again.[2]");
        Report(text);
        MessageBox(static_cast<QWidget*>(nullptr), text, QStringLiteral("Z-Nova"), MB_OK);
        return -2;
    }
    (void)root;
    // The title is made from the main program's path, so the search below depends on the
    // installation.
    const QString title = LinkManagerWindowTitle(main);
    // Goes on only once no such window is found: a round shows the box, asks the window to close
    // and gives it a second to go.
    while (HWND linkManager = FindWindow({}, title)) {
        ShowLauncherError(QStringLiteral("\"LinkManager\" The program is already running. Force shutdown."));
        SendMessage(linkManager, WM_CLOSE);
        Wait(1000);
    }
    // Updater windows are asked once, without a box and without waiting for them to go.
    for (const char* updater : {"PatchAgent", "PatchAgentD"}) {
        if (HWND window = FindWindow({}, QLatin1String(updater)))
            SendMessage(window, WM_CLOSE);
    }
    // Searched by window class with no title given, so the title of the designer's window does not
    // matter.
    if (FindWindow(QStringLiteral("Kavra.ScreenComposer.1"), {})) {
        ShowLauncherError(QStringLiteral("Designer program is already running, please close it and rerun"));
        return -1;
    }
    return 1;
}

bool ReplaceFromLauncherCopy(const QString& source, const QString& target)
{
    const QString partial = target + QStringLiteral(".new");
    // QFile::copy does not overwrite, so a partial file left by an interrupted run would make the
    // copy fail.
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        return false;
    // The copy has to be startable even when the source file carries no execute permission.
    QFile(partial).setPermissions(QFile(source).permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    // std::rename replaces an existing target in one step, which QFile::rename refuses to do. Both
    // names lie in the same folder, hence on one file system.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

void ResetCloseRecord(const QString& root)
{
    const QString record = root + QStringLiteral("/LastCloseInfo.ini");
    const QString value = GetPrivateProfileString(QStringLiteral("CloseInfo"), QStringLiteral("NormalClose"),
                                                  QStringLiteral("0"), record);
    // Only a value that begins with 1 keeps the tables; "0", "yes" and a missing record, read as
    // "0", delete them.
    if (!value.startsWith(QLatin1Char('1'))) {
        for (const QString& table : ReleaseGroupTables())
            QFile::remove(root + QLatin1Char('/') + table);
    }
    // Written in both cases: unless something sets the value to 1 before the next start, that
    // start deletes the tables.
    WritePrivateProfileString(QStringLiteral("CloseInfo"), QStringLiteral("NormalClose"), QStringLiteral("0"), record);
}

QStringList UpdaterArguments(const QStringList& words, const QString& root, int* refused)
{
    *refused = 0;
    if (words.size() <= 1)
        return {QStringLiteral("-main"), QStringLiteral("-run")};
    QStringList arguments;
    // A later word overrides an earlier one: "formde" followed by "restart:42" ends as -main -run
    // -restart:42, after a wait of 5 seconds.
    for (const QString& word : words) {
        if (word.contains(QLatin1String("formde"))) {
            arguments = {QStringLiteral("-formde"), QStringLiteral("-run")};
        } else if (word.contains(QLatin1String("restart:"))) {
            arguments = {QStringLiteral("-main"), QStringLiteral("-run"), QLatin1Char('-') + word};
            Wait(5000);
        } else if (word.contains(QLatin1String("-Delay"))) {
            Wait(3000);
            const int checked = CheckRunningInstances(root);
            if (checked == -1)
                ShowLauncherError(QLatin1String(kNotClosing));
            if (checked < 0) {
                *refused = checked;
                // The empty list alone would not tell the caller to stop; the code in *refused
                // does.
                return {};
            }
            arguments = {QStringLiteral("-main"), QStringLiteral("-run")};
            // Words after "-Delay" are not looked at, and arguments set by earlier words have been
            // replaced.
            break;
        }
    }
    // No known word was found: the words are passed on unchanged, without the program's own path
    // at the front.
    if (arguments.isEmpty())
        arguments = words.mid(1);
    return arguments;
}

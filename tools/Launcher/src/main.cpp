#include "LauncherSteps.h"

#include "ReleaseTables/ReleasePaths.h"
#include "platform/Paths.h"
#include "platform/Process.h"

#include <QApplication>

// The Launcher: the program the user starts for the installation ($KAVRA_ROOT). It starts
// the updater and ends; it does not wait for it.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Launcher"));
    const QString root = InstallRoot();
    const QStringList words = app.arguments();

    if (words.size() <= 1) {
        const int checked = CheckRunningInstances(root);
        if (checked == -1)
            ShowLauncherError(QStringLiteral("\"Z-Nova\" is not closing. The program ends."));
        if (checked < 0)
            return -1;
    }
    ResetCloseRecord(root);

    // A newer updater that the last update left waiting.
    const QString waiting = InstalledFilePath(root, QStringLiteral("Launcher\\PatchAgent.bin"));
    const QString updater = InstalledFilePath(root, QStringLiteral("PatchAgent.exe"));
    const quint32 waitingCrc = waiting.isEmpty() ? 0 : ComputeFileCrc32(waiting);
    if (!updater.isEmpty() && waitingCrc != 0 && waitingCrc != ComputeFileCrc32(updater))
        ReplaceFromLauncherCopy(waiting, updater);

    int refused = 0;
    const QStringList arguments = UpdaterArguments(words, root, &refused);
    if (refused != 0)
        return -1;
    const QString program = InstalledProgramPath(QStringLiteral("PatchAgent.exe"));
    if (program.isEmpty() || !StartProgram(program, arguments, nullptr, root))
        ShowLauncherError(QStringLiteral("error"));
    return 0;
}

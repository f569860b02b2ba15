// The terminal program: ScreenShell -main -offline | -main -X<server> [-restart:...]
//                       ScreenShell -crashreport <record> [<error>]
#include "ScreenShell/CrashReport.h"
#include "ScreenShell/ScreenShellApp.h"
#include "ScreenShell/ShellGlobals.h"
#include "platform/FramePacer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The command line as given, before Qt takes its own options out of it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QApplication qapp(argc, argv);

    // Crash report: started by the crash handler of a copy that faulted.
    if (IsCrashReporterStart(arguments))
        return RunCrashReporter(arguments);

    // A start that is refused makes no application object: it must neither start nor stop
    // the channel manager that a running copy of the terminal uses.
    QString refusal = CScreenShellApp::ArgumentRefusal(arguments);
    if (refusal.isEmpty())
        refusal = CScreenShellApp::SameFolderRefusal();
    if (!refusal.isEmpty()) {
        CScreenShellApp::ShowRefusal(refusal);
        return 1;
    }

    // However fast the market moves, a screen repaints at most once a display frame.
    CFramePacer pacer;
    // The application object is made before the shell's own and destroyed after it.
    CApplicationGlobal application;
    int result = 1;
    {
        CScreenShellApp app(arguments);
        if (app.InitInstance())
            result = qapp.exec();
        app.ExitInstance();
    }
    return result;
}

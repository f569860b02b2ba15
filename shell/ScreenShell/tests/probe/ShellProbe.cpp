// The other side of the ScreenShell tests that need a second process.
// Usage:
//   ScreenShellProbe start <argument>...   runs the shell's start-up with the arguments (the
//       program path first, as the program gets them) without an application object;
//       prints "BOX <caption>|<text>" for every message box, then "STARTED <handle>" or
//       "REFUSED", and keeps the main window until standard input closes
//   ScreenShellProbe send <handle> <message> <wParam> <lParam>
//       sends the message and prints "RESULT <answer>"
//   ScreenShellProbe find <class>
//       prints "FOUND <handle>" for the first window of the class (0 when none)
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ScreenShellApp.h"

#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QApplication>
#include <QSocketNotifier>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

int start(QApplication& qapp, const QStringList& arguments)
{
    SetMessageBoxHook([](QWidget*, const QString& text, const QString& caption, UINT) {
        say(QStringLiteral("BOX %1|%2").arg(caption, QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"))));
        return IDOK;
    });
    // Without an application object there is no LinkManager whose registration the
    // start-up could wait for.
    CMainFrame::s_registrationPauseMs = 0;
    CScreenShellApp app(arguments);
    if (!app.InitInstance()) {
        say(QStringLiteral("REFUSED"));
        return 1;
    }
    say(QStringLiteral("STARTED %1").arg(app.GetMainFrame()->GetSafeHwnd()));
    // Ends when the test closes standard input (or kills the probe). The loop is left at
    // once: quit() would first ask the main window to close, which its close order may
    // refuse.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &qapp, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::exit(0);
        }
    });
    qapp.exec();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Never outlive the test that started us.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QApplication qapp(argc, argv);
    if (arguments.size() < 2)
        return 2;
    const QString mode = arguments.at(1);
    if (mode == QLatin1String("start"))
        return start(qapp, QStringList{arguments.at(0)} + arguments.mid(2));
    if (mode == QLatin1String("send") && arguments.size() == 6) {
        const LRESULT result = SendMessage(HWND(arguments.at(2).toUInt()), UINT(arguments.at(3).toUInt()),
                                           WPARAM(arguments.at(4).toULongLong()), LPARAM(arguments.at(5).toLongLong()));
        say(QStringLiteral("RESULT %1").arg(qint64(result)));
        return 0;
    }
    if (mode == QLatin1String("find") && arguments.size() == 3) {
        say(QStringLiteral("FOUND %1").arg(FindWindow(arguments.at(2), {})));
        return 0;
    }
    return 2;
}

// Plays the programs outside the terminal that talk to the link controls: the spreadsheet's
// real-time-data server and an open-API client. Commands on standard input, one a line:
//   find MAINCLASS LINKCLASS   looks the link up below the top-level window of MAINCLASS
//                              ("LINK <hwnd>" or "NOLINK")
//   find-below HWND LINKCLASS  the same below a given window ("LINK <hwnd>" or "NOLINK")
//   send CODE TEXT             WM_COPYDATA to the link, wParam this program's window
//                              ("REPLY <code> <result>"); TEXT may be empty
//   send-from-other CODE TEXT  the same with wParam a second window of this program
//   hwnd                       prints "HWND <own window> <other window>"
// Every WM_COPYDATA it receives prints "DATA <code> <sender> <text>" (text as received).
// It prints "READY <hwnd>" when it runs and ends when standard input closes.
#include "platform/CopyDataText.h"
#include "platform/Window.h"
#include "platform/WindowTree.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

void Print(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    QCoreApplication app(argc, argv);
    CMessageWindow window;
    CMessageWindow other;
    window.SetHandler([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_COPYDATA)
            return DefWindowProc(window.GetSafeHwnd(), message, wParam, lParam);
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        Print(QStringLiteral("DATA %1 %2 %3").arg(qulonglong(data->dwData)).arg(wParam).arg(CopyDataText(data)));
        return 1;
    });
    HWND link = 0;
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, n);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const QString command = line.section(QLatin1Char(' '), 0, 0);
            if (command == QLatin1String("find")) {
                const HWND main = FindWindow(line.section(QLatin1Char(' '), 1, 1), {});
                link = main ? FindDescendantWindow(main, line.section(QLatin1Char(' '), 2, 2)) : 0;
                Print(link ? QStringLiteral("LINK %1").arg(link) : QStringLiteral("NOLINK"));
            } else if (command == QLatin1String("find-below")) {
                link = FindDescendantWindow(HWND(line.section(QLatin1Char(' '), 1, 1).toUInt()),
                                            line.section(QLatin1Char(' '), 2, 2));
                Print(link ? QStringLiteral("LINK %1").arg(link) : QStringLiteral("NOLINK"));
            } else if (command == QLatin1String("send") || command == QLatin1String("send-from-other")) {
                const ULONG_PTR code = line.section(QLatin1Char(' '), 1, 1).toULongLong();
                const QString text = line.section(QLatin1Char(' '), 2);
                const HWND from = command == QLatin1String("send") ? window.GetSafeHwnd() : other.GetSafeHwnd();
                COPYDATASTRUCT data{code, DWORD(text.size() * 2 + 2),
                                    const_cast<void*>(static_cast<const void*>(text.utf16()))};
                const LRESULT result = SendMessage(link, WM_COPYDATA, WPARAM(from), LPARAM(&data));
                Print(QStringLiteral("REPLY %1 %2").arg(qulonglong(code)).arg(qlonglong(result)));
            } else if (command == QLatin1String("hwnd")) {
                Print(QStringLiteral("HWND %1 %2").arg(window.GetSafeHwnd()).arg(other.GetSafeHwnd()));
            }
        }
    });
    Print(QStringLiteral("READY %1").arg(window.GetSafeHwnd()));
    return app.exec();
}

// Plays the terminal for the spreadsheet server's tests: a top-level window of class
// "ZORA.ScreenHost.1" (or "ZORA.ScreenComposer.1" with -composer) with the spreadsheet
// link "TradeControls.ExcelLink.1" two levels below it. Every WM_COPYDATA the link gets
// prints "DATA <code> <text>" and is answered 1. Commands on standard input, one a line:
//   send HWND CODE TEXT   WM_COPYDATA from the link to HWND ("REPLY <code> <result>")
// It prints "READY <link hwnd>" when it runs and ends when standard input closes.
#include "platform/CopyDataText.h"
#include "platform/Window.h"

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
    const bool composer = app.arguments().contains(QStringLiteral("-composer"));
    CMessageWindow host({}, {}, composer ? QStringLiteral("ZORA.ScreenComposer.1") : QStringLiteral("ZORA.ScreenHost.1"));
    // A screen between the frame and the link, as in the terminal.
    CMessageWindow screen({}, {}, QStringLiteral("ScreenView"), &host);
    CMessageWindow link({}, {}, QStringLiteral("TradeControls.ExcelLink.1"), &screen);
    link.SetHandler([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_COPYDATA)
            return DefWindowProc(link.GetSafeHwnd(), message, wParam, lParam);
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        Print(QStringLiteral("DATA %1 %2").arg(qulonglong(data->dwData)).arg(CopyDataText(data)));
        return 1;
    });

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
            if (line.section(u' ', 0, 0) != QLatin1String("send"))
                continue;
            const HWND to = HWND(line.section(u' ', 1, 1).toUInt());
            const ULONG_PTR code = line.section(u' ', 2, 2).toULongLong();
            const QString text = line.section(u' ', 3);
            COPYDATASTRUCT data{code, DWORD(text.size() * 2 + 2), const_cast<void*>(static_cast<const void*>(text.utf16()))};
            const LRESULT result = SendMessage(to, WM_COPYDATA, WPARAM(link.GetSafeHwnd()), LPARAM(&data));
            Print(QStringLiteral("REPLY %1 %2").arg(qulonglong(code)).arg(qlonglong(result)));
        }
    });
    Print(QStringLiteral("READY %1").arg(link.GetSafeHwnd()));
    return app.exec();
}

// A stand-in for the LinkManager program in the application tests.
// Usage: ApplicationFakeLinkManager [arguments...] <title>
// It publishes a window with the last argument as its title and appends what happens to
// "LinkManager.received" beside itself, one line each:
//   START <arguments joined by "|">
//   MSG <message> <wParam> <lParam>      messages from WM_USER on; answered with 1
//   COPYDATA <code> <data in hex>        answered with 1000 + code
//   CLOSE                                WM_CLOSE; the program then ends
// $KAVRA_FAKE_LM_DELAY_MS delays the window, as a slow start would;
// $KAVRA_FAKE_LM_CLOSE_DELAY_MS keeps it (still answering) that long after WM_CLOSE, as a
// LinkManager does while it unloads its channels. The program ends by
// itself after a minute, so that no test can leave it behind.
#include "platform/Window.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QThread>
#include <QTimer>

namespace {

void record(const QString& line)
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/LinkManager.received"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty())
        return 2;
    record(QStringLiteral("START ") + arguments.join(QLatin1Char('|')));
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);

    const int delay = qEnvironmentVariableIntValue("KAVRA_FAKE_LM_DELAY_MS");
    const int closeDelay = qEnvironmentVariableIntValue("KAVRA_FAKE_LM_CLOSE_DELAY_MS");
    if (delay > 0)
        QThread::msleep(ulong(delay));

    CMessageWindow window;
    window.SetHandler([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_COPYDATA) {
            const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            const QByteArray data(static_cast<const char*>(copy->lpData), int(copy->cbData));
            record(QStringLiteral("COPYDATA %1 %2").arg(copy->dwData).arg(QString::fromLatin1(data.toHex())));
            return LRESULT(1000 + copy->dwData);
        }
        if (message == WM_CLOSE) {
            record(QStringLiteral("CLOSE"));
            QTimer::singleShot(closeDelay, &app, &QCoreApplication::quit);
            return 0;
        }
        if (message >= WM_USER) {
            record(QStringLiteral("MSG %1 %2 %3").arg(message).arg(wParam).arg(lParam));
            return 1;
        }
        return DefWindowProc(window.GetSafeHwnd(), message, wParam, lParam);
    });
    SetWindowText(window.GetSafeHwnd(), arguments.last());
    return app.exec();
}

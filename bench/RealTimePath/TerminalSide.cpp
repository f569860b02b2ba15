// RealTimePathTerminal: the terminal side of the real-time benchmark. It finds the
// LinkManager by its title, registers a client window, points the channel at the
// benchmark's request and real-time ports, makes the controls and subscribes their codes,
// then prints "READY" and answers one command a line on standard input:
//   report         "REPORT <delivery log> <paint report>"
//   reset          forgets what was delivered and painted so far ("OK")
//   await N        "REACHED" once N records have been delivered since the last reset
//   quit           ends the program
//
//   RealTimePathTerminal --title <LinkManager title> --controls N --request-port P --realtime-port P
//                        [--charts 1 --windows 0|1 --chart-system DIR --chart-user DIR]
// With --charts each control's trades go to a chart of its own (ChartBoard.h), every window
// of a live chart open with --windows 1; the report adds the charts' figures.
#include "ChartBoard.h"
#include "EventLog.h"
#include "TerminalScreen.h"

#include "Memory/MemoryImpl.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/FramePacer.h"
#include "platform/Window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

void Say(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

QString Argument(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return {};
}

qint64 ThreadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The terminal's application, timing each event its main thread handles from the loop (the
// outermost; events sent from a handler are part of it) for the charts' stall figures.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_depth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        const qint64 start = EventLog::NowNs();
        const qint64 cpu = ThreadCpuNs();
        // Noted before the handling: the receiver may be gone after it.
        const bool logged = EventLog::Enabled();
        const int type = int(event->type());
        const QByteArray what = logged ? EventLog::Describe(receiver) : QByteArray();
        const bool handled = QApplication::notify(receiver, event);
        const qint64 wall = EventLog::NowNs() - start, used = ThreadCpuNs() - cpu;
        ChartBoard::NoteEvent(wall, used);
        if (logged)
            EventLog::NoteEvent(start, wall, used, what, type);
        --m_depth;
        return handled;
    }

private:
    int m_depth = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // Never outlive the benchmark that started us.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    TimedApplication app(argc, argv);
    // As the terminal does: a screen repaints at most once a display frame.
    CFramePacer pacer;
    const QString title = Argument(argc, argv, "--title");
    const int controls = Argument(argc, argv, "--controls").toInt();
    PortChange ports;
    ports.requestPort = Argument(argc, argv, "--request-port").toInt();
    ports.realTimePort = Argument(argc, argv, "--realtime-port").toInt();
    if (title.isEmpty() || controls <= 0 || ports.requestPort <= 0 || ports.realTimePort <= 0) {
        Say("ERROR usage: --title T --controls N --request-port P --realtime-port P");
        return 2;
    }
    // The real-time manager and the codec find the LinkManager by this title.
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LinkManager"), title);

    HWND linkManager = 0;
    if (!WaitUntil([&] { return (linkManager = FindWindow({}, title)) != 0; }, 30000)) {
        Say("ERROR no LinkManager window");
        return 1;
    }
    CMessageWindow client([](UINT message, WPARAM, LPARAM) -> LRESULT {
        return message == WM_LM_KEEPALIVE || message == WM_COPYDATA ? 1 : 0;
    });
    SendMessage(linkManager, WM_LM_REGISTER_CLIENT, 0, LPARAM(client.GetSafeHwnd()));
    COPYDATASTRUCT change{DEF_PORTINFO_CHANGE, DWORD(sizeof ports), &ports};
    if (SendMessage(linkManager, WM_COPYDATA, WPARAM(client.GetSafeHwnd()), LPARAM(&change)) != 1) {
        Say("ERROR the channel did not connect to the benchmark's ports");
        return 1;
    }

    std::unique_ptr<ChartBoard> charts;
    if (Argument(argc, argv, "--charts") == QLatin1String("1")) {
        charts = std::make_unique<ChartBoard>(controls, Argument(argc, argv, "--windows") == QLatin1String("1"),
                                              Argument(argc, argv, "--chart-system"), Argument(argc, argv, "--chart-user"));
    }
    TerminalScreen screen(controls, charts.get());
    screen.show();
    if (charts && !charts->Load()) {
        Say("ERROR the charts cannot be made");
        return 1;
    }
    if (!screen.Subscribe()) {
        Say("ERROR the controls cannot be made");
        return 1;
    }
    Say("READY");

    std::int64_t awaited = -1;
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    auto checkAwaited = [&] {
        if (awaited >= 0 && screen.Log().Received() >= awaited) {
            awaited = -1;
            Say("REACHED");
        }
    };
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, got);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line == "report") {
                if (EventLog::Enabled())
                    EventLog::Write();
                Say("REPORT " + screen.Log().Report().toLatin1() + ' ' + screen.PaintReport());
            } else if (line == "reset") {
                screen.Log().Reset();
                screen.ResetPaints();
                EventLog::Reset();
                Say("OK");
            } else if (line.startsWith("await ")) {
                awaited = line.mid(6).toLongLong();
                checkAwaited();
            } else if (line == "quit") {
                QCoreApplication::quit();
            }
        }
    });
    // Checked after each record's handling: the count is the delivery log's.
    screen.Log().SetOnArrival(checkAwaited);
    return app.exec();
}

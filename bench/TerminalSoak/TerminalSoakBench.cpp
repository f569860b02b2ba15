// The terminal's resident size over a long busy market. The sample installation runs against
// the double pushing records (10,000 a second by default) over the codes the screens
// registered, with five charts (the chart, the special chart, the graph, the sheet chart and
// the mini chart), three ladders (quote, balance, futures) and the watch list open. After the
// first minute the resident size of this process (the terminal) and of the LinkManager, and
// this process's heap, are taken at intervals; the run ends with the table and with the largest of each over its size
// at the first minute, which stays within 10% when nothing the screens no longer need is kept.
//   TerminalSoakBench                 an hour at 10,000 records a second, a row a minute
//   KAVRA_SOAK_SECONDS=S              how long after the first minute (default 3600)
//   KAVRA_SOAK_SAMPLE_SECONDS=S       the interval of the rows (default 60)
//   KAVRA_SOAK_RATE=R                 the double's records a second (default 10000)
//   KAVRA_SOAK_WARMUP_SECONDS=S       the first stretch, before the first row (default 60)
//   KAVRA_SOAK_HOLD_SECONDS=S         the main thread held S seconds at the start of each row's
//                                     interval, as other work on its core would hold it: the
//                                     pushes wait in the queue meanwhile (default 0, none)
//   KAVRA_SOAK_KEPT_KB=K              the main thread's budget of what it keeps for drawing
//                                     again, in KB (default the terminal's own)
// A run of ten minutes or more fails when a size grew by more than 10%; a shorter one (the
// smoke run of the tests) only reports.
#include "SampleRunSupport.h"

#include "platform/FramePacer.h"
#include "platform/GdiText.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

int Setting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The resident size of a process in MB, from its status file; 0 when it cannot be read.
double ResidentMb(qint64 pid)
{
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The heap of this process in MB: what its blocks in use take, and what the allocator has
// mapped for them (in use and free; free pages given back to the system stay mapped). The
// resident size above the heap in use is free heap still resident, the code and the
// pictures. 0 where the allocator does not say.
struct HeapMb {
    double inUse = 0;
    double held = 0;
};
HeapMb Heap()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return {double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0), double(info.arena + info.hblkhd) / (1024.0 * 1024.0)};
#else
    return {};
#endif
}

// The CPU time the calling thread has taken, in clock ticks (0 where it cannot be read).
long long ThreadTicks()
{
    QFile stat(QStringLiteral("/proc/thread-self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's name in parentheses: utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : 0;
}

// The records the double counted over the server lines taken so far.
qint64 PushedRecords(const QStringList& lines)
{
    qint64 total = 0;
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("PUSHED-RATE ")))
            total += line.mid(12).toLongLong();
    return total;
}

struct SoakScreen {
    const char* menu;
    const char* number;
    const char* name;
};
const SoakScreen kSoakScreens[] = {
    {"Market", "0501", "Chart"},        {"Market", "0502", "Special Chart"},   {"Market", "0510", "Graph"},
    {"Market", "0511", "Sheet Chart"},  {"Market", "1550", "Mini Chart"},      {"Market", "1530", "Watch List"},
    {"Orders", "0206", "Quote Ladder"}, {"Orders", "0207", "Balance Ladder"}, {"Orders", "0216", "Futures Ladder"},
};

// Lets the terminal run for the time, its event loop turning; the double's lines are taken
// and counted into *pushed as they come (kept, twenty a second would grow this process's heap
// by several MB an hour).
void RunFor(int ms, SampleServer& sample, qint64* pushed)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        sample.TakeServerLines();
        *pushed += PushedRecords(sample.serverLines);
        sample.serverLines = QStringList();
        QThread::msleep(1);
    }
}

} // namespace

TEST(TerminalSoak, ResidentSizeOverABusyMarket)
{
    const int seconds = Setting("KAVRA_SOAK_SECONDS", 3600);
    const int interval = std::min(seconds, Setting("KAVRA_SOAK_SAMPLE_SECONDS", 60));
    const int rate = Setting("KAVRA_SOAK_RATE", 10000);
    const int warmup = Setting("KAVRA_SOAK_WARMUP_SECONDS", 60);
    const int hold = std::min(interval / 2, Setting("KAVRA_SOAK_HOLD_SECONDS", 0));
    if (const int keptKb = Setting("KAVRA_SOAK_KEPT_KB", 0); keptKb > 0)
        SetKeptDrawingBudget(1024LL * keptKb);
    CFramePacer pacer;
    SampleTerminal terminal;
    terminal.frameSize = QSize(1600, 1000);
    terminal.sample.doubleOptions = {QStringLiteral("--push-rate"), QString::number(rate)};
    ASSERT_TRUE(terminal.Start());
    for (const SoakScreen& screen : kSoakScreens)
        ASSERT_TRUE(terminal.OpenFromMenu(QString::fromLatin1(screen.menu), QString::fromLatin1(screen.number),
                                          QString::fromLatin1(screen.name)))
            << screen.name << " did not open";
    SampleServer& sample = terminal.sample;
    const qint64 linkManagerPid = terminal.linkManager->process().processId();

    // The first stretch: every screen has its answers and caches its first pictures.
    qint64 pushed = PushedRecords(sample.serverLines);
    sample.serverLines = QStringList();
    RunFor(warmup * 1000, sample, &pushed);
    const double terminalFirst = ResidentMb(0);
    const double linkManagerFirst = ResidentMb(linkManagerPid);
    const qint64 pushedFirst = pushed;
    const HeapMb heapFirst = Heap();
    const double mb = 1024.0 * 1024.0;
    std::printf("| after | records pushed | terminal MB | heap in use MB | heap held MB | kept for drawing MB "
                "| main thread busy | LinkManager MB |\n"
                "|---|---:|---:|---:|---:|---:|---:|---:|\n");
    std::printf("| %d s | %lld | %.1f | %.1f | %.1f | %.1f | | %.1f |\n", warmup, static_cast<long long>(pushedFirst),
                terminalFirst, heapFirst.inUse, heapFirst.held, double(KeptDrawingBytes()) / mb, linkManagerFirst);
    std::fflush(stdout);
    double terminalMost = terminalFirst;
    double linkManagerMost = linkManagerFirst;
    const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    for (int at = interval; at <= seconds; at += interval) {
        const long long ticksBefore = ThreadTicks();
        QElapsedTimer wall;
        wall.start();
        if (hold > 0)
            QThread::sleep(hold);
        RunFor((interval - hold) * 1000, sample, &pushed);
        const double terminalNow = ResidentMb(0);
        const double linkManagerNow = ResidentMb(linkManagerPid);
        terminalMost = std::max(terminalMost, terminalNow);
        linkManagerMost = std::max(linkManagerMost, linkManagerNow);
        const HeapMb heapNow = Heap();
        // The main thread's CPU time over the interval's wall time (a hold counts as idle).
        const double busy = 100.0 * double(ThreadTicks() - ticksBefore) / ticksPerSecond
            / std::max(1.0, double(wall.elapsed()) / 1000.0);
        std::printf("| %d s | %lld | %.1f | %.1f | %.1f | %.1f | %.0f%% | %.1f |\n", warmup + at,
                    static_cast<long long>(pushed), terminalNow, heapNow.inUse, heapNow.held,
                    double(KeptDrawingBytes()) / mb, busy, linkManagerNow);
        std::fflush(stdout);
    }
    std::printf("largest after the first stretch: terminal %.1f MB (%+.1f%%), LinkManager %.1f MB (%+.1f%%)\n",
                terminalMost, 100.0 * (terminalMost / terminalFirst - 1), linkManagerMost,
                100.0 * (linkManagerMost / linkManagerFirst - 1));
    // The market kept moving all along.
    EXPECT_GT(pushed, pushedFirst);
    if (seconds >= 600) {
        EXPECT_LE(terminalMost, terminalFirst * 1.10);
        EXPECT_LE(linkManagerMost, linkManagerFirst * 1.10);
    }
}

/*
 * Gathers the events between two timer fires and keeps them when that fire is among the twelve
 * latest ones. NoteEvent fills g_current, NoteTimerFire moves it into the sorted g_runs or drops
 * it, and Write prints g_runs from the front. This state is global and has no lock, so the calls
 * that touch it belong on one thread.
 */
#include "EventLog.h"

#include <QEvent>
#include <QFile>
#include <QMetaEnum>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <vector>

namespace {

struct Event {
    qint64 startNs = 0, wallNs = 0, cpuNs = 0;
    QByteArray receiver;
    int type = 0;
};

// endNs is the time of the fire that closed the run, and lateNs is the key g_runs is sorted by,
// largest first.
struct Run {
    qint64 lateNs = 0, endNs = 0;
    qint64 cpuNs = 0; // the thread's CPU time over the run
    std::vector<Event> events;
};

// The slowest runs kept; the events of the run now going on.
constexpr size_t kRunsKept = 12;
std::vector<Run> g_runs;
std::vector<Event> g_current;
// Reset leaves this alone, so the first run after a reset counts CPU time from the last fire
// before it.
qint64 g_lastFireCpuNs = 0;

qint64 ThreadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

// A 1-ms QTimer named "tick" in a QWidget gives "QTimer(1 ms) tick in QWidget".
QByteArray EventLog::Describe(const QObject* receiver)
{
    if (!receiver)
        return "-";
    QByteArray name = receiver->metaObject()->className();
    if (const auto* timer = qobject_cast<const QTimer*>(receiver))
        name += '(' + QByteArray::number(timer->interval()) + " ms)";
    if (!receiver->objectName().isEmpty())
        name += ' ' + receiver->objectName().toLatin1();
    if (const QObject* parent = receiver->parent())
        name += " in " + QByteArray(parent->metaObject()->className());
    return name;
}

namespace {

QByteArray TypeName(int type)
{
    // valueToKey gives null for a type without a name in the enum, and the number is printed
    // instead.
    const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return name ? QByteArray(name) : QByteArray::number(type);
}

} // namespace

namespace EventLog {

qint64 NowNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool Enabled()
{
    static const bool enabled = !qEnvironmentVariableIsEmpty("REALTIMEPATH_EVENT_LOG");
    return enabled;
}

void NoteEvent(qint64 startNs, qint64 wallNs, qint64 cpuNs, const QByteArray& receiver, int type)
{
    // A run's events beyond a few hundred are a flood of small ones: the first are kept.
    if (g_current.size() < 400)
        g_current.push_back({startNs, wallNs, cpuNs, receiver, type});
}

void NoteTimerFire(qint64 nowNs, qint64 lateNs)
{
    const qint64 cpu = ThreadCpuNs();
    const qint64 used = cpu - g_lastFireCpuNs;
    g_lastFireCpuNs = cpu;
    // Once twelve runs are held, a new one must be later than the least late of them; a tie keeps
    // the old one.
    if (g_runs.size() < kRunsKept || lateNs > g_runs.back().lateNs) {
        if (g_runs.size() >= kRunsKept)
            g_runs.pop_back();
        Run run{lateNs, nowNs, used, std::move(g_current)};
        // The order is descending and equal values go behind: a run 5 ms late joins 9, 5, 2 after
        // the 5.
        g_runs.insert(std::upper_bound(g_runs.begin(), g_runs.end(), run,
                                       [](const Run& a, const Run& b) { return a.lateNs > b.lateNs; }),
                      std::move(run));
    }
    // Needed on both ways here: a dropped run's events are still in the vector, and a moved-from
    // vector has no promised content.
    g_current.clear();
}

void Reset()
{
    g_runs.clear();
    g_current.clear();
}

void Write()
{
    QFile file(qEnvironmentVariable("REALTIMEPATH_EVENT_LOG"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const Run& run : g_runs) {
        file.write("late " + QByteArray::number(double(run.lateNs) / 1e6, 'f', 2) + " ms, the thread's CPU "
                   + QByteArray::number(double(run.cpuNs) / 1e6, 'f', 2) + " ms since the fire before, "
                   + QByteArray::number(run.events.size()) + " events\n");
        // Starts are printed relative to the fire that ended the run, so an event begun 4 ms
        // before it shows as -4.00.
        for (const Event& e : run.events)
            file.write("  " + QByteArray::number(double(e.startNs - run.endNs) / 1e6, 'f', 2) + " ms  wall "
                       + QByteArray::number(double(e.wallNs) / 1e6, 'f', 2) + "  cpu "
                       + QByteArray::number(double(e.cpuNs) / 1e6, 'f', 2) + "  " + TypeName(e.type) + "  "
                       + e.receiver + '\n');
    }
}

} // namespace EventLog

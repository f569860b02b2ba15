/*
 * Measures how busy the machine and this process are, as averages over the last five measured
 * intervals. All meters share one state behind one lock, so a call on any of them moves the same
 * history forward. A sample holds running totals, and a percentage comes from the difference
 * between two samples, which is why the first call after a start or a change of source only sets
 * the baseline. Calls that come too soon get the stored averages back. The source of ticks and
 * times can be replaced, which throws away the samples taken so far.
 */
#include "ScreenShell/ProcessorMeter.h"

#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <mutex>

namespace {

constexpr int kHistory = 5;
constexpr quint32 kMinIntervalMs = 200;
// Drops the top bit of a tick difference, leaving 31 bits, about 24.8 days of milliseconds.
constexpr quint32 kTickMask = 0x7FFFFFFF;
constexpr qint64 kUnitsPerSecond = 10000000; // 100-nanosecond units

// The running system: /proc/stat for the machine, getrusage for the process.
class SystemSource : public CProcessorMeter::Source {
public:
    // Milliseconds from the monotonic clock, so setting the system time does not disturb the
    // interval check. The value wraps at 32 bits after about 49.7 days, so only differences
    // between two ticks mean anything.
    quint32 Ticks() override
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return quint32(qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
    }

    void Take(CProcessorMeter::Sample* sample, bool systemTimes) override
    {
        timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        // One second is 10,000,000 units and one unit is 100 nanoseconds: 2 s and 500 ns give
        // 20,000,005.
        sample->wallClock = qint64(now.tv_sec) * kUnitsPerSecond + now.tv_nsec / 100;
        // Zeroed first, because readSystemTimes returns without writing when the file cannot be
        // read or has another form.
        sample->idle = sample->kernel = sample->user = 0;
        if (systemTimes)
            readSystemTimes(sample);
        rusage usage {};
        // RUSAGE_SELF adds up all threads of the process, so this time can grow faster than the
        // wall clock.
        getrusage(RUSAGE_SELF, &usage);
        sample->processKernel = fromTimeval(usage.ru_stime);
        sample->processUser = fromTimeval(usage.ru_utime);
    }

    bool HasSystemTimes() override { return QFile::exists(QStringLiteral("/proc/stat")); }

private:
    static qint64 fromTimeval(const timeval& value) { return qint64(value.tv_sec) * kUnitsPerSecond + value.tv_usec * 10; }

    // The first line: "cpu user nice system idle iowait irq softirq ..." in clock ticks.
    static void readSystemTimes(CProcessorMeter::Sample* sample)
    {
        QFile stat(QStringLiteral("/proc/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            return;
        // The "cpu" label is followed by two spaces; simplified() makes them one, so the split
        // gives no empty field and the numbers start at index 1.
        const QList<QByteArray> fields = stat.readLine().simplified().split(' ');
        // Index 7 is the highest one read below, hence at least eight fields.
        if (fields.size() < 8 || fields.at(0) != "cpu")
            return;
        const auto field = [&](int i) { return fields.at(i).toLongLong(); };
        const long ticksPerSecond = sysconf(_SC_CLK_TCK);
        if (ticksPerSecond <= 0)
            return;
        // Multiplies before dividing to keep whole units: at 100 clock ticks per second, 3 ticks
        // become 300,000 units.
        const auto units = [&](qint64 ticks) { return ticks * kUnitsPerSecond / ticksPerSecond; };
        // Time spent waiting for input or output counts as idle.
        const qint64 idle = field(4) + field(5);
        sample->idle = units(idle);
        // As the design counts it, kernel time includes the idle time.
        sample->kernel = units(field(3) + field(6) + field(7) + idle);
        sample->user = units(field(1) + field(2));
    }
};

// The sample state of the process, guarded by its lock.
struct MeterState {
    std::mutex lock;
    SystemSource system;
    // Points at the built-in source or at one set from outside, and is never null. It is not
    // owned.
    CProcessorMeter::Source* source = &system;
    int meters = 0;
    bool systemTimes = false; // the machine's times are readable (checked by the first meter)
    quint32 lastTick = 0;
    CProcessorMeter::Sample previous;
    int systemHistory[kHistory] = {};
    int processHistory[kHistory] = {};
    // Counts the samples written and is not wrapped itself; the slot is its remainder by kHistory.
    int next = 0;
    int count = 0;
    int systemAverage = 0;
    int processAverage = 0;
    qint64 systemTotal = 0;

    // A previous sample with a zero wall clock is the mark for "no baseline yet", so the next
    // GetUsage starts afresh. The meter count, the source and the last tick are kept. The caller
    // holds the lock.
    void forgetSamples()
    {
        previous = {};
        std::fill(std::begin(systemHistory), std::end(systemHistory), 0);
        std::fill(std::begin(processHistory), std::end(processHistory), 0);
        next = count = systemAverage = processAverage = 0;
        systemTotal = 0;
    }
};

// The state is made on first use, and C++ makes that initialisation happen once even when several
// threads arrive together.
MeterState& state()
{
    static MeterState s;
    return s;
}

// Returns 0 for an empty interval instead of dividing by zero. The result is cut, not rounded: 2
// of 3 gives 66.
int percentOf(qint64 part, qint64 whole)
{
    return whole == 0 ? 0 : int(part * 100 / whole);
}

} // namespace

// The first meter checks whether the machine's times can be read. Each new meter also restarts the
// shared interval, so a GetUsage right after it returns the stored averages.
CProcessorMeter::CProcessorMeter()
{
    MeterState& s = state();
    std::lock_guard guard(s.lock);
    if (s.meters++ == 0)
        s.systemTimes = s.source->HasSystemTimes();
    s.lastTick = s.source->Ticks();
}

CProcessorMeter::~CProcessorMeter()
{
    MeterState& s = state();
    std::lock_guard guard(s.lock);
    if (--s.meters == 0)
        s.systemTimes = false;
}

// A null source brings back the built-in one. Totals from two sources cannot be subtracted from
// each other, so the samples are forgotten. The pointer is only kept: the caller's object has to
// live for as long as it is set or a GetUsage is still using it.
void CProcessorMeter::SetSource(Source* source)
{
    MeterState& s = state();
    std::lock_guard guard(s.lock);
    s.source = source ? source : &s.system;
    s.systemTimes = s.meters > 0 && s.source->HasSystemTimes();
    s.lastTick = s.source->Ticks();
    s.forgetSamples();
}

int CProcessorMeter::GetUsage(int* systemAverage, qint64* systemTotal)
{
    MeterState& s = state();
    Source* source = nullptr;
    bool systemTimes = false;
    quint32 now = 0;
    {
        std::lock_guard guard(s.lock);
        source = s.source;
        systemTimes = s.systemTimes;
        now = source->Ticks();
        // Unsigned subtraction survives the wrap of the tick: from 0xFFFFFFF0 to 0x00000100 gives
        // 272, which is past the limit. A difference of exactly 200 still counts as too soon.
        if (((now - s.lastTick) & kTickMask) <= kMinIntervalMs) {
            if (systemAverage)
                *systemAverage = s.systemAverage;
            if (systemTotal)
                *systemTotal = s.systemTotal;
            return s.processAverage;
        }
    }

    // The system calls run outside the lock.
    Sample sample;
    source->Take(&sample, systemTimes);

    std::lock_guard guard(s.lock);
    // With nothing to subtract from, the first sample reports 0 percent and only the total is
    // real.
    if (s.previous.wallClock == 0) {
        s.previous = sample;
        s.systemAverage = s.processAverage = 0;
        s.systemTotal = sample.kernel + sample.user;
    } else {
        // Kernel time already contains the idle time, so kernel plus user is the whole interval.
        // With kernel up 80, user up 20 and idle up 70, the whole is 100, the busy part 30, and
        // the result 30 percent.
        const qint64 busyAndIdle = (sample.kernel - s.previous.kernel) + (sample.user - s.previous.user);
        const qint64 idle = sample.idle - s.previous.idle;
        const qint64 wall = sample.wallClock - s.previous.wallClock;
        int systemPercent = 0;
        int processPercent = 0;
        if (wall != 0) {
            systemPercent = percentOf(busyAndIdle - idle, busyAndIdle);
            // Measured against the wall clock and not divided by the number of processors: two
            // threads busy for the whole interval give about 200.
            processPercent = percentOf((sample.processKernel - s.previous.processKernel)
                                           + (sample.processUser - s.previous.processUser),
                                       wall);
        }
        s.previous = sample;
        // The sixth sample has next at 5 and so lands in slot 0, over the oldest one.
        const int slot = s.next % kHistory;
        s.systemHistory[slot] = systemPercent;
        s.processHistory[slot] = processPercent;
        ++s.next;
        if (s.count < kHistory)
            ++s.count;
        int systemSum = 0;
        int processSum = 0;
        // Until five samples exist only the filled slots count, so the zeros behind them do not
        // pull the average down. count is at least 1 here.
        for (int i = 0; i < s.count; ++i) {
            systemSum += s.systemHistory[i];
            processSum += s.processHistory[i];
        }
        s.systemAverage = systemSum / s.count;
        s.processAverage = processSum / s.count;
        s.systemTotal = sample.kernel + sample.user;
    }
    if (systemAverage)
        *systemAverage = s.systemAverage;
    if (systemTotal)
        *systemTotal = s.systemTotal;
    // The tick read before the sample was taken, so the time spent on sampling counts towards the
    // next interval.
    s.lastTick = now;
    return s.processAverage;
}

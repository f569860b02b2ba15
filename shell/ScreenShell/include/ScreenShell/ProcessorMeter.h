#pragma once

#include "platform/WinTypes.h"

#include <QtGlobal>

// How busy the machine and this process are: whole percentages averaged over the last five
// samples, taken at most every 200 milliseconds. The sample state is shared by every meter
// of the process; any thread may read a meter.
class CProcessorMeter {
public:
    // One sample, every time in 100-nanosecond units. The machine's kernel time includes its
    // idle time.
    struct Sample {
        qint64 wallClock = 0;
        qint64 idle = 0;
        qint64 kernel = 0;
        qint64 user = 0;
        qint64 processKernel = 0;
        qint64 processUser = 0;
    };

    // Where the samples come from: the running system unless a test installs another.
    class Source {
    public:
        virtual ~Source() = default;
        // Milliseconds of a monotonic clock.
        virtual quint32 Ticks() = 0;
        // The machine's times are 0 when systemTimes is false.
        virtual void Take(Sample* sample, bool systemTimes) = 0;
        // Whether the machine's times can be read at all.
        virtual bool HasSystemTimes() = 0;
    };

    CProcessorMeter();
    ~CProcessorMeter();
    CProcessorMeter(const CProcessorMeter&) = delete;
    CProcessorMeter& operator=(const CProcessorMeter&) = delete;

    // The process's average (not divided by the number of processors, so above 100 when it
    // keeps several busy); the machine's average and its last kernel-plus-user total through
    // the pointers, either of which may be null.
    int GetUsage(int* systemAverage, qint64* systemTotal);

    // Replaces the source and forgets every sample (null: the running system again).
    static void SetSource(Source* source);
};

#include "ScreenShell/ProcessorMeter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <thread>

namespace {

constexpr qint64 kMs = 10000; // 100-nanosecond units in a millisecond

// A clock and samples that the test moves by hand.
class ScriptedSource : public CProcessorMeter::Source {
public:
    quint32 ticks = 1000;
    CProcessorMeter::Sample sample;
    bool systemTimes = true;
    int taken = 0;

    quint32 Ticks() override { return ticks; }
    void Take(CProcessorMeter::Sample* out, bool withSystem) override
    {
        ++taken;
        *out = sample;
        if (!withSystem)
            out->idle = out->kernel = out->user = 0;
    }
    bool HasSystemTimes() override { return systemTimes; }

    // Time moves on by ms: the machine is busy for busyPercent of it (of one processor),
    // and the process uses processMs of processor time.
    void Advance(int ms, int busyPercent, qint64 processMs)
    {
        ticks += quint32(ms);
        sample.wallClock += ms * kMs;
        const qint64 busy = ms * kMs * busyPercent / 100;
        sample.idle += ms * kMs - busy;
        sample.kernel += ms * kMs - busy + busy / 2; // the kernel time includes the idle time
        sample.user += busy - busy / 2;
        sample.processUser += processMs * kMs;
    }
};

class ProcessorMeter : public ::testing::Test {
protected:
    void SetUp() override
    {
        source.sample.wallClock = 1000000 * kMs;
        CProcessorMeter::SetSource(&source);
    }
    void TearDown() override { CProcessorMeter::SetSource(nullptr); }

    ScriptedSource source;
};

TEST_F(ProcessorMeter, FirstSampleGivesZeroThenAveragesOverTheSamplesTaken)
{
    CProcessorMeter meter;
    int system = -1;
    qint64 total = -1;
    // Within 200 ms of the meter's birth nothing is sampled.
    EXPECT_EQ(meter.GetUsage(&system, &total), 0);
    EXPECT_EQ(source.taken, 0);

    source.Advance(300, 0, 0);
    EXPECT_EQ(meter.GetUsage(&system, &total), 0);
    EXPECT_EQ(system, 0);
    EXPECT_EQ(total, source.sample.kernel + source.sample.user);
    EXPECT_EQ(source.taken, 1);

    source.Advance(300, 50, 30);  // process 10 %
    EXPECT_EQ(meter.GetUsage(&system, nullptr), 10);
    EXPECT_EQ(system, 50);
    source.Advance(300, 20, 60);  // process 20 %
    EXPECT_EQ(meter.GetUsage(&system, nullptr), 15);
    EXPECT_EQ(system, 35);
    source.Advance(300, 80, 90);  // process 30 %: three samples, averaged over three
    EXPECT_EQ(meter.GetUsage(&system, &total), 20);
    EXPECT_EQ(system, 50);
    EXPECT_EQ(total, source.sample.kernel + source.sample.user);

    // From the sixth on the oldest sample drops out: five slots of 0 % after these.
    for (int i = 0; i < 5; ++i) {
        source.Advance(300, 0, 0);
        meter.GetUsage(nullptr, nullptr);
    }
    EXPECT_EQ(meter.GetUsage(&system, nullptr), 0);
    EXPECT_EQ(system, 0);
}

TEST_F(ProcessorMeter, CallsWithin200MillisecondsRepeatTheLastFigures)
{
    CProcessorMeter meter;
    source.Advance(300, 0, 0);
    meter.GetUsage(nullptr, nullptr);
    source.Advance(300, 40, 150);
    int system = 0;
    qint64 total = 0;
    EXPECT_EQ(meter.GetUsage(&system, &total), 50);
    const int taken = source.taken;

    source.Advance(100, 90, 100);
    int again = 0;
    qint64 againTotal = 0;
    EXPECT_EQ(meter.GetUsage(&again, &againTotal), 50);
    EXPECT_EQ(again, system);
    EXPECT_EQ(againTotal, total);
    EXPECT_EQ(source.taken, taken);

    // 200 ms exactly is still within; the clock wrapping past 31 bits does not stall it.
    source.Advance(100, 90, 100);
    meter.GetUsage(nullptr, nullptr);
    EXPECT_EQ(source.taken, taken);
    source.ticks = 0x7FFFFFF0u;
    meter.GetUsage(nullptr, nullptr);
    EXPECT_EQ(source.taken, taken + 1);
}

TEST_F(ProcessorMeter, TwoBusyProcessorsReportAbout200)
{
    CProcessorMeter meter;
    source.Advance(300, 0, 0);
    meter.GetUsage(nullptr, nullptr);
    source.Advance(1000, 100, 2000);
    EXPECT_EQ(meter.GetUsage(nullptr, nullptr), 200);
}

TEST_F(ProcessorMeter, NoMachineTimesAndNoTimePassedGiveZero)
{
    source.systemTimes = false;
    CProcessorMeter::SetSource(&source);
    CProcessorMeter meter;
    source.Advance(300, 0, 0);
    meter.GetUsage(nullptr, nullptr);
    source.Advance(300, 70, 30);
    int system = -1;
    EXPECT_EQ(meter.GetUsage(&system, nullptr), 10);
    EXPECT_EQ(system, 0);

    // The clock says time passed, the wall clock does not: both figures of the sample are 0.
    source.ticks += 300;
    source.sample.processUser += 100 * kMs;
    EXPECT_EQ(meter.GetUsage(&system, nullptr), 5);
}

TEST(ProcessorMeterSystem, MeasuresThisProcessOnTheRunningSystem)
{
    CProcessorMeter::SetSource(nullptr);
    CProcessorMeter meter;
    std::atomic<bool> stop{false};
    std::thread spinner([&] {
        volatile unsigned long n = 0;
        while (!stop.load())
            n = n + 1;
    });
    int system = -1;
    qint64 total = 0;
    QElapsedTimer clock;
    clock.start();
    int process = 0;
    // Three samples 250 ms apart while one thread keeps a processor busy.
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        process = meter.GetUsage(&system, &total);
    }
    stop = true;
    spinner.join();
    EXPECT_GT(process, 0);
    EXPECT_GE(system, 0);
    EXPECT_LE(system, 100);
    EXPECT_GT(total, 0);
}

} // namespace

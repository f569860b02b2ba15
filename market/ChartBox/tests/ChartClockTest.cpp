// The market clock between trade records: the last record's time advanced by the seconds
// passed, told each second, set again by every record.
#include "ChartClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <vector>

namespace {

// One step: a record at a time of day, or a tick that many milliseconds after the start.
struct ClockStep {
    qint64 atMs;
    int record = -1;  // hhmmss, or -1 for a tick
};

ClockStep RecordAt(qint64 atMs, int hhmmss)
{
    return {atMs, hhmmss};
}
ClockStep TickAt(qint64 atMs)
{
    return {atMs, -1};
}

} // namespace

TEST(ChartClock, TheRealClockAdvancesTheLastRecordsTimeByTheSecondsPassed)
{
    struct Case {
        const char* what;
        QDate day;
        std::vector<ClockStep> steps;
        std::vector<double> told;
    };
    const QDate friday(2026, 12, 18);
    const Case cases[] = {
        {"a record, then a tick each second", friday,
         {RecordAt(0, 93015), TickAt(1000), TickAt(2000), TickAt(3000)},
         {20261218093015.0, 20261218093016.0, 20261218093017.0, 20261218093018.0}},
        {"a tick a little early or late names its second", friday,
         {RecordAt(0, 93015), TickAt(996), TickAt(2004), TickAt(2990)},
         {20261218093015.0, 20261218093016.0, 20261218093017.0, 20261218093018.0}},
        {"a tick within the second told tells nothing", friday, {RecordAt(0, 93015), TickAt(300), TickAt(1000)},
         {20261218093015.0, 20261218093016.0}},
        {"a record sets the clock again", friday,
         {RecordAt(0, 93015), TickAt(1000), RecordAt(1500, 93020), TickAt(2500)},
         {20261218093015.0, 20261218093016.0, 20261218093020.0, 20261218093021.0}},
        {"the minute, the hour and the day roll on", QDate(2026, 12, 31), {RecordAt(0, 235958), TickAt(3000)},
         {20261231235958.0, 20270101000001.0}},
        {"no record, no time", friday, {TickAt(1000)}, {}},
        {"a record with no time of day is passed over", friday, {RecordAt(0, 96100), TickAt(1000)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qint64 nowMs = 0;
        std::vector<double> told;
        chartbox::ChartClock clock([&told](double at) { told.push_back(at); }, [&nowMs] { return nowMs; });
        for (const ClockStep& step : c.steps) {
            nowMs = step.atMs;
            if (step.record >= 0)
                clock.OnRecord(c.day, step.record);
            else
                clock.Tick();
        }
        EXPECT_EQ(told, c.told);
    }
}

// The box's timer ticks by itself between records; stopped, it tells nothing more.
TEST(ChartClock, TheTimerTicksBetweenRecordsUntilStopped)
{
    std::vector<double> told;
    chartbox::ChartClock clock([&told](double at) { told.push_back(at); });
    clock.OnRecord(QDate(2026, 12, 18), 93015);
    ASSERT_TRUE(clock.IsTicking());
    // Bounded: the first tick comes a second after the record, later on a loaded machine.
    QDeadlineTimer deadline(30000);
    while (told.size() < 2 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    ASSERT_GE(told.size(), 2u);
    EXPECT_GT(told[1], told[0]);
    EXPECT_LT(told[1], 20261218093115.0);
    clock.Stop();
    EXPECT_FALSE(clock.IsTicking());
}

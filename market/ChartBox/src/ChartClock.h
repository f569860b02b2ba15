#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimer>

#include <functional>
#include <optional>

namespace chartbox {

// The market clock the chart control makes its due bars by: the time of the last trade
// record, told at once, and between records that time advanced by the whole seconds passed
// since it came, told every second (only a later time than the last one told). A record
// sets the clock again. The seconds come from a monotonic millisecond count (a steady
// clock unless a test gives its own).
class ChartClock {
public:
    // YYYYMMDDhhmmss, as MatchCurrentDateTime takes it.
    using Tell = std::function<void(double dateTime)>;
    using Milliseconds = std::function<qint64()>;

    explicit ChartClock(Tell tell, Milliseconds now = {});

    // A trade record of the day at hhmmss (a time of day): told at once, the ticks count
    // from here.
    void OnRecord(const QDate& day, int hhmmss);
    // The record's time advanced by the seconds passed; nothing before a record.
    std::optional<double> Now() const;
    // One second of the timer: tells Now when it is later than the last time told.
    void Tick();
    // No more ticks until the next record (the item let go).
    void Stop();
    bool IsTicking() const { return m_timer.isActive(); }

    static constexpr int kTickMs = 1000;

private:
    Tell m_tell;
    Milliseconds m_now;
    QTimer m_timer;
    QDateTime m_base;
    qint64 m_baseMs = 0;
    double m_told = 0;
};

// A date-time as YYYYMMDDhhmmss.
double DateTimeNumber(const QDateTime& at);

} // namespace chartbox

#pragma once

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <optional>

// The double's market clock: the session day and the time of day its chart bars and its
// trade records follow. By default the wall clock; set (command "market-clock", option
// --market-clock) to a moment of a session day, from which it runs on with the seconds that
// pass, so that a test or a demonstration sees an open session (or one about to close) at
// any hour and on any day. The day it was set to is a session day even on a weekend.
class SessionClock {
public:
    using Wall = std::function<QDateTime()>;

    // The wall clock of the machine, unless a test gives its own (test seam).
    explicit SessionClock(Wall wall = {});

    // "wall", "open" (today at 10:00:00), "closing" (today at 15:28:00, two minutes before the
    // stocks' close) or "YYYYMMDD-HHMMSS"; false (the clock unchanged) for anything else.
    bool Set(const QString& text);

    // The moment now: the wall clock's, or the set moment and the time passed since.
    QDateTime Now() const;
    // "hh:mm:ss" of Now.
    QString TimeOfDay() const;
    // The day the clock was set to (a session day whatever its weekday); none on the wall clock.
    std::optional<QDate> SessionDay() const { return m_day; }
    // "wall", or the moment it was set to as "YYYYMMDD-HHMMSS".
    QString Describe() const;

private:
    Wall m_wall;
    std::optional<QDate> m_day;
    QDateTime m_base;
    QElapsedTimer m_since;
};

#include "ChartClock.h"

#include <QElapsedTimer>

#include <memory>

#include <utility>

namespace chartbox {

double DateTimeNumber(const QDateTime& at)
{
    const QDate d = at.date();
    const QTime t = at.time();
    return double(d.year() * 10000 + d.month() * 100 + d.day()) * 1000000.0
        + double(t.hour() * 10000 + t.minute() * 100 + t.second());
}

ChartClock::ChartClock(Tell tell, Milliseconds now) : m_tell(std::move(tell)), m_now(std::move(now))
{
    if (!m_now) {
        auto steady = std::make_shared<QElapsedTimer>();
        steady->start();
        m_now = [steady] { return steady->elapsed(); };
    }
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kTickMs);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Tick(); });
}

void ChartClock::OnRecord(const QDate& day, int hhmmss)
{
    const QTime time(hhmmss / 10000, hhmmss / 100 % 100, hhmmss % 100);
    if (!day.isValid() || !time.isValid())
        return;
    // UTC: no daylight-saving hour may be skipped or doubled while the seconds run on.
    m_base = QDateTime(day, time, Qt::UTC);
    m_baseMs = m_now();
    m_told = DateTimeNumber(m_base);
    if (m_tell)
        m_tell(m_told);
    // The ticks fall on the record's seconds.
    m_timer.start();
}

std::optional<double> ChartClock::Now() const
{
    if (!m_base.isValid())
        return std::nullopt;
    // A tick that comes a little early or late still names its second.
    const qint64 seconds = (m_now() - m_baseMs + kTickMs / 2) / kTickMs;
    return DateTimeNumber(m_base.addSecs(seconds));
}

void ChartClock::Tick()
{
    const std::optional<double> now = Now();
    if (!now || *now <= m_told)
        return;
    m_told = *now;
    if (m_tell)
        m_tell(m_told);
}

void ChartClock::Stop()
{
    m_timer.stop();
}

} // namespace chartbox

/*
 * Hands out the times of a code's market records: TakeTradeTime moves the clock on, QuoteTime only
 * looks at it, and both return the caller's text while no clock is set.
 */
#include "MarketClock.h"

namespace {

QString Text(const QTime& time)
{
    return time.toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

bool MarketClock::Set(const QString& hhmmss, const QString& step)
{
    bool digits = hhmmss.size() == 6;
    for (const QChar c : hhmmss)
        digits = digits && c.isDigit();
    const QTime time = digits ? QTime::fromString(hhmmss, QStringLiteral("HHmmss")) : QTime();
    bool number = false;
    const int seconds = step.toInt(&number);
    if (!time.isValid() || !number || seconds < 0 || seconds >= 24 * 3600)
        return false;
    m_next = time;
    m_last.reset();
    m_step = seconds;
    return true;
}

QString MarketClock::TakeTradeTime(const QString& otherwise)
{
    if (!m_next)
        return otherwise;
    m_last = *m_next;
    m_next = m_next->addSecs(m_step);
    return Text(*m_last);
}

QString MarketClock::QuoteTime(const QString& otherwise) const
{
    if (!m_next)
        return otherwise;
    // After Set with "091500" and "60", quotes show 09:15:00 before and after the first trade, and
    // 09:16:00 after the second.
    return Text(m_last.value_or(*m_next));
}

#pragma once

#include <QString>
#include <QTime>

#include <optional>

// The time of day a traded code's market records carry. By default the double's market
// clock (SessionClock: the wall clock unless set); set by
// the command "clock CODE HHMMSS STEP", a clock of the code's own: its next trade carries
// HHMMSS and every trade after it STEP seconds more, so that a test can open a chart's
// next bar without waiting for the minute to pass. A quote record carries the time of the
// code's last trade.
class MarketClock {
public:
    // "HHMMSS" and a step of 0 to 86399 seconds; false (the clock unchanged) for anything else.
    bool Set(const QString& hhmmss, const QString& step);
    // Back to the wall clock.
    void Clear()
    {
        m_next.reset();
        m_last.reset();
    }

    // "hh:mm:ss" of the next trade record (`otherwise` when not set); the clock moves on by
    // its step (past midnight it starts the day again, as a time of day does).
    QString TakeTradeTime(const QString& otherwise);
    // "hh:mm:ss" of a quote record or snapshot: the last trade's, before any the next one's
    // (`otherwise` when not set).
    QString QuoteTime(const QString& otherwise) const;

private:
    std::optional<QTime> m_next;
    std::optional<QTime> m_last;
    int m_step = 0;
};

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// A busy market (--push-rate): the traded codes that someone registered move in turn, each
// move a trade and a quote record, as many moves as make the rate in records a second over
// all of them; ticks that come late catch up. Instead of a line for every
// record, one line a second tells how many went out: "PUSHED-RATE <records>".
class PushRate : public QObject {
public:
    // The codes to move now; one move of a code, answering the records it sent.
    using Codes = std::function<QStringList()>;
    using Move = std::function<int(const QString& code)>;

    PushRate(int recordsPerSecond, Codes codes, Move move, QObject* parent = nullptr);

    // Held, the market sends nothing; going on again, it takes up the rate from then on
    // without catching up on the time it stood still.
    void SetHeld(bool held);

private:
    void Tick();
    void Report();

    const int m_rate;
    const Codes m_codes;
    const Move m_move;
    QElapsedTimer m_clock;
    QTimer m_ticks;
    QTimer m_reports;
    qint64 m_moves = 0;
    qsizetype m_next = 0;
    qint64 m_sent = 0; // records since the last report
};

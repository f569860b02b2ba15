#include "PushRate.h"

#include "TradeServer.h"

#include <algorithm>

namespace {

constexpr int kTickMs = 5;
constexpr int kRecordsPerMove = 2;

} // namespace

PushRate::PushRate(int recordsPerSecond, Codes codes, Move move, QObject* parent)
    : QObject(parent)
    , m_rate(recordsPerSecond)
    , m_codes(std::move(codes))
    , m_move(std::move(move))
{
    if (m_rate <= 0)
        return;
    m_clock.start();
    m_ticks.setTimerType(Qt::PreciseTimer);
    connect(&m_ticks, &QTimer::timeout, this, [this] { Tick(); });
    m_ticks.start(kTickMs);
    connect(&m_reports, &QTimer::timeout, this, [this] { Report(); });
    m_reports.start(1000);
}

void PushRate::SetHeld(bool held)
{
    if (m_rate <= 0 || held == !m_ticks.isActive())
        return;
    if (held) {
        m_ticks.stop();
        return;
    }
    m_clock.restart();
    m_moves = 0;
    m_ticks.start(kTickMs);
}

void PushRate::Tick()
{
    const qint64 due = m_clock.elapsed() * m_rate / 1000 / kRecordsPerMove;
    // A long stall is not made up for in one burst: at most a tenth of a second's moves.
    const qint64 most = std::max(1, m_rate / kRecordsPerMove / 10);
    const qint64 moves = std::min<qint64>(due - m_moves, most);
    m_moves = std::max(m_moves + moves, due - most);
    const QStringList codes = m_codes();
    if (codes.isEmpty())
        return;
    for (qint64 i = 0; i < moves; ++i) {
        m_next %= codes.size();
        m_sent += m_move(codes.at(m_next++));
    }
}

void PushRate::Report()
{
    Emit(QStringLiteral("PUSHED-RATE %1").arg(m_sent));
    m_sent = 0;
}

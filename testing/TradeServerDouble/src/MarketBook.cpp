#include "MarketBook.h"

#include "LivePushes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kTop = 999999999;
// The walk: this many trades in a hundred stay at the last price; the others step a tick,
// back toward the reference with a chance that grows from a half at the reference to
// certainty at kPullBand hundredths of it, so that a session keeps within a few percent.
constexpr quint32 kStayPercent = 60;
constexpr qint64 kPullBand = 100;

} // namespace

QList<MarketBook::Band> MarketBook::BandsOf(const MarketSetup& setup)
{
    // Derivatives move by 0.1 (10 hundredths); stocks by the bands of their market type.
    if (setup.derivative)
        return {{0, kTop, 10}};
    if (setup.marketType == QLatin1String("0"))
        return {{0, 10000, 10}, {10000, 50000, 50}, {50000, kTop, 100}};
    if (setup.marketType == QLatin1String("1") || setup.marketType == QLatin1String("3"))
        return {{0, kTop, 100}};
    return {{0, kTop, 1}};
}

MarketBook::MarketBook(const MarketSetup& setup, quint32 seed)
    : m_setup(setup)
    , m_bands(BandsOf(setup))
    , m_random(LivePushes::SeedOf(seed, QStringLiteral("book\n") + setup.code))
{
    const qint64 scale = setup.derivative ? 100 : 1;
    m_reference = GridFloor(std::max<qint64>(qint64(std::llround(setup.price * scale)), m_bands.first().tick * 20));
    const qint64 span = m_reference * (setup.derivative ? 10 : 15) / 100;
    m_upper = GridFloor(m_reference + span);
    m_lower = GridCeil(std::max<qint64>(m_reference - span, m_bands.first().tick));
    m_last = Stepped(m_reference, int(m_random() % 5) - 2);
    // A market that opened away from its reference starts where its snapshot says it trades.
    if (setup.last > 0)
        m_last = std::clamp(GridFloor(qint64(std::llround(setup.last * scale))), m_lower, m_upper);
    m_open = m_high = m_low = m_last;
    Recenter();
    for (int i = 0; i < kLevels; ++i) {
        m_askQty[size_t(i)] = DrawQty();
        m_bidQty[size_t(i)] = DrawQty();
    }
}

const MarketBook::Band& MarketBook::BandAt(qint64 price) const
{
    for (const Band& band : m_bands) {
        if (price >= band.lower && price < band.upper)
            return band;
    }
    return m_bands.last();
}

qint64 MarketBook::TickAt(qint64 price) const
{
    return BandAt(price).tick;
}

bool MarketBook::OnGrid(qint64 price) const
{
    const Band& band = BandAt(price);
    return price > 0 && (price - band.lower) % band.tick == 0;
}

qint64 MarketBook::GridFloor(qint64 price) const
{
    const Band& band = BandAt(price);
    return band.lower + (price - band.lower) / band.tick * band.tick;
}

qint64 MarketBook::GridCeil(qint64 price) const
{
    const qint64 floor = GridFloor(price);
    return floor == price ? price : Stepped(floor, 1);
}

qint64 MarketBook::Stepped(qint64 price, int ticks) const
{
    for (; ticks > 0; --ticks)
        price += TickAt(price);
    for (; ticks < 0 && price > 0; ++ticks)
        price -= TickAt(price - 1);
    return std::max<qint64>(price, 0);
}

std::optional<qint64> MarketBook::ParsePrice(const QString& text) const
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const double units = value * (m_setup.derivative ? 100 : 1);
    const qint64 whole = qint64(std::llround(units));
    if (std::fabs(units - double(whole)) > 1e-6)
        return std::nullopt;
    return whole;
}

QString MarketBook::PriceText(qint64 price) const
{
    return m_setup.derivative ? QString::number(price / 100.0, 'f', 2) : QString::number(price);
}

int MarketBook::DrawQty()
{
    return int(1 + m_random() % 200) * 10;
}

void MarketBook::Record(qint64 price, int qty)
{
    m_last = price;
    m_high = std::max(m_high, price);
    m_low = std::min(m_low, price);
    m_volume += qty;
    m_turnover += double(price) * qty;
    m_lastQty = qty;
}

void MarketBook::Recenter()
{
    m_bestAsk = Stepped(m_last, 1);
    m_bestBid = Stepped(m_last, -1);
}

void MarketBook::Trade(qint64 price, int qty)
{
    Record(price, qty);
    Recenter();
}

std::optional<MarketBook::Fill> MarketBook::TakeBest(int side, std::optional<qint64> limit, int qty)
{
    const bool buy = side == 1;
    const qint64 price = buy ? AskPrice(0) : BidPrice(0);
    if (qty <= 0 || !InLimits(price) || (limit && (buy ? price > *limit : price < *limit)))
        return std::nullopt;
    std::array<int, kLevels>& levels = buy ? m_askQty : m_bidQty;
    const int part = std::min(qty, levels[0]);
    levels[0] -= part;
    if (levels[0] == 0) {
        // The emptied level goes; the book keeps ten levels, a new one at the far end.
        std::rotate(levels.begin(), levels.begin() + 1, levels.end());
        levels[kLevels - 1] = DrawQty();
        (buy ? m_bestAsk : m_bestBid) = Stepped(price, buy ? 1 : -1);
    }
    Record(price, part);
    return Fill{price, part};
}

qint64 MarketBook::NextWalkPrice()
{
    if (m_random() % 100 < kStayPercent)
        return m_last;
    const qint64 band = std::max<qint64>(m_reference * kPullBand / 10000, 1);
    const qint64 distance = std::min(std::llabs(m_last - m_reference), band);
    const bool back = m_random() % 1000 < quint32(500 + 500 * distance / band);
    const bool up = m_last == m_reference ? (m_random() & 1) != 0 : (m_last < m_reference) == back;
    const qint64 next = Stepped(m_last, up ? 1 : -1);
    // At a limit the step turns back inward.
    return InLimits(next) ? next : Stepped(m_last, up ? -1 : 1);
}

void MarketBook::Move()
{
    Trade(NextWalkPrice(), DrawQty());
    m_askQty[size_t(m_random() % kLevels)] = DrawQty();
    m_bidQty[size_t(m_random() % kLevels)] = DrawQty();
}

#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <random>

// The trading hours a code's chart bars follow: the stock, futures or overseas session.
enum class SessionKind { Stock, Futures, Overseas };

// What a fixture tells of one traded code.
struct MarketSetup {
    QString code;
    bool derivative = false;
    QString marketType; // of the stock master: picks the tick bands
    double price = 0;   // the reference price
    QString name;       // the item's name (empty: the code)
    // Its session; none: a derivative's is the futures session, a stock's the stock session.
    std::optional<SessionKind> session;
};

// One code's market: day prices, price limits, tick bands and ten ask and ten bid levels
// around the last price. Prices are whole units: currency units for stocks, hundredths
// for derivatives (whose tick is 0.1). The quantities and moves come from a generator
// seeded with the run's seed and the code, so a code's market is the same in every run.
class MarketBook {
public:
    static constexpr int kLevels = 10;

    MarketBook(const MarketSetup& setup, quint32 seed);

    const QString& Code() const { return m_setup.code; }
    bool Derivative() const { return m_setup.derivative; }
    const QString& MarketType() const { return m_setup.marketType; }
    QString Name() const { return m_setup.name.isEmpty() ? m_setup.code : m_setup.name; }
    SessionKind Session() const
    {
        return m_setup.session.value_or(m_setup.derivative ? SessionKind::Futures : SessionKind::Stock);
    }

    // The tick of the band that holds the price (lower <= price < upper).
    qint64 TickAt(qint64 price) const;
    // The price moved by ticks (negative: down), on the grid of the bands it crosses.
    qint64 Stepped(qint64 price, int ticks) const;
    bool OnGrid(qint64 price) const;
    bool InLimits(qint64 price) const { return price >= m_lower && price <= m_upper; }
    // A price text in units, or nothing when it is no number or finer than a unit.
    std::optional<qint64> ParsePrice(const QString& text) const;
    QString PriceText(qint64 price) const;
    // Units as the records carry them: stocks as they are, derivatives in currency units.
    double Value(qint64 price) const { return m_setup.derivative ? price / 100.0 : double(price); }

    qint64 Upper() const { return m_upper; }
    qint64 Lower() const { return m_lower; }
    qint64 Reference() const { return m_reference; }
    qint64 Last() const { return m_last; }
    qint64 Open() const { return m_open; }
    qint64 High() const { return m_high; }
    qint64 Low() const { return m_low; }
    qint64 Volume() const { return m_volume; }
    int LastQty() const { return m_lastQty; }
    // The opening auction's projected price; 0 outside the auction.
    qint64 Projected() const { return m_projected; }
    void SetProjected(qint64 price) { m_projected = price; }
    // The trading phase the records carry as their marker: 'P' the opening auction, 'A'
    // the closing one, 0 continuous trading.
    char Phase() const { return m_phase; }
    void SetPhase(char phase) { m_phase = phase; }
    // A level's price as the records show it: during an auction the best level of each
    // side holds the auction's orders, which have no price.
    qint64 ShownAsk(int level) const { return m_phase && level == 0 ? 0 : AskPrice(level); }
    qint64 ShownBid(int level) const { return m_phase && level == 0 ? 0 : BidPrice(level); }

    qint64 AskPrice(int level) const { return Stepped(m_last, level + 1); }
    qint64 BidPrice(int level) const { return Stepped(m_last, -(level + 1)); }
    int AskQty(int level) const { return m_askQty[size_t(level)]; }
    int BidQty(int level) const { return m_bidQty[size_t(level)]; }

    // An order of the side (1 buy, 2 sell) takes from the other side's levels: a limit
    // order the levels at its price or better, a market order (no limit) the whole
    // quantity at the best price. Answers the quantity taken and the best price; a trade
    // moves the last price there and refills the emptied levels.
    int Take(int side, std::optional<qint64> limit, int qty, qint64* price);
    // A trade on the market of its own: the last price moves a tick up or down (within
    // the limits) and the quantities of one level on each side change.
    void Move();
    // A trade at the price (an own order filled by command).
    void Trade(qint64 price, int qty);

private:
    struct Band {
        qint64 lower, upper, tick;
    };
    static QList<Band> BandsOf(const MarketSetup& setup);
    const Band& BandAt(qint64 price) const;
    qint64 GridFloor(qint64 price) const;
    qint64 GridCeil(qint64 price) const;
    int DrawQty();

    MarketSetup m_setup;
    QList<Band> m_bands;
    std::mt19937 m_random;
    qint64 m_reference = 0, m_upper = 0, m_lower = 0;
    qint64 m_last = 0, m_open = 0, m_high = 0, m_low = 0, m_volume = 0;
    int m_lastQty = 0;
    qint64 m_projected = 0;
    char m_phase = 0;
    std::array<int, kLevels> m_askQty{}, m_bidQty{};
};

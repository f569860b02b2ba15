#pragma once

#include <QList>
#include <QString>

#include <array>
#include <cmath>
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
    double last = 0; // above 0: the first last price (to the grid, within the limits)
};

// One code's market: day prices, price limits, tick bands and ten ask and ten bid levels,
// which the market's own trades put a tick above and below the last price and an order that
// takes levels leaves where it left them. Prices are whole units: currency units for stocks, hundredths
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
    // The day's average trade price (the last price before the first trade).
    qint64 Average() const { return m_volume > 0 ? qint64(std::llround(m_turnover / double(m_volume))) : m_last; }
    int LastQty() const { return m_lastQty; }
    // The opening auction's projected price; 0 outside the auction.
    qint64 Projected() const { return m_projected; }
    void SetProjected(qint64 price) { m_projected = price; }
    // The trading phase the records carry as their marker: 'P' the opening auction, 'A'
    // the closing one, 0 continuous trading.
    char Phase() const { return m_phase; }
    void SetPhase(char phase) { m_phase = phase; }

    // The market's levels, a tick apart from the best ask up and the best bid down.
    qint64 AskPrice(int level) const { return Stepped(m_bestAsk, level); }
    qint64 BidPrice(int level) const { return Stepped(m_bestBid, -level); }
    int AskQty(int level) const { return m_askQty[size_t(level)]; }
    int BidQty(int level) const { return m_bidQty[size_t(level)]; }

    // A trade an order made with one level of the book.
    struct Fill {
        qint64 price = 0;
        int qty = 0;
    };
    // An order of the side (1 buy, 2 sell) takes from the best level of the other side,
    // as much of qty as the level holds, when the level's price is within its limit (a
    // market order has none) and the day's limits. The trade is the market's last; an
    // emptied level goes, the next one becomes the best and a new level refills the book's
    // depth, so that the order's next take meets the next price. Nothing when no level is
    // within reach.
    std::optional<Fill> TakeBest(int side, std::optional<qint64> limit, int qty);
    // A trade on the market of its own (the walk): most trades at the last price, the rest
    // one tick up or down, the more often back toward the reference the farther the price
    // is from it. The levels follow the trade, and the quantities of one level on each side
    // change.
    void Move();
    // A trade at the price (an own order filled by command): the levels follow it.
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
    // The trade's prices and volume, with the levels left where they are.
    void Record(qint64 price, int qty);
    // The best ask a tick above the last price, the best bid a tick below.
    void Recenter();
    // The walk's next price: the last, or a tick away from it.
    qint64 NextWalkPrice();

    MarketSetup m_setup;
    QList<Band> m_bands;
    std::mt19937 m_random;
    qint64 m_reference = 0, m_upper = 0, m_lower = 0;
    qint64 m_bestAsk = 0, m_bestBid = 0;
    qint64 m_last = 0, m_open = 0, m_high = 0, m_low = 0, m_volume = 0;
    double m_turnover = 0; // the sum of the trades' prices times their quantities
    int m_lastQty = 0;
    qint64 m_projected = 0;
    char m_phase = 0;
    std::array<int, kLevels> m_askQty{}, m_bidQty{};
};

// The markets' walk over a whole session: one tick a move at most, most trades at the last
// price, a pull back toward the reference that keeps the day's range to a few percent, and
// the same walk for the same seed.
#include "MarketBook.h"

#include <gtest/gtest.h>

#include <QList>

#include <algorithm>

namespace {

// A stock session of one move a second, 09:00 to 15:30.
constexpr int kSessionMoves = 23400;

QList<qint64> Walk(const MarketSetup& setup, quint32 seed, int moves)
{
    MarketBook book(setup, seed);
    QList<qint64> prices{book.Last()};
    for (int i = 0; i < moves; ++i) {
        book.Move();
        prices.append(book.Last());
    }
    return prices;
}

TEST(MarketWalk, ASessionMovesATickAtATimeWithinAFewPercentOfTheReference)
{
    struct Case {
        const char* name;
        MarketSetup setup;
        // The session's range (high - low) in percent of the reference.
        double least, most;
    };
    // A code whose tick is a large share of its price (VIC: 100 in 42,000) reaches the
    // range the pull allows; finer ticks stay narrower, never wider.
    const Case cases[] = {
        {"VIC, ticks of 100 at 42,000", {QStringLiteral("VIC"), false, QStringLiteral("1"), 42000, {}, {}}, 1.0, 3.0},
        {"FPT, ticks of 100 at 118,000", {QStringLiteral("FPT"), false, QStringLiteral("1"), 118000, {}, {}}, 1.0, 3.0},
        {"ACB, the bands of 10, 50 and 100 at 25,500", {QStringLiteral("ACB"), false, QStringLiteral("0"), 25500, {}, {}}, 1.0, 3.0},
        {"VN30F2503, ticks of 0.1 at 1,300", {QStringLiteral("VN30F2503"), true, QStringLiteral("3"), 1300, {}, {}}, 0.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const quint32 seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(seed);
            const MarketBook book(c.setup, seed);
            const QList<qint64> prices = Walk(c.setup, seed, kSessionMoves);
            int still = 0;
            for (qsizetype i = 1; i < prices.size(); ++i) {
                const qint64 before = prices[i - 1], after = prices[i];
                still += after == before ? 1 : 0;
                ASSERT_TRUE(after == before || after == book.Stepped(before, 1) || after == book.Stepped(before, -1))
                    << "move " << i << ": " << before << " to " << after;
            }
            EXPECT_GT(still, kSessionMoves / 2) << "most trades are at the last price";
            const auto [low, high] = std::minmax_element(prices.begin(), prices.end());
            const double range = 100.0 * double(*high - *low) / double(book.Reference());
            EXPECT_GE(range, c.least);
            EXPECT_LE(range, c.most);
            EXPECT_TRUE(book.InLimits(*low) && book.InLimits(*high));
        }
    }
}

TEST(MarketWalk, TheSeedMakesTheWalk)
{
    const MarketSetup vic{QStringLiteral("VIC"), false, QStringLiteral("1"), 42000, {}, {}};
    EXPECT_EQ(Walk(vic, 7, 2000), Walk(vic, 7, 2000));
    EXPECT_NE(Walk(vic, 7, 2000), Walk(vic, 8, 2000));
    // The code seeds it too: two codes of one price walk apart.
    MarketSetup other = vic;
    other.code = QStringLiteral("VHM");
    EXPECT_NE(Walk(vic, 7, 2000), Walk(other, 7, 2000));
}

} // namespace

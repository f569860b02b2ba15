#include "BookRecords.h"

#include "RecordWriter.h"

namespace {

constexpr char kCeilingMark = 1, kFloorMark = 4;

// A price as the record's number: an integer for stocks, the bits of a single for
// derivatives.
void PriceNumber(RecordWriter& out, const MarketBook& book, qint64 price)
{
    if (book.Derivative())
        out.FloatBits(float(book.Value(price)));
    else
        out.Long(price);
}

// A sign byte (the change against the reference) and the price.
void SignedPrice(RecordWriter& out, const MarketBook& book, qint64 price)
{
    out.Sign(double(price - book.Reference()));
    PriceNumber(out, book, price);
}

// The change of the last price against the reference: its sign byte and its size.
void SignedChange(RecordWriter& out, const MarketBook& book)
{
    const qint64 change = book.Last() - book.Reference();
    out.Sign(double(change));
    PriceNumber(out, book, change < 0 ? -change : change);
}

} // namespace

namespace BookRecords {
namespace {

// The ten best prices of one side among the market's levels and the own orders that do not
// reach the other side (keep(price)), in the order of better from the best.
template <class Better, class Keep>
std::array<Level, MarketBook::kLevels> Side(const std::array<Level, MarketBook::kLevels>& market,
                                            const std::map<qint64, int>& own, Better better, Keep keep)
{
    std::map<qint64, qint64, Better> merged(better);
    for (const Level& level : market)
        merged[level.price] += level.qty;
    for (const auto& [price, qty] : own) {
        if (price > 0 && keep(price))
            merged[price] += qty;
    }
    std::array<Level, MarketBook::kLevels> levels{};
    auto at = merged.begin();
    for (size_t i = 0; i < levels.size() && at != merged.end(); ++i, ++at)
        levels[i] = {at->first, at->second};
    return levels;
}

} // namespace

Levels ShownLevels(const MarketBook& book, const OwnOrders& own)
{
    std::array<Level, MarketBook::kLevels> bids{}, asks{};
    for (int i = 0; i < MarketBook::kLevels; ++i) {
        bids[size_t(i)] = {book.BidPrice(i), book.BidQty(i)};
        asks[size_t(i)] = {book.AskPrice(i), book.AskQty(i)};
    }
    const qint64 bestAsk = book.AskPrice(0), bestBid = book.BidPrice(0);
    Levels levels;
    levels.bids = Side(bids, own.buys, std::greater<qint64>(), [bestAsk](qint64 price) { return price < bestAsk; });
    levels.asks = Side(asks, own.sells, std::less<qint64>(), [bestBid](qint64 price) { return price > bestBid; });
    for (size_t i = 0; i < levels.bids.size(); ++i) {
        levels.bidTotal += levels.bids[i].qty;
        levels.askTotal += levels.asks[i].qty;
    }
    if (book.Phase()) {
        levels.bids[0].price = 0;
        levels.asks[0].price = 0;
    }
    return levels;
}

std::pair<qint64, qint64> BestTotals(const Levels& levels, int count)
{
    qint64 bid = 0, ask = 0;
    for (size_t i = 0; i < levels.bids.size() && int(i) < count; ++i) {
        bid += levels.bids[i].qty;
        ask += levels.asks[i].qty;
    }
    return {bid, ask};
}

QByteArray Snapshot(const MarketBook& book, const OwnOrders& own, const QString& time, int board)
{
    const Levels shown = ShownLevels(book, own);
    const auto [bidTotal, askTotal] = BestTotals(shown, board == 5 ? 5 : MarketBook::kLevels);
    RecordWriter out;
    out.Var(book.Code()).Var(book.Code()).Var(time.left(8) + QStringLiteral(".00"));
    SignedPrice(out, book, book.Upper());
    SignedPrice(out, book, book.Lower());
    PriceNumber(out, book, book.Reference());
    SignedPrice(out, book, book.Last()); // value4
    SignedPrice(out, book, book.Open());
    SignedPrice(out, book, book.High());
    out.Var(QString());
    SignedPrice(out, book, book.Low());
    out.Var(QString());
    SignedPrice(out, book, book.Last());
    SignedChange(out, book); // value9
    PriceNumber(out, book, 0);                               // value10
    out.Long(book.Volume()).Long(0).Long(0).Long(0);        // value11-14
    PriceNumber(out, book, 0);                               // value15
    out.Long(shown.askTotal).Long(shown.bidTotal).Long(0);  // value16-18
    out.Word(0).Double(0);                                   // value19, value20
    out.Long(0).Long(0).Long(0).Long(0);                     // value21-24
    // value25 and the marker text6: the projected price and the auction's phase.
    SignedPrice(out, book, book.Projected());
    out.Var(book.Phase() ? QString(QChar(book.Phase())) : QString());
    out.Long(0).Long(0);                                     // value26, value27
    out.Word(0);                                             // list1: no entries
    SignedPrice(out, book, 0);                               // value28
    SignedPrice(out, book, 0);                               // value29
    out.Word(MarketBook::kLevels);
    for (size_t i = 0; i < shown.bids.size(); ++i) {
        SignedPrice(out, book, shown.bids[i].price);
        out.Long(shown.bids[i].qty).Long(0);
        SignedPrice(out, book, shown.asks[i].price);
        out.Long(shown.asks[i].qty).Long(0);
    }
    // value30-38: the totals the ladder shows beside the levels (of the board asked for).
    out.Long(bidTotal).Long(askTotal).Long(0).Long(0).Long(bidTotal - askTotal);
    out.Long(shown.askTotal).Long(shown.bidTotal).Long(0).Long(0);
    out.Var(QString()).Var(QString()).Var(QString()); // text7-9
    if (book.Derivative()) {
        out.Var(QString()); // text10
        for (int value = 39; value <= 57; ++value)
            out.Long(0);
        out.Var(QString()).Var(QString()); // text11, text12
    }
    return out.Bytes();
}

QByteArray Trade(const MarketBook& book, const OwnOrders& own, const QString& time)
{
    const Levels shown = ShownLevels(book, own);
    const double change = double(book.Last() - book.Reference());
    const float rate = float(100.0 * change / double(book.Reference()));
    const char side = book.LastQty() % 2 ? 'B' : 'S';
    RecordWriter out;
    out.Fixed(book.Code(), 12).Fixed(time.left(8), 8).Fixed(QString(), 8).Fixed(QString(), 8);
    // The limits with their own marks: 1 the ceiling, 4 the floor.
    out.Byte(kCeilingMark);
    PriceNumber(out, book, book.Upper());
    out.Byte(kFloorMark);
    PriceNumber(out, book, book.Lower());
    if (book.Derivative()) {
        SignedPrice(out, book, book.Open());
        SignedPrice(out, book, book.High());
        SignedPrice(out, book, book.Low());
        SignedPrice(out, book, book.Last());
        out.Fixed(QString(), 2);
        // value7-16: the change against the reference (with its sign: the record has no
        // mark of it), the reference, the average, six values, the change rate in percent.
        out.FloatBits(float(book.Value(book.Last()) - book.Value(book.Reference())));
        out.FloatBits(float(book.Value(book.Reference()))).FloatBits(float(book.Value(book.Average())));
        for (int value = 10; value <= 15; ++value)
            out.FloatBits(0);
        out.FloatBits(rate);
    } else {
        out.Fixed(QString(), 2);
        PriceNumber(out, book, book.Reference());
        SignedPrice(out, book, book.Average());
        SignedPrice(out, book, book.Open());
        SignedPrice(out, book, book.High());
        SignedPrice(out, book, book.Low());
        SignedPrice(out, book, book.Last());
        SignedChange(out, book);
        out.Fixed(QString(), 2).FloatBits(rate).FloatBits(0);
    }
    out.Byte(side).Long(book.LastQty()).Fixed(QString(), 3);
    out.Long(book.Volume()).Long(0);
    SignedPrice(out, book, shown.bids[0].price);
    SignedPrice(out, book, shown.asks[0].price);
    out.Fixed(QString(), 2).Long(shown.bids[0].qty).Long(shown.asks[0].qty);
    // Four values and the foreigners' volumes and rooms.
    for (int value = 0; value < 8; ++value)
        out.Long(0);
    return out.Bytes();
}

QByteArray Quote(const MarketBook& book, const OwnOrders& own, const QString& time)
{
    const Levels shown = ShownLevels(book, own);
    RecordWriter out;
    out.Fixed(book.Code(), 12).Fixed(time.left(8), 8);
    // The best bid first, then the best ask, as the levels: the readers take the first price
    // of a pair as the bid.
    SignedPrice(out, book, shown.bids[0].price);
    SignedPrice(out, book, shown.asks[0].price);
    out.Fixed(QString(), 2);
    out.Long(shown.bids[0].qty).Long(shown.asks[0].qty);
    for (size_t i = 0; i < shown.bids.size(); ++i) {
        SignedPrice(out, book, shown.bids[i].price);
        SignedPrice(out, book, shown.asks[i].price);
        out.Fixed(QString(), 2);
        out.Long(shown.bids[i].qty).Long(shown.asks[i].qty);
        out.Long(0).Long(0);
    }
    // value5-23: the totals beside the levels, in three sets of which the ladder reads the
    // one of its board: value5-8 all ten levels (board 0), value10-13 the best five
    // (board 5), value15-18 all ten again (board 10); the ladder's totals value20-23.
    const auto [bidTotal5, askTotal5] = BestTotals(shown, 5);
    out.Long(shown.bidTotal).Long(shown.askTotal).Long(0).Long(0);
    out.Long(0);                                                   // value9
    out.Long(bidTotal5).Long(askTotal5).Long(0).Long(0);           // value10-13
    out.Long(0);                                                   // value14
    out.Long(shown.bidTotal).Long(shown.askTotal).Long(0).Long(0); // value15-18
    out.Long(0);                                                   // value19
    out.Long(shown.askTotal).Long(shown.bidTotal).Long(0).Long(0);
    // value24 and the marker: the projected price and the auction's phase.
    out.Sign(0);
    PriceNumber(out, book, book.Projected());
    out.Byte(book.Phase() ? book.Phase() : ' ').Fixed(QString(), 2);
    return out.Bytes();
}

QByteArray Tick(const MarketBook& book, const QString& time)
{
    RecordWriter out;
    out.Fixed(book.Code(), 12).Fixed(QString(time.left(8)).remove(u':'), 6);
    out.Long(book.Last()).Long(book.LastQty()).Long(book.Volume());
    return out.Bytes();
}

} // namespace BookRecords

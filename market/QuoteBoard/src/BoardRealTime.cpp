// Real-time trades and quotes into a board record, with the changed flags that make the
// row's cells flash.
#include "QuoteBoard/BoardCellText.h"
#include "QuoteBoard/BoardRecords.h"

#include "CommonKit/PacketData.h"
#include "MarketRecords/RecordDecoders.h"
#include "platform/CodePage.h"

#include <cmath>

namespace {

// Futures prices arrive as decimals; the board keeps hundredths. Rounded, since a float
// such as 1234.1 lies just below its decimal value.
int32_t Hundredths(float value)
{
    // For 1234.1 the product is about 123409.998: a plain cast would keep 123409, rounding gives
    // 123410.
    return int32_t(std::lround(double(value) * 100.0));
}

// The code sits in a fixed-width field that may be filled to its last byte without a terminator,
// so the length is bounded by the width before the text is converted and its padding trimmed.
QString CodeText(const char* code, int width)
{
    return FromAnsi(QByteArray(code, qsizetype(strnlen(code, size_t(width))))).trimmed();
}

// Compares before it overwrites, and writes the flag either way: an equal value clears a flag left
// by an earlier update. A flag thus tells about the latest message applied to the field, not about
// changes piled up over several.
template <class T>
void Store(T& field, int32_t& changed, T value)
{
    changed = field != value ? 1 : 0;
    field = value;
}

} // namespace

// Types 17 and 40 are the stock and futures trades, 18 and 41 the stock and futures quotes. Both
// out pointers must be valid. The code and the update are written only after the record has
// parsed, so a false return, for a failed parse or another type, leaves them as they were. Fields
// that a type does not carry also keep what the caller had in them, so ApplyBoardRealTime has to
// be given the same type to know which ones count.
bool DecodeBoardRealTime(const QString& realType, const char* data, int length, QString* code,
                         ST_STOCKDATA* update)
{
    CPacketData reader;
    reader.SetReadBuffer(data, length);
    ST_STOCKDATA& u = *update;
    if (realType == QLatin1String("17")) {
        SISE_17 rec{};
        if (!ParseSise17(&rec, reader))
            return false;
        *code = CodeText(rec.code, sizeof(rec.code));
        // Stock prices are stored as decoded; the scaling by Hundredths is for the two futures
        // types alone.
        u.averageSign = rec.value4Sign;
        u.averagePrice = rec.value4;
        u.openSign = rec.value5Sign;
        u.openPrice = rec.value5;
        u.highSign = rec.value6Sign;
        u.highPrice = rec.value6;
        u.lowSign = rec.value7Sign;
        u.lowPrice = rec.value7;
        u.priceSign = rec.value8Sign;
        u.lastPrice = rec.value8;
        u.changeSign = rec.value9Sign;
        u.change = rec.value9;
        u.changeRate = rec.value10;
        u.matchVolume = rec.value12;
        u.totalVolume = int32_t(rec.value13);
        u.buyOrderVolume = rec.value19;
        u.buyOrderCount = rec.value20;
        u.sellOrderVolume = rec.value21;
        u.sellOrderCount = rec.value22;
        u.foreignBuyVolume = int32_t(rec.value23);
        u.foreignSellVolume = int32_t(rec.value24);
        return true;
    }
    if (realType == QLatin1String("40")) {
        SISE_40 rec{};
        if (!ParseSise40(&rec, reader))
            return false;
        *code = CodeText(rec.code, sizeof(rec.code));
        u.openSign = rec.value3Sign;
        u.openPrice = Hundredths(rec.value3);
        u.highSign = rec.value4Sign;
        u.highPrice = Hundredths(rec.value4);
        u.lowSign = rec.value5Sign;
        u.lowPrice = Hundredths(rec.value5);
        u.priceSign = rec.value6Sign;
        u.lastPrice = Hundredths(rec.value6);
        u.change = Hundredths(rec.value7);
        // The rate stays as received while the prices and the change around it are scaled: a price
        // of 1234.5 is stored as 123450, a rate of 1.5 as 1.5.
        u.changeRate = rec.value16;
        u.matchVolume = rec.value17;
        u.totalVolume = int32_t(rec.value18);
        u.buyOrderVolume = rec.value24;
        u.buyOrderCount = rec.value25;
        u.sellOrderVolume = rec.value26;
        u.sellOrderCount = rec.value27;
        u.foreignBuyVolume = int32_t(rec.value28);
        u.foreignSellVolume = int32_t(rec.value29);
        return true;
    }
    if (realType == QLatin1String("18")) {
        SISE_18 rec{};
        if (!ParseSise18(&rec, reader))
            return false;
        *code = CodeText(rec.code, sizeof(rec.code));
        // A stock quote fills ten levels, level 0 being the best price, the one whose flags
        // ApplyBoardRealTime treats apart.
        for (int i = 0; i < 10; ++i) {
            u.level[i].bidSign = rec.level[i].value1Sign;
            u.level[i].bidPrice = rec.level[i].value1;
            u.level[i].offerSign = rec.level[i].value2Sign;
            u.level[i].offerPrice = rec.level[i].value2;
            u.level[i].bidVolume = int32_t(rec.level[i].value3);
            u.level[i].offerVolume = int32_t(rec.level[i].value4);
        }
        u.buyOrderVolume = rec.value20;
        u.buyOrderCount = rec.value21;
        u.sellOrderVolume = rec.value22;
        u.sellOrderCount = rec.value23;
        u.expectedSign = rec.value24Sign;
        u.expectedPrice = rec.value24;
        return true;
    }
    if (realType == QLatin1String("41")) {
        SISE_41F rec{};
        if (!ParseSise41F(&rec, reader))
            return false;
        *code = CodeText(rec.code, sizeof(rec.code));
        // Levels 3 and up of the update are not written for futures, and ApplyBoardRealTime stops
        // at the same three.
        for (int i = 0; i < 3; ++i) {
            u.level[i].bidSign = rec.level[i].value1Sign;
            u.level[i].bidPrice = Hundredths(rec.level[i].value1);
            u.level[i].offerSign = rec.level[i].value2Sign;
            u.level[i].offerPrice = Hundredths(rec.level[i].value2);
            u.level[i].bidVolume = rec.level[i].value3;
            u.level[i].offerVolume = rec.level[i].value4;
        }
        u.buyOrderVolume = int32_t(rec.value20);
        u.buyOrderCount = int32_t(rec.value21);
        u.sellOrderVolume = int32_t(rec.value22);
        u.sellOrderCount = int32_t(rec.value23);
        u.expectedSign = rec.value24Sign;
        u.expectedPrice = Hundredths(rec.value24);
        return true;
    }
    return false;
}

// Merges a decoded update into the board's record r, touching just the fields that the type
// carries and setting their changed flags. Types other than the four that DecodeBoardRealTime
// accepts must not come here: anything that is not a trade takes the quote branch, and would be
// applied as a ten-level stock quote.
void ApplyBoardRealTime(const QString& realType, const ST_STOCKDATA& u, ST_STOCKDATA& r)
{
    const bool futures = realType == QLatin1String("40") || realType == QLatin1String("41");
    const bool trade = realType == QLatin1String("17") || realType == QLatin1String("40");
    // The volumes and the best prices are compared after r has been overwritten, so the earlier
    // values have to be copied before the first write.
    const ST_STOCKDATA old = r;
    if (trade) {
        // Signs are copied without a flag, so a sign that changes while its number stays the same
        // does not make the cell flash.
        r.priceSign = u.priceSign;
        Store(r.lastPrice, r.lastPriceChanged, u.lastPrice);
        // A futures trade carries no sign of its change.
        if (!futures)
            r.changeSign = u.changeSign;
        Store(r.change, r.changeChanged, u.change);
        r.changeRate = u.changeRate;
        r.matchVolume = u.matchVolume;
        r.totalVolume = u.totalVolume;
        // Match and total volume flash together, on a change of either.
        r.volumeChanged = (old.matchVolume != u.matchVolume || old.totalVolume != u.totalVolume) ? 1 : 0;
        r.openSign = u.openSign;
        Store(r.openPrice, r.openChanged, u.openPrice);
        r.highSign = u.highSign;
        Store(r.highPrice, r.highChanged, u.highPrice);
        r.lowSign = u.lowSign;
        Store(r.lowPrice, r.lowChanged, u.lowPrice);
        Store(r.foreignBuyVolume, r.foreignBuyChanged, u.foreignBuyVolume);
        Store(r.foreignSellVolume, r.foreignSellChanged, u.foreignSellVolume);
        // Type 40 does not fill the average either, and copying it would replace the record's
        // average with whatever the update held.
        if (!futures) {
            r.averageSign = u.averageSign;
            Store(r.averagePrice, r.averageChanged, u.averagePrice);
        }
    } else {
        // The count must match what the decoder filled. With ten for futures, levels 3 to 9 of the
        // record would be overwritten by values that never came with the message.
        const int levels = futures ? 3 : 10;
        for (int i = 0; i < levels; ++i) {
            ST_STOCKDATA_LEVEL& level = r.level[i];
            level.bidSign = u.level[i].bidSign;
            Store(level.bidPrice, level.bidPriceChanged, u.level[i].bidPrice);
            Store(level.bidVolume, level.bidVolumeChanged, u.level[i].bidVolume);
            level.offerSign = u.level[i].offerSign;
            Store(level.offerPrice, level.offerPriceChanged, u.level[i].offerPrice);
            Store(level.offerVolume, level.offerVolumeChanged, u.level[i].offerVolume);
        }
        // The best prices flash when what their cell shows changes: a call label that stays
        // a label does not flash again.
        const ST_STOCKDATA_LEVEL& before = old.level[0];
        // These flags replace the ones Store has just set for level 0. If the price number moves
        // while both texts come out the same, the flag goes back to 0. The session code is not
        // part of a real-time update, so both texts are made with the record's current one, and
        // only price and volume can make them differ.
        ST_STOCKDATA_LEVEL& best = r.level[0];
        best.bidPriceChanged = BoardBestPriceText(r.sessionCode, before.bidPrice, before.bidVolume)
                                       != BoardBestPriceText(r.sessionCode, best.bidPrice, best.bidVolume)
                                   ? 1
                                   : 0;
        best.offerPriceChanged = BoardBestPriceText(r.sessionCode, before.offerPrice, before.offerVolume)
                                         != BoardBestPriceText(r.sessionCode, best.offerPrice, best.offerVolume)
                                     ? 1
                                     : 0;
        r.expectedSign = u.expectedSign;
        Store(r.expectedPrice, r.expectedChanged, u.expectedPrice);
    }
    // All four types carry the order totals, so they are applied after either branch.
    Store(r.buyOrderCount, r.buyOrderCountChanged, u.buyOrderCount);
    Store(r.buyOrderVolume, r.buyOrderVolumeChanged, u.buyOrderVolume);
    Store(r.sellOrderCount, r.sellOrderCountChanged, u.sellOrderCount);
    Store(r.sellOrderVolume, r.sellOrderVolumeChanged, u.sellOrderVolume);
}

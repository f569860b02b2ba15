// What the board keeps of a decoded board row: the row layouts carry the record's values in
// the order the board keeps them, without the changed flags.
#include "QuoteBoard/BoardRecords.h"

#include "CommonKit/PacketData.h"
#include "MarketRecords/RecordDecoders.h"

#include <cstring>

namespace {

QString CodeOf(const BOARD_ITEM& item)
{
    return QString::fromUtf16(item.code, qsizetype(std::char_traits<char16_t>::length(item.code))).trimmed();
}

} // namespace

bool IsBoardFuturesCode(const QString& code)
{
    const QString trimmed = code.trimmed();
    return trimmed.size() >= 6 && trimmed.startsWith(QLatin1String("VN30F"));
}

ST_STOCKDATA BoardRecordFromItem(const BOARD_ITEM& item)
{
    ST_STOCKDATA record;
    record.code = CodeOf(item);
    record.priceSign = item.value1Sign;
    record.lastPrice = item.value1;
    record.changeSign = item.value2Sign;
    record.change = item.value2;
    record.changeRate = item.value3;
    record.totalVolume = item.value4;
    record.putThroughVolume = item.value5;
    record.matchVolume = item.value6;
    record.tradeValue = item.value7;
    record.referencePrice = item.value9;
    record.averageSign = item.value10Sign;
    record.averagePrice = item.value10;
    record.ceilingPrice = item.value11;
    record.floorPrice = item.value12;
    record.openSign = item.value13Sign;
    record.openPrice = item.value13;
    record.highSign = item.value14Sign;
    record.highPrice = item.value14;
    record.lowSign = item.value15Sign;
    record.lowPrice = item.value15;
    // Quotes 0, 2, 4 are the bid side and 1, 3, 5 the offer side, best first.
    for (int level = 0; level < 3; ++level) {
        const BOARD_QUOTE& bid = item.quote[level * 2];
        const BOARD_QUOTE& offer = item.quote[level * 2 + 1];
        record.level[level].bidSign = bid.sign;
        record.level[level].bidPrice = bid.value;
        record.level[level].bidVolume = bid.amount;
        record.level[level].offerSign = offer.sign;
        record.level[level].offerPrice = offer.value;
        record.level[level].offerVolume = offer.amount;
    }
    record.expectedSign = item.value17Sign;
    record.expectedPrice = item.value17;
    // The session code and the contract status share one 8-byte text.
    record.sessionCode = item.text1[0];
    record.contractStatus = QString::fromLatin1(item.text1 + 1, qsizetype(strnlen(item.text1 + 1, 7))).trimmed();
    record.foreignBuyVolume = item.value18;
    record.foreignSellVolume = item.value19;
    record.quantityToIndex = item.value21;
    record.currentWeight = item.value22;
    record.sellOrderVolume = item.value23;
    record.buyOrderVolume = item.value24;
    record.sellOrderCount = item.value25;
    record.buyOrderCount = item.value26;
    record.maturity = item.value28;
    record.openInterest = item.value29;
    record.openInterestChange = item.value30;
    return record;
}

bool ReadBoardAnswer(BoardAnswerKind kind, const char* data, int length, bool append, const QString& codes,
                     std::vector<ST_STOCKDATA>& records, QString* key)
{
    CPacketData reader;
    reader.SetReadBuffer(data, length);
    // Placing mode decodes over empty items of the records' slots; an item that got a code
    // was placed.
    const bool place = !append && kind != BoardAnswerKind::IndexList;
    std::vector<BOARD_ITEM> items(place ? records.size() : 0, BOARD_ITEM{});
    bool whole = true;
    QString next;
    switch (kind) {
    case BoardAnswerKind::IndexList:
        next = ParseBoard1(&items, reader, 1, codes, &whole);
        break;
    case BoardAnswerKind::StockList:
        ParseBoard2Quiet(&items, reader, place ? 0 : 1, codes, &whole);
        break;
    case BoardAnswerKind::FuturesList:
        // The futures list is never continued.
        ParseBoard3(&items, reader, place ? 0 : 1, codes, &whole);
        break;
    }
    if (key)
        *key = whole ? next : QString();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].code[0])
            continue;
        if (place)
            records[i] = BoardRecordFromItem(items[i]);
        else
            records.push_back(BoardRecordFromItem(items[i]));
    }
    return whole;
}

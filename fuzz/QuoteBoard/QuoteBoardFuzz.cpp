// The quote board's answers and real-time records over arbitrary bytes: the input is read
// as a TR 110011 answer (index and stock list layouts), a TR 110020 answer, and a real-time
// record of each board type. Checked: appended records carry trimmed codes of at most 11
// characters and no row; records placed by code slot never change the count;
// only the index list gives a continuation key; a record applied twice changes nothing the
// second time, so no cell flashes on a repeat.
// Seeds: the sample's board answers and futures records written by
// market/QuoteBoard/tests/fixtures/board_fixtures.py (Python's struct).
#include "FuzzSupport.h"

#include "QuoteBoard/BoardRecords.h"

namespace {

const QString kSlots = QStringLiteral("AAA         VN30F2412   ");

void CheckAppended(const std::vector<ST_STOCKDATA>& records, size_t before)
{
    for (size_t i = before; i < records.size(); ++i) {
        FUZZ_CHECK(records[i].row == -1);
        FUZZ_CHECK(records[i].code == records[i].code.trimmed());
        FUZZ_CHECK(records[i].code.size() <= 11);
    }
}

bool AnyChanged(const ST_STOCKDATA& r)
{
    int flags = r.lastPriceChanged | r.changeChanged | r.volumeChanged | r.averageChanged | r.openChanged
        | r.highChanged | r.lowChanged | r.expectedChanged | r.foreignBuyChanged | r.foreignSellChanged
        | r.buyOrderCountChanged | r.buyOrderVolumeChanged | r.sellOrderCountChanged | r.sellOrderVolumeChanged;
    for (const ST_STOCKDATA_LEVEL& level : r.level)
        flags |= level.bidPriceChanged | level.bidVolumeChanged | level.offerPriceChanged | level.offerVolumeChanged;
    return flags != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    for (BoardAnswerKind kind : {BoardAnswerKind::IndexList, BoardAnswerKind::StockList, BoardAnswerKind::FuturesList}) {
        std::vector<ST_STOCKDATA> records(1);
        QString key;
        ReadBoardAnswer(kind, bytes.constData(), int(bytes.size()), true, QString(), records, &key);
        CheckAppended(records, 1);
        if (kind != BoardAnswerKind::IndexList)
            FUZZ_CHECK(key.isEmpty());
        if (kind == BoardAnswerKind::IndexList)
            continue;
        std::vector<ST_STOCKDATA> placed(2);
        ReadBoardAnswer(kind, bytes.constData(), int(bytes.size()), false, kSlots, placed, &key);
        FUZZ_CHECK(placed.size() == 2);
        for (const ST_STOCKDATA& record : placed)
            FUZZ_CHECK(record.code.isEmpty() || record.code == QLatin1String("AAA")
                       || record.code == QLatin1String("VN30F2412"));
    }
    for (const char* type : {"17", "18", "40", "41"}) {
        const QString realType = QString::fromLatin1(type);
        QString code;
        ST_STOCKDATA update;
        if (!DecodeBoardRealTime(realType, bytes.constData(), int(bytes.size()), &code, &update))
            continue;
        FUZZ_CHECK(code == code.trimmed());
        for (char session : {'P', 'A', 'O'}) {
            ST_STOCKDATA record;
            record.sessionCode = session;
            ApplyBoardRealTime(realType, update, record);
            ApplyBoardRealTime(realType, update, record);
            FUZZ_CHECK(!AnyChanged(record));
        }
    }
    return 0;
}

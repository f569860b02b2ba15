/*
 * Turns chart, side and market map requests into wire bytes, their answers into bytes and back,
 * and loads decoded answers into the chart's packets. The layouts are positional: no field carries
 * a tag, so an answer's encoder and decoder must handle the same fields in the same order and
 * width. Texts carry a length word, prices go as whole numbers scaled by the answer's decimals. A
 * decoder gives back either a complete answer with ok set or a fresh one with just an error. The
 * fill functions do not look at ok; that is left to their caller.
 */
#include "ChartTr.h"

#include "CommonKit/PacketData.h"
#include "platform/CodePage.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace chartbox {

namespace {

// A row's longs: date, time, open, high, low, close, volume and amount. It must match what the row
// loops write and read, since the decoder's size check rests on it.
constexpr int kRowBytes = 8 * 4;
// An adjustment: word row, long kind, long rate (in millionths).
constexpr int kAdjustmentBytes = 2 + 4 + 4;
// A rate of 0.5 travels as 500000.
constexpr double kAdjustRateScale = 1e6;
// A side row is a chart row without the amount.
constexpr int kSideRowBytes = 7 * 4;
constexpr int kLastPeriodType = 8;  // year
// Period types 0 to this one are intraday: their rows carry a time of day and their keys are 14
// digits long, not 8.
constexpr int kLastIntradayPeriod = 3;  // hour
constexpr int kDayPeriod = 4;
// At nine decimals a signed 32-bit long reaches only about 2.147, so a larger scale would leave
// hardly any room for a price.
constexpr int kMaxDecimals = 9;

// A text with its byte length in front; a text longer than a length can say is cut.
void AddCountedText(CPacketData& packet, const QString& text)
{
    // The cut is made on the converted bytes, not on the characters, so the length word and the
    // bytes that follow it agree.
    const QByteArray bytes = ToAnsi(text).left(0xFFFF);
    packet.AddWord(WORD(bytes.size()));
    packet.AddBinary(bytes.constData(), long(bytes.size()));
}

// Copies the bytes out, so the result outlives the encoder's local packet.
QByteArray Bytes(const CPacketData& packet)
{
    return QByteArray(packet.GetData(), qsizetype(packet.GetLength()));
}

// Every size check compares against this; it shrinks as the cursor moves, so it must be taken
// after the fields in front have been read.
long BytesLeft(const CPacketData& packet)
{
    return packet.GetReadLimit() - packet.GetCursor();
}

// Reads a counted text; false when its bytes are not all there.
bool ReadCountedText(CPacketData& packet, QString& text)
{
    // The length is read first and held against the bytes left before the text is taken, so a
    // length of 300 with 20 bytes behind it fails here. An empty text, length 0, is accepted.
    const long length = packet.GetWord();
    if (packet.ReadPastEnd() || length > BytesLeft(packet))
        return false;
    text = packet.GetString(length);
    return true;
}

// A whole number as the answer writes it, in units of 10^-decimals.
double Scaled(LONG value, int decimals)
{
    // With 2 decimals 130010 becomes 1300.1; with none the value is passed on without a division.
    return decimals == 0 ? double(value) : double(value) / std::pow(10.0, decimals);
}

// 235959 passes; 240000 fails on the hour and 126000 on the minute.
bool IsTimeOfDay(LONG hhmmss)
{
    return hhmmss >= 0 && hhmmss / 10000 < 24 && hhmmss / 100 % 100 < 60 && hhmmss % 100 < 60;
}

// Splits 20240230 into 2024, 2 and 30 and lets QDate refuse it, so a day the month lacks does not
// pass as a number in range.
bool IsDate(LONG yyyymmdd)
{
    return yyyymmdd > 0 && QDate(int(yyyymmdd / 10000), int(yyyymmdd / 100 % 100), int(yyyymmdd % 100)).isValid();
}

// A row's date and time as the answers write them: the date, then HHMMSS (0 on daily and
// longer periods).
void AddRowKey(CPacketData& packet, double dateTime, bool intraday)
{
    // A double holds the 14 digits of a date and time exactly. 20240105093000 splits into 20240105
    // and 93000; a daily key, 20240105, is the date already and must not be divided.
    const qint64 key = qint64(std::llround(dateTime));
    packet.AddLong(ULONG(intraday ? key / 1000000 : key));
    packet.AddLong(ULONG(intraday ? key % 1000000 : 0));
}

// Reads a row's date and time into a date-time key; false when they are no date (and time).
bool ReadRowKey(CPacketData& packet, bool intraday, double& dateTime, QString& error, int row)
{
    // Both longs are read whatever the period, because a daily row carries a time as well;
    // skipping it would shift every field after it.
    const LONG date = packet.GetLong();
    const LONG time = packet.GetLong();
    if (!IsDate(date) || (intraday && !IsTimeOfDay(time))) {
        error = QStringLiteral("row %1 has no date and time (%2 %3)").arg(row).arg(date).arg(time);
        return false;
    }
    // Daily and longer bars are dated by the day alone.
    dateTime = intraday ? double(date) * 1000000 + time : double(date);
    return true;
}

// Starts from a new answer, so nothing read before the failure reaches the caller beside the
// reason.
ChartTrAnswer Refused(const QString& reason)
{
    ChartTrAnswer refused;
    refused.error = reason;
    return refused;
}

} // namespace

// The next key goes last. The period type, period value, count and end date are four longs between
// the two item texts and that key.
QByteArray EncodeChartRequest(const ChartTrRequest& request)
{
    CPacketData packet;
    AddCountedText(packet, request.marketCode);
    AddCountedText(packet, request.code);
    packet.AddLong(ULONG(request.periodType));
    packet.AddLong(ULONG(request.periodValue));
    // The server answers 1 to 500 rows a page: a count outside goes as the nearest end.
    packet.AddLong(ULONG(std::clamp(request.count, 1, kChartTrMaxRows)));
    packet.AddLong(ULONG(request.endDate));
    AddCountedText(packet, request.nextKey);
    return Bytes(packet);
}

// Writes the item and period, the day summary, the counted rows, the next key and, when there are
// some, the adjustments. Prices are rounded after scaling: 1300.1 at 2 decimals is sent as 130010,
// even if the product falls a hair short of it.
QByteArray EncodeChartAnswer(const ChartTrAnswer& answer)
{
    CPacketData packet;
    AddCountedText(packet, answer.code);
    AddCountedText(packet, answer.name);
    packet.AddLong(ULONG(answer.periodType));
    packet.AddLong(ULONG(answer.periodValue));
    packet.AddLong(ULONG(answer.decimals));
    const double scale = std::pow(10.0, answer.decimals);
    const ChartTrHead& head = answer.head;
    AddCountedText(packet, head.priceFormat);
    for (const double price : {head.todayOpen, head.todayHigh, head.todayLow, head.prevOpen, head.prevHigh, head.prevLow,
                               head.prevClose})
        packet.AddLong(ULONG(LONG(std::llround(price * scale))));
    // The ratio has its own fixed number of decimals, so the item's decimals do not touch it.
    packet.AddLong(ULONG(LONG(std::llround(head.ratio * std::pow(10.0, kChartTrRatioDecimals)))));
    for (const double limit : {head.upperLimit, head.lowerLimit})
        packet.AddLong(ULONG(LONG(std::llround(limit * scale))));
    // Rows past the page limit are left out. The count word, the row loop and the search for
    // adjusted rows all use this number, so no adjustment can name a row that was not sent.
    const int rows = int(std::min<qsizetype>(answer.rows.size(), kChartTrMaxRows));
    packet.AddWord(WORD(rows));
    const bool intraday = answer.periodType <= kLastIntradayPeriod;
    for (int i = 0; i < rows; ++i) {
        const ChartTrRow& row = answer.rows[i];
        AddRowKey(packet, row.dateTime, intraday);
        for (const double price : {row.open, row.high, row.low, row.close})
            packet.AddLong(ULONG(LONG(std::llround(price * scale))));
        // Volume and amount go as unsigned longs, without the LONG step of the prices, and are
        // read back with GetULong: values up to 4294967295 survive.
        packet.AddLong(ULONG(std::llround(row.volume)));
        packet.AddLong(ULONG(std::llround(row.amount)));
    }
    AddCountedText(packet, answer.nextKey);
    // Only rows with a kind are listed, each by its index in the page. With none the answer ends
    // at the next key, without even a zero count, and the decoder takes that end as no
    // adjustments.
    QList<int> adjusted;
    for (int i = 0; i < rows; ++i)
        if (answer.rows[i].adjustKind != 0)
            adjusted.append(i);
    if (!adjusted.isEmpty()) {
        packet.AddWord(WORD(adjusted.size()));
        for (const int i : adjusted) {
            packet.AddWord(WORD(i));
            packet.AddLong(ULONG(answer.rows[i].adjustKind));
            // The rate passes through LONG to keep its sign; the reader casts it back the same
            // way.
            packet.AddLong(ULONG(LONG(std::llround(answer.rows[i].adjustRate * kAdjustRateScale))));
        }
    }
    return Bytes(packet);
}

namespace {

// The page's adjustments after the next key, taken only whole: a list cut short or naming a
// row the page lacks leaves every row without one.
void ReadAdjustments(CPacketData& packet, QList<ChartTrRow>& rows)
{
    // Fewer bytes than a count word needs means that the answer carries no list, which is no
    // error.
    if (BytesLeft(packet) < 2)
        return;
    const int count = packet.GetWord();
    // Checked before the loop: a count of 3 needs 30 bytes after it.
    if (count <= 0 || long(count) * kAdjustmentBytes > BytesLeft(packet))
        return;
    // Entries are gathered here and applied only after the last one has passed, so a bad third
    // entry does not leave the first two on the rows.
    QList<std::pair<int, ChartTrRow>> read;
    for (int k = 0; k < count; ++k) {
        const int row = packet.GetWord();
        ChartTrRow values;
        values.adjustKind = quint32(packet.GetULong());
        values.adjustRate = double(LONG(packet.GetLong())) / kAdjustRateScale;
        if (packet.ReadPastEnd() || row >= rows.size())
            return;
        read.append({row, values});
    }
    // If a row is named twice, the later entry wins.
    for (const auto& [row, values] : read) {
        rows[row].adjustKind = values.adjustKind;
        rows[row].adjustRate = values.adjustRate;
    }
}

} // namespace

// Reads the fields in the encoder's order and returns at the first one that fails. One refused row
// refuses the whole page, whereas a faulty adjustment list costs only the adjustments.
ChartTrAnswer DecodeChartAnswer(const char* bytes, long length)
{
    if (!bytes || length <= 0)
        return Refused(QStringLiteral("the answer is empty"));
    CPacketData packet;
    packet.SetReadBuffer(bytes, length);
    ChartTrAnswer answer;
    if (!ReadCountedText(packet, answer.code) || !ReadCountedText(packet, answer.name))
        return Refused(QStringLiteral("the answer ends inside its item code or name"));
    answer.periodType = int(packet.GetLong());
    answer.periodValue = int(packet.GetLong());
    answer.decimals = int(packet.GetLong());
    ChartTrHead& head = answer.head;
    if (packet.ReadPastEnd() || !ReadCountedText(packet, head.priceFormat))
        return Refused(QStringLiteral("the answer ends before its day summary"));
    // The order of these pointers is the order on the wire: each pass of the loop takes the next
    // long, so reordering them would swap prices without any error.
    double* const prices[] = {&head.todayOpen, &head.todayHigh, &head.todayLow, &head.prevOpen,
                              &head.prevHigh,  &head.prevLow,   &head.prevClose};
    for (double* price : prices)
        *price = Scaled(packet.GetLong(), answer.decimals);
    head.ratio = Scaled(packet.GetLong(), kChartTrRatioDecimals);
    head.upperLimit = Scaled(packet.GetLong(), answer.decimals);
    head.lowerLimit = Scaled(packet.GetLong(), answer.decimals);
    // One check covers the ten longs of the summary; its values are not used before it.
    if (packet.ReadPastEnd())
        return Refused(QStringLiteral("the answer ends inside its day summary"));
    const int rows = packet.GetWord();
    if (packet.ReadPastEnd())
        return Refused(QStringLiteral("the answer ends before its row count"));
    // The summary has been scaled with decimals not yet checked. That does no harm, as the tests
    // from here on refuse the answer and drop those values if the period or the decimals are out
    // of range.
    if (answer.periodType < 0 || answer.periodType > kLastPeriodType)
        return Refused(QStringLiteral("period type %1 is none of 0 to 8").arg(answer.periodType));
    if (answer.periodValue < 1)
        return Refused(QStringLiteral("period value %1 is below 1").arg(answer.periodValue));
    if (answer.decimals < 0 || answer.decimals > kMaxDecimals)
        return Refused(QStringLiteral("%1 decimals are none of 0 to 9").arg(answer.decimals));
    if (rows > kChartTrMaxRows)
        return Refused(QStringLiteral("%1 rows are more than a page holds").arg(rows));
    // The rows are checked against the bytes before any is read: a count the bytes do not
    // hold sets no work.
    if (long(rows) * kRowBytes > BytesLeft(packet))
        return Refused(QStringLiteral("the answer holds fewer than its %1 rows").arg(rows));
    // Decided by the period type in the answer itself, just as the encoder does, so both agree on
    // whether the time long counts.
    const bool intraday = answer.periodType <= kLastIntradayPeriod;
    answer.rows.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        ChartTrRow row;
        QString error;
        // The size check has shown that all row bytes are there, so the loop tests what the dates
        // and times say and needs no ReadPastEnd of its own.
        if (!ReadRowKey(packet, intraday, row.dateTime, error, i))
            return Refused(error);
        row.open = Scaled(packet.GetLong(), answer.decimals);
        row.high = Scaled(packet.GetLong(), answer.decimals);
        row.low = Scaled(packet.GetLong(), answer.decimals);
        row.close = Scaled(packet.GetLong(), answer.decimals);
        // Read unsigned: a volume of 3000000000 would come out negative through a signed long.
        row.volume = double(packet.GetULong());
        row.amount = double(packet.GetULong());
        answer.rows.append(row);
    }
    // The rows have variable-length data behind them, so their size check says nothing about this
    // text and it needs its own.
    if (!ReadCountedText(packet, answer.nextKey))
        return Refused(QStringLiteral("the answer ends inside its next key"));
    // Comes last and has no result to test: the page is good with or without its adjustments.
    ReadAdjustments(packet, answer.rows);
    answer.ok = true;
    return answer;
}

namespace {

// amountScale > 0: the rows' traded values (thousands) become each record's extra value, the
// chart's traded-value series, in the unit the real-time path keeps for the period.
void FillRows(const QList<ChartTrRow>& rows, CPacketMemory& records, double amountScale = 0)
{
    // The record type is set before the first AddBasic and depends on the scale alone: a scale of
    // 0 gives plain OHLCV records and leaves dExtra unset. Rows are added in the order of the
    // answer.
    records.ClearPacket();
    records.ResetPacket(amountScale > 0 ? PST_OHLCV_EXTRA : PST_OHLCV);
    for (const ChartTrRow& row : rows) {
        tagPacketCoreData record;
        record.dDateTime = row.dateTime;
        record.dOpen = row.open;
        record.dHigh = row.high;
        record.dLow = row.low;
        record.dClose = row.close;
        record.dVolume = row.volume;
        if (amountScale > 0)
            record.dExtra = row.amount * amountScale;
        records.AddBasic(record);
    }
}

// The kinds a side answer may carry; a new one must be added here, or DecodeSideAnswer refuses it.
bool IsSideKind(int kind)
{
    return kind == kSideMarketData || kind == kSideSecondDaily || kind == kSideRates || kind == kSideOlderRates;
}

ChartSideAnswer RefusedSide(const QString& reason)
{
    ChartSideAnswer refused;
    refused.error = reason;
    return refused;
}

} // namespace

// Builds two series with one value for each row, so that an index means the same bar in both and
// in the records. A row without an adjustment still gets its place: DBL_MAX as its kind and the
// neutral rate 1.0. When no row has one, both packets stay empty and the result is false.
bool FillAdjustments(const ChartTrAnswer& answer, CPacket& kinds, CPacket& rates)
{
    kinds.ClearPacket();
    rates.ClearPacket();
    const bool any = std::any_of(answer.rows.begin(), answer.rows.end(),
                                 [](const ChartTrRow& row) { return row.adjustKind != 0; });
    if (!any)
        return false;
    for (const ChartTrRow& row : answer.rows) {
        kinds.Add(row.adjustKind != 0 ? double(row.adjustKind) : DBL_MAX);
        rates.Add(row.adjustKind != 0 ? row.adjustRate : 1.0);
    }
    return true;
}

// An amount of 2500 (thousands) becomes 2500000 on an intraday bar, 2500 on a daily one and 2.5 on
// a longer period. The scale is above 0 in each case, so these records always have the extra
// value.
void FillPacketMemory(const ChartTrAnswer& answer, CPacketMemory& records)
{
    // The chart keeps an intraday bar's value in units, a day's in thousands and a longer
    // period's in millions.
    const double scale = answer.periodType <= kLastIntradayPeriod ? 1000.0 : answer.periodType == kDayPeriod ? 1.0 : 0.001;
    FillRows(answer.rows, records, scale);
}

// Side rows carry no amount, so the scale keeps its default of 0 and the records are plain OHLCV.
void FillPacketMemory(const ChartSideAnswer& answer, CPacketMemory& records)
{
    FillRows(answer.rows, records);
}

// Unlike a chart request it has no period value and no next key; it names a kind and ends with a
// currency.
QByteArray EncodeSideRequest(const ChartSideRequest& request)
{
    CPacketData packet;
    AddCountedText(packet, request.marketCode);
    AddCountedText(packet, request.code);
    packet.AddLong(ULONG(request.kind));
    packet.AddLong(ULONG(request.periodType));
    packet.AddLong(ULONG(std::clamp(request.count, 1, kChartTrMaxRows)));
    packet.AddLong(ULONG(request.endDate));
    AddCountedText(packet, request.currency);
    return Bytes(packet);
}

// Shares the row key and the page limit with the chart answer, but has no name, period value, day
// summary or next key.
QByteArray EncodeSideAnswer(const ChartSideAnswer& answer)
{
    CPacketData packet;
    AddCountedText(packet, answer.code);
    packet.AddLong(ULONG(answer.kind));
    packet.AddLong(ULONG(answer.periodType));
    packet.AddLong(ULONG(answer.decimals));
    const double scale = std::pow(10.0, answer.decimals);
    const int rows = int(std::min<qsizetype>(answer.rows.size(), kChartTrMaxRows));
    packet.AddWord(WORD(rows));
    const bool intraday = answer.periodType <= kLastIntradayPeriod;
    // For market data the open, high and low fields hold whole counts that must not be scaled; the
    // close is a price for every kind. At 2 decimals an open of 350 goes as 350, a close of 265.25
    // as 26525.
    const bool counts = answer.kind == kSideMarketData;
    for (int i = 0; i < rows; ++i) {
        const ChartTrRow& row = answer.rows[i];
        AddRowKey(packet, row.dateTime, intraday);
        for (const double value : {row.open, row.high, row.low})
            packet.AddLong(ULONG(LONG(std::llround(counts ? value : value * scale))));
        packet.AddLong(ULONG(LONG(std::llround(row.close * scale))));
        packet.AddLong(ULONG(std::llround(row.volume)));
    }
    return Bytes(packet);
}

// Follows the same steps as DecodeChartAnswer: header, ranges, row count against the bytes, then
// the rows. The answer ends with its rows, and bytes after them are not looked at.
ChartSideAnswer DecodeSideAnswer(const char* bytes, long length)
{
    if (!bytes || length <= 0)
        return RefusedSide(QStringLiteral("the answer is empty"));
    CPacketData packet;
    packet.SetReadBuffer(bytes, length);
    ChartSideAnswer answer;
    if (!ReadCountedText(packet, answer.code))
        return RefusedSide(QStringLiteral("the answer ends inside its item code"));
    answer.kind = int(packet.GetLong());
    answer.periodType = int(packet.GetLong());
    answer.decimals = int(packet.GetLong());
    const int rows = packet.GetWord();
    if (packet.ReadPastEnd())
        return RefusedSide(QStringLiteral("the answer ends before its row count"));
    // The kind must be known before any row is read, since it decides how three of the values are
    // scaled.
    if (!IsSideKind(answer.kind))
        return RefusedSide(QStringLiteral("kind %1 is none of 4, 21, 24 and 25").arg(answer.kind));
    if (answer.periodType < 0 || answer.periodType > kLastPeriodType)
        return RefusedSide(QStringLiteral("period type %1 is none of 0 to 8").arg(answer.periodType));
    if (answer.decimals < 0 || answer.decimals > kMaxDecimals)
        return RefusedSide(QStringLiteral("%1 decimals are none of 0 to 9").arg(answer.decimals));
    if (rows > kChartTrMaxRows)
        return RefusedSide(QStringLiteral("%1 rows are more than a page holds").arg(rows));
    // 100 rows need 2800 bytes. Once this holds, the reads in the row loop cannot run past the
    // end.
    if (long(rows) * kSideRowBytes > BytesLeft(packet))
        return RefusedSide(QStringLiteral("the answer holds fewer than its %1 rows").arg(rows));
    const bool intraday = answer.periodType <= kLastIntradayPeriod;
    const bool counts = answer.kind == kSideMarketData;
    answer.rows.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        ChartTrRow row;
        QString error;
        if (!ReadRowKey(packet, intraday, row.dateTime, error, i))
            return RefusedSide(error);
        double* const values[] = {&row.open, &row.high, &row.low};
        // Must mirror the encoder's choice: dividing a count by the price scale would turn 350
        // into 3.5.
        for (double* value : values)
            *value = counts ? double(packet.GetLong()) : Scaled(packet.GetLong(), answer.decimals);
        row.close = Scaled(packet.GetLong(), answer.decimals);
        row.volume = double(packet.GetULong());
        answer.rows.append(row);
    }
    answer.ok = true;
    return answer;
}

namespace {

MarketMapAnswer RefusedMap(const QString& reason)
{
    MarketMapAnswer answer;
    answer.error = reason;
    return answer;
}

// A key, a name and five longs: at least this many bytes an item.
constexpr long kLeastItemBytes = 2 + 2 + 5 * 4;

} // namespace

// The count is brought into 1 to kMarketMapMaxItems, so a count of 0 asks for one item.
QByteArray EncodeMarketMapRequest(const MarketMapRequest& request)
{
    CPacketData packet;
    AddCountedText(packet, request.marketCode);
    AddCountedText(packet, request.code);
    packet.AddLong(ULONG(std::clamp(request.count, 1, kMarketMapMaxItems)));
    return Bytes(packet);
}

// An item mixes three scales: the weight goes as a whole number, the rate in hundredths (1.25 as
// 125), price and change by the answer's decimals.
QByteArray EncodeMarketMapAnswer(const MarketMapAnswer& answer)
{
    CPacketData packet;
    AddCountedText(packet, answer.code);
    packet.AddLong(ULONG(answer.decimals));
    const double scale = std::pow(10.0, answer.decimals);
    // Limits the items to what the decoder accepts; a longer list loses its tail, not the whole
    // answer.
    const int items = int(std::min<qsizetype>(answer.items.size(), kMarketMapMaxItems));
    packet.AddWord(WORD(items));
    for (int i = 0; i < items; ++i) {
        const MarketMapItem& item = answer.items[i];
        AddCountedText(packet, item.key);
        AddCountedText(packet, item.name);
        packet.AddLong(ULONG(LONG(std::llround(item.weight))));
        packet.AddLong(ULONG(LONG(std::llround(item.rate * 100.0))));
        packet.AddLong(ULONG(LONG(std::llround(item.price * scale))));
        packet.AddLong(ULONG(LONG(std::llround(item.change * scale))));
        packet.AddLong(ULONG(std::llround(item.volume)));
    }
    return Bytes(packet);
}

// Items differ in length because of their texts, so the size check before the loop is only a first
// sieve and each item is checked again as it is read.
MarketMapAnswer DecodeMarketMapAnswer(const char* bytes, long length)
{
    if (!bytes || length <= 0)
        return RefusedMap(QStringLiteral("the answer is empty"));
    CPacketData packet;
    packet.SetReadBuffer(bytes, length);
    MarketMapAnswer answer;
    if (!ReadCountedText(packet, answer.code))
        return RefusedMap(QStringLiteral("the answer ends inside its item code"));
    answer.decimals = int(packet.GetLong());
    const int items = packet.GetWord();
    if (packet.ReadPastEnd())
        return RefusedMap(QStringLiteral("the answer ends before its item count"));
    if (answer.decimals < 0 || answer.decimals > kMaxDecimals)
        return RefusedMap(QStringLiteral("%1 decimals are none of 0 to 9").arg(answer.decimals));
    if (items > kMarketMapMaxItems)
        return RefusedMap(QStringLiteral("%1 items are more than a map holds").arg(items));
    // 10 items need at least 240 bytes, with empty texts. This keeps a large count with little
    // behind it from reserving room.
    if (long(items) * kLeastItemBytes > BytesLeft(packet))
        return RefusedMap(QStringLiteral("the answer holds fewer than its %1 items").arg(items));
    answer.items.reserve(items);
    for (int i = 0; i < items; ++i) {
        MarketMapItem item;
        if (!ReadCountedText(packet, item.key) || !ReadCountedText(packet, item.name))
            return RefusedMap(QStringLiteral("item %1 ends inside its texts").arg(i));
        // The five numbers are read into locals and tested together before any of them is scaled
        // or stored.
        const LONG weight = LONG(packet.GetLong());
        const LONG rate = LONG(packet.GetLong());
        const LONG price = LONG(packet.GetLong());
        const LONG change = LONG(packet.GetLong());
        const ULONG volume = packet.GetULong();
        if (packet.ReadPastEnd())
            return RefusedMap(QStringLiteral("item %1 ends inside its numbers").arg(i));
        // An empty name is accepted, an empty key is not.
        if (item.key.isEmpty())
            return RefusedMap(QStringLiteral("item %1 has no key").arg(i));
        // A weight of 0 passes; only a negative one refuses the map.
        if (weight < 0)
            return RefusedMap(QStringLiteral("item %1 weighs %2").arg(i).arg(weight));
        item.weight = double(weight);
        item.rate = double(rate) / 100.0;
        item.price = Scaled(price, answer.decimals);
        item.change = Scaled(change, answer.decimals);
        item.volume = double(volume);
        answer.items.append(item);
    }
    answer.ok = true;
    return answer;
}

// Carries a map in price records: open holds the weight, high the rate, low the change and close
// the price. Keys and names have no field here, so a reader has to find them in the answer by
// position.
void FillPacketMemory(const MarketMapAnswer& answer, CPacketMemory& records)
{
    records.ClearPacket();
    records.ResetPacket(PST_OHLCV);
    // Newest first, as every answer's records: the chart's intake walks them from the last,
    // so the first item becomes the chart's first record.
    for (int i = int(answer.items.size()) - 1; i >= 0; --i) {
        const MarketMapItem& item = answer.items[i];
        tagPacketCoreData record;
        // Not a date but the item's place counted from 1. Three items are added as 3, 2, 1, so the
        // keys fall from record to record as dates do in a list with the newest first, and key 1
        // belongs to items[0].
        record.dDateTime = i + 1;
        record.dOpen = item.weight;
        record.dHigh = item.rate;
        record.dLow = item.change;
        record.dClose = item.price;
        record.dVolume = item.volume;
        records.AddBasic(record);
    }
}

} // namespace chartbox

/*
 * Turns the bytes of one trade record into the chart control's real-time record.
 * RealRecordFromTrade picks the parser by the real type; a completely parsed trade goes on to
 * FromTrade, which checks its code, time and last price before it fills the record. No state is
 * kept between calls.
 */
#include "ChartRealFeed.h"

#include "LiveDataHub/OpenDataRecords.h"

#include <charconv>
#include <cmath>

namespace chartbox {

namespace {

void SetText(char16_t* field, int room, const QString& text)
{
    SetRealText(field, room, reinterpret_cast<const char16_t*>(text.utf16()), int(text.size()));
}

// Stops at the first NUL or at the field's full width, so a field filled to its last byte needs no
// terminator.
QString FixedText(const char* bytes, int room)
{
    int n = 0;
    while (n < room && bytes[n] != '\0')
        ++n;
    return QString::fromLatin1(bytes, n).trimmed();
}

double Price(LONG value)
{
    return double(value);
}

// The float's shortest decimals, read as a double.
double Price(float value)
{
    // An infinity or NaN becomes 0, which as a last price makes FromTrade refuse the trade.
    if (!std::isfinite(value))
        return 0;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double exact = 0;
    std::from_chars(text, written.ptr, exact);
    return exact;
}

// One body serves both layouts: they share their field names, and the type of each price field
// picks the Price overload.
template <class Trade>
bool FromTrade(const Trade& trade, const QDate& day, tagRealRecvData_NUM& record, QString& code)
{
    code = FixedText(trade.code, int(sizeof trade.code));
    // "HH:MM:SS" (or digits alone): six digits of a time of day.
    QString time = FixedText(trade.time, int(sizeof trade.time));
    time.remove(u':');
    bool timeOk = false;
    const int hhmmss = time.toInt(&timeOk);
    const double last = Price(trade.last);
    // "09:05:07" has become 090507, number 90507: the size test is made on the text because the
    // number loses its leading zero.
    if (code.isEmpty() || !timeOk || time.size() != 6 || hhmmss < 0 || hhmmss >= 240000
        || hhmmss / 100 % 100 >= 60 || hhmmss % 100 >= 60 || last == 0)
        return false;
    // Filled aside and copied at the end, so a refused trade leaves the caller's record as it was.
    tagRealRecvData_NUM out;
    if (day.isValid()) {
        SetText(out.szDate, 9, day.toString(QStringLiteral("yyyyMMdd")));
        SetText(out.szTradeDate, 9, day.toString(QStringLiteral("yyyyMMdd")));
    }
    SetText(out.szTime, 11, time);
    out.dOpen = Price(trade.open);
    out.dHigh = Price(trade.high);
    out.dLow = Price(trade.low);
    out.dPrice = last;
    out.dVolume = trade.matchvol;
    out.dAccVolume = trade.volume;
    out.dAmount = trade.value;
    record = out;
    return true;
}

} // namespace

bool RealRecordFromTrade(const QString& realType, const char* bytes, long length, const QDate& day,
                         tagRealRecvData_NUM& record, QString& code)
{
    if (!bytes || length <= 0)
        return false;
    if (realType == QLatin1String(kStockTradeType)) {
        COpenDataRecords::SISE_17 trade{};
        return COpenDataRecords::ParsingSISE17(&trade, bytes, length) == COpenDataRecords::RecordComplete
            && FromTrade(trade, day, record, code);
    }
    if (realType == QLatin1String(kDerivativeTradeType)) {
        COpenDataRecords::SISE_40 trade{};
        return COpenDataRecords::ParsingSISE40(&trade, bytes, length) == COpenDataRecords::RecordComplete
            && FromTrade(trade, day, record, code);
    }
    return false;
}

} // namespace chartbox

#include "ChartRealFeed.h"

#include "LiveDataHub/OpenDataRecords.h"

#include <QStringList>

namespace chartbox {

namespace {

void SetText(char16_t* field, int room, const QString& text)
{
    SetRealText(field, room, reinterpret_cast<const char16_t*>(text.utf16()), int(text.size()));
}

QString FixedText(const char* bytes, int room)
{
    int n = 0;
    while (n < room && bytes[n] != '\0')
        ++n;
    return QString::fromLatin1(bytes, n).trimmed();
}

} // namespace

bool RealRecordFromTrade(const char* bytes, long length, const QDate& day, tagRealRecvData_NUM& record, QString& code)
{
    if (!bytes || length <= 0 || !day.isValid())
        return false;
    COpenDataRecords::SISE_17 trade{};
    if (COpenDataRecords::ParsingSISE17(&trade, bytes, length) != COpenDataRecords::RecordComplete)
        return false;
    code = FixedText(trade.code, int(sizeof trade.code));
    // "HH:MM:SS" (or digits alone): six digits of a time of day.
    QString time = FixedText(trade.time, int(sizeof trade.time));
    time.remove(u':');
    bool timeOk = false;
    const int hhmmss = time.toInt(&timeOk);
    if (code.isEmpty() || !timeOk || time.size() != 6 || hhmmss < 0 || hhmmss >= 240000 || trade.last == 0)
        return false;
    tagRealRecvData_NUM out;
    SetText(out.szDate, 9, day.toString(QStringLiteral("yyyyMMdd")));
    SetText(out.szTradeDate, 9, day.toString(QStringLiteral("yyyyMMdd")));
    SetText(out.szTime, 11, time);
    out.dOpen = trade.open;
    out.dHigh = trade.high;
    out.dLow = trade.low;
    out.dPrice = trade.last;
    out.dVolume = trade.matchvol;
    out.dAccVolume = trade.volume;
    out.dAmount = trade.value;
    record = out;
    return true;
}

} // namespace chartbox

#include "SheetLinkValues.h"

#include "CommonKit/PacketData.h"
#include "platform/CodePage.h"

#include <cstring>

namespace sheetlink {

const std::array<const char*, kFieldCount> kFieldNames = {
    "code",   "time", "hightime", "lowtime", "ceiling", "floor",        "refprice", "avgprice", "open",
    "high",   "low",  "last",     "change",  "rate",    "turnoverrate", "matchvol", "volume",   "value",
    "bid",    "offer", "bidvol",  "offervol", "forbuyvol", "forsellvol", "fortotroom", "forcurroom",
};

QString MakeKey(const QString& market, const QString& code, const char* field)
{
    return market + QLatin1Char('.') + code + QLatin1Char('.') + QLatin1String(field);
}

QString FormatGrouped(qint32 value)
{
    const QString digits = QString::number(value);
    const qsizetype first = value < 0 ? 2 : 1;
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i >= first && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits[i];
    }
    return grouped;
}

namespace {

// A text field: up to its width or the first zero byte, blanks removed at both ends.
template <std::size_t N>
QString Text(const char (&field)[N], std::size_t width = N)
{
    std::size_t length = 0;
    while (length < width && length < N && field[length] != 0)
        ++length;
    return FromAnsi(QByteArray(field, qsizetype(length)), CP_THREAD_ACP).trimmed();
}

QString Int(qint32 value)
{
    return QString::number(value);
}

QString Fixed(float value, int decimals = 6)
{
    return QString::asprintf("%.*f", decimals, double(value));
}

} // namespace

QStringList ValuesOf(const COpenDataRecords::SISE_17& r)
{
    return {Text(r.code),         Text(r.time),          Text(r.hightime),      Text(r.lowtime),
            Int(r.ceiling),       Int(r.floor),          Int(r.refprice),       Int(r.avgprice),
            Int(r.open),          Int(r.high),           Int(r.low),            Int(r.last),
            Int(r.change),        Fixed(r.rate),         Fixed(r.turnoverrate), Int(r.matchvol),
            Int(qint32(r.volume)), Int(qint32(r.value)), Int(r.bid),            Int(r.offer),
            Int(qint32(r.bidvol)), Int(qint32(r.offervol)), Int(qint32(r.forbuyvol)), Int(qint32(r.forsellvol)),
            Int(qint32(r.fortotroom)), Int(qint32(r.forcurroom))};
}

QStringList ValuesOf(const COpenDataRecords::SISE_40& r)
{
    // Derivatives carry no turnover rate.
    return {Text(r.code),         Text(r.time),          Text(r.hightime),      Text(r.lowtime),
            Fixed(r.ceiling),     Fixed(r.floor),        Fixed(r.refprice),     Fixed(r.avgprice),
            Fixed(r.open),        Fixed(r.high),         Fixed(r.low),          Fixed(r.last),
            Fixed(r.change),      Fixed(r.rate),         QStringLiteral("N/A"), Int(r.matchvol),
            Int(qint32(r.volume)), Int(qint32(r.value)), Fixed(r.bid),          Fixed(r.offer),
            Int(qint32(r.bidvol)), Int(qint32(r.offervol)), Int(qint32(r.forbuyvol)), Int(qint32(r.forsellvol)),
            Int(qint32(r.fortotroom)), Int(qint32(r.forcurroom))};
}

QStringList ValuesOf(const COpenDataRecords::dso_301011OutRec& r)
{
    const auto g = [](auto value) { return FormatGrouped(qint32(value)); };
    return {Text(r.code),    Text(r.time),    Text(r.hightime),   Text(r.lowtime, 11),
            g(r.ceiling),    g(r.floor),      g(r.refprice),      g(r.avgprice),
            g(r.open),       g(r.high),       g(r.low),           g(r.last),
            g(r.change),     Fixed(r.rate, 2), Fixed(r.turnoverrate, 2), g(r.matchvol),
            g(r.volume),     g(r.value),      g(r.bid),           g(r.offer),
            g(r.bidvol),     g(r.offervol),   g(r.forbuyvol),     g(r.forsellvol),
            g(r.fortotroom), g(r.forcurroom)};
}

QStringList ValuesOf(const COpenDataRecords::dso_360012OutRec& r)
{
    return {Text(r.code),         Text(r.time),          Text(r.hightime),      Text(r.lowtime, 11),
            Fixed(r.ceiling),     Fixed(r.floor),        Fixed(r.refprice),     Fixed(r.avgprice),
            Fixed(r.open),        Fixed(r.high),         Fixed(r.low),          Fixed(r.last),
            Fixed(r.change),      Fixed(r.rate),         Fixed(r.turnoverrate), Int(qint32(r.matchvol)),
            Int(qint32(r.volume)), Int(qint32(r.value)), Fixed(r.bid),          Fixed(r.offer),
            Int(r.bidvol),        Int(r.offervol),       Int(qint32(r.forbuyvol)), Int(qint32(r.forsellvol)),
            Int(qint32(r.fortotroom)), Int(qint32(r.forcurroom))};
}

SnapshotRequest SnapshotRequestOf(const QString& market)
{
    if (market == kStockMarket)
        return {"301011", 1804};
    if (market == kFuturesMarket)
        return {"360012", 244};
    return {nullptr, 0};
}

QList<QByteArray> BuildSnapshotRequests(const SnapshotRequest& request, const QStringList& items,
                                        QStringList* skipped)
{
    QList<QByteArray> records;
    if (!request.trCode)
        return records;
    const qsizetype capacity = request.recordSize - 2;
    const auto flush = [&](const QByteArray& list) {
        if (list.isEmpty())
            return;
        CPacketData packet;
        packet.AddWord(WORD(list.size()));
        packet.AddBinary(list.constData(), long(list.size()));
        QByteArray record(request.recordSize, '\0');
        std::memcpy(record.data(), packet.GetData(), size_t(packet.GetLength()));
        records.append(record);
    };
    QByteArray list;
    for (const QString& item : items) {
        CPacketData packet;
        packet.AddString(item);
        const QByteArray bytes(packet.GetData(), qsizetype(packet.GetLength()));
        if (bytes.size() > kCodeWidth) {
            if (skipped)
                skipped->append(item);
            continue;
        }
        if (list.size() + bytes.size() > capacity) {
            flush(list);
            list.clear();
        }
        list += bytes;
    }
    flush(list);
    return records;
}

} // namespace sheetlink

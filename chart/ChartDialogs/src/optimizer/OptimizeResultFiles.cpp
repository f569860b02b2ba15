#include "ChartDialogs/OptimizeResultFiles.h"

#include "platform/Paths.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace optimize_files {

namespace {

constexpr qint64 kKeyBytes = kOptimizeNameLength * 2;

// Little-endian fields of a file image, read in order.
class FieldReader {
public:
    explicit FieldReader(const char* data) : m_data(data) {}

    double real()
    {
        const quint64 bits = qFromLittleEndian<quint64>(m_data + m_at);
        m_at += 8;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::int32_t int32()
    {
        const qint32 value = qFromLittleEndian<qint32>(m_data + m_at);
        m_at += 4;
        return value;
    }
    void pair(double (&values)[2])
    {
        values[0] = real();
        values[1] = real();
    }
    void pair(std::int32_t (&values)[2])
    {
        values[0] = int32();
        values[1] = int32();
    }
    void skip(int bytes) { m_at += bytes; }

private:
    const char* m_data;
    int m_at = 0;
};

bool SameKey(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Reads count trade records; false when the file ends first.
bool ReadTrades(QFile& file, qint32 count, QList<tagOptResultSubHistory>& trades)
{
    trades.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        tagOptResultSubHistory trade;
        if (!ParseHistoryRecord(file.read(tagOptResultSubHistory::kFileSize), &trade))
            return false;
        trades.append(trade);
    }
    return true;
}

// The count of a block, or -1 when it is negative or more records than the rest holds.
qint32 ReadCount(QFile& file)
{
    const QByteArray bytes = file.read(4);
    if (bytes.size() != 4)
        return -1;
    const qint32 count = qFromLittleEndian<qint32>(bytes.constData());
    if (count < 0 || qint64(count) * tagOptResultSubHistory::kFileSize > file.size() - file.pos())
        return -1;
    return count;
}

} // namespace

QString KeyOf(const char* units)
{
    QString key;
    for (int i = 0; i < kOptimizeNameLength; ++i) {
        const char16_t unit = qFromLittleEndian<quint16>(units + 2 * i);
        if (unit == 0)
            break;
        key.append(QChar(unit));
    }
    return key;
}

bool ParseSummaryBlock(const QByteArray& block, QString* key, tagOptimizeSummary* summary)
{
    if (block.size() < tagOptimizeSummary::kFileSize)
        return false;
    if (key)
        *key = KeyOf(block.constData());
    if (!summary)
        return true;
    tagOptimizeSummary& s = *summary;
    FieldReader r(block.constData() + kKeyBytes);
    r.pair(s.dNetProfit);
    r.pair(s.dTotalNetProfit);
    r.pair(s.dGrossProfit);
    r.pair(s.dGrossLoss);
    r.pair(s.dProfitFactor);
    r.pair(s.dTotalFee);
    r.pair(s.nTotalTrades);
    r.pair(s.nWinTrades);
    r.pair(s.nAvgWinBars);
    r.pair(s.nAvgLossBars);
    r.pair(s.dAvgTrade);
    r.pair(s.dAvgWin);
    r.pair(s.dAvgLoss);
    r.pair(s.dMaxWinEnterDate);
    r.pair(s.dMaxWinExitDate);
    r.pair(s.dMaxWin);
    r.pair(s.nMaxWinBars);
    r.pair(s.dMaxLossEnterDate);
    r.pair(s.dMaxLossExitDate);
    r.pair(s.dMaxLoss);
    r.pair(s.nMaxLossBars);
    return true;
}

bool ParseHistoryRecord(const QByteArray& record, tagOptResultSubHistory* trade)
{
    if (record.size() < tagOptResultSubHistory::kFileSize)
        return false;
    tagOptResultSubHistory& t = *trade;
    FieldReader r(record.constData());
    t.nCode = r.int32();
    r.skip(4);
    t.dEnterDate = r.real();
    t.dExitDate = r.real();
    t.dEnterPrice = r.real();
    t.dExitPrice = r.real();
    t.nQuantity = r.int32();
    r.skip(4);
    t.dRunUp = r.real();
    t.dDrawDown = r.real();
    t.dEnterEfficiency = r.real();
    t.dExitEfficiency = r.real();
    t.dTotalEfficiency = r.real();
    t.dReturn = r.real();
    t.dCumReturn = r.real();
    t.dProfit = r.real();
    t.dCumProfit = r.real();
    t.dFee = r.real();
    return true;
}

bool ReadSummary(const QString& path, const QString& key, tagOptimizeSummary* summary)
{
    QFile file(ResolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A cut last block is not a record.
    while (file.size() - file.pos() >= tagOptimizeSummary::kFileSize) {
        const QByteArray block = file.read(tagOptimizeSummary::kFileSize);
        QString blockKey;
        if (!ParseSummaryBlock(block, &blockKey, nullptr))
            return false;
        if (SameKey(blockKey, key))
            return ParseSummaryBlock(block, nullptr, summary);
    }
    return false;
}

HistoryGroup ReadHistory(const QString& path, const QString& key)
{
    HistoryGroup group;
    QFile file(ResolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return group;
    while (!file.atEnd()) {
        const QByteArray keyBytes = file.read(kKeyBytes);
        if (keyBytes.size() != kKeyBytes)
            break;
        const QString groupKey = KeyOf(keyBytes.constData());
        if (groupKey.isEmpty())
            break;
        const bool match = SameKey(groupKey, key);
        const qint32 longCount = ReadCount(file);
        if (longCount < 0)
            break;
        const qint64 longAt = file.pos();
        if (!file.seek(longAt + qint64(longCount) * tagOptResultSubHistory::kFileSize))
            break;
        const qint32 shortCount = ReadCount(file);
        if (shortCount < 0)
            break;
        const qint64 shortAt = file.pos();
        if (match && (longCount > 0 || shortCount > 0)) {
            file.seek(longAt);
            if (!ReadTrades(file, longCount, group.longTrades))
                return {};
            file.seek(shortAt);
            if (!ReadTrades(file, shortCount, group.shortTrades))
                return {};
            group.found = true;
            return group;
        }
        if (!file.seek(shortAt + qint64(shortCount) * tagOptResultSubHistory::kFileSize))
            break;
    }
    return group;
}

bool IsShortTrade(int code)
{
    return code == 2 || code == 3 || code >= 200;
}

} // namespace optimize_files

#include "ChartDialogs/OptimizeResultFiles.h"

#include "platform/Paths.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A result file read through the system's calls, 64 kB at a time from where it is read:
// QFile's opening, reading and closing (its look-ups of the file, its engine and buffers) were
// most of reading the few blocks a report needs. Only a regular file opens; its size is the
// size it had then.
class ResultFile {
public:
    explicit ResultFile(const QString& path)
    {
        const QByteArray name = QFile::encodeName(ResolvePath(path));
        m_file = name.isEmpty() ? -1 : ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (m_file >= 0 && (::fstat(m_file, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(m_file);
            m_file = -1;
        }
        m_size = m_file >= 0 ? qint64(info.st_size) : 0;
    }
    ~ResultFile()
    {
        if (m_file >= 0)
            ::close(m_file);
    }
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;

    bool isOpen() const { return m_file >= 0; }
    qint64 size() const { return m_size; }
    qint64 pos() const { return m_pos; }
    bool atEnd() const { return m_pos >= m_size; }
    bool seek(qint64 at)
    {
        if (at < 0 || at > m_size)
            return false;
        m_pos = at;
        return true;
    }
    // Up to count bytes from the position on (fewer at the file's end or when reading fails),
    // as a view of the buffer: valid until the next read.
    QByteArray read(qint64 count)
    {
        count = std::min(count, m_size - m_pos);
        if (count <= 0)
            return {};
        if (m_pos < m_bufferAt || m_pos + count > m_bufferAt + m_buffer.size())
            fill(count);
        const qint64 got = std::min(count, m_bufferAt + m_buffer.size() - m_pos);
        if (got <= 0)
            return {};
        const QByteArray bytes = QByteArray::fromRawData(m_buffer.constData() + (m_pos - m_bufferAt), got);
        m_pos += got;
        return bytes;
    }

private:
    void fill(qint64 count)
    {
        static constexpr qint64 kBlock = 64 * 1024;
        m_buffer.resize(std::min(std::max(count, kBlock), m_size - m_pos));
        m_bufferAt = m_pos;
        qint64 done = 0;
        while (done < m_buffer.size()) {
            const ssize_t got = ::pread(m_file, m_buffer.data() + done, size_t(m_buffer.size() - done), m_pos + done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += got;
        }
        m_buffer.resize(done);
    }

    int m_file = -1;
    qint64 m_size = 0;
    qint64 m_pos = 0;
    QByteArray m_buffer;
    qint64 m_bufferAt = 0;
};

bool SameKey(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Reads count trade records; false when the file ends first.
bool ReadTrades(ResultFile& file, qint32 count, QList<tagOptResultSubHistory>& trades)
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
qint32 ReadCount(ResultFile& file)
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
    ResultFile file(path);
    if (!file.isOpen())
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
    ResultFile file(path);
    if (!file.isOpen())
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

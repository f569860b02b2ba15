/*
 * Supplies chart price records from two sources: comma-separated files and three tables computed
 * in memory. For a file, ReadSampleFile loads the bytes, ParseSampleFile cuts them into lines, and
 * each line passes through SplitSampleLine and SampleLineRecord, which also looks at the record
 * before it. For a table, a caller takes an entry's text by period type and index and hands it to
 * FillBuiltInRecord. After the date a file line continues with the close but a table entry with
 * the open, so the two fill functions are not interchangeable. The tables are built on first use
 * and stay unchanged afterwards.
 */
#include "ChartSampleData.h"

#include "ChartKernel/TextUtil.h"
#include "platform/Paths.h"

#include <QDate>
#include <QDateTime>

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>

namespace chart_sample {

QString SampleFileName(int periodType)
{
    switch (periodType) {
    case 4:
        return QStringLiteral("n05930day");
    case 2:
        return QStringLiteral("n05930min5");
    case 0:
        return QStringLiteral("n05930min1");
    default:
        return {};
    }
}

QList<double> SplitSampleLine(QStringView line)
{
    // The view is a slice of the whole file's text with no zero after it, so the line is copied
    // into a string that ends in one before its pointer goes on.
    std::u16string text(reinterpret_cast<const char16_t*>(line.utf16()), std::size_t(line.size()));
    const std::vector<double> numbers = SplitArrary(text.data(), u",");
    // A fixed number of values per record: the pieces beyond it are not kept.
    const std::size_t kept = std::min<std::size_t>(numbers.size(), kMaxSampleValues);
    return QList<double>(numbers.begin(), numbers.begin() + std::ptrdiff_t(kept));
}

tagPacketCoreData SampleLineRecord(const QList<double>& values, const tagPacketCoreData* previous)
{
    tagPacketCoreData record;
    // The file's columns: date-time, close, open, high, low, volume.
    double* const fields[] = {&record.dDateTime, &record.dClose, &record.dOpen,
                              &record.dHigh,     &record.dLow,   &record.dVolume};
    // Up to seven values can arrive but six have a field, so a seventh is ignored.
    for (int i = 0; i < 6 && i < values.size(); ++i)
        *fields[i] = values[i];
    record.dExtra = 0.0;
    // With no previous record, or with either close empty, the direction stays 0. A close of 26250
    // after 26100 gives 1, the reverse gives -1.
    if (previous && previous->dClose != CHART_EMPTY_VALUE && record.dClose != CHART_EMPTY_VALUE)
        record.dExtra = record.dClose > previous->dClose ? 1.0 : record.dClose < previous->dClose ? -1.0 : 0.0;
    return record;
}

QList<tagPacketCoreData> ParseSampleFile(const QByteArray& bytes)
{
    QList<tagPacketCoreData> records;
    const QString text = QString::fromLocal8Bit(bytes);
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    // Empty input or a lone header line leaves the loop without a pass and the result empty.
    for (qsizetype i = 1; i < lines.size() && records.size() < kMaxSampleLines; ++i) {
        QStringView line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The last line feed ends the file, not a record.
        if (i == lines.size() - 1 && line.isEmpty())
            break;
        const QList<double> values = SplitSampleLine(line.left(kMaxSampleLineChars));
        // The new record is complete before append runs, so the pointer to the last one is no
        // longer in use if the list moves its storage.
        records.append(SampleLineRecord(values, records.isEmpty() ? nullptr : &records.last()));
    }
    return records;
}

int ReadSampleFile(const QString& path, QList<tagPacketCoreData>& records)
{
    QFile file(ResolvePath(path));
    // On failure the caller's list is left as it was; a file with just a header empties it and
    // returns 0.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    records = ParseSampleFile(file.readAll());
    return int(records.size());
}

namespace {

// A steady, repeatable walk of prices: the tables are filled from their first entry.
double Walk(double start, int step, double amplitude)
{
    // The result stays within 1.5 times the amplitude around start, and the same step gives the
    // same price on each run.
    return start + amplitude * std::sin(step * 0.37) + amplitude * 0.5 * std::sin(step * 0.11);
}

QString Entry(const QString& key, double open, double high, double low, double close, double volume, int decimals)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(key)
        .arg(open, 0, 'f', decimals)
        .arg(high, 0, 'f', decimals)
        .arg(low, 0, 'f', decimals)
        .arg(close, 0, 'f', decimals)
        .arg(volume, 0, 'f', 0);
}

// The daily table, newest first: the trading days 20090909 back to 20090206 (the two
// holidays of May left out).
const QStringList& DailyTable()
{
    static const QStringList table = [] {
        QStringList out;
        out.append(QStringLiteral("20090909 1622.25 1622.81 1602.69 1607.77 516610"));
        int step = 1;
        for (QDate day(2009, 9, 8); day >= QDate(2009, 2, 6); day = day.addDays(-1)) {
            if (day.dayOfWeek() > 5 || day == QDate(2009, 5, 1) || day == QDate(2009, 5, 5))
                continue;
            // Step counts trading days, so weekends leave no gap in the wave. Step 1, 20090908,
            // closes at 1604.40, opens at 1600.53 and has the volume 407919.
            const double close = Walk(1600.0 - step * 3.1, step, 18.0);
            const double open = close - 6.0 * std::sin(step * 0.7);
            out.append(Entry(day.toString(QStringLiteral("yyyyMMdd")), open, qMax(open, close) + 9.5,
                             qMin(open, close) - 8.25, close, 400000 + (step * 7919) % 250000, 2));
            ++step;
        }
        return out;
    }();
    return table;
}

// The intraday table, oldest first: one-minute bars 20080212 12:40 to 14:59, then 20080213
// 09:00 to 09:29.
const QStringList& IntradayTable()
{
    static const QStringList table = [] {
        QStringList out;
        out.append(QStringLiteral("20080212124000 26750 26800 26750 26750 1760"));
        QDateTime time(QDate(2008, 2, 12), QTime(12, 41));
        for (int step = 1; step < 170; ++step, time = time.addSecs(60)) {
            // Step 139 is 14:59; step 140 would be 15:00 and becomes 09:00 of the next day, so
            // step 169 ends at 09:29.
            if (time.time() == QTime(15, 0))
                time = QDateTime(QDate(2008, 2, 13), QTime(9, 0));
            // Prices are rounded to multiples of 50. Step 1 walks to about 26812 and closes at
            // 26800.
            const double close = std::round(Walk(26750.0, step, 150.0) / 50.0) * 50.0;
            const double open = close + (step % 3 - 1) * 50.0;
            out.append(Entry(time.toString(QStringLiteral("yyyyMMddHHmmss")), open, qMax(open, close) + 50.0,
                             qMin(open, close) - 50.0, close, 300 + (step * 389) % 2500, 0));
        }
        return out;
    }();
    return table;
}

// The tick table, oldest first: 170 ticks from 09:06:15 to 09:44:56 of 20080212.
const QStringList& TickTable()
{
    static const QStringList table = [] {
        QStringList out;
        out.append(QStringLiteral("20080212090615 26450 26450 26450 26450 800"));
        const QDateTime start(QDate(2008, 2, 12), QTime(9, 6, 15));
        const int span = start.secsTo(QDateTime(QDate(2008, 2, 12), QTime(9, 44, 56)));
        for (int step = 1; step < 170; ++step) {
            // Multiplying before dividing spreads the 2321 seconds evenly and lands step 169
            // exactly on 09:44:56; step 1 falls at 09:06:28.
            const QDateTime time = start.addSecs(qint64(step) * span / 169);
            const double price = std::round(Walk(26450.0, step, 100.0) / 50.0) * 50.0;
            out.append(Entry(time.toString(QStringLiteral("yyyyMMddHHmmss")), price, price, price, price,
                             10 + (step * 97) % 900, 0));
        }
        return out;
    }();
    return table;
}

const QStringList& TableOf(int periodType)
{
    // A negative type would end up at the intraday table, so both callers turn it away first.
    if (periodType >= 4)
        return DailyTable();
    return periodType == 0 ? TickTable() : IntradayTable();
}

} // namespace

int BuiltInTableSize(int periodType)
{
    return periodType < 0 ? 0 : int(TableOf(periodType).size());
}

QString BuiltInEntry(int periodType, int index)
{
    if (periodType < 0)
        return {};
    const QStringList& table = TableOf(periodType);
    return index >= 0 && index < table.size() ? table[index] : QString();
}

QStringList DailyReferenceEntries()
{
    return {QStringLiteral("20080211 25550 26300 25350 26100"), QStringLiteral("20080212 26450 27200 26100 26250")};
}

void FillBuiltInRecord(const QString& entry, tagPacketCoreData& record)
{
    const QStringList pieces = entry.split(QLatin1Char(' '));
    // The 14-digit date-times fit a double exactly. A daily reference text has five pieces, so the
    // record's volume is left alone.
    for (int i = 0; i < pieces.size() && i < 6; ++i)
        record.field(i) = pieces[i].toDouble();
}

} // namespace chart_sample

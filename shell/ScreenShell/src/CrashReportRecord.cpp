// The crash record's timestamp and values, and the upload's body.
#include "CrashReportRecord.h"

#include <QList>

namespace {

// The civil date of a day count since 1970-01-01 (proleptic Gregorian calendar), with
// integer arithmetic only.
void civilFromDays(long long days, long long& year, unsigned& month, unsigned& day)
{
    // Day 0 becomes 1 March of year 0, so a leap day falls at the end of a counted year. For
    // 1970-01-01: 719468 gives era 4, day 135080 of the era, year 369 and day 306 of that year,
    // hence shifted month 10, which is January 1970.
    days += 719468;
    // Division truncates toward zero, so negative counts are moved down first: -1 must give era
    // -1, or the unsigned day of the era would wrap.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = unsigned(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February close the counted year and so belong to the next civil one.
    year = (long long)yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

// Fills exactly count places from the right with leading zeros, so 7 in two places is "07".
// Nothing is written after them, which keeps the text that follows the digits in the record's
// path.
void putDigits(char* at, long long value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        at[i] = char('0' + value % 10);
        value /= 10;
    }
}

} // namespace

void FormatCrashTimestamp(std::time_t localSeconds, char digits[14])
{
    const long long seconds = localSeconds;
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // A time before 1970 leaves a negative remainder: -1 becomes second 86399 of day -1, giving
    // "19691231235959".
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    long long year = 0;
    unsigned month = 0, day = 0;
    civilFromDays(days, year, month, day);
    putDigits(digits, year, 4);
    putDigits(digits + 4, month, 2);
    putDigits(digits + 6, day, 2);
    putDigits(digits + 8, rest / 3600, 2);
    putDigits(digits + 10, rest / 60 % 60, 2);
    putDigits(digits + 12, rest % 60, 2);
}

QMap<QString, QString> ReadCrashRecordValues(const QByteArray& record)
{
    QMap<QString, QString> values;
    // Backtrace and map lines may hold '=' too, so reading stops at the first section; a record
    // without that head is read whole.
    const qsizetype end = record.indexOf(kCrashBacktraceHead);
    const QList<QByteArray> lines = record.left(end < 0 ? record.size() : end).split('\n');
    for (const QByteArray& line : lines) {
        // The first '=' splits the line, so a value may contain more of them. Lines with no key
        // are skipped, and a repeated key keeps its last value.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return values;
}

QString CrashReportValueLine(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

QByteArray ChooseCrashBoundary(const QList<QByteArray>& texts, const std::function<quint32()>& next)
{
    for (;;) {
        // The number is padded to eight digits: 0x1A2B gives "MH_00001A2B". The loop ends only
        // when next() yields a number that no text holds, so it must not keep returning the same
        // one.
        const QByteArray boundary = QByteArray("MH_") + QByteArray::number(next(), 16).toUpper().rightJustified(8, '0');
        bool clash = false;
        for (const QByteArray& text : texts)
            clash = clash || text.contains(boundary);
        if (!clash)
            return boundary;
    }
}

QByteArray BuildCrashReportBody(const QList<QPair<QString, QString>>& parts, const QString& uploadName,
                                const QByteArray& record, const QByteArray& boundary)
{
    QByteArray body;
    const auto textPart = [&](const QString& name, const QString& value) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name.toUtf8() + "\"\r\n\r\n"
            + CrashReportValueLine(value).toUtf8() + "\r\n";
    };
    for (const auto& [name, value] : parts)
        textPart(name, value);
    // The caller's clash test need not cover this value: one letter cannot hold an
    // eleven-character boundary.
    textPart(QStringLiteral("errty"), QStringLiteral("E"));
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"dump_file\"; filename=\""
        + CrashReportValueLine(uploadName).toUtf8() + "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
    body += record;
    // The line break before the closing boundary belongs to the delimiter, so the record's own
    // bytes arrive unchanged.
    body += "\r\n--" + boundary + "--\r\n";
    return body;
}

/*
 * Reads a list of time zones, each with a name and an hour offset, from an INI file. The functions
 * keep no state: each opens the file it is given, takes the values by numbered key and splits them
 * with ParseGMTTimeEntry. Indexes count from 0 and keys from 1, so the look-ups add 1.
 */
#include "GMTTimeList.h"

#include "ChartKernel/ChartPaths.h"

#include "CommonKit/UtilFunc.h"

#include "platform/Profile.h"

namespace {

const QString kSection = QStringLiteral("TIME");
constexpr int kValueRoom = 99;

} // namespace

QString GMTTimeFile(const QString& sysPath) { return GetPath_Logic(sysPath) + QStringLiteral("GMTTime.ini"); }

// "A,9," gives the name A and the offset 9. "A,9" keeps the name but leaves the offset at 0,
// because the number counts only when a second comma closes it.
GMTTimeEntry ParseGMTTimeEntry(const QString& value)
{
    GMTTimeEntry entry;
    const qsizetype first = value.indexOf(QLatin1Char(','));
    if (first < 0)
        return entry;
    entry.name = value.left(first);
    const qsizetype second = value.indexOf(QLatin1Char(','), first + 1);
    if (second >= 0)
        entry.offset = CUtilFunc::ToInt(value.mid(first + 1, second - first - 1));
    return entry;
}

namespace {

// The count and a value from a file read once: a list of many zones asks for each.
int countIn(const CProfileFileReader& file) { return file.GetInt(kSection, QStringLiteral("Count"), 0); }

QString valueIn(const CProfileFileReader& file, int key)
{
    return file.GetString(kSection, QString::number(key), QString()).left(kValueRoom);
}

} // namespace

int ReadGMTTimeCount(const QString& file) { return countIn(CProfileFileReader(file)); }

QString ReadGMTTimeValue(const QString& file, int key) { return valueIn(CProfileFileReader(file), key); }

QList<GMTTimeEntry> ReadGMTTimeList(const QString& file)
{
    QList<GMTTimeEntry> entries;
    const int count = ReadGMTTimeCount(file);
    const CProfileFileReader reader(file);
    for (int key = 1; key <= count; ++key) {
        const QString value = valueIn(reader, key);
        // Stopping at a gap, rather than skipping it, keeps row i equal to key i + 1.
        if (value.isEmpty())
            break;
        entries.append(ParseGMTTimeEntry(value));
    }
    return entries;
}

QString GetGMTTimeName(const QString& file, int index)
{
    const int count = ReadGMTTimeCount(file);
    if (count <= 0)
        return QString();
    return ParseGMTTimeEntry(ReadGMTTimeValue(file, index + 1)).name;
}

int GetGMTTimeOffset(const QString& file, int index)
{
    const CProfileFileReader reader(file);
    const int count = countIn(reader);
    // The empty list is tested before the range, so it gives 0 for any index. With a count of 3,
    // indexes 0 to 2 read keys 1 to 3, while -1 and 3 give 99.
    if (count <= 0)
        return 0;
    if (index < 0 || index >= count)
        return kGMTExchangeZone;
    return ParseGMTTimeEntry(valueIn(reader, index + 1)).offset;
}

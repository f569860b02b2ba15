/*
 * Writes and reads the text form of a release record: a header, the release number, the expiry
 * time, then table lines and file lines. The writer sorts copies of both lists by group, and the
 * reader refuses any other order, so the two must change together. Reading is strict: values are
 * parsed and mostly written back for comparison, so that one value has one accepted spelling.
 * ReleaseRecordMessage turns the finished bytes into what is signed and verified, so the record
 * has to be complete before it is signed.
 */
#include "ReleaseTables/ReleaseRecord.h"

#include "ReleaseTables/ReleaseGroups.h"

#include "ReleaseKeyHandles.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace {

const QByteArray kHeader = QByteArrayLiteral("KAVRA RELEASE RECORD 1");
// The prefix sets a signed record apart from other signed messages. Changing one byte of it makes
// the existing record signatures fail.
const QByteArray kSignedPrefix = QByteArrayLiteral("KAVRA RELEASE RECORD SIGNATURE 1\n");
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

bool IsRecordDigest(QByteArrayView text)
{
    return text.size() == 64 && releasekeys::IsLowerHex(text);
}

// A CRC text as a table row carries it ("%X"), never "0".
bool IsCrcText(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 8 || text[0] == '0')
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// A decimal number as the writer writes it (no sign, no leading zero).
std::optional<quint64> Number(QByteArrayView text)
{
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    // Writing the value back catches spellings that toULongLong accepts: "007" parses as 7, and
    // "7" differs from "007"; "+7" fails the same way.
    if (!ok || QByteArray::number(value) != text)
        return std::nullopt;
    return value;
}

std::optional<qint64> Size(QByteArrayView text)
{
    const std::optional<quint64> value = Number(text);
    // A larger value would turn negative in the cast below.
    if (!value || *value > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return qint64(*value);
}

// Gives -1 for a name that is no group table. The reader refuses such a table line; when writing,
// the name would sort ahead of the known groups.
int GroupIndex(const QString& table)
{
    return int(ReleaseGroupTables().indexOf(table));
}

// Orders by group first and by place within a group. The order is strict: two entries with the
// same group and place are not before each other, which is how the reader finds duplicates.
bool FileOrder(const CReleaseFileEntry& a, const CReleaseFileEntry& b)
{
    const int ga = GroupIndex(a.table);
    const int gb = GroupIndex(b.table);
    return ga != gb ? ga < gb : a.place < b.place;
}

QString ExpiryText(const QDateTime& expires)
{
    return expires.toUTC().toString(kTimeFormat) + QLatin1Char('Z');
}

} // namespace

// The pointer leads into this record's own list, so it holds only until that list is changed or
// the record goes away. Null means the name is not listed.
const CReleaseTableEntry* CReleaseRecord::Table(const QString& name) const
{
    for (const CReleaseTableEntry& table : tables) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

const CReleaseFileEntry* CReleaseRecord::File(const QString& table, const QString& place) const
{
    for (const CReleaseFileEntry& file : files) {
        if (file.table == table && file.place == place)
            return &file;
    }
    return nullptr;
}

QString ReleaseRecordName()
{
    return QStringLiteral("ReleaseRecord.txt");
}

QByteArray WriteReleaseRecord(const CReleaseRecord& record)
{
    // Sorting works on a copy, as the caller's record is const and keeps its own order. The reader
    // needs the sorted order to accept the result.
    QList<CReleaseTableEntry> tables = record.tables;
    std::stable_sort(tables.begin(), tables.end(), [](const CReleaseTableEntry& a, const CReleaseTableEntry& b) {
        return GroupIndex(a.name) < GroupIndex(b.name);
    });
    QList<CReleaseFileEntry> files = record.files;
    std::stable_sort(files.begin(), files.end(), FileOrder);

    QByteArray bytes = kHeader + '\n';
    bytes += "release " + QByteArray::number(record.release) + '\n';
    bytes += "expires " + ExpiryText(record.expires).toLatin1() + '\n';
    for (const CReleaseTableEntry& table : tables)
        bytes += "table " + table.name.toUtf8() + ' ' + QByteArray::number(table.size) + ' ' + table.sha256 + '\n';
    for (const CReleaseFileEntry& file : files) {
        bytes += "file " + file.table.toUtf8() + ' ' + file.crc.toLatin1() + ' ' + QByteArray::number(file.size) + ' '
                 + file.sha256 + ' ' + QByteArray::number(file.installedSize) + ' ' + file.installedSha256 + ' '
                 + file.place.toUtf8() + '\n';
    }
    return bytes;
}

std::optional<CReleaseRecord> ReadReleaseRecord(QByteArrayView bytes, QString* error)
{
    const auto refuse = [&](const QString& why) -> std::optional<CReleaseRecord> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!bytes.endsWith('\n'))
        return refuse(QStringLiteral("the release record does not end with a line end"));
    // The final line end is cut off first; otherwise split would give an empty last line, which
    // the file loop would refuse.
    const QList<QByteArray> lines = bytes.chopped(1).toByteArray().split('\n');
    // Three lines are the minimum, which makes lines[1] and lines[2] below valid. A record without
    // tables and files is still accepted.
    if (lines.size() < 3 || lines[0] != kHeader)
        return refuse(QStringLiteral("the bytes are no release record"));

    CReleaseRecord record;
    const std::optional<quint64> release = lines[1].startsWith("release ") ? Number(lines[1].sliced(8)) : std::nullopt;
    // Zero is refused along with text that is no number, so a record that was read has a release
    // of 1 or more.
    if (!release || *release == 0)
        return refuse(QStringLiteral("the release record has no release number"));
    record.release = *release;
    const QString expires = lines[2].startsWith("expires ") ? QString::fromLatin1(lines[2].sliced(8)) : QString();
    // The format has no "Z", so it is cut off before parsing. A text without it still parses here,
    // but ExpiryText adds one and the comparison below then fails.
    record.expires = QDateTime::fromString(expires.chopped(expires.endsWith(QLatin1Char('Z')) ? 1 : 0), kTimeFormat);
    // fromString yields local time. This relabels the same clock reading as UTC without shifting
    // it, and must come before ExpiryText, whose toUTC() would otherwise move the hours.
    record.expires.setTimeSpec(Qt::UTC);
    if (!record.expires.isValid() || ExpiryText(record.expires) != expires)
        return refuse(QStringLiteral("the release record has no expiry time"));

    qsizetype line = 3;
    // Stops at the first line that is no table line. A table line after a file line therefore
    // reaches the file loop and is refused there.
    for (; line < lines.size() && lines[line].startsWith("table "); ++line) {
        const QList<QByteArray> words = lines[line].sliced(6).split(' ');
        const std::optional<qint64> size = words.size() == 3 ? Size(words[1]) : std::nullopt;
        const QString name = QString::fromUtf8(words.value(0));
        const int group = GroupIndex(name);
        // The size is tested first on purpose: it is set only when there are three words, so
        // words[2] exists once that test has passed.
        if (!size || !IsRecordDigest(words[2]) || group < 0)
            return refuse(QStringLiteral("line %1 of the release record names no group table").arg(line + 1));
        // Equal indexes are refused too, so a table cannot be listed twice.
        if (!record.tables.isEmpty() && GroupIndex(record.tables.last().name) >= group)
            return refuse(QStringLiteral("line %1 of the release record: the tables are not in their order").arg(line + 1));
        record.tables.append({name, *size, words[2]});
    }
    for (; line < lines.size(); ++line) {
        const QByteArray& text = lines[line];
        const auto bad = [&] { return refuse(QStringLiteral("line %1 of the release record names no file").arg(line + 1)); };
        if (!text.startsWith("file "))
            return bad();
        // Seven words, the place being the rest of the line (it may hold blanks).
        QList<QByteArray> words;
        // Starts just behind "file ". For a line ending in "... Data/my map.dat", six words are
        // cut at their blanks and start then points at "Data/my map.dat", whose own blank stays
        // untouched.
        qsizetype start = 5;
        for (int word = 0; word < 6; ++word) {
            const qsizetype blank = text.indexOf(' ', start);
            if (blank < 0)
                return bad();
            words.append(text.sliced(start, blank - start));
            start = blank + 1;
        }
        const QByteArray placeBytes = text.sliced(start);
        CReleaseFileEntry file;
        file.table = QString::fromUtf8(words[0]);
        file.place = QString::fromUtf8(placeBytes);
        const std::optional<qint64> size = Size(words[2]);
        const std::optional<qint64> installedSize = Size(words[4]);
        // The table must have had its own line above. Comparing the place with its bytes after a
        // round trip refuses malformed UTF-8, which would decode to replacement characters and
        // come back as different bytes.
        if (!record.Table(file.table) || !IsCrcText(words[1]) || !size || !IsRecordDigest(words[3]) || !installedSize
            || !IsRecordDigest(words[5]) || placeBytes.isEmpty() || file.place.toUtf8() != placeBytes
            || file.place.contains(QLatin1Char('\0')) || file.place.contains(QLatin1Char('\r')))
            return bad();
        file.crc = QString::fromLatin1(words[1]);
        file.size = *size;
        file.sha256 = words[3];
        file.installedSize = *installedSize;
        file.installedSha256 = words[5];
        // Comparing with the previous entry alone is enough: when each neighbour is strictly ahead
        // of the next, no pair can repeat.
        if (!record.files.isEmpty() && !FileOrder(record.files.last(), file))
            return refuse(QStringLiteral("line %1 of the release record: the files are not in their order, or one "
                                         "is listed twice")
                              .arg(line + 1));
        record.files.append(file);
    }
    return record;
}

QByteArray ReleaseRecordMessage(QByteArrayView record)
{
    return kSignedPrefix + record.toByteArray();
}

/*
 * Replaces a value by the name that a code table pairs with it. ApplyDecode looks for the table in
 * a process-wide cache under its key; on a miss it parses the list text or the file, sorts the
 * table and stores it. Codes and names are parallel lists, so one index serves both, and Find is a
 * binary search that works only after Sort.
 */
#include "DecodeTable.h"

#include "CommonKit/UtilFunc.h"
#include "CrtNumbers.h"
#include "Memory/MemoryImpl.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace kavra::fieldtypes {

namespace {

// What the C run-time's fgets(buffer, 512) gives: a line with its newline, or 511 bytes
// of a longer one.
constexpr qsizetype kMaxChunk = 511;
constexpr char16_t kDel = 0x7F;

struct DecodeCache {
    QMutex mutex;
    QHash<QString, CCodeAndName> tables;
};

DecodeCache& cache()
{
    static DecodeCache instance;
    return instance;
}

bool readTable(const QString& key, bool isFile, CCodeAndName* table)
{
    // For a list the key is the table's own text; for a file it is the path to read.
    if (!isFile) {
        *table = ParseDecodeList(key);
        return true;
    }
    QFile file(ResolvePath(key));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *table = ParseDecodeFile(file.readAll());
    return true;
}

} // namespace

qsizetype DecodeTablesHeld()
{
    DecodeCache& decode = cache();
    QMutexLocker lock(&decode.mutex);
    return decode.tables.size();
}

void CCodeAndName::Sort()
{
    std::vector<qsizetype> order(size_t(codes.size()));
    std::iota(order.begin(), order.end(), 0);
    // Sorts indexes rather than codes, so that each name can follow its code. Being stable, it
    // keeps equal codes in their given order, and Find then returns the first of them.
    std::stable_sort(order.begin(), order.end(),
                     [this](qsizetype a, qsizetype b) { return QString::compare(codes.at(a), codes.at(b)) < 0; });
    QStringList sortedCodes, sortedNames;
    for (qsizetype i : order) {
        sortedCodes += codes.at(i);
        sortedNames += names.at(i);
    }
    codes = std::move(sortedCodes);
    names = std::move(sortedNames);
}

qsizetype CCodeAndName::Find(const QString& code) const
{
    // Must compare exactly as Sort does, or the search misses codes that are present.
    const auto it = std::lower_bound(codes.cbegin(), codes.cend(), code,
                                     [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
    if (it == codes.cend() || *it != code)
        return -1;
    return it - codes.cbegin();
}

CCodeAndName ParseDecodeList(const QString& list)
{
    CCodeAndName table;
    QStringList pieces;
    CUtilFunc::GetArgs(list, &pieces, QLatin1Char(';'));
    for (const QString& piece : std::as_const(pieces)) {
        const qsizetype equals = piece.indexOf(QLatin1Char('='));
        // The first "=" separates, so "A=B=C" pairs A with "B=C". A piece without one still adds
        // an empty pair, keeping both lists the same length.
        table.codes += equals < 0 ? QString() : piece.left(equals);
        table.names += equals < 0 ? QString() : piece.mid(equals + 1);
    }
    return table;
}

CCodeAndName ParseDecodeFile(const QByteArray& bytes)
{
    CCodeAndName table;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        // A longer line is read as several: 600 bytes give a chunk of 511 and one of 89, each
        // parsed as a line of its own.
        end = qMin(end, start + kMaxChunk);
        const QString line = FromAnsi(bytes.mid(start, end - start), GetACP());
        start = end;
        // Drops lines that start with a negative number; a line starting with no number reads as 0
        // and stays.
        if (ReadLeadingInt64(line) < 0)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const qsizetype nameStart = equals < 0 ? 0 : equals + 1;
        const qsizetype del = line.indexOf(QChar(kDel), nameStart);
        table.codes += equals < 0 ? QString() : line.left(equals);
        // The name ends before the DEL character; without one after the "=", the code is kept with
        // an empty name.
        table.names += del < 0 ? QString() : line.mid(nameStart, del - nameStart);
    }
    return table;
}

bool IsDecodeFileArgument(const QString& argument)
{
    return argument.size() >= 4 && argument.endsWith(QLatin1String(".cmb"), Qt::CaseInsensitive);
}

QString DecodeFilePath(const QString& argument)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    // Refuses ".." only as a whole path component, after either slash: "a..b.cmb" passes,
    // "..\a.cmb" gives an empty path.
    if (argument.split(separators).contains(QStringLiteral("..")))
        return QString();
    return CMemoryImpl::GetUserDataDir() + QStringLiteral("\\ini\\") + argument;
}

void ApplyDecode(const QString& key, bool isFile, QString& value)
{
    DecodeCache& decode = cache();
    // Held through reading and lookup, so two threads never build the same table at once and the
    // iterator stays valid until the name is copied.
    QMutexLocker lock(&decode.mutex);
    auto it = decode.tables.constFind(key);
    if (it == decode.tables.cend()) {
        CCodeAndName table;
        // Nothing is cached on failure, so the value stays as it is and the next call tries the
        // file again.
        if (!readTable(key, isFile, &table))
            return;
        table.Sort();
        // Screens name a few dozen tables; formats made from outside text could name
        // without end: past kMaxDecodeTables the tables are built anew as they are used.
        if (decode.tables.size() >= kMaxDecodeTables)
            decode.tables.clear();
        it = decode.tables.insert(key, std::move(table));
    }
    const qsizetype index = it->Find(value);
    // A value that matches no code is left unchanged.
    if (index >= 0)
        value = it->names.at(index);
}

} // namespace kavra::fieldtypes

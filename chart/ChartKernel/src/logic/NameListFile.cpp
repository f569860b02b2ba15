#include "ChartKernel/NameListFile.h"

#include "platform/Profile.h"

#include <algorithm>
#include <set>

namespace {

QString keyOf(const QString& format, int index)
{
    // A format of one "%d" (every list's) is written in one piece: its copy replaced and the
    // number made apart took three allocations a key, and a list reads two keys a name.
    const qsizetype at = format.indexOf(QLatin1String("%d"));
    if (at < 0 || index < 0 || format.indexOf(QLatin1String("%d"), at + 2) >= 0)
        return QString(format).replace(QLatin1String("%d"), QString::number(index));
    char16_t digits[10];
    int count = 0;
    for (unsigned rest = unsigned(index); count == 0 || rest > 0; rest /= 10)
        digits[count++] = char16_t(u'0' + rest % 10);
    QString key(format.size() - 2 + count, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(key.data());
    const char16_t* in = reinterpret_cast<const char16_t*>(format.constData());
    out = std::copy(in, in + at, out);
    while (count > 0)
        *out++ = digits[--count];
    std::copy(in + at + 2, in + format.size(), out);
    return key;
}

QString readValue(const CProfileFileReader& file, const QString& section, const QString& key, int maxLength)
{
    QString value = file.GetString(section, key, QString());
    if (maxLength > 0 && value.size() > maxLength)
        value.truncate(maxLength);
    return value;
}

// The numbers below count that the section's name keys ("Name%d") carry, in order. A count
// read from the file may be huge; only the keys that are there can give names.
std::set<int> numberedKeys(const CProfileFileReader& file, const QString& section, int count, const QString& nameKey)
{
    std::set<int> numbers;
    const QString prefix = QString(nameKey).remove(QLatin1String("%d")).toLower();
    // The keys as the file holds them (trimmed): a copy of each line, or of each line's key
    // trimmed and lowered, was most of reading a long list's names.
    for (const QString& name : file.GetKeys(section)) {
        const QStringView key(name);
        if (!key.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QStringView digits = key.mid(prefix.size());
        bool ok = false;
        const int number = digits.toInt(&ok);
        // Only the spelling "%d" makes is asked for ("Name01" is another key).
        if (ok && number >= 0 && number < count && QString::number(number) == digits)
            numbers.insert(number);
    }
    return numbers;
}

} // namespace

QList<NameListEntry> ReadNameListFile(const QString& path, const NameListOptions& options)
{
    // Read once: a library of a few hundred entries has three keys each.
    const CProfileFileReader file(path);
    return ReadNameListFile(file, options);
}

QList<NameListEntry> ReadNameListFile(const CProfileFileReader& file, const NameListOptions& options)
{
    QList<NameListEntry> entries;
    for (const QString& section : options.sections) {
        const int count = file.GetInt(section, QStringLiteral("Count"), 0);
        if (count < 1)
            continue;
        const auto add = [&](int index, const QString& name) {
            NameListEntry entry{section, index, name, {}};
            for (const QString& format : options.furtherKeys)
                entry.values << readValue(file, section, keyOf(format, index), options.maxLength);
            entries << entry;
        };
        const auto nameAt = [&](int i) { return readValue(file, section, keyOf(options.nameKey, i), options.maxLength); };
        if (options.emptyName == NameListOptions::EndsSection) {
            // An empty name ends the list; a list read to its end ends at the first missing key.
            for (int i = 0; i < count; ++i) {
                const QString name = nameAt(i);
                if (name.isEmpty())
                    break;
                add(i, name);
            }
            continue;
        }
        for (const int i : numberedKeys(file, section, count, options.nameKey)) {
            const QString name = nameAt(i);
            if (!name.isEmpty() || options.emptyName == NameListOptions::Kept)
                add(i, name);
        }
    }
    return entries;
}

QStringList ReadNameList(const QString& path, const NameListOptions& options)
{
    QStringList names;
    for (const NameListEntry& entry : ReadNameListFile(path, options))
        names << entry.name;
    return names;
}

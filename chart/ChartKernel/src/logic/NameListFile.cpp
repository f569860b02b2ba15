#include "ChartKernel/NameListFile.h"

#include "platform/Profile.h"

#include <algorithm>
#include <set>

namespace {

QString keyOf(const QString& format, int index)
{
    return QString(format).replace(QLatin1String("%d"), QString::number(index));
}

QString readValue(const QString& section, const QString& key, const QString& path, int maxLength)
{
    QString value = GetPrivateProfileString(section, key, QString(), path);
    if (maxLength > 0 && value.size() > maxLength)
        value.truncate(maxLength);
    return value;
}

// The numbers below count that the section's name keys ("Name%d") carry, in order. A count
// read from the file may be huge; only the keys that are there can give names.
std::set<int> numberedKeys(const QString& section, const QString& path, int count, const QString& nameKey)
{
    std::set<int> numbers;
    const QString prefix = QString(nameKey).remove(QLatin1String("%d")).toLower();
    for (const QString& line : GetPrivateProfileSection(section, path)) {
        const QString key = line.section(u'=', 0, 0).trimmed().toLower();
        if (!key.startsWith(prefix))
            continue;
        bool ok = false;
        const int number = key.mid(prefix.size()).toInt(&ok);
        // Only the spelling "%d" makes is asked for ("Name01" is another key).
        if (ok && number >= 0 && number < count && QString::number(number) == key.mid(prefix.size()))
            numbers.insert(number);
    }
    return numbers;
}

} // namespace

QList<NameListEntry> ReadNameListFile(const QString& path, const NameListOptions& options)
{
    QList<NameListEntry> entries;
    for (const QString& section : options.sections) {
        const int count = GetPrivateProfileInt(section, QStringLiteral("Count"), 0, path);
        if (count < 1)
            continue;
        const auto add = [&](int index, const QString& name) {
            NameListEntry entry{section, index, name, {}};
            for (const QString& format : options.furtherKeys)
                entry.values << readValue(section, keyOf(format, index), path, options.maxLength);
            entries << entry;
        };
        const auto nameAt = [&](int i) { return readValue(section, keyOf(options.nameKey, i), path, options.maxLength); };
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
        for (const int i : numberedKeys(section, path, count, options.nameKey)) {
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

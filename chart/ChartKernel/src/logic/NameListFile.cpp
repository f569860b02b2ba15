#include "ChartKernel/NameListFile.h"

#include "platform/Profile.h"

#include <algorithm>
#include <vector>

namespace {

// The keys of one format ("Name%d") for number after number, made in one text that each key
// overwrites: a list reads one to three keys a name, and a key of its own each was an
// allocation a key.
class NumberedKeys {
public:
    explicit NumberedKeys(const QString& format) : m_format(format)
    {
        const qsizetype at = format.indexOf(QLatin1String("%d"));
        // A format of one "%d" (every list's) is written in place; another is replaced.
        m_at = at >= 0 && format.indexOf(QLatin1String("%d"), at + 2) < 0 ? at : -1;
    }

    const QString& At(int index)
    {
        if (m_at < 0 || index < 0) {
            m_key = QString(m_format).replace(QLatin1String("%d"), QString::number(index));
            return m_key;
        }
        char16_t digits[10];
        int count = 0;
        for (unsigned rest = unsigned(index); count == 0 || rest > 0; rest /= 10)
            digits[count++] = char16_t(u'0' + rest % 10);
        const qsizetype size = m_format.size() - 2 + count;
        // The text keeps its room: after the first key of the most digits no key allocates.
        m_key.resize(size);
        char16_t* out = reinterpret_cast<char16_t*>(m_key.data());
        const char16_t* in = reinterpret_cast<const char16_t*>(m_format.constData());
        out = std::copy(in, in + m_at, out);
        while (count > 0)
            *out++ = digits[--count];
        std::copy(in + m_at + 2, in + m_format.size(), out);
        return m_key;
    }

private:
    QString m_format;
    qsizetype m_at;
    QString m_key;
};

QString readValue(const CProfileFileReader& file, const QString& section, const QString& key, int maxLength)
{
    QString value = file.GetString(section, key, QString());
    if (maxLength > 0 && value.size() > maxLength)
        value.truncate(maxLength);
    return value;
}

// The numbers below count that the section's name keys ("Name%d") carry, in order, each
// once. A count read from the file may be huge; only the keys that are there can give names.
std::vector<int> numberedKeys(const CProfileFileReader& file, const QString& section, int count, const QString& nameKey)
{
    std::vector<int> numbers;
    const QString prefix = QString(nameKey).remove(QLatin1String("%d"));
    // The keys as the file holds them (trimmed): a copy of each line, or of each line's key
    // trimmed and lowered, was most of reading a long list's names.
    const QStringList keys = file.GetKeys(section);
    numbers.reserve(std::size_t(keys.size()));
    for (const QString& name : keys) {
        // Only the spelling "%d" makes is asked for ("Name01" is another key).
        const int number = NumberedKeyIndex(name, prefix);
        if (number >= 0 && number < count)
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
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
    NumberedKeys names(options.nameKey);
    std::vector<NumberedKeys> further;
    further.reserve(std::size_t(options.furtherKeys.size()));
    for (const QString& format : options.furtherKeys)
        further.emplace_back(format);
    const QString countKey = QStringLiteral("Count");
    for (const QString& section : options.sections) {
        const int count = file.GetInt(section, countKey, 0);
        if (count < 1)
            continue;
        const auto add = [&](int index, QString name) {
            NameListEntry entry{section, index, std::move(name), {}};
            entry.values.reserve(qsizetype(further.size()));
            for (NumberedKeys& keys : further)
                entry.values << readValue(file, section, keys.At(index), options.maxLength);
            entries.append(std::move(entry));
        };
        const auto nameAt = [&](int i) { return readValue(file, section, names.At(i), options.maxLength); };
        if (options.emptyName == NameListOptions::EndsSection) {
            // An empty name ends the list; a list read to its end ends at the first missing key.
            for (int i = 0; i < count; ++i) {
                QString name = nameAt(i);
                if (name.isEmpty())
                    break;
                add(i, std::move(name));
            }
            continue;
        }
        for (const int i : numberedKeys(file, section, count, options.nameKey)) {
            QString name = nameAt(i);
            if (!name.isEmpty() || options.emptyName == NameListOptions::Kept)
                add(i, std::move(name));
        }
    }
    return entries;
}

int NumberedKeyIndex(QStringView key, QStringView prefix)
{
    if (!key.startsWith(prefix, Qt::CaseInsensitive))
        return -1;
    // Decimal digits without a leading zero, as QString::number writes them (compared
    // without making that text: a list's keys are read at every load).
    const QStringView digits = key.mid(prefix.size());
    if (digits.isEmpty() || digits.size() > 10 || (digits.front() == u'0' && digits.size() > 1)
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return -1;
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok ? number : -1;
}

QStringList ReadNameList(const QString& path, const NameListOptions& options)
{
    QStringList names;
    for (const NameListEntry& entry : ReadNameListFile(path, options))
        names << entry.name;
    return names;
}

#include "AsciiWidening.h"
#include "ProfileDocument.h"

#include "platform/CodePage.h"
#include "platform/TextFile.h"

#include <QFile>

#include <bit>
#include <cstring>

namespace kavra::platform::detail {

namespace {

const QByteArray kUtf16Mark("\xFF\xFE", 2);
const QByteArray kUtf8Mark("\xEF\xBB\xBF", 3);

bool sameName(const QString& a, const QString& b)
{
    // (Case folding maps code unit to code unit: names of other lengths never match.)
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// The line ends a file holds, shared by its lines instead of a copy a line.
const QByteArray kCrLf("\r\n", 2);
const QByteArray kLf("\n", 1);
const QByteArray kCrLf16("\r\0\n\0", 4);
const QByteArray kLf16("\n\0", 2);

// "name=value", made in one piece.
QString EntryText(const QString& name, const QString& value)
{
    QString text;
    text.reserve(name.size() + 1 + value.size());
    text += name;
    text += QLatin1Char('=');
    text += value;
    return text;
}

bool IsAscii(QStringView text)
{
    // Four units at a time, one test for the four.
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 four;
        std::memcpy(&four, units + i, sizeof four);
        if ((four & 0xFF80FF80FF80FF80ULL) != 0)
            return false;
    }
    for (; i < size; ++i) {
        if (units[i] >= 0x80)
            return false;
    }
    return true;
}

QByteArray SharedLineEnd(const char* end, qsizetype size)
{
    for (const QByteArray* known : {&kCrLf, &kLf, &kCrLf16, &kLf16}) {
        if (known->size() == size && std::memcmp(known->constData(), end, size_t(size)) == 0)
            return *known;
    }
    return QByteArray(end, size);
}

} // namespace

quint32 ProfileDocument::NameHash(QStringView name)
{
    // Names equal without regard to case hash alike: each code unit as it folds (the
    // comparison folds unit by unit; a surrogate counts the same whatever it is).
    quint32 hash = 2166136261u;
    for (const QChar c : name) {
        const char16_t unit = c.unicode();
        char16_t folded;
        if (unit < 0x80)
            folded = unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
        else if (c.isSurrogate())
            folded = 0xD800;
        else
            folded = QChar::toCaseFolded(unit);
        hash = (hash ^ folded) * 16777619u;
    }
    return hash;
}

unsigned ProfileDocument::codePage() const
{
    switch (m_encoding) {
    case Encoding::Utf16Le:
        return CP_UTF16LE;
    case Encoding::Utf8:
        return CP_UTF8;
    case Encoding::Ansi:
        break;
    }
    return CP_KOREAN;
}

QString ProfileDocument::decode(const QByteArray& raw) const
{
    return FromAnsi(raw, codePage());
}

QByteArray ProfileDocument::encode(const QString& text) const
{
    // ASCII is its own bytes in the code page and in UTF-8: narrowed at once, not through the
    // page's encoder (a third of making a new key's line).
    if (m_encoding != Encoding::Utf16Le && IsAscii(text))
        return text.toLatin1();
    return ToAnsi(text, codePage());
}

ProfileDocument::Line ProfileDocument::parse(QByteArray raw, QByteArray end, QStringView text)
{
    Line line;
    line.raw = std::move(raw);
    line.end = std::move(end);
    // Views of the text: only the name and the value are made as strings.
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return line;
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = t.mid(1, close - 1).trimmed().toString();
            line.hash = NameHash(line.name);
            return line;
        }
    }
    if (t.startsWith(QLatin1Char(';'))) {
        line.kind = Kind::Comment;
        return line;
    }
    line.kind = Kind::Entry;
    const qsizetype equals = t.indexOf(QLatin1Char('='));
    if (equals < 0) {
        line.name = t.toString();
        line.hash = NameHash(line.name);
        return line;
    }
    line.name = t.left(equals).trimmed().toString();
    line.value = t.mid(equals + 1).trimmed().toString();
    line.hasValue = true;
    line.hash = NameHash(line.name);
    return line;
}

bool ProfileDocument::load(const QString& path, QString* errorText)
{
    dropIndex();
    m_lines.clear();
    m_encoding = Encoding::Ansi;
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    loadBytes(file.readAll(), path);
    return true;
}

QStringView ProfileDocument::lineText(const QByteArray& raw, QString& scratch, QString& decoded) const
{
    if (m_encoding != Encoding::Utf16Le) {
        const qsizetype size = raw.size();
        const char* bytes = raw.constData();
        if (scratch.size() < size)
            scratch.resize(size);
        char16_t* text = reinterpret_cast<char16_t*>(scratch.data());
        bool ascii = true;
        qsizetype i = 0;
        // Eight bytes at a time, each half widened to four units in a register.
        for (; std::endian::native == std::endian::little && i + 8 <= size; i += 8) {
            quint64 word;
            std::memcpy(&word, bytes + i, sizeof word);
            if ((word & 0x8080808080808080ULL) != 0) {
                ascii = false;
                break;
            }
            const quint64 units[2] = {WidenFour(word & 0xFFFFFFFFULL), WidenFour(word >> 32)};
            std::memcpy(text + i, units, sizeof units);
        }
        for (; ascii && i < size; ++i) {
            ascii = uchar(bytes[i]) < 0x80;
            text[i] = char16_t(uchar(bytes[i]));
        }
        if (ascii)
            return QStringView(text, size);
    }
    decoded = decode(raw);
    return decoded;
}

bool ProfileDocument::DropsBytes(const QByteArray& bytes)
{
    return bytes.startsWith(kUtf16Mark) && (bytes.size() - kUtf16Mark.size()) % 2 != 0;
}

void ProfileDocument::WarnDroppedByte(const QString& path)
{
    qCWarning(lcProfile) << path << "ends in half a UTF-16 character; the stray byte is dropped";
}

void ProfileDocument::loadBytes(QByteArray bytes, const QString& path)
{
    dropIndex();
    m_lines.clear();
    m_encoding = Encoding::Ansi;
    qsizetype unit = 1;
    const bool drops = DropsBytes(bytes);
    if (bytes.startsWith(kUtf16Mark)) {
        m_encoding = Encoding::Utf16Le;
        bytes.remove(0, kUtf16Mark.size());
        unit = 2;
        // Half a character at the end (a file cut short) is dropped: kept, it would become
        // part of the last line and shift every byte written after it.
        if (drops) {
            WarnDroppedByte(path);
            bytes.chop(1);
        }
    } else if (bytes.startsWith(kUtf8Mark)) {
        m_encoding = Encoding::Utf8;
        bytes.remove(0, kUtf8Mark.size());
    }

    // Split at line feeds (for UTF-16 at the code unit 0x000A); a carriage return before
    // the line feed belongs to the line end.
    // Read through a const pointer: the array's operator[] would check for a shared copy
    // at every byte.
    const char* data = bytes.constData();
    auto unitAt = [data, unit](qsizetype i) {
        return unit == 2 ? char16_t(uchar(data[i]) | (uchar(data[i + 1]) << 8)) : char16_t(uchar(data[i]));
    };
    // The line feeds found by the library's byte search (a loop a byte was most of the
    // split); in UTF-16 a 0x0A byte is a line feed where it starts a unit whose high byte is 0.
    const qsizetype size = bytes.size();
    const auto nextFeed = [data, size, unit](qsizetype from) {
        while (from < size) {
            const void* found = std::memchr(data + from, '\n', size_t(size - from));
            if (!found)
                return size;
            const qsizetype at = static_cast<const char*>(found) - data;
            if (unit == 1 || (at % 2 == 0 && at + 1 < size && data[at + 1] == 0))
                return at;
            from = at + 1;
        }
        return size;
    };
    // Room for every line at once (one a line feed byte, and one after the last).
    qsizetype feeds = 0;
    for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, '\n', size_t(data + size - at))));
         ++at)
        ++feeds;
    m_lines.reserve(feeds + 1);
    QString scratch;
    QString decoded;
    qsizetype start = 0;
    for (qsizetype i = nextFeed(0); i < size; i = nextFeed(start)) {
        qsizetype contentEnd = i;
        if (contentEnd - start >= unit && unitAt(contentEnd - unit) == u'\r')
            contentEnd -= unit;
        const QByteArray raw = bytes.mid(start, contentEnd - start);
        m_lines.append(parse(raw, SharedLineEnd(data + contentEnd, i + unit - contentEnd), lineText(raw, scratch, decoded)));
        start = i + unit;
    }
    if (start < bytes.size()) {
        const QByteArray raw = bytes.mid(start);
        m_lines.append(parse(raw, QByteArray(), lineText(raw, scratch, decoded)));
    }
}

QByteArray ProfileDocument::bytes() const
{
    const QByteArray& mark = m_encoding == Encoding::Utf16Le ? kUtf16Mark
                             : m_encoding == Encoding::Utf8  ? kUtf8Mark
                                                             : QByteArray();
    // Sized once and written line by line: a line joined to its end first, and the whole
    // grown as it went, took two allocations a line.
    qsizetype size = mark.size();
    for (const Line& line : m_lines)
        size += line.raw.size() + line.end.size();
    QByteArray bytes;
    bytes.reserve(size);
    bytes += mark;
    for (const Line& line : m_lines) {
        bytes += line.raw;
        bytes += line.end;
    }
    return bytes;
}

bool ProfileDocument::save(const QString& path, QString* errorText) const
{
    return WriteFileAtomically(path, bytes(), errorText);
}

QByteArray ProfileDocument::lineEnd() const
{
    // New lines follow the file's own line ends; a new file gets CR LF as Windows writes.
    for (const Line& line : m_lines) {
        if (!line.end.isEmpty())
            return line.end;
    }
    return encode(QStringLiteral("\r\n"));
}

ProfileDocument::Line ProfileDocument::makeLine(const QString& text) const
{
    // The line as the file holds it: a character the file's code page cannot carry reads
    // back as the code page wrote it, also from this document.
    const QByteArray raw = encode(text);
    // ASCII reads back as itself in each of the encodings: only other texts are decoded.
    return parse(raw, lineEnd(), IsAscii(text) ? text : decode(raw));
}

void ProfileDocument::insertLine(int index, const QString& text)
{
    // The line before a new one must end, or the two would run together.
    if (index > 0 && m_lines.at(index - 1).end.isEmpty())
        m_lines[index - 1].end = lineEnd();
    m_lines.insert(index, makeLine(text));
}

int ProfileDocument::findSection(const QString& section) const
{
    const QString name = section.trimmed();
    const quint32 hash = NameHash(name);
    const Line* lines = m_lines.constData();
    for (int i = 0; i < m_lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.kind == Kind::Section && line.hash == hash && sameName(line.name, name))
            return i;
    }
    return -1;
}

int ProfileDocument::sectionEnd(int header) const
{
    int i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != Kind::Section)
        ++i;
    return i;
}

int ProfileDocument::findKey(int header, const QString& key) const
{
    const QString name = key.trimmed();
    const quint32 hash = NameHash(name);
    const Line* lines = m_lines.constData();
    // One pass to the next section's header.
    for (int i = header + 1; i < m_lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.kind == Kind::Section)
            break;
        if (line.kind == Kind::Entry && line.hash == hash && sameName(line.name, name))
            return i;
    }
    return -1;
}

ProfileDocument::SectionIndex& ProfileDocument::sectionIndex(const QString& section) const
{
    const QString name = section.trimmed();
    std::optional<SectionIndex>& kept = m_kept.index;
    if (!kept || kept->name != name) {
        const int header = findSection(name);
        kept = SectionIndex{name, header, header < 0 ? 0 : sectionEnd(header), 0, {}, 0};
    }
    return *kept;
}

void ProfileDocument::keySection(SectionIndex& index) const
{
    // At most half full, so that a probe soon meets an empty slot.
    std::size_t size = 16;
    while (size < std::size_t(2 * (index.end - index.header)))
        size *= 2;
    index.table.assign(size, -1);
    index.filled = 0;
    const Line* lines = m_lines.constData();
    for (int i = index.header + 1; i < index.end; ++i) {
        if (lines[i].kind == Kind::Entry)
            keyLine(index, i);
    }
}

void ProfileDocument::keyLine(SectionIndex& index, int line) const
{
    if (2 * (index.filled + 1) > int(index.table.size())) {
        keySection(index);
        return;
    }
    const Line* lines = m_lines.constData();
    const quint32 hash = lines[line].hash;
    const std::size_t mask = index.table.size() - 1;
    std::size_t slot = hash & mask;
    for (; index.table[slot] >= 0; slot = (slot + 1) & mask) {
        // A line of the hash earlier in the file holds it already.
        if (lines[index.table[slot]].hash == hash)
            return;
    }
    index.table[slot] = line;
    ++index.filled;
}

int ProfileDocument::findKey(SectionIndex& index, const QString& key) const
{
    if (index.header < 0)
        return -1;
    // A single look-up is one pass, as without the index; the second makes it.
    if (index.table.empty() && ++index.lookups < 2)
        return findKey(index.header, key);
    if (index.table.empty())
        keySection(index);
    const QString name = key.trimmed();
    const quint32 hash = NameHash(name);
    const Line* lines = m_lines.constData();
    const std::size_t mask = index.table.size() - 1;
    for (std::size_t slot = hash & mask; index.table[slot] >= 0; slot = (slot + 1) & mask) {
        const int first = index.table[slot];
        if (lines[first].hash != hash)
            continue;
        if (sameName(lines[first].name, name))
            return first;
        // Another name of the same hash comes first: the section's later lines of the hash.
        for (int i = first + 1; i < index.end; ++i) {
            if (lines[i].kind == Kind::Entry && lines[i].hash == hash && sameName(lines[i].name, name))
                return i;
        }
        return -1;
    }
    return -1;
}

QStringList ProfileDocument::sectionNames() const
{
    QStringList names;
    for (const Line& line : m_lines) {
        if (line.kind == Kind::Section)
            names << line.name;
    }
    return names;
}

bool ProfileDocument::hasSection(const QString& section) const
{
    return sectionIndex(section).header >= 0;
}

QStringList ProfileDocument::sectionLines(const QString& section) const
{
    QStringList lines;
    const SectionIndex& index = sectionIndex(section);
    if (index.header < 0)
        return lines;
    for (int i = index.header + 1; i < index.end; ++i) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Entry)
            lines << (line.hasValue ? line.name + QLatin1Char('=') + line.value : line.name);
    }
    return lines;
}

QStringList ProfileDocument::sectionKeys(const QString& section) const
{
    QStringList keys;
    const SectionIndex& index = sectionIndex(section);
    if (index.header < 0)
        return keys;
    keys.reserve(index.end - index.header - 1);
    const Line* lines = m_lines.constData();
    for (int i = index.header + 1; i < index.end; ++i) {
        if (lines[i].kind == Kind::Entry)
            keys << lines[i].name;
    }
    return keys;
}

std::optional<QString> ProfileDocument::value(const QString& section, const QString& key) const
{
    const int line = findKey(sectionIndex(section), key);
    if (line < 0 || !m_lines[line].hasValue)
        return std::nullopt;
    return m_lines[line].value;
}

bool ProfileDocument::holdsValue(const QString& section, const QString& key, const QString& value) const
{
    // As setValue compares: only a key that is there with the same bytes is unchanged.
    SectionIndex& index = sectionIndex(section);
    if (index.header < 0)
        return false;
    const int line = findKey(index, key.trimmed());
    return line >= 0 && m_lines.at(line).raw == encode(EntryText(m_lines.at(line).name, value));
}

bool ProfileDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString keyName = key.trimmed();
    SectionIndex& index = sectionIndex(section);
    if (index.header < 0) {
        dropIndex();
        insertLine(int(m_lines.size()), QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        insertLine(int(m_lines.size()), EntryText(keyName, value));
        return true;
    }
    const int line = findKey(index, keyName);
    if (line >= 0) {
        // Compared before the lines are written to: a document read from the kept copy
        // shares its lines with that copy, and a write would detach them.
        const QByteArray raw = encode(EntryText(m_lines.at(line).name, value));
        if (m_lines.at(line).raw == raw)
            return false;
        Line& existing = m_lines[line];
        // (As makeLine makes it, keeping the line's own end.)
        Line changed = parse(raw, existing.end, decode(raw));
        // A value can make the line another kind (an entry "[a" given "]" becomes a header),
        // and a name from bytes its code page does not decode reads back as another name.
        if (changed.kind != Kind::Entry || changed.name != existing.name)
            dropIndex();
        existing = std::move(changed);
        return true;
    }
    // A new key goes after the section's last non-blank line, so that blank lines that
    // separate it from the next section stay where they are. (Every entry of the section is
    // before it: the lines the index holds keep their places.)
    int at = index.end;
    while (at - 1 > index.header && m_lines.at(at - 1).kind == Kind::Blank)
        --at;
    insertLine(at, EntryText(keyName, value));
    const Line& added = m_lines.at(at);
    if (added.kind == Kind::Section) {
        dropIndex();
        return true;
    }
    ++index.end;
    if (!index.table.empty() && added.kind == Kind::Entry)
        keyLine(index, at);
    return true;
}

bool ProfileDocument::removeKey(const QString& section, const QString& key)
{
    const int header = findSection(section);
    if (header < 0)
        return false;
    const int line = findKey(header, key);
    if (line < 0)
        return false;
    dropIndex();
    m_lines.removeAt(line);
    return true;
}

bool ProfileDocument::removeSection(const QString& section)
{
    bool changed = false;
    for (int header = findSection(section); header >= 0; header = findSection(section)) {
        dropIndex();
        m_lines.remove(header, sectionEnd(header) - header);
        changed = true;
    }
    return changed;
}

bool ProfileDocument::addSection(const QString& section)
{
    if (findSection(section) >= 0)
        return false;
    dropIndex();
    insertLine(int(m_lines.size()), QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
    return true;
}

} // namespace kavra::platform::detail

#pragma once

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The log of the profile functions and their files (defined in Profile.cpp).
Q_DECLARE_LOGGING_CATEGORY(lcProfile)

namespace kavra::platform::detail {

enum class ProfileLineKind { Blank, Comment, Section, Entry };

// A line of a profile document.
struct ProfileLine {
    QByteArray raw; // bytes without the line end
    QByteArray end; // the line end as it was ("\r\n", "\n" or nothing), in the encoding
    ProfileLineKind kind = ProfileLineKind::Blank;
    QString name;   // section or key name, trimmed
    QString value;  // trimmed value of an entry
    bool hasValue = false;
    // The name's hash without regard to case (NameHash): a look-up compares the names of
    // the lines whose hash is the name's alone.
    quint32 hash = 0;
};

} // namespace kavra::platform::detail

// Moved as its bytes: a key inserted into a section moves the lines after it with one copy.
Q_DECLARE_TYPEINFO(kavra::platform::detail::ProfileLine, Q_RELOCATABLE_TYPE);

namespace kavra::platform::detail {

// An INI file held as its lines, with the rules of the Windows profile functions: section
// and key names compared without regard to case and trimmed, the first match wins, values
// trimmed and never escaped. Each line keeps its original bytes, so that saving after a
// change rewrites only the lines that changed. A file starting with the UTF-16LE mark
// (or the UTF-8 mark) stays in that encoding; any other file is in code page 949.
class ProfileDocument {
public:
    enum class Encoding { Ansi, Utf16Le, Utf8 };

    // A missing file loads as an empty ANSI document; false only when it cannot be read.
    bool load(const QString& path, QString* errorText = nullptr);
    // The document of a file's bytes (the path only names it in warnings).
    void loadBytes(QByteArray bytes, const QString& path);
    // Whether loadBytes drops bytes of these (half a UTF-16 character at the end) and says so.
    static bool DropsBytes(const QByteArray& bytes);
    // What loadBytes says of a file whose bytes it drops.
    static void WarnDroppedByte(const QString& path);
    // Writes through a temporary file that replaces the old one when complete.
    bool save(const QString& path, QString* errorText = nullptr) const;
    // The file's bytes as save writes them.
    QByteArray bytes() const;
    // (Those bytes read back as these lines: only the last line can be without a line end,
    // since a line added after it gives it one.)

    // The encoding of a new file; set it before adding lines (lines keep the bytes they got).
    void setEncoding(Encoding encoding) { m_encoding = encoding; }
    Encoding encoding() const { return m_encoding; }

    // Whether both hold the very same lines: copies of one document (one parse of the same
    // bytes) that neither changed since, since a change to a copy makes it lines of its own.
    bool sharesLines(const ProfileDocument& other) const
    {
        return m_encoding == other.m_encoding && m_lines.size() == other.m_lines.size()
               && (m_lines.isEmpty() || m_lines.constData() == other.m_lines.constData());
    }

    QStringList sectionNames() const;
    bool hasSection(const QString& section) const;
    // "key=value" for each entry of the first matching section (comments and blank lines left out).
    QStringList sectionLines(const QString& section) const;
    // The names of those entries, in the same order.
    QStringList sectionKeys(const QString& section) const;
    // The trimmed value of the first matching key of the first matching section; none when
    // there is no such key or the line has no "=".
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Whether setValue of the value would leave the document as it is.
    bool holdsValue(const QString& section, const QString& key, const QString& value) const;

    // Each returns whether the document changed.
    bool setValue(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);
    bool addSection(const QString& section);

private:
    using Kind = ProfileLineKind;
    using Line = ProfileLine;

    Line makeLine(const QString& text) const;
    static Line parse(QByteArray raw, QByteArray end, QStringView text);
    // The text of a line's bytes: an ASCII line of the code page or UTF-8 widened into the
    // scratch text (kept for the lines of a load: no text made a line), any other decoded.
    QStringView lineText(const QByteArray& raw, QString& scratch, QString& decoded) const;
    static quint32 NameHash(QStringView name);
    unsigned codePage() const;
    QString decode(const QByteArray& raw) const;
    QByteArray encode(const QString& text) const;
    QByteArray lineEnd() const;
    int findSection(const QString& section) const;
    int sectionEnd(int header) const;
    int findKey(int header, const QString& key) const;
    void insertLine(int index, const QString& text);

    // The section asked for last: its header (-1 when missing), its end, and from its second
    // look-up its entries by name hash, so that reading or writing a section key by key
    // looks at each of its lines once, not once a key (a screen's settings are a few dozen
    // keys of one section). setValue keeps it up to date; any other change drops it.
    struct SectionIndex {
        QString name; // trimmed, as asked for
        int header;   // -1 when missing
        int end;      // the next section's header, or the line count
        int lookups;  // key look-ups made in the section
        // Open addressing by name hash: each slot the first line of its hash, or -1; empty
        // until the section is keyed.
        std::vector<int> table;
        int filled; // slots in use
    };
    // (Not copied with the document: a copy makes its own. A document is one thread's.)
    struct KeptIndex {
        std::optional<SectionIndex> index;
        KeptIndex() = default;
        KeptIndex(const KeptIndex&) {}
        KeptIndex& operator=(const KeptIndex&)
        {
            index.reset();
            return *this;
        }
    };
    SectionIndex& sectionIndex(const QString& section) const;
    int findKey(SectionIndex& index, const QString& key) const;
    void keySection(SectionIndex& index) const;
    void keyLine(SectionIndex& index, int line) const;
    void dropIndex() { m_kept.index.reset(); }

    Encoding m_encoding = Encoding::Ansi;
    QList<Line> m_lines;
    mutable KeptIndex m_kept;
};

} // namespace kavra::platform::detail

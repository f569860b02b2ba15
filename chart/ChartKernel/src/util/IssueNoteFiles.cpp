/*
 * Loads and saves lists of dated notes as numbered keys in one section of a profile file.
 * IssueNoteFile and IssueNoteSection turn a kind from 0 to 2 into the path and section name that
 * ReadIssueNotes and WriteIssueNotes work on. An unknown kind or a refused item code gives an
 * empty path, which the reader answers with an empty list and the writer with false. Saving
 * numbers the notes by their place in the list, so gaps in the numbers read close up and nItem is
 * not written back.
 */
#include "ChartKernel/IssueNoteFiles.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/TextUtil.h"

#include "platform/Profile.h"

#include <set>

namespace {

// The note files are read into buffers of 256 characters.
constexpr int kNoteTextMax = 255;

// The item numbers below count that the section holds a key of, spelled as "%s%d" makes
// them ("Date_01" is another key).
std::set<int> HeldItems(const QStringList& lines, int count)
{
    // Lower case, because each key is lowered before it is compared.
    static const QLatin1String prefixes[] = {QLatin1String("date_"), QLatin1String("text_"),
                                             QLatin1String("check_")};
    // The set folds the keys of one note into a single number and hands the numbers out in
    // ascending order, which becomes the order of the notes.
    std::set<int> items;
    for (const QString& line : lines) {
        const QString key = line.section(u'=', 0, 0).trimmed().toLower();
        for (const QLatin1String& prefix : prefixes) {
            if (!key.startsWith(prefix))
                continue;
            const QString digits = key.mid(prefix.size());
            bool ok = false;
            const int item = digits.toInt(&ok);
            if (ok && item >= 0 && item < count && QString::number(item) == digits)
                items.insert(item);
        }
    }
    return items;
}

} // namespace

bool IsIssueItemCodeAllowed(const QString& itemCode)
{
    // The code becomes part of a file name, so separators and ".." are refused to keep the file
    // inside the folder. An empty code passes.
    return !itemCode.contains(QLatin1Char('/')) && !itemCode.contains(QLatin1Char('\\'))
           && !itemCode.contains(QStringLiteral(".."));
}

QString IssueNoteFile(int kind, const QString& folder, const QString& itemCode)
{
    switch (kind) {
    case 0:
        return GetPath(folder) + QStringLiteral("CommonIssue.ini");
    case 1:
        return GetPath(folder) + QStringLiteral("UserIssue.ini");
    case 2:
        if (!IsIssueItemCodeAllowed(itemCode))
            return QString();
        return GetPath(folder) + itemCode + QStringLiteral("_CodeIssue.ini");
    default:
        return QString();
    }
}

QString IssueNoteSection(int kind)
{
    static const char* const sections[ISSUE_KIND_COUNT] = {"CommonIssue", "UserIssue", "CodeIssue"};
    return kind >= 0 && kind < ISSUE_KIND_COUNT ? QLatin1String(sections[kind]) : QString();
}

QList<tagIssueNote> ReadIssueNotes(const QString& path, const QString& section, int defaultCheck)
{
    QList<tagIssueNote> notes;
    if (path.isEmpty())
        return notes;
    // Read once for every note's three keys.
    const CProfileFileReader file(path);
    const int count = file.GetInt(section, QStringLiteral("ItemCount"), 0);
    if (count < 1)
        return notes;
    // Walking the held numbers instead of 0 to count - 1 keeps the work in step with the section's
    // size, however large ItemCount is.
    for (const int item : HeldItems(file.GetSection(section), count)) {
        tagIssueNote note;
        note.nItem = item;
        note.strDate = file.GetString(section, QStringLiteral("Date_%1").arg(item)).left(kNoteTextMax);
        // The date without its dashes, read as one number: "12-34" gives 1234.
        QString digits = note.strDate;
        digits.remove(QLatin1Char('-'));
        note.dDate = GetLeadingNumber(digits);
        note.strText = file.GetString(section, QStringLiteral("Text_%1").arg(item)).left(kNoteTextMax);
        note.nCheck = file.GetInt(section, QStringLiteral("Check_%1").arg(item), defaultCheck);
        notes.append(note);
    }
    return notes;
}

bool WriteIssueNotes(const QString& path, const QString& section, const QList<tagIssueNote>& notes)
{
    if (path.isEmpty() || section.isEmpty())
        return false;
    // The whole section goes first, so that no note of a longer list is left behind; the
    // file is written once for all the keys.
    CProfileFileWriter file(path);
    file.Write(section, QString(), QString());
    bool written = file.Write(section, QStringLiteral("ItemCount"), QString::number(notes.size()));
    for (qsizetype i = 0; i < notes.size() && written; ++i) {
        const tagIssueNote& note = notes[i];
        written = file.Write(section, QStringLiteral("Check_%1").arg(i), QString::number(note.nCheck))
                  && file.Write(section, QStringLiteral("Date_%1").arg(i), note.strDate)
                  && file.Write(section, QStringLiteral("Text_%1").arg(i), note.strText);
    }
    // Commit stands first so that it runs even after a failed Write; the answer is then still
    // false.
    return file.Commit() && written;
}

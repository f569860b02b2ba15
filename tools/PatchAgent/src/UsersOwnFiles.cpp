#include "UsersOwnFiles.h"

#include "platform/CodePage.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

namespace users_own {

namespace {

const QString kUserSection = QStringLiteral("User");

// How a profile file is stored: its mark and code page.
struct Encoding {
    QByteArray mark;
    UINT codePage = CP_KOREAN;
};

Encoding EncodingOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return {QByteArray("\xFF\xFE", 2), CP_UTF16LE};
    if (bytes.startsWith("\xFE\xFF"))
        return {QByteArray("\xFE\xFF", 2), CP_UTF16BE};
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {QByteArray("\xEF\xBB\xBF", 3), CP_UTF8};
    return {};
}

// The lines of a text, each with its end.
QStringList LinesOf(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(u'\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        lines.append(text.mid(start, next - start));
        start = next;
    }
    return lines;
}

// The name of a section's header line; null for any other line.
QString SectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return QString();
    const qsizetype close = trimmed.indexOf(u']');
    return close < 0 ? QString() : trimmed.mid(1, close - 1).trimmed();
}

bool IsUserHeader(const QString& line)
{
    const QString name = SectionName(line);
    return !name.isNull() && name.compare(kUserSection, Qt::CaseInsensitive) == 0;
}

// The lines of the first "User" section (its header first); empty when there is none.
QStringList UserSectionOf(const QStringList& lines)
{
    QStringList section;
    bool inside = false;
    for (const QString& line : lines) {
        const bool header = !SectionName(line).isNull();
        if (inside && header)
            break;
        if (!inside && IsUserHeader(line))
            inside = true;
        if (inside)
            section.append(line);
    }
    return section;
}

} // namespace

bool IsFunctionLibrary(const QString& fileName)
{
    return fileName.compare(QLatin1String("New_function.dat"), Qt::CaseInsensitive) == 0;
}

QByteArray MergedFunctionLibrary(const QByteArray& released, const QByteArray& installed)
{
    const Encoding encoding = EncodingOf(released);
    const QString releasedText = DecodeText(released, CP_KOREAN);
    const QStringList releasedLines = LinesOf(releasedText);
    QStringList user = UserSectionOf(LinesOf(DecodeText(installed, CP_KOREAN)));
    const QString lineEnd = releasedText.contains(QLatin1String("\r\n")) || !releasedText.contains(u'\n')
                                ? QStringLiteral("\r\n")
                                : QStringLiteral("\n");
    // The user's section ends its last line, whatever follows it.
    if (!user.isEmpty() && !user.last().endsWith(u'\n'))
        user.last() += lineEnd;

    QStringList merged;
    bool placed = false;
    bool skipping = false;
    for (const QString& line : releasedLines) {
        if (!SectionName(line).isNull())
            skipping = IsUserHeader(line);
        if (skipping) {
            // The release's own "User" sections give way to the installed one, in the first's place.
            if (!placed) {
                merged.append(user);
                placed = true;
            }
            continue;
        }
        merged.append(line);
    }
    if (!placed && !user.isEmpty()) {
        if (!merged.isEmpty() && !merged.last().endsWith(u'\n'))
            merged.last() += lineEnd;
        merged.append(user);
    }
    const QString text = merged.join(QString());
    // A narrow code page that cannot hold the user's names: the file becomes UTF-16.
    if (encoding.codePage == CP_KOREAN && FromAnsi(ToAnsi(text, CP_KOREAN), CP_KOREAN) != text)
        return QByteArray("\xFF\xFE", 2) + ToAnsi(text, CP_UTF16LE);
    return encoding.mark + ToAnsi(text, encoding.codePage);
}

Step PrepareInstall(const QString& staged, const QString& installed, QString* error)
{
    const QFileInfo info(installed);
    if (!info.exists())
        return Step::Install;
    const QString name = info.fileName();
    if (name.endsWith(QLatin1String(".bic"), Qt::CaseInsensitive))
        return Step::KeepInstalled;
    if (!IsFunctionLibrary(name))
        return Step::Install;
    QFile mine(installed);
    QFile theirs(staged);
    if (!mine.open(QIODevice::ReadOnly) || !theirs.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1 cannot be read to keep the user's functions").arg(installed);
        return Step::Failed;
    }
    const QByteArray merged = MergedFunctionLibrary(theirs.readAll(), mine.readAll());
    theirs.close();
    if (!WriteFileAtomically(staged, merged, error))
        return Step::Failed;
    return Step::Install;
}

} // namespace users_own

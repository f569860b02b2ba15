// Swing-point and issue-mark settings files and issue-note files of any bytes, as a user
// may edit them: the bytes are written as one of the settings files or one kind of note file
// (the bytes' sum picks it) and read as it. Settings texts
// stay within their 29 characters, notes within 255; no note lies past "ItemCount" nor
// past the keys the file holds; an item code taken from the bytes either names a file in
// the user folder or, holding a path separator or "..", names none; every read gives the
// same a second time, and notes written back read again one for one and write the same
// again. Seeds: the chart tests' fixtures in code page 949 (made with iconv).
#include "FuzzSupport.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/MarkSettingsFiles.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

namespace {

bool SameSwing(const tagSwingPointInfo& a, const tagSwingPointInfo& b)
{
    return a.CalcType == b.CalcType && a.SwingTitle == b.SwingTitle
           && std::memcmp(&a.SwingValue, &b.SwingValue, sizeof(double)) == 0 && a.SwingColor1 == b.SwingColor1
           && a.SwingColor2 == b.SwingColor2 && a.SwingDraw1 == b.SwingDraw1 && a.SwingDraw2 == b.SwingDraw2
           && a.Value == b.Value && a.Ratio == b.Ratio && a.AutoTrend == b.AutoTrend && a.LineColor1 == b.LineColor1
           && a.LineColor2 == b.LineColor2 && a.LineStyle1 == b.LineStyle1 && a.LineStyle2 == b.LineStyle2
           && a.SwingPeriod == b.SwingPeriod && a.UserPeriod == b.UserPeriod && a.Trend == b.Trend
           && a.HighLow == b.HighLow;
}

bool SameIssue(const tagIssueInfo& a, const tagIssueInfo& b)
{
    return a.Title == b.Title && a.DateTime == b.DateTime && a.MaxMin == b.MaxMin && a.StringSize == b.StringSize
           && a.Show == b.Show && a.BACK_Color == b.BACK_Color && a.TEXT_Color == b.TEXT_Color && a.Fill == b.Fill
           && a.DrawYPos == b.DrawYPos && a.FontName == b.FontName && a.FontSize == b.FontSize
           && a.FontWeight == b.FontWeight && a.FontItalic == b.FontItalic;
}

bool SameNotes(const QList<tagIssueNote>& a, const QList<tagIssueNote>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].nItem != b[i].nItem || std::memcmp(&a[i].dDate, &b[i].dDate, sizeof(double)) != 0
            || a[i].strText != b[i].strText || a[i].nCheck != b[i].nCheck)
            return false;
    return true;
}

void WriteFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(ResolvePath(path));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
}

void CheckNotes(const QString& path, const QString& section)
{
    const QList<tagIssueNote> notes = ReadIssueNotes(path, section);
    const int count = GetPrivateProfileInt(section, QStringLiteral("ItemCount"), 0, path);
    const QStringList lines = GetPrivateProfileSection(section, path);
    // One note per item at most, each made from a key the section holds.
    FUZZ_CHECK(notes.size() <= lines.size());
    int previous = -1;
    for (const tagIssueNote& note : notes) {
        FUZZ_CHECK(note.nItem > previous && note.nItem < count);
        FUZZ_CHECK(note.strText.size() <= 255);
        previous = note.nItem;
    }
    FUZZ_CHECK(SameNotes(notes, ReadIssueNotes(path, section)));

    // Written back as the issue dialog saves them, the notes are read again one for one,
    // numbered from 0 in their order, each with its check.
    const QString copy = path + QStringLiteral(".copy");
    FUZZ_CHECK(WriteIssueNotes(copy, section, notes));
    const QList<tagIssueNote> again = ReadIssueNotes(copy, section);
    FUZZ_CHECK(again.size() == notes.size());
    for (qsizetype i = 0; i < again.size(); ++i)
        FUZZ_CHECK(again[i].nItem == int(i) && again[i].nCheck == notes[i].nCheck);
    // Written back again from what was read, the same bytes.
    const QString second = path + QStringLiteral(".second");
    FUZZ_CHECK(WriteIssueNotes(second, section, again));
    const auto bytesOf = [](const QString& file) {
        QFile read(ResolvePath(file));
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    FUZZ_CHECK(bytesOf(second) == bytesOf(copy));
    QFile::remove(ResolvePath(copy));
    QFile::remove(ResolvePath(second));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString user = folder.filePath(QStringLiteral("user"));
    QDir().mkpath(user);

    // The item code: the input's first line, up to 12 bytes.
    const QByteArray bytes = FuzzBytes(data, size);
    qsizetype lineEnd = bytes.indexOf('\n');
    if (lineEnd < 0)
        lineEnd = bytes.size();
    const QString code = QString::fromLatin1(bytes.left(std::min<qsizetype>(lineEnd, 12)));
    const QString codeFile = IssueNoteFile(2, user, code);
    if (!IsIssueItemCodeAllowed(code)) {
        FUZZ_CHECK(codeFile.isEmpty());
    } else {
        const QString folderPath = GetPath(user);
        FUZZ_CHECK(codeFile.startsWith(folderPath));
        const QString name = codeFile.mid(folderPath.size());
        FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QStringLiteral("..")));
    }

    // One file an input, as the bytes' sum picks it: the swing-point settings, the issue-mark
    // settings or one kind of note file.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    const QString local = user + QLatin1Char('/');
    switch (sum % 3) {
    case 0: {
        const QString swingPath = SwingPointSettingsFile(local);
        WriteFile(swingPath, data, size);
        const tagSwingPointInfo swing = ReadSwingPointSettings(swingPath);
        FUZZ_CHECK(SameSwing(swing, ReadSwingPointSettings(swingPath)));
        QFile::remove(swingPath);
        break;
    }
    case 1: {
        const QString issuePath = IssueSettingsFile(local);
        WriteFile(issuePath, data, size);
        const tagIssueInfo issue = ReadIssueSettings(issuePath);
        FUZZ_CHECK(issue.FontName.size() <= 29);
        FUZZ_CHECK(SameIssue(issue, ReadIssueSettings(issuePath)));
        QFile::remove(issuePath);
        break;
    }
    default: {
        const int kind = int((sum / 3) % ISSUE_KIND_COUNT);
        const QString path = IssueNoteFile(kind, user, QStringLiteral("005930"));
        FUZZ_CHECK(!path.isEmpty());
        WriteFile(path, data, size);
        CheckNotes(path, IssueNoteSection(kind));
        QFile::remove(ResolvePath(path));
        break;
    }
    }
    return 0;
}

/*
 * Exercises decoding text files by their marks, writing UTF-16 files and replacing files
 * atomically, on real files in a temporary folder that each test makes for itself. Python is the
 * independent judge of encodings: it reads what the writer produced and writes what the reader
 * must decode. The failure tests look at the error text and at what must stay unchanged.
 */
#include "TestSupport.h"

#include "platform/TextFile.h"

#include "TestMain/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


using platform_test::runPython;

namespace {

// Mixes Hangul, Vietnamese letters and a clef that UTF-16 stores as a surrogate pair; the CRLF
// line ends reveal any translation of line ends.
const QString kText = QStringLiteral("<Form 이름=\"주문\">\r\nĐồng ₩ 𝄞\r\n</Form>");

TEST(TextFile, Utf16FilesRoundTripWithPython)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.xml"));
    ASSERT_TRUE(WriteUtf16File(ours, kText));
    QFile file(ours);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\xFF\xFE"));
    // The utf-16 codec takes the byte order from the mark and drops it, so the result compares
    // equal without one. newline='' keeps Python from turning CRLF into LF.
    const QByteArray readByPython = runPython(
        QStringLiteral("import sys; sys.stdout.buffer.write(open(sys.argv[1], encoding='utf-16', newline='').read().encode('utf-8'))"),
        {ours});
    EXPECT_EQ(QString::fromUtf8(readByPython), kText);
}

TEST(TextFile, MarksDecideTheEncoding)
{
    QTemporaryDir dir;
    QString ansiText = kText;
    // Code page 949 cannot hold all of that line, the clef for one, so the ANSI case uses Hangul
    // there.
    ansiText.replace(QStringLiteral("Đồng ₩ 𝄞"), QStringLiteral("한글"));
    // Python writes the text with each mark; a text without a mark is in code page 949.
    struct Case {
        const char* name;
        // Goes into Python source as an escape that Python itself turns into U+FEFF. It is empty
        // for utf-8-sig because that codec adds its own mark.
        const char* mark;
        const char* codec;
        QString text;
    };
    const Case cases[] = {
        {"utf16le.txt", "\\ufeff", "utf-16-le", kText},
        {"utf16be.txt", "\\ufeff", "utf-16-be", kText},
        {"utf8.txt", "", "utf-8-sig", kText},
        {"ansi.txt", "", "cp949", ansiText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // Only the mark is put into the script; the text travels through standard input, so its
        // quotes and line breaks need no escaping.
        runPython(QStringLiteral("import sys; t = '%1' + sys.stdin.buffer.read().decode('utf-8'); "
                                 "open(sys.argv[1], 'wb').write(t.encode(sys.argv[2]))")
                      .arg(QString::fromLatin1(c.mark)),
                  {path, QString::fromLatin1(c.codec)}, c.text.toUtf8());
        QString text;
        ASSERT_TRUE(ReadTextFile(path, &text));
        EXPECT_EQ(text, c.text);
        // The same file under another spelling of its name.
        ASSERT_TRUE(ReadTextFile(dir.path() + QStringLiteral("\\") + QString::fromLatin1(c.name).toUpper(), &text));
        EXPECT_EQ(text, c.text);
    }
}

TEST(TextFile, FailuresSayWhy)
{
    QTemporaryDir dir;
    QString error;
    // Filled beforehand so that a reader that clears the string before failing is noticed.
    QString text = QStringLiteral("unchanged");
    EXPECT_FALSE(ReadTextFile(dir.filePath(QStringLiteral("absent.txt")), &text, CP_ACP, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("absent.txt")));
    EXPECT_EQ(text, QStringLiteral("unchanged"));
    EXPECT_FALSE(WriteUtf16File(dir.filePath(QStringLiteral("no/folder.txt")), kText, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("folder.txt")));
}

TEST(TextFile, AWriteCutShortKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.txt"));
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    {
        // Lasts for this block only, so that reading the file and listing the folder below are not
        // affected.
        const FileSizeLimit limit(600);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(WriteFileAtomically(path, QByteArray(5000, 'x')));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    // Hidden files are listed too, so a temporary file left behind by the failed write would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.txt")});
}

// A save replaces the file it names as it stands: a file keeps its permissions, a new file
// gets those a new file gets, a link stays a link and its target takes the bytes (through a
// chain of links too), and a file that may not be written, a folder or a missing folder are
// refused with the old bytes kept; nothing else is left in the folder.
TEST(TextFile, ASaveReplacesTheFileItNamesAsItStands)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    const QString chain = dir.filePath(QStringLiteral("chain.txt"));
    // Gives -1 on failure, which no permission bits can equal, so a missing file is not mistaken
    // for one with mode 0.
    const auto modeOf = [](const QString& file) {
        struct stat status {};
        return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
    };
    const auto bytesOf = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    // The permissions a new file gets here (the process's mask applies).
    const QString probe = dir.filePath(QStringLiteral("probe"));
    ::close(::open(QFile::encodeName(probe).constData(), O_WRONLY | O_CREAT, 0666));
    // Measured because the mask varies: under 022, 0666 gives 0644. The probe is removed so that
    // the listing at the end does not contain it.
    const int newMode = modeOf(probe);
    ::unlink(QFile::encodeName(probe).constData());

    ASSERT_TRUE(WriteFileAtomically(target, "one"));
    EXPECT_EQ(modeOf(target), newMode);
    // Under a mask such as 022 a new file does not get 0640, so a replacement that lost the old
    // permissions would show.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(target, "two"));
    EXPECT_EQ(bytesOf(target), QByteArray("two"));
    EXPECT_EQ(modeOf(target), 0640);

    // This link holds a relative name, resolved from the link's own folder; the next holds an
    // absolute path to this link, so both kinds are followed.
    ASSERT_EQ(::symlink("target.txt", QFile::encodeName(link).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(link).constData(), QFile::encodeName(chain).constData()), 0);
    for (const QString& name : {link, chain}) {
        // Each round writes its own path as the content, so the second cannot pass on the bytes of
        // the first.
        ASSERT_TRUE(WriteFileAtomically(name, QFile::encodeName(name)));
        EXPECT_TRUE(QFileInfo(name).isSymLink());
        EXPECT_EQ(bytesOf(target), QFile::encodeName(name));
        EXPECT_EQ(modeOf(target), 0640);
    }

    struct Refused {
        const char* what;
        QString path;
    };
    const QString locked = dir.filePath(QStringLiteral("locked.txt"));
    ASSERT_TRUE(WriteFileAtomically(locked, "kept"));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0444), 0);
    const bool asRoot = ::geteuid() == 0; // (root may write any file)
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const Refused refused[] = {
        {"a file that may not be written", asRoot ? QString() : locked},
        {"a folder", dir.filePath(QStringLiteral("folder"))},
        {"a file in a missing folder", dir.filePath(QStringLiteral("missing/file.txt"))},
    };
    for (const Refused& r : refused) {
        // An empty path marks a case that does not apply, which is the locked file when running as
        // root.
        if (r.path.isEmpty())
            continue;
        QString error;
        EXPECT_FALSE(WriteFileAtomically(r.path, "new", &error)) << r.what;
        EXPECT_TRUE(error.contains(r.path)) << r.what << ": " << error.toStdString();
    }
    EXPECT_EQ(bytesOf(locked), QByteArray("kept"));
    // The names come sorted, which fixes the expected order. Folders are not in the filter, so
    // "folder" is missing from the list on purpose.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("chain.txt"), QStringLiteral("link.txt"), QStringLiteral("locked.txt"),
                           QStringLiteral("target.txt")}));
}

} // namespace

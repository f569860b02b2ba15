// The one atomic write of the platform: files written whole or not at all, by bytes made at
// once (WriteFileAtomically and the text, profile and archive writers on it) or piece by
// piece (CAtomicFile); a writer killed between its complete temporary and the rename leaves
// the old file byte for byte.
#include "platform/Archive.h"
#include "platform/AtomicFile.h"
#include "platform/Object.h"
#include "platform/Profile.h"
#include "platform/TextFile.h"

#include "TestMain/FileSizeLimit.h"
#include "TestMain/KilledWrite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class AtomicWriteTexts : public CObject {
    KAVRA_DECLARE_SERIAL(AtomicWriteTexts)
public:
    QStringList m_texts;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << qint32(m_texts.size());
            for (const QString& text : m_texts)
                ar << text;
        }
    }
};

KAVRA_IMPLEMENT_SERIAL(AtomicWriteTexts, CObject, 1)

namespace {

TEST(AtomicFile, PiecesReplaceTheFileOnlyAtTheCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.xls"));
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    {
        CAtomicFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.errorString().toStdString();
        EXPECT_EQ(file.write("new "), 4);
        EXPECT_EQ(file.write("bytes"), 5);
        EXPECT_EQ(bytesOf(path), QByteArray("old"));
        ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
    }
    EXPECT_EQ(bytesOf(path), QByteArray("new bytes"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("sheet.xls")});

    // A writer that goes back over its bytes (an image format's offsets).
    {
        CAtomicFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("abcdef");
        EXPECT_EQ(file.size(), 6);
        ASSERT_TRUE(file.seek(2));
        file.write("XY");
        ASSERT_TRUE(file.seek(6));
        file.write("g");
        ASSERT_TRUE(file.commit());
    }
    EXPECT_EQ(bytesOf(path), QByteArray("abXYefg"));
    ASSERT_TRUE(WriteFileAtomically(path, "new bytes"));

    // Cancelled, closed or dropped without a commit: the file as it was, nothing beside it.
    const std::function<void(CAtomicFile&)> endings[] = {
        [](CAtomicFile& file) {
            file.cancelWriting();
            EXPECT_FALSE(file.commit());
        },
        [](CAtomicFile& file) {
            file.close();
            EXPECT_FALSE(file.commit());
        },
        [](CAtomicFile&) {},
    };
    for (const auto& end : endings) {
        {
            CAtomicFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("lost");
            end(file);
        }
        EXPECT_EQ(bytesOf(path), QByteArray("new bytes"));
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("sheet.xls")});
    }

    // A write cut short (a full disk) fails the commit, which says why; a large piece fails
    // at once.
    {
        const FileSizeLimit limit(600);
        ASSERT_TRUE(limit.IsSet());
        CAtomicFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(QByteArray(400, 'a')), 400);
        EXPECT_EQ(file.write(QByteArray(400, 'b')), 400); // held until more come or the commit
        EXPECT_FALSE(file.commit());
        EXPECT_TRUE(file.errorString().contains(QStringLiteral("sheet.xls"))) << file.errorString().toStdString();
    }
    {
        const FileSizeLimit limit(600);
        CAtomicFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(QByteArray(100000, 'c')), -1);
        EXPECT_FALSE(file.errorString().isEmpty());
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(bytesOf(path), QByteArray("new bytes"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("sheet.xls")});

    // A file that cannot be made says so at the open.
    CAtomicFile missing(dir.filePath(QStringLiteral("no/folder.xls")));
    EXPECT_FALSE(missing.open(QIODevice::WriteOnly));
    EXPECT_TRUE(missing.errorString().contains(QStringLiteral("folder.xls")));
    // Only for writing.
    CAtomicFile reading(path);
    EXPECT_FALSE(reading.open(QIODevice::ReadWrite));
}

TEST(AtomicFile, CopiesAreWholeOrNothing)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    const QString target = dir.filePath(QStringLiteral("target"));
    ASSERT_TRUE(WriteFileAtomically(source, "copied"));
    ASSERT_TRUE(WriteFileAtomically(target, "old"));
    ASSERT_TRUE(CopyFileAtomically(source, target));
    EXPECT_EQ(bytesOf(target), QByteArray("copied"));
    QString error;
    EXPECT_FALSE(CopyFileAtomically(dir.filePath(QStringLiteral("absent")), target, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("absent")));
    EXPECT_EQ(bytesOf(target), QByteArray("copied"));
}

// Every writer of the platform, killed once its new bytes are complete beside the file and
// before they replace it: the old file byte for byte, and the temporary beside it holding the
// whole new bytes (what the writer would have put in place).
TEST(AtomicWrites, EveryWriterKilledBeforeTheRenameLeavesTheOldFile)
{
    const QByteArray old = "[Old]\r\nkey=kept \xEA\xB0\x80\r\n";
    const struct {
        const char* name;
        std::function<void(const QString&)> write;
    } writers[] = {
        {"bytes", [](const QString& path) { WriteFileAtomically(path, QByteArray(70000, 'n')); }},
        {"UTF-16 text", [](const QString& path) { WriteUtf16File(path, QStringLiteral("새 text")); }},
        {"code page text", [](const QString& path) { WriteTextFile(path, QStringLiteral("새 text"), CP_KOREAN); }},
        {"profile key", [](const QString& path) {
             WritePrivateProfileString(QStringLiteral("Old"), QStringLiteral("key"), QStringLiteral("new"), path);
         }},
        {"archive", [](const QString& path) {
             AtomicWriteTexts texts;
             texts.m_texts = {QStringLiteral("new")};
             WriteArchiveFile(path, texts);
         }},
        {"pieces", [](const QString& path) {
             CAtomicFile file(path);
             file.open(QIODevice::WriteOnly);
             for (int i = 0; i < 100; ++i)
                 file.write(QByteArray(1000, char('a' + i % 26)));
             file.commit();
         }},
        {"copy", [](const QString& path) {
             const QString source = path + QStringLiteral(".source");
             QFile file(source);
             file.open(QIODevice::WriteOnly);
             file.write("copied");
             file.close();
             CopyFileAtomically(source, path);
             QFile::remove(source);
         }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("user.ini"));
        ASSERT_TRUE(WriteFileAtomically(path, old));
        const KilledWrite result = RunKilledBeforeTheRename([&] { writer.write(path); });
        EXPECT_EQ(result, KilledWrite::KilledBeforeTheRename) << KilledWriteText(result);
        EXPECT_EQ(bytesOf(path), old);
        // The temporary the crash left beside it is whole: nothing but the rename was missing.
        QStringList left = filesIn(dir.path());
        left.removeAll(QStringLiteral("user.ini"));
        left.removeAll(QStringLiteral("user.ini.source"));
        ASSERT_EQ(left.size(), 1) << left.join(u' ').toStdString();
        EXPECT_TRUE(left.first().startsWith(QStringLiteral("user.ini.")));
        EXPECT_FALSE(bytesOf(dir.filePath(left.first())).isEmpty());
        if (QLatin1String(writer.name) == QLatin1String("pieces")) {
            EXPECT_EQ(bytesOf(dir.filePath(left.first())).size(), 100000);
        }
        // Not killed, the same writer replaces the file.
        writer.write(path);
        EXPECT_NE(bytesOf(path), old);
    }
}

} // namespace

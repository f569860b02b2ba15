#include "TestSupport.h"

#include "platform/TextFile.h"

#include "TestMain/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


using platform_test::runPython;

namespace {

const QString kText = QStringLiteral("<Form 이름=\"주문\">\r\nĐồng ₩ 𝄞\r\n</Form>");

TEST(TextFile, Utf16FilesRoundTripWithPython)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.xml"));
    ASSERT_TRUE(WriteUtf16File(ours, kText));
    QFile file(ours);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\xFF\xFE"));
    const QByteArray readByPython = runPython(
        QStringLiteral("import sys; sys.stdout.buffer.write(open(sys.argv[1], encoding='utf-16', newline='').read().encode('utf-8'))"),
        {ours});
    EXPECT_EQ(QString::fromUtf8(readByPython), kText);
}

TEST(TextFile, MarksDecideTheEncoding)
{
    QTemporaryDir dir;
    QString ansiText = kText;
    ansiText.replace(QStringLiteral("Đồng ₩ 𝄞"), QStringLiteral("한글"));
    // Python writes the text with each mark; a text without a mark is in code page 949.
    struct Case {
        const char* name;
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
        const FileSizeLimit limit(600);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(WriteFileAtomically(path, QByteArray(5000, 'x')));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.txt")});
}

} // namespace

#include "LogService/LogDump.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(LogDump, HexDumpLines)
{
    EXPECT_EQ(HexDumpText({}).toStdString(), "");
    const QByteArray bytes = QByteArray("AB\x00\x7F\xFFz", 6) + QByteArray(11, 'x');
    EXPECT_EQ(HexDumpText(bytes).toStdString(),
              "00000000  41 42 00 7F FF 7A 78 78 78 78 78 78 78 78 78 78  AB...zxxxxxxxxxx\n"
              "00000010  78                                               x");
}

TEST(LogDump, CoreDumpAppendsAndMakesTheFolders)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("a/b/dump.dat"));
    EXPECT_TRUE(CoreDump(path, QByteArray("\x01\x02", 2)));
    EXPECT_TRUE(CoreDump(path, QByteArray("\x00", 1)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\x01\x02\x00", 3));
    EXPECT_FALSE(CoreDump(QString(), "x"));
}

#include "ReleaseTables/ReleaseGroups.h"
#include "ReleaseTables/VersionTable.h"

#include "BuildPaths.h"
#include "ExternalTool.h"
#include "PackCodec/CCompressImpl.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

CVersionRow Row(const char* name, const char* path, const char* rerun, const char* crc)
{
    CVersionRow row;
    row.name = QString::fromUtf8(name);
    row.path = QString::fromUtf8(path);
    row.rerun = QString::fromUtf8(rerun);
    row.crc = QString::fromUtf8(crc);
    return row;
}

// name|path|rerun|crc of each row, for comparing whole tables.
QStringList Texts(const QList<CVersionRow>& rows)
{
    QStringList texts;
    for (const CVersionRow& row : rows)
        texts << QStringList{row.name, row.path, row.rerun, row.crc}.join(QLatin1Char('|'));
    return texts;
}

class VersionTableFixture : public ::testing::Test {
protected:
    QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(VersionTableFixture, WrittenTableHasTheBytesOfTheGoldenFile)
{
    // The name is escaped, the paths lower-cased, a row without a name left out: as the
    // build writes a group's table.
    const QList<CVersionRow> rows = {Row("ScreenShell.exe.bz", "Bin10", "0", "CBF43926"),
                                     Row("R&D <1>.xml", "Form\\System", "1", "ABCD"), Row("", "Bin", "0", "99"),
                                     Row("Launcher.ini", "", "0", "0")};
    ASSERT_TRUE(WriteVersionTable(Path("System.xml"), QStringLiteral("2024030502"), rows, true));
    EXPECT_EQ(ReadFile(Path("System.xml")), ReadFile(SourceFile(QStringLiteral("data/golden-table.xml"))));

    // The save writer keeps every row; a row without a name then reads as a version row.
    ASSERT_TRUE(WriteVersionTable(Path("Saved.xml"), QStringLiteral("2024030502"), rows, false));
    const std::optional<CVersionTable> saved = ReadVersionTable(Path("Saved.xml"), false);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->rows.size(), 5);
    EXPECT_TRUE(saved->rows[3].IsVersionRow());
}

TEST_F(VersionTableFixture, GoldenTableReadsBackItsRows)
{
    const std::optional<CVersionTable> table =
        ReadVersionTable(SourceFile(QStringLiteral("data/golden-table.xml")), false);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->version, QStringLiteral("2024030502"));
    EXPECT_EQ(Texts(table->rows),
              (QStringList{QStringLiteral("|data\\pc_file||2024030502"), QStringLiteral("ScreenShell.exe.bz|bin10|0|CBF43926"),
                           QStringLiteral("R&D <1>.xml|form\\system|1|ABCD"), QStringLiteral("Launcher.ini||0|0")}));
    EXPECT_EQ(table->rows[1].Key(), QStringLiteral("bin10\\ScreenShell.exe.bz"));
}

TEST_F(VersionTableFixture, TableWrittenByPythonReadsBack)
{
    // Another writer: attribute and element names in other cases, its own layout, an
    // element that is no row (skipped with what it holds), a row inside a row.
    const QString script = QStringLiteral(R"(
import sys
text = '''<?xml version="1.0" encoding="UTF-16"?>
<mainvertbl Version="2024123101">
  <MainVer path="data\\pc_file">2024123101</MainVer>
  <comment><MAINVER NAME="hidden.xml" PATH="x">1</MAINVER></comment>
  <mainver Rerun="1" name="a &amp; b.dll.bz" Path="bin">  1F  
    <MAINVER NAME="inner.xml" PATH="bin\\sub" RERUN="0">2E</MAINVER>
  </mainver>
  <MAINVER NAME="Ütf.xml" PATH="form" RERUN="0">3D</MAINVER>
</mainvertbl>
'''
open(sys.argv[1], 'wb').write(b'\xff\xfe' + text.encode('utf-16-le'))
)");
    ASSERT_TRUE(WriteFile(Path("writer.py"), script.toUtf8()));
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {Path("writer.py"), Path("Python.xml")});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();

    const std::optional<CVersionTable> flat = ReadVersionTable(Path("Python.xml"), false);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->version, QStringLiteral("2024123101"));
    EXPECT_EQ(Texts(flat->rows), (QStringList{QStringLiteral("|data\\pc_file||2024123101"),
                                              QStringLiteral("a & b.dll.bz|bin|1|1F"),
                                              QString::fromUtf8("Ütf.xml|form|0|3D")}));
    const std::optional<CVersionTable> nested = ReadVersionTable(Path("Python.xml"), true);
    ASSERT_TRUE(nested);
    ASSERT_EQ(nested->rows.size(), 4);
    EXPECT_EQ(Texts({nested->rows[2]}), QStringList{QStringLiteral("inner.xml|bin\\sub|0|2E")});

    // Written again and read, the rows are the same.
    ASSERT_TRUE(WriteVersionTable(Path("Again.xml"), flat->version, flat->rows.mid(1), true));
    const std::optional<CVersionTable> again = ReadVersionTable(Path("Again.xml"), false);
    ASSERT_TRUE(again);
    EXPECT_EQ(Texts(again->rows), Texts(flat->rows));
}

TEST_F(VersionTableFixture, UnreadableTablesAreRefused)
{
    ASSERT_TRUE(WriteFile(Path("broken.xml"), "<MAINVERTBL><MAINVER NAME=\"a\">1</MAINVERTBL>"));
    QString error;
    EXPECT_FALSE(ReadVersionTable(Path("broken.xml"), false, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ReadVersionTable(Path("missing.xml"), false));
    // A table with the version row alone is valid and lists no file.
    ASSERT_TRUE(WriteVersionTable(Path("Empty.xml"), QStringLiteral("2024010101"), {}, true));
    const std::optional<CVersionTable> empty = ReadVersionTable(Path("Empty.xml"), false);
    ASSERT_TRUE(empty);
    ASSERT_EQ(empty->rows.size(), 1);
    EXPECT_TRUE(empty->rows[0].IsVersionRow());
}

TEST_F(VersionTableFixture, CrcTextsOfFilesMatchZlib)
{
    // The check value of CRC-32, and contents whose CRC has leading zero digits.
    ASSERT_TRUE(WriteFile(Path("check"), "123456789"));
    CCompressImpl codec;
    EXPECT_EQ(CrcText(quint32(codec.GetCRC(QFile::encodeName(Path("check")).constData()))), QStringLiteral("CBF43926"));
    EXPECT_EQ(CrcText(0x0000ABCDu), QStringLiteral("ABCD"));
    EXPECT_EQ(CrcText(0), QStringLiteral("0"));

    const QString script = QStringLiteral(
        "import sys, zlib\n"
        "for path in sys.argv[1:]:\n"
        "    print('%X' % zlib.crc32(open(path, 'rb').read()))\n");
    ASSERT_TRUE(WriteFile(Path("crc.py"), script.toUtf8()));
    QStringList paths = {Path("crc.py")};
    QStringList ours;
    for (int i = 0; i < 40; ++i) {
        const QString path = Path("file") + QString::number(i);
        QByteArray bytes;
        for (int j = 0; j < i * 37; ++j)
            bytes += char((j * 131 + i) & 0xFF);
        ASSERT_TRUE(WriteFile(path, bytes + QByteArray::number(i)));
        paths << path;
        ours << CrcText(quint32(codec.GetCRC(QFile::encodeName(path).constData())));
    }
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), paths);
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    EXPECT_EQ(QString::fromLatin1(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), ours);
}

TEST_F(VersionTableFixture, GroupsAndVersionStamp)
{
    EXPECT_EQ(ReleaseGroupTables(),
              (QStringList{QStringLiteral("System.xml"), QStringLiteral("ImageSound.xml"), QStringLiteral("Map.xml"),
                           QStringLiteral("Request.xml"), QStringLiteral("Modules.xml"), QStringLiteral("Config.xml")}));
    ASSERT_TRUE(WriteVersionStamp(Path("MainVer.dat"), QStringLiteral("2024030502")));
    EXPECT_EQ(ReadFile(Path("MainVer.dat")), QByteArray("2024030502"));
}

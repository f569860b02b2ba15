// The spreadsheet writer: the bytes of an empty file and of one of each cell, numbers
// recognised only when the whole text is one, 255-byte texts cut between characters, cells
// past the last row or column refused, write errors reported, and files read back by xlrd.
#include "ChartWidgets/XLSFile.h"

#include "platform/CodePage.h"

#include "TestMain/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cwchar>

namespace {

// A file that cannot be opened gives the same empty array as a file of no bytes, so the tests
// below compare against contents or sizes that are not empty.
QByteArray XlsBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes include zeros, so each use passes the length, 24 here and 4 for kEnd; without it the
// QByteArray would stop at the first zero.
constexpr char kHead[] = "\x09\x08\x06\x00\x00\x02\x10\x00\x00\x00"
                         "\x00\x02\x0A\x00\x00\x00\xFF\xFF\x00\x00\x00\x01\x00\x00";
constexpr char kEnd[] = "\x0A\x00\x00\x00";

TEST(XlsFile, EmptyFileAndOneOfEachCellByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.xls"));
    CXLSFile xls;
    ASSERT_TRUE(xls.OpenFile(path.toUtf8().constData()));
    ASSERT_TRUE(xls.CloseFile());
    EXPECT_EQ(XlsBytes(path), QByteArray(kHead, 24) + QByteArray(kEnd, 4));
    EXPECT_EQ(XlsBytes(path).size(), 28);

    const QString cells = dir.filePath(QStringLiteral("cells.xls"));
    // The same object is opened again after CloseFile, so this also checks that nothing of the
    // first file is carried into the second.
    ASSERT_TRUE(xls.OpenFile(cells.toUtf8().constData()));
    ASSERT_TRUE(xls.Write(1, 2, "1,234.5"));
    ASSERT_TRUE(xls.Write(3, 4, "ab"));
    // Row 0 is written last and is expected last in the file: cells stand in the order of the
    // calls, not sorted by position.
    ASSERT_TRUE(xls.Write(0, 0, ""));
    ASSERT_TRUE(xls.CloseFile());
    QByteArray expected(kHead, 24);
    // Row 1 and column 2 are stored low byte first; the length 0x0F counts the 7 bytes after it
    // here and the 8 of the double.
    expected += QByteArray("\x03\x00\x0F\x00\x01\x00\x02\x00\x00\x00\x00", 11);
    const double value = 1234.5;
    expected += QByteArray(reinterpret_cast<const char*>(&value), 8);
    // The literal is split before "ab" because a and b are hex digits and would otherwise be read
    // as part of the \x02 escape.
    expected += QByteArray("\x04\x00\x0A\x00\x03\x00\x04\x00\x00\x00\x00\x02" "ab", 14);
    expected += QByteArray("\x04\x00\x08\x00\x00\x00\x00\x00\x00\x00\x00\x00", 12); // an empty text: 12 bytes
    expected += QByteArray(kEnd, 4);
    EXPECT_EQ(XlsBytes(cells).toHex(' '), expected.toHex(' '));
}

TEST(XlsFile, NumbersOnlyWhenTheWholeTextIsOne)
{
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    // The refused texts include ones that strtod accepts in whole or in part: "2024-01-07" begins
    // with 2024, and "inf" and "0x10" are valid to it.
    const Case cases[] = {
        {"1,234.5", true, 1234.5},   {"-12", true, -12.0},      {"1e3", true, 1000.0},
        {"2024-01-07", false, 0.0},  {"5-3", false, 0.0},       {"-", false, 0.0},
        {"12%", false, 0.0},         {"", false, 0.0},          {",", false, 0.0},
        {"1.2.3", false, 0.0},       {"inf", false, 0.0},       {"0x10", false, 0.0},
    };
    for (const Case& c : cases) {
        // The value is compared only for accepted texts; what a refused text leaves in it is not
        // fixed by this test.
        double value = -1.0;
        EXPECT_EQ(CXLSFile::ParseNumber(c.text, &value), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

TEST(XlsFile, LongTextsAreCutBetweenCharacters)
{
    const QByteArray latin(300, 'x');
    EXPECT_EQ(CXLSFile::LabelLength(latin.constData()), 255);
    // One Latin byte and then Korean characters of two bytes: 255 would split one.
    const QByteArray korean = QByteArray("a") + ToAnsi(QString(200, QChar(0xAC00)));
    // 1 + 127 * 2 = 255, so the limit falls exactly between two characters.
    EXPECT_EQ(CXLSFile::LabelLength(korean.constData()), 255);
    const QByteArray evenKorean = ToAnsi(QString(200, QChar(0xAC00)));
    // 127 characters take 254 bytes; byte 255 would be the first half of the next one, so it is
    // left out.
    EXPECT_EQ(CXLSFile::LabelLength(evenKorean.constData()), 254);
    EXPECT_EQ(CXLSFile::GetSizeOf(latin.constData()), 255);

    // A writable array, because the delete functions edit the text in place and each check works
    // on what the one before left.
    wchar_t text[] = L"a,b,,c";
    // An empty search text finds nothing, unlike wcsstr, which would return the start.
    EXPECT_EQ(CXLSFile::FindString(text, L""), nullptr);
    EXPECT_EQ(CXLSFile::FindString(text, L",b"), text + 1);
    EXPECT_EQ(CXLSFile::DeleteString(text, L","), text + 1);
    EXPECT_EQ(std::wcscmp(text, L"ab,,c"), 0);
    EXPECT_EQ(std::wcscmp(CXLSFile::DeleteAllString(text, L","), L"abc"), 0);
}

TEST(XlsFile, CellsPastTheSheetAndWriteErrorsAreReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("limits.xls"));
    CXLSFile xls;
    ASSERT_TRUE(xls.OpenFile(path.toUtf8().constData()));
    EXPECT_FALSE(xls.Write(70000, 0, "1"));
    EXPECT_TRUE(xls.GetLastErrorText().contains(QStringLiteral("70000")));
    EXPECT_FALSE(xls.WriteLabel(0, 256, "x"));
    EXPECT_FALSE(xls.WriteNumber(-1, 0, 1.0));
    EXPECT_TRUE(xls.Write(65535, 255, "last"));
    ASSERT_TRUE(xls.CloseFile());
    // The label takes 12 bytes plus the 4 of "last". The refused cells add no bytes and do not
    // make CloseFile fail.
    EXPECT_EQ(XlsBytes(path).size(), 28 + 12 + 4); // only the last cell was written

    EXPECT_FALSE(xls.OpenFile(dir.filePath(QStringLiteral("missing/dir.xls")).toUtf8().constData()));
    EXPECT_FALSE(xls.IsOpen());
    EXPECT_FALSE(xls.Write(0, 0, "1"));

    // A full disk: the write fails, says why, and the sheet written before stays whole.
    const QByteArray before = XlsBytes(path);
    {
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        CXLSFile full;
        ASSERT_TRUE(full.OpenFile(path.toUtf8().constData()));
        // 3000 labels of 12 + 42 bytes come to 162000, far past the limit. The result of Write is
        // ignored since buffering may delay the failure; CloseFile must report it.
        for (int row = 0; row < 3000; ++row)
            full.Write(unsigned(row), 0, "a text that fills the buffer of the stream");
        EXPECT_FALSE(full.CloseFile());
        EXPECT_FALSE(full.GetLastErrorText().isEmpty());
    }
    EXPECT_EQ(XlsBytes(path), before);
    // Hidden files are listed too, so a temporary file left by the failed write would show up
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("limits.xls")});
    // A sheet let go without CloseFile writes nothing.
    {
        CXLSFile dropped;
        ASSERT_TRUE(dropped.OpenFile(path.toUtf8().constData()));
        dropped.Write(0, 0, "1");
    }
    EXPECT_EQ(XlsBytes(path), before);
}

// The first Python on the path that has xlrd, else the system's (where the package puts it).
QString PythonWithXlrd()
{
    for (const QString& python : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
        // QProcess::execute returns a negative number when the program cannot start or crashes, so
        // a missing Python is passed over like one without xlrd.
        if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import xlrd")}) == 0)
            return python;
    }
    return QString();
}

TEST(XlsFile, XlrdReadsTheCellsBack)
{
    const QString pythonProgram = PythonWithXlrd();
    if (pythonProgram.isEmpty())
        GTEST_SKIP() << "python3-xlrd is not installed (scripts/install-deps.sh)";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.xls"));
    CXLSFile xls;
    ASSERT_TRUE(xls.OpenFile(path.toUtf8().constData()));
    const QByteArray name = ToAnsi(QStringLiteral("삼성전자"));
    ASSERT_TRUE(xls.Write(0, 0, name.constData()));
    ASSERT_TRUE(xls.Write(0, 1, "12,500"));
    ASSERT_TRUE(xls.Write(1, 0, "2024-01-07"));
    ASSERT_TRUE(xls.Write(1, 1, "-3.25"));
    ASSERT_TRUE(xls.CloseFile());
    // repr shows the type of each cell: texts come out in quotes and numbers as floats, so
    // "12,500" must read 12500.0 while the date stays a quoted text.
    const QString script = QStringLiteral(
        "import sys, xlrd\n"
        "book = xlrd.open_workbook(sys.argv[1], encoding_override='cp949')\n"
        "sheet = book.sheet_by_index(0)\n"
        "for r in range(sheet.nrows):\n"
        "    print('|'.join(repr(sheet.cell_value(r, c)) for c in range(sheet.ncols)))\n");
    QProcess python;
    python.start(pythonProgram, {QStringLiteral("-c"), script, path});
    // This is false after 60 seconds or when Python did not start, and the test then ends before
    // reading an exit code that means nothing.
    ASSERT_TRUE(python.waitForFinished(60000));
    const QString out = QString::fromUtf8(python.readAllStandardOutput());
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    EXPECT_EQ(out, QStringLiteral("'삼성전자'|12500.0\n'2024-01-07'|-3.25\n"));
}

} // namespace

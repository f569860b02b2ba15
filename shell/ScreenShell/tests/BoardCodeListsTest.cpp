// The quote boards' code lists written from a small stock master and read back by Python's
// own INI reader, as an independent reader of the file.
#include "SqliteTestApplication.h"
#include "ShellTestSupport.h"

#include "ExternalTool.h"
#include "ScreenShell/BoardCodeLists.h"

#include "Memory/MemoryImpl.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Every section of the file with its keys, as configparser reads it (values stripped).
const char* const kReadBoardFile = R"PY(
import configparser, json, sys
raw = open(sys.argv[1], 'rb').read()
text = raw.decode('utf-16') if raw[:2] == b'\xff\xfe' else raw.decode('cp949')
parser = configparser.RawConfigParser()
parser.optionxform = str
parser.read_string(text)
print(json.dumps({s: dict(parser.items(s)) for s in parser.sections()}))
)PY";

// A master of two exchanges' stocks, a covered warrant, an ETF, a derivative, a row without
// a code and a delisted stock.
const char* const kBoardMaster = R"SQL(
CREATE TABLE RaziZadiro(MarketType TEXT, ProductCode TEXT, SubType TEXT, StockCode TEXT, ShortCode TEXT,
                        Name TEXT, NameEng TEXT);
INSERT INTO RaziZadiro VALUES('0', '0001', '', 'VNM', '', 'Sữa Việt Nam', 'Vinamilk');
INSERT INTO RaziZadiro VALUES('0', '0001', '', 'FPT', '', 'FPT', '   ');
INSERT INTO RaziZadiro VALUES('1', '0001', '', 'ACB', '', 'Á Châu', 'Asia Bank');
INSERT INTO RaziZadiro VALUES('3', '0001', '', 'BSR', '', 'Bình Sơn', 'Binh Son');
INSERT INTO RaziZadiro VALUES('0', '0007', '', 'CVNM2401', '', 'Chứng quyền', 'Warrant');
INSERT INTO RaziZadiro VALUES('0', '0004', '', 'E1VFVN30', '', 'Quỹ', 'ETF');
INSERT INTO RaziZadiro VALUES('3', '0005', '', 'VN30F2412', '', 'Tương lai', 'Futures');
INSERT INTO RaziZadiro VALUES('0', '0001', '', NULL, '', 'Ghost', 'Ghost');
INSERT INTO RaziZadiro VALUES('8', '0001', '', 'DLS', '', 'Hủy', 'Delisted');
)SQL";

class BoardCodeListFile : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(app.Run(kBoardMaster));
        file = install.path(QStringLiteral("UserData/testid/board.cfg"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    }

    QJsonObject Read() const
    {
        const ToolRun run = runExternalTool(QStringLiteral("/usr/bin/python3.11"),
                                            {QStringLiteral("-c"), QString::fromUtf8(kReadBoardFile), file});
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object();
    }
    static QJsonObject Section(const char* count, const char* codes, const char* names)
    {
        return QJsonObject{{QStringLiteral("count"), QString::fromUtf8(count)},
                           {QStringLiteral("stocklist"), QString::fromUtf8(codes)},
                           {QStringLiteral("stocklistname"), QString::fromUtf8(names)}};
    }
    void WriteSection(const char* section, const char* count, const char* codes)
    {
        WritePrivateProfileString(QString::fromLatin1(section), QStringLiteral("count"), QString::fromLatin1(count),
                                  file);
        WritePrivateProfileString(QString::fromLatin1(section), QStringLiteral("stocklist"), QString::fromLatin1(codes),
                                  file);
        WritePrivateProfileString(QString::fromLatin1(section), QStringLiteral("stocklistname"),
                                  QStringLiteral(" old@!"), file);
    }

    SqliteTestApplication app;
    QString file;
};

TEST_F(BoardCodeListFile, RebuildFillsEveryMarketAndEmptiesTheShownLists)
{
    EXPECT_EQ(BoardCodeLists::RebuildBoardCodeLists(&app, file), 0);
    const QJsonObject read = Read();
    const QJsonObject empty = Section("0", "", "");
    const QJsonObject expected{
        // A blank name takes the code; a row without a code, another product or market is not listed.
        {QStringLiteral("COMPLEXALLCODE"), Section("4", "VNM FPT ACB BSR", "Vinamilk@!FPT@!Asia Bank@!Binh Son@!")},
        {QStringLiteral("HSXALLCODE"), Section("2", "VNM FPT", "Vinamilk@!FPT@!")},
        {QStringLiteral("HNXALLCODE"), Section("1", "ACB", "Asia Bank@!")},
        {QStringLiteral("UPCOMALLCODE"), Section("1", "BSR", "Binh Son@!")},
        {QStringLiteral("HSXCWALLCODE"), Section("1", "CVNM2401", "Warrant@!")},
        {QStringLiteral("HSXETFALLCODE"), Section("1", "E1VFVN30", "ETF@!")},
        {QStringLiteral("COMPLEXUNSEL"), empty}, {QStringLiteral("HSXUNSEL"), empty},
        {QStringLiteral("HNXUNSEL"), empty},     {QStringLiteral("UPCOMUNSEL"), empty},
        {QStringLiteral("HSXCWUNSEL"), empty},   {QStringLiteral("HSXETFUNSEL"), empty},
    };
    EXPECT_EQ(read, expected) << QJsonDocument(read).toJson().toStdString();

    // The lists are led by a blank and every code is followed by one.
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(raw.readAll().constData() + 2));
    EXPECT_TRUE(text.contains(QStringLiteral("stocklist= VNM FPT ACB BSR \r\n"))) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("stocklistname= Vinamilk@!FPT@!Asia Bank@!Binh Son@!\r\n")));

    // In Vietnamese the names keep their letters.
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("vi"));
    BoardCodeLists::RebuildBoardCodeLists(&app, file);
    EXPECT_EQ(Read().value(QStringLiteral("HSXALLCODE")).toObject(),
              Section("2", "VNM FPT", "Sữa Việt Nam@!FPT@!"));
}

TEST_F(BoardCodeListFile, RefreshKeepsTheUsersCodesThatAreStillListed)
{
    // The user left OLD on the board; it has since left the master.
    WriteSection("COMPLEXUNSEL", "3", " VNM OLD ACB ");
    WriteSection("HNXUNSEL", "0", " ACB ");
    WriteSection("HSXALLCODE", "1", " OLD ");
    EXPECT_EQ(BoardCodeLists::RefreshBoardCodeLists(&app, file), 0);
    const QJsonObject read = Read();
    EXPECT_EQ(read.value(QStringLiteral("COMPLEXUNSEL")).toObject(), Section("2", "VNM ACB", "Vinamilk@!Asia Bank@!"));
    // A count of 0 means an empty list whatever the text: nothing is kept.
    EXPECT_EQ(read.value(QStringLiteral("HNXUNSEL")).toObject(), Section("0", "", ""));
    EXPECT_EQ(read.value(QStringLiteral("HSXUNSEL")).toObject(), Section("0", "", ""));
    EXPECT_EQ(read.value(QStringLiteral("HSXALLCODE")).toObject(), Section("2", "VNM FPT", "Vinamilk@!FPT@!"));
}

TEST_F(BoardCodeListFile, AMasterWithoutRowsOrAnErrorLeavesTheSections)
{
    WriteSection("COMPLEXUNSEL", "2", " VNM ACB ");
    WriteSection("HSXALLCODE", "1", " VNM ");
    const QJsonObject before = Read();

    ASSERT_TRUE(app.Run("DELETE FROM RaziZadiro"));
    BoardCodeLists::RefreshBoardCodeLists(&app, file);
    EXPECT_EQ(Read(), before);

    ASSERT_TRUE(app.Run("DROP TABLE RaziZadiro"));
    BoardCodeLists::RefreshBoardCodeLists(&app, file);
    EXPECT_EQ(Read(), before);

    // Only the master's product and market kinds reach the statements, bound.
    ASSERT_FALSE(app.statements.isEmpty());
    for (const auto& statement : std::as_const(app.statements)) {
        EXPECT_FALSE(statement.sql.contains(QStringLiteral("0001"))) << statement.sql.toStdString();
        EXPECT_EQ(statement.values.size(), 4);
    }
}

TEST_F(BoardCodeListFile, SectionOutsideTheTableIsLeftAlone)
{
    WriteSection("VN30UNSEL", "1", " VNM ");
    const QJsonObject before = Read();
    EXPECT_EQ(BoardCodeLists::FillBoardSection(&app, QStringLiteral("VN30UNSEL"), 1, file), 0);
    EXPECT_EQ(Read(), before);
    EXPECT_TRUE(app.statements.isEmpty());
}

} // namespace

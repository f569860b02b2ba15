// The object dialogs' settings kept by the chart area: the indicator definition's user copy,
// the market and news indicators' INI copies (read with Python's configparser in code page
// 949), the issue-mark and swing-point settings files, and what a failure leaves.
#include "ChartAreaHost.h"
#include "IniByPython.h"
#include "TextRecordingWindow.h"

#include "ChartDialogs/LogicIndicaDB.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/MarkSettingsFiles.h"
#include "ChartPaint/ToolSettings.h"

#include "TestMain/FileSizeLimit.h"

#include "platform/Archive.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace {

// The tests fill a dialog record, hand it to one of the chart chain's ChangeLogic methods and look
// at what then lies on disk. Every test works on a LogicFilesArea, whose temporary folders hold
// shipped files under "sys" and the user's copies under "user". The last argument of those methods
// decides about saving: 1 writes the file, while 0, or -1 for the swing points, leaves the disk
// alone. INI results are read back by Python, and indicator definitions through the archive
// reader. Failures are judged by the notices in the recording window, the beeps counted and the
// bytes of the files that had to stay.
constexpr UINT kLogicFilesNotice = 0x7F2;

// A file that cannot be opened gives an empty array, just as an empty file does, so comparing
// bytes before and after says something only when the file had content to begin with.
QByteArray LogicFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A chart area over a system and a user chart folder with their logic folders and the
// chart's local folder; the pane's notices go to a recording window.
struct LogicFilesArea {
    // The host is built from paths inside the temporary folder, so the member order matters here:
    // root has to exist before host.
    LogicFilesArea()
        : host(root.filePath(QStringLiteral("sys")), root.filePath(QStringLiteral("user")), QStringLiteral("0501"))
    {
        // This makes sys/Logic/Indica, sys/Logic/Market and the same two under user; mkpath also
        // makes the Logic folder between them. The tests put their shipped files and prepared
        // copies straight into these folders.
        for (const char* chart : {"sys", "user"})
            for (const char* kind : {"Indica", "Market"})
                QDir(root.path()).mkpath(QStringLiteral("%1/Logic/%2").arg(QLatin1String(chart), QLatin1String(kind)));
        QDir().mkpath(ResolvePath(GetPath_Local(User(), QStringLiteral("0501"))));
        host.Pane().SetParentWnd(window.hwnd);
    }
    QString Sys() const { return root.filePath(QStringLiteral("sys")); }
    QString User() const { return root.filePath(QStringLiteral("user")); }
    QString Logic(const char* chart, const char* kind, const QString& file) const
    {
        // An empty file name gives the folder itself with a closing slash, which is how the tests
        // list a folder or change its permissions.
        return root.filePath(QStringLiteral("%1/Logic/%2/").arg(QLatin1String(chart), QLatin1String(kind)) + file);
    }
    CBlockChain& Chain() { return host.Chain(); }
    QStringList Notices() const { return window.Texts(kLogicFilesNotice); }

    // A shipped INI file written in code page 949 by Python's codec.
    static void WriteCp949(const QString& path, const QString& text)
    {
        // The path goes in as an argument and the text through standard input as UTF-8, so neither
        // has to be quoted inside the Python source. The ASSERT below leaves only this helper when
        // it fails; the calling test is marked as failed but runs on.
        const ToolRun run = runExternalTool(
            QStringLiteral(KAVRA_PYTHON3),
            {QStringLiteral("-c"),
             QStringLiteral("import sys; open(sys.argv[1], 'wb').write(sys.stdin.read().encode('cp949'))"), path},
            text.toUtf8());
        ASSERT_TRUE(run.ok()) << run.err.toStdString();
    }

    // Members are destroyed in reverse order, so the folder, which QTemporaryDir deletes in its
    // destructor, goes last, after the host that works in it.
    QTemporaryDir root;
    ChartAreaHost host;
    TextRecordingWindow window;
    CSoundRecorder sounds;
};

// The shipped MACD: two lines, two variables, one base line.
void ShippedMacd(CDBSubINDICA& definition)
{
    definition.m_name = QStringLiteral("MACD");
    definition.m_description = QStringLiteral("shipped");
    // The lines are appended, so the definition passed in must have none yet; the variables and
    // base lines further down are assigned and replace what was there.
    for (const char* name : {"MACD", "Signal"}) {
        CDBSubINDICA_ELM line;
        line.m_lineName = QLatin1String(name);
        line.m_formula = QStringLiteral("macd(12, 26)");
        line.m_color = 0x111111;
        definition.m_lines.append(line);
    }
    definition.m_variables = {{QStringLiteral("short"), 0, 12.0}, {QStringLiteral("long"), 0, 26.0}};
    CDBSubINDICA_BASE base;
    base.m_value = 0.0;
    definition.m_baseLines = {base};
}

// The dialog's record: three lines, three variables and two base lines, more than MACD has.
tagLogicIndicaDB MacdRecord()
{
    tagLogicIndicaDB record;
    record.strName = QStringLiteral("MACD");
    record.nSettings[LIS_DECIMALS] = 2;
    record.nSettings[LIS_SHOW_TITLE] = 0;
    record.nSettings[LIS_TITLE_MODE] = 3;
    record.nSettings[LIS_SIGNAL_PERIOD] = 9;
    record.nSettings[LIS_SIGNAL_COLOR] = 0x00FF00;
    record.nSettings[LIS_SIGNAL_BUY_SELL] = 1;
    record.nLineCount = 3;
    for (int i = 0; i < 3; ++i) {
        record.lines[size_t(i)].strName = QStringLiteral("renamed");
        record.lines[size_t(i)].crColor = COLORREF(0x20 + i);
        record.lines[size_t(i)].nStyle = 2;
        record.lines[size_t(i)].nWidth = 3;
        record.lines[size_t(i)].nDrawType = 1;
        record.lines[size_t(i)].nSubValues = {4, 5, 0, 0, 0};
        record.params[size_t(i)].dValue = 100.0 + i;
    }
    record.nParamCount = 3;
    record.nBaseCount = 2;
    // Of these six values the second is the base line's value and the fourth its colour; the test
    // reads 70.0 and 0xFF0000 back from the second entry.
    record.bases[0] = {1, 30.0, 0, 0x0000FF, 1, 2};
    record.bases[1] = {1, 70.0, 0, 0xFF0000, 1, 2};
    return record;
}

// A failed read is recorded together with the reader's own error text, but the calling test goes
// on.
void LoadDefinition(const QString& path, CDBSubINDICA& definition)
{
    QString error;
    EXPECT_TRUE(ReadArchiveFile(path, definition, &error)) << error.toStdString();
}

// The scale chooses the section and folder that the save goes to: in these tests 6 leads to
// FINANCIAL_YSCALE in the Market folder, 11 to COVAR_YSCALE in the Indica folder, and 2 writes
// nothing.
tagLogicIndicaMarketDB MarketRecord(const char* name, int scale, int lines, int bases)
{
    tagLogicIndicaMarketDB record;
    record.strName = QString::fromUtf8(name);
    record.nYScaleType = scale;
    record.nDecimal = 2;
    record.bShowTitle = 0;
    record.nTitleMode = 1;
    record.nLineCount = lines;
    // Five lines and twenty base lines are filled whatever the counts say, so entries beyond the
    // count hold real values, and a writer that ignored the count would put them into the file.
    // Counts passed in should stay within 5 and 20.
    for (int i = 0; i < 5; ++i) {
        record.lines[size_t(i)].crColor = COLORREF(0x100 + i);
        record.lines[size_t(i)].nSubValues = {7, 8, 0, 0, 0};
    }
    record.nBaseCount = bases;
    for (int i = 0; i < 20; ++i)
        record.bases[size_t(i)] = {i, 1.5 * i, 0, 0x7F7F7F, 2, 1};
    record.dSpread1 = 20.0;
    record.nMarketOption = 4;
    return record;
}

} // namespace

TEST(LogicFiles, IndicatorCopyTakesTheDialogsSettingsAndLeavesTheShippedFile)
{
    LogicFilesArea area;
    CDBSubINDICA shipped;
    ShippedMacd(shipped);
    const QString base = area.Logic("sys", "Indica", QStringLiteral("MACD.ind"));
    const QString copy = area.Logic("user", "Indica", QStringLiteral("New_MACD.ind"));
    ASSERT_TRUE(WriteArchiveFile(base, shipped));
    // The bytes are kept from before the first call, since the last checks compare the shipped
    // file with them after two saves.
    const QByteArray baseBytes = LogicFileBytes(base);

    // Apply alone writes nothing.
    const tagLogicIndicaDB record = MacdRecord();
    // The result is 1 for applying as well as for saving; the failing cases of the next test give
    // 0.
    EXPECT_EQ(area.Chain().ChangeLogicIndicaDB(&record, 0), 1);
    EXPECT_FALSE(QFile::exists(copy));

    // The first save reads the shipped definition.
    EXPECT_EQ(area.Chain().ChangeLogicIndicaDB(&record, 1), 1);
    CDBSubINDICA saved;
    LoadDefinition(copy, saved);
    EXPECT_EQ(saved.m_name, QStringLiteral("MACD"));
    EXPECT_EQ(saved.m_decimalPlaces, 2);
    EXPECT_EQ(saved.m_showTitle, 0);
    EXPECT_EQ(saved.m_listChoice, 3);
    // The record's LIS_ settings do not keep their numbers as positions: the signal period, signal
    // colour and buy/sell flag arrive in slots 0, 1 and 6 of m_lineSettings, while decimals, title
    // and title mode have members of their own.
    EXPECT_EQ(saved.m_lineSettings[0], 9) << "signal period";
    EXPECT_EQ(saved.m_lineSettings[1], 0x00FF00) << "signal colour";
    EXPECT_EQ(saved.m_lineSettings[6], 1) << "buy/sell";
    // Only the definition's own lines and variables change, keeping their names and formulas.
    ASSERT_EQ(saved.m_lines.size(), 2);
    EXPECT_EQ(saved.m_lines[1].m_lineName, QStringLiteral("Signal"));
    EXPECT_EQ(saved.m_lines[1].m_formula, QStringLiteral("macd(12, 26)"));
    EXPECT_EQ(saved.m_lines[1].m_color, 0x21u);
    EXPECT_EQ(saved.m_lines[1].m_lineThickness, 3);
    EXPECT_EQ(saved.m_lines[1].m_subType1, 4);
    EXPECT_EQ(saved.m_lines[1].m_subType2, 5);
    ASSERT_EQ(saved.m_variables.size(), 2);
    EXPECT_EQ(saved.m_variables[1].m_name, QStringLiteral("long"));
    EXPECT_EQ(saved.m_variables[1].m_value, 101.0);
    // The base lines are the record's.
    ASSERT_EQ(saved.m_baseLines.size(), 2);
    // Unlike the lines and variables, the number of base lines follows the record: the shipped
    // definition had one at 0.0 and the copy now has two, at 30.0 and 70.0.
    EXPECT_EQ(saved.m_baseLines[1].m_value, 70.0);
    EXPECT_EQ(saved.m_baseLines[1].m_color, 0xFF0000u);

    // A second save reads the user's copy (its description is not the shipped one) and
    // writes it again; no base lines leaves none.
    saved.m_description = QStringLiteral("the user's");
    ASSERT_TRUE(WriteArchiveFile(copy, saved));
    tagLogicIndicaDB again = MacdRecord();
    // The two entries in bases stay filled; setting the count to 0 is enough to drop the base
    // lines from the copy.
    again.nBaseCount = 0;
    again.lines[0].crColor = 0xABCDEF;
    EXPECT_EQ(area.Chain().ChangeLogicIndicaDB(&again, 1), 1);
    CDBSubINDICA resaved;
    LoadDefinition(copy, resaved);
    EXPECT_EQ(resaved.m_description, QStringLiteral("the user's"));
    EXPECT_EQ(resaved.m_lines[0].m_color, 0xABCDEFu);
    EXPECT_TRUE(resaved.m_baseLines.isEmpty());

    EXPECT_EQ(LogicFileBytes(base), baseBytes) << "the shipped definition is never written";
    // Hidden files are listed too, so a temporary file whose name starts with a dot would also be
    // found.
    EXPECT_EQ(QDir(area.Logic("user", "Indica", QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"New_MACD.ind"})
        << "no temporary file is left";
    EXPECT_TRUE(area.Notices().isEmpty());
    EXPECT_EQ(area.sounds.BeepCount(), 0);
}

// Every case must end the same way: result 0, exactly one notice, one beep and unchanged files.
// The notice tells the stages apart, "File Open Error" when no definition could be read and the
// other text when the copy could not be written.
TEST(LogicFiles, AnIndicatorCopyThatCannotBeMadeIsSaidAndChangesNoFile)
{
    struct Case {
        const char* what;
        const char* name;
        // Prepares the folders; returns the files that must stay as they are.
        std::function<QStringList(LogicFilesArea&)> prepare;
        bool limitWrites;
        const char* notice;
    };
    const Case cases[] = {
        {"no definition", "MACD", [](LogicFilesArea&) { return QStringList(); }, false, "File Open Error"},
        {"a damaged definition", "MACD",
         [](LogicFilesArea& a) {
             const QString base = a.Logic("sys", "Indica", QStringLiteral("MACD.ind"));
             CDBSubINDICA shipped;
             ShippedMacd(shipped);
             EXPECT_TRUE(WriteArchiveFile(base, shipped));
             const QByteArray whole = LogicFileBytes(base);
             QFile file(base);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // The definition starts out whole and loses its last five bytes, so the damage shows
             // only near the end of reading. The shortened file is complete once the QFile is
             // destroyed at the end of this lambda, before the loop takes its bytes for
             // comparison.
             file.write(whole.left(whole.size() - 5));
             return QStringList{base};
         },
         false, "File Open Error"},
        {"a name that leaves the logic folder", "..\\..\\MACD",
         [](LogicFilesArea& a) {
             // A definition where the name would lead, outside the logic folders.
             const QString outside = a.root.filePath(QStringLiteral("sys/MACD.ind"));
             // With the backslashes taken as separators, the name leads from sys/Logic/Indica two
             // folders up to sys/MACD.ind. A valid definition lies there, so a save that followed
             // the name would succeed and the case would fail.
             CDBSubINDICA shipped;
             ShippedMacd(shipped);
             EXPECT_TRUE(WriteArchiveFile(outside, shipped));
             return QStringList{outside};
         },
         false, "File Open Error"},
        {"a copy that cannot be written", "MACD",
         [](LogicFilesArea& a) {
             const QString base = a.Logic("sys", "Indica", QStringLiteral("MACD.ind"));
             const QString copy = a.Logic("user", "Indica", QStringLiteral("New_MACD.ind"));
             CDBSubINDICA shipped;
             ShippedMacd(shipped);
             EXPECT_TRUE(WriteArchiveFile(base, shipped));
             EXPECT_TRUE(WriteArchiveFile(copy, shipped));
             // Without write permission on the folder no file can be created or renamed in it, yet
             // the existing New_MACD.ind could still be overwritten in place. The case therefore
             // also catches a writer that goes straight over the user's copy.
             QFile::setPermissions(a.Logic("user", "Indica", QString()),
                                   QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             return QStringList{base, copy};
         },
         true, "파일 저장 오류"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new area for each case gives it its own folders, window and sound recorder, so the
        // single notice and single beep expected below belong to this case.
        LogicFilesArea area;
        const QStringList kept = c.prepare(area);
        QList<QByteArray> before;
        for (const QString& file : kept)
            before << LogicFileBytes(file);
        tagLogicIndicaDB record = MacdRecord();
        record.strName = QString::fromUtf8(c.name);
        // Starting from -1 makes sure that the 0 expected below comes from the call.
        int result = -1;
        {
            // Permissions do not stop root: a limit on file sizes stands in.
            std::unique_ptr<FileSizeLimit> limit;
            // The limit is set after prepare has written its files and is lifted at the end of the
            // inner block, so it covers just the save.
            if (c.limitWrites && geteuid() == 0)
                limit = std::make_unique<FileSizeLimit>(16);
            result = area.Chain().ChangeLogicIndicaDB(&record, 1);
        }
        // The write permission comes back before the checks, because the temporary folder cannot
        // be emptied by an ordinary user without it.
        QFile::setPermissions(area.Logic("user", "Indica", QString()),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(area.Notices(), QStringList{QString::fromUtf8(c.notice)});
        EXPECT_EQ(area.sounds.BeepCount(), 1);
        for (qsizetype i = 0; i < kept.size(); ++i)
            EXPECT_EQ(LogicFileBytes(kept[i]), before[i]) << kept[i].toStdString();
        const QStringList userFiles = QDir(area.Logic("user", "Indica", QString())).entryList(QDir::Files | QDir::Hidden);
        // In the last case the user's copy was there beforehand and must be the one file in the
        // folder; the first three cases leave it empty. Any other name would be a temporary file
        // left behind.
        EXPECT_TRUE(userFiles.isEmpty() || userFiles == QStringList{"New_MACD.ind"}) << userFiles.join(' ').toStdString();
    }
}

TEST(LogicFiles, MarketAndNewsCopiesAsPythonReadsThem)
{
    LogicFilesArea area;
    const QString shipped = area.Logic("sys", "Market", QStringLiteral("재무.ind"));
    // The second section holds a Title key as well. The save writes Title=0 for the financial
    // section, so a Title of 1 still standing under PRICE_YSCALE shows that the write stayed
    // within its own section.
    LogicFilesArea::WriteCp949(shipped, QStringLiteral("[FINANCIAL_YSCALE]\r\nDataGubun=3\r\nSUBDB_Name1=매출액\r\n"
                                                       "[PRICE_YSCALE]\r\nTitle=1\r\n"));
    const QByteArray shippedBytes = LogicFileBytes(shipped);
    const QString copy = area.Logic("user", "Market", QStringLiteral("New_재무.ind"));

    tagLogicIndicaMarketDB record = MarketRecord("재무", 6, 3, 2);
    area.Chain().ChangeLogicMarketDB(&record, 0);
    EXPECT_FALSE(QFile::exists(copy)) << "apply alone writes nothing";

    // The first save starts from the shipped file.
    area.Chain().ChangeLogicMarketDB(&record, 1);
    IniSections file = IniByPython(copy);
    EXPECT_EQ(file.value(QStringLiteral("PRICE_YSCALE")), (IniKeys{{"Title", "1"}}));
    const IniKeys financial = file.value(QStringLiteral("FINANCIAL_YSCALE"));
    EXPECT_EQ(IniKeyNames(financial),
              (QStringList{"DataGubun", "SUBDB_Name1", "FloatPoint", "Title", "TitleObjDsp", "Calc", "SUBDB_CNT",
                           "SUBDB_Color1", "SUBDB_Style1", "SUBDB_Weight1", "SUBDB_DrawType1", "SUBDB_SubType1",
                           "SUBDB_SubType21", "SUBDB_Color2", "SUBDB_Style2", "SUBDB_Weight2", "SUBDB_DrawType2",
                           "SUBDB_SubType2", "SUBDB_SubType22", "SUBDB_Color3", "SUBDB_Style3", "SUBDB_Weight3",
                           "SUBDB_DrawType3", "SUBDB_SubType3", "SUBDB_SubType23", "BASE_CNT", "BASE_Type1",
                           "BASE_Value1", "BASE_Calc1", "BASE_Color1", "BASE_Style1", "BASE_Weight1", "BASE_Type2",
                           "BASE_Value2", "BASE_Calc2", "BASE_Color2", "BASE_Style2", "BASE_Weight2"}));
    EXPECT_EQ(IniValue(financial, QStringLiteral("SUBDB_Name1")), QStringLiteral("매출액"));
    EXPECT_EQ(IniValue(financial, QStringLiteral("Calc")), QStringLiteral("4"));
    EXPECT_EQ(IniValue(financial, QStringLiteral("SUBDB_Color3")), QStringLiteral("258"));
    EXPECT_EQ(IniValue(financial, QStringLiteral("SUBDB_SubType23")), QStringLiteral("8"));
    EXPECT_EQ(IniValue(financial, QStringLiteral("BASE_Value2")), QStringLiteral("1.500000"));

    // A second save goes over the copy: fewer lines leave the higher ones, no base lines
    // leave no "BASE_" key.
    record.nLineCount = 1;
    record.nBaseCount = 0;
    record.nDecimal = 4;
    area.Chain().ChangeLogicMarketDB(&record, 1);
    file = IniByPython(copy);
    const IniKeys resaved = file.value(QStringLiteral("FINANCIAL_YSCALE"));
    EXPECT_EQ(IniValue(resaved, QStringLiteral("FloatPoint")), QStringLiteral("4"));
    EXPECT_EQ(IniValue(resaved, QStringLiteral("SUBDB_CNT")), QStringLiteral("1"));
    EXPECT_EQ(IniValue(resaved, QStringLiteral("SUBDB_Color3")), QStringLiteral("258"));
    // The prefix covers BASE_CNT too: with no base lines even the count is taken out rather than
    // written as 0.
    for (const QString& key : IniKeyNames(resaved))
        EXPECT_FALSE(key.startsWith(QStringLiteral("BASE_"))) << key.toStdString();

    // A statistic keeps its period value and no "Calc"; its copy lies in the indicator folder
    // and, without a shipped file, holds only this save's keys.
    const tagLogicIndicaMarketDB covariance = MarketRecord("Cov", 11, 1, 0);
    area.Chain().ChangeLogicMarketDB(&covariance, 1);
    const IniSections statistic = IniByPython(area.Logic("user", "Indica", QStringLiteral("New_Cov.ind")));
    EXPECT_EQ(statistic.keys(), QStringList{"COVAR_YSCALE"});
    const IniKeys cov = statistic.value(QStringLiteral("COVAR_YSCALE"));
    // The period value is the record's dSpread1, 20.0, again with six decimals.
    EXPECT_EQ(IniValue(cov, QStringLiteral("VAR_Value1")), QStringLiteral("20.000000"));
    EXPECT_FALSE(IniKeyNames(cov).contains(QStringLiteral("Calc")));

    // Scales without definition files, and names that leave the folder, write nothing.
    const tagLogicIndicaMarketDB logic = MarketRecord("Logic", 2, 1, 0);
    area.Chain().ChangeLogicMarketDB(&logic, 1);
    const tagLogicIndicaMarketDB escaping = MarketRecord("../../escape", 6, 1, 0);
    area.Chain().ChangeLogicMarketDB(&escaping, 1);
    // This listing has to come before the news save further down, which adds a second file to the
    // same folder.
    EXPECT_EQ(QDir(area.Logic("user", "Market", QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"New_재무.ind"});
    EXPECT_FALSE(QFile::exists(area.root.filePath(QStringLiteral("escape.ind"))));
    EXPECT_FALSE(QFile::exists(area.root.filePath(QStringLiteral("New_escape.ind"))));

    // The news notice goes to its user copy, made from the shipped file.
    const QString news = area.Logic("sys", "Market", QStringLiteral("뉴스.ind"));
    // TRCode has no field in the notice record, so finding it in the user's copy shows that the
    // copy began from this file; Title changes from 1 to 0.
    LogicFilesArea::WriteCp949(news, QStringLiteral("[NEWSNOTICE_YSCALE]\r\nTRCode=12\r\nTitle=1\r\n"));
    const QByteArray newsBytes = LogicFileBytes(news);
    tagNewsNoticeInfo notice;
    notice.strName = QStringLiteral("뉴스");
    notice.bShowTitle = 0;
    notice.bShowCount = 2;
    notice.bFill = 0x00FFFF;
    notice.crColor = 0x008000;
    notice.nDrawType = 1;
    area.Chain().ChangeLogicNewsInfo(&notice, 0);
    EXPECT_FALSE(QFile::exists(area.Logic("user", "Market", QStringLiteral("New_뉴스.ind"))));
    area.Chain().ChangeLogicNewsInfo(&notice, 1);
    // The whole section is compared, so an extra or missing key fails as well. The colours are
    // decimal again: 0x008000 is 32768 and 0x00FFFF is 65535.
    EXPECT_EQ(IniByPython(area.Logic("user", "Market", QStringLiteral("New_뉴스.ind"))).value("NEWSNOTICE_YSCALE"),
              (IniKeys{{"TRCode", "12"}, {"Title", "0"}, {"SUBDB_Color1", "32768"}, {"FillColor", "65535"},
                       {"CountSize", "2"}, {"DrawType", "1"}}));

    EXPECT_EQ(LogicFileBytes(shipped), shippedBytes);
    EXPECT_EQ(LogicFileBytes(news), newsBytes);
}

TEST(LogicFiles, AMarketCopyThatCannotBeWrittenStaysAsItWas)
{
    LogicFilesArea area;
    const QString shipped = area.Logic("sys", "Market", QStringLiteral("재무.ind"));
    LogicFilesArea::WriteCp949(shipped, QStringLiteral("[FINANCIAL_YSCALE]\r\nDataGubun=3\r\n"));
    const QString copy = area.Logic("user", "Market", QStringLiteral("New_재무.ind"));
    // The copy differs from what the save would write, for instance in FloatPoint, which is 1 here
    // and 2 in the record, so even a partly finished write would change the bytes.
    LogicFilesArea::WriteCp949(copy, QStringLiteral("[FINANCIAL_YSCALE]\r\nDataGubun=3\r\nFloatPoint=1\r\n"));
    const QByteArray before = LogicFileBytes(copy);
    const QString folder = area.Logic("user", "Market", QString());
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The largest record makes the text long: six keys for each of 5 lines and 20 base lines are
    // 150 keys. That takes it well past the size limit of 200 used below when the test runs as
    // root.
    const tagLogicIndicaMarketDB record = MarketRecord("재무", 6, 5, 20);
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (geteuid() == 0)
            limit = std::make_unique<FileSizeLimit>(200);
        area.Chain().ChangeLogicMarketDB(&record, 1);
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(LogicFileBytes(copy), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"New_재무.ind"})
        << "no temporary file is left";
}

TEST(LogicFiles, IssueAndSwingSettingsComeBackThroughTheirReaders)
{
    LogicFilesArea area;
    // The local folder is kept in the form GetPath_Local gives. The settings readers take paths
    // built from it as they are, while Qt and Python need them passed through ResolvePath first.
    const QString local = GetPath_Local(area.User(), QStringLiteral("0501"));
    tagIssueInfo issue;
    issue.Title = 0;
    issue.StringSize = 14;
    issue.FontName = QStringLiteral("바탕");
    issue.Show = {1, 0, 1};
    issue.BACK_Color = {0x010101, 0x020202, 0x030303};
    issue.DrawYPos = {2, 1, 0};
    tagSwingPointInfo swing;
    swing.CalcType = 1;
    swing.SwingValue = 2.5;
    swing.SwingColor2 = 0x00FF00;
    swing.UserPeriod = 9;
    swing.HighLow = 0;

    area.Chain().ChangeLogicIssueInfo(&issue, 0);
    area.Chain().ChangeLogicSwingPoint(&swing, -1);
    EXPECT_FALSE(QFile::exists(ResolvePath(IssueSettingsFile(local))));
    EXPECT_FALSE(QFile::exists(ResolvePath(SwingPointSettingsFile(local))));

    area.Chain().ChangeLogicIssueInfo(&issue, 1);
    area.Chain().ChangeLogicSwingPoint(&swing, 1);
    const IniSections issues = IniByPython(ResolvePath(IssueSettingsFile(local)));
    // The three kinds of mark are numbered from 0 here, five keys to each, unlike the market
    // files, whose lines and base lines count from 1.
    EXPECT_EQ(IniKeyNames(issues.value(QStringLiteral("ISSUEINFO"))),
              (QStringList{"Title", "DateTime", "MaxMin", "StringSize", "FontName", "FontSize", "FontWeight",
                           "FontItalic", "Show0", "BACK_Color0", "TEXT_Color0", "Fill0", "DrawYPos0", "Show1",
                           "BACK_Color1", "TEXT_Color1", "Fill1", "DrawYPos1", "Show2", "BACK_Color2", "TEXT_Color2",
                           "Fill2", "DrawYPos2"}));
    const IniKeys swings = IniByPython(ResolvePath(SwingPointSettingsFile(local))).value(QStringLiteral("SWINGPOINT"));
    EXPECT_EQ(IniKeyNames(swings),
              (QStringList{"CalcType", "SwingTitle", "SwingValue", "SwingColor1", "SwingColor2", "SwingDraw1",
                           "SwingDraw2", "AutoTrend", "Value", "Ratio", "LineColor1", "LineColor2", "LineStyle1",
                           "LineStyle2", "SwingPeriod", "UserPeriod", "Trend", "HighLow"}));
    // The swing value is written with three decimals, not with six as in the market files; 2.5
    // survives that unchanged, so it can be compared exactly after reading.
    EXPECT_EQ(IniValue(swings, QStringLiteral("SwingValue")), QStringLiteral("2.500"));

    // The files now go through the program's own readers. The lists are compared whole, and the
    // colours and Y positions differ from entry to entry, so values swapped between the kinds
    // would show.
    const tagIssueInfo readIssue = ReadIssueSettings(IssueSettingsFile(local));
    EXPECT_EQ(readIssue.Title, 0);
    EXPECT_EQ(readIssue.StringSize, 14);
    EXPECT_EQ(readIssue.FontName, QStringLiteral("바탕"));
    EXPECT_EQ(readIssue.Show, issue.Show);
    EXPECT_EQ(readIssue.BACK_Color, issue.BACK_Color);
    EXPECT_EQ(readIssue.DrawYPos, issue.DrawYPos);
    const tagSwingPointInfo readSwing = ReadSwingPointSettings(SwingPointSettingsFile(local));
    EXPECT_EQ(readSwing.CalcType, 1);
    EXPECT_EQ(readSwing.SwingValue, 2.5);
    EXPECT_EQ(readSwing.SwingColor2, 0x00FF00u);
    EXPECT_EQ(readSwing.UserPeriod, 9);
    EXPECT_EQ(readSwing.HighLow, 0);
}

// One of the pane's two mark settings as the record, the area's writer and the file's reader
// give it: the swing points' user period or the issue marks' text size.
namespace {
struct LogicFilesMarkSetting {
    const char* name;
    // This flag picks the member, writer and reader used below, so it has to agree with the file,
    // section and key given in the same table row.
    bool swing;
    QString (*file)(const QString& localFolder);
    const char* section;
    const char* key;

    int Recorded(const CProperty_DRAW& d) const { return swing ? d.m_swing.UserPeriod : d.m_issue.StringSize; }
    void WriteByArea(CBlockChain& chain, int value) const
    {
        tagSwingPointInfo swingInfo;
        tagIssueInfo issueInfo;
        // Both records take the value but only the one chosen by the flag is written; its other
        // fields go into the file with their defaults.
        swingInfo.UserPeriod = issueInfo.StringSize = value;
        if (swing)
            chain.ChangeLogicSwingPoint(&swingInfo, 1);
        else
            chain.ChangeLogicIssueInfo(&issueInfo, 1);
    }
    int Read(const QString& path) const
    {
        return swing ? ReadSwingPointSettings(path).UserPeriod : ReadIssueSettings(path).StringSize;
    }
};
} // namespace

// The chart's record takes the swing-point and issue-mark settings from their files while the
// pane does not show the marks. Inside a reading scope each file is read once, so a change
// another program makes is not seen, but a file the area writes is read again; once the scope
// closes, the files are read as they are.
TEST(LogicFiles, AReadingScopeReadsTheMarkSettingsOnceAndAgainAfterTheAreaWritesThem)
{
    const LogicFilesMarkSetting settings[] = {
        {"swing points", true, &SwingPointSettingsFile, "SWINGPOINT", "UserPeriod"},
        {"issue marks", false, &IssueSettingsFile, "ISSUEINFO", "StringSize"},
    };
    for (const LogicFilesMarkSetting& setting : settings) {
        SCOPED_TRACE(setting.name);
        LogicFilesArea area;
        const QString path = setting.file(GetPath_Local(area.User(), QStringLiteral("0501")));
        const auto writeOutside = [&](int value) {
            ASSERT_TRUE(WritePrivateProfileString(QLatin1String(setting.section), QLatin1String(setting.key),
                                                  QString::number(value), path));
        };
        // Another program's write: the same key changed, the bytes put in place without this
        // process's writers (which tell an open scope of what they write).
        const auto writeByOtherProgram = [&](int value) {
            // The change is made in a side file, so the profile writer sees that other path and
            // not the settings file. The result is then copied over the settings file with plain
            // file access. The settings file must already exist, and an old side file is removed
            // first because QFile::copy does not overwrite.
            const QString copy = ResolvePath(path) + QStringLiteral(".other");
            QFile::remove(copy);
            ASSERT_TRUE(QFile::copy(ResolvePath(path), copy));
            ASSERT_TRUE(WritePrivateProfileString(QLatin1String(setting.section), QLatin1String(setting.key),
                                                  QString::number(value), copy));
            QFile from(copy);
            QFile to(ResolvePath(path));
            ASSERT_TRUE(from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_GT(to.write(from.readAll()), 0);
        };
        // A new record is filled on each call, so the value returned comes from this call and not
        // from an earlier one.
        const auto recorded = [&] {
            CProperty_BASE record;
            area.Chain().GetChtGlobalProperty(&record, -1, 0);
            return setting.Recorded(record.m_draw);
        };
        writeOutside(7);
        {
            // The values are all different, so each one names its source. The first query reads 7
            // from the file; after the outside write the file holds 8, but both the record and the
            // reader still give 7. The area's own write of 9 makes the file be read again.
            const ANALToolSettingsReading reading;
            EXPECT_EQ(recorded(), 7);
            writeByOtherProgram(8);
            EXPECT_EQ(recorded(), 7);
            EXPECT_EQ(setting.Read(path), 7);
            setting.WriteByArea(area.Chain(), 9);
            EXPECT_EQ(setting.Read(path), 9);
        }
        // The scope has ended with 9 as the last value read in it, so reading 10 here shows that
        // nothing is held over from it.
        writeOutside(10);
        EXPECT_EQ(setting.Read(path), 10);
    }
}

// The task bar's search over the definition lists of its folders, the numbers a found name
// is added with, and the rows of its chart-type folder.

#include "TaskChartTypeRows.h"
#include "TaskListFiles.h"
#include "TaskSearch.h"

#include "ChartKernel/DBSubINDICA.h"

#include "platform/Archive.h"

#include <QTemporaryDir>

namespace {

// Each test gets its own temporary folder with lists for indicators, signals, patterns, strategies
// and market data, and a scope that points at them. Tests may change the scope's flags or
// overwrite a list without affecting one another.
class TaskBarSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        scope.sysPath = dir.path() + QStringLiteral("/Sys");
        scope.userPath = dir.path() + QStringLiteral("/User");
        scope.folders = {0, 1, 2, 3, 4, 5, 10};
        // "Scale2=4,2" files one indicator under two categories. It stays hidden until the
        // industry flag is set, so one restricted category is enough to hide it even though 4
        // alone is shown.
        WriteTaskListFile(scope.sysPath + QStringLiteral("/Logic/Indica/New_indica.dat"),
                          // Scale numbers are the indicators' categories, each filed under its
                          // folder of the names page: 1 volume, 2 sector, 3 derivatives, 4 momentum.
                          QStringLiteral("[System]\nCount=7\nName0=MACD\nScale0=4\nName1=OBV\nScale1=1\n"
                                         "Name2=업종지표\nScale2=4,2\nName3=파생지표\nScale3=3\n"
                                         "Name4=거래대금\nScale4=1\nName5=미결제약정\nScale5=5\n"
                                         "Name6=재무지표\nScale6=8\n"),
                          "utf-16-le");
        // The user's "obv" differs from the system's "OBV" only in case, and neither user entry
        // has a scale. That lets the cases tell apart a row hidden by its category from a user
        // row, which has none.
        WriteTaskListFile(scope.userPath + QStringLiteral("/Logic/Indica/New_indica.dat"),
                          QStringLiteral("[User]\nCount=2\nName0=obv\nName1=MyMacd\n"));
        // Both signals carry scale 0, so the scale cannot be what separates them when the volume
        // signal is left out for an FX order chart.
        WriteTaskListFile(scope.sysPath + QStringLiteral("/Logic/Signal/New_Signal.dat"),
                          QStringLiteral("[System]\nCount=2\nName0=MACD골든크로스\nScale0=0\nName1=거래량급증\nScale1=0\n"));
        WriteTaskListFile(scope.sysPath + QStringLiteral("/Logic/Pattern/New_Pattern.dat"),
                          QStringLiteral("[System]\nCount=1\nName0=망치형\nScale0=0\n"));
        WriteTaskListFile(scope.sysPath + QStringLiteral("/Logic/Optimize/New_Optimize.dat"),
                          QStringLiteral("[System]\nCount=2\nName0=MACD전략\nName1=VR기준값돌파\n"));
        // Market names sit one level deeper: [Category] lists section names, and each such section
        // lists its items. A found item is named by section and item joined with an underscore, as
        // in 투자자_외국인MACD, while items of [System] stand without a prefix.
        WriteTaskListFile(scope.sysPath + QStringLiteral("/Logic/Market/New_Markets.dat"),
                          QStringLiteral("[Category]\nCount=1\nCate0=투자자\n[투자자]\nCount=2\nName0=외국인MACD\n"
                                         "Name1=기관\n[System]\nCount=1\nName0=프로그램\n"));
    }
    // Kind and name are put in one string, so a row with the right name but the wrong kind fails
    // too.
    QStringList Names(const QString& text) const
    {
        QStringList names;
        for (const TaskSearchRow& row : SearchTaskItems(scope, text))
            names.append(QStringLiteral("%1:%2").arg(row.kind).arg(row.name));
        return names;
    }
    QTemporaryDir dir;
    TaskSearchScope scope;
};

} // namespace

TEST_F(TaskBarSearch, TextFlagsAndFoldersGiveRows)
{
    // An fxOrder of -1 stands for a normal chart, while 0 and 1 are the FX order charts. The
    // remaining fields are copied straight into the scope.
    struct Case {
        const char* name;
        QString text;
        int fxOrder, industry, derive, tr;
        QList<int> folders;
        QStringList rows;
    };
    // Take "지표" in folder 1: it matches 업종지표, 파생지표 and 재무지표. With both flags at 0 only 재무지표 is
    // left; with both at 1 all three appear; screen 3401 then removes 파생지표 again although its flag
    // is still set.
    const Case cases[] = {
        {"lower-case substring, folder order, spelling kept", QStringLiteral("macd"), -1, 0, 0, 0, {0, 1, 2, 3, 4, 5},
         {"2:MACD", "2:MyMacd", "9:MACD골든크로스", "8:MACD전략", "4:투자자_외국인MACD"}},
        {"the folder list's order decides", QStringLiteral("MACD"), -1, 0, 0, 0, {4, 1},
         {"8:MACD전략", "2:MACD", "2:MyMacd"}},
        {"a folder listed twice lists twice", QStringLiteral("Macd골"), -1, 0, 0, 0, {2, 2},
         {"9:MACD골든크로스", "9:MACD골든크로스"}},
        {"built-in comparison indicators in any case", QStringLiteral("sPREAD"), -1, 0, 0, 0, {1}, {"2:Spread"}},
        {"categories hidden unless asked for", QStringLiteral("지표"), -1, 0, 0, 0, {1}, {"2:재무지표"}},
        {"industry and derivative when asked for", QStringLiteral("지표"), -1, 1, 1, 0, {1},
         {"2:업종지표", "2:파생지표", "2:재무지표"}},
        {"a global screen hides derivatives and open interest", QStringLiteral("지표"), -1, 1, 1, 3401, {1},
         {"2:업종지표", "2:재무지표"}},
        {"trading value never", QStringLiteral("거래대금"), -1, 0, 0, 0, {1}, {}},
        {"open interest on a home screen", QStringLiteral("미결제"), -1, 0, 0, 0, {1}, {"2:미결제약정"}},
        {"FX order chart: the volume folder left out, user names kept", QStringLiteral("o"), 0, 1, 1, 0, {1},
         {"2:CrossRate", "2:obv"}},
        {"FX order chart: volume signals and strategies", QStringLiteral("거래량"), 1, 0, 0, 0, {2, 4}, {}},
        {"FX order chart keeps the others", QStringLiteral("전략"), 1, 0, 0, 0, {4}, {"8:MACD전략"}},
        {"normal chart keeps volume strategies", QStringLiteral("VR"), -1, 0, 0, 0, {4}, {"8:VR기준값돌파"}},
        {"market categories then the System section", QStringLiteral("프로그램"), -1, 0, 0, 0, {5}, {"4:프로그램"}},
        {"folders without a search", QStringLiteral("a"), -1, 0, 0, 0, {0, 6, 9, 13}, {}},
    };
    // All five settings are assigned for every case because the scope outlives the loop pass; one
    // left out would carry over from the case before.
    for (const Case& c : cases) {
        scope.fxOrder = c.fxOrder;
        scope.industry = c.industry;
        scope.derive = c.derive;
        scope.trNumber = c.tr;
        scope.folders = c.folders;
        EXPECT_EQ(Names(c.text).join(QLatin1Char(' ')).toStdString(), c.rows.join(QLatin1Char(' ')).toStdString())
            << c.name;
    }
}

TEST_F(TaskBarSearch, FoundNamesResolveToTheirNumbers)
{
    // The stored category differs on purpose from the list's scale: MACD is listed with Scale0=4
    // but its file says 2. The expected number 2 shows that it comes from the definition file and
    // not from the list.
    CDBSubINDICA macd;
    macd.m_category = 2;
    ASSERT_TRUE(WriteArchiveFile(scope.sysPath + QStringLiteral("/Logic/Indica/MACD.ind"), macd));
    CDBSubINDICA mine;
    mine.m_category = 3;
    ASSERT_TRUE(WriteArchiveFile(scope.userPath + QStringLiteral("/Logic/Indica/MyMacd.ind"), mine));

    struct Case {
        const char* name;
        ENObjectKindType kind;
        QString text;
        int number, user;
    };
    // Searching ignores case for built-in names, but resolving them does not: "Spread" gives 9,
    // while "spread" falls through to -1 with the user flag 1, the same result as a name found
    // nowhere.
    const Case cases[] = {
        {"a system indicator's stored type", 2, QStringLiteral("macd"), 2, 0},
        // The user's "obv" is named like the system "OBV": the system one wins, its file is missing.
        {"system file missing, the user one has none either", 2, QStringLiteral("obv"), -1, 1},
        {"the user's indicator", 2, QStringLiteral("MyMacd"), 3, 1},
        {"a built-in spelled exactly", 2, QStringLiteral("Spread"), 9, 0},
        {"a built-in in other case", 2, QStringLiteral("spread"), -1, 1},
        {"market data is indicator 6", 4, QStringLiteral("투자자_외국인MACD"), 6, 7},
        {"a system signal keeps -1", 9, QStringLiteral("MACD골든크로스"), -1, 0},
        {"nowhere", 8, QStringLiteral("없는전략"), -1, 1},
    };
    for (const Case& c : cases) {
        // 7 is a marker that no look-up writes. The market data case expects it back, which shows
        // that the flag is left untouched there, so a caller has to give it a value first.
        int user = 7;
        EXPECT_EQ(ResolveTaskItem(scope, c.kind, c.text, &user), c.number) << c.name;
        EXPECT_EQ(user, c.user) << c.name;
    }

    QString folder;
    // The result is a position in the given list, not a folder number: indicators belong to folder
    // 1, which stands third in {0, 2, 1}, hence 2. When nothing fits, the result is -1 and the
    // name is emptied, so an earlier folder name does not linger.
    EXPECT_EQ(FindKindFolder({0, 2, 1}, 2, 0, &folder), 2);
    EXPECT_EQ(folder, QStringLiteral("기술적지표"));
    EXPECT_EQ(FindKindFolder({0, 2, 1}, 10, 0, &folder), 1);
    EXPECT_EQ(FindKindFolder({0, 2, 1}, 2, 1, &folder), -1);
    EXPECT_EQ(folder, QString());
}

// A found name whose definition lies in a file of another name ("FName%d") is resolved
// through that file: the entry read from the library's list must stay valid after the
// temporary list it came from is gone (the sanitizer build shows a read of the freed list).
TEST_F(TaskBarSearch, FileNamesResolveAfterTheirTemporaryListIsFreed)
{
    // This replaces the indicator list written by SetUp; the other lists stay as they were.
    WriteTaskListFile(scope.sysPath + QStringLiteral("/Logic/Indica/New_indica.dat"),
                      QStringLiteral("[System]\nCount=3\nName0=가격이동평균\nFName0=PriceMovingAverage\nScale0=0\n"
                                     "Name1=Long Name Of An Indicator Kept On The Heap\nFName1=LongNamedIndicatorFile\n"
                                     "Scale1=0\nName2=NoFile\nFName2=\nScale2=0\n"),
                      "utf-16-le");
    WriteTaskListFile(scope.sysPath + QStringLiteral("/Logic/Fill/New_Fill.dat"),
                      QStringLiteral("[System]\nCount=1\nName0=구름대\nFName0=CloudFill\nScale0=0\n"));
    // The categories 4, 6 and 7 differ from each other and from the scale 0 in the list, so the
    // number returned tells which file was opened. No file is written for the fill, which is how
    // its -1 comes about.
    const struct {
        QString file;
        int category;
    } files[] = {{QStringLiteral("/Logic/Indica/PriceMovingAverage.ind"), 4},
                 {QStringLiteral("/Logic/Indica/LongNamedIndicatorFile.ind"), 6},
                 {QStringLiteral("/Logic/Indica/NoFile.ind"), 7}};
    for (const auto& f : files) {
        CDBSubINDICA record;
        record.m_category = f.category;
        ASSERT_TRUE(WriteArchiveFile(scope.sysPath + f.file, record));
    }
    struct Case {
        const char* name;
        ENObjectKindType kind;
        QString text;
        int number, user;
    };
    const Case cases[] = {
        {"a Korean name read from its own file", 2, QStringLiteral("가격이동평균"), 4, 0},
        {"a long name, its file name longer than the short-string room", 2,
         QStringLiteral("long name of an indicator kept on the heap"), 6, 0},
        {"an empty file name falls back to the name", 2, QStringLiteral("NoFile"), 7, 0},
        {"a fill whose file is missing keeps -1 but is the system's", 12, QStringLiteral("구름대"), -1, 0},
    };
    // Again and again: freed memory is reused by the next look-up's lists.
    for (int round = 0; round < 3; ++round)
        for (const Case& c : cases) {
            // Every case here expects 0, so the marker 7 also catches a look-up that finds the
            // number but forgets to set the flag.
            int user = 7;
            EXPECT_EQ(ResolveTaskItem(scope, c.kind, c.text, &user), c.number) << c.name;
            EXPECT_EQ(user, c.user) << c.name;
        }
}

TEST(TaskBarChartTypes, RowsByFxFlagAndScreen)
{
    // Headings have command id 0 and are shown by their text, all other rows by their id. The
    // rows' own texts are therefore not covered by the table and are checked separately at the
    // end.
    auto texts = [](int fx, int tr) {
        QStringList out;
        for (const TaskChartTypeRow& row : TaskChartTypeRows(fx, tr))
            out.append(row.commandId ? QString::number(row.commandId) : row.text);
        return out.join(QLatin1Char(' '));
    };
    struct Case {
        int fx, tr;
        const char* rows;
    };
    // Against the first case, FX flag 0 drops 504, 505, 512, 515, 542 and the whole last group,
    // and flag 1 keeps only the first group, without 503. The screen number works independently:
    // 5311 removes 503 and 517, and 1411 removes 517 on top of what flag 0 removes.
    const Case cases[] = {
        {-1, 501,
         "기본차트 500 501 502 503 504 505 506 507 508 509 분석차트 510 511 512 513 514 515 516 517 542 중첩차트 32799 32800 "
         "32801 32802 32803 32804 32805"},
        {0, 501, "기본차트 500 501 502 503 506 507 508 509 분석차트 510 511 513 514 516 517"},
        {1, 501, "기본차트 500 501 502 506 507 508 509"},
        {-1, 5311,
         "기본차트 500 501 502 504 505 506 507 508 509 분석차트 510 511 512 513 514 515 516 542 중첩차트 32799 32800 32801 "
         "32802 32803 32804 32805"},
        {0, 1411, "기본차트 500 501 502 503 506 507 508 509 분석차트 510 511 513 514 516"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(c.fx, c.tr), QString::fromUtf8(c.rows)) << c.fx << " " << c.tr;
    const QList<TaskChartTypeRow> rows = TaskChartTypeRows(-1, 0);
    // Index 12 follows from the layout: the first heading is row 0, commands 500 to 509 are rows 1
    // to 10, the second heading is row 11, and 510 comes next. The row after it keeps its doubled
    // ampersand, the form in which menu and label texts write a single one.
    EXPECT_EQ(rows.at(12), (TaskChartTypeRow{QStringLiteral("삼선전환도"), 510}));
    EXPECT_EQ(rows.at(13).text, QStringLiteral("P&&F차트"));
    for (const TaskChartTypeRow& row : rows)
        EXPECT_NE(row.text, QStringLiteral("MarketProfile"));
}

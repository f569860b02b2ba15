// The indicator names, market indicators and user items pages over definition lists in
// both encodings.
#include "TaskIndicaMarks.h"
#include "TaskIndicaNames.h"
#include "TaskIndicaUser.h"
#include "TaskPageTestSupport.h"

#include "ChartDialogs/ItemFiles.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubINDICA.h"

#include "RecordingWindow.h"

#include "platform/MessageBox.h"

#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <unistd.h>

namespace {

// The folder texts of a tree and each folder's entries: "가격지표: A, B".
QStringList TreeRows(const QTreeWidget* tree)
{
    // A folder without entries is kept as its name, a colon and a space. The tests therefore see
    // empty folders as well as missing ones.
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* folder = tree->topLevelItem(i);
        QStringList entries;
        for (int j = 0; j < folder->childCount(); ++j)
            entries.append(folder->child(j)->text(0));
        rows.append(folder->text(0) + QStringLiteral(": ") + entries.join(QStringLiteral(", ")));
    }
    return rows;
}

// The folders a name is filed under, in folder order.
QStringList FoldersOf(const QList<IndicaNamesFolder>& folders, const QString& name)
{
    // Gives one text for each matching entry, so an indicator filed twice in the same folder would
    // show as a repeated name and fail the comparison.
    QStringList found;
    for (const IndicaNamesFolder& folder : folders)
        for (const IndicaNamesEntry& entry : folder.entries)
            if (entry.name == name)
                found.append(folder.text);
    return found;
}

TEST(TaskIndicaNamesPage, ScaleNumbersFileIndicatorsIntoTheirFolders)
{
    // Each case files a single indicator and names the folders it must land in. An empty folder
    // list means that it is left out of the page.
    struct Case {
        const char16_t* name;
        const char* scale;
        IndicaNamesOptions options;
        QStringList folders;
    };
    const IndicaNamesOptions plain;
    IndicaNamesOptions industry;
    industry.industry = 1;
    // Setting 0 is enough to switch the FX rules on. The plain options leave this field at its
    // default, which gives the ordinary page.
    IndicaNamesOptions fx;
    fx.fxOrderChart = 0;
    IndicaNamesOptions derive;
    derive.derive = 1;
    // Copied from the derivative options, so the two differ in the screen number alone. On 3401
    // Basis loses its derivative folder and 미결제약정 loses its price folder.
    IndicaNamesOptions deriveGlobal = derive;
    deriveGlobal.trNumber = 3401;
    // Reading stops at a negative number, so "4,-1,7" keeps 4 and drops 7. Number 2, the sector
    // folder, counts for TRIN only when another number follows it: "2,0" gives two folders, "0,2"
    // just the price folder and "2" none, while ADR is filed with "2" alone. Numbers 10 and 11
    // have no folder. Some results hang on the name too: 일간누적거래대금 is left out although its scale
    // is 0.
    const Case cases[] = {
        {u"MACD", "4,7", plain, {QStringLiteral("모멘텀지표"), QStringLiteral("추세지표")}},
        {u"MACD", "4,-1,7", plain, {QStringLiteral("모멘텀지표")}},
        {u"TRIN", "2,0", industry, {QStringLiteral("가격지표"), QStringLiteral("업종분석지표")}},
        {u"TRIN", "0,2", industry, {QStringLiteral("가격지표")}},
        {u"TRIN", "2", industry, {}},
        {u"ADR", "2", plain, {}},
        {u"ADR", "2", industry, {QStringLiteral("업종분석지표")}},
        {u"X", "10", plain, {}},
        {u"X", "11", plain, {}},
        {u"X", "5", plain, {QStringLiteral("변동성지표")}},
        {u"X", "9", fx, {QStringLiteral("기타지표")}},
        {u"OBV", "1", plain, {QStringLiteral("거래량지표")}},
        {u"OBV", "0", fx, {}},
        {u"Bollinger", "1,6", fx, {}},
        {u"Basis", "3", derive, {QStringLiteral("파생분석지표")}},
        {u"Basis", "3", deriveGlobal, {}},
        {u"미결제약정", "0", deriveGlobal, {}},
        {u"미결제약정", "0", plain, {QStringLiteral("가격지표")}},
        {u"일간누적거래대금", "0", plain, {}},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        // The one-entry list still comes back with the page's other folders and fixed entries, so
        // the result is searched by name instead of being compared whole.
        const QList<IndicaNamesFolder> folders =
            FileIndicaNames({{0, name, QString(), QString::fromLatin1(c.scale)}}, c.options);
        EXPECT_EQ(FoldersOf(folders, name), c.folders) << name.toStdString() << " " << c.scale;
    }
}

TEST(TaskIndicaNamesPage, AnFxChartShowsNeitherComparisonVolumeSectorNorDerivativeFolders)
{
    // Sector and derivative folders are both switched on, so the first check sees the longest
    // folder row and the FX check shows that FX wins over these options.
    IndicaNamesOptions all;
    all.industry = 1;
    all.derive = 1;
    QStringList texts;
    const QList<IndicaNamesFolder> shown = FileIndicaNames({{0, QStringLiteral("A"), {}, QStringLiteral("0")}}, all);
    for (const IndicaNamesFolder& folder : shown)
        texts.append(folder.text);
    EXPECT_EQ(texts, (QStringList{"즐겨찾기", "가격지표", "비교분석지표", "모멘텀지표", "변동성지표", "채널지표", "추세지표",
                                  "시장강도지표", "거래량지표", "기타지표", "업종분석지표", "파생분석지표"}));
    QStringList fixed;
    // Index 2 is the comparison folder. Its entries are built in and not read from a list, and
    // they carry the numbers 9 to 15 that a click later passes on: CrossRate adds with 15.
    for (const IndicaNamesEntry& entry : shown[2].entries)
        fixed.append(QStringLiteral("%1=%2").arg(entry.name).arg(entry.number));
    EXPECT_EQ(fixed, (QStringList{"Spread=9", "상관계수=10", "공분산=11", "결정계수=12", "베타계수=13", "중간값=14",
                                  "CrossRate=15"}));

    // Both 0 and 1 count as an FX chart. Four of the twelve folders go, and the other eight keep
    // their order, even though the indicator list is empty.
    for (const int fxValue : {0, 1}) {
        all.fxOrderChart = fxValue;
        texts.clear();
        for (const IndicaNamesFolder& folder : FileIndicaNames({}, all))
            texts.append(folder.text);
        EXPECT_EQ(texts, (QStringList{"즐겨찾기", "가격지표", "모멘텀지표", "변동성지표", "채널지표", "추세지표",
                                      "시장강도지표", "기타지표"}));
    }
}

// The parameter is the encoding the fixture lists are written in, so each test below must give the
// same result for both.
class TaskPageLists : public ::testing::TestWithParam<FixtureEncoding> {
protected:
    FixtureEncoding Encoding() const { return GetParam(); }
    ChartFolders folders;
};

TEST_P(TaskPageLists, IndicatorListAndFavouritesFillTheNamesPageSorted)
{
    const QString list = folders.SysFile(QStringLiteral("Logic/Indica/New_indica.dat"));
    // The empty Name4 ends the list, so ZZZ is not read although Count is 6. 거래대금 has scale 1, the
    // number of the volume folder, yet the expected tree leaves that folder empty.
    WriteFixture(list,
                 {"[System]", "Count=6", "Name0=RSI", "Scale0=4", "Name1=가격이동평균", "Scale1=0", "Name2=MACD",
                  "Scale2=4,7", "Name3=거래대금", "Scale3=1", "Name4=", "Name5=ZZZ", "Scale5=0"},
                 Encoding());
    // What the page reads is what configparser reads.
    const ParsedIni parsed = ReadByConfigparser(list, Encoding());
    // Checks the fixture with a second reader first, so a wrongly encoded file fails here and is
    // not mistaken for a fault of the page.
    EXPECT_EQ(parsed.value("System").value("Name1"), QStringLiteral("가격이동평균"));
    EXPECT_EQ(parsed.value("System").value("Scale2"), QStringLiteral("4,7"));
    // The shared favourites and the screen's own, one entry present in both.
    WriteBytes(folders.UserFile("ConcernIndica.inf"), IconvEncode({"RSI", "MACD@3"}, Encoding()));
    // The folder name carries the screen number that the page gets below. The two files hold RSI,
    // MACD@3 and RSI, ADX, and the merged folder shows RSI once, which makes three favourites.
    WriteBytes(folders.UserFile("Local0501/ConcernIndica.inf"), IconvEncode({"RSI", "ADX"}, Encoding()));

    CTaskIndicaNames page;
    page.m_strSysPath = folders.sys();
    page.m_strUserPath = folders.user();
    page.m_strTRNumber = QStringLiteral("0501");
    page.InitTaskPage(true);
    // MACD appears under both of its folders because its scale is "4,7". Within a folder the names
    // are sorted, Latin before Korean, so the comparison entries no longer follow their numbers.
    EXPECT_EQ(TreeRows(page.Tree()),
              (QStringList{"즐겨찾기: ADX, MACD@3, RSI", "가격지표: 가격이동평균",
                           "비교분석지표: CrossRate, Spread, 결정계수, 공분산, 베타계수, 상관계수, 중간값",
                           "모멘텀지표: MACD, RSI", "변동성지표: ", "채널지표: ", "추세지표: MACD", "시장강도지표: ",
                           "거래량지표: ", "기타지표: "}));
    // A second fill changes nothing; a reload reads the list again.
    page.InitTaskPage(false);
    // Three favourites, not six: a tree that is already filled is left alone when the page is
    // initialised again.
    EXPECT_EQ(page.FavoriteRoot()->childCount(), 3);
    WriteFixture(list, {"[System]", "Count=1", "Name0=CCI", "Scale0=5"}, Encoding());
    page.ReloadTaskPage();
    EXPECT_EQ(TreeRows(page.Tree()).at(4), QStringLiteral("변동성지표: CCI"));
    // A list that counts entries but whose first name is empty still gives the fixed entries
    // and the favourites; a count of 0 gives the folders only.
    const struct {
        const char* count;
        const char* favourites;
        const char* compare;
    } lists[] = {{"Count=2", "즐겨찾기: ADX, MACD@3, RSI",
                  "비교분석지표: CrossRate, Spread, 결정계수, 공분산, 베타계수, 상관계수, 중간값"},
                 {"Count=0", "즐겨찾기: ", "비교분석지표: "}};
    for (const auto& c : lists) {
        // CCI stands behind an empty first name, so neither count may bring it into the tree. Row
        // 4, the folder for its scale 5, has to stay empty both times.
        WriteFixture(list, {"[System]", c.count, "Name0=", "Name1=CCI", "Scale1=5"}, Encoding());
        page.ReloadTaskPage();
        const QStringList rows = TreeRows(page.Tree());
        // The rows are picked by index below, so a tree that is too short must stop the test here,
        // before at() reaches past the end.
        ASSERT_GE(rows.size(), 5) << c.count;
        EXPECT_EQ(rows.at(0), QString::fromUtf8(c.favourites)) << c.count;
        EXPECT_EQ(rows.at(2), QString::fromUtf8(c.compare)) << c.count;
        EXPECT_EQ(rows.at(4), QStringLiteral("변동성지표: ")) << c.count;
    }
}

TEST_P(TaskPageLists, MarketListGivesEveryCategoryAndNewsNumbers)
{
    // Four categories get a section with series, and the other twenty exist by name only. They
    // must still be returned, which gives the 24 checked below.
    QStringList lines{"[Category]", "Count=24", "Cate0=투자자", "Cate1=뉴스", "Cate2=뉴스공시", "Cate3=해외뉴스"};
    for (int i = 4; i < 24; ++i)
        lines.append(QStringLiteral("Cate%1=C%1").arg(i));
    // Both spellings, 스프레드 and 스프래드, are in the list to show that the page drops them. 외국인 and 기관
    // remain.
    lines += QStringList{"[투자자]", "Count=4", "Name0=외국인", "Name1=스프레드", "Name2=스프래드", "Name3=기관",
                         "[뉴스]", "Count=1", "Name0=종합", "[뉴스공시]", "Count=1", "Name0=공시", "[해외뉴스]",
                         "Count=1", "Name0=미국"};
    const QString list = folders.SysFile(QStringLiteral("Logic/Market/New_Markets.dat"));
    WriteFixture(list, lines, Encoding());
    EXPECT_EQ(ReadByConfigparser(list, Encoding()).value("투자자").value("Name3"), QStringLiteral("기관"));
    WriteFixture(folders.SysFile(QStringLiteral("Logic/Market/New_Global_Markets.dat")),
                 {"[Category]", "Count=1", "Cate0=해외", "[해외]", "Count=1", "Name0=CME"}, Encoding());

    const QList<MarketPageCategory> page = ReadMarketPage(folders.sys(), 501);
    ASSERT_EQ(page.size(), 24); // more than the 20 the old page had room for
    QStringList rows;
    // Only the first four categories are spelled out, since the rest have no series in the file.
    for (int i = 0; i < 4; ++i) {
        QStringList series;
        for (const MarketPageSeries& s : page[i].series)
            series.append(QStringLiteral("%1=%2").arg(s.name).arg(s.number));
        rows.append(page[i].name + QStringLiteral(": ") + series.join(QStringLiteral(", ")));
    }
    // Series of 뉴스 and 뉴스공시 get number 7 and the others here get 6. Having 뉴스 somewhere in the
    // name is not enough: 해외뉴스 stays at 6.
    EXPECT_EQ(rows, (QStringList{"투자자: 외국인=6, 기관=6", "뉴스: 종합=7", "뉴스공시: 공시=7", "해외뉴스: 미국=6"}));
    // These screens read the global list in place of the ordinary one. A single category named 해외
    // proves that the two lists are not merged.
    for (const int screen : {3401, 3403, 3404, 3405}) {
        const QList<MarketPageCategory> global = ReadMarketPage(folders.sys(), screen);
        ASSERT_EQ(global.size(), 1);
        EXPECT_EQ(global[0].name, QStringLiteral("해외"));
    }
}

TEST_P(TaskPageLists, UserPageListsTheUsersItemsByKindWithStrategiesOnTradingScreens)
{
    WriteFixture(folders.UserFile(QStringLiteral("Logic/Indica/New_indica.dat")),
                 {"[User]", "Count=3", "Name0=내지표", "Name1=MyB", "Name2=MyA"}, Encoding());
    // The empty Name1 ends the signal list, so S3 is not shown despite the count of 3.
    WriteFixture(folders.UserFile(QStringLiteral("Logic/Signal/New_Signal.dat")),
                 {"[User]", "Count=3", "Name0=S1", "Name1=", "Name2=S3"}, Encoding());
    WriteFixture(folders.UserFile(QStringLiteral("Logic/Optimize/New_Optimize.dat")),
                 {"[User]", "Count=1", "Name0=Plan"}, Encoding());
    EXPECT_EQ(ReadByConfigparser(folders.UserFile(QStringLiteral("Logic/Indica/New_indica.dat")), Encoding())
                  .value("User")
                  .value("Name0"),
              QStringLiteral("내지표"));
    CTaskIndicaUser page;
    page.m_strSysPath = folders.sys();
    page.m_strUserPath = folders.user();
    // A trading screen, so the strategy folder appears in second place. It has to be set before
    // the fill, which builds the folders from it.
    page.m_strTRNumber = QStringLiteral("1413");
    page.InitTaskPage(true);
    EXPECT_EQ(TreeRows(page.Tree()), (QStringList{"지표: MyA, MyB, 내지표", "전략: Plan", "신호: S1", "패턴: ",
                                                  "구간: ", "채움: "}));
    for (const char* screen : {"0501", "1404", "3401", ""}) {
        page.m_strTRNumber = QString::fromLatin1(screen);
        page.ReloadTaskPage();
        // Without the strategy folder the signals move up to index 1, so finding them there proves
        // that the folder is gone.
        EXPECT_EQ(TreeRows(page.Tree()).at(1), QStringLiteral("신호: S1")) << screen;
    }
}

// Every TEST_P of the suite runs once for each encoding. The names given here end up in the test
// names, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Encodings, TaskPageLists, ::testing::Values(FixtureEncoding::Cp949, FixtureEncoding::Utf16),
                         [](const auto& info) {
                             return info.param == FixtureEncoding::Utf16 ? std::string("Utf16le")
                                                                         : std::string("Cp949");
                         });

// ASSERT_EQ returns from the function it stands in, so this helper must return void. A failed save
// is reported but does not stop the calling test.
void SaveIndicator(const QString& path, int category)
{
    CDBSubINDICA record;
    record.m_category = category;
    ASSERT_EQ(SaveItemRecord(path, record), ItemFileStatus::Ok);
}

TEST(TaskUserPage, ItemFileTypesAreReadMissingDamagedAndUnreadableApart)
{
    ChartFolders folders;
    const QString indica = folders.UserFile(QStringLiteral("Logic/Indica/"));
    QDir().mkpath(indica);
    SaveIndicator(indica + "Good.ind", 7);
    // The length is given because these are raw bytes: two control bytes and the seven letters of
    // "garbage" make 9, without the terminating zero.
    WriteBytes(indica + "Broken.ind", QByteArray("\x01\x02garbage", 9));
    SaveIndicator(indica + "Locked.ind", 7);
    // The rights are removed after the save, which needs them itself. The file then holds a good
    // record that cannot be opened, unlike Broken, which opens but cannot be read as a record.
    QFile::setPermissions(indica + "Locked.ind", QFileDevice::Permissions());
    const QString fills = folders.UserFile(QStringLiteral("Logic/Fill/"));
    {
        CDBSubFILL fill;
        fill.m_category = 3;
        QDir().mkpath(fills);
        ASSERT_EQ(SaveItemRecord(fills + "F.fll", fill), ItemFileStatus::Ok);
        WriteBytes(fills + "Torn.fll", QByteArray("\x05junk", 5));
    }
    // The page takes the types as it fills its tree.
    WriteFixture(indica + "New_indica.dat",
                 {"[User]", "Count=4", "Name0=Good", "Name1=Missing", "Name2=Broken", "Name3=Locked"},
                 FixtureEncoding::Cp949);
    // F has a good file, None has no file and Torn has a damaged one, so the fills can be compared
    // with the indicators case by case.
    WriteFixture(fills + "New_Fill.dat", {"[User]", "Count=3", "Name0=F", "Name1=None", "Name2=Torn"},
                 FixtureEncoding::Cp949);
    QStringList boxes;
    // Must be in place before the page is filled, since the damaged file is reported during the
    // fill. Answering IDOK at once keeps a real box from holding up the test.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT type) {
        boxes.append(QStringLiteral("%1 %2").arg(text).arg(type));
        return IDOK;
    });
    CTaskIndicaUser page;
    page.m_strSysPath = folders.sys();
    page.m_strUserPath = folders.user();
    page.InitTaskPage(true);
    // Returns -100 when the folder or the entry is not in the tree, so a missing row cannot pass
    // for an entry whose type is -1.
    const auto numberOf = [&](const QString& folder, const QString& name) {
        QTreeWidgetItem* item = task_page::FindFolder(page.Tree(), folder);
        for (int i = 0; item && i < item->childCount(); ++i)
            if (item->child(i)->text(0) == name)
                return task_page::ItemData(item->child(i));
        return -100;
    };
    // Removed permissions do not hold back root, who reads the stored 7 from Locked. Other users
    // get 4, which differs both from the stored type and from the -1 of a missing or damaged file.
    const bool root = geteuid() == 0; // a root user opens any file
    const struct {
        const char* folder;
        const char* name;
        int number;
    } rows[] = {{"지표", "Good", 7},  {"지표", "Missing", -1}, {"지표", "Broken", -1}, {"지표", "Locked", root ? 7 : 4},
                {"채움", "F", 3},     {"채움", "None", -1},    {"채움", "Torn", -1}};
    for (const auto& row : rows)
        EXPECT_EQ(numberOf(QString::fromUtf8(row.folder), QString::fromUtf8(row.name)), row.number) << row.name;
    // Only the damaged indicator is told, once, as the failed read's message with an OK button.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("%1 %2").arg(ItemFileMessage(ItemFileStatus::OpenError)).arg(MB_OK)});
    // The page's own readers answer the same.
    boxes.clear();
    EXPECT_EQ(page.ReadIndicaType(QStringLiteral("Good")), 7);
    EXPECT_EQ(page.ReadIndicaType(QStringLiteral("Broken")), -1);
    EXPECT_EQ(page.ReadFillType(QStringLiteral("F")), 3);
    EXPECT_EQ(page.ReadFillType(QStringLiteral("Torn")), -1);
    // Four reads give one box: the damaged indicator speaks up again, while the damaged fill
    // returns -1 silently.
    EXPECT_EQ(boxes.size(), 1);
    // The hook holds a reference to the local list of boxes, so it has to be taken out before that
    // list goes out of scope.
    SetMessageBoxHook(previous);
    QFile::setPermissions(indica + "Locked.ind", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(TaskUserPage, AClickAddsWithTheFolderKindAndTheUserFlag)
{
    ChartFolders folders;
    WriteFixture(folders.UserFile(QStringLiteral("Logic/Signal/New_Signal.dat")), {"[User]", "Count=1", "Name0=S1"},
                 FixtureEncoding::Cp949);
    WriteFixture(folders.UserFile(QStringLiteral("Logic/Indica/New_indica.dat")), {"[User]", "Count=1", "Name0=Mine"},
                 FixtureEncoding::Cp949);
    CTaskIndicaUser page;
    page.m_strSysPath = folders.sys();
    page.m_strUserPath = folders.user();
    // The page fills without a chart or a control. Both are set afterwards and matter only once
    // something is clicked.
    page.InitTaskPage(true);
    DropChartWindow chart;
    FakePageControl control;
    page.m_pChartWnd = &chart;
    page.m_pChartCtrl = &control;
    page.show();
    page.Tree()->expandAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Looks the item up by folder and row at each click, so it needs the folder to exist and to be
    // expanded, as was done above.
    const auto click = [&](const QString& folder, int row) {
        QTreeWidgetItem* item = task_page::FindFolder(page.Tree(), folder)->child(row);
        QTest::mouseClick(page.Tree()->viewport(), Qt::LeftButton, {}, page.Tree()->visualItemRect(item).center());
    };
    click(QStringLiteral("신호"), 0);
    click(QStringLiteral("지표"), 0);
    // The folder decides the kind, 9 for signals and 2 for indicators. The last 1 marks a user's
    // item, where the pages of system lists send 0. Mine has no item file, so its number is -1.
    EXPECT_EQ(chart.calls, (QStringList{"add 9 -1 S1 1", "add 2 -1 Mine 1"}));
    // Clicking a folder adds nothing; with synchronised frames the control takes it.
    QTest::mouseClick(page.Tree()->viewport(), Qt::LeftButton, {},
                      page.Tree()->visualItemRect(task_page::FindFolder(page.Tree(), QStringLiteral("신호"))).center());
    control.syncEvent = 1;
    click(QStringLiteral("신호"), 0);
    // Still two calls, so neither the folder click nor the synchronised one reached the chart
    // window.
    EXPECT_EQ(chart.calls.size(), 2);
    EXPECT_EQ(control.added, QStringList{"add 9 -1 S1 1"});
    // Without a chart window or control nothing is dereferenced.
    page.m_pChartWnd = nullptr;
    page.m_pChartCtrl = nullptr;
    // No check follows, because coming back from this click is the test.
    click(QStringLiteral("신호"), 0);
}

TEST(TaskMarketPage, AClickAddsTheCategoryAndSeriesName)
{
    ChartFolders folders;
    // The only series of 뉴스 has an empty name. The category still gets a child that can be
    // clicked, unlike an empty category name, which ends its list.
    WriteFixture(folders.SysFile(QStringLiteral("Logic/Market/New_Markets.dat")),
                 {"[Category]", "Count=2", "Cate0=투자자", "Cate1=뉴스", "[투자자]", "Count=1", "Name0=외국인", "[뉴스]",
                  "Count=1", "Name0="},
                 FixtureEncoding::Utf16);
    CTaskIndicaMarks page;
    page.m_strSysPath = folders.sys();
    DropChartWindow chart;
    page.m_pChartWnd = &chart;
    page.InitTaskPage();
    page.show();
    page.Tree()->expandAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(page.Categories(), (QStringList{"투자자", "뉴스"}));
    // The first of the three clicks lands on a category folder and adds nothing, so two calls are
    // expected.
    for (QTreeWidgetItem* item : {page.Tree()->topLevelItem(0), page.Tree()->topLevelItem(0)->child(0),
                                  page.Tree()->topLevelItem(1)->child(0)})
        QTest::mouseClick(page.Tree()->viewport(), Qt::LeftButton, {}, page.Tree()->visualItemRect(item).center());
    // Category and series are joined with an underscore. With an empty series name the category
    // stands alone, without the underscore, and number 7 is the one used for news.
    EXPECT_EQ(chart.calls, (QStringList{"add 2 6 투자자_외국인 0", "add 2 7 뉴스 0"}));

    // An empty category name ends the list; a filled tree stays until it is reloaded.
    WriteFixture(folders.SysFile(QStringLiteral("Logic/Market/New_Markets.dat")),
                 {"[Category]", "Count=3", "Cate0=A", "Cate1=", "Cate2=C", "[A]", "Count=1", "Name0=a1"},
                 FixtureEncoding::Cp949);
    // The file has already changed, but the tree is filled, so this call must keep the old
    // categories. The reload below then reads A and stops at the empty Cate1, before C.
    page.InitTaskPage();
    EXPECT_EQ(page.Categories(), (QStringList{"투자자", "뉴스"}));
    page.ReloadTaskPage();
    EXPECT_EQ(page.Categories(), QStringList{"A"});
    EXPECT_EQ(page.Tree()->topLevelItemCount(), 1);
}

// A control window that keeps the control events' texts while they are valid.
class EventWindow : public RecordingWindow {
public:
    // For a control event lParam is the address of a UTF-16 text that is good only during the
    // call. The text is copied here, and the message then goes on to the base class to be recorded
    // as usual.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_CTRL_EVENT)
            events.append(QStringLiteral("%1 %2").arg(wParam).arg(
                QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam))));
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QStringList events;
};

TEST(TaskIndicaNamesPage, FavouriteMenusSendControlEventsAndRemoveByWholeText)
{
    ChartFolders folders;
    WriteFixture(folders.SysFile(QStringLiteral("Logic/Indica/New_indica.dat")),
                 {"[System]", "Count=1", "Name0=MACD", "Scale0=4"}, FixtureEncoding::Cp949);
    // The names are chosen so that MA is the beginning of MACD, which lets the removal below tell
    // a whole-text match from a partial one.
    WriteBytes(folders.UserFile("ConcernIndica.inf"), "MA\r\nMACD\r\nRSI\r\n");
    CTaskIndicaNames page;
    page.m_strSysPath = folders.sys();
    page.m_strUserPath = folders.user();
    EventWindow control;
    FakePageControl pageControl;
    // The page reaches the control window through this handle. Without it the menu events would
    // not arrive in the events list.
    pageControl.hwnd = control.hwnd;
    page.m_pChartCtrl = &pageControl;
    page.InitTaskPage(true);
    // Shows each action as its command number and text, so a changed number is noticed as well as
    // a changed label.
    const auto actions = [](QMenu* menu) {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts.append(QStringLiteral("%1 %2").arg(action->data().toInt()).arg(action->text()));
        return texts;
    };
    QTreeWidgetItem* favourites = page.FavoriteRoot();
    QTreeWidgetItem* macd = task_page::FindFolder(page.Tree(), QStringLiteral("모멘텀지표"))->child(0);
    QTreeWidgetItem* spread = task_page::FindFolder(page.Tree(), QStringLiteral("비교분석지표"))->child(0);
    // The entries of the comparison folder are built in and cannot become favourites, so they get
    // no menu. The favourites folder itself has none either, only its entries do.
    EXPECT_EQ(page.MakeItemMenu(spread), nullptr);
    EXPECT_EQ(page.MakeItemMenu(favourites), nullptr);
    QMenu* add = page.MakeItemMenu(macd);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(actions(add), QStringList{"32771 즐겨찾기로 추가"});
    add->actions().at(0)->trigger();
    // The favourites are sorted MA, MACD, RSI, so child 1 is MACD.
    QMenu* remove = page.MakeItemMenu(favourites->child(1));
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(actions(remove), (QStringList{"32772 즐겨찾기에서 삭제", "32773 전체 삭제"}));
    // Triggering an action only sends an event and leaves the tree as it is: after "8 MACD" and "8
    // All" the favourites are still there for the calls below.
    remove->actions().at(0)->trigger();
    remove->actions().at(1)->trigger();
    // Event 7 asks for an addition and event 8 for a removal, with the entry's text. Removing
    // everything uses event 8 too, with the word All in place of a name.
    EXPECT_EQ(control.events, (QStringList{"7 MACD", "8 MACD", "8 All"}));

    // The bar's calls back: a removal by whole text in any case, "All" in any case.
    page.RemoveFavorite(QStringLiteral("ma"));
    // "ma" removes MA whatever its case, but MACD stays, because the whole text has to match.
    EXPECT_EQ(TreeRows(page.Tree()).at(0), QStringLiteral("즐겨찾기: MACD, RSI"));
    page.AddFavorite(QStringLiteral("CCI@5"));
    // Adding a favourite also opens its folder, so the new entry can be seen at once.
    EXPECT_TRUE(favourites->isExpanded());
    page.RemoveFavorite(QStringLiteral("aLL"));
    EXPECT_EQ(favourites->childCount(), 0);
}

TEST(TaskIndicaNamesPage, AClickAddsWithTheDefinitionsNumber)
{
    ChartFolders folders;
    WriteFixture(folders.SysFile(QStringLiteral("Logic/Indica/New_indica.dat")),
                 {"[System]", "Count=2", "Name0=MACD", "Scale0=4", "Name1=RSI", "Scale1=4"}, FixtureEncoding::Utf16);
    // Only MACD gets a definition file. Its stored category 4 becomes the number a click sends,
    // while RSI, without a file, sends -1.
    SaveIndicator(folders.SysFile(QStringLiteral("Logic/Indica/MACD.ind")), 4);
    CTaskIndicaNames page;
    page.m_strSysPath = folders.sys();
    page.m_strUserPath = folders.user();
    DropChartWindow chart;
    page.m_pChartWnd = &chart;
    page.InitTaskPage(true);
    // Tall enough for the expanded rows that are clicked. A row below the visible part would have
    // its centre outside the viewport, and the click would miss it.
    page.resize(300, 900);
    page.show();
    page.Tree()->expandAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTreeWidgetItem* momentum = task_page::FindFolder(page.Tree(), QStringLiteral("모멘텀지표"));
    QTreeWidgetItem* compare = task_page::FindFolder(page.Tree(), QStringLiteral("비교분석지표"));
    for (QTreeWidgetItem* item : {momentum->child(0), momentum->child(1), compare->child(0)})
        QTest::mouseClick(page.Tree()->viewport(), Qt::LeftButton, {}, page.Tree()->visualItemRect(item).center());
    // Three sources of the number side by side: 4 from the definition file, -1 for a missing file,
    // and 15 built in for CrossRate, which sorting puts first in its folder.
    EXPECT_EQ(chart.calls, (QStringList{"add 2 4 MACD 0", "add 2 -1 RSI 0", "add 2 15 CrossRate 0"}));
}

} // namespace

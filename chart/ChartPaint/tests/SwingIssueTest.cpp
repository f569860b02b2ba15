// The swing-point and issue-mark objects of a block: their settings files against the file
// defaults, the settings records kept in the objects, and the three issue-note files. The
// fixtures are written in code page 949 (made with iconv), as the installation's files are.
#include "PaneFixture.h"

#include "BuildPaths.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/MarkSettingsFiles.h"
#include "pane/PaneToolLink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Fixture(const char* name)
{
    return SourceFile(QStringLiteral("fixtures/marks/") + QLatin1String(name));
}

// The user and system chart folders of a pane, with the chart screen's local folder.
struct MarkFolders {
    MarkFolders()
    {
        QDir(root.path()).mkpath(QStringLiteral("user/Local0515"));
        QDir(root.path()).mkpath(QStringLiteral("system"));
    }

    QString User() const { return root.filePath(QStringLiteral("user")); }
    QString System() const { return root.filePath(QStringLiteral("system")); }
    QString Local() const { return root.filePath(QStringLiteral("user/Local0515")); }

    void Copy(const char* fixture, const QString& folder, const QString& name = {}) const
    {
        const QString target = folder + QLatin1Char('/') + (name.isEmpty() ? QLatin1String(fixture) : name);
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(Fixture(fixture), target)) << fixture;
    }

    void Attach(CBasicBlock& pane) const
    {
        pane.SetPathChtUser(User());
        pane.SetPathChtSys(System());
        pane.SetChtTRNumber(QStringLiteral("0515"));
    }

    QTemporaryDir root;
};

TEST(SwingIssue, SettingsFilesAgainstTheirDefaults)
{
    struct SwingCase {
        const char* name;
        QString path;
        int calcType;
        double swingValue;
        COLORREF colour1;
        int draw1;
        COLORREF line2;
        int swingPeriod;
        int userPeriod;
        int trend;
        int highLow;
        int title;
    };
    const SwingCase swings[] = {
        {"no file: the file defaults", QStringLiteral("/nonexistent/SwingPoints.inf"), 0, 5.0, 255, 7, 9145088, 1, 5, 0,
         1, 1},
        {"the writer's keys; CalcType wins over bCalcType", Fixture("SwingPoints.inf"), 1, 3.5, 65280, 21, 255, 4, 12,
         1, 1, 0},
        {"only the older bCalcType", Fixture("SwingPointsOlderKey.inf"), 1, 7.0, 255, 7, 9145088, 1, 5, 0, 0, 1},
    };
    for (const SwingCase& c : swings) {
        const tagSwingPointInfo info = ReadSwingPointSettings(c.path);
        EXPECT_EQ(info.CalcType, c.calcType) << c.name;
        EXPECT_EQ(info.SwingValue, c.swingValue) << c.name;
        EXPECT_EQ(info.SwingColor1, c.colour1) << c.name;
        EXPECT_EQ(info.SwingColor2, 16711680u) << c.name;
        EXPECT_EQ(info.SwingDraw1, c.draw1) << c.name;
        EXPECT_EQ(info.SwingDraw2, 3) << c.name;
        EXPECT_EQ(info.LineColor1, 42495u) << c.name;
        EXPECT_EQ(info.LineColor2, c.line2) << c.name;
        EXPECT_EQ(info.SwingPeriod, c.swingPeriod) << c.name;
        EXPECT_EQ(info.UserPeriod, c.userPeriod) << c.name;
        EXPECT_EQ(info.Trend, c.trend) << c.name;
        EXPECT_EQ(info.HighLow, c.highLow) << c.name;
        EXPECT_EQ(info.SwingTitle, c.title) << c.name;
    }

    const tagIssueInfo defaults = ReadIssueSettings(QStringLiteral("/nonexistent/IssueInfos.inf"));
    EXPECT_EQ(defaults.Title, 0);
    EXPECT_EQ(defaults.MaxMin, 1);
    EXPECT_EQ(defaults.FontName, QStringLiteral("굴림"));
    EXPECT_EQ(defaults.BACK_Color, (std::array<COLORREF, 3>{10652958, 15492763, 32255}));
    EXPECT_EQ(defaults.TEXT_Color, (std::array<COLORREF, 3>{16777215, 16777215, 16777215}));
    EXPECT_EQ(defaults.DrawYPos, (std::array<int, 3>{0, 1, 2}));

    const tagIssueInfo file = ReadIssueSettings(Fixture("IssueInfos.inf"));
    EXPECT_EQ(file.Title, 1);
    EXPECT_EQ(file.DateTime, 1);
    EXPECT_EQ(file.StringSize, 20);
    EXPECT_EQ(file.FontSize, 11);
    EXPECT_EQ(file.FontWeight, 400);
    // A font name is read into a buffer of 30 characters.
    EXPECT_EQ(file.FontName, QStringLiteral("돋움체가나다라마바사아자차카타파하거너더러머버서어저처커터"));
    EXPECT_EQ(file.Show, (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(file.BACK_Color, (std::array<COLORREF, 3>{10652958, 15492763, 255}));
    EXPECT_EQ(file.TEXT_Color, (std::array<COLORREF, 3>{0, 16777215, 16777215}));
    EXPECT_EQ(file.Fill, (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(file.DrawYPos, (std::array<int, 3>{2, 1, 2}));
}

TEST(SwingIssue, BlockKeepsTheSettingsInItsObjectsOrReadsTheFiles)
{
    MarkFolders folders;
    folders.Copy("SwingPoints.inf", folders.Local());
    folders.Copy("IssueInfos.inf", folders.Local());
    PaneFixture f(1);
    folders.Attach(f.pane);
    CDrawBlock& block = f.Block(0);
    CObjectIndex* swing = block.GetIndexObject(SWING_OBJECT_POSITION);
    CObjectIndex* issue = block.GetIndexObject(ISSUE_OBJECT_POSITION);

    // Shown, but its elements were never made: the record's own defaults, not the file's.
    block.m_bShowSwing = 1;
    EXPECT_EQ(block.GetSwingPointInfo().UserPeriod, -1);
    EXPECT_EQ(block.GetSwingPointInfo().Trend, 1);
    // Not shown: the settings file.
    block.m_bShowSwing = 0;
    EXPECT_EQ(block.GetSwingPointInfo().UserPeriod, 12);
    EXPECT_EQ(block.GetPriceIssueInfo().StringSize, 20);
    // Not shown in a pane without chart folders: the defaults of a missing file.
    PaneFixture bare(1);
    EXPECT_EQ(bare.Block(0).GetSwingPointInfo().UserPeriod, 5);
    EXPECT_EQ(bare.Block(0).GetSwingPointInfo().Trend, 0);
    EXPECT_EQ(bare.Block(0).GetPriceIssueInfo().TEXT_Color[1], 16777215u);

    block.InitIssueSwingObject();
    block.InitIssueSwingObject();
    ASSERT_EQ(swing->GetObjElementCount(), 2) << "set up once";
    EXPECT_EQ(swing->GetObjElement(0)->GetElmLogicName(), QStringLiteral("하락전환"));
    EXPECT_EQ(swing->GetObjElement(1)->GetElmLogicName(), QStringLiteral("상승전환"));
    EXPECT_EQ(swing->GetObjLogicName(), QStringLiteral("전환점"));
    EXPECT_EQ(swing->GetObjectKindType(), OBJECT_KIND_SWING);
    EXPECT_EQ(swing->IsSwingPointObject(), 1);
    ASSERT_EQ(issue->GetObjElementCount(), 3);
    EXPECT_EQ(issue->GetObjElement(2)->GetElmLogicName(), QStringLiteral("종목이슈"));
    EXPECT_EQ(issue->GetObjectKindType(), OBJECT_KIND_ISSUE);
    EXPECT_EQ(issue->IsIssueInfoObject(), 1);

    // Applied without bars: stored and shown, not calculated.
    tagSwingPointInfo settings;
    settings.CalcType = 1;
    settings.SwingValue = 2.5;
    settings.SwingColor2 = 0x123456;
    settings.SwingDraw2 = 33;
    settings.LineStyle1 = 2;
    settings.LineColor2 = 0x00FF00;
    settings.SwingPeriod = 9;
    settings.UserPeriod = 14;
    settings.Trend = 0;
    settings.HighLow = 0;
    settings.AutoTrend = 1;
    EXPECT_EQ(block.ShowSwingPoints(&settings), 0);
    EXPECT_EQ(block.m_bShowSwing, 1);
    EXPECT_EQ(swing->GetObjElement(1)->GetSubInfo1(), 33);
    const tagSwingPointInfo back = block.GetSwingPointInfo();
    EXPECT_EQ(back.CalcType, 1);
    EXPECT_EQ(back.SwingValue, 2.5);
    EXPECT_EQ(back.SwingColor2, 0x123456u);
    EXPECT_EQ(back.SwingDraw2, 33);
    EXPECT_EQ(back.LineStyle1, 2);
    EXPECT_EQ(back.LineColor2, 0x00FF00u);
    EXPECT_EQ(back.SwingPeriod, 9);
    EXPECT_EQ(back.UserPeriod, 14);
    EXPECT_EQ(back.Trend, 0);
    EXPECT_EQ(back.HighLow, 0);
    EXPECT_EQ(back.AutoTrend, 1);
    f.Bars({20240102, 20240103});
    EXPECT_EQ(block.ShowSwingPoints(&settings), 1);
    EXPECT_EQ(block.ShowSwingPoints(nullptr), 0);

    // The pane switched the marks off (their elements removed): applying again makes them.
    swing->DeleteAllObjectIndex(1);
    ASSERT_EQ(swing->GetObjElementCount(), 0);
    EXPECT_EQ(block.ShowSwingPoints(&settings), 1);
    EXPECT_EQ(swing->GetObjElementCount(), 2);

    tagIssueInfo marks;
    marks.Title = 0;
    marks.DateTime = 1;
    marks.StringSize = 16;
    marks.FontName = QStringLiteral("바탕");
    marks.FontWeight = 700;
    marks.FontItalic = 1;
    marks.Show = {0, 1, 0};
    marks.BACK_Color = {1, 2, 3};
    marks.TEXT_Color = {0xFFFFFF, 5, 6};
    marks.Fill = {0, 0, 1};
    marks.DrawYPos = {2, 0, 1};
    EXPECT_EQ(block.ShowIssueMarks(&marks), 1);
    const tagIssueInfo read = block.GetPriceIssueInfo();
    EXPECT_EQ(read.Title, 0);
    EXPECT_EQ(read.DateTime, 1);
    EXPECT_EQ(read.StringSize, 16);
    EXPECT_EQ(read.FontName, QStringLiteral("바탕"));
    EXPECT_EQ(read.FontWeight, 700);
    EXPECT_EQ(read.FontItalic, 0) << "the object keeps no italic flag";
    EXPECT_EQ(read.Show, marks.Show);
    EXPECT_EQ(read.BACK_Color, marks.BACK_Color);
    EXPECT_EQ(read.TEXT_Color, marks.TEXT_Color);
    EXPECT_EQ(read.Fill, marks.Fill);
    EXPECT_EQ(read.DrawYPos, marks.DrawYPos);
    EXPECT_EQ(issue->GetLogicBaseParam(1).dValue, DBL_MAX);
}

TEST(SwingIssue, NotesOfTheThreeFilesLandOnTheBarsOfTheirDays)
{
    MarkFolders folders;
    folders.Copy("CommonIssue.ini", folders.System());
    folders.Copy("UserIssue.ini", folders.User());
    folders.Copy("005930_CodeIssue.ini", folders.User());
    PaneFixture f(1);
    folders.Attach(f.pane);
    f.pane.SetBaseCode(QStringLiteral("005930"));
    f.Bars({20240102, 20240103, 20240104, 20240105});
    CDrawBlock& block = f.Block(0);
    block.InitIssueSwingObject();
    const tagIssueInfo settings;
    ASSERT_EQ(block.ShowIssueMarks(&settings), 1);
    block.ReloadIssueMarks();
    const CObjectIndex* issue = block.GetIndexObject(ISSUE_OBJECT_POSITION);

    // Common notes: a dashed date is the bar of that day, a note without a date (0) lies
    // before every bar, and the key past ItemCount is not read.
    const CObjectElement* common = issue->GetObjElement(0);
    EXPECT_EQ(common->GetIssueSubIndexes(), (QList<int>{-1, 1, 3}));
    ASSERT_EQ(common->GetIssueSubInfo(1).size(), 1);
    EXPECT_EQ(common->GetIssueSubInfo(1).at(0).strText, QStringLiteral("금리 인상 발표"));
    EXPECT_EQ(common->GetIssueSubInfo(1).at(0).dDate, 20240103.0);
    EXPECT_EQ(common->GetIssueSubInfo(3).at(0).nCheck, 0);
    EXPECT_EQ(common->GetIssueSubContent(-1), QStringList{QStringLiteral("날짜 없는 메모")});
    EXPECT_EQ(common->GetIssueSubInfo(-1).at(0).nCheck, 1);
    EXPECT_TRUE(common->GetIssueSubContent(2).isEmpty());

    // A count of 2147483647 reads only the item the file holds ("Date_05" is another key).
    const CObjectElement* user = issue->GetObjElement(1);
    EXPECT_EQ(user->GetIssueSubIndexes(), QList<int>{2});
    EXPECT_EQ(user->GetIssueSubContent(2), QStringList{QStringLiteral("개인 메모")});

    const CObjectElement* item = issue->GetObjElement(2);
    EXPECT_EQ(item->GetIssueSubContent(0), QStringList{QStringLiteral("종목 이슈: 배당")});

    // One file read alone answers whether its section held a note.
    CObjectElement scratch;
    EXPECT_EQ(block.LoadIssueFile(&scratch, IssueNoteFile(1, folders.User(), QString()), QStringLiteral("UserIssue")), 1);
    EXPECT_EQ(scratch.GetIssueSubContent(2), QStringList{QStringLiteral("개인 메모")});
    EXPECT_EQ(block.LoadIssueFile(&scratch, IssueNoteFile(1, folders.User(), QString()), QStringLiteral("CommonIssue")), -1)
        << "a section the file lacks holds no note";
    EXPECT_EQ(block.LoadIssueFile(nullptr, IssueNoteFile(1, folders.User(), QString()), QStringLiteral("UserIssue")), -1);

    // Loading again replaces the notes.
    block.CalcIssueData();
    EXPECT_EQ(common->GetIssueSubInfo(1).size(), 1);

    // An item code that leaves the user folder builds no file name and reads nothing.
    QDir(folders.root.path()).mkpath(QStringLiteral("outside"));
    folders.Copy("005930_CodeIssue.ini", folders.root.filePath(QStringLiteral("outside")), QStringLiteral("x_CodeIssue.ini"));
    for (const QString& code : {QStringLiteral("../outside/x"), QStringLiteral("..\\outside\\x"), QStringLiteral("a/b"),
                                QStringLiteral("..")}) {
        EXPECT_FALSE(IsIssueItemCodeAllowed(code)) << code.toStdString();
        EXPECT_TRUE(IssueNoteFile(2, folders.User(), code).isEmpty()) << code.toStdString();
        f.pane.SetBaseCode(code);
        block.CalcIssueData();
        EXPECT_TRUE(item->GetIssueSubIndexes().isEmpty()) << code.toStdString();
        EXPECT_EQ(common->GetIssueSubInfo(1).size(), 1) << "the other files still load";
    }
    EXPECT_TRUE(IsIssueItemCodeAllowed(QStringLiteral("005930")));
    EXPECT_TRUE(IsIssueItemCodeAllowed(QStringLiteral("KR7005930003.K")));
    EXPECT_EQ(IssueNoteFile(2, QStringLiteral("C:\\Chart\\User"), QStringLiteral("005930")),
              QStringLiteral("C:\\Chart\\User\\005930_CodeIssue.ini"));
    EXPECT_EQ(IssueNoteFile(0, QStringLiteral("C:\\Chart\\Sys\\"), QString()),
              QStringLiteral("C:\\Chart\\Sys\\CommonIssue.ini"));
    EXPECT_TRUE(IssueNoteFile(3, folders.User(), QString()).isEmpty());

    // An issue object without elements loads nothing and keeps running.
    block.GetIndexObject(ISSUE_OBJECT_POSITION)->DeleteAllObjectIndex(1);
    block.CalcIssueData();
    EXPECT_EQ(block.GetIndexObject(ISSUE_OBJECT_POSITION)->GetObjElementCount(), 0);
}

// The text of a turn point's box: the lines asked for, the change against the previous
// boxed bar, and the value each kind of block shows.
TEST(SwingIssue, TurnPointTextShowsTheLinesAskedFor)
{
    PaneFixture f(3);
    f.Bars({20240102, 20240103, 20240104, 20240105}, {1000, 1210, 1210, 1089}, {500, 2500, 700, 0});
    f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"))->AddObjEmptyElement();
    f.Block(0).GetIndexObject(0)->SetObjFloatPoint(0);
    const QString date = GetXPacketStringOfFormat(20240103, 18, 0, 0);
    ASSERT_FALSE(date.isEmpty());

    struct Case {
        int index, previous, showDate, showValue, showChange, showVolume;
        QString text;
    };
    const Case cases[] = {
        {1, 0, 1, 1, 1, 1, date + QStringLiteral("\n값:1,210\n▲210 ＋21.00%\nVolume:2,500")},
        {3, 2, 0, 0, 1, 0, QStringLiteral("▼121 －10.00%")},
        {2, 1, 0, 1, 1, 0, QStringLiteral("값:1,210\n0.0 0.00%")},
        {1, -1, 0, 0, 1, 0, QString()},
        {-1, 0, 1, 1, 1, 1, QString()},
        {0, 0, 0, 0, 0, 0, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.Block(0).GetTurnPointsInfo(c.index, c.previous, c.showDate, c.showValue, c.showChange,
                                                c.showVolume),
                  c.text)
            << c.index << " after " << c.previous;
    // The number format without separators, and decimals from the block.
    f.Block(0).m_nValueFormat = 0;
    f.Block(0).m_nForcedDecimals = 2;
    EXPECT_EQ(f.Block(0).GetTurnPointsInfo(1, 0, 0, 1, 1, 0), QStringLiteral("값:1210.00\n▲210.00 ＋21.00%"));
    f.Block(0).m_nForcedDecimals = -1;

    // A volume block shows the volume; against a volume of 0 there is no change.
    f.Add(1, OBJECT_KIND_VOLUME, YSCALE_VOLUME, QStringLiteral("거래량"))->AddObjEmptyElement();
    f.Block(1).GetIndexObject(0)->SetObjFloatPoint(0);
    EXPECT_EQ(f.Block(1).GetTurnPointsInfo(2, 1, 0, 1, 1, 0), QStringLiteral("값:700\n▼1,800 －72.00%"));
    EXPECT_EQ(f.Block(1).GetTurnPointsInfo(2, 3, 0, 0, 1, 0), QStringLiteral("0.0 0.00%"));

    // An indicator block: the first object with a shown first line; trading value from the
    // pane's store 1.
    CObjectIndex* hidden = f.Add(2, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("RSI"));
    hidden->AddObjElement(QStringLiteral("RSI"), PST_CLOSE)->SetLineStyle(LINE_STYLE_HIDDEN);
    CObjectIndex* value = f.Add(2, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("거래대금"));
    value->AddObjElement(QStringLiteral("거래대금"), PST_CLOSE);
    hidden->SetObjFloatPoint(1);
    CPacketMemory* tradingValue = f.pane.CreatePacketType(1, PST_CLOSE);
    for (double v : {3.0, 4.5, 6.0, 9.0})
        tradingValue->Add(PDT_CLOSE, v, 1);
    EXPECT_EQ(f.Block(2).GetTurnPointsInfo(3, 1, 0, 1, 1, 0), QStringLiteral("값:9.0\n▲4.5 ＋100.00%"));
    // Otherwise the object's own line.
    value->SetObjLogicName(QStringLiteral("OBV"));
    value->GetObjElement(0)->GetElementPacket()->Add(PDT_CLOSE, 42.0, 1);
    EXPECT_EQ(f.Block(2).GetTurnPointsInfo(0, -1, 0, 1, 0, 0), QStringLiteral("값:42.0"));

    // Through the pane and the drawing tools' view of it: block -1 is the price block.
    EXPECT_EQ(f.pane.GetTurnPointsInfo(-1, 3, 2, 0, 0, 1, 0), QStringLiteral("▼121 －10.00%"));
    EXPECT_EQ(f.pane.GetToolLink()->GetTurnPointsInfo(1, 2, -1, 0, 1, 0, 0), QStringLiteral("값:700"));
    EXPECT_TRUE(f.pane.GetTurnPointsInfo(7, 1, 0, 0, 1, 0, 0).isEmpty());
}

// The pane switches its price block's marks: on applies the settings, off clears the flags
// and removes the elements, also in a block whose object list is empty.
TEST(SwingIssue, ThePaneSwitchesThePriceBlocksMarksOnAndOff)
{
    PaneFixture f(2);
    f.Bars({20240102, 20240103, 20240104});
    f.Add(1, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"))->AddObjEmptyElement();
    CDrawBlock& other = f.Block(0);
    CDrawBlock& price = f.Block(1);
    other.InitIssueSwingObject();
    const tagSwingPointInfo swing;
    const tagIssueInfo issue;

    EXPECT_EQ(f.pane.ChangeLogicSwingPoint(&swing, 1), 1);
    EXPECT_EQ(f.pane.ChangeLogicIssueDB(&issue, 1), 1);
    EXPECT_EQ(price.m_bShowSwing, 1);
    EXPECT_EQ(price.m_bShowIssue, 1);
    EXPECT_EQ(price.GetIndexObject(SWING_OBJECT_POSITION)->GetObjElementCount(), 2);
    EXPECT_EQ(price.GetIndexObject(ISSUE_OBJECT_POSITION)->GetObjElementCount(), 3);
    EXPECT_EQ(other.m_bShowSwing, 0) << "only the price block";

    price.m_bSwingSelected = 1;
    price.m_bIssueSelected = 1;
    EXPECT_EQ(f.pane.ChangeLogicSwingPoint(&swing, 0), 1);
    EXPECT_EQ(f.pane.ChangeLogicIssueDB(&issue, 0), 1);
    EXPECT_EQ(price.m_bShowSwing, 0);
    EXPECT_EQ(price.m_bSwingSelected, 0);
    EXPECT_EQ(price.m_bShowIssue, 0);
    EXPECT_EQ(price.m_bIssueSelected, 0);
    EXPECT_EQ(price.GetIndexObject(SWING_OBJECT_POSITION)->GetObjElementCount(), 0);
    EXPECT_EQ(price.GetIndexObject(ISSUE_OBJECT_POSITION)->GetObjElementCount(), 0);
    EXPECT_EQ(other.GetIndexObject(SWING_OBJECT_POSITION)->GetObjElementCount(), 2);
    EXPECT_EQ(price.m_arrObject.size(), 1) << "the list objects stay";
    // Switched on again, the elements are made anew.
    EXPECT_EQ(f.pane.ChangeLogicSwingPoint(&swing, 1), 1);
    EXPECT_EQ(price.GetIndexObject(SWING_OBJECT_POSITION)->GetObjElementCount(), 2);

    // A block without list objects empties its marks as well.
    ASSERT_TRUE(other.m_arrObject.isEmpty());
    other.DeleteKindObj(OBJECT_KIND_SWING, YSCALE_ANY);
    other.DeleteKindObj(OBJECT_KIND_ISSUE, YSCALE_ANY);
    EXPECT_EQ(other.GetIndexObject(SWING_OBJECT_POSITION)->GetObjElementCount(), 0);
    EXPECT_EQ(other.GetIndexObject(ISSUE_OBJECT_POSITION)->GetObjElementCount(), 0);

    // Without a price block nothing is switched.
    PaneFixture bare(1);
    EXPECT_EQ(bare.pane.ChangeLogicSwingPoint(&swing, 1), 0);
    EXPECT_EQ(bare.pane.ChangeLogicIssueDB(&issue, 0), 0);
    EXPECT_EQ(bare.Block(0).m_bShowSwing, 0);
}

} // namespace

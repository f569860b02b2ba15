// The indicator definition reader: one value scale's settings of an indicator's ".ind" file,
// the user's copy first, counts kept to the record's room, names that are no file names
// refused.
#include "LogicFolderFixture.h"

#include "TestMain/GermanNumbers.h"

namespace {

using IndicatorDefinitionReader = LogicFolderFixture;

// The whole text is compared, so %1 must be replaced by the exact name that was asked for.
const QString kMissing = QStringLiteral("%1의 DB를 찾을수 없습니다!");

// The same indicator is written to both folders with different values, so the result shows which
// file was read. The user's copy carries the prefix "New_" in its file name, the system's does
// not.
TEST_F(IndicatorDefinitionReader, TheUsersCopyWinsAndAMissingDefinitionIsSaid)
{
    WriteIni(SysIndica() + "MACD.ind", {"[LOGIC_YSCALE]", "FloatPoint=1", "SUBDB_CNT=1", "SUBDB_Name1=sys"});
    WriteIni(UserIndica() + "New_MACD.ind", {"[LOGIC_YSCALE]", "FloatPoint=3", "SUBDB_CNT=1", "SUBDB_Name1=user"});
    WriteIni(SysIndica() + "RSI.ind", {"[LOGIC_YSCALE]", "FloatPoint=2"});
    struct Case {
        const char* name;
        int decimals;
        const char* line;
    };
    for (const Case c : {Case{"MACD", 3, "user"}, Case{"RSI", 2, ""}}) {
        // Scale 2 reads the section [LOGIC_YSCALE]. For MACD the user's FloatPoint=3 wins over the
        // system's 1; RSI has no user's copy and gives the system's 2.
        const tagLogicIndicaDB record = f.pane.LoadFmIndicaObj(QString::fromUtf8(c.name), ENObjectYScaleType(2));
        EXPECT_EQ(record.strName, QString::fromUtf8(c.name));
        EXPECT_EQ(record.nSettings[LIS_YSCALE_TYPE], 2) << c.name;
        EXPECT_EQ(record.nSettings[LIS_DECIMALS], c.decimals) << c.name;
        EXPECT_EQ(record.lines[0].strName, QString::fromUtf8(c.line)) << c.name;
    }
    EXPECT_TRUE(Messages().isEmpty());

    const tagLogicIndicaDB missing = f.pane.LoadFmIndicaObj(QStringLiteral("없는지표"), ENObjectYScaleType(2));
    EXPECT_TRUE(missing.strName.isEmpty());
    // A scale of -1 with an empty name marks a record that was not read; a read record holds the
    // scale asked for.
    EXPECT_EQ(missing.nSettings[LIS_YSCALE_TYPE], -1);
    EXPECT_EQ(missing.nLineCount, 0);
    EXPECT_EQ(Messages(), QStringList{kMissing.arg(QStringLiteral("없는지표"))});
}

TEST_F(IndicatorDefinitionReader, KeysAndTheirDefaults)
{
    // Numbers are read with "." whatever the user's locale.
    GermanNumbers german;
    // Without the German number format in force, the 70.5 below would show nothing about the
    // locale, so the test stops here.
    ASSERT_TRUE(GermanNumbers::Active());
    // No count of lines reads one line; keys left out take the reader's defaults.
    WriteIni(SysIndica() + "Plain.ind", {"[PRICE_YSCALE]", "Title=0", "TitleObjDsp=2", "SUBDB_Name1=MA(%Period%)",
                                         "SUBDB_Color1=255", "SIGNAL_Period=9", "VAR_CNT=2", "VAR_Name1=Period",
                                         "VAR_Data1=0", "VAR_Value1=20", "VAR_Name2=Method", "BASE_CNT=1",
                                         "BASE_Value1=70.5abc", "[LOGIC_YSCALE]", "Title=1"});
    // Scale 0 takes [PRICE_YSCALE]. The Title=1 of the other section must not leak in, which the 0
    // for LIS_SHOW_TITLE below shows.
    const tagLogicIndicaDB r = f.pane.LoadFmIndicaObj(QStringLiteral("Plain"), ENObjectYScaleType(0));
    EXPECT_EQ(r.nSettings[LIS_DECIMALS], -1);
    EXPECT_EQ(r.nSettings[LIS_SHOW_TITLE], 0);
    EXPECT_EQ(r.nSettings[LIS_TITLE_MODE], 2);
    ASSERT_EQ(r.nLineCount, 1);
    EXPECT_EQ(r.lines[0].strName, QStringLiteral("MA(%Period%)"));
    EXPECT_EQ(r.lines[0].crColor, COLORREF(255));
    EXPECT_EQ(r.lines[0].nStyle, 0); // read lines default to solid ...
    EXPECT_EQ(r.lines[1].nStyle, 5); // ... the others keep the record's hidden style
    EXPECT_EQ(r.lines[0].nWidth, 1);
    EXPECT_EQ(r.lines[0].nSubValues[0], 1);
    EXPECT_EQ(r.lines[0].nSubValues[1], 16711680);
    EXPECT_EQ(r.nSettings[LIS_SIGNAL_PERIOD], 9);
    EXPECT_EQ(r.nSettings[LIS_SIGNAL_STYLE], 5);
    EXPECT_EQ(r.nSettings[LIS_SIGNAL_CALC], 2);
    ASSERT_EQ(r.nParamCount, 2);
    EXPECT_EQ(r.params[0].strName, QStringLiteral("Period"));
    EXPECT_EQ(r.params[0].dValue, 20.0);
    EXPECT_EQ(r.params[1].dValue, 0.0); // no value reads as 0
    // Only two variables were counted, so the third slot keeps DBL_MAX, which sets it apart from a
    // variable whose value is 0.
    EXPECT_EQ(r.params[2].dValue, DBL_MAX);
    ASSERT_EQ(r.nBaseCount, 1);
    // The number at the start of "70.5abc" is used and the letters after it are dropped.
    EXPECT_EQ(r.bases[0].dValue, 70.5);
    EXPECT_EQ(r.bases[0].nIndex, 0);
    EXPECT_EQ(r.bases[0].crColor, COLORREF(8355711));
    EXPECT_EQ(r.bases[0].nStyle, 2);
    EXPECT_EQ(r.bases[1].nIndex, -1);
}

// Each name gets the same three keys in its file, so a difference in the result comes from the
// name alone. A key that does not apply to the name leaves the default: 0 for the signal and the
// ratio, -1 for the box.
TEST_F(IndicatorDefinitionReader, TheMovingAverageKeysByName)
{
    struct Case {
        const char* name;
        int signal, ratio, box;
    };
    const Case cases[] = {
        {"가격이동평균", 1, 1, 3},
        {"거래량이동평균", 1, 0, 3}, // no price ratio for volumes
        {"이평그물지표", 1, 0, 3},
        {"MACD", 0, 0, -1}, // none of the three for another indicator
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        WriteIni(SysIndica() + name + ".ind", {"[LOGIC_YSCALE]", "N_MASignal=1", "N_MARatio=1", "MARegionBox=3"});
        const tagLogicIndicaDB r = f.pane.LoadFmIndicaObj(name, ENObjectYScaleType(2));
        EXPECT_EQ(r.nSettings[LIS_PERIOD_SIGNAL], c.signal) << c.name;
        EXPECT_EQ(r.nSettings[LIS_PRICE_RATIO], c.ratio) << c.name;
        EXPECT_EQ(r.nSettings[LIS_REGION_BOX], c.box) << c.name;
    }
}

TEST_F(IndicatorDefinitionReader, CountsPastTheRoomAndScalesOutsideTheTableAreKeptOut)
{
    struct Case {
        const char* name;
        const char* lines;
        const char* variables;
        const char* bases;
        int expectedLines, expectedVariables, expectedBases;
    };
    // The record has room for 25 lines, 10 variables and 20 base values. A larger count is cut to
    // that, 40 lines to 25, and a negative one becomes 0. 2147483647 is the largest int, so adding
    // one to it before the cut would overflow.
    const Case cases[] = {
        {"full room", "25", "10", "20", 25, 10, 20},
        {"past the room", "40", "12", "99", 25, 10, 20},
        {"huge", "2147483647", "99999", "1000000", 25, 10, 20},
        {"negative", "-3", "-1", "-7", 0, 0, 0},
    };
    for (const Case& c : cases) {
        QStringList ini{"[LOGIC_YSCALE]", QStringLiteral("SUBDB_CNT=%1").arg(c.lines),
                        QStringLiteral("VAR_CNT=%1").arg(c.variables), QStringLiteral("BASE_CNT=%1").arg(c.bases)};
        for (int i = 1; i <= 30; ++i)
            ini << QStringLiteral("SUBDB_Name%1=line%1").arg(i) << QStringLiteral("VAR_Name%1=v%1").arg(i)
                << QStringLiteral("BASE_Value%1=%1").arg(i);
        WriteIni(SysIndica() + "Big.ind", ini);
        const tagLogicIndicaDB r = f.pane.LoadFmIndicaObj(QStringLiteral("Big"), ENObjectYScaleType(2));
        EXPECT_EQ(r.nLineCount, c.expectedLines) << c.name;
        EXPECT_EQ(r.nParamCount, c.expectedVariables) << c.name;
        EXPECT_EQ(r.nBaseCount, c.expectedBases) << c.name;
        // Keys count from 1 and slots from 0: SUBDB_Name25 fills lines[24] and BASE_Value20 fills
        // bases[19]. The negative case has no slot to look at.
        if (c.expectedLines == 25) {
            EXPECT_EQ(r.lines[24].strName, QStringLiteral("line25")) << c.name;
            EXPECT_EQ(r.bases[19].dValue, 20.0) << c.name;
        }
    }
    // Big.ind exists and was read by the same name above, so the empty name here can only come
    // from the scale.
    for (const int scale : {-1, 16, 1000}) {
        const tagLogicIndicaDB r = f.pane.LoadFmIndicaObj(QStringLiteral("Big"), ENObjectYScaleType(scale));
        EXPECT_TRUE(r.strName.isEmpty()) << scale;
        EXPECT_EQ(r.nLineCount, 0) << scale;
    }
    // One message for each refused scale; the four reads before them added none, cut counts
    // included.
    EXPECT_EQ(Messages().size(), 3);
}

TEST_F(IndicatorDefinitionReader, ANameThatCouldLeaveTheLogicFolderReadsNothing)
{
    // A settings file beside the logic folders that a crafted name would reach.
    WriteIni(sys.path() + "/Logic/Outside.ind", {"[LOGIC_YSCALE]", "FloatPoint=7"});
    // The empty name would be built into exactly this file: the prefix "New_", nothing, then
    // ".ind".
    WriteIni(UserIndica() + "New_.ind", {"[LOGIC_YSCALE]", "FloatPoint=7"});
    const QString drive = QStringLiteral("C:") + sys.path() + "/Logic/Outside";
    for (const QString& name : {QStringLiteral("..\\Outside"), QStringLiteral("../Outside"), QStringLiteral("a\\..\\..\\Outside"),
                                drive, QString()}) {
        const tagLogicIndicaDB r = f.pane.LoadFmIndicaObj(name, ENObjectYScaleType(2));
        // FloatPoint=7 would show here if either of the two files had been read.
        EXPECT_EQ(r.nSettings[LIS_DECIMALS], -1) << name.toStdString();
        EXPECT_TRUE(r.strName.isEmpty()) << name.toStdString();
    }
    // One message for each of the five names, so a refusal is not silent.
    EXPECT_EQ(Messages().size(), 5);
}

} // namespace

// The tool settings file: the user's file (code page 949) section by section over the
// system's (UTF-16LE), keys into their settings, the line-table rules and the numbers.
#include "ToolSettingsFiles.h"

#include <cfloat>

namespace {

CANALToolSettings Loaded(int kind, const ANALToolEnvironment& environment)
{
    CANALToolSettings settings;
    settings.InitANALTool(ENANALToolType(kind), environment);
    settings.LoadANALTool(ENANALToolType(kind), environment);
    return settings;
}

// The user's file: an empty horizontal-line section, a trend line with its order alert, a
// target tool without a line count, Fibonacci arcs asking for fifty lines, a candle drawing
// with one line, an automatic trend line without its swing ratio, a price change line and
// the kind without a name.
const char kUserFile[] = "[수평선]\n"
                         "[직선추세선]\n"
                         "LineCount=2\nLineColor_0=255\nLineRatio_1= 1.5x\nFullExt=-4\nOrderType=2\n"
                         "OrderPos=1\nFontName=바탕체\nValueInterval=12.5\nStartYSnap=4\n"
                         "[피보나치-목표치]\nLineColor_3=16711680\n"
                         "[피보나치-아크]\nLineCount=50\nLineRatio_9=9.5\nLineWeight_9=3\n"
                         "[캔들그리기]\nLineCount=1\nLineRatio_1=0.75\nFillRegion=-3\n"
                         "[자동추세선]\nLineColor_2=777\nLeftExt=1\n"
                         "[가격-변화선]\nFullExt=1\nLeftExt=1\n"
                         "[]\nLineColor=4242\nLineAngle=3\n"
                         "[TEXT]\nFontName=0123456789012345678901234567890123456789\nTextMemo=1\n";

const char kSystemFile[] = "[수평선]\nLineColor=65280\nLineWeight=3\nOrderEvent=1\nStartYSnap=2\n"
                           "[직선추세선]\nLineColor_0=1\n"
                           "[ORDER]\nTextColor=8\n";

class ToolSettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders.WriteUser(QString::fromUtf8(kUserFile));
        folders.WriteSystem(QString::fromUtf8(kSystemFile));
    }

    ToolSettingsFolders folders;
};

} // namespace

TEST_F(ToolSettingsFileTest, AnEmptyUserSectionFallsBackToTheSystemFile)
{
    const CANALToolSettings horizontal = Loaded(ANAL_TOOL_HORZ_LINE, folders.Environment());
    EXPECT_EQ(horizontal.m_elements[0].crColor, 65280u);
    EXPECT_EQ(horizontal.m_elements[0].nWidth, 3);
    EXPECT_EQ(horizontal.m_nFullMoving, 1);
    EXPECT_EQ(horizontal.m_nSnapType[0], 2);
    EXPECT_EQ(horizontal.m_dValueInterval, 0.0);

    // The trend line's section is the user's: the system's key is not consulted.
    const CANALToolSettings trend = Loaded(ANAL_TOOL_TREND_LINE, folders.Environment());
    EXPECT_EQ(trend.m_elements[0].crColor, 255u);
    EXPECT_EQ(trend.m_nElementCount, 2);
    EXPECT_EQ(trend.m_elements[1].dRatio, 1.5) << "the leading number of the text";
    EXPECT_EQ(trend.m_elements[0].dRatio, 0.0) << "a given line count reads the ratios";
    EXPECT_EQ(trend.m_nFullRegExtend, 0) << "raised to 0";
    EXPECT_EQ(trend.m_nIndexInterval, 0) << "\"IndexInterval\" comes after \"OrderType\"";
    EXPECT_EQ(trend.m_nDrawAngleType, 1);
    EXPECT_EQ(trend.m_nFullMoving, 0);
    EXPECT_EQ(trend.m_textFont.strFontName, QStringLiteral("바탕체"));
    EXPECT_EQ(trend.m_dValueInterval, 12.5);
    EXPECT_EQ(trend.m_nSnapType[0], 4);
    EXPECT_EQ(trend.m_nSnapType[1], -1);

    // A section only the system has.
    const CANALToolSettings order = Loaded(ANAL_TOOL_ORDER_LINE, folders.Environment(0, 2));
    EXPECT_EQ(order.m_crTextColor, 8u);
    EXPECT_EQ(order.m_nRightExtend, 2) << "the pane's one-tick type stays";
    EXPECT_EQ(order.m_nFullMoving, 1);
}

TEST_F(ToolSettingsFileTest, LineTableRules)
{
    // No line count: ten lines, the first 2 wide, the rest 1, ratios as the kind starts.
    const CANALToolSettings target = Loaded(ANAL_TOOL_FIBO_TARGET, folders.Environment());
    ASSERT_EQ(target.m_nElementCount, 10);
    EXPECT_EQ(target.m_elements[0].nWidth, 2);
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(target.m_elements[i].nWidth, 1) << i;
    EXPECT_EQ(target.m_elements[0].dRatio, DBL_MAX);
    EXPECT_EQ(target.m_elements[2].dRatio, 0.5);
    EXPECT_EQ(target.m_elements[3].crColor, 16711680u);

    // Fifty lines asked for: the ten a tool has, the last of them read.
    const CANALToolSettings arcs = Loaded(20, folders.Environment());
    EXPECT_EQ(arcs.m_nElementCount, 10);
    EXPECT_EQ(arcs.m_elements[9].dRatio, 9.5);
    EXPECT_EQ(arcs.m_elements[9].nWidth, 3);

    // A candle drawing has at least two lines, and their ratios are read.
    const CANALToolSettings candle = Loaded(ANAL_TOOL_CANDLE_DRAW, folders.Environment());
    EXPECT_EQ(candle.m_nElementCount, 2);
    EXPECT_EQ(candle.m_elements[1].dRatio, 0.75);
    EXPECT_EQ(candle.m_elements[0].dRatio, 0.0);
    EXPECT_EQ(candle.m_nFillRegion, 0) << "raised to 0";

    // The kind without a name reads its empty section, as a one-point line.
    const CANALToolSettings nameless = Loaded(ANAL_TOOL_LAST, folders.Environment());
    EXPECT_EQ(nameless.m_elements[0].crColor, 4242u);
    EXPECT_EQ(nameless.m_nDrawAngleType, 3);
    EXPECT_EQ(nameless.m_nElementCount, 6);
    EXPECT_EQ(nameless.m_elements[1].dRatio, 1.618);
}

TEST_F(ToolSettingsFileTest, KindGroupsWithFixedDefaults)
{
    const CANALToolSettings autoTrend = Loaded(ANAL_TOOL_AUTO_TREND, folders.Environment());
    EXPECT_EQ(autoTrend.m_dValueInterval, 5.0) << "the file's default, not the kind's 0.05";
    EXPECT_EQ(autoTrend.m_nElementCount, 3);
    EXPECT_EQ(autoTrend.m_elements[1].crColor, 255u);
    EXPECT_EQ(autoTrend.m_elements[2].crColor, 777u);
    EXPECT_EQ(autoTrend.m_nLeftExtend, 1);

    const CANALToolSettings change = Loaded(ANAL_TOOL_PRICE_CHANGE, folders.Environment());
    EXPECT_EQ(change.m_nFullRegExtend, 1);
    EXPECT_EQ(change.m_nLeftExtend, 1);
    const CANALToolSettings changeOn1193 = Loaded(ANAL_TOOL_PRICE_CHANGE, folders.Environment(1193));
    EXPECT_EQ(changeOn1193.m_nFullRegExtend, 0) << "\"FullExt\" is not read there";
    EXPECT_EQ(changeOn1193.m_nLeftExtend, 1);

    const CANALToolSettings text = Loaded(ANAL_TOOL_TEXT, folders.Environment());
    EXPECT_EQ(text.m_textFont.strFontName.size(), 30);
    EXPECT_EQ(text.m_nTextMemo, 1);
    EXPECT_EQ(text.m_crBackColor, 16777215u);
}

TEST(ToolSettingsFile, WithoutFilesEveryKeyTakesItsDefault)
{
    ToolSettingsFolders folders;
    const CANALToolSettings signal = Loaded(ANAL_TOOL_SIGNAL, folders.Environment());
    EXPECT_EQ(signal.m_crBackColor, 255u);
    EXPECT_EQ(signal.m_nLeftRatio, 1);
    EXPECT_EQ(signal.m_nFullRegExtend, 0);
    const CANALToolSettings position = Loaded(ANAL_TOOL_POSITION_INFO, folders.Environment());
    EXPECT_EQ(position.m_crBackColor, 11206655u);
    EXPECT_EQ(position.m_nTextMemo, 1) << "the kind's own, kept";
    const CANALToolSettings free = Loaded(ANAL_TOOL_FREE_LINE, folders.Environment());
    EXPECT_EQ(free.m_elements[0].nWidth, 2);
    const CANALToolSettings order = Loaded(ANAL_TOOL_ORDER_LINE, folders.Environment(0, 1));
    EXPECT_EQ(order.m_nRightExtend, 1);
    EXPECT_EQ(order.m_nFullMoving, 1);
    const CANALToolSettings turning = Loaded(ANAL_TOOL_TURN_LINE, folders.Environment());
    EXPECT_EQ(turning.m_dValueInterval, 0.05);
}

TEST(ToolSettingsFile, NumbersInText)
{
    const struct {
        const char* text;
        double value;
    } rows[] = {{"1.5", 1.5},   {"  -2.25abc", -2.25}, {"+3", 3.0},      {"abc", 0.0},         {"", 0.0},
                {".5", 0.5},    {"1e3", 1000.0},       {"inf", 0.0},     {"nan", 0.0},         {"1e999", DBL_MAX},
                {"-1e999", -DBL_MAX}, {"1e-999", 0.0}, {"5.0\t", 5.0},   {"0x10", 0.0}};
    for (const auto& row : rows)
        EXPECT_EQ(ParseANALNumber(QString::fromUtf8(row.text)), row.value) << row.text;
}

TEST(ToolSettingsFile, AReadingScopeReadsEachFileOnceAndTheNextCallReadsItAgain)
{
    ToolSettingsFolders folders;
    folders.WriteUser(QString::fromUtf8("[수평선]\nLineColor=11\n"));
    folders.WriteSystem(QString::fromUtf8("[수평선]\nLineColor=21\n[ORDER]\nTextColor=31\n"));
    {
        const ANALToolSettingsReading reading;
        EXPECT_EQ(Loaded(ANAL_TOOL_HORZ_LINE, folders.Environment()).m_elements[0].crColor, 11u);
        EXPECT_EQ(Loaded(ANAL_TOOL_ORDER_LINE, folders.Environment()).m_crTextColor, 31u);
        // Files changed while the scope is open are not read again inside it, nested or not.
        folders.WriteUser(QString::fromUtf8("[수평선]\nLineColor=12\n"));
        folders.WriteSystem(QString::fromUtf8("[ORDER]\nTextColor=32\n"));
        const ANALToolSettingsReading nested;
        EXPECT_EQ(Loaded(ANAL_TOOL_HORZ_LINE, folders.Environment()).m_elements[0].crColor, 11u);
        EXPECT_EQ(Loaded(ANAL_TOOL_ORDER_LINE, folders.Environment()).m_crTextColor, 31u);
    }
    // Once the outermost scope closes, the files are read as they are now.
    EXPECT_EQ(Loaded(ANAL_TOOL_HORZ_LINE, folders.Environment()).m_elements[0].crColor, 12u);
    EXPECT_EQ(Loaded(ANAL_TOOL_ORDER_LINE, folders.Environment()).m_crTextColor, 32u);
}

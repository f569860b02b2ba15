// The drawing tool object: defaults then saved defaults, copies with and without the
// offset, the colour rule of its pens, its text box and the Elliott-wave operations.
#include "ChartPaint/ANALDraw.h"
#include "ToolPaneFake.h"
#include "ToolSettingsFiles.h"

#include "ChartKernel/ColorUtil.h"
#include "platform/GdiText.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cfloat>

namespace {

// Opens the colour rule to the tests.
class ColorProbe : public CANALDraw {
public:
    using CANALDraw::ChangeANALColor;
};

} // namespace

TEST(ToolObject, KindDefaultsThenTheSavedOnes)
{
    ToolSettingsFolders folders;
    // The saved file sets two keys for the trend line: a first line colour of 255, pure red as a
    // COLORREF, and the left extension. It has no key for the right extension, so the check below
    // shows that a missing key keeps the kind's own default.
    folders.WriteUser(QStringLiteral("[직선추세선]\nLineColor_0=255\nLeftExt=1\n"));
    FakeToolPane pane;
    pane.environment = folders.Environment();

    const CANALDraw trend(&pane, nullptr, ANAL_TOOL_TREND_LINE, 0);
    EXPECT_EQ(trend.m_elements[0].crColor, 255u);
    EXPECT_EQ(trend.m_nLeftExtend, 1);
    EXPECT_EQ(trend.m_nRightExtend, 0) << "the kind's own";
    // The last constructor argument separates the two uses: 0 builds a new tool that reads the
    // saved defaults, 1 rebuilds one that must not. The same file therefore gives 255 above and
    // 33023, which is RGB(255, 128, 0), here.
    const CANALDraw rebuilt(&pane, nullptr, ANAL_TOOL_TREND_LINE, 1);
    EXPECT_EQ(rebuilt.m_elements[0].crColor, 33023u) << "a rebuilt tool takes no saved defaults";
    const CANALDraw order(&pane, nullptr, ANAL_TOOL_ORDER_LINE, 1);
    EXPECT_EQ(order.m_nRightExtend, 2) << "the pane's one-tick side";

    const CANALDraw bare;
    EXPECT_EQ(bare.GetParentBlock(), nullptr);
    EXPECT_EQ(bare.GetDibCDC(), nullptr);
    EXPECT_EQ(bare.m_eANALToolType, ANAL_TOOL_NONE);
    EXPECT_EQ(bare.m_nDrawMode, 13);
    EXPECT_EQ(bare.m_bContinueInfoPoints, 1);
    EXPECT_EQ(bare.m_strItemName, QStringLiteral("기준종목"));
    // Indices 4, -1 and 7 lie outside the slots 0 to 3 that the copy test fills. The getters
    // answer them with the marks of an unset slot: -1 for a point or an index, DBL_MAX for a
    // value.
    EXPECT_EQ(bare.GetDataPoint(4).x, -1);
    EXPECT_EQ(bare.GetDataXIndex(-1), -1);
    EXPECT_EQ(bare.GetDataYValue(7), DBL_MAX);
}

TEST(ToolObject, CopiesMoveByTheOffsetButKeepNoValue)
{
    FakeToolPane pane;
    CANALDraw source(&pane, nullptr, ANAL_TOOL_DOUBLE_TREND, 1);
    source.m_eANALPointType = ANAL_NPOINT_TWO;
    // The block decides the size of the value offset: the fake pane gives block 1 a step of 0.5
    // and other blocks 100. Ten steps turn 50.0 into 50 + 10 * 0.5 = 55.0.
    source.m_nBlockIndex = 1;
    for (int i = 0; i < 4; ++i)
        source.SetDataPoint(i, CPoint(10 * i, 100 + i));
    source.SetDataYValue(0, 50.0);
    source.SetDataYValue(1, DBL_MAX);
    source.m_strOrderPassword = QStringLiteral("pw");
    source.m_strUserComment = QStringLiteral("note");
    source.m_bANALHide = 1;
    source.SetANALElmProperty(3, 0, 0.5, 77, 1, 3);
    source.GetANALElement()->AddTurnElement(1, 2, 0, 3, 4.0, 5.0, 0);

    CANALDraw copy;
    copy.m_bContinueInfoPoints = 0;
    EXPECT_EQ(copy.CopyANALDraw(&source, 1), &copy);
    EXPECT_EQ(copy.GetDataYValue(0), 55.0) << "ten steps of 0.5";
    EXPECT_EQ(copy.GetDataYValue(1), DBL_MAX);
    EXPECT_EQ(copy.GetDataYValue(2), DBL_MAX);
    EXPECT_EQ(copy.GetDataPoint_Y(0), 110);
    EXPECT_EQ(copy.GetDataPoint_Y(1), 111);
    EXPECT_EQ(copy.GetDataPoint_Y(2), 112) << "a double trend line keeps its third point";
    // The two-point class moves slots 0 and 1 by ten pixels and the double trend line adds slot 2,
    // so slot 3 stays at 103.
    EXPECT_EQ(copy.GetDataPoint_Y(3), 103);
    EXPECT_EQ(copy.m_strOrderPassword, QStringLiteral("pw"));
    EXPECT_EQ(copy.m_strUserComment, QStringLiteral("note"));
    EXPECT_EQ(copy.GetANALElmProperty(3).crColor, 77u);
    EXPECT_EQ(copy.GetANALElement()->GetTurnElementCount(), 1);
    EXPECT_EQ(copy.m_bANALHide, 0) << "not copied";
    EXPECT_EQ(copy.m_bContinueInfoPoints, 0) << "not copied";
    // The copy was built without a pane and takes over the source's; the colour test below relies
    // on that.
    EXPECT_EQ(copy.GetParentBlock(), &pane);

    // A trend line moves two points; a tool of no point class none.
    CANALDraw trend(&pane, nullptr, ANAL_TOOL_TREND_LINE, 1);
    trend.m_eANALPointType = ANAL_NPOINT_TWO;
    trend.SetDataPoint(2, CPoint(0, 7));
    CANALDraw trendCopy;
    trendCopy.CopyANALDraw(&trend, 1);
    EXPECT_EQ(trendCopy.GetDataPoint_Y(2), 7);
    source.m_eANALPointType = ANAL_NPOINT_NONE;
    CANALDraw unmoved;
    unmoved.CopyANALDraw(&source, 1);
    EXPECT_EQ(unmoved.GetDataPoint_Y(0), 100);
    CANALDraw plain;
    plain.CopyANALDraw(&source, 0);
    EXPECT_EQ(plain.GetDataYValue(0), 50.0);
}

TEST(ToolObject, PenColoursNeverVanishIntoTheBackground)
{
    FakeToolPane pane;
    ColorProbe probe;
    CANALDraw carrier(&pane, nullptr, ANAL_TOOL_TREND_LINE, 1);
    // ColorProbe inherits no constructor that takes a pane, so the probe is built bare and gets
    // its pane by copying the carrier. The colour rule needs it to ask for the background type.
    probe.CopyANALDraw(&carrier, 0);
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF white = RGB(255, 255, 255);
    // Mode 13 is the GDI copy pen, 10 the not-XOR pen. In the copy rows the colour is inverted for
    // black on black and for flag 1 on a black background. In the not-XOR rows it is converted
    // first, unless the background type is 1.
    const struct {
        int mode;
        int background;
        COLORREF color, bg;
        int flag;
        COLORREF expected;
    } rows[] = {
        {13, 0, 0, 0, 0, white},                                    // black on black
        {13, 0, red, 0, 1, InvertColor(red)},                       // flag 1 on black
        {13, 0, red, 0, 0, red},
        {13, 0, red, white, 1, red},
        {10, 0, red, white, 0, InvertColor(ChangeXORColor(red, white))},
        {10, 0, red, red, 0, InvertColor(red)},
        {10, 1, red, white, 0, red},                                 // a gradient or picture
    };
    for (const auto& row : rows) {
        probe.m_nDrawMode = row.mode;
        pane.backgroundType = row.background;
        EXPECT_EQ(probe.ChangeANALColor(row.color, row.bg, row.flag), row.expected) << row.mode << "/" << row.color;
    }
}

TEST(ToolObject, TextBoxAndWavePaths)
{
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter dc(&image);
    // The expected sizes are measured with the same painter and font, so they hold whatever font
    // the machine supplies for this name.
    dc.setFont(QFont(QStringLiteral("Sans"), 12));
    const CSize letters = GetTextExtent(&dc, QStringLiteral("AB"));
    const CSize sample = GetTextExtent(&dc, QStringLiteral("한"));

    const CRect empty = CANALDraw::GetTextRect(&dc, QString());
    EXPECT_EQ(empty, CRect(2, 2, sample.cx + 4, sample.cy + 4));
    const CRect two = CANALDraw::GetTextRect(&dc, QStringLiteral("AB\r\n"));
    // Two lines need twice the letter height plus 2, but at least the sample character's height
    // plus 2; the box starts at 2, which adds 2 more. Letters 20 high and a sample of 22 give
    // max(42, 24) + 2 = 44.
    const int height = std::max(2 * int(letters.cy) + 2, int(sample.cy) + 2) + 2;
    EXPECT_EQ(two, CRect(2, 2, letters.cx + sample.cx + 3, height)) << "two lines: the letters and an empty one";

    // A line ended by a bare line feed keeps its last letter.
    const CSize wide = GetTextExtent(&dc, QStringLiteral("WW"));
    const CRect bare = CANALDraw::GetTextRect(&dc, QStringLiteral("WW\ni"));
    EXPECT_EQ(bare.right, wide.cx + sample.cx + 3);

    CANALDraw elliott;
    elliott.InitANALTool(ENANALToolType(40));
    EXPECT_EQ(CANALDraw::GetCycleDirect(QStringLiteral("37")), -1);
    EXPECT_EQ(CANALDraw::GetCycleDirect(QStringLiteral("8")), 0);
    EXPECT_EQ(CANALDraw::GetCycleDirect(QString()), 0);
    EXPECT_EQ(elliott.GetCycleRatio(QString()), -1.0);
    // The ratio of a path is a product of factors, here 0.382 * 1.618 or about 0.618. The empty
    // path has no ratio and reports -1.0.
    EXPECT_DOUBLE_EQ(elliott.GetCycleRatio(QStringLiteral("12")), 0.382 * 1.618);
    // A phase is not put together digit by digit: 4 alone gives 15, yet 44 gives 150 and not 1515.
    const struct {
        const char* path;
        const char* phase;
    } phases[] = {{"", ""}, {"0", "1"}, {"3", "4"}, {"7", "10"}, {"4", "15"}, {"44", "150"}, {"12", "13"}};
    for (const auto& row : phases)
        EXPECT_EQ(elliott.GetCyclePhase(QString::fromUtf8(row.path)), QString::fromUtf8(row.phase)) << row.path;
}

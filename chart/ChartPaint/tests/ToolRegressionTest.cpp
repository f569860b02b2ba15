// The regression line and channels, drawn from the fit the pane gives for their range.
#include "ToolDrawingSupport.h"

namespace {

using Fit = ANALToolPane::ANALRegressionFit;

// Bars 10 pixels apart: bar 6 at x 60, bar 24 at x 240.
std::unique_ptr<CANALDraw> RegressionTool(FakeToolPane& pane, int kind, int firstIndex, int secondIndex)
{
    auto tool = ToolOnFakePane(pane, kind, {{firstIndex * 10, 100}, {secondIndex * 10, 100}});
    tool->SetDataXIndex(0, firstIndex);
    tool->SetDataXIndex(1, secondIndex);
    tool->SetDataYValue(0, 100);
    tool->SetDataYValue(1, 100);
    tool->m_nLeftExtend = 0;
    tool->m_nRightExtend = 0;
    tool->m_nLeftRatio = 1;
    tool->m_nRightValue = 1;
    return tool;
}

const Fit kRisingFit{120, 150, 80, 50, 6, 20};

} // namespace

TEST(ToolRegression, ChannelsDrawTheInjectedFit)
{
    const struct {
        const char* name;
        int kind, firstIndex, secondIndex;
        std::optional<Fit> fit;
        QStringList segments, texts;
    } rows[] = {
        {"channel with its half-width", 43, 6, 24, kRisingFit,
         {"60,80-240,50 s0 e0", "60,100-240,70 s0 e0", "60,60-240,30 s0 e0"},
         {"+5.00%", "120.00", "-5.00%", "+6.00", "150.00", "-6.00"}},
        {"constant series: no half-width", 44, 6, 24, Fit{100, 100, 100, 100, 0, 0},
         {"60,100-240,100 s0 e0"},
         {"+0.00%", "+0.00"}},
        {"two bars: the user's line, not fitted", 45, 6, 7, kRisingFit,
         {"60,100-70,100 s0 e0"},
         {"+0.00%", "+0.00"}},
        {"one bar: nothing to draw", 43, 6, 6, kRisingFit, {}, {}},
        {"no series to fit", 43, 6, 24, std::nullopt, {"60,100-240,100 s0 e0"}, {"+0.00%", "+0.00"}},
        {"a zero value has no percentage", 43, 6, 24, Fit{0, 30, 100, 70, 6, 20},
         {"60,100-240,70 s0 e0", "60,120-240,90 s0 e0", "60,80-240,50 s0 e0"},
         {"N/A%", "0.00", "N/A%", "+6.00", "30.00", "-6.00"}},
        {"the regression line never has parallels", 42, 6, 24, kRisingFit,
         {"60,80-240,50 s0 e0"},
         {"120.00", "150.00"}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        pane.regressionFit = row.fit;
        const auto tool = RegressionTool(pane, row.kind, row.firstIndex, row.secondIndex);
        EXPECT_EQ(DrawnToolTexts(*tool), row.texts) << row.name;
        EXPECT_EQ(ToolSegments(*tool), row.segments) << row.name;
        EXPECT_EQ(pane.fitRequests.isEmpty(), row.secondIndex - row.firstIndex < 2) << row.name;
    }
}

TEST(ToolRegression, TheFitKeepsTheAnchorsOrderAndAsksForTheRange)
{
    FakeToolPane pane;
    pane.regressionFit = kRisingFit;
    const auto leftToRight = RegressionTool(pane, 45, 6, 24);
    leftToRight->m_nFullRegExtend = 1;
    DrawnToolTexts(*leftToRight);
    ASSERT_FALSE(pane.fitRequests.isEmpty());
    EXPECT_EQ(pane.fitRequests.last(), (QList<int>{45, 1, 6, 24})) << "kind, the 99 % factor, the range";

    // Drawn right to left, the same range is asked and the same lines drawn; each anchor
    // takes the value of its own end.
    const auto rightToLeft = RegressionTool(pane, 45, 24, 6);
    rightToLeft->m_nFullRegExtend = 1;
    DrawnToolTexts(*rightToLeft);
    EXPECT_EQ(pane.fitRequests.last(), (QList<int>{45, 1, 6, 24}));
    EXPECT_EQ(ToolSegments(*rightToLeft), ToolSegments(*leftToRight));
    EXPECT_EQ(rightToLeft->GetDataYValue(0), 150);
    EXPECT_EQ(rightToLeft->GetDataPoint(0), CPoint(240, 50));
    EXPECT_EQ(rightToLeft->GetDataYValue(1), 120);
    EXPECT_EQ(rightToLeft->GetDataYValue(2), 6);
    EXPECT_EQ(rightToLeft->GetDataXIndex(2), 20) << "the half-width in pixels";
}

TEST(ToolRegression, RangeMarksOnlyWhileCreatedDraggedOrSelected)
{
    for (int kind : {42, 43, 44, 45}) {
        FakeToolPane pane;
        pane.regressionFit = kRisingFit;
        const auto tool = RegressionTool(pane, kind, 6, 24);
        const int lines = kind == 42 ? 1 : 3;
        EXPECT_TRUE(TwiceInNotXorLeavesThePicture(*tool)) << kind;
        EXPECT_EQ(tool->GetANALElement()->GetToolElementCount(), lines + 2) << kind << ": dragged, with its marks";
        DrawnTool(*tool, ANAL_DRAW_COPY);
        EXPECT_EQ(tool->GetANALElement()->GetToolElementCount(), lines) << kind << ": painted, without";
        tool->m_bANALSelected = 1;
        const QImage selected = DrawnTool(*tool, ANAL_DRAW_COPY);
        ASSERT_EQ(tool->GetANALElement()->GetToolElementCount(), lines + 2) << kind;
        const CANALToolElement* mark = tool->GetANALElement()->GetToolElement(lines);
        EXPECT_EQ(mark->m_nExtension, ANAL_EXTEND_BOTH) << kind;
        EXPECT_EQ(mark->m_ptPoint[0].x, 60) << kind;
        EXPECT_NE(selected.pixel(60, 190), QColor(Qt::white).rgb()) << kind << ": the mark runs down the pane";
    }
}

// The target-return and stop-loss tools: the cross through the clicked point and the
// levels around the close of its bar, with their labels.
#include "ToolDrawingSupport.h"

#include <cfloat>

namespace {

// Clicked at (100, 80) on bar 10 at 105; the base 100 at row 100, -20 % at row 150 and
// +20 % at row 50.
std::unique_ptr<CANALDraw> StopTool(FakeToolPane& pane, int kind, double base)
{
    auto tool = ToolOnFakePane(pane, kind, {{100, 80}, {100, 100}, {100, 150}, {100, 50}});
    tool->SetDataYValue(0, 105);
    tool->SetDataYValue(1, base);
    tool->SetDataXIndex(0, 10);
    for (int i = 1; i <= 3; ++i)
        tool->SetANALElmProperty(i, 1, (i - 2) * 0.2, 0xFF0000, 0, 1);
    return tool;
}

const QStringList kPointLabels = {"2026/12/11", "+5.00%", "105.00"};
const QStringList kLevelLabels = {"-20.00%", "80.00", "0.00%", "100.00", "+20.00%", "120.00"};

} // namespace

TEST(ToolStopLoss, LabelsOfThePointAndTheLevels)
{
    const struct {
        const char* name;
        int kind;
        double base;
        void (*change)(CANALDraw&, FakeToolPane&);
        QStringList texts;
        int segments;
    } rows[] = {
        {"stop-loss", 47, 100, [](CANALDraw&, FakeToolPane&) {}, kPointLabels + kLevelLabels, 5},
        {"clicked at the close", 47, 105, [](CANALDraw&, FakeToolPane&) {},
         {"2026/12/11", "0.00%", "105.00", "-20.00%", "84.00", "0.00%", "105.00", "+20.00%", "126.00"}, 5},
        {"a zero base", 47, 0, [](CANALDraw&, FakeToolPane&) {},
         {"2026/12/11", "N/A%", "105.00", "-20.00%", "0.00", "0.00%", "0.00", "+20.00%", "0.00"}, 5},
        {"a bar outside the data", 47, DBL_MAX, [](CANALDraw&, FakeToolPane&) {}, {}, 0},
        {"the lowest level below the block", 47, 100, [](CANALDraw&, FakeToolPane& pane) { pane.blockBottom = 140; },
         kPointLabels + kLevelLabels.mid(2), 4},
        {"the point in another block", 47, 100, [](CANALDraw&, FakeToolPane& pane) { pane.blockBottom = 70; },
         {"2026/12/11", "+20.00%", "120.00"}, 2},
        {"the base level hidden", 47, 100, [](CANALDraw& tool, FakeToolPane&) { tool.m_elements[2].nShow = 0; },
         kPointLabels + kLevelLabels.mid(0, 2) + kLevelLabels.mid(4), 4},
        {"levels without labels", 47, 100, [](CANALDraw& tool, FakeToolPane&) { tool.m_nRightValue = 0; },
         kPointLabels, 5},
        {"the point without labels", 47, 100, [](CANALDraw& tool, FakeToolPane&) { tool.m_nLeftRatio = 0; },
         kLevelLabels, 5},
        {"a level without a ratio", 47, 100,
         [](CANALDraw& tool, FakeToolPane&) { tool.m_elements[3].dRatio = DBL_MAX; },
         kPointLabels + kLevelLabels.mid(0, 4) + QStringList{"N/A%"}, 5},
        // The target return XORs its change label in as a picture, in every mode.
        {"target return", 46, 100, [](CANALDraw&, FakeToolPane&) {},
         QStringList{"2026/12/11", "105.00"} + kLevelLabels, 5},
        {"target return with its point hidden", 46, 100,
         [](CANALDraw& tool, FakeToolPane&) { tool.m_elements[0].nShow = 0; }, kLevelLabels, 4},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = StopTool(pane, row.kind, row.base);
        row.change(*tool, pane);
        EXPECT_EQ(DrawnToolTexts(*tool), row.texts) << row.name;
        EXPECT_EQ(tool->GetANALElement()->GetToolElementCount(), row.segments) << row.name;
    }
}

TEST(ToolStopLoss, TwiceInNotXorModeLeavesThePictureAndBothKindsDrawAlike)
{
    FakeToolPane pane;
    const auto target = StopTool(pane, 46, 100);
    const auto stop = StopTool(pane, 47, 100);
    EXPECT_TRUE(TwiceInNotXorLeavesThePicture(*target));
    EXPECT_TRUE(TwiceInNotXorLeavesThePicture(*stop));
    EXPECT_EQ(DrawnTool(*target, ANAL_DRAW_NOT_XOR), DrawnTool(*stop, ANAL_DRAW_NOT_XOR));
    // In a copy paint over a grey picture only the change label differs: XORed in, it does
    // not take the pane's text colour.
    QImage grey = WhiteToolPicture();
    grey.fill(QColor(0x80, 0x80, 0x80));
    const QImage targetPicture = DrawnTool(*target, ANAL_DRAW_COPY, grey);
    const QImage stopPicture = DrawnTool(*stop, ANAL_DRAW_COPY, grey);
    EXPECT_NE(targetPicture, stopPicture);
    const CSize size = PaneTextSize(QStringLiteral("+5.00%"));
    const QRect change(1, 80 - size.cy - 1, 100 + size.cx, size.cy + 2);
    QImage outside = targetPicture;
    QImage stopOutside = stopPicture;
    outside.fill(0);
    stopOutside.fill(0);
    {
        QPainter a(&outside);
        a.drawImage(0, 0, targetPicture);
        a.fillRect(change, Qt::black);
        QPainter b(&stopOutside);
        b.drawImage(0, 0, stopPicture);
        b.fillRect(change, Qt::black);
    }
    EXPECT_EQ(outside, stopOutside);
}

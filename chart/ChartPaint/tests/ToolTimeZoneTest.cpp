// The time-zone tools on bar 100: the bars of their lines, placed by the pane also beyond
// the data, the labels at the pane's bottom and the rule that skips crowded labels.
#include "LevelToolSupport.h"

#include <gtest/gtest.h>

namespace {


// Bars two pixels apart, so that the labels crowd.
class NarrowBarPane : public LevelToolPane {
public:
    int CalcXCenter_EquiItem(int index) const override { return index * 2; }
};

std::unique_ptr<CANALDraw> MakeTimeZone(ANALToolPane& pane, int kind)
{
    auto tool = MakeLevelTool(pane, kind, {{{1000, 150}, 0.0}});
    tool->SetDataXIndex(0, 100);
    return tool;
}

// The bars of the lines in the hit geometry, for a pane whose bars are pixels apart.
QList<int> Bars(const CANALDraw& tool, int pixels)
{
    QList<int> bars;
    const CAnalysisElement& elements = *tool.GetANALElement();
    for (int i = 0; i < elements.GetToolElementCount(); ++i) {
        const CANALToolElement* e = elements.GetToolElement(i);
        EXPECT_EQ(e->m_ptPoint[0].x, e->m_ptPoint[1].x);
        EXPECT_EQ(e->m_nExtension, ANAL_EXTEND_BOTH);
        bars << int(e->m_ptPoint[0].x) / pixels;
    }
    return bars;
}

} // namespace

TEST(ToolTimeZone, FibonacciTimeZoneOnBar100)
{
    LevelToolPane pane;
    auto tool = MakeTimeZone(pane, kLevelFiboTimeZone);
    QList<PaintRecord> records = RecordLevelTool(*tool);
    EXPECT_EQ(Bars(*tool, 10), (QList<int>{100,  101,  102,  103,  105,   108,   113,   121,   134,
                                           155,  189,  244,  333,  477,   710,   1087,  1697,  2684,
                                           4281, 6865, 11046, 17811, 28757, 46468, 75125, 121493}));
    EXPECT_TRUE(LevelTexts(records).isEmpty()) << "no labels by default";

    // Labels right of their lines; 1% and 3% would touch the label before and are left out.
    tool->m_nLeftRatio = 1;
    records = RecordLevelTool(*tool);
    EXPECT_EQ(LevelTexts(records), (QStringList{"0%",     "2%",     "5%",     "8%",     "13%",    "21%",
                                           "34%",    "55%",    "89%",    "144%",   "233%",   "377%",
                                           "610%",   "987%",   "1597%",  "2584%",  "4181%",  "6765%",
                                           "10946%", "17711%", "28657%", "46368%", "75025%", "121393%"}));
    EXPECT_EQ(LevelPlacedTexts(records).value(0), "0% (1001,287)");
    EXPECT_EQ(tool->GetANALElement()->GetToolElementCount(), 26);
}

TEST(ToolTimeZone, IlmokTimeZoneOnBar100)
{
    const QList<int> forward = {100, 108, 112, 116, 125, 132, 141, 151, 164, 175, 228, 271, 325};
    const QList<int> backward = {92, 88, 84, 75, 68, 59, 49, 36, 25, -28, -71, -125};
    const QStringList forwardLabels = {"1", "9", "13", "17", "26", "33", "42", "52", "65", "76", "129", "172", "226"};
    LevelToolPane pane;
    auto tool = MakeTimeZone(pane, kLevelIlmokTimeZone);
    QList<PaintRecord> records = RecordLevelTool(*tool);
    // Forward the anchor bar counts as 1; backward from 9 on, at bars before the data too.
    EXPECT_EQ(Bars(*tool, 10), forward + backward);
    EXPECT_EQ(LevelTexts(records), forwardLabels + forwardLabels.mid(1));
    const QStringList placed = LevelPlacedTexts(records);
    EXPECT_EQ(placed.value(0), "1 (1001,287)") << "right of the line";
    EXPECT_EQ(placed.value(13), "9 (913,287)") << "left of the line";

    // Plus signs forward only; no backward lines without RightValue.
    tool->m_nFullRegExtend = 1;
    EXPECT_EQ(LevelTexts(RecordLevelTool(*tool)).mid(11, 4), (QStringList{"+172", "+226", "9", "13"}));
    tool->m_nRightValue = 0;
    records = RecordLevelTool(*tool);
    EXPECT_EQ(Bars(*tool, 10), forward);
    EXPECT_EQ(LevelTexts(records).size(), 13);

    // Bars two pixels apart: "17" would touch its neighbour in both runs and is left out;
    // its lines stay.
    NarrowBarPane narrow;
    auto crowded = MakeTimeZone(narrow, kLevelIlmokTimeZone);
    records = RecordLevelTool(*crowded);
    EXPECT_EQ(Bars(*crowded, 2), forward + backward);
    QStringList without17 = forwardLabels;
    without17.removeOne("17");
    EXPECT_EQ(LevelTexts(records), without17 + without17.mid(1));
}

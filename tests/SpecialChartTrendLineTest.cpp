// Drawing on the sample's special-chart screen, end to end: on screen 0502's Renko pane the
// trend-line tool is chosen as the tool bar chooses it, a press, a move and a release of the
// real mouse on the chart window draw it, and the pane's tool record reads back the brick
// and the value under the press; the drawing command ends with the release.
#include "SpecialChartRenkoSupport.h"

#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"

#include <QTest>

namespace {

TEST(SpecialChart, DrawTrendLineOnRenko)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen screen;
    OpenRenkoScreen(terminal, screen);
    if (HasFatalFailure())
        return;
    CBasicBlock* pane = screen.pane;
    CCalcBlock* block = screen.block;
    // A paint sets the block's scale, as the screen shows it before the user draws.
    pane->DrawBasicBlock(ENDataParsingType(0));
    ASSERT_NE(block->m_dYMax, CHART_UNSET_MAXIMUM);

    pane->SetANALContinue(0);
    pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
    pane->SetANALNewDraw(1);
    const CRect& r = block->m_rcBlock;
    const QPoint from(r.left + r.Width() / 4, r.top + r.Height() / 3);
    const QPoint to(r.left + 3 * r.Width() / 4, r.top + 2 * r.Height() / 3);
    const int bar = pane->CalcXIdx(from.x()) + pane->GetStartIndex();
    const double value = pane->GetYPosValue(0, from.y());
    QTest::mousePress(screen.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(screen.widget, to);
    QTest::mouseRelease(screen.widget, Qt::LeftButton, Qt::NoModifier, to);

    ASSERT_EQ(block->m_arrTool.size(), 1) << "one trend line";
    const tagANALNPointInfo record = pane->GetANALNPointInfo(0, 0);
    EXPECT_EQ(record.nKind, ANAL_TOOL_TREND_LINE);
    EXPECT_EQ(record.points.nXIndex[0], bar) << "the brick under the press";
    EXPECT_EQ(record.points.dXValue[0], pane->GetPacket(7)->GetValue(PDT_DATETIME, bar)) << "its date";
    EXPECT_DOUBLE_EQ(record.points.dYValue[0], value) << "the value under the press";
    EXPECT_EQ(pane->GetANALToolType(), ANAL_TOOL_NONE) << "one drawing: the tool bar lets go";
    EXPECT_EQ(pane->IsANALNewDraw(), 0);
    EXPECT_EQ(pane->GetANALHistoryCount(1), 1) << "the drawing can be undone";
}

} // namespace

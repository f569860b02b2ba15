// Drawings the user deletes stay deleted: on the sample's chart screen 0501, opened from the
// menu against the double, a trend line drawn with the mouse is kept in the item's
// trend-line file when the screen closes and is back when it opens again. There it is
// deleted, once with the Delete key on the selected line and once by clearing the drawings
// with their files through the chart control (as a screen's script does); a second chart
// screen of the same item opened beside it then shows no drawing.
#include "ChartScreenSupport.h"

#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"

#include "pane/DrawBlock.h"

#include <QPointer>
#include <QTest>

#include <functional>

namespace {

TEST(ChartDeletions, ADeletedDrawingIsGoneFromASecondChartOfTheItem)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    const struct {
        const char* name;
        std::function<void(ChartScreen&, const QPoint& onTheLine)> remove;
    } ways[] = {
        {"the Delete key on the selected line",
         [](ChartScreen& s, const QPoint& onTheLine) {
             QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, onTheLine);
             ASSERT_TRUE(WaitUntil([&] { return s.pane->IsANALSelected() == 1; })) << "the click selected no line";
             QTest::keyClick(s.widget, Qt::Key_Delete);
         }},
        {"the drawings cleared with their files",
         [](ChartScreen& s, const QPoint&) { s.chart->ClearAllANALData(s.chart->GetChartID(0), 1, 1); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // A line drawn, kept as the screen closes, and back when it opens again.
        QPoint onTheLine;
        {
            ChartScreen first;
            OpenChartScreen(terminal, first, QStringLiteral("0501"), QStringLiteral("Chart"), false);
            if (HasFatalFailure())
                return;
            CDrawBlock* price = first.pane->GetDrawBlock(0);
            ASSERT_TRUE(price);
            first.pane->DrawBasicBlock(ENDataParsingType(0));
            ASSERT_EQ(price->m_arrTool.size(), 0) << "a drawing was left from before";
            first.pane->SetANALContinue(0);
            first.pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
            first.pane->SetANALNewDraw(1);
            const CRect& r = price->m_rcBlock;
            const QPoint from(r.left + r.Width() / 4, r.top + r.Height() / 3);
            const QPoint to(r.left + 3 * r.Width() / 4, r.top + 2 * r.Height() / 3);
            QTest::mousePress(first.widget, Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseMove(first.widget, to);
            QTest::mouseRelease(first.widget, Qt::LeftButton, Qt::NoModifier, to);
            ASSERT_EQ(price->m_arrTool.size(), 1) << "one trend line drawn";
            onTheLine = (from + to) / 2;
            CloseScreen(first);
            if (HasFatalFailure())
                return;
        }
        ChartScreen chart;
        OpenChartScreen(terminal, chart, QStringLiteral("0501"), QStringLiteral("Chart"), false);
        if (HasFatalFailure())
            return;
        CDrawBlock* price = chart.pane->GetDrawBlock(0);
        ASSERT_TRUE(price);
        ASSERT_TRUE(QTest::qWaitFor([&] { return price->m_arrTool.size() == 1; }, 10000)) << "the line did not come back";
        chart.window->RedrawChart();

        way.remove(chart, onTheLine);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(WaitUntil([&] { return price->m_arrTool.isEmpty(); })) << price->m_arrTool.size() << " lines left";

        // The item in a second chart while the first stays open: no drawing comes back.
        ChartScreen second;
        OpenChartScreen(terminal, second, QStringLiteral("0501"), QStringLiteral("Chart"), false);
        if (HasFatalFailure())
            return;
        ASSERT_NE(second.pane, chart.pane) << "the second chart is a screen of its own";
        CDrawBlock* secondPrice = second.pane->GetDrawBlock(0);
        ASSERT_TRUE(secondPrice);
        QTest::qWait(300);
        EXPECT_TRUE(secondPrice->m_arrTool.isEmpty()) << "the deleted line came back in the second chart";
        EXPECT_EQ(second.pane->GetANALToolCount(), 0);
        CloseScreen(second);
        CloseScreen(chart);
        if (HasFatalFailure())
            return;
    }
}

} // namespace

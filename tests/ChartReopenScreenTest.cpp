// The user's drawings survive a restart of the chart screen: on the sample's chart screen
// 0501, opened from the menu against the double, the real mouse draws a trend line; the
// screen closes and opens again, and the line is back where it was drawn.
#include "ChartScreenSupport.h"

#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"
#include "ChartPaint/ANALDraw.h"

#include "pane/DrawBlock.h"

#include <QPointer>
#include <QTest>

namespace {

// The screen window that holds the chart box.
CShellChildFrame* ScreenOf(QWidget* widget)
{
    // The walk starts at the widget itself and goes up the parents, so the nearest enclosing frame
    // is returned. A null widget, or one with no such frame above it, gives null, which the
    // callers assert against.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* screen = dynamic_cast<CShellChildFrame*>(w))
            return screen;
    return nullptr;
}

// The real mouse draws a trend line over the price pane of a fresh installation's chart.
void DrawTrendLine(ChartScreen& s)
{
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    // Starting from none is what lets the count of 1 and the index (0, 0) further down mean the
    // line drawn here.
    ASSERT_EQ(price->m_arrTool.size(), 0) << "a fresh installation has no drawings";

    // The tool is set on the pane directly, and all three settings have to be in place before the
    // mouse press that starts the line.
    s.pane->SetANALContinue(0);
    s.pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
    s.pane->SetANALNewDraw(1);
    const CRect& r = price->m_rcBlock;
    // The two ends differ in both x and y, so a mixed-up coordinate would show. In a block 400
    // wide and 300 high with its corner at (0, 0), the line runs from (100, 100) to (300, 200).
    const QPoint from(r.left + r.Width() / 4, r.top + r.Height() / 3);
    const QPoint to(r.left + 3 * r.Width() / 4, r.top + 2 * r.Height() / 3);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(s.widget, to);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(price->m_arrTool.size(), 1) << "one trend line drawn";
    ASSERT_EQ(s.pane->GetANALNPointInfo(0, 0).nKind, ANAL_TOOL_TREND_LINE);
}

TEST(ChartReopen, TrendLineIsBackAfterTheScreenReopens)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    // A failed ASSERT in a helper leaves only that helper, so the test has to stop itself here
    // before it uses a pane that may not be set.
    if (HasFatalFailure())
        return;
    DrawTrendLine(s);
    if (HasFatalFailure())
        return;
    // Taken by value before the screen closes, because the comparison at the end runs against
    // another pane.
    const tagANALNPointInfo drawn = s.pane->GetANALNPointInfo(0, 0);

    QPointer<CShellChildFrame> screen(ScreenOf(s.control->GetCtrlWindow()));
    ASSERT_TRUE(screen);
    screen->close();
    // The QPointer turns null once the frame is destroyed, and qWaitFor keeps events running so
    // that a deferred deletion can happen. From here on only the copies and the second screen are
    // used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 10000)) << "the chart screen did not close";

    ChartScreen again;
    OpenChartScreen(terminal, again, QStringLiteral("0501"), QStringLiteral("Chart"), false);
    if (HasFatalFailure())
        return;
    CDrawBlock* reopened = again.pane->GetDrawBlock(0);
    ASSERT_TRUE(reopened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reopened->m_arrTool.size() == 1; }, 10000))
        << "the trend line did not come back";
    const tagANALNPointInfo back = again.pane->GetANALNPointInfo(0, 0);
    EXPECT_EQ(back.nKind, ANAL_TOOL_TREND_LINE);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(back.points.dXValue[i], drawn.points.dXValue[i]) << "point " << i << " keeps its date";
        EXPECT_DOUBLE_EQ(back.points.dYValue[i], drawn.points.dYValue[i]) << "point " << i << " keeps its value";
    }
}

// The screen's script loads the item shown once more (its "Code" set again): the chart asks
// the double again and the trend line drawn on it is there with the new bars.
TEST(ChartReopen, TrendLineStaysWhenTheItemIsLoadedAgain)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    DrawTrendLine(s);
    if (HasFatalFailure())
        return;
    const tagANALNPointInfo drawn = s.pane->GetANALNPointInfo(0, 0);
    // The count covers the lines gathered so far, so it means something only against an earlier
    // count: with 1 before, the wait below needs 2.
    const auto requests = [&] {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.filter(QStringLiteral("CHART request code=VIC")).size();
    };
    // Counted before the code is set; a baseline taken later could already include the new
    // request, and the wait would then time out.
    const qsizetype before = requests();
    static_cast<CShChart*>(s.control)->setCode(QStringLiteral("VIC"));
    const int frameId = s.chart->GetChartID(0);
    // Bars alone would not prove a reload, since the old ones may still be there; the new request
    // is required as well.
    ASSERT_TRUE(WaitUntil([&] { return requests() > before && s.chart->GetPacketTotSize(frameId) > 0; }, 15000))
        << "the item was not asked for again";
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return price->m_arrTool.size() == 1; }, 10000)) << "the trend line is gone";
    const tagANALNPointInfo back = s.pane->GetANALNPointInfo(0, 0);
    EXPECT_EQ(back.nKind, ANAL_TOOL_TREND_LINE);
    // One coordinate of each end is compared: the first point's date and the second point's value.
    EXPECT_DOUBLE_EQ(back.points.dXValue[0], drawn.points.dXValue[0]);
    EXPECT_DOUBLE_EQ(back.points.dYValue[1], drawn.points.dYValue[1]);
}

TEST(ChartReopen, AnArrowIsBackWithItsColourAfterTheScreenReopens)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    s.pane->SetANALContinue(0);
    s.pane->SetANALToolType(ANAL_TOOL_ARROW_DOWN);
    s.pane->SetANALNewDraw(1);
    const CRect& r = price->m_rcBlock;
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, QPoint(r.left + r.Width() / 2, r.top + r.Height() / 3));
    ASSERT_EQ(price->m_arrTool.size(), 1) << "one arrow placed";
    // The arrow's dialog gives it a colour of its own.
    tagANALArrowInfo arrow = s.pane->GetANALArrowInfo(0, 0);
    ASSERT_EQ(arrow.nDirection, 1);
    // Its three bytes all differ, so swapped colour channels would not pass the comparisons.
    arrow.crTextColor = 0x2288CC;
    // The change call is given no tool index, so the arrow at index 0 is marked as the selected
    // one first.
    price->m_nSelTool = 0;
    s.pane->ChangeANALArrowInfo(&arrow);
    // Checked before closing, so that a wrong colour later points to the saving or restoring and
    // not to this change.
    ASSERT_EQ(s.pane->GetANALArrowInfo(0, 0).crTextColor, 0x2288CCu);

    QPointer<CShellChildFrame> screen(ScreenOf(s.control->GetCtrlWindow()));
    ASSERT_TRUE(screen);
    screen->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 10000)) << "the chart screen did not close";

    ChartScreen again;
    OpenChartScreen(terminal, again, QStringLiteral("0501"), QStringLiteral("Chart"), false);
    if (HasFatalFailure())
        return;
    CDrawBlock* reopened = again.pane->GetDrawBlock(0);
    ASSERT_TRUE(reopened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reopened->m_arrTool.size() == 1; }, 10000))
        << "the arrow did not come back";
    EXPECT_EQ(reopened->m_arrTool.at(0)->m_eANALToolType, ANAL_TOOL_ARROW_DOWN);
    const tagANALArrowInfo back = again.pane->GetANALArrowInfo(0, 0);
    EXPECT_EQ(back.crTextColor, 0x2288CCu) << "the arrow keeps its colour";
    EXPECT_DOUBLE_EQ(back.points.dXValue[0], arrow.points.dXValue[0]) << "and its date";
    EXPECT_EQ(reopened->m_nSelTool, -1) << "a restored tool is not the one being drawn";
}

} // namespace

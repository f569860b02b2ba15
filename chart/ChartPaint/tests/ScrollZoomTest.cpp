// Scrolling and zoom of the chart area against a real scroll bar: the view window of the
// pane and the bar's range, page and position move together.
#include "ChartAreaHost.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/WinScroll.h"

#include <gtest/gtest.h>

namespace {

// A chart area whose pane holds `bars` daily bars and shows the last `view` of them, the
// scroll bar set as the area sets it.
struct ScrolledChart {
    ScrolledChart(int bars, int view)
    {
        host.resize(600, 400);
        CBasicBlock& pane = host.Pane();
        for (int i = 0; i < bars; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20000101.0 + i;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i % 7;
            bar.dVolume = 10.0;
            pane.AddTimerPacket(0, bar, 0);
        }
        pane.SetPacketViewSize(view);
        CBlockChain& chain = host.Chain();
        chain.InitPacketSize(bars, 0);
        pane.SetPacketViewSize(view);
        pane.SetStartIndex(bars - view);
        pane.SetEndIndex(bars - 1);
        chain.SetHScrollRange(0, bars, view, bars - view);
    }
    CBasicBlock& pane() { return host.Pane(); }
    CBlockChain& chain() { return host.Chain(); }
    SCROLLINFO info() { return chain().GetHScrollInfo(); }
    ChartAreaHost host;
};

} // namespace

TEST(ScrollZoom, ScrollRangeReadsBackAsSetAndTheBarShowsIt)
{
    ChartAreaHost host;
    CBlockChain& chain = host.Chain();
    // An empty chart: the range 0..-1 with the position -1 (nMax - 1 for a negative one).
    chain.SetHScrollRange(0, 0, 0, -1);
    SCROLLINFO info = chain.GetHScrollInfo();
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, -1);
    EXPECT_EQ(info.nPos, -1);
    EXPECT_EQ(info.nPage, 0u);
    // What InitPacketSize sets for a pane without bars: page 0, position 0.
    chain.InitPacketSize(0, 1);
    info = chain.GetHScrollInfo();
    EXPECT_EQ(info.nMax, -1);
    EXPECT_EQ(info.nPage, 0u);
    EXPECT_EQ(info.nPos, 0);

    chain.SetHScrollRange(0, 500, 100, 350);
    info = chain.GetHScrollInfo();
    EXPECT_EQ(info.nMax, 499);
    EXPECT_EQ(info.nPage, 100u);
    EXPECT_EQ(info.nPos, 350);
    EXPECT_EQ(info.nTrackPos, 0);
    // The Qt bar reaches the last page start.
    EXPECT_EQ(host.ScrollBar().maximum(), 400);
    EXPECT_EQ(host.ScrollBar().pageStep(), 100);
    EXPECT_EQ(host.ScrollBar().value(), 350);
    // A position past the last page is kept at it, as a scroll bar does.
    chain.SetHScrollRange(0, 500, 100, 480);
    EXPECT_EQ(chain.GetHScrollInfo().nPos, 400);
}

TEST(ScrollZoom, ZoomStepsFollowTheViewSize)
{
    struct Case {
        int bars, view, after;
    } cases[] = {
        {500, 3, 2},        // 3 - 2 = 1 is raised to 2
        {500, 20, 18},      // below 21: 2
        {500, 21, 16},      // below 41: 5
        {1000, 100, 80},    // below 161: 20
        {1000, 500, 460},   // below 501: 40
        {5000, 3000, 2920}, // below 3001: 80
        {20000, 12001, 11761},
    };
    for (const Case& c : cases) {
        ScrolledChart chart(c.bars, c.view);
        EXPECT_EQ(chart.chain().OnZoomChange(1, 0, -1, 0, 0), 1);
        EXPECT_EQ(chart.pane().GetPacketViewSize(), c.after) << c.view << " in view";
        // Zoomed in from the right end, the newest bar stays last.
        EXPECT_EQ(chart.pane().GetEndIndex(), c.bars - 1);
        EXPECT_EQ(chart.pane().GetStartIndex(), c.bars - c.after);
        EXPECT_EQ(int(chart.info().nPage), c.after);
    }
    ScrolledChart two(500, 2);
    EXPECT_EQ(two.chain().OnZoomChange(1, 0, -1, 0, 0), 0);
    EXPECT_EQ(two.pane().GetPacketViewSize(), 2);
}

TEST(ScrollZoom, ZoomOutPastTheDataShowsAllOfIt)
{
    ScrolledChart chart(500, 480);
    EXPECT_EQ(chart.chain().OnZoomChange(-1, 0, -1, 0, 0), 1);
    EXPECT_EQ(chart.chain().GetShowAllStatus(), 1);
    EXPECT_EQ(chart.pane().IsFullSizeStatus(), 1);
    EXPECT_EQ(chart.pane().GetPacketViewSize(), 500);
    EXPECT_EQ(chart.pane().GetStartIndex(), 0);
    EXPECT_EQ(chart.pane().GetEndIndex(), 499);
    // Everything shown: zooming out again changes nothing.
    EXPECT_EQ(chart.chain().OnZoomChange(-1, 0, -1, 0, 0), 0);

    ScrolledChart partial(500, 100);
    EXPECT_EQ(partial.chain().OnZoomChange(-1, 0, -1, 0, 0), 1);
    EXPECT_EQ(partial.pane().GetPacketViewSize(), 120);
    EXPECT_EQ(partial.pane().GetEndIndex(), 499);
    EXPECT_EQ(partial.pane().GetStartIndex(), 380);
    EXPECT_NE(partial.chain().GetShowAllStatus(), 1);
}

TEST(ScrollZoom, ShowAllAndBackRestoresTheSavedViewExactly)
{
    ScrolledChart chart(300, 50);
    chart.chain().OnHScroll(SB_THUMBPOSITION, 120, 0);
    ASSERT_EQ(chart.pane().GetStartIndex(), 120);
    const int start = chart.pane().GetStartIndex(), end = chart.pane().GetEndIndex();
    const int position = chart.info().nPos;

    EXPECT_EQ(chart.chain().OnZoomChange(0, 1, -1, 0, 0), 1);
    EXPECT_EQ(chart.chain().GetShowAllStatus(), 1);
    EXPECT_EQ(chart.pane().GetPacketViewSize(), 300);
    EXPECT_EQ(chart.pane().GetStartIndex(), 0);
    EXPECT_EQ(chart.pane().GetEndIndex(), 299);
    // Scrolling is locked while everything is shown.
    EXPECT_EQ(chart.chain().MoveToLeft1Step(0), 0);

    EXPECT_EQ(chart.chain().OnZoomChange(0, 0, -1, 0, 0), 1);
    EXPECT_EQ(chart.pane().GetStartIndex(), start);
    EXPECT_EQ(chart.pane().GetEndIndex(), end);
    EXPECT_EQ(chart.pane().GetPacketViewSize(), end - start + 1);
    EXPECT_EQ(chart.info().nPos, position);
    EXPECT_EQ(chart.chain().GetShowAllStatus(), 0);
}

TEST(ScrollZoom, LineRightAtTheEndAddsEmptySlotsUpToAHundredAndLineLeftTakesThemFirst)
{
    ScrolledChart chart(200, 50);
    CBasicBlock& pane = chart.pane();
    pane.SetForceSpaceSize(0);
    for (int i = 0; i < 120; ++i)
        chart.chain().OnHScroll(SB_LINERIGHT, 0, 0);
    EXPECT_EQ(pane.GetForceSpaceSize(), 100);
    EXPECT_EQ(pane.GetEndIndex(), 199);
    chart.chain().OnHScroll(SB_LINELEFT, 0, 0);
    EXPECT_EQ(pane.GetForceSpaceSize(), 99);
    EXPECT_EQ(pane.GetEndIndex(), 199);
    pane.SetForceSpaceSize(0);
    chart.chain().OnHScroll(SB_LINELEFT, 0, 0);
    EXPECT_EQ(pane.GetEndIndex(), 198);
    EXPECT_EQ(pane.GetStartIndex(), 149);
    EXPECT_EQ(chart.info().nPos, 149);
    EXPECT_EQ(pane.GetCurrentDataIndex(), 198);
}

TEST(ScrollZoom, PagesAndThumbMovesKeepTheViewInsideTheData)
{
    struct Case {
        UINT code;
        int pos, relative;
        int start;
    } cases[] = {
        {SB_PAGELEFT, 0, 0, 100},      // 150 - 50
        {SB_PAGERIGHT, 0, 0, 150},     // already at the last page: nothing
        {SB_THUMBPOSITION, 30, 0, 30}, // straight to the thumb
        {SB_THUMBTRACK, 150, 0, 150},  // the same position: nothing
    };
    for (const Case& c : cases) {
        ScrolledChart chart(200, 50);
        chart.chain().OnHScroll(c.code, UINT(c.pos), c.relative);
        EXPECT_EQ(chart.pane().GetStartIndex(), c.start) << "code " << c.code;
        EXPECT_EQ(chart.pane().GetEndIndex(), c.start + 49) << "code " << c.code;
    }
    // Page right from the left end stops one page short of running past the data.
    ScrolledChart left(200, 50);
    left.chain().OnHScroll(SB_THUMBPOSITION, 120, 0);
    left.chain().OnHScroll(SB_PAGERIGHT, 0, 0);
    EXPECT_EQ(left.pane().GetStartIndex(), 150);
}

TEST(ScrollZoom, RelativeThumbDragMovesByWhatTheThumbMovedAndNotOnItsFirstMessage)
{
    ScrolledChart chart(300, 50);
    chart.chain().OnHScroll(SB_THUMBPOSITION, 100, 0);
    ASSERT_EQ(chart.pane().GetStartIndex(), 100);
    // The first message of a drag, with no last position, only records it.
    chart.chain().OnHScroll(SB_THUMBTRACK, 40, 1);
    EXPECT_EQ(chart.pane().GetStartIndex(), 100);
    chart.chain().OnHScroll(SB_THUMBTRACK, 45, 1);
    EXPECT_EQ(chart.pane().GetStartIndex(), 105);
    chart.chain().OnHScroll(SB_THUMBTRACK, 35, 1);
    EXPECT_EQ(chart.pane().GetStartIndex(), 95);
    // Never past the last page.
    chart.chain().OnHScroll(SB_THUMBTRACK, 1000, 1);
    EXPECT_EQ(chart.pane().GetStartIndex(), 250);
    EXPECT_EQ(chart.pane().GetEndIndex(), 299);
}

TEST(ScrollZoom, OneStepMovesByABarOrAPage)
{
    ScrolledChart chart(200, 50);
    EXPECT_EQ(chart.chain().MoveToRight1Step(0), 0); // at the newest bar
    EXPECT_EQ(chart.chain().MoveToLeft1Step(0), 1);
    EXPECT_EQ(chart.pane().GetStartIndex(), 149);
    EXPECT_EQ(chart.chain().MoveToLeft1Step(1), 1);
    EXPECT_EQ(chart.pane().GetStartIndex(), 99);
    EXPECT_EQ(chart.pane().GetEndIndex(), 148);
    EXPECT_EQ(chart.info().nPos, 99);
    EXPECT_EQ(chart.chain().MoveToRight1Step(1), 1);
    EXPECT_EQ(chart.pane().GetEndIndex(), 198);
    EXPECT_EQ(chart.pane().GetStartIndex(), 149);
    EXPECT_EQ(chart.pane().GetCurrentDataIndex(), 198);
    // A page left near the start stops at the first bar.
    chart.chain().OnHScroll(SB_THUMBPOSITION, 10, 0);
    EXPECT_EQ(chart.chain().MoveToLeft1Step(1), 1);
    EXPECT_EQ(chart.pane().GetStartIndex(), 0);
    EXPECT_EQ(chart.chain().MoveToLeft1Step(0), 0);
}

TEST(ScrollZoom, ViewSizeRequestsKeepTheRightEdgeOrStartWhereAsked)
{
    ScrolledChart chart(400, 100);
    EXPECT_EQ(chart.chain().OnZoomChange(2, 60, -1, 0, 0), 1);
    EXPECT_EQ(chart.pane().GetPacketViewSize(), 60);
    EXPECT_EQ(chart.pane().GetEndIndex(), 399);
    EXPECT_EQ(chart.pane().GetStartIndex(), 340);
    // A start given: the view begins there and keeps its size.
    EXPECT_EQ(chart.chain().OnZoomChange(2, 60, 340, 0, 0), 1);
    EXPECT_EQ(chart.pane().GetStartIndex(), 340);
    EXPECT_EQ(chart.pane().GetEndIndex(), 399);
    // From the right end to an earlier start: the view has the size asked for (it kept the
    // right end before, 300 bars shown on a view of 60).
    EXPECT_EQ(chart.chain().OnZoomChange(2, 60, 100, 0, 0), 1);
    EXPECT_EQ(chart.pane().GetStartIndex(), 100);
    EXPECT_EQ(chart.pane().GetEndIndex(), 159);
    EXPECT_EQ(chart.info().nPos, 100);
    // As many bars as there are (frame type 0): everything.
    EXPECT_EQ(chart.chain().OnZoomChange(2, 400, -1, 0, 0), 1);
    EXPECT_EQ(chart.chain().GetShowAllStatus(), 1);
    EXPECT_EQ(chart.pane().GetPacketViewSize(), 400);
}

TEST(ScrollZoom, NewBarsMoveAViewThatShowedTheNewestBar)
{
    ScrolledChart chart(100, 40);
    CBasicBlock& pane = chart.pane();
    tagPacketCoreData bar;
    bar.dDateTime = 20100101.0;
    bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0;
    pane.AddTimerPacket(0, bar, 0);
    // One new bar.
    chart.chain().ReloadPacketData(0, 1, 0);
    EXPECT_EQ(pane.GetPacketTotSize(), 101);
    EXPECT_EQ(pane.GetEndIndex(), 100);
    EXPECT_EQ(pane.GetStartIndex(), 61);
    EXPECT_EQ(chart.info().nMax, 100);

    // A view further back stays where it is.
    chart.chain().OnHScroll(SB_THUMBPOSITION, 10, 0);
    bar.dDateTime = 20100102.0;
    pane.AddTimerPacket(0, bar, 0);
    chart.chain().ReloadPacketData(0, 1, 0);
    EXPECT_EQ(pane.GetStartIndex(), 10);
    EXPECT_EQ(pane.GetEndIndex(), 49);
    EXPECT_EQ(chart.info().nPos, 10);
}

TEST(ScrollZoom, TheEqualWidthViewMovesTheScrollBarWithIt)
{
    // 100 bars, the last 20 shown, bars of a fixed width and no right space.
    ScrolledChart chart(100, 20);
    CBasicBlock& pane = chart.pane();
    pane.ResizeBasicBlock(CRect(0, 0, 600, 400), 1);
    const CRect area = pane.GetBasicBlockRegion();
    const double width = area.right - area.left;
    ASSERT_GT(width, 100.0);
    pane.SetRightSpaceType(2);
    pane.SetEquiWidthType(1);

    // The width now holds 40 bars: the recount asks the scroll bar for a page of 40.
    pane.SetEquiXWidthSize(width / 40);
    pane.RecalcEquiViewSize();
    EXPECT_EQ(chart.info().nPage, 40u);
    EXPECT_EQ(pane.GetPacketViewSize(), 40);

    // A view ending at the last bar keeps its end; the scroll bar shows the new first bar.
    pane.SetStartIndex(80);
    pane.SetEndIndex(99);
    pane.SetPacketViewSize(20);
    chart.chain().SetHScrollRange(0, 100, 20, 80);
    pane.ResizeEquiViewSize(0);
    EXPECT_EQ(pane.GetStartIndex(), 60);
    EXPECT_EQ(pane.GetEndIndex(), 99);
    EXPECT_EQ(chart.info().nPage, 40u);
    EXPECT_EQ(chart.info().nPos, 60);

    // The same count again asks nothing of the scroll bar.
    chart.chain().SetHScrollRange(0, 100, 25, 70);
    pane.RecalcEquiViewSize();
    EXPECT_EQ(chart.info().nPage, 25u);
}

// The cross-hair and its labels on the chart window's surface, and the region rectangle of
// a drag on the memory DC: every figure drawn with not-XOR goes again without a trace.
#include "ChartAreaHost.h"

#include "pane/DrawBlock.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/BasicBlock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

namespace {

// A shown chart window 600 x 400 whose pane holds ten daily bars in blocks arranged so,
// drawn once: the window's surface shows the chart.
struct CrossHairPane {
    explicit CrossHairPane(int blocks = 2, int arrange = 0)
    {
        host.resize(600, 400);
        host.show();
        QApplication::processEvents();
        while (pane.GetBlockCount() < blocks)
            pane.CreateDrawBlock(pane.GetBlockCount(), 0);
        const double dates[] = {20261201, 20261202, 20261203, 20261204, 20261207,
                                20261208, 20261209, 20261210, 20261211, 20261214};
        const double closes[] = {100, 103, 101, 104, 102, 105, 103, 106, 104, 107};
        for (int i = 0; i < 10; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = dates[i];
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = closes[i];
            bar.dVolume = 100.0;
            pane.AddTimerPacket(0, bar, 0);
        }
        pane.SetPacketFullSize(10);
        pane.SetPacketViewSize(10);
        pane.SetStartIndex(0);
        pane.SetEndIndex(9);
        pane.SetBlockArrange(arrange);
        pane.ResizeBasicBlock(CRect(), 1);
        host.Chain().DrawBlockChain(DPT_WHOLE);
        pane.SetMouseStartTracing(1);
    }

    CDrawBlock& Block(int i) { return *pane.GetDrawBlock(i); }
    QImage Surface() { return host.Chain().GetWindowSurface().Image().copy(); }
    QImage Dib() { return host.Chain().GetMemDC()->GetMemDCHBitmap()->copy(); }
    // The pixels of a column (or row) that differ between two pictures.
    static int ChangedInColumn(const QImage& a, const QImage& b, int x)
    {
        int n = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    static int ChangedInRow(const QImage& a, const QImage& b, int y)
    {
        int n = 0;
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    ChartAreaHost host;
    CBasicBlock& pane = host.Pane();
};

TEST(CrossHair, MovesLeaveTheSurfaceAsItWas)
{
    CrossHairPane f;
    const CRect plotting = f.pane.GetBasicBlockRegion();
    const CPoint a(plotting.left + 120, plotting.top + 60);
    const CPoint b(plotting.left + 200, plotting.top + 140);
    const QImage chart = f.Surface();

    f.pane.DrawMouseTraceLine(a, 0);
    const QImage atA = f.Surface();
    EXPECT_GT(CrossHairPane::ChangedInColumn(chart, atA, a.x), plotting.Height() / 2) << "the vertical line";
    EXPECT_GT(CrossHairPane::ChangedInRow(chart, atA, a.y), plotting.Width() / 2) << "the horizontal line";
    EXPECT_FALSE(f.pane.GetRightValueLabel().GetLabelText().isEmpty());
    EXPECT_FALSE(f.pane.GetTimeLabel().GetLabelText().isEmpty());
    EXPECT_EQ(f.pane.GetOldMouseTracePos(), a);
    EXPECT_EQ(f.pane.IsMouseTraceDrawStart(), 0);

    f.pane.DrawMouseTraceLine(b, 0);
    EXPECT_EQ(CrossHairPane::ChangedInColumn(chart, f.Surface(), a.x - 1), CrossHairPane::ChangedInColumn(chart, f.Surface(), a.x))
        << "A's vertical line is gone";
    f.pane.DrawMouseTraceLine(a, 0);
    EXPECT_EQ(f.Surface(), atA) << "back at A: bit for bit what A drew";

    // Without a chart area nothing is drawn and nothing changes.
    CGlobalMemDC memDC(nullptr, CRect(0, 0, 100, 100));
    CBasicBlock alone(nullptr, &memDC);
    alone.SetPacketFullSize(10);
    alone.SetBlockRegion(CRect(0, 0, 100, 100), CRect(0, 0, 100, 100));
    EXPECT_EQ(alone.GetChartWndDC(), nullptr);
    alone.DrawMouseTraceLine(CPoint(50, 50), 0);
    EXPECT_EQ(alone.GetOldMouseTracePos(), CPoint(-1, -1));
    EXPECT_EQ(alone.IsMouseTraceDrawStart(), 1);
}

TEST(CrossHair, LinesByTraceTypeAndTileColumns)
{
    const struct {
        int type;
        bool vertical, horizontal;
    } cases[] = {{0, false, true}, {1, true, false}, {2, true, true}};
    for (const auto& c : cases) {
        CrossHairPane f;
        f.pane.SetMouseTraceType(c.type);
        const CRect plotting = f.pane.GetBasicBlockRegion();
        const CPoint p(plotting.left + 150, plotting.top + 50);
        const QImage chart = f.Surface();
        f.pane.DrawMouseTraceLine(p, 0);
        EXPECT_EQ(CrossHairPane::ChangedInColumn(chart, f.Surface(), p.x) > plotting.Height() / 2, c.vertical) << c.type;
        EXPECT_EQ(CrossHairPane::ChangedInRow(chart, f.Surface(), p.y) > plotting.Width() / 2, c.horizontal) << c.type;
    }

    // Three blocks side by side: the vertical line in every column at the same offset.
    CrossHairPane f(3, 1);
    ASSERT_EQ(f.pane.GetTileColumnCount(), 3);
    f.pane.SetMouseTraceType(1);
    const int step = f.pane.GetBlockRegion().Width() / 3;
    const CPoint p(f.Block(0).m_rcBlock.left + 20, f.Block(0).m_rcBlock.top + 100);
    const QImage chart = f.Surface();
    f.pane.DrawMouseTraceLine(p, 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(CrossHairPane::ChangedInColumn(chart, f.Surface(), p.x + k * step), 100) << "column " << k;
    EXPECT_EQ(CrossHairPane::ChangedInColumn(chart, f.Surface(), p.x + step / 2), 0);
}

// Blocks in tiles: moving from one tile into another takes the lines off the tile the mouse
// left, so that no line stays behind there.
TEST(CrossHair, AMoveIntoAnotherTileLeavesNoLineInTheFirst)
{
    CrossHairPane f(4, 2);
    f.pane.SetMouseTraceType(2);
    const auto centre = [](const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
    const CRect first = f.pane.GetBasicBlockRegion(centre(f.Block(0).m_rcBlock));
    const CRect last = f.pane.GetBasicBlockRegion(centre(f.Block(3).m_rcBlock));
    ASSERT_NE(first, last) << "the blocks lie in tiles";
    const QImage chart = f.Surface();
    const CPoint a(first.left + 40, first.top + 30);
    f.pane.DrawMouseTraceLine(a, 0);
    ASSERT_GT(CrossHairPane::ChangedInRow(chart, f.Surface(), a.y), first.Width() / 2);
    f.pane.DrawMouseTraceLine(CPoint(last.left + 60, last.top + 50), 0);
    const QImage after = f.Surface();
    int left = 0;
    for (int x = first.left; x < first.right; ++x)
        left += chart.pixel(x, a.y) != after.pixel(x, a.y);
    // What differs is where the new position's verticals cross that row, one pixel a column.
    EXPECT_LE(left, f.pane.GetTileColumnCount()) << "the first tile's horizontal line is gone";
}

TEST(CrossHair, TimeLabelBeyondTheLastBar)
{
    CrossHairPane f;
    QPainter* dc = f.pane.GetChartWndDC();
    ASSERT_NE(dc, nullptr);
    const CPoint p(100, 100);
    const int last = f.pane.GetEndIndex();

    // Three bars into a right space of five: the date that bar would have, and the count.
    f.pane.SetSpaceViewSize(5);
    f.pane.SetMouseTraceType(1);
    f.pane.DrawMouseDataWnd(dc, p, 2, last + 3);
    const QString future = GetXPacketStringOfFormat(f.pane.GetPostSpanDateTime(last + 3), 18, 0, 0);
    EXPECT_EQ(f.pane.GetTimeLabel().GetLabelText(), future + QStringLiteral("(+3)"));

    // No right space: the last bar's own date-time.
    f.pane.SetSpaceViewSize(0);
    f.pane.SetForceSpaceSize(0);
    f.pane.SetShiftXSize(0);
    f.pane.DrawMouseDataWnd(dc, p, 2, last + 3);
    EXPECT_EQ(f.pane.GetTimeLabel().GetLabelText(), GetXPacketStringOfFormat(20261214, 18, 0, 0));
    f.pane.ReleaseChartWndDC(dc);
}

TEST(CrossHair, PriceLabelOnTheValueAxis)
{
    CrossHairPane f;
    f.pane.SetYLastRatioType(1); // the previous close: the close before the last bar, 104
    ASSERT_EQ(f.pane.GetPrevCloseValue(-1), 104);
    const CRect price = f.Block(0).m_rcBlock;
    QPainter* dc = f.pane.GetChartWndDC();
    f.pane.DrawMouseDataWnd(dc, CPoint(price.left + 10, price.top + 5), 2, -1);
    EXPECT_FALSE(f.pane.GetRightValueLabel().GetLabelText().contains(u'@'));
    f.pane.SetMouseOnYLayer(1);
    const struct {
        int y;
        const char* arrow;
    } cases[] = {{price.top + 5, "@▲"}, {price.bottom - 5, "@▼"}};
    for (const auto& c : cases) {
        f.pane.DrawMouseDataWnd(dc, CPoint(price.right + 10, c.y), 2, -1);
        const QString text = f.pane.GetRightValueLabel().GetLabelText();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.arrow))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(u'%')) << text.toStdString();
        EXPECT_EQ(f.pane.GetLeftValueLabel().GetLabelText(), text) << "both axes show the price";
    }
    f.pane.ReleaseChartWndDC(dc);
}

TEST(CrossHair, RegionRectangleAcrossTheAnchor)
{
    CrossHairPane f;
    const CRect plotting = f.pane.GetBasicBlockRegion();
    const int anchor = plotting.left + 200;
    f.pane.SetMouseRegionAnchorX(anchor);
    const QImage chart = f.Dib();

    f.pane.DrawMouseRegionBlock(CPoint(anchor + 50, 100));
    const QImage right = f.Dib();
    EXPECT_GT(CrossHairPane::ChangedInRow(chart, right, 100), 40);
    EXPECT_EQ(f.Surface().pixel(anchor + 25, plotting.top + 30), right.pixel(anchor + 25, plotting.top + 30))
        << "shown on the window";
    f.pane.DrawMouseRegionBlock(CPoint(anchor + 90, 100));
    f.pane.DrawMouseRegionBlock(CPoint(anchor + 50, 100));
    EXPECT_EQ(f.Dib(), right) << "back to the first edge";

    // Across the anchor and back: the light-blue rectangle replaces the yellow one and back.
    f.pane.DrawMouseRegionBlock(CPoint(anchor - 60, 100));
    EXPECT_EQ(f.pane.IsMouseRegionHold(), 1);
    const QImage left = f.Dib();
    EXPECT_EQ(CrossHairPane::ChangedInColumn(chart, left, anchor + 25), 0) << "nothing left right of the anchor";
    EXPECT_GT(CrossHairPane::ChangedInColumn(chart, left, anchor - 30), 100);
    EXPECT_NE(left.pixel(anchor - 30, plotting.top + 30), right.pixel(anchor + 25, plotting.top + 30));
    f.pane.DrawMouseRegionBlock(CPoint(anchor + 50, 100));
    EXPECT_EQ(f.Dib(), right);

    // On the anchor, or where it already is: nothing drawn, the rectangle holds.
    f.pane.DrawMouseRegionBlock(CPoint(anchor, 120));
    EXPECT_EQ(f.pane.IsMouseRegionHold(), 1);
    EXPECT_EQ(f.Dib(), right);
    f.pane.DrawMouseRegionBlock(CPoint(anchor + 50, 130));
    EXPECT_EQ(f.pane.IsMouseRegionHold(), 1);
    EXPECT_EQ(f.Dib(), right);
}

// The memory DC resized after the last draw (a frame resized with no paint since): the
// rectangle is drawn on the resized surface, not through the painter of the old one.
TEST(CrossHair, RegionRectangleAfterTheSurfaceIsResized)
{
    CrossHairPane f;
    const CRect plotting = f.pane.GetBasicBlockRegion();
    const int anchor = plotting.left + 200;
    f.pane.SetMouseRegionAnchorX(anchor);
    f.host.Chain().GetMemDC()->ResizeMemDC(700, 450);
    const QImage before = f.Dib();
    f.pane.DrawMouseRegionBlock(CPoint(anchor + 50, 100));
    EXPECT_GT(CrossHairPane::ChangedInRow(before, f.Dib(), 100), 40);
}

TEST(CrossHair, ResizeBarsFollowTheDragWithinReach)
{
    CrossHairPane f;
    const CRect plotting = f.pane.GetBasicBlockRegion();
    const QImage chart = f.Surface();

    // The value axis' bar: a 2-pixel line down the plotting area, taken off at the next move.
    f.pane.DrawYLayerResizeBar(CPoint(200, 100));
    const QImage at200 = f.Surface();
    EXPECT_GT(CrossHairPane::ChangedInColumn(chart, at200, 200), plotting.Height() / 2);
    EXPECT_GT(CrossHairPane::ChangedInColumn(chart, at200, 199) + CrossHairPane::ChangedInColumn(chart, at200, 201),
              plotting.Height() / 2)
        << "two pixels wide";
    f.pane.DrawYLayerResizeBar(CPoint(260, 100));
    EXPECT_EQ(CrossHairPane::ChangedInColumn(chart, f.Surface(), 200), 0);
    EXPECT_GT(CrossHairPane::ChangedInColumn(chart, f.Surface(), 260), plotting.Height() / 2);
    f.pane.DrawYLayerResizeBar(CPoint(200, 100));
    EXPECT_EQ(f.Surface(), at200) << "back at the first place: bit for bit";
    f.pane.DrawYLayerResizeBar(CPoint(200, 100));
    EXPECT_EQ(f.Surface(), at200) << "the same place again: no change";

    // The time axis' bar follows the drag while it stays within 99 pixels of its start.
    f.pane.SetMouseTraceDrawStart(1);
    const int lastTop = f.pane.GetLastChartTopPos();
    const int start = lastTop + 5;
    ASSERT_LT(start + 100, f.pane.GetBlockRegion().bottom);
    f.pane.SetXLayerResizing(1, start);
    const QImage beforeBars = f.Surface();
    const struct {
        int y, accepted;
    } cases[] = {{start + 99, 1}, {start + 100, 0}, {lastTop - 1, 0}, {plotting.top, 0}, {start + 20, 1}};
    for (const auto& c : cases) {
        const QImage before = f.Surface();
        EXPECT_EQ(f.pane.DrawXLayerResizeBar(CPoint(100, c.y)), c.accepted) << c.y;
        EXPECT_EQ(f.Surface() != before, c.accepted == 1) << c.y;
    }
    EXPECT_EQ(CrossHairPane::ChangedInRow(beforeBars, f.Surface(), start + 99), 0) << "the first bar went with the last move";
    EXPECT_GT(CrossHairPane::ChangedInRow(beforeBars, f.Surface(), start + 20), plotting.Width() / 2);
}

TEST(CrossHair, AnchorLineDrawnTwiceIsGone)
{
    CrossHairPane f;
    const CRect plotting = f.pane.GetBasicBlockRegion();
    f.pane.SetMouseRegionAnchorX(plotting.left + 100);
    const QImage chart = f.Surface();
    f.pane.DrawMouseTraceRegion();
    EXPECT_GT(CrossHairPane::ChangedInColumn(chart, f.Surface(), plotting.left + 100), plotting.Height() / 2);
    f.pane.DrawMouseTraceRegion();
    EXPECT_EQ(f.Surface(), chart);
}

} // namespace

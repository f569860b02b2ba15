// The pane's division among its blocks: bands, columns, tiles, ratios, inserting, swapping,
// the news block and the equal-width mode.
#include "PaneFixture.h"
#include "axes/YLayer.h"

#include "RecordingWindow.h"

#include <QList>
#include <QRect>

#include <gtest/gtest.h>

namespace {

// Each test builds a pane of a few blocks, sets ratios, flags or axis widths, has the pane divide
// a rectangle given in pixels, and compares the blocks' rectangles with edges worked out by hand.
// ResizeBasicBlock is the step that turns this state into rectangles, so the setup comes before it
// and the reads after it. Later tests go on from a pane already laid out and change it by
// dragging, inserting, swapping, parking or widening, so the order of their statements is part of
// what they check. Most areas are 400 x 300, which keeps the shares whole numbers of pixels.
constexpr double kUnset = DBL_MAX;

// Both ends default to unset, so {} in a table is a block without a stored share, while {kUnset,
// 1.0} has only its end.
struct Ratios {
    double start = kUnset;
    double end = kUnset;
};

// A pane of n blocks without a time axis.
struct LayoutPane : PaneFixture {
    // The list may be shorter than n: blocks past its end keep the ratios the fixture gave them,
    // as in the "four columns" case with one pair for four blocks. It must not be longer, because
    // entry i is written to block i.
    explicit LayoutPane(int n, const QList<Ratios>& ratios = {}) : PaneFixture(n)
    {
        pane.SetShowXLayer(0);
        // Bands without value axes: each block's value area is its whole band.
        pane.SetYLayerLeftWidth(0);
        pane.SetYLayerRightWidth(0);
        for (int i = 0; i < ratios.size(); ++i) {
            Block(i).m_dStartRatio = ratios.at(i).start;
            Block(i).m_dEndRatio = ratios.at(i).end;
        }
    }
    QList<QRect> Rects()
    {
        QList<QRect> rects;
        for (int i = 0; i < pane.GetBlockCount(); ++i)
            rects.append(Block(i).m_rcBlock.ToQRect());
        return rects;
    }
};

// The arguments are edges, with bottom and right just outside the band, while QRect takes a size:
// Band(150, 225) is QRect(0, 150, 400, 75). A hidden band such as Band(300, 300) has no height but
// is still 400 wide.
QRect Band(int top, int bottom, int left = 0, int right = 400)
{
    return QRect(left, top, right - left, bottom - top);
}

TEST(PaneLayout, HorizontalBands)
{
    struct Case {
        const char* name;
        int blocks;
        QList<Ratios> ratios;
        bool overlap, priceInFirst, expanded;
        int expandedBlock;
        int mode;
        QList<QRect> bands;
    };
    // With three blocks the default division makes four shares of 300 / 4 = 75 pixels and gives
    // one block two of them: 150, 75, 75. In overlap without a price object no block gets the
    // second share, so 225 to 300 stays empty. Mode 3 scales two shares of 0.25 up to 0.5 each,
    // 150 pixels. Mode 100 keeps the sizes 0.6 and 0.4 but stacks them in block order, so block 0
    // covers 0 to 180 although its ratios began at 0.4.
    const Case cases[] = {
        {"mode 1: the first band takes two shares", 3, {}, false, false, false, -1, 1,
         {Band(0, 150), Band(150, 225), Band(225, 300)}},
        {"unset ratios in mode 0", 3, {}, false, false, false, -1, 0, {Band(0, 150), Band(150, 225), Band(225, 300)}},
        {"overlap: the price block takes two shares", 3, {}, true, true, false, -1, 1,
         {Band(0, 150), Band(150, 225), Band(225, 300)}},
        {"overlap without a price object", 3, {}, true, false, false, -1, 1, {Band(0, 75), Band(75, 150), Band(150, 225)}},
        {"a block added below one that had the pane", 2, {{0.0, 1.0}, {}}, false, false, false, -1, 2,
         {Band(0, 200), Band(200, 300)}},
        {"mode 0 with a first block over the whole pane divides anew", 2, {{0.0, 1.0}, {0.5, 1.0}}, false, false, false,
         -1, 0, {Band(0, 200), Band(200, 300)}},
        {"mode 0 keeps stored ratios", 2, {{0.0, 0.3}, {0.3, 1.0}}, false, false, false, -1, 0,
         {Band(0, 90), Band(90, 300)}},
        {"a block removed: the shares grow to fill", 2, {{0.0, 0.25}, {0.25, 0.5}}, false, false, false, -1, 3,
         {Band(0, 150), Band(150, 300)}},
        {"mode 4: the unset block takes what is left", 3, {{0.0, 0.5}, {0.5, 0.75}, {}}, false, false, false, -1, 4,
         {Band(0, 150), Band(150, 225), Band(225, 300)}},
        {"mode 100 keeps the shares", 2, {{0.4, 1.0}, {0.0, 0.4}}, false, false, false, -1, 100,
         {Band(0, 180), Band(180, 300)}},
        {"expanded third of four", 4, {}, false, false, true, 2, 1,
         {Band(0, 0), Band(0, 0), Band(0, 300), Band(300, 300)}},
        {"a single block reaches the bottom from its start", 1, {{0.2, 0.5}}, false, false, false, -1, 0,
         {Band(60, 300)}},
        // A record that named only a block's bottom: the block is placed as one without ratios
        // (its top once came from the unset start, far above the pane).
        {"a block with only its end ratio", 2, {{0.0, 0.5}, {kUnset, 1.0}}, false, false, false, -1, 0,
         {Band(0, 150), Band(150, 200)}},
        {"an overlapped block with only its end ratio", 2, {{0.0, 0.5}, {kUnset, 1.0}}, true, false, false, -1, 0,
         {Band(0, 150), Band(0, 200)}},
    };
    for (const Case& c : cases) {
        LayoutPane f(c.blocks, c.ratios);
        f.pane.SetBlockOverlap(c.overlap);
        if (c.priceInFirst)
            f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        // The expanded case sets the pane's switch as well as the block's own flag. The blocks
        // before the expanded one collapse at the top edge and the one after it at the bottom
        // edge.
        if (c.expanded) {
            f.pane.SetExpandExButton(1);
            f.Block(c.expandedBlock).m_bExpanded = 1;
        }
        f.pane.ResizeBasicBlock(CRect(0, 0, 400, 300), c.mode);
        EXPECT_EQ(f.Rects(), c.bands) << c.name;
        // The region is the whole area even where the bands leave part of it free or lie over each
        // other.
        EXPECT_EQ(f.pane.GetBasicBlockRegion().ToQRect(), QRect(0, 0, 400, 300)) << c.name;
    }

    // Mode 1 stores the ratios of the default division.
    LayoutPane f(3);
    f.pane.ResizeBasicBlock(CRect(0, 0, 400, 300), 1);
    const QList<double> stored = {f.Block(0).m_dStartRatio, f.Block(0).m_dEndRatio, f.Block(1).m_dStartRatio,
                                  f.Block(1).m_dEndRatio, f.Block(2).m_dStartRatio, f.Block(2).m_dEndRatio};
    // 150 / 300 and 225 / 300 are 0.5 and 0.75, which a double holds exactly, so plain equality is
    // enough here.
    EXPECT_EQ(stored, QList<double>({0.0, 0.5, 0.5, 0.75, 0.75, 1.0}));
}

// Two bands in 400 x 300: both axes (40 and 60 wide) on block 0, the right one on block 1.
void LayOutWithAxes(PaneFixture& f)
{
    f.pane.SetShowXLayer(0);
    f.pane.SetYLayerLeftWidth(40);
    f.pane.SetYLayerRightWidth(60);
    // With 2 the block has no left axis, so its value area also covers the 40 pixels that block 0
    // gives to its own. It is set before the resize, which reads it.
    f.Block(1).m_nYLayerExist = 2;
    f.pane.ResizeBasicBlock(CRect(0, 0, 400, 300), 1);
}

TEST(PaneLayout, EachBandHoldsItsValueAxesBesideTheValueArea)
{
    PaneFixture f(2);
    LayOutWithAxes(f);
    // This QRect constructor takes the last pixel inside, not the edge: the value area ends at 400
    // - 60 = 340, so its last column is 339. The bands share the height 2 to 1, which puts the
    // last row of block 0 at 199.
    EXPECT_EQ(f.Block(0).m_rcBlock.ToQRect(), QRect(QPoint(40, 0), QPoint(339, 199)));
    EXPECT_EQ(f.Block(0).m_pLeftYLayer->m_rcLayer.ToQRect(), QRect(QPoint(0, 0), QPoint(39, 199)));
    EXPECT_EQ(f.Block(0).m_pRightYLayer->m_rcLayer.ToQRect(), QRect(QPoint(340, 0), QPoint(399, 199)));
    // A block with only its right axis draws from the band's left edge.
    EXPECT_EQ(f.Block(1).m_rcBlock.ToQRect(), QRect(QPoint(0, 200), QPoint(339, 299)));
}

TEST(PaneLayout, AxisWidthsMoveTheInnerEdgesOfEveryBlock)
{
    PaneFixture f(2);
    LayOutWithAxes(f);
    f.pane.SetYLayerLeftWidth(70);
    // The first argument picks the side, 0 for left and 1 for right. The new width comes from the
    // setter called just before; the second argument, -1 here and 12345 below, does not show in
    // the expected edges.
    f.pane.ResizeYLayerWidth(0, -1);
    EXPECT_EQ(f.Block(0).m_pLeftYLayer->m_rcLayer.ToQRect(), QRect(QPoint(0, 0), QPoint(69, 199)));
    EXPECT_EQ(f.Block(0).m_rcBlock.left, 70);
    EXPECT_EQ(f.pane.GetBasicBlockRegion().left, 70) << "block 0's edge";
    f.pane.SetYLayerRightWidth(30);
    f.pane.ResizeYLayerWidth(1, 12345);
    EXPECT_EQ(f.Block(0).m_pRightYLayer->m_rcLayer.ToQRect(), QRect(QPoint(370, 0), QPoint(399, 199)));
    EXPECT_EQ(f.Block(0).m_rcBlock.right, 370);
    // Both blocks have a right axis, so both value areas now end at 400 - 30 = 370, while the
    // outer edge of the axis stays at 400.
    EXPECT_EQ(f.Block(1).m_rcBlock.right, 370);
    EXPECT_EQ(f.Block(1).m_pRightYLayer->m_rcLayer.right, 400);
    EXPECT_EQ(f.pane.GetBasicBlockRegion().right, 370);
    f.pane.ResizeYLayerWidth(2, 0); // no such side
    EXPECT_EQ(f.Block(0).m_rcBlock.ToQRect(), QRect(QPoint(70, 0), QPoint(369, 199)));
}

TEST(PaneLayout, FrameMarginAndTheTimeAxisStrip)
{
    PaneFixture f(2);
    f.pane.InitBasicBlock(0); // a time axis and two blocks more: four
    f.pane.SetFrameMargin(5);
    f.pane.ResizeBasicBlock(CRect(0, 0, 400, 305), 1);
    // The margin comes off all four sides: 400 x 305 less 5 on each leaves 390 x 295 from (5, 5),
    // with its bottom edge at 300. GetNowBasicBlock still answers the rectangle as it was passed
    // in.
    EXPECT_EQ(f.pane.GetBlockRegion().ToQRect(), QRect(5, 5, 390, 295));
    EXPECT_EQ(f.pane.GetNowBasicBlock().ToQRect(), QRect(0, 0, 400, 305));
    // The strip's height is read from the pane, so the test fixes only the relation: the blocks
    // end that far above 300.
    const int strip = f.pane.GetXLayerSize();
    EXPECT_EQ(f.pane.GetBasicBlockRegion().bottom, 300 - strip);
    EXPECT_EQ(f.Block(3).m_rcBlock.bottom, 300 - strip);

    // Kind 42 (the market map) has no time axis in bands.
    f.pane.ChangePriceKindType(42);
    // An empty rectangle divides the last area again: the bottom comes back as 305 - 5 = 300, now
    // without the strip taken off.
    f.pane.ResizeBasicBlock(CRect(), 1);
    EXPECT_EQ(f.pane.GetBasicBlockRegion().bottom, 300);
}

TEST(PaneLayout, ColumnsAndTiles)
{
    struct Case {
        const char* name;
        int arrange, blocks, mode;
        QList<Ratios> ratios;
        QList<QRect> rects;
        int columnCount;
    };
    const QList<Ratios> unset;
    // Tiles fill a column from top to bottom before the next one starts. Five tiles in two columns
    // of 200 pixels give heights of 100 where three share a column and 150 where two do; the mode
    // decides which column gets three. Columns ignore the stored 0.9 of the first block and are
    // all 400 / 4 = 100 wide.
    const Case cases[] = {
        {"four columns", 1, 4, 0, {{0.0, 0.9}},
         {Band(0, 300, 0, 100), Band(0, 300, 100, 200), Band(0, 300, 200, 300), Band(0, 300, 300, 400)}, 4},
        {"five tiles in mode 1: three then two", 2, 5, 1, unset,
         {Band(0, 100, 0, 200), Band(100, 200, 0, 200), Band(200, 300, 0, 200), Band(0, 150, 200, 400),
          Band(150, 300, 200, 400)},
         5},
        {"five tiles by their ratios: two then three", 2, 5, 0, unset,
         {Band(0, 150, 0, 200), Band(150, 300, 0, 200), Band(0, 100, 200, 400), Band(100, 200, 200, 400),
          Band(200, 300, 200, 400)},
         2},
        {"three tiles use bands", 2, 3, 1, unset, {Band(0, 150), Band(150, 225), Band(225, 300)}, 1},
    };
    for (const Case& c : cases) {
        LayoutPane f(c.blocks, c.ratios);
        f.pane.SetBlockArrange(c.arrange);
        f.pane.ResizeBasicBlock(CRect(0, 0, 400, 300), c.mode);
        EXPECT_EQ(f.Rects(), c.rects) << c.name;
        EXPECT_EQ(f.pane.GetTileColumnCount(), c.columnCount) << c.name;
    }

    // Expanded tiles: the expanded block takes the whole area, the others nothing.
    LayoutPane f(4);
    f.pane.SetBlockArrange(2);
    f.pane.SetExpandExButton(1);
    f.Block(1).m_bExpanded = 1;
    f.pane.ResizeBasicBlock(CRect(0, 0, 400, 300), 1);
    // Unlike collapsed bands, which keep their width, the hidden tiles are empty in both
    // directions, so a default QRect is expected.
    EXPECT_EQ(f.Rects(), QList<QRect>({QRect(), Band(0, 300), QRect(), QRect()}));
}

TEST(PaneLayout, RatiosFromPixelsInSinglePrecision)
{
    LayoutPane f(2);
    f.pane.ResizeBasicBlock(CRect(0, 0, 400, 300), 1);
    // The rectangles are overwritten directly, so the ratios read below can only come from these
    // pixels. The resize before it is still needed to set the area of 300 pixels they are divided
    // by.
    f.Block(0).m_rcBlock = CRect(0, 0, 400, 100);
    f.Block(1).m_rcBlock = CRect(0, 100, 400, 300);
    f.pane.ResetBlockRatio();
    EXPECT_EQ(f.Block(0).m_dEndRatio, double(100.0f / 300.0f));
    // A quotient rounded to float and then widened differs from the double 1.0 / 3.0. This line
    // fails if the division is ever done in double.
    EXPECT_NE(f.Block(0).m_dEndRatio, 1.0 / 3.0);
    EXPECT_EQ(f.Block(1).m_dStartRatio, double(100.0f / 300.0f));
    EXPECT_EQ(f.Block(1).m_dEndRatio, 1.0);
}

TEST(PaneLayout, InsertingAndSwappingBlocks)
{
    LayoutPane f(2);
    CObjectIndex* moved = f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("RSI"));
    // The selected object is the one that moves into an inserted block, here index 0, the MACD.
    f.Block(1).m_nSelObject = 0;
    EXPECT_EQ(f.pane.InsertBlock(0, 0.0f), 0) << "the position of the block itself";
    EXPECT_EQ(f.pane.SwapBlock(1, 1.0f), 0);
    EXPECT_EQ(f.pane.GetBlockCount(), 2);

    // The pointer is kept because the index goes stale: this block moves from 1 to 2 and then to 3
    // as blocks are put in before it.
    CDrawBlock* second = f.pane.GetDrawBlock(1);
    // Positions are in units of blocks, and -1 lies before the first. The selected object leaves
    // its old block, which keeps the other one and loses its selection.
    ASSERT_EQ(f.pane.InsertBlock(1, -1.0f), 1);
    ASSERT_EQ(f.pane.GetBlockCount(), 3);
    EXPECT_EQ(f.Block(0).GetIndexObject(0), moved) << "the new first block holds the selected object";
    EXPECT_EQ(second->m_arrObject.size(), 1);
    EXPECT_EQ(second->m_nSelObject, -1);

    ASSERT_EQ(f.pane.InsertBlock(0, 0.5f), 1);
    EXPECT_EQ(f.pane.GetBlockCount(), 4);
    EXPECT_EQ(f.pane.GetDrawBlock(3), second) << "position 0.5 puts the block after block 0";

    // Swapping keeps each block's share in its new place.
    LayoutPane s(2, {{0.0, 0.75}, {0.75, 1.0}});
    CDrawBlock* big = s.pane.GetDrawBlock(0);
    s.pane.ResizeBasicBlock(CRect(0, 0, 400, 300), 0);
    ASSERT_EQ(s.pane.SwapBlock(0, 1.0f), 1);
    EXPECT_EQ(s.pane.GetDrawBlock(1), big);
    // No resize follows the swap, so SwapBlock lays the pane out itself: the share of 0.25 now
    // comes first and ends at 75.
    EXPECT_EQ(s.Rects(), QList<QRect>({Band(0, 75), Band(75, 300)}));
}

TEST(PaneLayout, TheNewsBlockIsParkedAndBroughtBack)
{
    LayoutPane f(3);
    f.Add(2, OBJECT_KIND_MARKET, YSCALE_NEWS_NOTICE, QStringLiteral("뉴스"));
    CDrawBlock* news = f.pane.GetDrawBlock(2);
    f.pane.ResizeBasicBlock(CRect(0, 0, 400, 300), 1);

    f.pane.ResizeRealNewsBlock(0, 1);
    EXPECT_EQ(f.pane.GetBlockCount(), 3) << "nothing happens in a pane without news";
    f.pane.SetExistNews(1);
    f.pane.ResizeRealNewsBlock(0, 1);
    ASSERT_EQ(f.pane.GetBlockCount(), 2);
    // The blocks that are left keep their proportion of 150 to 75 and fill the pane as 200 and
    // 100.
    EXPECT_EQ(f.Rects(), QList<QRect>({Band(0, 200), Band(200, 300)}));
    EXPECT_EQ(f.Block(1).m_dEndRatio, 1.0);
    f.pane.ResizeRealNewsBlock(1, 1);
    ASSERT_EQ(f.pane.GetBlockCount(), 3);
    // The same pointer comes back, so parking takes the block out of the pane's list without
    // destroying it.
    EXPECT_EQ(f.pane.GetDrawBlock(2), news);
    EXPECT_EQ(f.Rects(), QList<QRect>({Band(0, 150), Band(150, 225), Band(225, 300)}));
}

TEST(PaneLayout, EqualWidthViewFollowsTheWidth)
{
    // The windows are declared before the pane so that they are destroyed after it, as the pane
    // holds their handles.
    RecordingWindow window;
    RecordingWindow control;
    LayoutPane f(1);
    f.pane.SetParentWnd(window.hwnd);
    f.pane.SetParentCtrl(control.hwnd);
    QList<double> dates;
    for (int i = 0; i < 100; ++i)
        dates.append(20260101 + i);
    f.Bars({});
    for (double date : dates)
        f.pane.GetPacket(0)->AddBasic(tagPacketCoreData{date, 1, 1, 1, 1, 1, 1});
    f.pane.SetPacketFullSize(100);
    f.pane.SetRightSpaceType(2); // no reserved bars
    f.pane.SetEquiWidthType(1);
    f.pane.ResizeBasicBlock(CRect(0, 0, 200, 300), 1);
    f.pane.SetPacketViewSize(20);
    f.pane.RecalcEquiXWidthSize();
    // 200 pixels over 20 bars give 10 pixels a bar. The steps below keep this width fixed and let
    // the count change.
    EXPECT_EQ(f.pane.GetEquiXWidthSize(), 10.0);

    // Anchored at the last bar, widened: the last bar stays, the count follows.
    f.pane.SetStartIndex(80);
    f.pane.SetEndIndex(99);
    f.pane.ResizeEquiViewSize(1); // the first call notes the width
    f.pane.ResizeBasicBlock(CRect(0, 0, 300, 300), 0);
    f.pane.ResizeEquiViewSize(1);
    EXPECT_EQ(f.pane.GetEndIndex(), 99);
    // 300 pixels at 10 a bar hold 30 bars, and 30 bars ending at 99 start at 70.
    EXPECT_EQ(f.pane.GetStartIndex(), 70);
    EXPECT_EQ(f.pane.GetPacketViewSize(), 30);
    const RecordingWindow::Message* zoom = window.Last(0x7EB);
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->wParam, WPARAM(4));
    EXPECT_EQ(zoom->lParam, LPARAM(0));

    // Off: nothing changes.
    f.pane.SetEquiWidthType(0);
    f.pane.ResizeBasicBlock(CRect(0, 0, 100, 300), 0);
    f.pane.ResizeEquiViewSize(1);
    // At 100 pixels an active equal-width view would hold 10 bars and start at 90, so 70 shows
    // that the call did nothing.
    EXPECT_EQ(f.pane.GetStartIndex(), 70);
}

TEST(PaneLayout, LineHideRefusesABlockPastTheLast)
{
    LayoutPane f(2);
    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    CObjectIndex* item = f.Add(1, OBJECT_KIND_COMPARE, 5, QStringLiteral("비교"));
    EXPECT_EQ(f.pane.SetLineHideProperty(1, -1, 0, 1), 1) << "nothing asked";
    EXPECT_EQ(f.pane.SetLineHideProperty(1, 2, 0, 1), 0) << "block 2 of two blocks";
    EXPECT_EQ(f.pane.SetLineHideProperty(1, 1, 3, 1), 0) << "no object there";
    EXPECT_EQ(f.pane.SetLineHideProperty(1, 1, 0, 1), 1);
    EXPECT_EQ(item->GetPrice_ObjPropertyInfo(11), LINE_STYLE_HIDDEN);
    // With a first argument of 0 the price object is meant, whatever the block: the call names
    // block 1, yet the price object in block 0 is hidden.
    EXPECT_EQ(f.pane.SetLineHideProperty(0, 1, 0, 1), 1);
    EXPECT_EQ(price->GetPrice_ObjPropertyInfo(11), LINE_STYLE_HIDDEN);
    EXPECT_EQ(f.pane.SetLineHideProperty(0, 1, 0, 0), 1);
    EXPECT_EQ(price->GetPrice_ObjPropertyInfo(11), 0);
}

} // namespace

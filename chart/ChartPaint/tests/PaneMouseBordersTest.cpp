// The borders of overlapping blocks: which border and side a point is on, and the scripted
// press, move and release that drag it, with the window flags.
#include "PaneMouseFixture.h"

#include <initializer_list>

namespace {

// Covers the pane's mode in which blocks may overlap, where a border is named by the upper block's
// index plus a side. Side -1 lets a drag move the lower block's top edge, or the upper block's
// bottom where there is a gap; side 1 moves the lower block's bottom. Each case lays out its
// blocks from a list of bands, then either asks for the border at a point or runs press, move and
// release. The pane is 300 pixels high, and every edge has a pixel position and a ratio of that
// height which have to agree.
struct OverlapBand {
    int top, bottom;
};

// The pane of the mouse tests with its blocks overlapping, in the bands given.
class PaneMouseBorders : public PaneMouse {
protected:
    // Brings the pane to one block per band, adding or deleting at the end, then places the blocks
    // and switches overlapping on. Position and ratios are written anew for each block, so a case
    // does not inherit edges dragged in the case before.
    void Overlap(std::initializer_list<OverlapBand> bands)
    {
        while (f.pane.GetBlockCount() < int(bands.size()))
            f.pane.CreateDrawBlock(f.pane.GetBlockCount(), 0);
        while (f.pane.GetBlockCount() > int(bands.size()))
            f.pane.DeleteBasicBlock(f.pane.GetBlockCount() - 1, 0);
        int i = 0;
        for (const OverlapBand& band : bands) {
            f.Block(i).m_rcBlock = CRect(58, band.top, 342, band.bottom);
            // The ratio is the part of the pane's 300 pixels: a top at 150 gives 0.5.
            f.Block(i).m_dStartRatio = band.top / 300.0;
            f.Block(i).m_dEndRatio = band.bottom / 300.0;
            ++i;
        }
        f.pane.SetBlockOverlap(1);
    }
};

// The reach is 3 pixels around a single edge. Two bottoms close together divide the points between
// them: with 200 and 202, a point at 198 gets the lower block's bottom (side 1) and one at 204 the
// upper block's (side -1).
TEST_F(PaneMouseBorders, TheBorderTestNamesThePairAndTheSide)
{
    struct Case {
        const char* name;
        std::initializer_list<OverlapBand> bands;
        int y;
        int border, side;
    };
    const Case cases[] = {
        {"3 pixels above the upper block's bottom", {{0, 150}, {150, 300}}, 147, 0, -1},
        {"3 pixels below it", {{0, 150}, {150, 300}}, 153, 0, -1},
        {"4 pixels below it: nothing", {{0, 150}, {150, 300}}, 154, -1, 0},
        {"the lower block's top inside the upper block is no border", {{0, 150}, {100, 300}}, 100, -1, 0},
        {"the lower block's bottom", {{0, 100}, {100, 200}, {200, 300}}, 202, 0, 1},
        {"bottoms 2 apart: up to 4 above the lower one's", {{0, 200}, {120, 202}, {202, 300}}, 198, 0, 1},
        {"5 above it: the next pair's border is too far", {{0, 200}, {120, 202}, {202, 300}}, 197, -1, 0},
        {"bottoms 2 apart: up to 4 below the upper one's", {{0, 200}, {120, 202}, {202, 300}}, 204, 0, -1},
        {"past that the next pair's upper bottom", {{0, 200}, {120, 202}, {202, 300}}, 205, 1, -1},
    };
    for (const Case& c : cases) {
        Overlap(c.bands);
        // No case expects 7, so a result of 0 shows that the call itself cleared the side, also
        // when no border was found.
        int side = 7;
        EXPECT_EQ(f.pane.GetBoundaryIndex(CPoint(200, c.y), &side), c.border) << c.name;
        EXPECT_EQ(side, c.side) << c.name;
    }
    // Outside the blocks' width, and in stacked blocks, there is no side.
    Overlap({{0, 150}, {150, 300}});
    int side = 7;
    // x 0 lies left of the blocks, which begin at 58, so the y on the border does not count.
    EXPECT_EQ(f.pane.GetBoundaryIndex(CPoint(0, 150), &side), -1);
    EXPECT_EQ(side, 0);
    f.pane.SetBlockOverlap(0);
    // With overlapping off the same point still finds border 0, but with side 0: both blocks share
    // the edge.
    EXPECT_EQ(f.pane.GetBoundaryIndex(CPoint(200, 150), &side), 0);
    EXPECT_EQ(side, 0);
}

// The side found at the press decides which edge follows the mouse, and cursor 3 or 4 shows it. An
// edge may only move so that the blocks keep overlapping or meeting: a top goes up from 150 to
// 100, but a drag down to 200 would open a gap and is refused.
TEST_F(PaneMouseBorders, DragsMoveTheEdgeOfTheSideGrabbed)
{
    struct Case {
        const char* name;
        std::initializer_list<OverlapBand> bands;
        int pressY;
        UINT flags;
        int dragY;
        int cursor;     // after the press
        int upper;      // the pair whose edges may move: upper block's index
        OverlapBand upperBand; // after the release
        OverlapBand lowerBand;
    };
    const Case cases[] = {
        {"meeting blocks: a top edge goes up over the upper block", {{0, 150}, {150, 300}}, 150, MK_LBUTTON, 100, 3, 0,
         {0, 150}, {100, 300}},
        {"but not down", {{0, 150}, {150, 300}}, 150, MK_LBUTTON, 200, 3, 0, {0, 150}, {150, 300}},
        {"a bottom edge goes down over the lower block", {{0, 100}, {100, 200}, {200, 300}}, 200, MK_LBUTTON, 250, 4, 1,
         {100, 250}, {200, 300}},
        {"but not up", {{0, 100}, {100, 200}, {200, 300}}, 200, MK_LBUTTON, 150, 4, 1, {100, 200}, {200, 300}},
        {"overlapping: the top edge follows within the upper block", {{0, 150}, {100, 300}}, 150, MK_LBUTTON, 120, 3, 0,
         {0, 150}, {120, 300}},
        {"not within 15 pixels of the upper block's top", {{0, 150}, {100, 300}}, 150, MK_LBUTTON, 15, 3, 0, {0, 150},
         {100, 300}},
        {"overlapping: the bottom edge follows within the lower block", {{0, 100}, {80, 200}, {180, 300}}, 200,
         MK_LBUTTON, 250, 4, 1, {80, 250}, {180, 300}},
        {"not within 15 pixels of the lower block's bottom", {{0, 100}, {80, 200}, {180, 300}}, 200, MK_LBUTTON, 285,
         4, 1, {80, 200}, {180, 300}},
        {"apart: the upper block's bottom follows", {{0, 100}, {120, 300}}, 100, MK_LBUTTON, 90, 3, 0, {0, 90},
         {120, 300}},
        {"with Ctrl nothing moves", {{0, 150}, {150, 300}}, 150, MK_LBUTTON | MK_CONTROL, 100, 3, 0, {0, 150},
         {150, 300}},
    };
    for (const Case& c : cases) {
        Overlap(c.bands);
        // Taken before the press, because the release rewrites the ratios. For the bands 0-100 and
        // 120-300 this is 120 / 300 = 0.4.
        const double gapRatio = f.Block(c.upper + 1).m_rcBlock.top / 300.0;
        const double upperEnd = f.Block(c.upper).m_dEndRatio;
        const double lowerStart = f.Block(c.upper + 1).m_dStartRatio;
        f.pane.OnLButtonDown(c.flags, CPoint(200, c.pressY));
        // Read between press and move, since the cursor has to show the grabbed side before
        // anything is dragged.
        EXPECT_EQ(f.pane.GetRBlockCursor(), c.cursor) << c.name;
        f.pane.OnMouseMove(c.flags, CPoint(200, c.dragY));
        // The release carries the keys still held, such as Ctrl, but no longer the left button.
        f.pane.OnLButtonUp(c.flags & ~MK_LBUTTON, CPoint(200, c.dragY));
        const CDrawBlock& upper = f.Block(c.upper);
        const CDrawBlock& lower = f.Block(c.upper + 1);
        EXPECT_EQ(upper.m_rcBlock.top, c.upperBand.top) << c.name;
        EXPECT_EQ(upper.m_rcBlock.bottom, c.upperBand.bottom) << c.name;
        EXPECT_EQ(lower.m_rcBlock.top, c.lowerBand.top) << c.name;
        EXPECT_EQ(lower.m_rcBlock.bottom, c.lowerBand.bottom) << c.name;
        // A moved edge keeps its ratio of the pane's height; across a gap the upper block's
        // ratio closes the gap.
        const bool gap = upperEnd < lowerStart;
        // In the gap case the bottom is dragged to 90, yet the end ratio is 0.4 and not 0.3: the
        // ratio takes the lower block's start.
        EXPECT_DOUBLE_EQ(upper.m_dEndRatio, gap ? gapRatio : c.upperBand.bottom / 300.0) << c.name;
        EXPECT_DOUBLE_EQ(lower.m_dStartRatio, c.lowerBand.top / 300.0) << c.name;
        EXPECT_EQ(f.pane.GetBoundaryIndex(), -1) << c.name;
    }
}

// Moves without a button only choose the cursor. The edge at 100 is the bottom of block 0 and
// gives 3; the one at 200 is the lower bottom of the first pair and gives 4.
TEST_F(PaneMouseBorders, MovesOverTheEdgesShowTheirCursors)
{
    Overlap({{0, 100}, {100, 200}, {200, 300}});
    struct Case {
        int y;
        Qt::CursorShape shape;
        int cursor;
    };
    // The chart's own cursors of a top and a bottom edge; the arrow away from the borders.
    const Case cases[] = {{100, Qt::BitmapCursor, 3}, {200, Qt::BitmapCursor, 4}, {50, Qt::ArrowCursor, 0}};
    for (const Case& c : cases) {
        // A shape that no case expects, so that the arrow at y 50 also proves the move set the
        // cursor.
        chartWindow.setCursor(Qt::PointingHandCursor);
        f.pane.OnMouseMove(0, CPoint(200, c.y));
        EXPECT_EQ(f.pane.GetRBlockCursor(), c.cursor) << c.y;
        EXPECT_EQ(chartWindow.cursor().shape(), c.shape) << c.y;
    }
}

} // namespace

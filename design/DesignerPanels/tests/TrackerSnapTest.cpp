#include "DesignTestSupport.h"

#include "DesignerPanels/MRectTracker.h"
#include "FakeFormCtrl.h"
#include "FormControls/CtrlBase.h"

#include <gtest/gtest.h>

namespace {

// A tracker over a form of 400 x 300 with no guide lines.
class SnapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        self.m_rcDesign = CRect(0, 0, 400, 300);
        form.self = &self;
        form.formRect = CRect(0, 0, 400, 300);
        tracker.SetForm(&form);
        tracker.RemoveAllGuideLines();
    }
    CCtrlBase self;
    FakeFormCtrl form;
    CMRectTracker tracker;
};

struct GridCase {
    const char* name;
    int handle;
    CRect in;
    CRect out;
};

TEST_F(SnapTest, GridRoundsTheDraggedEdgesDownByHandle)
{
    const GridCase cases[] = {
        {"top-left", CMRectTracker::hitTopLeft, CRect(13, 21, 50, 60), CRect(8, 16, 50, 60)},
        {"bottom-right", CMRectTracker::hitBottomRight, CRect(13, 21, 50, 60), CRect(13, 21, 48, 56)},
        {"right side only", CMRectTracker::hitRight, CRect(13, 21, 50, 60), CRect(13, 21, 48, 60)},
        {"move keeps the size", CMRectTracker::hitMiddle, CRect(13, 21, 50, 60), CRect(8, 16, 45, 55)},
        {"inverted is normalised", CMRectTracker::hitTopLeft, CRect(50, 60, 13, 21), CRect(8, 16, 50, 60)},
        {"negative rounds towards zero", CMRectTracker::hitLeft, CRect(-13, 0, 20, 20), CRect(-8, 0, 20, 20)},
        {"unknown handle", 9, CRect(13, 21, 50, 60), CRect(13, 21, 50, 60)},
    };
    for (const GridCase& c : cases) {
        tracker.SetHandle(c.handle);
        CRect r = c.in;
        tracker.SnapToGrid(r);
        EXPECT_EQ(r, c.out) << c.name;
    }
    // A step of 1 switches snapping off.
    tracker.SetGridSize(1, 8);
    tracker.SetHandle(CMRectTracker::hitTopLeft);
    CRect r(13, 21, 50, 60);
    tracker.SnapToGrid(r);
    EXPECT_EQ(r, CRect(13, 21, 50, 60));
}

TEST_F(SnapTest, MovingByTwentyWithTheGridShownLandsOnTheGrid)
{
    tracker.m_bGridVisible = 1;
    tracker.m_rect = CRect(13, 40, 63, 60);
    tracker.SetHandle(CMRectTracker::hitMiddle);
    tracker.BeginTrack(CPoint(20, 50));
    const CRect moved = tracker.TrackTo(CPoint(40, 50));
    EXPECT_EQ(moved.left, 32);
    EXPECT_EQ(moved.Width(), 50);
    EXPECT_TRUE(tracker.EndTrack());
    EXPECT_EQ(tracker.m_rect, moved);
}

TEST_F(SnapTest, GuideSnapTakesEightPixelsNotNineAndTheEarlierOfEqualLines)
{
    tracker.m_arrVLines = {100};
    EXPECT_EQ(tracker.SnapX(108), 100);
    EXPECT_EQ(tracker.SnapX(92), 100);
    EXPECT_EQ(tracker.SnapX(109), -1);
    // Near the origin the form's left edge counts.
    EXPECT_EQ(tracker.SnapX(7), 0);
    // The form's right edge is the last resort.
    EXPECT_EQ(tracker.SnapX(393), 400);
    EXPECT_EQ(tracker.SnapX(391), -1);

    tracker.m_arrVLines = {96, 104};
    EXPECT_EQ(tracker.SnapX(100), 96);
    tracker.m_arrVLines = {104, 96};
    EXPECT_EQ(tracker.SnapX(100), 104);

    // Anchored values: right-anchored, centre.
    tracker.m_arrHLines = {-4, CMRectTracker::kCentreLine};
    EXPECT_EQ(tracker.SnapY(290), 296);
    EXPECT_EQ(tracker.SnapY(155), 150);
}

TEST_F(SnapTest, GuideSnapMovesTheWholeRectangleByTheFirstEdgeThatSnaps)
{
    tracker.m_arrVLines = {100};
    tracker.SetHandle(CMRectTracker::hitMiddle);
    CRect left(95, 40, 145, 60);
    tracker.SnapToGuideLines(left);
    EXPECT_EQ(left, CRect(100, 40, 150, 60));
    // The left edge is far from any line: the right edge snaps.
    CRect right(46, 40, 96, 60);
    tracker.SnapToGuideLines(right);
    EXPECT_EQ(right, CRect(50, 40, 100, 60));
    // Hidden guide lines snap nothing.
    tracker.m_bGuideLinesVisible = 0;
    CRect hidden(95, 40, 145, 60);
    tracker.SnapToGuideLines(hidden);
    EXPECT_EQ(hidden, CRect(95, 40, 145, 60));
}

TEST_F(SnapTest, HandlesAreHitOnlyWhereTheStyleDrawsThem)
{
    tracker.m_rect = CRect(100, 100, 200, 150);
    tracker.m_nHandleSize = 7;
    EXPECT_EQ(tracker.HitTest(CPoint(96, 96)), CMRectTracker::hitTopLeft);
    EXPECT_EQ(tracker.HitTest(CPoint(203, 153)), CMRectTracker::hitBottomRight);
    EXPECT_EQ(tracker.HitTest(CPoint(203, 124)), CMRectTracker::hitRight);
    EXPECT_EQ(tracker.HitTest(CPoint(150, 120)), CMRectTracker::hitMiddle);
    EXPECT_EQ(tracker.HitTest(CPoint(300, 300)), CMRectTracker::hitNothing);
    tracker.m_nStyle = CMRectTracker::dottedLine;
    EXPECT_EQ(tracker.HitTest(CPoint(96, 96)), CMRectTracker::hitNothing);
}

} // namespace

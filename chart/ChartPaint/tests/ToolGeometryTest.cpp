// The tools' geometry: segments extended as they are added, turning points of a free
// line, copies, and the hit tests of points, rectangles, ellipses and circles.
#include "ChartPaint/AnalysisElement.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <memory>

namespace {

// Two points match when both coordinates do. It is used through EXPECT_TRUE, which prints no
// coordinates on a mismatch, so the extension test streams them itself.
bool Same(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

// An extended end moves 10000 pixels in x and the slope's share of that in y: {10, 5} seen from
// {0, 0} goes to {10 + 10000, 5 + 5000}. A vertical segment has no slope to follow, so its y takes
// the whole step, from -3 to -10003.
TEST(ToolGeometry, SegmentsAreExtendedAsTheyAreAdded)
{
    const struct {
        POINT p1, p2;
        // 0 keeps both ends, 1 pushes the first end backward, 2 pushes the second forward. With 3
        // the ends cross over: from {0, 0}-{10, 5} the first goes forward to {10000, 5000} and the
        // second back to {-9990, -4995}. The line is the same, but code reading an extended
        // segment must not count on its ends keeping their order.
        int extension;
        POINT e1, e2;
    } rows[] = {
        {{0, 0}, {10, 5}, 0, {0, 0}, {10, 5}},
        {{0, 0}, {10, 5}, 2, {0, 0}, {10010, 5005}},
        {{0, 0}, {10, 5}, 1, {-10000, -5000}, {10, 5}},
        {{0, 0}, {10, 5}, 3, {10000, 5000}, {-9990, -4995}},
        {{0, 0}, {0, -3}, 2, {0, 0}, {0, -10003}},
        {{1, 1}, {4, 2}, 2, {1, 1}, {10004, 3335}}, // 2 + 3333.33 truncated
        // Coinciding ends have no direction: the segment stays as it is.
        {{7, 7}, {7, 7}, 3, {7, 7}, {7, 7}},
        // An end pushed past the 32-bit range has no pixel.
        {{INT_MAX - 5, 0}, {INT_MAX, 0}, 2, {INT_MAX - 5, 0}, {INT_MIN, 0}},
    };
    for (const auto& row : rows) {
        CAnalysisElement element;
        element.AddToolElement(row.p1, row.p2, 1, ANAL_SHAPE_POLYLINE, row.extension);
        ASSERT_EQ(element.GetToolElementCount(), 1);
        const CANALToolElement* segment = element.GetToolElement(0);
        EXPECT_TRUE(Same(segment->m_ptPoint[0], row.e1)) << row.extension << ": " << segment->m_ptPoint[0].x << ","
                                                          << segment->m_ptPoint[0].y;
        EXPECT_TRUE(Same(segment->m_ptPoint[1], row.e2)) << row.extension << ": " << segment->m_ptPoint[1].x << ","
                                                          << segment->m_ptPoint[1].y;
        // Given two points only, the element holds -1 in its third point and its tag, so "not set"
        // differs from pixel {0, 0} and from tag 0.
        EXPECT_TRUE(Same(segment->m_ptPoint[2], POINT{-1, -1}));
        EXPECT_EQ(segment->m_nTag, -1);
    }
}

// Follows one list through its life: filling, copying, swapping the last element, and emptying.
// The later steps depend on the counts the earlier ones leave.
TEST(ToolGeometry, TurnPointsListsAndCopies)
{
    CAnalysisElement free;
    // The fourth argument is the point number. In free line mode a call with the number of the
    // last point overwrites that point instead of appending, so the two calls with 5 leave one
    // element and the call with 6 adds the second.
    free.AddTurnElement(1, 2, 0, 5, 100.0, 20261219.0, ANAL_TURN_MODE_FREE_LINE);
    free.AddTurnElement(3, 4, 1, 5, 101.0, 20261220.0, ANAL_TURN_MODE_FREE_LINE);
    free.AddTurnElement(5, 6, 0, 6, 102.0, 20261221.0, ANAL_TURN_MODE_FREE_LINE);
    ASSERT_EQ(free.GetTurnElementCount(), 2);
    EXPECT_EQ(free.GetTurnElement(0)->m_nX, 3) << "the second call's values";
    EXPECT_EQ(free.GetTurnElement(0)->m_dYValue, 101.0);
    EXPECT_EQ(free.GetTurnElement(0)->m_nFlag, 1);
    EXPECT_EQ(free.GetLastTurnElement()->m_nPointNumber, 6);
    // An index outside the list, past the end or negative, gives null rather than an element.
    EXPECT_EQ(free.GetTurnElement(2), nullptr);
    EXPECT_EQ(free.GetTurnElement(-1), nullptr);

    // Another mode keeps every point, the same bar or not.
    CAnalysisElement polyline;
    polyline.AddTurnElement(1, 2, 0, 5, 100.0, 0.0, 55);
    polyline.AddTurnElement(1, 2, 0, 5, 100.0, 0.0, 55);
    EXPECT_EQ(polyline.GetTurnElementCount(), 2);

    free.AddToolElement(CRect(1, 2, 3, 4), POINT{1, 2}, POINT{3, 4}, 1, ANAL_SHAPE_RECT, 0);
    CAnalysisElement copy;
    // The copy starts with a point of its own. The count of 2 after CopyElement shows that the old
    // content is replaced, not added to: appending would give 3.
    copy.AddTurnElement(0, 0, 0, 0, 0.0, 0.0, 0);
    copy.CopyElement(free);
    ASSERT_EQ(copy.GetTurnElementCount(), 2);
    ASSERT_EQ(copy.GetToolElementCount(), 1);
    EXPECT_EQ(copy.GetTurnElement(1)->m_dXValue, 20261221.0);
    EXPECT_EQ(copy.GetToolElement(0)->m_nShape, ANAL_SHAPE_RECT);
    EXPECT_TRUE(copy.GetToolElement(0)->m_rect.IsRectEmpty()) << "the rectangle is not copied";
    EXPECT_TRUE(Same(copy.GetToolElement(0)->m_ptPoint[1], POINT{3, 4}));

    CANALTurnElement kept;
    // The element replaced is the caller's to free.
    const std::unique_ptr<CANALTurnElement> copied(copy.GetLastTurnElement());
    // From here the list holds a pointer to an object on the stack. It has to be swapped out again
    // before the removals below, which are meant for heap elements.
    copy.SetLastTurnElement(&kept);
    EXPECT_EQ(copy.GetLastTurnElement(), &kept);
    copy.SetLastTurnElement(new CANALTurnElement);
    EXPECT_EQ(kept.m_dYValue, DBL_MAX) << "the replaced element is the caller's, still alive";
    // The return value is 1 while there was an element to remove and 0 once the list is empty, so
    // the third call is harmless.
    EXPECT_EQ(copy.RemoveLastTurnElement(), 1);
    EXPECT_EQ(copy.RemoveLastTurnElement(), 1);
    EXPECT_EQ(copy.RemoveLastTurnElement(), 0);
    copy.RemoveAllElements();
    EXPECT_EQ(copy.GetToolElementCount(), 0);
    copy.SetLastTurnElement(&kept); // nothing to replace
    EXPECT_EQ(copy.GetTurnElementCount(), 0);
}

// Every row measures from the same first point p. Shapes that need a second point have it written
// into their lambda, which keeps one signature for all the checks.
TEST(ToolGeometry, HitTestsPerShape)
{
    // The point square is half open: with tolerance 4 it takes in 96 but not 104. A negative
    // tolerance falls back to a default square that still reaches 103.
    const POINT p{100, 100};
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to a plain function pointer; a row that
        // captured a local would no longer compile here.
        int (*test)(POINT, POINT);
        // The ellipse in {100, 100}-{140, 120} has half axes 20 and 10, so {139, 119} gives 0.95²
        // + 0.9² = 1.71, above 1, and misses. The circle through {130, 140} has radius 50
        // (30-40-50), so 154 is 4 off and hits while 155 misses. A half arc lies on the side of
        // the centre its second point is on.
        POINT mouse;
        int hit;
    } rows[] = {
        {"point +3,-4", [](POINT a, POINT m) { return CheckPointPos(a, m, 4); }, {103, 96}, 1},
        {"point +4", [](POINT a, POINT m) { return CheckPointPos(a, m, 4); }, {104, 100}, 0},
        {"point -4,-4", [](POINT a, POINT m) { return CheckPointPos(a, m, 4); }, {96, 96}, 1},
        {"point, negative tolerance", [](POINT a, POINT m) { return CheckPointPos(a, m, -1); }, {103, 103}, 1},
        {"point, tolerance 1", [](POINT a, POINT m) { return CheckPointPos(a, m, 1); }, {101, 100}, 0},
        {"filled rect, grown edge", [](POINT a, POINT m) { return CheckRectPos(a, {140, 120}, m, 1); }, {141, 121}, 1},
        {"filled rect, outside", [](POINT a, POINT m) { return CheckRectPos(a, {140, 120}, m, 1); }, {142, 110}, 0},
        {"outline, inside", [](POINT a, POINT m) { return CheckRectPos(a, {140, 120}, m, 0); }, {120, 110}, 0},
        {"outline, near the edge", [](POINT a, POINT m) { return CheckRectPos(a, {140, 120}, m, 0); }, {120, 103}, 1},
        {"ellipse, centre", [](POINT a, POINT m) { return CheckEllipsePos(a, {140, 120}, m); }, {120, 110}, 1},
        {"ellipse, end of the axis", [](POINT a, POINT m) { return CheckEllipsePos(a, {140, 120}, m); }, {140, 110}, 1},
        {"ellipse, corner", [](POINT a, POINT m) { return CheckEllipsePos(a, {140, 120}, m); }, {139, 119}, 0},
        {"flat ellipse", [](POINT a, POINT m) { return CheckEllipsePos(a, {140, 100}, m); }, {120, 100}, 0},
        {"circle, on it", [](POINT a, POINT m) { return CheckCirclePos(a, {130, 140}, m); }, {100, 150}, 1},
        {"circle, 4 off", [](POINT a, POINT m) { return CheckCirclePos(a, {130, 140}, m); }, {100, 154}, 1},
        {"circle, 5 off", [](POINT a, POINT m) { return CheckCirclePos(a, {130, 140}, m); }, {100, 155}, 0},
        {"circle, centre", [](POINT a, POINT m) { return CheckCirclePos(a, {130, 140}, m); }, {100, 100}, 0},
        {"upper half, above", [](POINT a, POINT m) { return CheckArcPos(a, {100, 50}, m, 0); }, {150, 100}, 1},
        {"upper half, below", [](POINT a, POINT m) { return CheckArcPos(a, {100, 50}, m, 0); }, {100, 150}, 0},
        {"lower half, below", [](POINT a, POINT m) { return CheckArcPos(a, {100, 150}, m, 0); }, {100, 150}, 1},
        {"level radius, off the line", [](POINT a, POINT m) { return CheckArcPos(a, {150, 100}, m, 0); }, {100, 150}, 0},
        {"full arc", [](POINT a, POINT m) { return CheckArcPos(a, {100, 50}, m, 1); }, {100, 150}, 1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.test(p, row.mouse), row.hit) << row.name;
}

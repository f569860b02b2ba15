// The pitchfork's median and tines, and the time cycle's lines and circles across a pane
// 600 pixels wide, with the anchors in either order.
#include "ToolFamilyPaint.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kPitchfork = 26;
constexpr int kTimeCycle = 27;

// The x of every vertical of the tool's hit geometry, in order.
QList<int> VerticalsOf(const CANALDraw& tool)
{
    QList<int> xs;
    for (int i = 0; i < tool.GetANALElement()->GetToolElementCount(); ++i)
        xs << tool.GetANALElement()->GetToolElement(i)->m_ptPoint[0].x;
    std::sort(xs.begin(), xs.end());
    return xs;
}

QList<int> EveryCycleLine(int from, int to)
{
    QList<int> xs;
    for (int x = from; x <= to; x += 30)
        xs << x;
    return xs;
}

// The left ends of the intervals that carry a circle: the box from u + 1 to u + 30 standing
// on the pane's bottom, 30 high (its outline is recorded a pixel smaller on the right and
// at the bottom, as GDI leaves those out).
QList<int> CircleIntervals(const RecordingPaintDevice& device)
{
    QList<int> lefts;
    for (const PaintRecord& r : device.Of(PaintRecord::Ellipse)) {
        EXPECT_EQ(r.rect.top(), 370) << "on the bottom edge";
        EXPECT_EQ(QSize(r.rect.width() + 1, r.rect.height() + 1), QSize(29, 30));
        EXPECT_EQ(r.brush.style(), Qt::NoBrush) << "hollow";
        lefts << r.rect.left() - 1;
    }
    std::sort(lefts.begin(), lefts.end());
    return lefts;
}

QList<int> CycleIntervals(int from, int to, int step)
{
    QList<int> lefts;
    for (int u = from; u <= to; u += step)
        lefts << u;
    return lefts;
}

} // namespace

TEST(ToolPitchfork, TinesRunThroughThePivotsParallelToTheMedian)
{
    const struct {
        const char* name;
        CPoint p1, p2, handle;
        QStringList segments;
    } rows[] = {
        {"handle below the pivots: every ray points up",
         {100, 100},
         {200, 140},
         {120, 300},
         {Ray({200, 140}, {230, -40}), Ray({100, 100}, {130, -80}), Ray({120, 300}, {150, 120}),
          Segment({200, 140}, {100, 100})}},
        {"pivots a pixel apart: the midpoint is truncated",
         {5, 5},
         {6, 6},
         {0, 100},
         {Ray({6, 6}, {11, -89}), Ray({5, 5}, {10, -90}), Ray({0, 100}, {5, 5}), Segment({6, 6}, {5, 5})}},
        {"left of zero it is truncated toward zero",
         {-5, -5},
         {-6, -6},
         {0, 100},
         {Ray({-6, -6}, {-11, -111}), Ray({-5, -5}, {-10, -110}), Ray({0, 100}, {-5, -5}),
          Segment({-6, -6}, {-5, -5})}},
        {"all anchors on one pixel: points",
         {50, 50},
         {50, 50},
         {50, 50},
         {Ray({50, 50}, {50, 50}), Ray({50, 50}, {50, 50}), Ray({50, 50}, {50, 50}), Segment({50, 50}, {50, 50})}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        auto fork = PlaceTool(pane, kPitchfork, {row.p1, row.p2, row.handle});
        const auto device = Record(*fork);
        EXPECT_EQ(Segments(*fork), row.segments) << row.name;
        EXPECT_EQ(device->Of(PaintRecord::Line).size(), 4) << row.name;
    }
}

TEST(ToolTimeCycle, LinesEveryIntervalAndCirclesOnEveryOtherOne)
{
    // Lines at every x = 100 + 30 m from -1190 to 1180, twice the pane's width each way.
    FakeToolPane pane;
    auto cycle = PlaceTool(pane, kTimeCycle, {{100, 50}, {130, 80}});
    const auto device = Record(*cycle);
    EXPECT_EQ(VerticalsOf(*cycle), EveryCycleLine(-1190, 1180));
    // Circles in 130-160, 190-220 ... and in 70-100, 10-40 ...; none between the anchors.
    EXPECT_EQ(CircleIntervals(*device), CycleIntervals(-1190, 70, 60) + CycleIntervals(130, 1150, 60));

    // Drawn right to left the lines are the same; the interval starting at the first
    // anchor is the empty one, the one ending there carries a circle.
    auto reversed = PlaceTool(pane, kTimeCycle, {{130, 80}, {100, 50}});
    const auto reversedDevice = Record(*reversed);
    EXPECT_EQ(VerticalsOf(*reversed), EveryCycleLine(-1190, 1180));
    const QList<int> circles = CircleIntervals(*reversedDevice);
    EXPECT_TRUE(circles.contains(100));
    EXPECT_FALSE(circles.contains(130));
    EXPECT_EQ(circles, CycleIntervals(-1160, 100, 60) + CycleIntervals(160, 1120, 60));

    // Anchors a pixel apart draw nothing.
    auto narrow = PlaceTool(pane, kTimeCycle, {{100, 50}, {101, 80}});
    EXPECT_TRUE(Record(*narrow)->records.isEmpty());
    EXPECT_EQ(narrow->GetANALElement()->GetToolElementCount(), 0);
}

TEST(ToolTimeCycle, PitchforkAndTimeCycleDrawnTwiceInNotXorModeLeaveThePicture)
{
    FakeToolPane pane;
    auto fork = PlaceTool(pane, kPitchfork, {{100, 100}, {200, 140}, {120, 300}});
    ExpectNotXorTwiceRestores(*fork, "pitchfork");
    auto cycle = PlaceTool(pane, kTimeCycle, {{100, 50}, {130, 80}});
    ExpectNotXorTwiceRestores(*cycle, "time cycle");
}

// The axes of panes without dates: user texts under the bars and a numeric value axis.
#include "TimeAxisSupport.h"

#include <gtest/gtest.h>

namespace {

struct ValueX : XAxis {
    ValueX() : XAxis(300) {}
};

} // namespace

TEST(TimeAxis, UserTextAxisDropsBlanksAndCentresLabels)
{
    ValueX x;
    x.axis.m_nDataFormat = 100;
    x.axis.m_nGridPos = 0;
    x.pane.userX = {QStringLiteral("가 나"), QStringLiteral(""), QStringLiteral("A B C")};
    x.pane.dateTimes = {1, 2, 3};
    x.pane.end = 2;
    x.pane.barWidth = 40;
    x.axis.DrawXLayer(x.axis.m_rcLayer);
    RecordingPaintDevice& device = x.Done();
    EXPECT_EQ(device.Texts(), (QStringList{"가나", "ABC"}));
    QList<int> grid;
    for (const PaintRecord& line : device.Of(PaintRecord::Line))
        if (line.points[0].y() == 1)
            grid << line.points[0].x();
    EXPECT_EQ(grid, (QList<int>{0, 80})) << "grid lines on the bars' left edges";
    // The label centred on its item: centre 100, three characters of 6 pixels.
    EXPECT_EQ(device.Of(PaintRecord::Text)[1].rect.left(), 100 - 9);
}

TEST(ValueAxis, HorizontalValueAxisOfAScatterPane)
{
    ValueX x;
    x.pane.priceType = 15;
    // "X축텍스트" is 36 pixels: 300 / 72 gives four divisions of 0..1000.
    x.pane.volumes = {0, 400, 1000};
    x.pane.dateTimes = {1, 2, 3};
    x.pane.end = 2;
    x.axis.DrawXLayer(x.axis.m_rcLayer);
    const QStringList texts = x.Done().Texts();
    ASSERT_FALSE(texts.isEmpty());
    // The walk starts a step above the largest value; the labels at the right end, where
    // their texts would run past the axis, are left out.
    EXPECT_EQ(texts.first(), "800");
    EXPECT_FALSE(texts.contains("1000"));
    EXPECT_EQ(texts.last(), "0");
    EXPECT_TRUE(texts.contains("600"));
    EXPECT_TRUE(x.pane.messages.isEmpty());
}

TEST(ValueAxis, VerticalValueAxisOfANarrowPaneStillEnds)
{
    ValueX x;
    x.pane.priceType = 15;
    x.axis.m_bVertical = 1;
    // Too narrow for one vertical label: the count would be 0 and the step unbounded.
    x.pane.region = CRect(0, 0, 30, 300);
    x.pane.volumes = {0, 1000};
    x.pane.dateTimes = {1, 2};
    x.pane.end = 1;
    x.axis.DrawXLayer(x.axis.m_rcLayer);
    EXPECT_TRUE(x.pane.messages.isEmpty()) << "the step search found its step";
    EXPECT_FALSE(x.Done().Texts().isEmpty());
}

TEST(ValueAxis, AHorizontalWalkThatCannotAdvanceEnds)
{
    // A step of 50 below the values' precision (128 at 1e18) cannot move the walk on: it
    // ends at once instead of drawing the same line fifty times.
    ValueX tiny;
    tiny.pane.priceType = 15;
    tiny.pane.volumes = {1e18, 1e18 + 256};
    tiny.pane.dateTimes = {1, 2};
    tiny.pane.end = 1;
    tiny.axis.DrawXLayer(tiny.axis.m_rcLayer);
    int gridLines = 0;
    for (const PaintRecord& line : tiny.Done().Of(PaintRecord::Line))
        gridLines += line.points[0].y() == 1;
    EXPECT_LE(gridLines, 2);
}

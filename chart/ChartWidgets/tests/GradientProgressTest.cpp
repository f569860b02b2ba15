// The gradient progress bar: range, position and step answers, the band count, the
// percentage text and the picture: face colour outside the range, the gradient fixed to
// the bar's places, background past the position, and the vertical bar from the bottom.
#include "ChartWidgets/GradientProgressCtrl.h"

#include "platform/GdiColor.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QImage PictureOf(QWidget& widget)
{
    return widget.grab().toImage();
}

TEST(GradientProgress, PositionRangeAndStepAnswers)
{
    CGradientProgressCtrl bar;
    EXPECT_EQ(bar.SetPos(40), 0);
    EXPECT_EQ(bar.SetPos(101), 40); // above the range: ignored
    EXPECT_EQ(bar.GetPos(), 40);
    EXPECT_EQ(bar.SetPos(100), 40);
    EXPECT_EQ(bar.SetStep(25), 10);
    EXPECT_EQ(bar.StepIt(), 100);
    EXPECT_EQ(bar.GetPos(), 125); // no clamping
    bar.SetRange(50, 150);
    EXPECT_EQ(bar.GetPos(), 50);
    int lower = 0;
    int upper = 0;
    bar.GetRange(lower, upper);
    EXPECT_EQ(lower, 50);
    EXPECT_EQ(upper, 150);
}

TEST(GradientProgress, PercentTextAndBands)
{
    struct Case {
        int lower, upper, pos;
        const char* text;
    };
    const Case cases[] = {{0, 100, 7, "  7 %"}, {50, 150, 100, " 50 %"}, {0, 100, 100, "100 %"}, {0, 200, 1, "  0 %"}};
    for (const Case& c : cases) {
        CGradientProgressCtrl bar;
        bar.SetRange(c.lower, c.upper);
        bar.SetPos(c.pos);
        EXPECT_EQ(bar.PercentText(), QString::fromLatin1(c.text)) << c.pos;
    }
    struct Colours {
        COLORREF start, end;
        int bands;
    };
    const Colours colours[] = {
        {0x0000FF, 0xFF0000, 255},            // the default red to blue
        {RGB(10, 20, 30), RGB(14, 0, 31), 20},
        {RGB(10, 20, 30), RGB(10, 20, 30), 1}, // equal colours: one plain band
    };
    for (const Colours& c : colours) {
        CGradientProgressCtrl bar;
        bar.SetStartColor(c.start);
        bar.SetEndColor(c.end);
        EXPECT_EQ(bar.BandCount(), c.bands);
    }
}

TEST(GradientProgress, PictureFollowsPositionAndOrientation)
{
    CGradientProgressCtrl bar;
    bar.resize(255, 20);
    bar.SetBkColor(RGB(1, 2, 3));
    QImage picture = PictureOf(bar);
    EXPECT_EQ(picture.pixelColor(128, 10), ColorFromRef(GetSysColor(COLOR_3DFACE))); // position 0

    bar.SetPos(100);
    picture = PictureOf(bar);
    EXPECT_EQ(picture.pixelColor(0, 10), ColorFromRef(RGB(255, 0, 0)));
    EXPECT_EQ(picture.pixelColor(254, 10), ColorFromRef(RGB(1, 0, 254)));

    // Half way: the left half keeps the colours of the full bar, the right is background.
    bar.SetPos(50);
    picture = PictureOf(bar);
    EXPECT_EQ(picture.pixelColor(100, 10), ColorFromRef(RGB(155, 0, 100)));
    EXPECT_EQ(picture.pixelColor(200, 10), ColorFromRef(RGB(1, 2, 3)));

    bar.SetPos(0);
    bar.SetRange(0, 4);
    bar.SetPos(1);
    bar.setOrientation(Qt::Vertical);
    bar.resize(20, 255);
    picture = PictureOf(bar);
    EXPECT_EQ(picture.pixelColor(10, 254), ColorFromRef(RGB(255, 0, 0)));
    EXPECT_EQ(picture.pixelColor(10, 10), ColorFromRef(RGB(1, 2, 3)));

    bar.SetPos(4);
    bar.ShowPercent(TRUE);
    bar.SetTextColor(RGB(0, 255, 0));
    bar.resize(255, 20);
    bar.setOrientation(Qt::Horizontal);
    picture = PictureOf(bar);
    int green = 0;
    for (int x = 100; x < 155; ++x)
        for (int y = 0; y < 20; ++y)
            green += picture.pixelColor(x, y).green() > 200;
    EXPECT_GT(green, 5); // "100 %" in the middle
}

} // namespace

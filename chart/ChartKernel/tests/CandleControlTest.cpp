// The candle control of the data-grid dialog: its price scale, labels, hit test, painting
// and dragging the parts of a bar.
#include "ChartKernel/CandleCtrl.h"

#include "CandleEditorsSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cfloat>
#include <cmath>

namespace {

// 200 x 200 pixels over prices 90 to 110: 10 pixels a price unit. The bar opens at 100
// (y 100), closes at 102 (y 80), high 105 (y 50), low 95 (y 150); the body runs from x 4 to
// 96 around 50.
struct Control {
    Control()
    {
        control.resize(200, 200);
        control.SetMaxValue(110);
        control.SetMinValue(90);
        tagPacketCoreData bar;
        bar.dOpen = 100, bar.dHigh = 105, bar.dLow = 95, bar.dClose = 102;
        control.SetCandleValue(bar);
        control.m_rcCandle = CRect(0, 0, 200, 200);
    }
    CCandleCtrl control;
};

} // namespace

TEST(CandleCtrl, ScaleArithmetic)
{
    CCandleCtrl fresh;
    EXPECT_EQ(fresh.m_dMaxValue, -1.0000000150474662e30);
    EXPECT_EQ(fresh.m_dMinValue, DBL_MAX);
    EXPECT_EQ(fresh.CalcYVal(10), DBL_MAX) << "no scale yet";
    EXPECT_EQ(fresh.m_CandleData.dExtra, 1.0);

    Control c;
    EXPECT_EQ(c.control.CalcYPos(110), 0);
    EXPECT_EQ(c.control.CalcYPos(100), 100);
    EXPECT_EQ(c.control.CalcYPos(90.05), 199);
    EXPECT_DOUBLE_EQ(c.control.CalcYVal(50), 105.0);
    // A flat scale divides by nothing.
    c.control.SetMinValue(110);
    EXPECT_EQ(c.control.CalcYPos(100), 0);
    EXPECT_DOUBLE_EQ(c.control.CalcYVal(50), 110.0);
    c.control.m_rcCandle = CRect(0, 5, 200, 5);
    EXPECT_DOUBLE_EQ(c.control.CalcYVal(50), 110.0);

    const struct {
        double interval;
        double step;
    } steps[] = {{347, 300}, {12, 10}, {1, 1}, {9.99, 9}, {1000, 1000}, {0.0347, 0.03}, {0.5, 0.5}, {0.19, 0.1}, {0, 0}, {-5, -5}};
    for (const auto& s : steps)
        EXPECT_NEAR(CCandleCtrl::AdjustYScaleInterval(s.interval), s.step, 1e-12) << s.interval;

    const struct {
        double value;
        double tick;
        double result;
    } ticks[] = {{347, 100, 300}, {-347, 100, -300}, {50, 100, 100}, {0, 100, 100}, {347, 0, 0}, {-0.5, 0.25, -0.5}};
    for (const auto& t : ticks)
        EXPECT_DOUBLE_EQ(CCandleCtrl::GetClosestTickValue_D(t.value, t.tick), t.result) << t.value << " " << t.tick;

    c.control.m_nMoveStatus = CCandleCtrl::PART_OPEN, c.control.m_nMoveSubStatus = 2;
    EXPECT_EQ(c.control.GetCandleMoveStatus(), 12);
    c.control.m_nMoveStatus = CCandleCtrl::PART_BODY;
    EXPECT_EQ(c.control.GetCandleMoveStatus(), 0);
    c.control.m_nMoveStatus = CCandleCtrl::PART_CLOSE, c.control.m_nMoveSubStatus = -1;
    EXPECT_EQ(c.control.GetCandleMoveStatus(), 4);
}

TEST(CandleCtrl, HitTestOfTheParts)
{
    Control c;
    const struct {
        QPoint at;
        int part;
    } cases[] = {
        {{50, 50}, CCandleCtrl::PART_HIGH}, {{46, 46}, CCandleCtrl::PART_HIGH}, {{54, 50}, CCandleCtrl::PART_NONE},
        {{50, 150}, CCandleCtrl::PART_LOW}, {{4, 100}, CCandleCtrl::PART_OPEN}, {{0, 96}, CCandleCtrl::PART_OPEN},
        {{96, 80}, CCandleCtrl::PART_CLOSE}, {{50, 90}, CCandleCtrl::PART_BODY}, {{150, 90}, CCandleCtrl::PART_NONE},
    };
    for (const auto& h : cases)
        EXPECT_EQ(c.control.HitTest(CPoint(h.at)), h.part) << h.at.x() << "," << h.at.y();

    // A body under 4 pixels puts both squares at its middle height.
    tagPacketCoreData bar = c.control.GetCandleValue();
    bar.dClose = 100.25; // y 97: a body 3 pixels tall, its middle at 98
    c.control.SetCandleValue(bar);
    EXPECT_EQ(c.control.HitTest(CPoint(96, 101)), CCandleCtrl::PART_CLOSE);
    EXPECT_EQ(c.control.HitTest(CPoint(4, 95)), CCandleCtrl::PART_OPEN);

    // Line mode knows only the band around the close.
    bar.dClose = 100; // y 100
    c.control.SetCandleValue(bar);
    c.control.SetLineType(1);
    EXPECT_EQ(c.control.HitTest(CPoint(50, 50)), CCandleCtrl::PART_NONE);
    EXPECT_EQ(c.control.HitTest(CPoint(50, 96)), CCandleCtrl::PART_BODY);
    EXPECT_EQ(c.control.HitTest(CPoint(50, 103)), CCandleCtrl::PART_BODY);
    EXPECT_EQ(c.control.HitTest(CPoint(50, 104)), CCandleCtrl::PART_NONE);

    // Before the first paint after InitCandleCtrl nothing is found.
    c.control.InitCandleCtrl();
    EXPECT_EQ(c.control.HitTest(CPoint(50, 98)), CCandleCtrl::PART_NONE);
}

TEST(CandleCtrl, PaintsTheBarLabelsAndPreviousClose)
{
    Control c;
    c.control.SetPrevClose(97);
    QImage image = c.control.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 90), QColor(255, 0, 0)) << "a rising body is red";
    EXPECT_EQ(image.pixelColor(50, 60), QColor(255, 0, 0)) << "the shadow in the body's colour";
    EXPECT_EQ(image.pixelColor(150, 190), QColor(255, 255, 255));
    // The labels step down from the top by a rounded step, at least 2 and at most 10 of them.
    const QList<double>& labels = c.control.DrawnLabels();
    ASSERT_GE(labels.size(), 2);
    EXPECT_LE(labels.size(), 11);
    const double step = labels[0] - labels[1];
    EXPECT_GT(step, 0.0);
    EXPECT_LE(labels.first(), 110.0);
    EXPECT_GT(labels.first() + step, 110.0) << "the top label is the highest multiple of the step";
    EXPECT_DOUBLE_EQ(std::fmod(labels.first(), step), 0.0);
    for (qsizetype i = 1; i < labels.size(); ++i)
        EXPECT_DOUBLE_EQ(labels[i - 1] - labels[i], step);
    EXPECT_GT(labels.last(), 90.0 - step);
    // The previous close (y 130) is marked in light green beside its line.
    bool green = false;
    for (int x = 100; x < 200 && !green; ++x)
        green = image.pixelColor(x, 130 + 1) == QColor(0x90, 0xEE, 0x90);
    EXPECT_TRUE(green);

    // A falling bar is blue; a doji and a one-pixel body are lines.
    tagPacketCoreData bar = c.control.GetCandleValue();
    bar.dClose = 98;
    c.control.SetCandleValue(bar);
    EXPECT_EQ(c.control.grab().toImage().pixelColor(20, 110), QColor(0, 0, 255));
    bar.dClose = 100;
    c.control.SetCandleValue(bar);
    image = c.control.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 100), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(20, 99), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(20, 101), QColor(255, 255, 255));

    // A body one pixel tall is two lines: its bottom row is drawn too, which a fill of the
    // body rectangle would leave out.
    bar.dClose = 100.1;
    c.control.SetCandleValue(bar);
    const int yOpen = c.control.CalcYPos(100);
    const int yClose = c.control.CalcYPos(100.1);
    ASSERT_EQ(yOpen - yClose, 1);
    image = c.control.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, yClose), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(20, yOpen), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(20, yOpen + 1), QColor(255, 255, 255));

    // A tiny interval still gives labels, and a tall control at most 50 of them.
    c.control.SetMaxValue(1.0005);
    c.control.SetMinValue(1.0);
    c.control.resize(200, 4000);
    c.control.grab();
    EXPECT_GE(c.control.DrawnLabels().size(), 2);
    EXPECT_LE(c.control.DrawnLabels().size(), 50);

    // A fresh control draws no candle: the empty values lie outside the scale.
    CCandleCtrl fresh;
    fresh.resize(100, 100);
    image = fresh.grab().toImage();
    for (int y = 0; y < 100; y += 3) {
        for (int x = 0; x < 100; x += 3)
            ASSERT_NE(image.pixelColor(x, y), QColor(0, 0, 0)) << x << "," << y;
    }
}

TEST(CandleCtrl, DraggingThePartsOfTheBar)
{
    Control c;
    CCandleCtrl& control = c.control;
    // The open dragged up past the high carries the high along: status 12.
    PressLeftAt(&control, {4, 100});
    ASSERT_EQ(control.m_nMoveStatus, CCandleCtrl::PART_OPEN);
    DragLeftTo(&control, {4, 40}); // 6 up: open 106
    EXPECT_DOUBLE_EQ(control.m_CandleData.dOpen, 106.0);
    EXPECT_DOUBLE_EQ(control.m_CandleData.dHigh, 106.0);
    EXPECT_EQ(control.GetCandleMoveStatus(), 12);
    DragLeftTo(&control, {4, 50}); // back down by 1: the sub-status tells only the latest step
    EXPECT_EQ(control.GetCandleMoveStatus(), 1);
    ReleaseLeftAt(&control, {4, 50});
    EXPECT_EQ(control.GetCandleMoveStatus(), -1);

    // The close dragged down past the low carries the low along: status 43.
    PressLeftAt(&control, {96, 80});
    ASSERT_EQ(control.m_nMoveStatus, CCandleCtrl::PART_CLOSE);
    DragLeftTo(&control, {96, 170});
    EXPECT_DOUBLE_EQ(control.m_CandleData.dClose, 93.0);
    EXPECT_DOUBLE_EQ(control.m_CandleData.dLow, 93.0);
    EXPECT_EQ(control.GetCandleMoveStatus(), 43);
    // Beyond the scale the step is refused and its travel lost.
    DragLeftTo(&control, {96, 260});
    EXPECT_DOUBLE_EQ(control.m_CandleData.dClose, 93.0);
    EXPECT_EQ(control.m_nLastY, 260);
    ReleaseLeftAt(&control, {96, 260});

    // The high dragged down into the body is refused at the body top; the refused travel
    // does not come back.
    tagPacketCoreData bar;
    bar.dOpen = 100, bar.dHigh = 105, bar.dLow = 95, bar.dClose = 102;
    control.SetCandleValue(bar);
    PressLeftAt(&control, {50, 50});
    ASSERT_EQ(control.m_nMoveStatus, CCandleCtrl::PART_HIGH);
    DragLeftTo(&control, {50, 70}); // to 103
    EXPECT_DOUBLE_EQ(control.m_CandleData.dHigh, 103.0);
    DragLeftTo(&control, {50, 100}); // to 100, below the body top 102: refused
    EXPECT_DOUBLE_EQ(control.m_CandleData.dHigh, 103.0);
    DragLeftTo(&control, {50, 90}); // up by 1 from the refused point: 104
    EXPECT_DOUBLE_EQ(control.m_CandleData.dHigh, 104.0);
    // Shift held turns the drag into hover feedback.
    DragLeftTo(&control, {50, 60}, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(control.m_CandleData.dHigh, 104.0);
    ReleaseLeftAt(&control, {50, 60});

    // The whole candle moves within the scale only.
    PressLeftAt(&control, {50, 90});
    ASSERT_EQ(control.m_nMoveStatus, CCandleCtrl::PART_BODY);
    DragLeftTo(&control, {50, 70});
    EXPECT_DOUBLE_EQ(control.m_CandleData.dOpen, 102.0);
    EXPECT_DOUBLE_EQ(control.m_CandleData.dHigh, 106.0);
    DragLeftTo(&control, {50, 0}); // high 113 would pass the top: refused
    EXPECT_DOUBLE_EQ(control.m_CandleData.dHigh, 106.0);
    ReleaseLeftAt(&control, {50, 0});

    // A disabled control takes no input.
    control.SetEnableCtrl(0);
    PressLeftAt(&control, {50, 90});
    EXPECT_EQ(control.m_nMoveStatus, CCandleCtrl::PART_NONE);
}

// The chart area on the sample data, as a user works it: the test host window (the chart
// window in miniature) shown offscreen with the sample's daily bars, driven with real key and
// mouse events on the window and its scroll bar, and looked at through its pixels.
#include "ChartAreaHost.h"

#include "BuildPaths.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Pending events run first, so that scrolls and repaints already posted are in the picture. The
// fixed format lets two pictures be compared pixel by pixel.
QImage Shown(ChartAreaHost& host)
{
    QApplication::processEvents();
    return host.Window().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts exact matches only, so a blended edge pixel is left out; the mask drops the alpha byte
// from both sides.
int CountColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// A shown host window with the sample loaded, built anew by each test so that no view position
// carries over.
struct SampleChart {
    SampleChart()
    {
        host.resize(900, 520);
        host.show();
        QApplication::processEvents();
        // The view is 120 bars wide; the tests below find it at the newest of 600 bars, 480 to
        // 599.
        loaded = host.LoadUserData(RootFile(QStringLiteral("sample/Data/ChartSamples/Sample_Daily.csv")), 120);
        host.Window().setFocus();
        QApplication::processEvents();
    }
    CBasicBlock& pane() { return host.Pane(); }
    ChartAreaHost host;
    // A fatal assertion cannot be used in a constructor, so the result is kept for each test to
    // assert first.
    bool loaded = false;
};

} // namespace

TEST(ChartArea, KeysPageTheSampleChartBackAndEndBringsTheSamePictureBack)
{
    SampleChart chart;
    ASSERT_TRUE(chart.loaded);
    ChartAreaWindow& window = chart.host.Window();
    const QImage first = Shown(chart.host);
    // Candles of both colours and the volume bars below them.
    EXPECT_GT(CountColour(first, qRgb(0xFF, 0, 0)), 200);
    EXPECT_GT(CountColour(first, qRgb(0, 0, 0xFF)), 200);
    // 600 bars less the 120 in view.
    EXPECT_EQ(chart.pane().GetStartIndex(), 480);

    QTest::keyClick(&window, Qt::Key_PageUp);
    // One page is the whole view: 480 - 120 = 360, and the last bar shown is 360 + 119 = 479, just
    // before the old first one.
    EXPECT_EQ(chart.pane().GetStartIndex(), 360);
    EXPECT_EQ(chart.pane().GetEndIndex(), 479);
    EXPECT_EQ(chart.host.ScrollBar().value(), 360);
    const QImage paged = Shown(chart.host);
    EXPECT_NE(paged, first);

    QTest::keyClick(&window, Qt::Key_End);
    EXPECT_EQ(chart.pane().GetEndIndex(), 599);
    EXPECT_EQ(chart.pane().GetStartIndex(), 480);
    // Equality of every pixel shows that the picture depends on the range in view and not on the
    // paging that led there.
    EXPECT_EQ(Shown(chart.host), first);

    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(chart.pane().GetStartIndex(), 0);
    EXPECT_EQ(chart.pane().GetEndIndex(), 119);
}

TEST(ChartArea, PlusAndMinusZoomByTheStepOfTheViewAndTheBarsWiden)
{
    SampleChart chart;
    ASSERT_TRUE(chart.loaded);
    ChartAreaWindow& window = chart.host.Window();
    const QImage before = Shown(chart.host);
    QTest::keyClick(&window, Qt::Key_Minus);
    // A press changes the view by 20 bars here: 120 to 140, then 120 and 100 with the two Plus
    // keys. The newest bar stays at the right edge, so only the start moves.
    EXPECT_EQ(chart.pane().GetPacketViewSize(), 140);
    EXPECT_EQ(chart.pane().GetEndIndex(), 599);
    QTest::keyClick(&window, Qt::Key_Plus);
    QTest::keyClick(&window, Qt::Key_Plus);
    EXPECT_EQ(chart.pane().GetPacketViewSize(), 100);
    EXPECT_EQ(chart.pane().GetEndIndex(), 599);
    // The bar's page has to follow the zoom, or paging with it would no longer move by one view.
    EXPECT_EQ(chart.host.ScrollBar().pageStep(), 100);
    // Fewer bars in the same width: more of the picture is candle.
    const QImage zoomed = Shown(chart.host);
    EXPECT_GT(CountColour(zoomed, qRgb(0xFF, 0, 0)) + CountColour(zoomed, qRgb(0, 0, 0xFF)),
              CountColour(before, qRgb(0xFF, 0, 0)) + CountColour(before, qRgb(0, 0, 0xFF)));
}

TEST(ChartArea, ScrollBarArrowMovesTheViewOneBar)
{
    SampleChart chart;
    ASSERT_TRUE(chart.loaded);
    QScrollBar& bar = chart.host.ScrollBar();
    // The option is filled by hand because the scroll bar's own initStyleOption is protected; the
    // style needs these values to place the arrow.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    const QRect left = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, &bar);
    // A style may draw no arrow buttons, and the click would then have nothing to hit.
    ASSERT_FALSE(left.isEmpty());
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, left.center());
    QApplication::processEvents();
    // Both ends move by one, 480 to 479 and 599 to 598, so the view keeps its 120 bars.
    EXPECT_EQ(chart.pane().GetStartIndex(), 479);
    EXPECT_EQ(chart.pane().GetEndIndex(), 598);
    EXPECT_EQ(bar.value(), 479);
}

TEST(ChartArea, HoverShowsTheCrossHairAndDeleteLeavesThePicture)
{
    SampleChart chart;
    ASSERT_TRUE(chart.loaded);
    ChartAreaWindow& window = chart.host.Window();
    const QImage before = Shown(chart.host);
    const QPoint inside(window.width() / 2, window.height() / 3);
    // No button is held, which makes this a hover and not a drag. sendEvent returns after
    // delivery, so the chain's mouse point can be read below.
    QMouseEvent move(QEvent::MouseMove, QPointF(inside), window.mapToGlobal(QPointF(inside)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    QApplication::processEvents();
    EXPECT_EQ(chart.host.Chain().GetLastMousePoint(), CPoint(inside.x(), inside.y()));
    // The cross-hair follows the mouse: the column under it changed, the chart elsewhere not.
    const QImage hovered = Shown(chart.host);
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        changed += before.pixel(inside.x(), y) != hovered.pixel(inside.x(), y);
    // The horizontal line alone would change few pixels of this column; more than half of its
    // height takes the vertical line.
    EXPECT_GT(changed, before.height() / 2);
    // 40 pixels left and 40 down lies off both lines of the cross-hair.
    EXPECT_EQ(before.pixel(inside.x() - 40, inside.y() + 40), hovered.pixel(inside.x() - 40, inside.y() + 40));
    // Nothing selected: Delete removes nothing and the picture stays as it was.
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(chart.pane().GetPacketTotSize(), 600);
    // Compared with the hovered picture and not the first one, since the mouse has not moved and
    // the cross-hair is still drawn.
    EXPECT_EQ(Shown(chart.host), hovered);
}

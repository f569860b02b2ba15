// The magnifier: where the screen cannot be read (the offscreen platform) it opens no lens
// and keeps running; on a given screen picture the lens magnifies by its factor, restores
// what it leaves, and closes on Escape or a right-button release.
#include "ChartWidgets/MagnifyingGlass.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

void Mouse(QWidget* window, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, window->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// Red on the left half, blue on the right, with a green line two pixels wide at x 510.
QImage Screen()
{
    QImage screen(1000, 800, QImage::Format_RGB32);
    screen.fill(Qt::blue);
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 500; ++x)
            screen.setPixel(x, y, qRgb(255, 0, 0));
        screen.setPixel(510, y, qRgb(0, 255, 0));
        screen.setPixel(511, y, qRgb(0, 255, 0));
    }
    return screen;
}

bool IsGreen(QRgb pixel)
{
    return qGreen(pixel) > 128 && qRed(pixel) < 128 && qBlue(pixel) < 128;
}

TEST(MagnifyingGlass, WithoutTheScreensPixelsNoLensOpens)
{
    CMagnifyingGlass glass;
    ASSERT_TRUE(glass.Create());
    EXPECT_TRUE(glass.isVisible());
    EXPECT_TRUE(glass.IsTransparentStyle());
    EXPECT_EQ(glass.m_nLensSize, 500);
    EXPECT_EQ(glass.m_nFactor, 4);
    EXPECT_FALSE(glass.MakeScreenshot()) << "the offscreen platform has no screen to read";
    Mouse(&glass, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100));
    EXPECT_FALSE(glass.IsCapturing());
    EXPECT_TRUE(glass.isVisible());
    QTest::keyClick(&glass, Qt::Key_Escape);
    EXPECT_FALSE(glass.isVisible());
}

TEST(MagnifyingGlass, LensMagnifiesRestoresAndCloses)
{
    CMagnifyingGlass glass;
    glass.Create();
    glass.SetScreenshot(Screen());
    Mouse(&glass, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(500, 400));
    ASSERT_TRUE(glass.IsCapturing());
    EXPECT_FALSE(glass.IsTransparentStyle());
    EXPECT_EQ(glass.LensRect(), CRect(250, 150, 749, 649));
    QImage canvas = glass.Canvas();
    // Four times: the line 10 pixels right of the centre shows about 40 pixels right.
    EXPECT_FALSE(IsGreen(canvas.pixel(511, 400)));
    bool green = false;
    for (int x = 530; x < 550; ++x)
        green = green || IsGreen(canvas.pixel(x, 400));
    EXPECT_TRUE(green);
    EXPECT_EQ(canvas.pixel(300, 400), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(700, 400), qRgb(0, 0, 255));
    // Outside the round lens the screen stays as it is: the lens's corner shows the red half.
    EXPECT_EQ(canvas.pixel(255, 155), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(640, 400), qRgb(0, 0, 255)) << "inside the lens, right of the line";
    // The border: black just inside the lens, white inside that.
    bool black = false, white = false;
    for (int y = 149; y < 156; ++y) {
        black = black || canvas.pixel(500, y) == qRgb(0, 0, 0);
        white = white || canvas.pixel(500, y) == qRgb(255, 255, 255);
    }
    EXPECT_TRUE(black);
    EXPECT_TRUE(white);

    // Moving right uncovers a strip at the left that shows the screen again.
    Mouse(&glass, QEvent::MouseMove, Qt::LeftButton, QPoint(600, 400));
    canvas = glass.Canvas();
    EXPECT_EQ(glass.LensRect(), CRect(350, 150, 849, 649));
    EXPECT_EQ(canvas.pixel(300, 400), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(345, 400), qRgb(255, 0, 0));
    // An unchanged lens draws nothing.
    const QImage before = glass.Canvas();
    glass.MakeMagnification(600, 400, 0);
    EXPECT_EQ(glass.Canvas(), before);

    // Releasing gives the screen back and frees the screenshot.
    Mouse(&glass, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(600, 400));
    EXPECT_FALSE(glass.IsCapturing());
    EXPECT_TRUE(glass.IsTransparentStyle());
    EXPECT_FALSE(glass.HasScreenshot());
    Mouse(&glass, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(600, 400));
    EXPECT_FALSE(glass.isVisible());
}

TEST(MagnifyingGlass, SquareLensAndWholeScreenSource)
{
    CMagnifyingGlass glass;
    glass.Create();
    glass.m_bCircle = 0;
    glass.m_nSourceMode = 0;
    glass.SetScreenshot(Screen());
    Mouse(&glass, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(500, 400));
    const QImage canvas = glass.Canvas();
    // A square lens covers its corners; the screen scaled by 4 about the mouse puts the
    // line 40 pixels right of the mouse too.
    EXPECT_EQ(canvas.pixel(250, 150), qRgb(0, 0, 0)) << "black on the lens's own corner";
    EXPECT_EQ(canvas.pixel(252, 152), qRgb(255, 255, 255)) << "white two pixels inside";
    EXPECT_EQ(canvas.pixel(260, 160), qRgb(255, 0, 0));
    bool green = false;
    for (int x = 530; x < 550; ++x)
        green = green || IsGreen(canvas.pixel(x, 400));
    EXPECT_TRUE(green);
}

} // namespace

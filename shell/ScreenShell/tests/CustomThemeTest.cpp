/*
 * Checks the colours CCustomTheme derives from a theme file and the pixels it paints for command
 * bars. The fixture loads a small theme before creating the style, then most tests fill a bar on a
 * white PixelCanvas and read single pixels or count a colour, so an area left unpainted shows up
 * as white. The last test sets the same style on the bars of a real QMainWindow and reads the
 * grabbed images.
 */
#include "ShellTestSupport.h"

#include "PixelCanvas.h"

#include "ScreenShell/CustomTheme.h"
#include "platform/GdiColor.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Must match the theme text written in SetUp: #C86400 is 200, 100, 0 and #0A141E is 10, 20, 30.
constexpr COLORREF kBar = RGB(200, 100, 0);
constexpr COLORREF kSecond = RGB(10, 20, 30);
// Read from the system at run time, so it can't be constexpr like the two above.
const COLORREF kFrame = GetSysColor(COLOR_BTNFACE);

using Position = CCustomTheme::BarPosition;

class CustomTheme : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // A fatal failure here or in the next assertion makes googletest skip the test body, so no
        // body runs with a null theme.
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/theme.xml"),
                                      "<Theme><Color id=\"31\" name=\"Bar\">#C86400</Color>"
                                      "<Color id=\"32\" name=\"Second\">#0A141E</Color></Theme>"));
        ASSERT_TRUE(CResourceFactory::DoThemeChange(install.path(QStringLiteral("Data/theme.xml"))));
        // Created after the theme change, so the colours of the file are already loaded when the
        // style starts.
        theme = std::make_unique<CCustomTheme>();
    }

    std::unique_ptr<CCustomTheme> theme;
};

// The expected values fit a step of 10/255 of the distance to white or to black, rounded per
// channel. For 200, 100, 0 the lighter steps are 2.16, 6.08 and 10, giving 202, 106, 10; the
// darker ones are 7.84, 3.92 and 0, giving 192, 96, 0. A channel already at 255 or 0 stays there.
TEST_F(CustomTheme, ColourStepsRoundPerChannel)
{
    EXPECT_EQ(theme->BarColor(), kBar);
    EXPECT_EQ(theme->SecondColor(), kSecond);
    EXPECT_EQ(CCustomTheme::LighterBy10(kBar), RGB(202, 106, 10));
    EXPECT_EQ(CCustomTheme::DarkerBy10(kBar), RGB(192, 96, 0));
    EXPECT_EQ(CCustomTheme::LighterBy10(RGB(255, 0, 128)), RGB(255, 10, 133));
    EXPECT_EQ(CCustomTheme::DarkerBy10(RGB(255, 0, 128)), RGB(245, 0, 123));
}

TEST_F(CustomTheme, DockedAcrossTheTopShadesDownwardsBesideItsStrip)
{
    PixelCanvas canvas(40, 20, kWhite);
    // With the last argument true the bar gets a strip of 3 pixels on its left, so the shaded body
    // starts at x = 3 and ends at x = 39.
    ASSERT_TRUE(theme->FillCommandBarEntry(&canvas.painter, QRect(0, 0, 40, 20), Position::Top, true));
    // The leading strip and the corners of the shaded body keep the frame colour.
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(canvas.At(x, 10), kFrame) << x;
    // The corner pixels lie one row in from the top and bottom, at rows 1 and 18, not on the
    // outermost rows.
    for (const QPoint corner : {QPoint(3, 1), QPoint(39, 1), QPoint(3, 18), QPoint(39, 18)})
        EXPECT_EQ(canvas.At(corner.x(), corner.y()), kFrame) << corner.x() << "," << corner.y();
    // From the lighter bar colour at the top to nearly the darker one at the bottom.
    EXPECT_EQ(canvas.At(20, 0), RGB(202, 106, 10));
    // The body's first column is shaded in row 0, although the pixel right below it, (3, 1), is
    // frame coloured.
    EXPECT_EQ(canvas.At(3, 0), RGB(202, 106, 10));
    // Red runs from 202 down to 192. The last row may stop one short of the end colour, so 193 is
    // accepted too.
    const COLORREF bottom = canvas.At(20, 19);
    EXPECT_LE(GetRValue(bottom), 193);
    EXPECT_GE(GetRValue(bottom), 192);
    EXPECT_EQ(canvas.At(20, 19), canvas.At(30, 19));
    EXPECT_GT(GetRValue(canvas.At(20, 5)), GetRValue(canvas.At(20, 15)));
    EXPECT_EQ(canvas.Count(kWhite), 0);
}

TEST_F(CustomTheme, DockedAtTheSideShadesAcrossBelowItsStrip)
{
    PixelCanvas canvas(20, 40, kWhite);
    // The same picture turned by 90 degrees: the strip takes rows 0 to 2, the frame-coloured
    // corners lie in columns 1 and 18, and the shade runs from left to right.
    ASSERT_TRUE(theme->FillCommandBarEntry(&canvas.painter, QRect(0, 0, 20, 40), Position::Left, true));
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(canvas.At(10, y), kFrame) << y;
    for (const QPoint corner : {QPoint(1, 3), QPoint(18, 3), QPoint(1, 39), QPoint(18, 39)})
        EXPECT_EQ(canvas.At(corner.x(), corner.y()), kFrame) << corner.x() << "," << corner.y();
    EXPECT_EQ(canvas.At(0, 20), RGB(202, 106, 10));
    EXPECT_LE(GetRValue(canvas.At(19, 20)), 193);
    // Two pixels of one column are equal because the shade changes only with x.
    EXPECT_EQ(canvas.At(5, 10), canvas.At(5, 30));
}

TEST_F(CustomTheme, BarWithoutParentIsShadedWhole)
{
    PixelCanvas canvas(40, 20, kWhite);
    // The false leaves out both the strip and the corner pixels: (0, 0) already has the light
    // start colour and no pixel has the frame's.
    ASSERT_TRUE(theme->FillCommandBarEntry(&canvas.painter, QRect(0, 0, 40, 20), Position::Bottom, false));
    EXPECT_EQ(canvas.At(0, 0), RGB(202, 106, 10));
    EXPECT_EQ(canvas.At(39, 0), RGB(202, 106, 10));
    EXPECT_EQ(canvas.Count(kFrame), 0);
}

TEST_F(CustomTheme, FloatingBarIsFlatAndPopupsAreLeftToTheStyle)
{
    PixelCanvas floating(30, 12, kWhite);
    ASSERT_TRUE(theme->FillCommandBarEntry(&floating.painter, QRect(0, 0, 30, 12), Position::Floating, true));
    EXPECT_EQ(floating.Count(kBar), 30 * 12);

    for (Position position : {Position::Popup, Position::Other}) {
        PixelCanvas canvas(30, 12, kWhite);
        // A false result means nothing was painted, so all 360 pixels must still be white.
        EXPECT_FALSE(theme->FillCommandBarEntry(&canvas.painter, QRect(0, 0, 30, 12), position, true));
        EXPECT_EQ(canvas.Count(kWhite), 30 * 12);
    }
}

TEST_F(CustomTheme, BarsOfAMainWindowPaintInTheThemeColours)
{
    // The window is a local and dies before the fixture's theme. That order matters because
    // QWidget::setStyle does not take ownership of the style.
    QMainWindow window;
    window.resize(400, 300);
    auto* top = new QToolBar(&window);
    auto* left = new QToolBar(&window);
    window.addToolBar(Qt::TopToolBarArea, top);
    window.addToolBar(Qt::LeftToolBarArea, left);
    // Fixed at 30, so row 15 below is the middle and row 29 the last one.
    top->setFixedHeight(30);
    top->setMovable(false);
    window.setMenuBar(new QMenuBar(&window));
    window.menuBar()->setFixedHeight(20);
    window.setStatusBar(new QStatusBar(&window));
    for (QWidget* bar : {static_cast<QWidget*>(top), static_cast<QWidget*>(left),
                         static_cast<QWidget*>(window.menuBar()), static_cast<QWidget*>(window.statusBar())})
        bar->setStyle(theme.get());
    window.show();

    EXPECT_EQ(CCustomTheme::PositionOf(top, Qt::TopToolBarArea), Position::Top);
    EXPECT_EQ(CCustomTheme::PositionOf(left, Qt::LeftToolBarArea), Position::Left);

    const QImage topImage = top->grab().toImage();
    // Column 1 lies inside the 3-pixel strip, which stays in the frame colour.
    EXPECT_EQ(RefFromColor(topImage.pixelColor(1, 15)), kFrame);
    EXPECT_EQ(RefFromColor(topImage.pixelColor(topImage.width() / 2, 0)), RGB(202, 106, 10));
    EXPECT_LE(topImage.pixelColor(topImage.width() / 2, 29).red(), 193);

    const QImage status = window.statusBar()->grab().toImage();
    EXPECT_EQ(RefFromColor(status.pixelColor(status.width() / 2, status.height() / 2)), kBar);
    const QImage menu = window.menuBar()->grab().toImage();
    // The menu bar has no entries; it is filled with the second colour, while the status bar is
    // flat in the bar colour.
    EXPECT_EQ(RefFromColor(menu.pixelColor(menu.width() - 5, menu.height() / 2)), kSecond);
}

} // namespace

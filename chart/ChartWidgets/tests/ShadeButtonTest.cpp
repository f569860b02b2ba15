// The shaded button's face: the shade's direction, its grain, the lighter face under the
// mouse and a colour mixed in; the face is what the button paints.
#include "ChartWidgets/xShadeButton.h"

#include "platform/GdiColor.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

int Grey(QRgb pixel)
{
    return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
}

TEST(ShadeButton, TheShadeRunsFromItsLightSideToItsDarkSide)
{
    struct Case {
        const char* what;
        UINT shade;
        QPoint light, dark; // two pixels of a 40 x 20 face: the first is the lighter
    };
    const Case cases[] = {
        {"top to bottom", CxShadeButton::SHS_HSHADE, {20, 0}, {20, 19}},
        {"left to right", CxShadeButton::SHS_VSHADE, {0, 10}, {39, 10}},
        {"diagonal", CxShadeButton::SHS_DIAGSHADE, {0, 0}, {39, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CxShadeButton button(QStringLiteral("설정"));
        button.resize(40, 20);
        button.SetShade(c.shade, 0, 10, 0, 0);
        const QImage face = button.Face(false);
        ASSERT_EQ(face.size(), QSize(40, 20));
        EXPECT_GT(Grey(face.pixel(c.light)), Grey(face.pixel(c.dark)) + 40);
    }
    // A flat face without grain is one colour, the button face's.
    CxShadeButton flat;
    flat.resize(40, 20);
    flat.SetShade(CxShadeButton::SHS_FLAT, 0, 10, 0, 0);
    const QImage face = flat.Face(false);
    const COLORREF buttonFace = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(face.pixel(0, 0), qRgb(GetRValue(buttonFace), GetGValue(buttonFace), GetBValue(buttonFace)));
    EXPECT_EQ(face.pixel(39, 19), face.pixel(0, 0));
}

TEST(ShadeButton, GrainHighlightAndColouringChangeTheFace)
{
    CxShadeButton button;
    button.resize(40, 20);
    // Grain makes neighbours differ on a flat face; without it a row is even.
    button.SetShade(CxShadeButton::SHS_FLAT, 8, 10, 0, 0);
    int differing = 0;
    for (int x = 1; x < 40; ++x)
        differing += button.Face(false).pixel(x, 5) != button.Face(false).pixel(x - 1, 5);
    EXPECT_GT(differing, 10);
    // Under the mouse the face is lighter by twice the highlight.
    button.SetShade(CxShadeButton::SHS_HSHADE, 0, 10, 0, 0);
    EXPECT_EQ(Grey(button.Face(true).pixel(20, 10)), std::min(255, Grey(button.Face(false).pixel(20, 10)) + 20));
    // All of the colour mixed in: a red face.
    button.SetShade(CxShadeButton::SHS_FLAT, 0, 0, 100, RGB(200, 0, 0));
    EXPECT_EQ(button.Face(false).pixel(3, 3), qRgb(200, 0, 0));
    // The face follows the button's size.
    button.resize(60, 24);
    EXPECT_EQ(button.Face(false).size(), QSize(60, 24));
    // The painted button shows its face.
    button.show();
    const QImage shot = button.grab().toImage();
    EXPECT_EQ(shot.pixel(30, 12), qRgb(200, 0, 0));
}

} // namespace

// Colour arithmetic, faded and shadow bitmaps, the default font and its size steps, and the
// geometry of the analysis tools.
#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/FontSizes.h"
#include "GdiTestSupport.h"
#include "TestText.h"

#include "platform/GdiColor.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cfloat>

TEST(ColorArithmetic, ChannelsFollowTheirRules)
{
    // A COLORREF holds blue, green and red from the high byte down, and each channel is worked out
    // alone. Fractions are cut off: 255 * 0.5 = 127.5 gives 0x7F. A factor outside 0 to 1 leaves
    // the colour as it is instead of being clamped. MakeUniqueColor adds 10 per step, so 3 turns
    // 0x10 into 0x2E, and 0xFA + 10 = 260 wraps to 0x04; white goes down to 0xF5 instead.
    // InvertColor also clears the top byte.
    const struct {
        const char* name;
        COLORREF result, expected;
    } cases[] = {
        {"darken white by half", DarkenColor(0x00FFFFFF, 0.5), 0x007F7F7F},
        {"darken by 0 keeps", DarkenColor(0x00123456, 0), 0x00123456},
        {"darken by 1.5 keeps", DarkenColor(0x00123456, 1.5), 0x00123456},
        {"darken by 1 is black", DarkenColor(0x00123456, 1.0), 0},
        {"lighten black by half", LightenColor(0, 0.5), 0x007F7F7F},
        {"lighten by 1 is white", LightenColor(0x00123456, 1.0), 0x00FFFFFF},
        {"lighten by -0.1 keeps", LightenColor(0x00123456, -0.1), 0x00123456},
        {"unique white 1", MakeUniqueColor(0x00FFFFFF, 1), 0x00F5F5F5},
        {"unique 3", MakeUniqueColor(0x00102030, 3), 0x002E3E4E},
        {"unique 26 steps by 4", MakeUniqueColor(0x00102030, 26), 0x00142434},
        {"unique wraps", MakeUniqueColor(0x00FAFAFA, 1), 0x00040404},
        {"unique 0 keeps", MakeUniqueColor(0x00102030, 0), 0x00102030},
        {"invert", InvertColor(0xFF123456), 0x00EDCBA9},
        {"xor", ChangeXORColor(0x00FF00FF, 0x000F0F0F), 0x00F00FF0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(ColorBitmaps, FadedAndShadowKeepTheFaceColour)
{
    // The face colour acts as the background that both functions must leave alone, so one pixel
    // has it and the other two do not.
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    QImage bitmap(3, 1, QImage::Format_RGB32);
    bitmap.setPixelColor(0, 0, ColorFromRef(face));
    bitmap.setPixelColor(1, 0, ColorFromRef(RGB(0, 0, 0)));
    bitmap.setPixelColor(2, 0, ColorFromRef(RGB(200, 100, 0)));
    // The functions change the image they are given, so each works on its own copy of the source.
    QImage faded = bitmap;
    GetFadedBitmap(faded);
    EXPECT_EQ(RefFromColor(faded.pixelColor(0, 0)), face);
    EXPECT_EQ(RefFromColor(faded.pixelColor(1, 0)), LightenColor(0, 0.3));
    EXPECT_EQ(RefFromColor(faded.pixelColor(2, 0)), LightenColor(RGB(200, 100, 0), 0.3));
    QImage shadow = bitmap;
    GetShadowBitmap(shadow);
    // The shadow ignores the original colours: black and orange both end up as this single one.
    const COLORREF silhouette = LightenColor(GetSysColor(COLOR_3DSHADOW), 0.5);
    EXPECT_EQ(RefFromColor(shadow.pixelColor(0, 0)), face);
    EXPECT_EQ(RefFromColor(shadow.pixelColor(1, 0)), silhouette);
    EXPECT_EQ(RefFromColor(shadow.pixelColor(2, 0)), silhouette);

    // The gradient runs from the first colour at the top to the second at the bottom.
    QImage area(4, 10, QImage::Format_RGB32);
    area.fill(Qt::white);
    QPainter painter(&area);
    // The share of the second colour is row / height: row 5 of 10 is exactly half way, giving
    // (100, 0, 50).
    DrawGradientRect(&painter, CRect(0, 0, 4, 10), RGB(0, 0, 0), RGB(200, 0, 100), 1);
    // Painting has to be finished before the pixels are read.
    painter.end();
    EXPECT_EQ(RefFromColor(area.pixelColor(2, 0)), RGB(0, 0, 0));
    EXPECT_EQ(RefFromColor(area.pixelColor(2, 5)), RGB(100, 0, 50));
    // The colour changes only from row to row, so both ends of a row match.
    EXPECT_EQ(area.pixelColor(0, 9), area.pixelColor(3, 9));

    // An image of a list, and the window opacity.
    QPixmap red(5, 4);
    red.fill(Qt::red);
    QImage out;
    // The index counts from 0, and the two pixmaps differ in size so that the size of the result
    // shows which one was taken.
    EXPECT_EQ(GetImageFromList(nullptr, {QPixmap(2, 2), red}, 1, &out), 1);
    EXPECT_EQ(out.size(), QSize(5, 4));
    EXPECT_EQ(RefFromColor(out.pixelColor(4, 3)), RGB(255, 0, 0));
    // Index 1 is just past the end of a list of one, which is reported as 0.
    EXPECT_EQ(GetImageFromList(nullptr, {red}, 1, &out), 0);
    QWidget window;
    const HWND handle = RegisterWindow(&window, nullptr);
    SetTransparentWnd(handle, 50);
    // 50 percent of 255 is 127.5, cut to 127. The tolerance is about half of one step of 1/255, so
    // 128 would fail.
    EXPECT_NEAR(window.windowOpacity(), 127 / 255.0, 0.002);
    SetTransparentWnd(handle, 100);
    EXPECT_NEAR(window.windowOpacity(), 1.0, 0.002);
}

TEST(FontSizes, DefaultFontAndStepsByBarWidth)
{
    const LOGFONT font = SetDefaultLogFont();
    // Height 0 asks for the default size, weight 400 is normal and character set 1 is the default
    // one.
    EXPECT_EQ(font.lfHeight, 0);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfCharSet, 1);
    EXPECT_EQ(s(LogFontFaceName(font)), "굴림");
    // Points become pixels as 9 * 96 / 72 = 12; the minus sign means character height, not cell
    // height.
    EXPECT_EQ(GetFontHeightFromPoint(9), -12); // 96 pixels per inch on the offscreen screen
    EXPECT_EQ(GetFontPointFromHeight(-12), 9);
    // 13 * 72 / 96 = 9.75 is rounded to the nearest point, not cut to 9.
    EXPECT_EQ(GetFontPointFromHeight(-13), 10);

    // Each limit belongs to the larger size: 30 gives signal 20, but 29.9 gives 15. Font and
    // signal sizes change at different widths, so 15 and 13 share font 13 while their signals are
    // 10 and 7.
    const struct {
        double width;
        int font, signal;
    } widths[] = {{40, 15, 20}, {30, 15, 20}, {29.9, 15, 15}, {20, 15, 15}, {15, 13, 10}, {13, 13, 7},
                  {9, 11, 7},   {8.5, 9, 5},  {7, 9, 5},      {6, 9, 4},    {5.9, 8, 4},  {5, 8, 4},
                  {4.99, 8, 3}, {0, 8, 3}};
    for (const auto& w : widths) {
        EXPECT_EQ(GetFontSizeOfItemWidth(w.width), w.font) << w.width;
        EXPECT_EQ(GetSignalSizeOfItemWidth(w.width), w.signal) << w.width;
    }
}

TEST(AnalGeometry, LineFormulaHitTestAndDirections)
{
    // The axis with the larger extent is the independent one: ANAL_DIRECT_X means y = slope * x +
    // intercept, and ANAL_DIRECT_Y means x = slope * y + intercept. A vertical line therefore has
    // slope 0 and intercept 2 instead of an infinite slope.
    const struct {
        CPoint p1, p2;
        ENANALDirectType type;
        double slope, intercept;
    } lines[] = {
        {{0, 0}, {10, 5}, ANAL_DIRECT_X, 0.5, 0},  {{0, 0}, {5, 10}, ANAL_DIRECT_Y, 0.5, 0},
        {{0, 7}, {9, 7}, ANAL_DIRECT_X, 0, 7},     {{3, 3}, {3, 3}, ANAL_DIRECT_NONE, 0, 0},
        {{2, 0}, {2, 8}, ANAL_DIRECT_Y, 0, 2},     {{10, 4}, {0, 0}, ANAL_DIRECT_X, 0.4, 0},
    };
    for (const auto& l : lines) {
        // Starting from 9 shows that the zeros expected for a single point are really written by
        // the call.
        double slope = 9, intercept = 9;
        EXPECT_EQ(CalcANALInfo(l.p1, l.p2, slope, intercept), l.type) << l.p2.x << "," << l.p2.y;
        EXPECT_DOUBLE_EQ(slope, l.slope);
        EXPECT_DOUBLE_EQ(intercept, l.intercept);
    }

    // The distance is measured along the dependent axis, not at right angles, and may be at most
    // 4. At x = 40 the first line has y = 20, so 24 hits and 25 misses. A hit returns 1 for an X
    // line, 2 for a Y line and 0 for a single point, which must match exactly; -1 is a miss, also
    // past the ends.
    const struct {
        CPoint p1, p2, pt;
        int hit;
    } hits[] = {
        {{0, 0}, {100, 50}, {40, 24}, 1},  {{0, 0}, {100, 50}, {40, 25}, -1}, {{0, 0}, {100, 50}, {101, 50}, -1},
        {{0, 0}, {100, 50}, {0, 4}, 1},    {{0, 0}, {50, 100}, {24, 40}, 2},  {{0, 0}, {50, 100}, {25, 40}, -1},
        {{5, 5}, {5, 5}, {5, 5}, 0},       {{5, 5}, {5, 5}, {5, 6}, -1},
    };
    for (const auto& h : hits)
        EXPECT_EQ(CheckLine(h.p1, h.p2, h.pt), h.hit) << h.pt.x << "," << h.pt.y;

    // A difference of zero counts as right and as down; y grows downwards.
    EXPECT_EQ(GetANALQuarterDirect({10, 10}, {10, 10}), ANAL_QUARTER_RIGHT_DOWN);
    EXPECT_EQ(GetANALQuarterDirect({10, 10}, {5, 20}), ANAL_QUARTER_LEFT_DOWN);
    EXPECT_EQ(GetANALQuarterDirect({10, 10}, {15, 5}), ANAL_QUARTER_RIGHT_UP);
    EXPECT_EQ(GetANALQuarterDirect({10, 10}, {5, 5}), ANAL_QUARTER_LEFT_UP);
    EXPECT_EQ(GetCenterPoint({10, 3}, {3, 10}), CPoint(6, 6));
    // The halves are rounded down, not towards zero: -3 / 2 gives -2, where plain integer division
    // would give -1.
    EXPECT_EQ(GetCenterPoint({-4, 0}, {1, 0}), CPoint(-2, 0));
    EXPECT_DOUBLE_EQ(GetLineSlope({0, 0}, {4, 2}), 0.5);
    // A vertical line returns DBL_MAX, so callers must check for it before calculating with the
    // slope.
    EXPECT_EQ(GetLineSlope({3, 0}, {3, 9}), DBL_MAX);
}

TEST(AnalGeometry, IntersectionsAndTurnsAboutTheCentre)
{
    // Segments are tested, not endless lines: in the apart row the lines would meet at (2.5, 2.5),
    // but the first segment stops at (2, 2). A shared end counts as crossing. In the last row
    // 70000 * 70000 = 4.9e9 does not fit in 32 bits.
    const struct {
        const char* name;
        POINT a1, a2, b1, b2;
        bool crosses;
        POINT at;
    } crossings[] = {
        {"cross", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        {"touching ends", {0, 0}, {10, 10}, {10, 10}, {20, 0}, true, {10, 10}},
        {"parallel", {0, 0}, {10, 10}, {0, 5}, {10, 15}, false, {0, 0}},
        {"apart", {0, 0}, {2, 2}, {5, 0}, {0, 5}, false, {0, 0}},
        {"products past 32 bits", {0, 0}, {70000, 70000}, {0, 70000}, {70000, 0}, true, {35000, 35000}},
    };
    for (const auto& c : crossings) {
        POINT at{0, 0};
        EXPECT_EQ(GetIntersectPoint(c.a1, c.a2, c.b1, c.b2, &at), c.crosses) << c.name;
        EXPECT_EQ(at.x, c.at.x) << c.name;
        EXPECT_EQ(at.y, c.at.y) << c.name;
    }

    POINT pt{100, 50};
    // Angles are in hundredths of a degree, and a positive one turns anticlockwise on the screen:
    // the middle of the right edge moves to the middle of the top.
    RotateRectByCenter(9000, RECT{0, 0, 100, 100}, pt);
    EXPECT_EQ(CPoint(pt), CPoint(50, 0));
    pt = POINT{37, 12};
    RotateRectByCenter(0, RECT{0, 0, 100, 100}, pt);
    EXPECT_EQ(CPoint(pt), CPoint(37, 12));

    pt = POINT{100, 50};
    RotateRectByCenter(4500, RECT{0, 0, 100, 100}, pt);
    // The exact point is about (85.4, 14.6), so this pins how the function itself settles each
    // coordinate.
    EXPECT_EQ(CPoint(pt), CPoint(86, 14));

    // The angle's pi of ten digits and the truncations lose a pixel on some corners, as the
    // tools always placed them (the values Python's math gives for the same formula).
    POINT tl, tr, br, bl;
    // Each corner keeps its name through the turn, so after half a turn tl lies at the lower
    // right.
    RotateRectByCenter(18000, RECT{0, 0, 100, 40}, tl, tr, br, bl);
    EXPECT_EQ(CPoint(tl), CPoint(99, 40));
    EXPECT_EQ(CPoint(tr), CPoint(-1, 39));
    EXPECT_EQ(CPoint(br), CPoint(0, 0));
    EXPECT_EQ(CPoint(bl), CPoint(99, 0));

    RECT box{0, 40, 100, 60}; // 100 x 20 about (50, 50), turned a quarter
    RotateRectByCenter(9000, box, 0);
    EXPECT_EQ(CRect(box), CRect(40, 0, 60, 99));
    RECT kept{0, 40, 100, 60};
    // With 1 the result also encloses the original rectangle: (0, 40, 100, 60) joined with the
    // turned (40, 0, 60, 99) gives (0, 0, 100, 99). With 0 only the turned one is kept.
    RotateRectByCenter(9000, kept, 1);
    EXPECT_EQ(CRect(kept), CRect(0, 0, 100, 99));
}

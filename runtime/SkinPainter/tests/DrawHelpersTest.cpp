/*
 * Checks the drawing helpers by their exact results: colours from a table, shapes and gradients
 * from the pixels of small canvases. Row shows one line of a canvas as text with # where the given
 * colour is, Count totals such pixels and At reads a single one. Gradients are drawn along both
 * paths, which works by changing the function pointer that all users of CDrawHelpers share, so
 * each change has to be undone before the next test.
 */
#include "PixelCanvas.h"

#include "CommonKit/RealRect.h"
#include "SkinPainter/DrawHelpers.h"
#include "platform/GdiRect.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kArrow = RGB(0, 0, 128);

// Switches the fast gradient fill off for a test.
class WithoutFastGradient {
public:
    // The old pointer is saved in the initialiser list, before the body clears it. The destructor
    // puts it back at the end of the block, also when a test returns early, so the fast path is
    // off only while the object lives.
    WithoutFastGradient() : m_saved(CDrawHelpers::m_pfnFastGradientFill) { CDrawHelpers::m_pfnFastGradientFill = nullptr; }
    ~WithoutFastGradient() { CDrawHelpers::m_pfnFastGradientFill = m_saved; }

private:
    PFN_GradientFill m_saved;
};

} // namespace

// The literals are COLORREF values, with red in the lowest byte: 0x000000FF is pure red and
// 0x00FF0000 pure blue. The table covers both ends of each range, the rounding down and the limit
// at 255.
TEST(DrawHelpers, ColourArithmetic)
{
    struct Case {
        const char* what;
        COLORREF got;
        COLORREF expected;
    } const cases[] = {
        {"blend half", CDrawHelpers::BlendColors(0x000000FF, 0x00FF0000, 0.5f), 0x007F007F},
        {"blend t=1 gives A", CDrawHelpers::BlendColors(0x00123456, 0x00ABCDEF, 1.0f), 0x00123456},
        {"blend t=0 gives B", CDrawHelpers::BlendColors(0x00123456, 0x00ABCDEF, 0.0f), 0x00ABCDEF},
        {"blend past 1 saturates", CDrawHelpers::BlendColors(0x000000FF, 0x00000000, 2.0f), 0x000000FF},
        {"dark 20", CDrawHelpers::DarkColor(0x00808080, 20), 0x00666666},
        {"dark 100", CDrawHelpers::DarkColor(0x00ABCDEF, 100), 0x00000000},
        {"light black 20", CDrawHelpers::LightColor(0x00000000, 20), 0x00333333},
        {"light full red", CDrawHelpers::LightColor(0x000000FF, 50), 0x000000FF},
        // The increment comes from red alone: blue and green rise by (255 - 200) * 0.5.
        {"light follows red", CDrawHelpers::LightColor(RGB(200, 0, 250), 50), RGB(227, 27, 255)},
        {"mix", CDrawHelpers::MixColor(RGB(1, 10, 255), RGB(2, 20, 0)), RGB(1, 15, 127)},
    };
    // The name of the case is printed on failure, since the line number is the same for all of
    // them.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

// Every block uses a fresh canvas, so each arrow is checked alone: down, up, at double zoom and in
// the small mode.
TEST(DrawHelpers, TriangleDrawsTheZoomedArrow)
{
    CZoomRate zoom(1.0);
    {
        PixelCanvas c(16, 16);
        CRect r(0, 0, 16, 16);
        CDrawHelpers::Triangle(&c.painter, r, kArrow, zoom, 0, 0);
        // The polygon (7,8), (9,6), (5,6), (7,8), filled and outlined.
        EXPECT_EQ(c.Row(5, kArrow), "................");
        EXPECT_EQ(c.Row(6, kArrow), ".....#####......");
        EXPECT_EQ(c.Row(7, kArrow), "......###.......");
        EXPECT_EQ(c.Row(8, kArrow), ".......#........");
        EXPECT_EQ(c.Row(9, kArrow), "................");
    }
    {
        PixelCanvas c(16, 16);
        CRect r(0, 0, 16, 16);
        CDrawHelpers::Triangle(&c.painter, r, kArrow, zoom, 1, 0);
        // Up: (7,7), (5,9), (9,9).
        EXPECT_EQ(c.Row(7, kArrow), ".......#........");
        EXPECT_EQ(c.Row(9, kArrow), ".....#####......");
        // Rows of 1, 3 and 5 pixels make 9, which also shows that nothing was drawn elsewhere.
        EXPECT_EQ(c.Count(kArrow), 9);
    }
    {
        PixelCanvas c(16, 16);
        CRect r(0, 0, 16, 16);
        // The zoom widens the arrow to 10 units for centring, so left is (16 - 10) / 2 = 3, and
        // doubles each corner's distance from the origin.
        CZoomRate twice(2.0);
        CDrawHelpers::Triangle(&c.painter, r, kArrow, twice, 0, 0);
        // left 3, top 6: (7,10), (11,6), (3,6).
        EXPECT_EQ(c.Row(6, kArrow), "...#########....");
        EXPECT_EQ(c.Row(10, kArrow), ".......#........");
    }
    {
        PixelCanvas c(16, 16);
        // An off-origin rectangle shows that the centre is taken from its edges and not from its
        // size.
        CRect r(2, 2, 12, 8);
        CDrawHelpers::Triangle(&c.painter, r, kArrow, zoom, 0, 1);
        // Small arrow: centre 7, left 3, top 4: (5,6), (7,4), (3,4).
        EXPECT_EQ(c.Row(4, kArrow), "...#####........");
        EXPECT_EQ(c.Row(6, kArrow), ".....#..........");
    }
}

TEST(DrawHelpers, TriangleTooNarrowDrawsNothingAndKeepsThePainter)
{
    PixelCanvas c(8, 8);
    // A pen and brush unlike those Triangle selects, so a missing restore shows up in the
    // comparison.
    const QPen pen(Qt::red, 3);
    const QBrush brush(Qt::green);
    c.painter.setPen(pen);
    c.painter.setBrush(brush);
    CZoomRate zoom(1.0);
    // Mode 2 uses the rectangle's own width, here 2, which is the largest that is still refused.
    CRect narrow(1, 1, 3, 7);
    CDrawHelpers::Triangle(&c.painter, narrow, kArrow, zoom, 1, 2);
    EXPECT_EQ(c.painter.pen(), pen);
    EXPECT_EQ(c.painter.brush(), brush);
    CRect wide(0, 0, 8, 8);
    CDrawHelpers::Triangle(&c.painter, wide, kArrow, zoom, 1, 2);
    EXPECT_EQ(c.painter.pen(), pen) << "restored after drawing too";
    EXPECT_EQ(c.painter.brush(), brush);
    // Both calls draw on the same canvas. The second arrow alone has 1 + 3 + 5 pixels, and a first
    // one at (1, 1) would have added some in row 3.
    EXPECT_EQ(c.Count(kArrow), 9) << "only the second arrow";
}

TEST(DrawHelpers, GradientsSolidFillsAndTheSlowPath)
{
    const COLORREF start = RGB(0, 0, 255);
    const COLORREF end = RGB(255, 0, 0);
    {
        PixelCanvas c(10, 4);
        CRect r(0, 0, 10, 4);
        CDrawHelpers::GradientFill(&c.painter, r, RGB(1, 2, 3), RGB(1, 2, 3), TRUE);
        // Width 0. Neither this rectangle nor the null one may draw, so all 10 x 4 pixels keep the
        // solid colour from the call before.
        CRect empty(3, 3, 3, 9);
        CDrawHelpers::GradientFill(&c.painter, empty, start, end, TRUE);
        CDrawHelpers::GradientFill(&c.painter, nullptr, start, end, TRUE);
        EXPECT_EQ(c.Count(RGB(1, 2, 3)), 40);
    }
    // The fast and the slow path agree at the edges and run the same way.
    for (const BOOL horizontal : {TRUE, FALSE}) {
        PixelCanvas fast(20, 20);
        PixelCanvas slow(20, 20);
        CRect r(2, 2, 18, 18);
        CDrawHelpers::GradientFill(&fast.painter, r, start, end, horizontal);
        {
            // Lives for this block only; the next round of the loop needs the fast path again.
            WithoutFastGradient off;
            CDrawHelpers::GradientFill(&slow.painter, r, start, end, horizontal);
        }
        EXPECT_EQ(fast.At(2, 2), start);
        EXPECT_EQ(slow.At(2, 2), start);
        const int lastX = horizontal ? 17 : 2;
        const int lastY = horizontal ? 2 : 17;
        // The rectangle is 16 pixels long, so the last one lies 15/16 of the way. Blue has fallen
        // to 255 / 16, stored as 15, and red has risen to 239.
        EXPECT_LE(GetBValue(slow.At(lastX, lastY)), 16) << "near the end colour";
        EXPECT_GE(GetRValue(slow.At(lastX, lastY)), 239);
        EXPECT_LE(GetBValue(fast.At(lastX, lastY)), 16);
        EXPECT_EQ(slow.At(1, 1), kWhite) << "nothing outside the rectangle";
        EXPECT_EQ(fast.At(18, 18), kWhite);
    }
    // The slow path draws only the visible part, coloured as part of the whole.
    PixelCanvas whole(20, 4);
    PixelCanvas clipped(20, 4);
    CRect r(0, 0, 20, 4);
    // Leaves columns 5 to 9 visible. Had the gradient been restarted at the clip, column 5 would
    // show the start colour and differ from the unclipped canvas.
    clipped.painter.setClipRect(QRect(5, 0, 5, 4));
    {
        WithoutFastGradient off;
        CDrawHelpers::GradientFill(&whole.painter, r, start, end, TRUE);
        CDrawHelpers::GradientFill(&clipped.painter, r, start, end, TRUE);
    }
    EXPECT_EQ(clipped.At(4, 0), kWhite);
    EXPECT_EQ(clipped.At(10, 0), kWhite);
    for (int x = 5; x < 10; ++x)
        EXPECT_EQ(clipped.At(x, 1), whole.At(x, 1)) << x;
    // Column 10 of 20 is exactly half way.
    EXPECT_EQ(whole.At(10, 0), CDrawHelpers::BlendColors(start, end, 0.5f));
    // On a low-resolution device the fills above would have been solid and the comparisons would
    // not test a gradient.
    EXPECT_FALSE(CDrawHelpers::IsLowResolution(&whole.painter));
}

TEST(DrawHelpers, BlurAndCornerExclusion)
{
    PixelCanvas c(6, 6);
    FillSolidRect(&c.painter, CRect(0, 0, 3, 6), RGB(100, 0, 200));
    // Two pairs of pixel and offset: (2, 1) reads its right neighbour (3, 1), and (3, 4) reads its
    // left neighbour (2, 4). Both straddle the border between the blue area and the white one.
    POINT pairs[] = {{2, 1}, {1, 0}, {3, 4}, {-1, 0}};
    CDrawHelpers::BlurPoints(&c.painter, pairs, 4);
    CDrawHelpers::ExcludeCorners(&c.painter, CRect(0, 0, 6, 6));
    // Covers the whole square, blurred pixels included, so only the clip can keep a corner. The
    // blur itself is checked on a second canvas below.
    FillSolidRect(&c.painter, CRect(0, 0, 6, 6), RGB(9, 9, 9));
    c.Done();
    // The corners kept what was there; the rest took the fill.
    EXPECT_EQ(c.At(0, 0), RGB(100, 0, 200));
    EXPECT_EQ(c.At(5, 0), kWhite);
    EXPECT_EQ(c.At(0, 5), RGB(100, 0, 200));
    EXPECT_EQ(c.At(5, 5), kWhite);
    EXPECT_EQ(c.At(1, 0), RGB(9, 9, 9));

    PixelCanvas blur(6, 6);
    FillSolidRect(&blur.painter, CRect(0, 0, 3, 6), RGB(100, 0, 200));
    CDrawHelpers::BlurPoints(&blur.painter, pairs, 4);
    // Red is (100 + 255) / 2 = 177, green 127 and blue 227, each rounded down.
    EXPECT_EQ(blur.At(2, 1), RGB(177, 127, 227)) << "mean with the white right neighbour";
    EXPECT_EQ(blur.At(3, 4), RGB(177, 127, 227)) << "mean with the blue left neighbour";
    EXPECT_EQ(blur.At(1, 1), RGB(100, 0, 200));
}

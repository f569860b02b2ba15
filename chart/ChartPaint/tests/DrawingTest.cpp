// The drawing base: the one-pixel rules, extended lines, arrows, gradients, fonts, XOR
// drawing and bitmap files, probed on pixels and on recorded geometry.
#include "ChartPaint/Drawing.h"
#include "PaintSupport.h"

#include "ChartKernel/GlobalMemDC.h"

#include "PaintRecorder.h"
#include "PixelCanvas.h"

#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiText.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTemporaryDir>

namespace {

// Checks CDrawing by running its calls on small targets and reading the results back. Pixel tests
// paint on a PixelCanvas and compare colours; geometry tests paint on a RecordingPaintDevice and
// compare the recorded shapes, pens, raster modes and clips, which also shows coordinates far
// outside a canvas. Many tests are tables whose rows pair a call with its expected result, and
// each such row gets a fresh target so that no drawing leaks into the next. Recordings are read
// after the painter has ended, whereas canvases are read while theirs is still active.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Dereferences the pointer unchecked, so GetDefaultDrawing() has to return an object. The font
// tests build their own CDrawing instead, because SetChtDCFont leaves a log font in the object
// that GetChtLogFont reads back.
CDrawing& Drawing()
{
    return *GetDefaultDrawing();
}

// A black pen and brush on a white canvas.
void BlackPenAndBrush(QPainter& p)
{
    p.setPen(MakePen(PS_SOLID, 1, kBlack));
    p.setBrush(MakeBrush(kBlack));
}

} // namespace

// Pins which pixels a shape of no width or height covers. Right and bottom edges are exclusive:
// corners (20,20) and (16,16) paint 16 to 19. The int and CRect overloads of Rectangle differ on
// zero width, so swapping one for the other changes the picture.
TEST(Drawing, DegenerateShapesWidenToOnePixel)
{
    const struct {
        const char* name;
        std::function<void(QPainter*)> draw;
        // Points that must be painted, and neighbours that must stay untouched to show where the
        // shape stops.
        QList<QPoint> black, white;
    } cases[] = {
        {"Line of four equal ints ends at x + 1", [](QPainter* dc) { Drawing().Line(dc, 5, 5, 5, 5); }, {{5, 5}},
         {{6, 5}, {5, 6}, {4, 5}}},
        {"Line of equal points ends at (x + 1, y + 1)",
         [](QPainter* dc) { Drawing().Line(dc, CPoint(5, 5), CPoint(5, 5)); }, {{5, 5}}, {{6, 6}, {6, 5}}},
        {"Rectangle of zero width covers one column",
         [](QPainter* dc) { Drawing().Rectangle(dc, 10, 10, 10, 20); }, {{10, 10}, {10, 19}}, {{11, 10}, {10, 20}, {9, 15}}},
        {"Rectangle of a zero-width CRect draws nothing",
         [](QPainter* dc) { Drawing().Rectangle(dc, CRect(10, 10, 10, 20)); }, {}, {{10, 10}, {10, 15}}},
        {"Reversed corners are normalised", [](QPainter* dc) { Drawing().Rectangle(dc, 20, 20, 16, 16); },
         {{16, 16}, {19, 19}}, {{20, 20}, {15, 16}}},
        {"Cross of one point paints its pixel", [](QPainter* dc) { Drawing().Cross(dc, 3, 3, 3, 3); }, {{3, 3}},
         {{2, 2}, {5, 5}}},
        {"DrawCross of size 1 draws nothing", [](QPainter* dc) { Drawing().DrawCross(dc, 8, 8, 1); }, {},
         {{8, 8}, {7, 7}, {9, 9}}},
        {"DrawCross paints both diagonals", [](QPainter* dc) { Drawing().DrawCross(dc, 8, 8, 4); },
         {{6, 6}, {7, 7}, {9, 9}, {6, 10}, {9, 7}, {8, 8}}, {{8, 6}, {11, 11}}},
    };
    for (const auto& c : cases) {
        PixelCanvas canvas(32, 32);
        BlackPenAndBrush(canvas.painter);
        c.draw(&canvas.painter);
        for (const QPoint& p : c.black)
            EXPECT_EQ(canvas.At(p.x(), p.y()), kBlack) << c.name << " at " << p.x() << "," << p.y();
        for (const QPoint& p : c.white)
            EXPECT_EQ(canvas.At(p.x(), p.y()), kWhite) << c.name << " at " << p.x() << "," << p.y();
        // The white probes cover a few points, so a row that expects no drawing counts black over
        // the whole canvas as well.
        if (c.black.isEmpty()) {
            EXPECT_EQ(canvas.Count(kBlack), 0) << c.name;
        }
    }
}

// With a pen, the rectangle (2,2)-(6,6) would cover columns and rows 2 to 5. Without one the last
// column and row drop out, leaving 2 to 4, which is 3 x 3 = 9 pixels.
TEST(Drawing, NullPenRectangleFillsOnePixelLess)
{
    PixelCanvas canvas(16, 16);
    canvas.painter.setPen(Qt::NoPen);
    canvas.painter.setBrush(MakeBrush(kBlack));
    Drawing().Rectangle(&canvas.painter, 2, 2, 6, 6);
    EXPECT_EQ(canvas.Row(2, kBlack), QStringLiteral("..###..........."));
    EXPECT_EQ(canvas.At(4, 5), kWhite);
    EXPECT_EQ(canvas.Count(kBlack), 9);
}

// A final argument of 1 lets Polygon open up a four-point body of no height by writing to the
// caller's points: the first two move from y 10 to 9, the last two to 11. A caller that reuses the
// array sees the moved points.
TEST(Drawing, FlatQuadrilateralIsRepairedInTheCallersArray)
{
    PixelCanvas canvas(32, 32);
    BlackPenAndBrush(canvas.painter);
    POINT body[] = {{4, 10}, {12, 10}, {12, 10}, {4, 10}};
    Drawing().Polygon(&canvas.painter, body, 4, 1);
    EXPECT_EQ(body[0].y, 9);
    EXPECT_EQ(body[1].y, 9);
    EXPECT_EQ(body[2].y, 11);
    EXPECT_EQ(body[3].y, 11);
    EXPECT_EQ(canvas.At(8, 10), kBlack);

    // The same flat body with a final argument of 0 keeps its coordinates.
    POINT untouched[] = {{4, 10}, {12, 10}, {12, 10}, {4, 10}};
    Drawing().Polygon(&canvas.painter, untouched, 4, 0);
    EXPECT_EQ(untouched[0].y, 10);
}

// The overloads measure the 10000 pixels from different points. For (0,0) to (3,1) the int form
// counts from the first point and ends at x 10000, y 10000/3 = 3333; the CPoint form counts from
// the second and ends at 10003, 3334.
TEST(Drawing, ExtendedLinesReachTenThousandPixels)
{
    const struct {
        const char* name;
        std::function<void(QPainter*)> draw;
        QString line;
    } cases[] = {
        {"end, ints", [](QPainter* dc) { Drawing().LineExtEnd(dc, 0, 0, 3, 1); }, "line (0,0)-(10000,3333)"},
        {"end, points", [](QPainter* dc) { Drawing().LineExtEnd(dc, CPoint(0, 0), CPoint(3, 1)); },
         "line (0,0)-(10003,3334)"},
        {"both, ints", [](QPainter* dc) { Drawing().LineExtBoth(dc, 10, 10, 10, 20); },
         "line (10,-9990)-(10,10010)"},
        {"start, points", [](QPainter* dc) { Drawing().LineExtStart(dc, CPoint(10, 10), CPoint(14, 10)); },
         "line (-9990,10)-(14,10)"},
        {"a point extends to the right", [](QPainter* dc) { Drawing().LineExtEnd(dc, 5, 5, 5, 5); },
         "line (5,5)-(5,5)"},
    };
    for (const auto& c : cases) {
        RecordingPaintDevice device;
        QPainter painter(&device);
        c.draw(&painter);
        painter.end();
        // Comparing with a one-element list also fails if a call records a second line.
        EXPECT_EQ(device.Describe(PaintRecord::Line), QStringList{c.line}) << c.name;
    }
}

// The tip lies at (100,100) for each direction. Vertical heads are 11 deep (89 to 100) and
// horizontal ones 10 (90 to 100), so the two pairs are not transposed copies of each other.
TEST(Drawing, BlockArrowsHaveFixedProportions)
{
    const struct {
        const char* name;
        // A member pointer lets one loop call the four arrows, which therefore have to keep the
        // same signature.
        CRect (CDrawing::*arrow)(QPainter*, int, int, int, double, double);
        QString head, shaft;
        // The rectangle the call returns. It is narrower than the head: 96 to 104 for the down
        // arrow, whose head spans 92 to 108, so it can't serve as the bounding box of what was
        // drawn.
        CRect covered;
    } cases[] = {
        {"down", &CDrawing::ArrowDown, "polygon (92,89) (100,100) (108,89)", "rect (98,79 4x9)", CRect(96, 79, 104, 100)},
        {"up", &CDrawing::ArrowUp, "polygon (92,110) (100,100) (108,110)", "rect (98,111 4x9)", CRect(96, 100, 104, 121)},
        {"left", &CDrawing::ArrowLeft, "polygon (110,92) (100,100) (110,108)", "rect (110,98 10x4)",
         CRect(100, 96, 121, 105)},
        {"right", &CDrawing::ArrowRight, "polygon (90,92) (100,100) (90,108)", "rect (79,98 10x4)",
         CRect(79, 96, 100, 105)},
    };
    for (const auto& c : cases) {
        RecordingPaintDevice device;
        QPainter painter(&device);
        const CRect covered = (Drawing().*c.arrow)(&painter, 100, 100, 10, 0.25, 0.8);
        painter.end();
        EXPECT_EQ(covered, c.covered) << c.name;
        EXPECT_EQ(device.Describe(PaintRecord::Polygon), QStringList{c.head}) << c.name;
        EXPECT_EQ(device.Describe(PaintRecord::Rect), QStringList{c.shaft}) << c.name;
    }
}

TEST(Drawing, LineArrowHeadsAndXMarks)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    // A 45-degree head 10 wide on a horizontal line: its base 10 pixels before the tip.
    Drawing().ArrowTo(&painter, 0, 50, 100, 50, 10, 0.7853981633974483, 0);
    Drawing().DrawXMarkSymbol(&painter, CPoint(20, 20), R2_NOTXORPEN, kRed, 3);
    // No direction: only the position moves.
    Drawing().ArrowTo(&painter, 5, 5, 5, 5, 10, 0.5, 1);
    painter.end();
    const QList<PaintRecord> lines = device.Of(PaintRecord::Line);
    // One shaft, four head segments and two strokes of the X make seven. The ArrowTo without a
    // direction must add none, or the count fails.
    ASSERT_EQ(lines.size(), 7);
    QStringList arrow;
    for (int i = 0; i < 5; ++i)
        arrow << lines[i].Describe();
    // The shaft stops at the base of the head, x 90, and the head is a closed outline that starts
    // and ends there.
    EXPECT_EQ(arrow, (QStringList{"line (0,50)-(90,50)", "line (90,50)-(90,55)", "line (90,55)-(100,50)",
                                  "line (100,50)-(90,45)", "line (90,45)-(90,50)"}));
    // The size 3 is a reach to each side of the centre: 20 - 3 = 17 to 20 + 3 = 23. It is not the
    // pen width, which is 2.
    EXPECT_EQ(lines[5].Describe(), "line (17,17)-(23,23)");
    EXPECT_EQ(lines[6].Describe(), "line (17,23)-(23,17)");
    EXPECT_EQ(lines[5].pen.width(), 2);
    EXPECT_EQ(lines[5].mode, QPainter::RasterOp_NotSourceXorDestination);
}

// Modes 1 and 3 run across and down, 2 and 4 are their mirrored forms, and mode 5 leaves the
// probed pixel white. A plain run stops a step short of the second colour: column 100 of 101 has
// blue 100 * 255 / 101 = 252, cut to a whole number.
TEST(Drawing, GradientLayouts)
{
    const COLORREF colors[] = {kRed, kBlue};
    const struct {
        int mode;
        CRect rect;
        QList<QPair<QPoint, COLORREF>> probes;
    } cases[] = {
        {1, CRect(0, 0, 101, 10), {{{0, 5}, kRed}, {{100, 5}, RGB(2, 0, 252)}}},
        // Mirrored: the first colour in the middle column, the second at both edges.
        {2, CRect(0, 0, 101, 10), {{{0, 5}, kBlue}, {{50, 5}, kRed}, {{49, 5}, RGB(249, 0, 5)}, {{100, 5}, RGB(5, 0, 250)}}},
        {3, CRect(0, 0, 10, 101), {{{5, 0}, kRed}, {{5, 100}, RGB(2, 0, 252)}}},
        {4, CRect(0, 0, 10, 101), {{{5, 0}, kBlue}, {{5, 50}, kRed}}},
        {5, CRect(0, 0, 10, 10), {{{5, 5}, kWhite}}},
    };
    for (const auto& c : cases) {
        PixelCanvas canvas(110, 110);
        Drawing().FillGradientRect(&canvas.painter, c.mode, c.rect, colors);
        for (const auto& probe : c.probes)
            EXPECT_EQ(canvas.At(probe.first.x(), probe.first.y()), probe.second)
                << "mode " << c.mode << " at " << probe.first.x() << "," << probe.first.y();
    }
}

// Pixels are points * dpi / 72, so 9 points give 12 at 96 dpi and 18 at 144. At 120 dpi a quarter
// comes off: 12 points would be 20 and become 15. The height is negative because a LOGFONT then
// means character height, not cell height.
TEST(Drawing, FontsAreSizedInPointsAQuarterSmallerAt120Dpi)
{
    const struct {
        int dpi, points;
        LONG height;
    } cases[] = {{96, 9, -12}, {120, 9, -12}, {96, 12, -16}, {144, 9, -18}, {120, 12, -15}};
    for (const auto& c : cases) {
        QImage image(10, 10, QImage::Format_RGB32);
        // The resolution has to be set before the painter opens on the image, as the font size is
        // derived from it.
        SetImageDpi(image, c.dpi);
        QPainter painter(&image);
        const QFont before = painter.font();
        CDrawing drawing;
        drawing.SetChtDCFont(&painter, QStringLiteral("굴림"), c.points, 400);
        EXPECT_EQ(drawing.GetChtLogFont().lfHeight, c.height) << c.dpi << " dpi, " << c.points << " pt";
        EXPECT_EQ(painter.font().pixelSize(), -c.height);
        // Puts back the font that SetChtDCFont replaced, on the same painter.
        drawing.SetChtDCOldFont(&painter);
        EXPECT_EQ(painter.font(), before);
    }
}

// Needs Noto Sans CJK KR on the machine that runs the test. QFontInfo reports the font actually
// matched, where QFont would just repeat the requested face.
TEST(Drawing, TheScreensKoreanFacesAreOneInstalledFont)
{
    for (const QString& face : {QStringLiteral("굴림"), QStringLiteral("굴림체")}) {
        QImage image(10, 10, QImage::Format_RGB32);
        SetImageDpi(image, 96);
        QPainter painter(&image);
        CDrawing drawing;
        drawing.SetChtDCFont(&painter, face, 9, 400);
        EXPECT_EQ(QFontInfo(painter.font()).family(), QStringLiteral("Noto Sans CJK KR")) << face.toStdString();
        EXPECT_EQ(QFontInfo(painter.font()).pixelSize(), 12);
    }
}

// XOR with the same source twice gives back the destination, which is how a moving overlay can be
// erased without a repaint. This holds if both calls get identical arguments and render identical
// pixels.
TEST(Drawing, XorDrawingTwiceRestoresThePicture)
{
    PixelCanvas canvas(80, 40);
    canvas.painter.fillRect(QRect(10, 5, 30, 20), ColorFromRef(RGB(40, 120, 200)));
    canvas.painter.setFont(QFont(QStringLiteral("Noto Sans CJK KR"), 12));
    // A deep copy, so later painting on the canvas can't alter the snapshot.
    const QImage before = canvas.image.copy();

    CRect rect(0, 0, 80, 40);
    QString text = QStringLiteral("가격 123");
    Drawing().DrawTranspText(&canvas.painter, rect, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, kRed, kBlack, 0);
    EXPECT_NE(canvas.image, before) << "the text shows";
    Drawing().DrawTranspText(&canvas.painter, rect, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, kRed, kBlack, 0);
    EXPECT_EQ(canvas.image, before);

    const RECT frame{5, 5, 60, 35};
    ASSERT_TRUE(Drawing().DrawHalftoneRect(&canvas.painter, &frame, SIZE{3, 3}));
    EXPECT_NE(canvas.image, before);
    // This point lies within the coloured block and well inside the 3-pixel frame, so a fill of
    // the whole rectangle would show here.
    EXPECT_EQ(canvas.image.pixel(30, 20), before.pixel(30, 20)) << "the inside stays";
    Drawing().DrawHalftoneRect(&canvas.painter, &frame, SIZE{3, 3});
    EXPECT_EQ(canvas.image, before);
}

// The value 0xFFFFFFFF stands for no colour: the box calls return false and leave the 20 x 20 =
// 400 pixels white.
TEST(Drawing, BoxesRefuseTheNoColour)
{
    PixelCanvas refused(20, 20);
    EXPECT_FALSE(Drawing().DrawBox(&refused.painter, CRect(2, 2, 10, 10), 0xFFFFFFFF, 1, 0));
    EXPECT_FALSE(Drawing().DrawBoxCrossLine(&refused.painter, CRect(2, 2, 10, 10), 0xFFFFFFFF, 1, 0));
    EXPECT_EQ(refused.Count(kWhite), 400);

    PixelCanvas canvas(20, 20);

    EXPECT_TRUE(Drawing().DrawFillBox(&canvas.painter, CRect(2, 2, 10, 10), kBlue, kRed, 1, 0));
    // The outline lies inside the rectangle; the fill beneath it.
    EXPECT_EQ(canvas.At(2, 2), kRed);
    EXPECT_EQ(canvas.At(9, 2), kRed);
    EXPECT_EQ(canvas.At(2, 9), kRed);
    // Inside the one-pixel outline the fill shows. The rectangle ends before 10, so its last
    // painted column and row are 9.
    EXPECT_EQ(canvas.At(5, 5), kBlue);
    EXPECT_EQ(canvas.At(10, 5), kWhite);
    EXPECT_EQ(canvas.At(10, 10), kWhite);
    EXPECT_FALSE(Drawing().DrawFillBox(&refused.painter, CRect(12, 12, 18, 18), 0xFFFFFFFF, 0xFFFFFFFF, 1, 0));
}

TEST(Drawing, BitmapFilesNormalStretchedTiledAndTransparent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tile.bmp"));
    QImage tile(4, 3, QImage::Format_RGB32);
    tile.fill(ColorFromRef(kBlue));
    // One red corner in a blue tile shows where each copy's top left pixel lands; the other 11
    // pixels stay blue.
    tile.setPixelColor(0, 0, ColorFromRef(kRed));
    ASSERT_TRUE(tile.save(path, "BMP"));

    {
        PixelCanvas canvas(20, 20);
        Drawing().DrawBitmapNormal(&canvas.painter, path, CRect(0, 0, 20, 20));
        // Centred: (10 - 2, 10 - 1).
        EXPECT_EQ(canvas.At(8, 9), kRed);
        EXPECT_EQ(canvas.Count(kBlue), 11);
    }
    {
        PixelCanvas canvas(20, 20);
        Drawing().DrawBitmapStretch(&canvas.painter, path, CRect(0, 0, 8, 6));
        // Scaling 4 x 3 to 8 x 6 doubles each pixel, so the red corner covers (0,0) to (1,1) and
        // 48 pixels are painted.
        EXPECT_EQ(canvas.At(1, 1), kRed);
        EXPECT_EQ(canvas.Count(kWhite), 400 - 48);
    }
    {
        PixelCanvas one(20, 20);
        // Narrower than one tile: one tile still, clipped only by the DC.
        Drawing().DrawBitmapTiled(&one.painter, path, CRect(0, 0, 2, 2));
        EXPECT_EQ(one.Count(kWhite), 400 - 12);
        PixelCanvas canvas(20, 20);
        // Tiles start at x 0, 4 and 8 and at y 10 and 13. The last one begins inside the 9 x 4
        // rectangle and is drawn whole up to column 11, so column 12 is white.
        Drawing().DrawBitmapTiled(&canvas.painter, path, CRect(0, 10, 9, 14));
        EXPECT_EQ(canvas.At(0, 10), kRed);
        EXPECT_EQ(canvas.At(8, 13), kRed) << "the last column and row reach past the rectangle";
        EXPECT_EQ(canvas.At(12, 10), kWhite);
    }
    {
        PixelCanvas canvas(20, 20);
        // Blue is passed as the transparent colour, which leaves out 11 of the 12 tile pixels.
        Drawing().DrawTransparnetBitmap(&canvas.painter, path, CRect(0, 0, 20, 20), kBlue);
        EXPECT_EQ(canvas.At(8, 9), kRed);
        EXPECT_EQ(canvas.Count(kWhite), 399) << "only the red pixel is drawn";
    }
    {
        PixelCanvas canvas(20, 20);
        // A bitmap that can't be loaded draws nothing, and the call returns normally.
        Drawing().DrawBitmapNormal(&canvas.painter, dir.filePath(QStringLiteral("missing.bmp")), CRect(0, 0, 20, 20));
        Drawing().DrawBitmapTiled(&canvas.painter, QString(), CRect(0, 0, 20, 20));
        EXPECT_EQ(canvas.Count(kWhite), 400);
    }
}

// The two ClearScreen forms leave different state behind. The memory DC form keeps its new pen in
// the DC and switches the mix mode to copy; the painter form restores the pen and brush it found.
TEST(Drawing, MemoryDCFormsKeepTheirPenAndMixMode)
{
    CGlobalMemDC memDC(nullptr, CRect(0, 0, 40, 40));
    QPainter* dc = memDC.GetDibCDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_FALSE(dc->testRenderHint(QPainter::Antialiasing));
    SetROP2(dc, R2_XORPEN);
    // The corners are reversed on purpose: the border must still appear at (10,10) and the fill at
    // (20,20).
    Drawing().ClearScreen(&memDC, CRect(30, 30, 10, 10), kRed, kBlue);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    ASSERT_NE(memDC.GetMemDCPen(), nullptr);
    EXPECT_EQ(memDC.GetMemDCPen()->GetColor(), kRed);
    const QImage& surface = *memDC.GetMemDCHBitmap();
    EXPECT_EQ(RefFromColor(surface.pixelColor(10, 10)), kRed);
    EXPECT_EQ(RefFromColor(surface.pixelColor(20, 20)), kBlue);

    // The DC form puts everything back.
    QImage image(20, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    // A dotted pen differs from anything a solid fill needs, so a pen that was not restored would
    // show.
    painter.setPen(MakePen(PS_DOT, 1, kBlue));
    Drawing().ClearScreen(&painter, CRect(0, 0, 10, 10), kRed, kRed);
    EXPECT_EQ(painter.pen().style(), Qt::DotLine);
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
}

// Looks at what pixels can't tell: the frame is a single XOR fill whose clip cuts out the inside,
// and that clip must not outlive the call.
TEST(Drawing, RecordedClipRasterOperationAndArcs)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    const RECT frame{10, 10, 50, 40};
    Drawing().DrawHalftoneRect(&painter, &frame, SIZE{2, 2});
    Drawing().Arc(&painter, CRect(0, 0, 21, 21), CPoint(20, 10), CPoint(10, 0));
    painter.end();
    const QList<PaintRecord> fills = device.Of(PaintRecord::Rect);
    ASSERT_EQ(fills.size(), 1);
    EXPECT_TRUE(fills[0].clipped);
    EXPECT_TRUE(fills[0].clip.contains(QPoint(10, 10)));
    EXPECT_FALSE(fills[0].clip.contains(QPoint(30, 25))) << "the inside is not painted";
    EXPECT_EQ(fills[0].mode, QPainter::RasterOp_SourceXorDestination);
    // The arc is drawn after the frame, so its record shows whether the clip was still set.
    EXPECT_FALSE(device.records.last().clipped) << "the clip is removed again";
    // A quarter arc, counter-clockwise from 3 to 12 o'clock: its box is the upper right quarter.
    const PaintRecord arc = device.records.last();
    EXPECT_EQ(arc.kind, PaintRecord::Path);
    // The limits allow about a pixel of rounding around the centre (10,10). An arc running the
    // other way round would reach x 0 and y 20 and fail here.
    EXPECT_GE(arc.rect.left(), 9);
    EXPECT_LE(arc.rect.bottom(), 10);
    EXPECT_LE(arc.rect.top(), 1);
    EXPECT_GE(arc.rect.right(), 18);
}

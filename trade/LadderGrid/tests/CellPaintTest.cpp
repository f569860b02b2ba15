/*
 * Sets up small fake ladders, paints them into images and probes single pixels, so a shift of a
 * few pixels in the drawing code fails a test. Most tests configure cells through their setters,
 * call Paint on the grid and read colours at offsets from the cell's rectangle. Cells are looked
 * up by row and by the kind number of their column, not by a column index. Rectangles are half
 * open: the last row of a cell is bottom − 1. The last test instead compares two ways of drawing
 * cell sides, whole image against whole image.
 */
#include "LadderFixture.h"

#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/Drawer.h"
#include "LadderGrid/LadderDrawing.h"

#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <QPainter>
#include <QRegion>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Three columns of quote cells, price in the middle: 40 × 16 pixels each.
struct QuoteRow : FakeCellGridMan {
    // The kinds 15, 19 and 16 stand for the columns from left to right and the final 3 is the
    // number of rows, so Cell(1, 15) is the left cell of the middle row.
    QuoteRow() : FakeCellGridMan({15, 19, 16}, {CDNCell_Hoga::Class(), CDNCell_Hoga::Class(), CDNCell_Hoga::Class()}, 3) {}
};

} // namespace

TEST(CellPaint, ValueBarInTheBottomTwoRows)
{
    // The bar length is cell width × value / maximum: 40 × 20 / 40 = 20 pixels, and 40 × 10 / 40 =
    // 10, which from the right edge covers 30 to 40. With side mode 0 the column decides both edge
    // and colour. Mode 1 starts at the right edge and mode 2 at the left, while the fixed side
    // picks the colour, 1 for red and 0 for blue.
    struct Case {
        const char* name;
        int kind;
        int sideMode;
        int fixedSide;
        const char* value;
        int maximum;
        int barLeft, barRight; // inside the cell, -1 for no bar
        COLORREF color;
    } cases[] = {
        {"left-side cell grows from the left", 15, 0, 0, "20", 40, 0, 20, kBuyBlue},
        {"right-side cell grows from the right", 16, 0, 0, "10", 40, 30, 40, kSellRed},
        {"fixed side, bar from the right", 15, 1, 1, "20", 40, 20, 40, kSellRed},
        {"fixed side, bar from the left", 16, 2, 0, "10", 40, 0, 10, kBuyBlue},
        {"maximum 0 draws nothing", 15, 0, 0, "20", 0, -1, -1, kBuyBlue},
        {"a zero value draws nothing", 15, 0, 0, "0", 40, -1, -1, kBuyBlue},
    };
    for (const Case& c : cases) {
        QuoteRow grid;
        CDNCell_Base* cell = grid.Cell(1, c.kind);
        cell->SetLayer(0, RGB(255, 255, 255), 0);
        cell->SetText(QString::fromLatin1(c.value), 0);
        cell->SetAttr(0, 1);
        cell->SetAttr(1, c.maximum);
        cell->SetAttr(7, c.sideMode);
        cell->SetSide(c.fixedSide);
        const QImage image = grid.Paint();
        const CRect r = cell->GetRect();
        // Both colours are looked for, so a bar painted for the wrong side is noticed too.
        if (c.barLeft < 0) {
            EXPECT_FALSE(AnyPixel(image, CRect(r.left, r.bottom - 2, r.right, r.bottom), kBuyBlue)) << c.name;
            EXPECT_FALSE(AnyPixel(image, CRect(r.left, r.bottom - 2, r.right, r.bottom), kSellRed)) << c.name;
            continue;
        }
        for (int y : {r.bottom - 2, r.bottom - 1}) {
            // The probes lie just inside the ends: a bar from 0 to 20 is read at 1 and 18, which
            // leaves its outermost pixels open.
            EXPECT_EQ(PixelRef(image, r.left + c.barLeft + 1, y), c.color) << c.name << " y " << y;
            EXPECT_EQ(PixelRef(image, r.left + c.barRight - 2, y), c.color) << c.name << " y " << y;
        }
        // The row above the middle of the bar must have another colour, which limits the bar to
        // two rows.
        EXPECT_NE(PixelRef(image, r.left + (c.barLeft + c.barRight) / 2, r.bottom - 3), c.color) << c.name;
        // The space beyond an end is probed where the cell has any: a bar from 30 to 40 is checked
        // at 28, a bar from 0 to 20 at 21.
        if (c.barLeft > 0) {
            EXPECT_NE(PixelRef(image, r.left + c.barLeft - 2, r.bottom - 1), c.color) << c.name;
        }
        if (c.barRight < 40) {
            EXPECT_NE(PixelRef(image, r.left + c.barRight + 1, r.bottom - 1), c.color) << c.name;
        }
    }
}

TEST(CellPaint, ValueAboveTheMaximumIsNotClamped)
{
    QuoteRow grid;
    CDNCell_Base* cell = grid.Cell(0, 16);
    cell->SetText(QStringLiteral("60"), 0);
    cell->SetAttr(0, 1);
    cell->SetAttr(1, 40);
    // Mode 2 anchors the bar at the left edge, so any excess length comes out on the right.
    cell->SetAttr(7, 2);
    cell->SetSide(1);
    // The cell is drawn alone, because a neighbour painted after it could cover the excess. The
    // columns end at 120, and the wider image gives the pixels up to 140 a place to land.
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    cell->Draw(&painter);
    painter.end();
    // 40 × 60 / 40 = 60 pixels: the bar runs 20 pixels into the next cell.
    EXPECT_EQ(PixelRef(image, cell->GetRect().right + 15, 14), kSellRed);
}

TEST(CellPaint, LayerColoursAndDots)
{
    QuoteRow grid;
    auto* sell = grid.CellAs<CDNCell_Hoga>(1, 15);
    auto* price = grid.CellAs<CDNCell_Hoga>(1, 19);
    auto* buy = grid.CellAs<CDNCell_Hoga>(1, 16);
    sell->SetLayer(0, RGB(200, 220, 255), 0);
    // The highest layer that has a colour wins, so yellow on layer 3 hides layer 0.
    sell->SetLayer(3, RGB(255, 255, 0), 0);
    price->SetLayer(2, RGB(0, 128, 0), 0);
    // PASS lets the layer below show through: layer 5 is on top, yet the cell is expected in the
    // green of layer 2.
    price->SetLayer(5, CDrawer::PASS, RGB(255, 0, 255));
    buy->SetLayer(0, RGB(255, 220, 200), 0);
    sell->SetDot(1, 1);
    buy->SetDot(0, 1);
    const QImage image = grid.Paint();

    // Backgrounds are read near the top right corner, clear of the dots on the left.
    EXPECT_EQ(PixelRef(image, sell->GetRect().right - 4, sell->GetRect().top + 3), RGB(255, 255, 0));
    EXPECT_EQ(PixelRef(image, price->GetRect().right - 4, price->GetRect().top + 3), RGB(0, 128, 0));
    EXPECT_EQ(PixelRef(image, buy->GetRect().right - 4, buy->GetRect().top + 3), RGB(255, 220, 200));
    // Dots: (left + 4, middle − 4) – (left + 12, middle + 4), red for side 1, blue for side 0.
    const int middle = (sell->GetRect().top + sell->GetRect().bottom + 1) / 2;
    EXPECT_EQ(PixelRef(image, sell->GetRect().left + 8, middle), kSellRed);
    EXPECT_EQ(PixelRef(image, buy->GetRect().left + 8, middle), kBuyBlue);
    EXPECT_NE(PixelRef(image, sell->GetRect().left + 2, middle), kSellRed);
    EXPECT_NE(PixelRef(image, sell->GetRect().left + 14, middle), kSellRed);
    // The dot stays because it was set for side 1, but the cell now stores side 0 and therefore
    // paints it blue.
    sell->SetDot(0, 0); // another side's removal
    EXPECT_EQ(PixelRef(grid.Paint(), sell->GetRect().left + 8, middle), kBuyBlue);
}

TEST(CellPaint, BlinkingCellsShowTheirBlinkColour)
{
    FakeCellGridMan grid({19, 3}, {CDNCell_CurPrice::Class(), CDNCell_Order::Class()}, 1);
    for (int kind : {19, 3}) {
        CDNCell_Base* cell = grid.Cell(0, kind);
        cell->SetBackColor(RGB(250, 250, 250));
        // While the blink count is above zero, the blink colour covers the background colour set
        // just before.
        cell->SetBlink(2);
    }
    QImage image = grid.Paint();
    EXPECT_EQ(PixelRef(image, 20, 8), RGB(255, 128, 0));
    EXPECT_EQ(PixelRef(image, 60, 12), RGB(255, 128, 0));
    // The stored background has to survive the blink, since it is what shows again once the count
    // is 0.
    grid.Cell(0, 19)->SetBlink(0);
    image = grid.Paint();
    EXPECT_EQ(PixelRef(image, 20, 8), RGB(250, 250, 250));
}

TEST(CellPaint, CornerMarks)
{
    FakeCellGridMan grid({0, 1, 2}, {CDNCell_HogaTitle::Class(), CDNCell_Button::Class(), CDNCell_Button::Class()}, 1);
    auto* title = grid.CellAs<CDNCell_HogaTitle>(0, 0);
    title->SetBackColor(RGB(255, 255, 255));
    grid.Cell(0, 2)->SetBackColor(RGB(92, 92, 92));
    QImage image = grid.Paint();
    const CRect t = title->GetRect();
    EXPECT_NE(PixelRef(image, t.right - 2, t.bottom - 2), RGB(120, 120, 120));
    // A title has no mark until it is given one; the probe before this call checks that.
    title->SetCornerMark(1, 7);
    image = grid.Paint();
    EXPECT_EQ(PixelRef(image, t.right - 2, t.bottom - 2), RGB(120, 120, 120));
    EXPECT_NE(PixelRef(image, t.right - 8, t.bottom - 2), RGB(120, 120, 120));
    // Buttons always carry the mark: grey on a light face, white on a dark one.
    const CRect light = grid.Cell(0, 1)->GetRect();
    const CRect dark = grid.Cell(0, 2)->GetRect();
    EXPECT_EQ(PixelRef(image, light.right - 2, light.bottom - 2), RGB(120, 120, 120));
    EXPECT_EQ(PixelRef(image, dark.right - 2, dark.bottom - 2), RGB(255, 255, 255));
    EXPECT_EQ(PixelRef(image, dark.right - 10, dark.bottom - 8), RGB(92, 92, 92));
}

TEST(CellPaint, TextsThatDoNotFitAreSqueezedAndClipped)
{
    FakeCellGridMan grid({19, 20}, {CDNCell_Base::Class(), CDNCell_Base::Class()}, 1);
    CDNCell_Base* cell = grid.Cell(0, 19);
    cell->SetAttr(3, 9);
    const COLORREF ink = RGB(200, 0, 200);
    cell->SetTextColor(ink);
    // Far longer than any fixed table of advances: one advance per character.
    cell->SetText(QString(5000, QLatin1Char('8')), 0);
    const QImage image = grid.Paint();
    // Some ink must be found first, otherwise the two emptiness checks below would also pass for a
    // cell that draws no text.
    EXPECT_TRUE(AnyPixel(image, CRect(2, 1, 38, 15), ink));
    // Clipped to the cell moved in by two pixels: the edge and the neighbour stay clean.
    EXPECT_FALSE(AnyPixel(image, CRect(39, 0, 80, 16), ink));
    EXPECT_FALSE(AnyPixel(image, CRect(0, 0, 2, 16), ink));
}

TEST(CellPaint, ArrowHeads)
{
    QImage image(40, 40, QImage::Format_RGB32);
    struct Case {
        // The tip sits at (20, 20) and the body trails behind it. For direction 1 the body is at x
        // 22, so the head points left; 2 points right, 4 up and 8 down. Direction 32 takes its
        // angle from the line that starts at the last two arguments, here (0, 20), and so points
        // right.
        int direction;
        int probeX, probeY; // inside the triangle
        int emptyX, emptyY; // on the side away from the tip
    } cases[] = {
        {1, 22, 20, 18, 20}, {2, 18, 20, 22, 20}, {4, 20, 22, 20, 18},
        {8, 20, 18, 20, 22}, {32, 17, 20, 23, 20}, // along a line from the left
    };
    for (const Case& c : cases) {
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawArrowHead(kSellRed, &painter, 20, 20, c.direction, 0, 20);
        painter.end();
        EXPECT_EQ(PixelRef(image, c.probeX, c.probeY), kSellRed) << c.direction;
        EXPECT_NE(PixelRef(image, c.emptyX, c.emptyY), kSellRed) << c.direction;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    // Direction 16 is the centre anchor of a cell and draws no head at all.
    DrawArrowHead(kSellRed, &painter, 20, 20, 16);
    painter.end();
    EXPECT_FALSE(AnyPixel(image, CRect(0, 0, 40, 40), kSellRed));
}

TEST(CellPaint, QuoteCellsShowTheIconOfTheirTopLayer)
{
    QuoteRow grid;
    QPixmap icon(10, 10);
    icon.fill(QColor(0, 200, 0));
    grid.m_bitmaps.insert(5, icon);
    auto* cell = grid.CellAs<CDNCell_Hoga>(1, 19);
    cell->SetLayer(0, RGB(255, 255, 255), 0);
    // Layer 5 passes its colour through but still counts as the top layer, and its number is the
    // key under which the icon was stored.
    cell->SetLayer(5, CDrawer::PASS, 0);
    const CRect r = cell->GetRect();
    // Right − 10 and vertically centred, only while the bitmap list is on.
    EXPECT_EQ(CountNear(grid.Paint(), r, RGB(0, 200, 0), 0), 0);
    grid.m_bitmapsOn = TRUE;
    QImage image = grid.Paint();
    // A 10 × 10 icon in a 16-pixel row starts at (16 − 10) / 2 = 3, so it covers rows 3 to 12 and
    // the last ten columns. The two probes are its opposite corners.
    EXPECT_EQ(PixelRef(image, r.right - 10, r.top + 3), RGB(0, 200, 0));
    EXPECT_EQ(PixelRef(image, r.right - 1, r.top + 12), RGB(0, 200, 0));
    EXPECT_NE(PixelRef(image, r.right - 11, r.top + 8), RGB(0, 200, 0));
    cell->ClearLayer(5); // layer 0 has no icon
    EXPECT_EQ(CountNear(grid.Paint(), r, RGB(0, 200, 0), 0), 0);
}

TEST(CellPaint, OrderCellsDrawTheirDragLine)
{
    FakeCellGridMan grid({3, 19}, {CDNCell_Order::Class(), CDNCell_Hoga::Class()}, 6);
    CDNCell_Base* cell = grid.Cell(1, 3);
    // Painting before the line is set shows that blue found later comes from the line.
    EXPECT_EQ(CountNear(grid.Paint(), CRect(0, 0, 40, 96), kBuyBlue, 0), 0);
    cell->SetLine(2, 4, 0); // to row 4 of the same column: centre to centre, arrow down
    const QImage image = grid.Paint();
    // With rows of 16 pixels the centre of row 1 is at y 24 and that of row 4 at y 72, both at x
    // 20. The head has its tip at 72, so its body is found at 69.
    EXPECT_EQ(PixelRef(image, 20, 40), kBuyBlue);
    EXPECT_EQ(PixelRef(image, 20, 60), kBuyBlue);
    EXPECT_EQ(PixelRef(image, 18, 69), kBuyBlue); // the head above the end point
    EXPECT_EQ(PixelRef(image, 22, 69), kBuyBlue);
    EXPECT_NE(PixelRef(image, 20, 80), kBuyBlue);
    // Type 0 takes the line away again.
    cell->SetLine(0, 4, 0);
    EXPECT_EQ(CountNear(grid.Paint(), CRect(0, 0, 40, 96), kBuyBlue, 0), 0);
}

namespace {

// A cell whose sides a test draws.
struct SideCell : CDNCell_Base {
    using CDNCell_Base::DrawSideLines;
};

// The sides as separate lines, each with a pen of its colour: top, bottom, left, right.
void SidesOneByOne(QPainter* dc, int sides, const COLORREF colours[4], const CRect& w)
{
    auto line = [dc](COLORREF color, int x1, int y1, int x2, int y2) {
        dc->setPen(MakePen(PS_SOLID, 1, color));
        LineSegment(dc, x1, y1, x2, y2);
    };
    dc->save();
    // The drawing order is part of the expected result: where sides meet, the later line sets the
    // corner pixel, so left and right win over top and bottom. The colours are indexed in bit
    // order instead, with 1 left, 2 right, 4 top and 8 bottom.
    if (sides & 4)
        line(colours[2], w.left, w.top, w.right, w.top);
    if (sides & 8)
        line(colours[3], w.left, w.bottom, w.right, w.bottom);
    if (sides & 1)
        line(colours[0], w.left, w.top, w.left, w.bottom);
    if (sides & 2)
        line(colours[1], w.right, w.top, w.right, w.bottom);
    dc->restore();
}

} // namespace

TEST(CellPaint, SidesDrawnInOnePassSetThePixelsOfEachSideDrawnAlone)
{
    // Colours 5 .. 8 of a cell: its left, right, top and bottom sides.
    const COLORREF colours[4] = {RGB(35, 100, 230), RGB(230, 55, 60), RGB(0, 128, 0), RGB(35, 100, 230)};
    // The rectangles cover a plain case, one cut off at the top left, one of zero width whose left
    // and right sides coincide, one of a single pixel's size, and one that leaves the 64 × 48
    // image at the bottom right.
    const CRect rects[] = {CRect(3, 2, 43, 18), CRect(-4, -3, 20, 9), CRect(10, 10, 10, 30), CRect(5, 5, 6, 6),
                           CRect(30, 28, 70, 60)};
    // Each state changes what a painter does with the same line. Xor is the strictest about
    // overlaps: a pixel touched twice differs from one touched once, so shared corners must be
    // painted as often as by separate lines.
    const std::vector<std::function<void(QPainter&)>> states{
        [](QPainter&) {},
        [](QPainter& p) { p.setClipRect(QRect(6, 4, 30, 30)); },
        [](QPainter& p) { p.setClipRegion(QRegion(0, 0, 8, 48) + QRegion(20, 0, 30, 12)); },
        [](QPainter& p) { p.translate(5, 3); },
        [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); },
        [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Xor); },
    };
    // Two formats, six states, five rectangles and sixteen side masks make 960 combinations; mask
    // 0 must leave the background as it is.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (size_t s = 0; s < states.size(); ++s)
            for (const CRect& w : rects)
                for (int sides = 0; sides < 16; ++sides) {
                    SCOPED_TRACE(testing::Message() << "format " << int(format) << " state " << s << " rect "
                                                    << w.left << "," << w.top << " sides " << sides);
                    QImage expected(64, 48, format);
                    expected.fill(QColor(240, 236, 200));
                    // The copy is taken before any painting, so both images start from the same
                    // background.
                    QImage image = expected;
                    {
                        QPainter p(&expected);
                        states[s](p);
                        SidesOneByOne(&p, sides, colours, w);
                    }
                    SideCell cell;
                    cell.SetBorderSides(sides);
                    // The cell keeps its side colours at 5 to 8 in the same order as the array:
                    // left, right, top, bottom.
                    for (int i = 0; i < 4; ++i)
                        cell.SetColorAt(5 + i, colours[i]);
                    {
                        QPainter p(&image);
                        states[s](p);
                        cell.DrawSideLines(&p, w);
                    }
                    // An assertion ends the test at the first difference, and the trace above
                    // names the combination.
                    ASSERT_EQ(image, expected);
                }
}

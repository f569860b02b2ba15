#include "ClipParts.h"
#include "PixelCanvas.h"

#include "platform/GdiColor.h"
#include "platform/GdiGradient.h"
#include "platform/GdiMemoryDC.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"
#include "platform/SystemMetrics.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <string>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A canvas as rows of characters: '.' white, '#' black, 'R' red, '?' anything else.
QStringList Rows(PixelCanvas& c)
{
    QStringList rows;
    const QImage& img = c.Done();
    for (int y = 0; y < img.height(); ++y) {
        QString row;
        for (int x = 0; x < img.width(); ++x) {
            const COLORREF p = c.At(x, y);
            row += p == kWhite ? QLatin1Char('.') : p == kBlack ? QLatin1Char('#') : p == kRed ? QLatin1Char('R')
                                                                                              : QLatin1Char('?');
        }
        rows << row;
    }
    return rows;
}

} // namespace

TEST(GdiColor, ColorrefKeepsItsByteOrder)
{
    EXPECT_EQ(ColorFromRef(0x00332211), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(ColorFromRef(0xFF332211), QColor(0x11, 0x22, 0x33)) << "the high byte is not a colour";
    EXPECT_EQ(RefFromColor(QColor(0x11, 0x22, 0x33)), COLORREF(0x00332211));
    EXPECT_EQ(RefFromColor(QColor()), COLORREF(0));
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), kWhite);
    EXPECT_EQ(GetSysColor(12345), kBlack);
    EXPECT_EQ(GetSystemMetrics(SM_CXHTHUMB), 17);
    EXPECT_EQ(GetSystemMetrics(-1), 0);
}

TEST(GdiPen, PensAskedForInTurnAreEachAsAskedAndTheirOwn)
{
    // Pens of every style, widths 0 to 3 and colours that share the places pens are kept in,
    // asked for twice over in turn: each is the pen of its values, and a changed copy
    // changes no later pen.
    struct Asked {
        int style, width;
        COLORREF color;
    };
    std::vector<Asked> asked;
    for (int style : {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL})
        for (int width = 0; width <= 3; ++width)
            for (unsigned k = 0; k < 130; k += 13)
                asked.push_back({style, width, COLORREF(k * 64)});
    for (int round = 0; round < 2; ++round)
        for (const Asked& a : asked) {
            QPen pen = MakePen(a.style, a.width, a.color);
            if (a.style == PS_NULL) {
                EXPECT_EQ(pen.style(), Qt::NoPen);
                continue;
            }
            const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                           Qt::DashDotDotLine};
            EXPECT_EQ(pen.style(), a.width > 1 ? Qt::SolidLine : styles[a.style]) << a.style << " " << a.width;
            EXPECT_EQ(pen.width(), a.width <= 1 ? 0 : a.width);
            EXPECT_EQ(pen.color(), ColorFromRef(a.color)) << a.color;
            EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
            EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
            pen.setColor(Qt::magenta);
            pen.setWidth(9);
        }
}

TEST(GdiRect, FramesAndFillsCoverGdiPixels)
{
    PixelCanvas c(8, 6);
    FillSolidRect(&c.painter, 5, 4, -2, -2, kRed); // counts backwards: x 3..4, y 2..3
    Draw3dRect(&c.painter, CRect(0, 0, 3, 3), kBlack, kRed);
    EXPECT_EQ(Rows(c), QStringList({
                            "##R.....",
                            "#.R.....",
                            "RRRRR...",
                            "...RR...",
                            "........",
                            "........",
                        }));
}

TEST(GdiRect, DrawEdgeUsesTheThreeDColoursAndAdjusts)
{
    PixelCanvas c(8, 8);
    CRect r(0, 0, 8, 8);
    EXPECT_TRUE(DrawEdge(&c.painter, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST | BF_MIDDLE));
    EXPECT_EQ(r, CRect(2, 2, 6, 6));
    EXPECT_EQ(c.At(0, 0), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(c.At(7, 7), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(c.At(7, 0), GetSysColor(COLOR_3DHILIGHT)) << "the right column runs the full height";
    EXPECT_EQ(c.At(1, 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(c.At(6, 6), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(c.At(4, 4), GetSysColor(COLOR_3DFACE));
}

TEST(GdiRect, FocusRectangleIsChequeredAndUndoesItself)
{
    PixelCanvas c(6, 4);
    DrawFocusRect(&c.painter, CRect(0, 0, 6, 4));
    c.painter.end();
    const QStringList once = Rows(c);
    EXPECT_EQ(once, QStringList({"#.#.#.", ".....#", "#.....", ".#.#.#"}));
    c.painter.begin(&c.image);
    DrawFocusRect(&c.painter, CRect(0, 0, 6, 4));
    EXPECT_EQ(Rows(c), QStringList({"......", "......", "......", "......"}));
}

TEST(GdiShapes, LinesLeaveOutTheirLastPixelAndRectanglesStayInside)
{
    PixelCanvas c(10, 8);
    c.painter.setPen(QPen(Qt::black, 1)); // a square cap: the helpers flatten it
    c.painter.setBrush(MakeBrush(kRed));
    const POINT stroke[] = {{0, 0}, {3, 0}, {3, 3}};
    Polyline(&c.painter, stroke, 3);
    Rectangle(&c.painter, CRect(5, 0, 9, 4));
    c.painter.setPen(Qt::NoPen);
    Rectangle(&c.painter, CRect(0, 5, 4, 8)); // without a pen one pixel smaller
    EXPECT_EQ(Rows(c), QStringList({
                            "####.####.",
                            "...#.#RR#.",
                            "...#.#RR#.",
                            ".....####.",
                            "..........",
                            "RRR.......",
                            "RRR.......",
                            "..........",
                        }));
}

namespace {

// A wide pen's drawing through the shapes' helpers and the painter's own drawing of the same
// shape, each on a canvas of its own under the same translation and clip (each rectangle of
// a clip of several alone, as the helpers clip an outline).
struct WidePenCase {
    const char* name;
    QPoint shift;
    std::vector<QRect> clip; // none: unclipped
};

QImage WidePenCanvas()
{
    QImage image(48, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

template <typename Own, typename Helper>
void ExpectWidePenDrawingAsThePainters(const WidePenCase& c, const QPen& pen, Own own, Helper helper,
                                       const std::string& what)
{
    QImage ours = WidePenCanvas(), painters = WidePenCanvas();
    {
        QPainter dc(&ours);
        dc.translate(c.shift);
        SetClipParts(dc, c.clip);
        dc.setPen(pen);
        dc.setBrush(Qt::NoBrush);
        helper(dc);
    }
    {
        QPainter dc(&painters);
        dc.translate(c.shift);
        QPen flat = pen;
        flat.setCapStyle(Qt::FlatCap);
        dc.setPen(flat);
        dc.setBrush(Qt::NoBrush);
        const std::vector<QRect> clips = c.clip.empty() ? std::vector<QRect>{QRect()} : c.clip;
        for (const QRect& r : clips) {
            dc.setClipping(!c.clip.empty());
            if (!c.clip.empty())
                dc.setClipRect(r);
            own(dc);
        }
    }
    EXPECT_TRUE(ours == painters) << c.name << ": " << what;
}

} // namespace

TEST(GdiShapes, WidePenLinesAndOutlinesAreThePaintersOwnPixels)
{
    const WidePenCase cases[] = {
        {"unclipped", QPoint(0, 0), {}},
        {"translated", QPoint(3, -2), {}},
        {"one clip rectangle", QPoint(0, 0), {QRect(9, 7, 20, 15)}},
        {"several clip rectangles, translated", QPoint(-1, 2), {QRect(0, 0, 14, 9), QRect(20, 4, 9, 30), QRect(5, 24, 40, 3)}},
    };
    for (const WidePenCase& c : cases) {
        // Pens of one pixel draw lines as GDI does (the tests above); outlines of all widths
        // are the painter's, as are lines from two pixels on.
        for (int width = 1; width <= 11; ++width) {
            for (const Qt::PenJoinStyle join : {Qt::MiterJoin, Qt::BevelJoin}) {
                QPen pen = MakePen(PS_SOLID, width, RGB(200, 30, 60));
                pen.setJoinStyle(join);
                for (int w = 2; w <= 14; ++w) {
                    for (const int h : {2, 3, 4, 6, 9, 14}) {
                        // GDI's rectangle: right and bottom left out; the painter's outline
                        // runs on the shape's edges one pixel inside them.
                        const CRect rect(10, 11, 10 + w, 11 + h);
                        ExpectWidePenDrawingAsThePainters(
                            c, pen, [&](QPainter& dc) { dc.drawRect(QRect(10, 11, w - 1, h - 1)); },
                            [&](QPainter& dc) { Rectangle(&dc, rect); },
                            "outline " + std::to_string(w) + "x" + std::to_string(h) + " width " +
                                std::to_string(width) + (join == Qt::MiterJoin ? " mitre" : " bevel"));
                    }
                }
                if (join != Qt::MiterJoin || width == 1)
                    continue;
                for (int length = -12; length <= 12; ++length) {
                    for (const bool down : {false, true}) {
                        const POINT from{20, 18};
                        const POINT to{down ? 20 : 20 + length, down ? 18 + length : 18};
                        ExpectWidePenDrawingAsThePainters(
                            c, pen, [&](QPainter& dc) { dc.drawLine(from.x, from.y, to.x, to.y); },
                            [&](QPainter& dc) { LineSegment(&dc, from.x, from.y, to.x, to.y); },
                            std::string(down ? "down " : "across ") + std::to_string(length) + " width " +
                                std::to_string(width));
                    }
                }
                // Lines across, down and sloped one after another as the painter draws each.
                const POINT path[] = {{4, 30}, {30, 30}, {30, 5}, {40, 12}, {40, 35}};
                ExpectWidePenDrawingAsThePainters(
                    c, pen,
                    [&](QPainter& dc) {
                        for (int i = 0; i + 1 < 5; ++i)
                            dc.drawLine(path[i].x, path[i].y, path[i + 1].x, path[i + 1].y);
                    },
                    [&](QPainter& dc) { Polyline(&dc, path, 5); }, "polyline width " + std::to_string(width));
                ExpectWidePenDrawingAsThePainters(
                    c, pen,
                    [&](QPainter& dc) {
                        for (int i = 0; i + 1 < 2; ++i)
                            dc.drawLine(path[i].x, path[i].y, path[i + 1].x, path[i + 1].y);
                        dc.drawLine(path[1].x, path[1].y, path[2].x, path[2].y);
                    },
                    [&](QPainter& dc) { Polyline(&dc, path, 3); }, "polyline across and down width " + std::to_string(width));
            }
        }
    }
}

TEST(GdiShapes, EllipticRegionIsSymmetricAndPixelsReadBack)
{
    for (const CRect& r : {CRect(0, 0, 10, 10), CRect(3, 1, 12, 8), CRect(0, 0, 1, 1)}) {
        const QRegion region = CreateEllipticRgn(r);
        EXPECT_EQ(CRect(region.boundingRect()), r);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const int mx = r.left + r.right - 1 - x;
                const int my = r.top + r.bottom - 1 - y;
                EXPECT_EQ(region.contains(QPoint(x, y)), region.contains(QPoint(mx, y)));
                EXPECT_EQ(region.contains(QPoint(x, y)), region.contains(QPoint(x, my)));
            }
    }
    EXPECT_TRUE(CreateEllipticRgn(CRect(5, 5, 5, 9)).isEmpty());

    PixelCanvas c(4, 4);
    c.painter.translate(1, 1);
    SetPixel(&c.painter, 0, 0, kRed);
    EXPECT_EQ(GetPixel(&c.painter, 0, 0), kRed) << "logical coordinates";
    EXPECT_EQ(GetPixel(&c.painter, 5, 0), CLR_INVALID);
    EXPECT_EQ(c.At(1, 1), kRed);
}

TEST(GdiText, DrawTextFlagsMapToQtFlags)
{
    struct Case {
        UINT format;
        int flags;
    } const cases[] = {
        {DT_LEFT | DT_NOPREFIX, Qt::AlignLeft | Qt::AlignTop},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine |
                                                   Qt::TextShowMnemonic},
        // Without DT_SINGLELINE GDI ignores vertical alignment.
        {DT_VCENTER | DT_WORDBREAK | DT_NOCLIP | DT_EXPANDTABS | DT_NOPREFIX,
         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip | Qt::TextExpandTabs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFlagsFromDrawText(c.format), c.flags) << std::hex << c.format;
    EXPECT_EQ(ElideModeFromDrawText(DT_END_ELLIPSIS), Qt::ElideRight);
    EXPECT_EQ(ElideModeFromDrawText(DT_PATH_ELLIPSIS), Qt::ElideMiddle);
    EXPECT_EQ(ElideModeFromDrawText(DT_SINGLELINE), Qt::ElideNone);
}

TEST(GdiText, DrawTextClipsMeasuresAndDrawsInTheTextColour)
{
    PixelCanvas c(80, 40);
    const CSize one = GetTextExtent(&c.painter, QStringLiteral("W"));
    ASSERT_GT(one.cx, 0);

    CRect measure(10, 5, 11, 6);
    const int height = DrawText(&c.painter, QStringLiteral("WW\nW"), measure, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(measure.Width(), GetTextExtent(&c.painter, QStringLiteral("WW")).cx);
    EXPECT_EQ(height, measure.Height());
    EXPECT_GE(height, 2 * one.cy) << "two lines";

    // Drawn with the null pen selected: the text colour still shows. Clipped to the box.
    SetTextColor(&c.painter, kRed);
    c.painter.setPen(QPen(ColorFromRef(kRed), 0, Qt::NoPen));
    DrawText(&c.painter, QStringLiteral("WWWWWWWWWW"), CRect(0, 0, 20, 40), DT_SINGLELINE | DT_NOPREFIX);
    const QImage& img = c.Done();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                ++(x < 20 ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

TEST(GdiGradient, ColumnsRunFromTheFirstVertexToTheSecond)
{
    PixelCanvas c(4, 2);
    TRIVERTEX v[] = {{0, 0, 0xFF00, 0, 0, 0}, {4, 2, 0, 0, 0xFF00, 0}};
    GRADIENT_RECT mesh{0, 1};
    ASSERT_TRUE(GradientFill(&c.painter, v, 2, &mesh, 1, GRADIENT_FILL_RECT_H));
    // 255 + (0 - 255) * i / 4 per column, and the reverse for blue.
    EXPECT_EQ(c.At(0, 1), RGB(255, 0, 0));
    EXPECT_EQ(c.At(1, 0), RGB(191, 0, 63));
    EXPECT_EQ(c.At(3, 1), RGB(63, 0, 191));

    PixelCanvas d(2, 4);
    TRIVERTEX w[] = {{2, 4, 0, 0, 0, 0}, {0, 0, 0xFF00, 0xFF00, 0xFF00, 0}};
    GRADIENT_RECT back{0, 1};
    ASSERT_TRUE(GradientFill(&d.painter, w, 2, &back, 1, GRADIENT_FILL_RECT_V));
    EXPECT_EQ(d.At(0, 0), RGB(255, 255, 255)) << "the second vertex lies at the top";
    EXPECT_EQ(d.At(1, 3), RGB(63, 63, 63));

    GRADIENT_RECT bad{0, 2};
    EXPECT_FALSE(GradientFill(&d.painter, w, 2, &bad, 1, GRADIENT_FILL_RECT_H));
    EXPECT_FALSE(GradientFill(&d.painter, w, 2, &back, 1, GRADIENT_FILL_TRIANGLE));
}

TEST(GdiRaster, XorDrawingTwiceRestoresAndBlitsCombine)
{
    PixelCanvas c(4, 4);
    FillSolidRect(&c.painter, CRect(0, 0, 4, 4), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(SetROP2(&c.painter, R2_XORPEN), R2_COPYPEN);
    c.painter.setPen(MakePen(PS_SOLID, 1, kWhite));
    LineSegment(&c.painter, 0, 0, 4, 0);
    EXPECT_EQ(GetPixel(&c.painter, 2, 0), RGB(0xED, 0xCB, 0xA9));
    LineSegment(&c.painter, 0, 0, 4, 0);
    EXPECT_EQ(GetPixel(&c.painter, 2, 0), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(SetROP2(&c.painter, R2_COPYPEN), R2_XORPEN);

    CCompatibleDC mem(&c.painter, QSize(2, 2), ColorFromRef(RGB(0xFF, 0, 0)));
    const QImage& bits = mem.Finish();
    EXPECT_TRUE(BitBlt(&c.painter, 1, 1, 2, 2, bits, 0, 0, SRCINVERT));
    EXPECT_FALSE(BitBlt(&c.painter, 1, 1, 2, 2, bits, 0, 0, 0x12345678));
    InvertRect(&c.painter, CRect(3, 3, 4, 4));
    EXPECT_EQ(c.At(1, 1), RGB(0xED, 0x34, 0x56));
    EXPECT_EQ(c.At(3, 1), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(c.At(3, 3), RGB(0xED, 0xCB, 0xA9));
}

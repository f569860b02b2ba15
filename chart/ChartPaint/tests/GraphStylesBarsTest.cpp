// The bar graph styles: stick, two-side, group and up/down bars and the horizontal oscillator
// bars, their shapes read from the recording device and their looks from pixels.
#include "BarPaintFixture.h"
#include "BuildPaths.h"
#include "FixedMetricsFont.h"
#include "GoldenImage.h"
#include "PaintRecorder.h"
#include "PaintSupport.h"

#include "ChartKernel/PacketMemory.h"
#include "platform/GdiRaster.h"

#include <gtest/gtest.h>

#include <QFont>

namespace {

using Ohlc = PaneFixture::Ohlc;

constexpr COLORREF kBody = 0x4080C0;
constexpr COLORREF kOutline = 0x204060;
constexpr COLORREF kGroupColours[] = {0x0000C0, 0x00C000, 0xC00000};

// StyleBars whose four values are all v.
std::vector<Ohlc> Closes(std::initializer_list<double> closes)
{
    std::vector<Ohlc> bars;
    for (double c : closes)
        bars.push_back({c, c, c, c});
    return bars;
}

// A price block on the scale 0..100 (a value v on row 110 - v, BarBlock), drawing either on
// its pixel canvas or, once Record is called, on a recording device with a font of fixed
// metrics (12 pixels high, 6 wide a character).
struct GraphStylesBarsBlock : BarBlock {
    explicit GraphStylesBarsBlock(const std::vector<Ohlc>& bars, double pitch = 10.0) : BarBlock(bars, pitch)
    {
        // The stick bars' style: the close is the bars' value.
        block().m_nPriceKind = 23;
        element->SetOffOutSideColor(kOutline);
        element->SetOffInSideColor(kBody);
        element->SetOffInSideFill(1);
        for (int j = 0; j < 3; ++j)
            pane.SetGroupDataInfo(j, kGroupColours[j], 1, kGroupColours[j]);
    }

    void Record()
    {
        painter.begin(&device);
        QFont font(FixedMetricsFontFamily());
        font.setPixelSize(12);
        painter.setFont(font);
        block().m_pDC = &painter;
    }
    // What was drawn: rectangles as their GDI corners "(l,t)-(r,b)", the rest described.
    QStringList Drawn(PaintRecord::Kind kind)
    {
        if (painter.isActive())
            painter.end();
        QStringList out;
        for (const PaintRecord& r : device.Of(kind)) {
            if (kind == PaintRecord::Rect)
                out << QStringLiteral("(%1,%2)-(%3,%4)")
                           .arg(r.rect.left())
                           .arg(r.rect.top())
                           .arg(r.rect.left() + r.rect.width() + 1)
                           .arg(r.rect.top() + r.rect.height() + 1);
            else
                out << r.Describe();
        }
        return out;
    }
    QList<PaintRecord> Records(PaintRecord::Kind kind)
    {
        if (painter.isActive())
            painter.end();
        return device.Of(kind);
    }
    static QString Rect(int l, int t, int r, int b) { return QStringLiteral("(%1,%2)-(%3,%4)").arg(l).arg(t).arg(r).arg(b); }
    static QString LineText(int x1, int y1, int x2, int y2)
    {
        return QStringLiteral("line (%1,%2)-(%3,%4)").arg(x1).arg(y1).arg(x2).arg(y2);
    }

    RecordingPaintDevice device{QSize(400, 200)};
    QPainter painter;
};

using StyleBars = GraphStylesBarsBlock;

// The price scale of the block: a value v on row 10 + 100 (max - v) / (max - min).
void Scale(StyleBars& f, double max, double min)
{
    f.block().m_dPriceYMax = max;
    f.block().m_dPriceYMin = min;
}

// ---- stick bars

TEST(GraphStylesBarsStick, ShapesByWidthAndHeight)
{
    {
        // 1.5 pixels a bar: one line at x + 1 from the value to the block's bottom.
        StyleBars f(Closes({50, 50, 50, 50, 50, 50, 50, 50, 50, 50}), 1.5);
        ASSERT_EQ(f.block().CalcXWidth(0), 1.5);
        f.element->SetShowGradient(1);
        f.block().m_n3DDepthX = f.block().m_n3DDepthY = 4;
        f.Record();
        f.block().DrawStickBarChart(f.price, 0);
        QStringList expected;
        for (int k = 0; k < 10; ++k) {
            const int x = f.block().CalcXPos(k, 0);
            expected << StyleBars::LineText(x + 1, 60, x + 1, 110);
        }
        EXPECT_EQ(f.Drawn(PaintRecord::Line), expected);
        EXPECT_TRUE(f.Drawn(PaintRecord::Rect).isEmpty());
        EXPECT_TRUE(f.Drawn(PaintRecord::Polygon).isEmpty()) << "no faces on lines";
    }
    {
        // A bar 0 pixels high is one line, 1 pixel high two, taller ones rectangles; an empty
        // value leaves its slot free. Touching bars keep a one-pixel gap; the bar after the
        // empty slot touches none.
        StyleBars f(Closes({50, 0, 1, DBL_MAX, 60}));
        f.Record();
        f.block().DrawStickBarChart(f.price, 0);
        EXPECT_EQ(f.Drawn(PaintRecord::Rect), (QStringList{StyleBars::Rect(10, 60, 20, 110), StyleBars::Rect(50, 50, 60, 110)}));
        EXPECT_EQ(f.Drawn(PaintRecord::Line),
                  (QStringList{StyleBars::LineText(21, 110, 30, 110), StyleBars::LineText(31, 109, 40, 109),
                               StyleBars::LineText(31, 110, 40, 110)}));
    }
    {
        // Fixed layout, 6-pixel bars and a margin of 3: each body from its bar's left edge + 2
        // to the edge + 6, the bars 7 pixels apart.
        StyleBars f(Closes({50, 40, 30}), 6.0);
        f.block().m_bWideBar = 1;
        f.pane.SetBongMargin(3);
        f.Record();
        ASSERT_EQ(f.block().CalcXWidth(0), 6.0);
        f.block().DrawStickBarChart(f.price, 0);
        EXPECT_EQ(f.Drawn(PaintRecord::Rect),
                  (QStringList{StyleBars::Rect(12, 60, 16, 110), StyleBars::Rect(19, 70, 23, 110), StyleBars::Rect(26, 80, 30, 110)}));
    }
}

TEST(GraphStylesBarsStick, GradientFromThreePixelsTowardThePaneColour)
{
    constexpr COLORREF red = 0x0000FF;
    constexpr COLORREF green = 0x00FF00;
    const struct {
        const char* name;
        double pitch;
        int end;
        COLORREF left; // the colour of the body's first column; 0 when it is the outline
        bool gradient;
    } cases[] = {
        {"2.5 pixels: plain rectangles", 2.5, 1, kOutline, false},
        {"3 pixels: a gradient from the fill colour at end 1", 3.0, 1, red, true},
        {"10 pixels, the pane's colour at end 1: from the fill to it", 10.0, 1, red, true},
        {"10 pixels, the pane's colour at end 0: from it to the fill", 10.0, 0, green, true},
    };
    for (const auto& c : cases) {
        StyleBars f(Closes({50, 50, 50, 50}), c.pitch);
        f.element->SetShowGradient(1);
        f.element->SetOffInSideColor(red);
        f.pane.SetGradientType(1);
        f.pane.SetGradient_To(green, 0);
        f.pane.SetGradient_ToPos(c.end, 0);
        f.block().DrawStickBarChart(f.price, 0);
        const int x = f.block().CalcXPos(0, 0);
        const int right = x + int(c.pitch) - 1;
        EXPECT_EQ(f.canvas.At(x, 80), c.left) << c.name;
        if (c.gradient)
            EXPECT_NE(f.canvas.At(right, 80), c.left) << c.name << ": the other end";
        else
            EXPECT_EQ(f.canvas.At(right, 80), kOutline) << c.name;
    }
}

TEST(GraphStylesBarsStick, FacesOnlyWithBothDepthsOnRectangles)
{
    const struct {
        int dx, dy;
        QStringList faces;
    } cases[] = {
        {4, 0, {}},
        {0, 4, {}},
        {4, 4,
         {"polygon (20,60) (20,110) (24,106) (24,56)", "polygon (10,60) (20,60) (24,56) (14,56)"}},
    };
    for (const auto& c : cases) {
        // The second bar, at the bottom, is a line and has no faces.
        StyleBars f(Closes({50, 0}));
        f.block().m_n3DDepthX = c.dx;
        f.block().m_n3DDepthY = c.dy;
        f.Record();
        f.block().DrawStickBarChart(f.price, 0);
        EXPECT_EQ(f.Drawn(PaintRecord::Polygon), c.faces) << c.dx << "," << c.dy;
    }
    // The faces are darker and lighter than the body by 35 a channel; hollow bars' faces too.
    StyleBars f(Closes({50}), 20.0);
    f.block().m_n3DDepthX = f.block().m_n3DDepthY = 4;
    f.block().DrawStickBarChart(f.price, 0);
    EXPECT_EQ(f.canvas.At(32, 80), RGB(0xC0 - 35, 0x80 - 35, 0x40 - 35)) << "the side face";
    EXPECT_EQ(f.canvas.At(20, 58), RGB(0xC0 + 35, 0x80 + 35, 0x40 + 35)) << "the top face";
    EXPECT_EQ(f.canvas.At(20, 80), kBody);
}

TEST(GraphStylesBarsStick, LabelsAboveTheBarsAndNothingWithoutARange)
{
    StyleBars f(Closes({50, 25}));
    f.pane.SetShowLabelText(1);
    f.Record();
    f.block().DrawStickBarChart(f.price, 0);
    const QList<PaintRecord> texts = f.Records(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 2);
    // "50" is 12 pixels wide: from the bar's middle 15 - 6 + 1, its 12-pixel box ending a
    // pixel above the bar.
    EXPECT_EQ(texts[0].text, QStringLiteral("50"));
    EXPECT_EQ(texts[0].rect.topLeft(), QPoint(10, 47));
    EXPECT_EQ(texts[1].text, QStringLiteral("25"));
    EXPECT_EQ(texts[1].rect.topLeft(), QPoint(20, 72));

    // An unset range draws nothing and leaves the mix mode alone.
    for (auto [max, min] : {std::pair{CHART_UNSET_MAXIMUM, 0.0}, {DBL_MAX, 0.0}, {100.0, DBL_MAX}}) {
        StyleBars g(Closes({50}));
        Scale(g, max, min);
        g.Record();
        g.block().SetPenMode(g.block().m_pDC, R2_XORPEN);
        g.block().DrawStickBarChart(g.price, 1);
        EXPECT_EQ(GetROP2(g.block().m_pDC), R2_XORPEN);
        EXPECT_TRUE(g.Records(PaintRecord::Rect).isEmpty());
        EXPECT_TRUE(g.Records(PaintRecord::Line).isEmpty());
    }
}

// ---- two-side bars

TEST(GraphStylesBarsTwoSide, BothSidesFromTheBase)
{
    const struct {
        const char* name;
        double max, min;
        int frameType, baseType;
        double prevClose;
        Ohlc bar;
        QStringList rects;
    } cases[] = {
        // -100..100: v on row 60 - v / 2.
        {"base 0: up to the high, down to the low", 100, -100, 0, -1, DBL_MAX, {0, 40, -20, 0},
         {StyleBars::Rect(10, 40, 20, 60), StyleBars::Rect(10, 70, 20, 60)}},
        {"a high of exactly 0 draws no upper side", 100, -100, 0, -1, DBL_MAX, {0, 0, -20, 0},
         {StyleBars::Rect(10, 70, 20, 60)}},
        {"a low of exactly 0 draws no lower side", 100, -100, 0, -1, DBL_MAX, {0, 40, 0, 0},
         {StyleBars::Rect(10, 40, 20, 60)}},
        // 20..80: v on row 10 + 100 (80 - v) / 60, the base 50 on row 60.
        {"frame type 3: the middle of 20..80", 80, 20, 3, -1, DBL_MAX, {0, 74, 26, 0},
         {StyleBars::Rect(10, 20, 20, 60), StyleBars::Rect(10, 100, 20, 60)}},
        {"the previous close as the base line", 100, -100, 0, 3, 20, {0, 40, -20, 0},
         {StyleBars::Rect(10, 40, 20, 50), StyleBars::Rect(10, 70, 20, 50)}},
        {"a base line without a value is 0", 100, -100, 0, 3, DBL_MAX, {0, 40, -20, 0},
         {StyleBars::Rect(10, 40, 20, 60), StyleBars::Rect(10, 70, 20, 60)}},
    };
    for (const auto& c : cases) {
        StyleBars f({c.bar});
        Scale(f, c.max, c.min);
        f.pane.SetChartFrameType(c.frameType);
        f.pane.SetRiseFallBaseType(c.baseType);
        f.pane.SetPrevClose(c.prevClose);
        f.Record();
        f.block().DrawTwoSideBarChart(f.price, 0);
        QStringList rects;
        for (const PaintRecord& r : f.Records(PaintRecord::Rect))
            rects << StyleBars::Rect(r.rect.left(), r.rect.top(), r.rect.left() + r.rect.width() + 1,
                                r.rect.top() + r.rect.height() + 1);
        // The lower side's rectangle is drawn normalised.
        QStringList expected;
        for (const QString& r : c.rects)
            expected << r;
        if (expected.size() == 2 || (expected.size() == 1 && c.bar.high == 0)) {
            QString& lower = expected.last();
            lower = lower.replace(QStringLiteral("(10,70)-(20,60)"), QStringLiteral("(10,60)-(20,70)"))
                        .replace(QStringLiteral("(10,100)-(20,60)"), QStringLiteral("(10,60)-(20,100)"))
                        .replace(QStringLiteral("(10,70)-(20,50)"), QStringLiteral("(10,50)-(20,70)"));
        }
        EXPECT_EQ(rects, expected) << c.name;
    }
}

TEST(GraphStylesBarsTwoSide, ThinBarsGapsGradientsAndLabels)
{
    {
        // 1.5 pixels: lines at x + 1 from each value to the base; a value one pixel from the
        // base two lines, one on it and one on the base.
        StyleBars f({{0, 40, -20, 0}, {0, 2, -20, 0}}, 1.5);
        Scale(f, 100, -100);
        f.Record();
        f.block().DrawTwoSideBarChart(f.price, 0);
        EXPECT_EQ(f.Drawn(PaintRecord::Line),
                  (QStringList{StyleBars::LineText(11, 40, 11, 60), StyleBars::LineText(12, 59, 12, 60),
                               StyleBars::LineText(11, 70, 11, 60), StyleBars::LineText(12, 70, 12, 60)}));
    }
    {
        StyleBars f({{0, 40, -20, 0}, {0, 2, -20, 0}});
        Scale(f, 100, -100);
        f.Record();
        f.block().DrawTwoSideBarChart(f.price, 0);
        EXPECT_EQ(f.Drawn(PaintRecord::Line), (QStringList{StyleBars::LineText(21, 59, 30, 59), StyleBars::LineText(21, 60, 30, 60)}));
    }
    {
        // A bar gap of 3: bodies start 2 pixels in, 3 after a bar that touches them.
        StyleBars f({{0, 40, -20, 0}, {0, 40, -20, 0}});
        Scale(f, 100, -100);
        f.pane.SetBongMargin(3);
        f.Record();
        f.block().DrawTwoSideBarChart(f.price, 0);
        EXPECT_EQ(f.Drawn(PaintRecord::Rect), (QStringList{StyleBars::Rect(12, 40, 20, 60), StyleBars::Rect(23, 40, 30, 60),
                                                           StyleBars::Rect(12, 60, 20, 70), StyleBars::Rect(23, 60, 30, 70)}));
    }
    {
        // Gradient end 1 for the lower side: from its body colour to its gradient colour;
        // below 3 pixels plain rectangles in the side's pen.
        for (double pitch : {2.5, 10.0}) {
            StyleBars f(std::vector<Ohlc>(4, Ohlc{0, 40, -40, 0}), pitch);
            Scale(f, 100, -100);
            f.element->SetShowGradient(1);
            f.pane.SetGradientType(1);
            f.pane.SetGroupDataInfo(1, kOutline, 1, 0x0000FF);
            f.pane.SetGradient_To(0x00FF00, 1);
            f.pane.SetGradient_ToPos(1, 1);
            f.block().DrawTwoSideBarChart(f.price, 0);
            if (pitch < 3.0) {
                EXPECT_EQ(f.canvas.At(11, 70), kOutline);
            } else {
                EXPECT_EQ(f.canvas.At(10, 70), COLORREF(0x0000FF));
                EXPECT_GT(GetGValue(f.canvas.At(19, 70)), 200);
            }
        }
    }
    {
        // Labels: above the upper side, two pixels below the lower one; no selection marks.
        StyleBars f({{0, 40, -20, 0}});
        Scale(f, 100, -100);
        f.pane.SetShowLabelText(1);
        f.Record();
        f.block().DrawTwoSideBarChart(f.price, 1);
        const QList<PaintRecord> texts = f.Records(PaintRecord::Text);
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0].text, QStringLiteral("40"));
        EXPECT_EQ(texts[0].rect.topLeft(), QPoint(10, 40 - 12 - 1));
        EXPECT_EQ(texts[1].text, QStringLiteral("-20"));
        EXPECT_EQ(texts[1].rect.topLeft(), QPoint(15 - 9 + 1, 72));
        EXPECT_EQ(f.Records(PaintRecord::Rect).size(), 2) << "no selection squares";
    }
}

// ---- group bars

TEST(GraphStylesBarsGroup, GroupsShareTheirSlot)
{
    {
        // Three groups, a width of 30 and a margin of 2 on 2..102 (v on row 112 - v).
        StyleBars f({{40, 60, 20, 0}, {40, 60, 20, 0}}, 30.0);
        Scale(f, 102, 2);
        f.pane.SetGroupDataCount(3);
        f.pane.SetBongMargin(2);
        f.Record();
        f.block().DrawGroupBarChart(f.price, 0);
        EXPECT_EQ(f.Drawn(PaintRecord::Rect),
                  (QStringList{StyleBars::Rect(11, 72, 19, 110), StyleBars::Rect(20, 52, 28, 110), StyleBars::Rect(29, 92, 37, 110),
                               StyleBars::Rect(41, 72, 49, 110), StyleBars::Rect(50, 52, 58, 110), StyleBars::Rect(59, 92, 67, 110)}));
    }
    {
        // Width 6 is below 3 + 2 + 1.5: three lines at s + 2, s + 4 and s + 6 down to the
        // minimum's row.
        StyleBars f({{40, 60, 20, 0}}, 6.0);
        Scale(f, 102, 2);
        f.pane.SetGroupDataCount(3);
        f.pane.SetBongMargin(2);
        f.Record();
        f.block().DrawGroupBarChart(f.price, 0);
        EXPECT_EQ(f.Drawn(PaintRecord::Line), (QStringList{StyleBars::LineText(12, 72, 12, 110), StyleBars::LineText(14, 52, 14, 110),
                                                           StyleBars::LineText(16, 92, 16, 110)}));
        EXPECT_TRUE(f.Drawn(PaintRecord::Rect).isEmpty());
    }
    {
        // A missing group leaves its place to the next one.
        StyleBars f({{40, DBL_MAX, 20, 0}}, 30.0);
        Scale(f, 102, 2);
        f.pane.SetGroupDataCount(3);
        f.pane.SetBongMargin(2);
        f.Record();
        f.block().DrawGroupBarChart(f.price, 0);
        EXPECT_EQ(f.Drawn(PaintRecord::Rect), (QStringList{StyleBars::Rect(11, 72, 19, 110), StyleBars::Rect(20, 92, 28, 110)}));
    }
}

TEST(GraphStylesBarsGroup, MoreGroupsThanTheTablesHoldCountAsTen)
{
    // 44 pixels shared by ten groups are 4 a group, whatever larger count is set.
    for (int count : {10, 12, 1000}) {
        StyleBars f({{40, 60, 20, 30}}, 46.0);
        Scale(f, 102, 2);
        f.pane.SetGroupDataCount(count);
        f.pane.SetBongMargin(2);
        f.Record();
        f.block().DrawGroupBarChart(f.price, 0);
        const QStringList rects = f.Drawn(PaintRecord::Rect);
        ASSERT_GE(rects.size(), 2) << count;
        EXPECT_EQ(rects.mid(0, 2), (QStringList{StyleBars::Rect(11, 72, 14, 110), StyleBars::Rect(15, 52, 18, 110)})) << count;
    }
    // No groups: nothing.
    StyleBars f({{40, 60, 20, 30}}, 46.0);
    Scale(f, 102, 2);
    f.Record();
    f.block().DrawGroupBarChart(f.price, 0);
    EXPECT_TRUE(f.Drawn(PaintRecord::Rect).isEmpty());
}

TEST(GraphStylesBarsGroup, ColoursBySignAcrossZeroElseTheGroupsOwn)
{
    constexpr COLORREF text = 0x00A0A0;
    {
        // -5..10 (v on row 10 + 100 (10 - v) / 15, zero on row 76): 6 up from the zero line in
        // the Up colours, -3 down in the Dn colours, 0 a line in the text colour.
        StyleBars f({{6, -3, 0, 0}}, 30.0);
        Scale(f, 10, -5);
        f.pane.SetGroupDataCount(3);
        f.pane.SetBongMargin(2);
        f.pane.SetBlockTextColor(text);
        f.block().DrawGroupBarChart(f.price, 0);
        EXPECT_EQ(f.canvas.At(15, 60), kUpColour);
        EXPECT_EQ(f.canvas.At(15, 80), kWhite);
        EXPECT_EQ(f.canvas.At(24, 85), kDnColour);
        EXPECT_EQ(f.canvas.At(24, 70), kWhite);
        EXPECT_EQ(f.canvas.At(33, 76), text);
        EXPECT_EQ(f.canvas.At(33, 75), kWhite);
        EXPECT_EQ(f.canvas.At(33, 77), kWhite);
    }
    {
        // 2..10: each group's own colours from the block's bottom.
        StyleBars f({{6, 4, 8, 0}}, 30.0);
        Scale(f, 10, 2);
        f.pane.SetGroupDataCount(3);
        f.pane.SetBongMargin(2);
        f.block().DrawGroupBarChart(f.price, 0);
        EXPECT_EQ(f.canvas.At(15, 105), kGroupColours[0]);
        EXPECT_EQ(f.canvas.At(24, 105), kGroupColours[1]);
        EXPECT_EQ(f.canvas.At(33, 105), kGroupColours[2]);
    }
    {
        // Labels just above each bar: a negative bar's above the zero line.
        StyleBars f({{6, -3, 0, 0}}, 30.0);
        Scale(f, 10, -5);
        f.pane.SetGroupDataCount(2);
        f.pane.SetBongMargin(2);
        f.pane.SetShowLabelText(1);
        f.Record();
        f.block().DrawGroupBarChart(f.price, 0);
        const QList<PaintRecord> texts = f.Records(PaintRecord::Text);
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0].text, QStringLiteral("6"));
        EXPECT_EQ(texts[0].rect.bottom() + 1, f.block().CalcYPosInRange(6, 10, -5, 0) - 1);
        EXPECT_EQ(texts[1].text, QStringLiteral("-3"));
        EXPECT_EQ(texts[1].rect.bottom() + 1, 76 - 1);
    }
}

// ---- up/down bars

TEST(GraphStylesBarsUpDown, SidesAgainstTheBase)
{
    constexpr COLORREF text = 0x00A0A0;
    // -100..100: v on row 60 - v / 2; the base 0 on row 60.
    StyleBars f(Closes({40, -20, 0, 2}));
    Scale(f, 100, -100);
    f.pane.SetBlockTextColor(text);
    f.pane.SetShowLabelText(1);
    f.Record();
    f.block().DrawUpDownBarChart(f.price, 0);
    EXPECT_EQ(f.Drawn(PaintRecord::Rect), (QStringList{StyleBars::Rect(10, 40, 20, 60), StyleBars::Rect(21, 60, 30, 70)}));
    // The close on the base a line there; one pixel above it a line on it and one on the base.
    EXPECT_EQ(f.Drawn(PaintRecord::Line), (QStringList{StyleBars::LineText(31, 60, 40, 60), StyleBars::LineText(41, 59, 50, 59),
                                                       StyleBars::LineText(41, 60, 50, 60)}));
    const QList<PaintRecord> lines = f.Records(PaintRecord::Line);
    EXPECT_EQ(RefFromColor(lines[0].pen.color()), text);
    EXPECT_EQ(RefFromColor(lines[1].pen.color()), kUpColour);
    const QList<PaintRecord> rects = f.Records(PaintRecord::Rect);
    EXPECT_EQ(RefFromColor(rects[1].pen.color()), kDnColour);
    // Labels above up and same bars, two pixels below down bars.
    const QList<PaintRecord> texts = f.Records(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0].rect.top(), 40 - 12 - 1);
    EXPECT_EQ(texts[1].rect.top(), 72);
    EXPECT_EQ(texts[2].rect.top(), 60 - 12 - 1);
}

TEST(GraphStylesBarsUpDown, ThinBarsTheBaseBelowTheRangeAndSelection)
{
    {
        // One pixel a bar: a line at the bar's right edge in the side's pen.
        StyleBars f(Closes({40, -20, 40, -20, 40, -20, 40, -20, 40, -20}), 1.0);
        Scale(f, 100, -100);
        f.Record();
        f.block().DrawUpDownBarChart(f.price, 0);
        const QList<PaintRecord> lines = f.Records(PaintRecord::Line);
        ASSERT_EQ(lines.size(), 10);
        for (int k = 0; k < 10; ++k) {
            const int right = f.block().CalcXPos(k, 0) + 1;
            EXPECT_EQ(lines[k].Describe(), k % 2 == 0 ? StyleBars::LineText(right, 40, right, 60) : StyleBars::LineText(right, 70, right, 60));
            EXPECT_EQ(RefFromColor(lines[k].pen.color()), k % 2 == 0 ? kUpColour : kDnColour);
        }
    }
    {
        // The previous close 10 below the range 20..100: the bars stand on the range's bottom.
        StyleBars f(Closes({60}));
        Scale(f, 100, 20);
        f.pane.SetRiseFallBaseType(3);
        f.pane.SetPrevClose(10);
        f.Record();
        f.block().DrawUpDownBarChart(f.price, 0);
        EXPECT_EQ(f.Drawn(PaintRecord::Rect), QStringList{StyleBars::Rect(10, 60, 20, 110)});
    }
    {
        // Selected bars carry the selection squares.
        StyleBars f(Closes({40, 60, 30, 50}));
        f.block().DrawUpDownBarChart(f.price, 0);
        const QImage plain = f.canvas.Done().copy();
        f.canvas.painter.begin(&f.canvas.image);
        f.block().DrawUpDownBarChart(f.price, 1);
        EXPECT_NE(f.canvas.Done(), plain);
    }
}

// ---- horizontal oscillator bars

// Ten records in rows 10 pixels apart (closes 100, 0, 50, ...: rows from the top of the
// range 0..100), their volumes on the horizontal value axis -100..100 across the block
// 10..110 (v at x = 60 + v / 2).
struct HorzRows : StyleBars {
    explicit HorzRows(const std::vector<double>& volumes, double base = 0.0) : GraphStylesBarsBlock(Rows(volumes.size()), 100.0 / double(volumes.size()))
    {
        CPacketMemory* store = pane.GetPacket(0);
        for (size_t i = 0; i < volumes.size(); ++i)
            store->SetValue(PDT_VOLUME, int(i), volumes[i]);
        double max = 0, min = 0;
        store->GetMaxMinValue(0, int(volumes.size()) - 1, PDT_CLOSE, max, min, 1, 0);
        pane.SetXAxisDataFormat(200);
        block().m_dPriceVolMax = 100;
        block().m_dPriceVolMin = -100;
        if (base != 0.0) {
            pane.SetRiseFallBaseType(3);
            pane.SetPrevClose(base);
        }
    }
    static std::vector<Ohlc> Rows(size_t n)
    {
        std::vector<Ohlc> bars(n, Ohlc{50, 50, 50, 50});
        bars[0] = {100, 100, 100, 100};
        if (n > 1)
            bars[1] = {0, 0, 0, 0};
        return bars;
    }
};

TEST(GraphStylesBarsHorzOSC, RowsAndSidesOnTheValueAxis)
{
    HorzRows f({40, -40, 0, 60, 50, 50, 50, 50, 50, 50});
    f.Record();
    f.block().DrawHorzOSCBarChart(f.price, 0);
    const QStringList rects = f.Drawn(PaintRecord::Rect);
    ASSERT_EQ(rects.size(), 9);
    // Rows 10 pixels apart less the inset of 1 above and below: 8-pixel bars.
    EXPECT_EQ(rects.mid(0, 3), (QStringList{StyleBars::Rect(60, 11, 80, 19), StyleBars::Rect(40, 21, 60, 29),
                                            StyleBars::Rect(60, 41, 90, 49)}));
    const QList<PaintRecord> records = f.Records(PaintRecord::Rect);
    EXPECT_EQ(RefFromColor(records[0].pen.color()), kUpColour);
    EXPECT_EQ(RefFromColor(records[1].pen.color()), kDnColour);
    // A volume of 0 is no bar: a point at the base on the row's top.
    const QStringList lines = f.Drawn(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], StyleBars::LineText(60, 31, 61, 31));

    // Sides are taken against zero, not the base: 5 runs left from the base 10 in the up colours.
    HorzRows g({5, 50}, 10);
    g.Record();
    g.block().DrawHorzOSCBarChart(g.price, 0);
    const QList<PaintRecord> bars = g.Records(PaintRecord::Rect);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(g.Drawn(PaintRecord::Rect).first(), StyleBars::Rect(63, 11, 65, 59));
    EXPECT_EQ(RefFromColor(bars[0].pen.color()), kUpColour);

    // A record without a volume has no bar; the rows after it do.
    HorzRows v({40, DBL_MAX, 30, 30});
    v.Record();
    v.block().DrawHorzOSCBarChart(v.price, 0);
    EXPECT_EQ(v.Drawn(PaintRecord::Rect).size(), 3);
    EXPECT_TRUE(v.Drawn(PaintRecord::Line).isEmpty());

    // The first record without a close ends the rows.
    HorzRows h({40, -40, 30, 30});
    h.Empty(2, PDT_CLOSE);
    h.Record();
    h.block().DrawHorzOSCBarChart(h.price, 0);
    EXPECT_EQ(h.Drawn(PaintRecord::Rect).size(), 2);
}

TEST(GraphStylesBarsHorzOSC, LabelsInsideOrBesideTheBarEnd)
{
    // A white text on white: outside labels turn black, inside ones stay white.
    HorzRows f({40, 10, -60, -10, 50, 50, 50, 50, 50, 50});
    f.pane.SetShowLabelText(1);
    f.pane.SetBlockTextColor(kWhite);
    f.Record();
    f.block().DrawHorzOSCBarChart(f.price, 0);
    const QList<PaintRecord> texts = f.Records(PaintRecord::Text);
    ASSERT_GE(texts.size(), 4);
    // "40 " is 18 pixels: it fits inside 60..80, right-aligned up to 78.
    EXPECT_EQ(texts[0].text, QStringLiteral("40 "));
    EXPECT_EQ(texts[0].rect.right() + 1, 78);
    EXPECT_EQ(RefFromColor(texts[0].pen.color()), kWhite);
    // "10 " does not fit in 60..65: beside the end from 67, in the inverted colour.
    EXPECT_EQ(texts[1].rect.left(), 67);
    EXPECT_EQ(RefFromColor(texts[1].pen.color()), COLORREF(0x000000));
    // Left-running bars: inside from their left end (right-aligned up to the end + the
    // text's width + 2), or beside it.
    EXPECT_EQ(texts[2].rect.right() + 1, 30 + 24 + 2);
    EXPECT_EQ(RefFromColor(texts[2].pen.color()), kWhite);
    EXPECT_EQ(texts[3].rect.right() + 1, 55 - 2);
    EXPECT_EQ(RefFromColor(texts[3].pen.color()), COLORREF(0x000000));
}

TEST(GraphStylesBarsHorzOSC, WithoutAValueAxisBarsScaleByTheLargestClose)
{
    {
        // Closes against the largest, 100, from the block's middle 60: 100 runs the block's
        // width, 0 is no bar, 50 half the width.
        HorzRows f({0, 0, 0});
        f.pane.SetXAxisDataFormat(0);
        f.Record();
        f.block().DrawHorzOSCBarChart(f.price, 0);
        const QStringList rects = f.Drawn(PaintRecord::Rect);
        ASSERT_EQ(rects.size(), 2);
        EXPECT_EQ(rects, (QStringList{StyleBars::Rect(60, 11, 160, 42), StyleBars::Rect(60, 77, 110, 109)}));
    }
    {
        // Every close 0: no largest close to measure against, so every bar has no length
        // (a point at the middle) rather than a division by zero.
        StyleBars f(Closes({0, 0, 0}), 100.0 / 3);
        CPacketMemory* store = f.pane.GetPacket(0);
        double max = 0, min = 0;
        store->GetMaxMinValue(0, 2, PDT_CLOSE, max, min, 1, 0);
        Scale(f, 0, 0);
        f.Record();
        f.block().DrawHorzOSCBarChart(f.price, 0);
        for (const PaintRecord& r : f.Records(PaintRecord::Line))
            EXPECT_EQ(r.points[0].x(), 60) << r.Describe().toStdString();
        EXPECT_TRUE(f.Records(PaintRecord::Rect).isEmpty());
    }
    {
        // A far-off ratio is held at the device's range instead of overflowing.
        StyleBars f(Closes({1e-300, -1e10}), 50.0);
        CPacketMemory* store = f.pane.GetPacket(0);
        double max = 0, min = 0;
        store->GetMaxMinValue(0, 1, PDT_CLOSE, max, min, 1, 0);
        f.Record();
        f.block().DrawHorzOSCBarChart(f.price, 0);
        const QStringList rects = f.Drawn(PaintRecord::Rect);
        ASSERT_EQ(rects.size(), 2);
        EXPECT_TRUE(rects[1].startsWith(QStringLiteral("(-32767,"))) << rects[1].toStdString();
    }
}

// ---- the styles' pictures

// Each style over twelve bars with an empty one, without labels, on a white block; gradients
// and faces are compared with a tolerance, one-pixel pens exactly.
TEST(GraphStylesBarsGolden, EachStyleLooksLikeItsPicture)
{
    const std::vector<Ohlc> bars{{30, 70, -40, 45}, {-20, 40, -20, 60}, {55, 85, -60, -30}, {10, 30, -10, 20},
                                 {-45, 60, -80, 75}, {40, 20, -30, -55}, {0, 0, 0, DBL_MAX}, {25, 90, -5, 35},
                                 {-10, 50, -50, -15}, {60, 65, -25, 85}, {15, 10, -70, 5}, {35, 80, -35, 50}};
    const struct {
        const char* file;
        ENPriceKindType kind;
        double pitch;
        int tolerance;
        void (*setUp)(StyleBars&);
        void (CDrawBlock::*draw)(CObjectIndex*, int);
    } styles[] = {
        {"golden/GraphStylesBarsStick.png", 23, 9.0, 8,
         [](StyleBars& f) {
             Scale(f, 100, -100);
             f.element->SetShowGradient(1);
             f.pane.SetGradientType(1);
             f.block().m_n3DDepthX = 3;
             f.block().m_n3DDepthY = 3;
             f.pane.SetBongMargin(2);
         },
         &CDrawBlock::DrawStickBarChart},
        {"golden/GraphStylesBarsTwoSide.png", 26, 9.0, 8,
         [](StyleBars& f) {
             Scale(f, 100, -100);
             f.element->SetShowGradient(1);
             f.pane.SetGradientType(3);
             f.pane.SetGradient_To(0xE0E0FF, 0);
             f.pane.SetGradient_To(0xFFE0E0, 1);
             f.pane.SetGradient_ToPos(1, 1);
         },
         &CDrawBlock::DrawTwoSideBarChart},
        {"golden/GraphStylesBarsGroup.png", 27, 14.0, 0,
         [](StyleBars& f) {
             Scale(f, 100, -100);
             f.pane.SetGroupDataCount(3);
             f.pane.SetBongMargin(2);
             f.element->SetDnInSideFill(0);
         },
         &CDrawBlock::DrawGroupBarChart},
        {"golden/GraphStylesBarsUpDown.png", 22, 9.0, 0,
         [](StyleBars& f) {
             Scale(f, 100, -100);
             f.pane.SetRiseFallBaseType(3);
             f.pane.SetPrevClose(10);
             f.element->SetDnInSideFill(0);
         },
         &CDrawBlock::DrawUpDownBarChart},
        {"golden/GraphStylesBarsHorzOSC.png", 33, 9.0, 0,
         [](StyleBars& f) {
             CPacketMemory* store = f.pane.GetPacket(0);
             double max = 0, min = 0;
             store->GetMaxMinValue(0, store->GetPacketSize() - 1, PDT_CLOSE, max, min, 1, 0);
             for (int i = 0; i < store->GetPacketSize(); ++i)
                 store->SetValue(PDT_VOLUME, i, store->GetValue(PDT_OPEN, i));
             f.pane.SetXAxisDataFormat(200);
             f.block().m_dPriceVolMax = 100;
             f.block().m_dPriceVolMin = -100;
         },
         &CDrawBlock::DrawHorzOSCBarChart},
    };
    for (const auto& style : styles) {
        StyleBars f(bars, style.pitch);
        f.block().m_nPriceKind = style.kind;
        style.setUp(f);
        (f.block().*style.draw)(f.price, 0);
        EXPECT_EQ(GoldenMismatch(f.canvas.Done(), SourceFile(QString::fromLatin1(style.file)), style.tolerance),
                  QString())
            << style.file;
    }
}

} // namespace

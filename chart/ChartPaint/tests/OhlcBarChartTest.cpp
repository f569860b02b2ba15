// OHLC and triangle bars of the price object, drawn offscreen.
#include "BarPaintFixture.h"
#include "BuildPaths.h"
#include "GoldenImage.h"
#include "PaintSupport.h"

#include "PaintRecorder.h"

#include "ChartKernel/PacketMemory.h"
#include "platform/GdiRaster.h"

#include <gtest/gtest.h>

namespace {

using Ohlc = PaneFixture::Ohlc;

// The rows of column x in the colour, as '#' and '.', from row 0 down.
QString Column(PixelCanvas& canvas, int x, COLORREF colour)
{
    QString text;
    for (int y = 0; y < canvas.Done().height(); ++y)
        text += canvas.At(x, y) == colour ? QLatin1Char('#') : QLatin1Char('.');
    return text;
}

// Rows first..last (inclusive) marked, over a column of 120 rows.
QString Span(int first, int last)
{
    return QString(first, QLatin1Char('.')) + QString(last - first + 1, QLatin1Char('#'))
           + QString(120 - last - 1, QLatin1Char('.'));
}

// A bar 7.5 pixels wide centred on x = 100: the open tick runs from 97, the close tick to 103.
TEST(OhlcBarChart, TicksAndEndsByTheBarContent)
{
    const struct {
        int dataType;
        const char* openRow;  // columns 95..104 of the open's row
        const char* closeRow; // ... and of the close's
        int top, bottom;      // the rows the vertical line covers
    } cases[] = {
        {0, "..####....", ".....####.", 31, 90}, {1, ".....#....", ".....####.", 31, 90},
        {2, "..####....", ".....#....", 31, 90}, {3, "..####....", ".....####.", 31, 70},
        {4, "..####....", "......###.", 51, 90}, {5, "..####....", "......###.", 51, 70},
        {6, ".....#....", ".....#....", 31, 90},
    };
    for (const auto& c : cases) {
        BarBlock f({{40, 80, 20, 60}, {40, 80, 20, 60}}, 7.5, kWhite, 97);
        f.price->SetObjUBarDataType(c.dataType);
        f.block().m_nPriceKind = 2;
        ASSERT_EQ(f.block().CalcXCenterPos(0, 0), 100);
        f.block().DrawOHLCBarChart(f.price, 0);
        // The first bar has no bar before it: a rising body is DnUp.
        EXPECT_EQ(f.canvas.Row(BarBlock::Row(40), kDnUpColour).mid(95, 10), QLatin1String(c.openRow)) << c.dataType;
        EXPECT_EQ(f.canvas.Row(BarBlock::Row(60), kDnUpColour).mid(95, 10), QLatin1String(c.closeRow)) << c.dataType;
        EXPECT_EQ(Column(f.canvas, 100, kDnUpColour), Span(c.top, c.bottom)) << c.dataType;
    }
}

TEST(OhlcBarChart, ThinBarsAndThePensOfWideOnes)
{
    // Two pixels or less: one line a bar, no ticks; its ends kept for the real-time redraw.
    BarBlock thin(std::vector<Ohlc>(10, Ohlc{40, 80, 20, 60}), 2.0);
    thin.block().m_nPriceKind = 2;
    thin.block().DrawOHLCBarChart(thin.price, 0);
    EXPECT_EQ(thin.block().m_nMarkFirst1, BarBlock::Row(20));
    EXPECT_EQ(thin.block().m_nMarkCount1, BarBlock::Row(80));
    EXPECT_EQ(thin.canvas.Count(kWhite), thin.canvas.image.width() * 120 - 10 * 60);

    const struct {
        double pitch;
        bool ticks, thick;
    } widths[] = {{2.5, true, false}, {3.0, true, true}};
    for (const auto& c : widths) {
        BarBlock f({{40, 80, 20, 60}, {40, 80, 20, 60}}, c.pitch);
        f.block().m_nPriceKind = 2;
        f.element->SetLineWeight(3);
        f.block().m_nMarkFirst1 = -1;
        f.block().DrawOHLCBarChart(f.price, 0);
        const int x = f.block().CalcXCenterPos(0, 0);
        EXPECT_EQ(f.block().m_nMarkFirst1, -1) << c.pitch << ": wide bars keep no ends";
        EXPECT_EQ(f.canvas.At(x - 1, BarBlock::Row(40)), kDnUpColour) << c.pitch << ": the open tick";
        EXPECT_EQ(f.canvas.At(x - 1, BarBlock::Row(50)) == kDnUpColour, c.thick) << c.pitch << ": the pen";
    }
}

TEST(OhlcBarChart, PensByTheBarBeforeAndTheSamePriceRule)
{
    const struct {
        const char* name;
        std::vector<Ohlc> bars;
        int compareType, sameType;
        COLORREF last;
    } cases[] = {
        {"closing at 51 after 50, opened at 48: Up", {{45, 55, 45, 50}, {48, 55, 45, 51}}, 1, 0, kUpColour},
        {"the same bar after a close of 52: DnUp", {{45, 55, 45, 52}, {48, 55, 45, 51}}, 1, 0, kDnUpColour},
        {"by the open: 56 at least the open 45 before, falling body: UpDn", {{45, 60, 40, 55}, {56, 60, 40, 50}}, 0,
         0, kUpDnColour},
        {"by the close: 50 below 55, falling body: Dn", {{45, 60, 40, 55}, {56, 60, 40, 50}}, 1, 0, kDnColour},
        {"same price 1, at the close before: Up", {{40, 55, 35, 50}, {50, 55, 45, 50}}, 1, 1, kUpColour},
        {"same price 1, below the close before: Dn", {{40, 65, 35, 60}, {50, 55, 45, 50}}, 1, 1, kDnColour},
        {"same price 2: Same", {{40, 65, 35, 60}, {50, 55, 45, 50}}, 1, 2, kSameColour},
        {"same price 0: the pen of the bar before", {{40, 65, 35, 60}, {50, 55, 45, 50}}, 1, 0, kDnUpColour},
        {"the first bar: a rising body is DnUp", {{40, 65, 35, 60}}, 1, 0, kDnUpColour},
        {"the first bar: a falling body is Dn", {{60, 65, 35, 40}}, 1, 0, kDnColour},
    };
    for (const auto& c : cases) {
        BarBlock f(c.bars);
        f.block().m_nPriceKind = 2;
        f.block().m_nUpDownBasis = c.compareType;
        f.pane.SetPrcSameColorType(c.sameType);
        f.block().DrawOHLCBarChart(f.price, 0);
        const Ohlc& bar = c.bars.back();
        const int x = f.block().CalcXCenterPos(int(c.bars.size()) - 1, 0);
        EXPECT_EQ(f.canvas.At(x, BarBlock::Row((bar.high + bar.low) / 2)), c.last) << c.name;
    }
}

TEST(OhlcBarChart, DashesDotsAndTheWholePixelPitch)
{
    // High equal to low: a dash as wide as the bar, nothing else.
    BarBlock dash({{50, 50, 50, 50}});
    dash.block().m_nPriceKind = 2;
    dash.block().DrawOHLCBarChart(dash.price, 0);
    EXPECT_EQ(dash.canvas.Row(BarBlock::Row(50), kWhite).mid(8, 14), QStringLiteral("##..........##"));
    EXPECT_EQ(dash.canvas.Count(kWhite), dash.canvas.image.width() * 120 - 10);

    // High and low on one row: a one-pixel dot, no ticks.
    BarBlock dot({{50.2, 50.6, 50.2, 50.6}});
    dot.block().m_nPriceKind = 2;
    dot.block().DrawOHLCBarChart(dot.price, 0);
    EXPECT_EQ(dot.canvas.Count(kWhite), dot.canvas.image.width() * 120 - 1);
    EXPECT_NE(dot.canvas.At(15, 59), kWhite);

    // Whole-pixel bars of 5: centres 6 pixels apart, ticks and all.
    BarBlock fixed(std::vector<Ohlc>(3, Ohlc{40, 80, 20, 60}), 5.0);
    fixed.block().m_nPriceKind = 2;
    fixed.block().m_bWideBar = 1;
    fixed.block().DrawOHLCBarChart(fixed.price, 0);
    const QString middle = [&] {
        QString text;
        for (int x = 0; x < fixed.canvas.Done().width(); ++x)
            text += fixed.canvas.At(x, BarBlock::Row(50)) != kWhite ? QLatin1Char('#') : QLatin1Char('.');
        return text;
    }();
    EXPECT_EQ(middle.mid(10, 16), QStringLiteral("..#.....#.....#.")) << middle.toStdString();
}

TEST(OhlcBarChart, TheBarsKeepTheMixModeOfTheDC)
{
    BarBlock f({{40, 80, 20, 60}});
    f.block().m_nPriceKind = 2;
    SetROP2(&f.canvas.painter, R2_XORPEN);
    f.block().DrawOHLCBarChart(f.price, 0);
    EXPECT_EQ(GetROP2(&f.canvas.painter), R2_XORPEN);
    EXPECT_EQ(f.canvas.At(15, BarBlock::Row(50)), kWhite ^ kDnUpColour) << "the line drawn exclusive-or";
}

TEST(OhlcBarChart, BarsLookLikeTheGoldenPicture)
{
    const std::vector<Ohlc> bars{{30, 45, 25, 40}, {40, 50, 35, 48}, {48, 52, 44, 48}, {60, 72, 58, 70},
                                 {70, 75, 60, 62}, {62, 66, 50, 55}, {55, 60, 40, 45}, {45, 58, 42, 55},
                                 {55, 64, 52, 60}, {60, 70, 58, 66}, {66, 68, 60, 64}, {64, 80, 62, 78}};
    BarBlock f(bars, 9.0);
    f.block().m_nPriceKind = 2;
    // Bars a pixel narrower than their slot, as the pane lays them out.
    f.pane.SetEquiWidthType(0);
    f.pane.SetPrcSameColorType(2);
    f.Empty(6, PDT_CLOSE);
    f.block().DrawOHLCBarChart(f.price, 0);
    EXPECT_EQ(GoldenMismatch(f.canvas.Done(), SourceFile(QStringLiteral("golden/ohlc-white.png")), 8), QString());
}

// Triangles run open, low, high for a rising bar and open, high, low for a falling one.
TEST(TriangleBarChart, TrianglesAcrossTheBar)
{
    BarBlock f({{40, 80, 20, 60}, {60, 80, 20, 40}, {50, 50.6, 50.2, 50}}, 10.0);
    f.block().m_nPriceKind = 19;
    f.element->SetDnInSideFill(0);
    RecordingPaintDevice device(QSize(60, 120));
    QPainter painter(&device);
    f.block().m_pDC = &painter;
    f.block().DrawTriangleBarChart(f.price, 0);
    painter.end();
    const QList<PaintRecord> triangles = device.Of(PaintRecord::Polygon);
    ASSERT_EQ(triangles.size(), 2);
    EXPECT_EQ(triangles[0].points, QPolygon({QPoint(10, 70), QPoint(15, 90), QPoint(20, 30)}));
    EXPECT_EQ(triangles[0].brush.color(), QColor(160, 160, 0)) << "DnUp: rising, filled";
    EXPECT_EQ(triangles[1].points, QPolygon({QPoint(20, 50), QPoint(25, 30), QPoint(30, 90)}));
    EXPECT_EQ(triangles[1].brush.style(), Qt::NoBrush) << "Dn: falling, outlined only";
    // High and low on one row: a horizontal line from one pixel right of the bar before.
    const QList<PaintRecord> lines = device.Of(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].points[0], QPoint(31, 59));

    BarBlock narrow(std::vector<Ohlc>(10, Ohlc{40, 80, 20, 60}), 1.9);
    narrow.block().DrawTriangleBarChart(narrow.price, 0);
    EXPECT_EQ(narrow.canvas.Count(kWhite), narrow.canvas.image.width() * 120 - 10 * 60) << "one line a bar";
}

} // namespace

// Candles and open-close bars of the price object, drawn offscreen and probed pixel by pixel.
#include "BarPaintFixture.h"
#include "BuildPaths.h"
#include "GoldenImage.h"
#include "PaintSupport.h"

#include "PaintRecorder.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"

#include <gtest/gtest.h>

namespace {

using Ohlc = PaneFixture::Ohlc;

// The colour in the middle of bar i's body (for a doji: on its line), bars of pitch 10 from
// x = 10 with a one-pixel gap left of every bar after the first.
COLORREF BodyColour(BarBlock& f, int i, const Ohlc& bar)
{
    return f.canvas.At(10 + 10 * i + 5, BarBlock::Row((bar.open + bar.close) / 2));
}

TEST(CandleChart, ColourSetsByBodyAndByTheBarBefore)
{
    const struct {
        const char* name;
        std::vector<Ohlc> bars;
        int compareType, sameType, start;
        COLORREF last;
    } cases[] = {
        {"the first data bar counts as risen: a falling body is UpDn", {{50, 60, 40, 45}}, 1, 0, 0, kUpDnColour},
        {"a first rising bar is Up", {{45, 60, 40, 50}}, 1, 0, 0, kUpColour},
        {"rose against the close before, falling body", {{40, 45, 35, 40}, {60, 65, 45, 50}}, 1, 0, 0, kUpDnColour},
        {"fell against the close before, rising body", {{50, 65, 45, 60}, {40, 55, 35, 50}}, 1, 0, 0, kDnUpColour},
        {"fell, falling body", {{50, 65, 45, 60}, {55, 60, 40, 45}}, 1, 0, 0, kDnColour},
        {"a close equal to the one before takes the last change (a rise)",
         {{40, 45, 35, 40}, {45, 55, 40, 50}, {55, 60, 45, 50}}, 1, 0, 0, kUpDnColour},
        {"no change back to the first bar counts as fallen", {{50, 50, 50, 50}, {55, 60, 45, 50}}, 1, 0, 0,
         kDnColour},
        {"compared by the open: 50 above the open 40 before", {{40, 65, 35, 60}, {50, 60, 45, 55}}, 0, 0, 0,
         kUpColour},
        {"compared by the close: 55 below the close 60 before", {{40, 65, 35, 60}, {50, 60, 45, 55}}, 1, 0, 0,
         kDnUpColour},
        {"the first bar in view takes the close of the bar before it", {{50, 65, 45, 60}, {40, 55, 35, 50}}, 1, 0, 1,
         kDnUpColour},
        {"same-price colouring 2: the Same colour", {{40, 65, 35, 60}, {50, 55, 45, 50}}, 1, 2, 0, kSameColour},
        {"same-price colouring 1: above the last different close", {{40, 45, 35, 40}, {50, 55, 45, 50}}, 1, 1, 0,
         kUpColour},
        {"same-price colouring 1: below the last different close", {{60, 65, 55, 60}, {50, 55, 45, 50}}, 1, 1, 0,
         kDnColour},
        {"same-price colouring 0: the colours of the bar before", {{60, 65, 55, 40}, {50, 55, 45, 50}}, 1, 0, 0,
         kUpDnColour},
    };
    for (const auto& c : cases) {
        BarBlock f(c.bars);
        f.block().m_nUpDownBasis = c.compareType;
        f.pane.SetPrcSameColorType(c.sameType);
        f.pane.SetStartIndex(c.start);
        f.pane.SetPacketViewSize(int(c.bars.size()) - c.start);
        f.block().DrawCandleChart(f.price, 0);
        const int last = int(c.bars.size()) - 1;
        // With the first bar out of view the last bar stands one slot to the left.
        EXPECT_EQ(BodyColour(f, last - c.start, c.bars.back()), c.last) << c.name;
    }
}

// Below two pixels a bar is one line from its high to its low at its left edge, and its
// ends are kept for the real-time redraw; at two pixels it has wicks and a body.
TEST(CandleChart, NarrowBarsAreOneLineThatTheRedrawReads)
{
    const std::vector<Ohlc> bars(10, Ohlc{40, 70, 20, 60});
    BarBlock narrow(bars, 1.9);
    narrow.block().m_nMarkFirst1 = -1;
    narrow.block().m_nMarkCount1 = 10000;
    narrow.block().DrawCandleChart(narrow.price, 0);
    EXPECT_EQ(narrow.block().m_nMarkFirst1, BarBlock::Row(70));
    EXPECT_EQ(narrow.block().m_nMarkCount1, BarBlock::Row(20));
    for (int k = 0; k < 10; ++k) {
        const int x = narrow.block().CalcXPos(k, 0);
        const QString column = [&] {
            QString text;
            for (int y = BarBlock::Row(75); y <= BarBlock::Row(15); ++y)
                text += narrow.canvas.At(x, y) != kWhite ? QLatin1Char('#') : QLatin1Char('.');
            return text;
        }();
        // Rows 40 (high 70) to 89 (the low's row is the line's end, left out).
        EXPECT_EQ(column, QString(5, QLatin1Char('.')) + QString(50, QLatin1Char('#')) + QString(6, QLatin1Char('.')))
            << k;
    }
    EXPECT_EQ(narrow.canvas.Count(kWhite), narrow.canvas.image.width() * 120 - 10 * 50) << "one line a bar, nothing else";

    BarBlock wide(bars, 2.0);
    wide.block().m_nMarkFirst1 = -1;
    wide.block().DrawCandleChart(wide.price, 0);
    EXPECT_EQ(wide.block().m_nMarkFirst1, -1) << "wide bars leave the redraw's ends alone";
    // Two-pixel bodies from 40 to 60 with the wick at x + 1 above and below.
    EXPECT_EQ(wide.canvas.At(10, BarBlock::Row(50)), kUpColour);
    EXPECT_EQ(wide.canvas.At(11, BarBlock::Row(65)), kUpColour);
    EXPECT_EQ(wide.canvas.At(10, BarBlock::Row(65)), kWhite);
}

// Wicks stand at x + gap / 2 + W / 2 and follow the candle data type; a hollow body shows
// the background inside its outline; a filled body covers the one wick line drawn first.
TEST(CandleChart, WicksFollowTheDataTypeAndTheBody)
{
    const struct {
        const char* name;
        int dataType, fill, frameType;
        bool above, below;
    } cases[] = {
        {"both wicks, filled", 0, 1, 0, true, true},
        {"both wicks, hollow", 0, 0, 0, true, true},
        {"the upper wick only", 1, 1, 0, true, false},
        {"the lower wick only", 2, 0, 0, false, true},
        {"no wicks", 3, 1, 0, false, false},
        {"frame type 6: bodies only", 0, 1, 6, false, false},
    };
    for (const auto& c : cases) {
        BarBlock f({{40, 80, 20, 60}, {45, 85, 25, 65}});
        f.price->SetObjCandleDataType(c.dataType);
        f.element->SetUpInSideFill(c.fill);
        f.element->SetUpInSideColor(0x00FFFF);
        f.pane.SetChartFrameType(c.frameType);
        f.block().DrawCandleChart(f.price, 0);
        // Bar 1 starts at 20 with a one-pixel gap after the body of bar 0, which ends at 19.
        for (int x : {15, 25}) {
            EXPECT_EQ(f.canvas.At(x, BarBlock::Row(70)) == kUpColour, c.above) << c.name << " x " << x;
            EXPECT_EQ(f.canvas.At(x, BarBlock::Row(30)) == kUpColour, c.below) << c.name << " x " << x;
            EXPECT_EQ(f.canvas.At(x, BarBlock::Row(50)), c.fill ? 0x00FFFF : kWhite) << c.name << " x " << x;
        }
        EXPECT_EQ(f.canvas.At(20, BarBlock::Row(50)), kWhite) << c.name << ": the gap";
        EXPECT_EQ(f.canvas.At(21, BarBlock::Row(50)), kUpColour) << c.name << ": the outline";
    }

    // A filled body: the wick is one line under the body, drawn before it.
    BarBlock f({{40, 80, 20, 60}});
    RecordingPaintDevice device(QSize(40, 120));
    QPainter painter(&device);
    f.block().m_pDC = &painter;
    f.block().DrawCandleChart(f.price, 0);
    painter.end();
    ASSERT_GE(device.records.size(), 2);
    EXPECT_EQ(device.records[0].kind, PaintRecord::Line);
    EXPECT_EQ(device.records[1].kind, PaintRecord::Rect);
    EXPECT_EQ(device.records.size(), 2);
}

TEST(CandleChart, ThinBodiesAreLinesAndTheLeftColumnStaysFree)
{
    // A doji is one line at its open, a body one pixel high two lines, none a rectangle.
    BarBlock f({{50, 80, 20, 50}, {50, 80, 20, 51}});
    f.element->SetUpInSideFill(0);
    f.element->SetUpDnInSideFill(0);
    RecordingPaintDevice device(QSize(40, 120));
    QPainter painter(&device);
    f.block().m_pDC = &painter;
    f.block().DrawCandleChart(f.price, 0);
    painter.end();
    EXPECT_TRUE(device.Of(PaintRecord::Rect).isEmpty());
    QStringList bodies;
    for (const PaintRecord& r : device.Of(PaintRecord::Line))
        if (r.points[0].y() == r.points[1].y())
            bodies << r.Describe();
    EXPECT_EQ(bodies.size(), 3) << bodies.join(QStringLiteral("; ")).toStdString();

    // A body at the picture's column 0 begins at column 1.
    BarBlock edge({{40, 80, 20, 60}}, 10.0, kWhite, 0);
    edge.block().DrawCandleChart(edge.price, 0);
    EXPECT_EQ(edge.canvas.At(0, BarBlock::Row(50)), kWhite);
    EXPECT_EQ(edge.canvas.At(1, BarBlock::Row(50)), kUpColour);
}

TEST(CandleChart, GradientOnlyWithTheFlagThreePixelsAndAFilledBody)
{
    const struct {
        const char* name;
        int flag, fill;
        double pitch;
        COLORREF background;
        int expected; // 1 lighter to the right, -1 darker, 0 one colour
    } cases[] = {
        {"flag, W 10, filled, white background: darker", 1, 1, 10.0, kWhite, -1},
        {"flag, W 10, filled, black background: lighter", 1, 1, 10.0, 0x000000, 1},
        {"no flag", 0, 1, 10.0, kWhite, 0},
        {"hollow body", 1, 0, 10.0, kWhite, 0},
        {"W 3: a gradient", 1, 1, 3.0, kWhite, -1},
        {"W 2.5: none", 1, 1, 2.5, kWhite, 0},
    };
    for (const auto& c : cases) {
        BarBlock f({{20, 90, 10, 80}, {20, 90, 10, 80}}, c.pitch, c.background);
        f.element->SetShowGradient(c.flag);
        f.element->SetUpInSideFill(c.fill);
        f.element->SetUpInSideColor(0x4080C0);
        f.element->SetUpOutSideColor(0x4080C0);
        f.block().DrawCandleChart(f.price, 0);
        const int right = 10 + int(c.pitch) - 1;
        auto brightness = [&](int x) {
            const COLORREF p = f.canvas.At(x, BarBlock::Row(50));
            return GetRValue(p) + GetGValue(p) + GetBValue(p);
        };
        const int left = brightness(10);
        const int end = brightness(right);
        const int direction = c.fill == 0 ? 0 : end > left ? 1 : end < left ? -1 : 0;
        EXPECT_EQ(direction, c.expected) << c.name;
        if (c.fill) {
            EXPECT_EQ(f.canvas.At(10, BarBlock::Row(50)), 0x4080C0) << c.name << ": the body colour at the left";
        }
    }
}

TEST(CandleChart, GapsBetweenBodiesAndEmptySlots)
{
    const std::vector<Ohlc> bars{{40, 80, 20, 60}, {45, 85, 25, 65}, {50, 90, 30, 70}};
    auto bodyRow = [](BarBlock& f) { return f.canvas.Row(BarBlock::Row(50), kUpColour); };

    BarBlock touching(bars);
    touching.block().DrawCandleChart(touching.price, 0);
    EXPECT_EQ(bodyRow(touching).mid(10, 30), QStringLiteral("##########.#########.#########"));

    BarBlock margin(bars);
    margin.pane.SetBongMargin(3);
    margin.block().DrawCandleChart(margin.price, 0);
    EXPECT_EQ(bodyRow(margin).mid(10, 30), QStringLiteral("##########...#######...#######"));
    // Bodies of 3 pixels take no margin.
    BarBlock narrowMargin(bars, 3.0);
    narrowMargin.pane.SetBongMargin(3);
    narrowMargin.block().DrawCandleChart(narrowMargin.price, 0);
    EXPECT_EQ(bodyRow(narrowMargin).mid(10, 9), QStringLiteral("###.##.##"));

    // Whole-pixel bars: a doji between two candles moves nothing.
    BarBlock fixed({{40, 80, 20, 60}, {50, 50, 50, 50}, {40, 80, 20, 60}});
    fixed.block().m_bWideBar = 1;
    fixed.block().DrawCandleChart(fixed.price, 0);
    const QString row = fixed.canvas.Row(BarBlock::Row(45), kUpColour);
    EXPECT_EQ(row.indexOf(QLatin1Char('#'), 20), 10 + 2 * 11) << row.toStdString();

    // A bar without a close leaves its slot empty; the next stands at its own index.
    BarBlock empty(bars);
    empty.Empty(1, PDT_CLOSE);
    empty.block().DrawCandleChart(empty.price, 0);
    EXPECT_EQ(bodyRow(empty).mid(10, 30), QStringLiteral("##########..........##########"));
}

TEST(CandleChart, CandleVolumeWidthsAndBarRectangles)
{
    BarBlock f({{40, 80, 20, 60}, {60, 90, 10, 45}});
    f.pane.GetPacket(0)->SetValue(PDT_VOLUME, 1, 300);
    f.pane.CalculateVolCandle();
    f.pane.SetVolumeCandle(7, CRect(1, 1, 2, 2));
    f.block().m_bVolumeCandle = 1;
    f.block().DrawCandleChart(f.price, 0);
    // A quarter and three quarters of 20 pixels: bars of 5 and 15 from x = 10 and 15.
    EXPECT_EQ(f.pane.GetVolumeCandle(0), CRect(10, BarBlock::Row(60), 15, BarBlock::Row(40) + 1));
    EXPECT_EQ(f.pane.GetVolumeCandle(1), CRect(16, BarBlock::Row(60), 30, BarBlock::Row(45) + 1));
    EXPECT_EQ(f.pane.GetVolumeCandle(7), CRect()) << "the recorded rectangles start afresh";

    // Data type 4: the body spans the whole range from low to high.
    BarBlock full({{40, 80, 20, 60}, {60, 90, 10, 45}});
    full.pane.GetPacket(0)->SetValue(PDT_VOLUME, 1, 300);
    full.pane.CalculateVolCandle();
    full.price->SetObjCandleDataType(4);
    full.block().m_bVolumeCandle = 1;
    full.block().DrawCandleChart(full.price, 0);
    EXPECT_EQ(full.pane.GetVolumeCandle(1), CRect(16, BarBlock::Row(90), 30, BarBlock::Row(10) + 1));
    EXPECT_EQ(full.canvas.At(20, BarBlock::Row(85)), kDnColour) << "colour still by open and close";
}

// On the percent scale the bars are drawn at their percentages of the compare base and the
// 0 % line crosses the block when it lies inside.
TEST(CandleChart, PercentScaleAndItsZeroLine)
{
    const struct {
        const char* name;
        double max, min;
        int zeroLine;
        bool drawn;
    } cases[] = {
        {"0 % inside", 100, -100, 1, true},
        {"switched off", 100, -100, 0, false},
        {"0 % on the bottom edge", 100, 0, 1, false},
        {"0 % on the top edge", 0, -100, 1, false},
    };
    for (const auto& c : cases) {
        BarBlock f({{50, 80, 40, 75}});
        CDrawBlock& block = f.block();
        block.m_nPriceKind = 3;
        f.pane.SetCompareScale(0);
        block.m_CompareBase[0] = 0;
        block.m_dCompareBaseValue = 50;
        block.m_dLeftYMax = c.max;
        block.m_dLeftYMin = c.min;
        block.m_CompareBase[COMPARE_ZERO_LINE] = c.zeroLine;
        block.m_CompareBase[COMPARE_LINE_COLOUR] = int(kWhite);
        f.pane.SetBackGroundType(1);
        block.DrawCandleChart(f.price, 0);
        const int y0 = block.CalcYPosInRange(0.0, c.max, c.min, 0);
        // White on white is inverted whatever the background type.
        EXPECT_EQ(f.canvas.Row(y0, 0x000000).count(QLatin1Char('#')), c.drawn ? 10 : 0) << c.name;
        if (c.max == 100 && c.min == -100) {
            EXPECT_EQ(f.canvas.At(15, block.CalcYPosInRange(25.0, 100, -100, 0)), kUpColour)
                << c.name << ": 62.5 is 25 % above the base 50";
        }
    }
}

TEST(CandleChart, NothingWithoutARangeAnElementOrBarsInView)
{
    const std::vector<Ohlc> bars{{40, 80, 20, 60}};
    BarBlock unset(bars);
    unset.block().m_dPriceYMax = CHART_UNSET_MAXIMUM;
    BarBlock noView(bars);
    noView.pane.SetStartIndex(1);
    BarBlock bare(bars);
    CObjectIndex noElement(OBJECT_KIND_PRICE, 0, QStringLiteral("Price"));
    for (auto [f, object] : {std::pair{&unset, unset.price}, {&noView, noView.price}, {&bare, &noElement}}) {
        f->block().DrawCandleChart(object, 1);
        f->block().DrawOpenCloseBarChart(object, 1);
        EXPECT_EQ(f->canvas.Count(kWhite), f->canvas.image.width() * f->canvas.image.height());
    }

    // Selected: the squares go on the closes, exclusive-or (white over white is black).
    BarBlock selected(bars);
    selected.block().DrawCandleChart(selected.price, 1);
    EXPECT_EQ(selected.canvas.At(12, BarBlock::Row(60) - 4), 0x000000);
    EXPECT_EQ(selected.canvas.At(12, BarBlock::Row(60) - 8), kWhite);
}

TEST(CandleChart, OpenCloseBarsByTheirOwnDirectionWithoutWicks)
{
    // Rising against the bar before but with a falling body: Dn; no wicks; no cache.
    BarBlock f({{40, 80, 20, 60}, {70, 90, 10, 65}, {50, 50, 50, 50}});
    f.pane.SetBongMargin(0);
    f.block().m_nMarkFirst1 = -1;
    f.block().DrawOpenCloseBarChart(f.price, 0);
    EXPECT_EQ(f.canvas.At(15, BarBlock::Row(50)), kUpColour);
    EXPECT_EQ(f.canvas.At(25, BarBlock::Row(67)), kDnColour);
    EXPECT_EQ(f.canvas.At(25, BarBlock::Row(80)), kWhite) << "no wicks";
    EXPECT_EQ(f.canvas.At(35, BarBlock::Row(50)), kSameColour);
    // A margin of 0 takes nothing off: the one-pixel gap of touching bars stays.
    EXPECT_EQ(f.canvas.Row(BarBlock::Row(50), kUpColour).mid(10, 11), QStringLiteral("##########."));
    EXPECT_EQ(f.canvas.At(21, BarBlock::Row(67)), kDnColour);

    BarBlock narrow(std::vector<Ohlc>(10, Ohlc{40, 80, 20, 60}), 1.5);
    narrow.block().m_nMarkFirst1 = -1;
    narrow.block().DrawOpenCloseBarChart(narrow.price, 0);
    EXPECT_EQ(narrow.block().m_nMarkFirst1, -1) << "open-close lines keep no ends";
    EXPECT_EQ(narrow.canvas.Count(kUpColour), 10 * 20) << "one line from the close to the open a bar";
}

// The same candles on a white and on a black background: a rise, a doji, a gap up, an empty
// close, falls with gradient bodies, hollow rising bodies; the doji in its own colour.
TEST(CandleChart, CandlesLookLikeTheGoldenPictures)
{
    const std::vector<Ohlc> bars{{30, 45, 25, 40}, {40, 50, 35, 48}, {48, 52, 44, 48}, {60, 72, 58, 70},
                                 {70, 75, 60, 62}, {62, 66, 50, 55}, {55, 60, 40, 45}, {45, 58, 42, 55},
                                 {55, 64, 52, 60}, {60, 70, 58, 66}, {66, 68, 60, 64}, {64, 80, 62, 78}};
    for (COLORREF background : {kWhite, COLORREF(0x000000)}) {
        BarBlock f(bars, 9.0, background);
        f.element->SetUpInSideFill(0);
        f.element->SetDnUpInSideFill(0);
        f.element->SetSameLineColor(background == kWhite ? 0x000000 : 0xFFFFFF);
        f.element->SetShowGradient(1);
        f.pane.SetPrcSameColorType(2);
        f.Empty(6, PDT_CLOSE);
        f.block().DrawCandleChart(f.price, 0);
        const QString golden = background == kWhite ? QStringLiteral("golden/candles-white.png")
                                                    : QStringLiteral("golden/candles-black.png");
        EXPECT_EQ(GoldenMismatch(f.canvas.Done(), SourceFile(golden), 8), QString());
    }
}

} // namespace

// Pixels of a special-chart block and back: the logarithmic scale, bar widths and positions
// divided in single precision (checked against Python's float32 arithmetic), columns and
// square point-and-figure boxes, value X axes, the vertical scales with their ranges, and a
// point-and-figure column's box times.
#include "SpecialCoordsFixture.h"

#include "ExternalTool.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double kScaleAtOne = 2.302585092994;

TEST(SpecialCoordsLog, TheScaleIsOddContinuousAndInvertible)
{
    const auto T = CCalcBlock::CalcLogScale;
    const auto inverse = CCalcBlock::CalcLogScaleInverse;
    // The dead band around zero, its edges and the join at 1.
    EXPECT_EQ(T(0.0), 0.0);
    EXPECT_EQ(T(1e-6), 0.0);
    EXPECT_EQ(T(-1e-6), 0.0);
    EXPECT_NEAR(T(1e-6 * (1 + 1e-9)), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(T(1.0), kScaleAtOne);
    EXPECT_NEAR(T(1.0 + 1e-12), kScaleAtOne, 1e-11);
    EXPECT_DOUBLE_EQ(T(10.0), std::log(10.0) + kScaleAtOne);
    EXPECT_EQ(inverse(5e-7), 0.0);
    EXPECT_EQ(inverse(-1e-6), 0.0);
    for (double v : {2e-6, 1e-3, 0.25, 0.5, 0.999, 1.0, 1.5, 42.0, 7e4, 3e9}) {
        EXPECT_EQ(T(-v), -T(v)) << v;
        if (v <= 1.0) {
            EXPECT_GT(T(v), 0.0) << v;
            EXPECT_LE(T(v), kScaleAtOne) << v;
        } else {
            EXPECT_GT(T(v), kScaleAtOne) << v;
        }
        EXPECT_NEAR(inverse(T(v)), v, v * 1e-9) << v;
        EXPECT_NEAR(inverse(T(-v)), -v, v * 1e-9) << v;
    }
    // Growing all the way.
    double previous = T(-1e6);
    for (double v = -1e6; v < 1e6; v = v < 0 ? v / 3 + 1e-7 : v * 3 + 1e-5) {
        EXPECT_GE(T(v), previous) << v;
        previous = T(v);
    }
}

// The width of one slot, the centre of a bar and the bar under a pixel divide the block's width
// by the bar count in single precision; a double division puts some pixels on the other bar.
TEST(SpecialCoordsX, SlotsDivideInSinglePrecisionAsPythonFloat32)
{
    const struct {
        int left, right, space, bars;
    } layouts[] = {{40, 90, 0, 22}, {40, 90, 0, 3}, {0, 600, 13, 7}, {12, 512, 0, 45}, {3, 1003, 20, 333}, {100, 357, 5, 90}};
    QStringList geometry;
    QStringList measured;
    for (const auto& g : layouts) {
        SpecialCoordsBlock f;
        f.block->m_rcBlock = CRect(g.left, 10, g.right, 210);
        f.pane.SetRightSpacePixelSize(g.space);
        f.pane.SetPacketViewSize(g.bars);
        geometry << QStringLiteral("(%1,%2,%3,%4)").arg(g.left).arg(g.right).arg(g.space).arg(g.bars);
        QStringList line{QString::number(f.block->CalcXWidth(0), 'g', 17)};
        for (int k = 0; k < g.bars; ++k)
            line << QString::number(f.block->CalcXCenterPos(k));
        for (int x = g.left; x < g.right - g.space; ++x)
            line << QString::number(f.block->CalcXIdx(x));
        measured << line.join(QLatin1Char(' '));
    }
    const QString script = QStringLiteral(R"(
import struct
f32 = lambda v: struct.unpack('f', struct.pack('f', v))[0]
for left, right, space, bars in [%1]:
    w = f32(f32(right - left - space) / bars)
    out = [repr(w)]
    out += [str(left + int(k * w + w * 0.5)) for k in range(bars)]
    out += [str(int(f32(f32(x - left) / w))) for x in range(left, right - space)]
    print(' '.join(out))
)").arg(geometry.join(QLatin1Char(',')));
    const ToolRun run = runExternalTool(QStringLiteral("python3"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    const QList<QByteArray> expected = run.out.trimmed().split('\n');
    ASSERT_EQ(expected.size(), measured.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QStringList want = QString::fromLatin1(expected.at(i)).split(QLatin1Char(' '));
        const QStringList got = measured.at(i).split(QLatin1Char(' '));
        ASSERT_EQ(got.size(), want.size()) << i;
        EXPECT_EQ(got.first().toDouble(), want.first().toDouble()) << geometry.at(i).toStdString();
        EXPECT_EQ(got.mid(1), want.mid(1)) << geometry.at(i).toStdString();
    }

    // Two of those pixels: 25 of 50 over 22 bars is bar 11 exactly, and the centre of bar 1
    // of 3 on 50 pixels falls just short of 25; both are one pixel off in doubles.
    SpecialCoordsBlock f;
    f.block->m_rcBlock = CRect(40, 10, 90, 210);
    f.pane.SetPacketViewSize(22);
    EXPECT_EQ(f.block->CalcXIdx(40 + 25), 11);
    f.pane.SetPacketViewSize(3);
    EXPECT_EQ(f.block->CalcXCenterPos(1), 40 + 24);
    EXPECT_EQ(f.block->CalcXWidth(0), 16.666666030883789);
}

TEST(SpecialCoordsX, BarWidthsByTheEqualWidthRules)
{
    const struct {
        const char* what;
        int equiType;
        double fixedWidth;
        ENPriceKindType kind;
        int bars, space;
        double expected;
    } cases[] = {
        {"any other width type: the slot", -1, -1.0, 0, 10, 0, 20.0},
        {"type 0: a gap pixel when the bars would overflow with it", 0, -1.0, 0, 10, 0, 19.0},
        {"type 0: the gap test ignores the right space", 0, -1.0, 0, 10, 20, 18.0},
        {"type 0: a one-pixel bar keeps its pixel", 0, -1.0, 0, 200, 0, 1.0},
        {"type 1: the pane's fixed width less its gap", 1, 8.6, 0, 10, 0, 7.6},
        {"type 1: a fixed width of a pixel or less leaves the slot", 1, 0.5, 0, 10, 0, 20.0},
        {"type 1 without a fixed width: the gap rule", 1, -1.0, 0, 10, 0, 19.0},
        {"point and figure, type 1: the fixed width, then the gap rule", 1, 8.6, 11, 10, 0, 7.6},
        {"point and figure, type 1 with wide bars: the gap rule", 1, 30.0, 11, 10, 0, 28.0},
        {"point and figure, any other type: the gap rule", 2, -1.0, 11, 10, 0, 19.0},
        {"no bars in view", 0, -1.0, 0, 0, 0, DBL_MAX},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        f.pane.SetEquiWidthType(c.equiType);
        f.pane.SetEquiXWidthSize(c.fixedWidth);
        f.block->m_nPriceKind = c.kind;
        f.pane.SetPacketViewSize(c.bars);
        f.pane.SetRightSpacePixelSize(c.space);
        EXPECT_DOUBLE_EQ(f.block->CalcXWidth(0), c.expected) << c.what;
    }
}

// Ten bars from data index 5 on 200 pixels from x = 40: slots of 20 pixels, or columns of
// their whole measured width plus a pixel, or square boxes of 9 pixels plus a pixel.
TEST(SpecialCoordsX, BarsColumnsAndSquareBoxes)
{
    const struct {
        const char* what;
        double columnWidth;
        int fixedColumns;
        ENPriceKindType kind;
        int square, boxPixels, volumeCandle;
        int centre8, left8, index64, index110;
    } cases[] = {
        {"slots", 1.5, 1, 0, 0, -1, 0, 40 + 70, 40 + 60, 6, 8},
        {"no column width measured yet: slots", DBL_MAX, 1, 0, 0, -1, 0, 110, 100, 6, 8},
        {"columns of 7.6 pixels: 7 and a gap", 7.6, 1, 0, 0, -1, 0, 40 + 24 + 3, 40 + 24, 8, 13},
        {"a measured width without whole-pixel columns: slots", 7.6, 0, 0, 0, -1, 0, 110, 100, 6, 8},
        {"point and figure lays columns out without the flag", 7.6, 0, 11, 0, -1, 0, 67, 64, 8, 13},
        {"square boxes of 9: centre at 4 in a 10-pixel column", 7.6, 0, 11, 1, 9, 0, 40 + 30 + 4, 64, 8, 13},
        {"square boxes under 2 pixels: columns", 7.6, 0, 11, 1, 1, 0, 67, 64, 8, 13},
        {"square boxes need the pane's square setting", 7.6, 0, 11, 0, 9, 0, 67, 64, 8, 13},
        {"a volume-candle pane places bars by slot", 7.6, 1, 0, 0, -1, 1, 67, 100, 8, 13},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        f.pane.SetStartIndex(5);
        f.pane.SetPNFAngleSquare(c.square);
        f.pane.SetVolumeCandle(c.volumeCandle);
        f.block->m_dColumnWidth = c.columnWidth;
        f.block->m_bFixedColumnWidth = c.fixedColumns;
        f.block->m_nPriceKind = c.kind;
        f.block->m_nPNFBoxPixels = c.boxPixels;
        EXPECT_EQ(f.block->CalcXCenter(8), c.centre8) << c.what;
        EXPECT_EQ(f.block->CalcXDataPos(8), c.left8) << c.what;
        EXPECT_EQ(f.block->CalcXDataIdx(64), c.index64) << c.what;
        EXPECT_EQ(f.block->CalcXDataIdx(110), c.index110) << c.what;
    }

    SpecialCoordsBlock f;
    EXPECT_EQ(f.block->CalcXPos(3, 0), 40 + 60);
    // Narrowed by the single-precision draw ratio 0.9: 18.99999976 pixels a bar.
    EXPECT_EQ(f.block->CalcXPos(3, 1), 40 + 56);
    f.pane.SetRightSpacePixelSize(50);
    EXPECT_EQ(f.block->CalcXPos(3, 0), 40 + 45);

    // Nothing in view: no position, bar or width; the data index is the one before the view.
    f.pane.SetStartIndex(5);
    f.pane.SetPacketViewSize(0);
    EXPECT_EQ(f.block->CalcXPos(0, 0), -1);
    EXPECT_EQ(f.block->CalcXCenterPos(0), -1);
    EXPECT_EQ(f.block->CalcXIdx(100), -1);
    EXPECT_EQ(f.block->CalcXDataIdx(100), 4);
    EXPECT_EQ(f.block->CalcXWidth(0), DBL_MAX);
}

// Counter-clockwise and scatter charts put volume on the horizontal axis, drawn at
// L + R - CalcXPosOfValue(v, max, min); the value under a pixel comes back within a pixel
// and a half.
TEST(SpecialCoordsX, ValueAxisPixelsComeBackToTheirValues)
{
    for (int log : {0, 1})
        for (int invert : {0, 1})
            for (double min : {1000.0, 0.5}) {
                SpecialCoordsBlock f;
                f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
                CCalcBlock& b = *f.block;
                b.m_bLogScale = log;
                b.m_bInvertScale = invert;
                b.m_dVolMax = 5000.0;
                b.m_dVolMin = min;
                int previous = invert ? INT_MAX : INT_MIN;
                for (double v : {min, min * 1.3, 2500.0, 4999.0, 5000.0}) {
                    const int x = b.m_rcBlock.left + b.m_rcBlock.right - b.CalcXPosOfValue(v, 5000.0, min);
                    const double back = b.CalcXValOfPos(x);
                    // A pixel and a half of the drawn span (179 pixels) as a value: the
                    // forward mapping truncates toward its own left, the mirror away from it.
                    const double pixel = log ? back * 0.2 : 1.5 * (5000.0 - min) / 179;
                    EXPECT_NEAR(back, v, pixel) << log << invert << " " << min << " " << v;
                    EXPECT_TRUE(invert ? x <= previous : x >= previous) << "larger volumes lie to the right";
                    previous = x;
                }
            }
    // A minimum below 1 scales the whole range by 10 before the transform: 0.5..2 is drawn
    // as 5..20, so 1 lies in the middle.
    SpecialCoordsBlock f;
    f.block->m_bLogScale = 1;
    EXPECT_EQ(f.block->CalcXPosOfValue(1.0, 2.0, 0.5), f.block->CalcXPosOfValue(10.0, 20.0, 5.0));
    EXPECT_NEAR(f.block->CalcXPosOfValue(1.0, 2.0, 0.5), 40 + 100, 1);
    EXPECT_EQ(f.block->CalcXPosOfValue(DBL_MAX, 2.0, 0.5), -1);
    // No object or no volume range: no value.
    EXPECT_EQ(f.block->CalcXValOfPos(100), DBL_MAX);
    f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
    EXPECT_EQ(f.block->CalcXValOfPos(100), DBL_MAX);
}

// Heights below a 20-pixel title: 180 pixels, 90 % (in single precision) of them for data.
TEST(SpecialCoordsY, ValuesInTheirRanges)
{
    SpecialCoordsBlock f;
    CCalcBlock& b = *f.block;
    b.m_nTopMargin = 20;
    const struct {
        const char* what;
        int log, invert;
        double value, max, min;
        int bottom, expected;
    } cases[] = {
        {"the maximum lies 5 % of the height below the title", 0, 0, 110, 110, 100, 0, 39},
        {"bottom-aligned, 10 % below", 0, 0, 110, 110, 100, 1, 48},
        {"the minimum truncates to the 170th row", 0, 0, 100, 110, 100, 0, 200},
        {"the middle", 0, 0, 105, 110, 100, 0, 120},
        {"the middle, bottom-aligned", 0, 0, 105, 110, 100, 1, 129},
        {"upside down the maximum lies at the bottom", 0, 1, 110, 110, 100, 0, 200},
        {"upside down the spare share is split, bottom-aligned or not", 0, 1, 110, 110, 100, 1, 200},
        {"no value", 0, 0, DBL_MAX, 110, 100, 0, -1},
        {"a flat range", 0, 0, 105, 105, 105, 0, -1},
    };
    for (const auto& c : cases) {
        b.m_bLogScale = c.log;
        b.m_bInvertScale = c.invert;
        EXPECT_EQ(b.CalcYPosInRange(c.value, c.max, c.min, c.bottom), c.expected) << c.what;
    }
    // On the log scale 0.5..2 is drawn as 5..20: 1 in the middle.
    b.m_bLogScale = 1;
    b.m_bInvertScale = 0;
    EXPECT_EQ(b.CalcYPosInRange(1.0, 2.0, 0.5, 0), b.CalcYPosInRange(10.0, 20.0, 5.0, 0));
    EXPECT_NEAR(b.CalcYPosInRange(1.0, 2.0, 0.5, 0), 120, 1);
}

// Which range a block's values are drawn on: the price range, the left (volume) axis
// bottom-aligned, a cycle chart's indicator range, or an object's own range merged with its
// namesakes; each case puts the top of the range it should use at its top row.
TEST(SpecialCoordsY, TheRangeOfTheFirstObjectAndOfEachObject)
{
    const struct {
        const char* what;
        ENPriceKindType kind;
        int compareBase, firstScale;
        double top;
        int expected;
        double readBack;
    } blockRanges[] = {
        {"price scale: the price range", 11, 0, 0, 110, 39, 110},
        {"left scale: the left range, bottom-aligned", 11, 0, 1, 1000, 48, 1000},
        {"cycle chart: the indicator range", 17, 0, 0, 50, 39, 50},
        // Its left axis is read by CalcLeftYVal: CalcYVal keeps to the indicator range, 9
        // of its 161 drawn rows below its top.
        {"cycle chart, left scale: the left range", 17, 0, 1, 1000, 48, 50 - 9 * 100.0 / 161},
        {"cycle chart on another base: the price range", 17, 1, 0, 110, 39, 110},
    };
    for (const auto& c : blockRanges) {
        SpecialCoordsBlock f;
        CCalcBlock& b = *f.block;
        b.m_nTopMargin = 20;
        b.m_nPriceKind = c.kind;
        b.m_nCompareBaseType = c.compareBase;
        b.m_dYMax = 110, b.m_dYMin = 100;
        b.m_dLeftYMax = 1000, b.m_dLeftYMin = 0;
        b.m_dIndMax = 50, b.m_dIndMin = -50;
        f.Add(OBJECT_KIND_PRICE, c.firstScale);
        EXPECT_EQ(b.CalcYPos(c.top), c.expected) << c.what;
        // Read back within a pixel of the widest range, far from the other ranges' tops.
        EXPECT_NEAR(b.CalcYVal(c.expected - b.m_rcBlock.top), c.readBack, 1000.0 / 161) << c.what;
    }

    SpecialCoordsBlock f;
    CCalcBlock& b = *f.block;
    b.m_nTopMargin = 20;
    EXPECT_EQ(b.CalcYPosOfObj(100, nullptr), -1) << "an empty block";
    EXPECT_EQ(b.CalcYVal(50), DBL_MAX) << "an empty block";
    b.m_dYMax = 110, b.m_dYMin = 100;
    b.m_dLeftYMax = 1000, b.m_dLeftYMin = 0;
    f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
    CObjectIndex* volume = f.Add(OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    CObjectIndex* rsi = f.Add(OBJECT_KIND_INDICATOR, 4, QStringLiteral("RSI"));
    CObjectIndex* rsiTwin = f.Add(OBJECT_KIND_INDICATOR, 4, QStringLiteral("RSI"));
    CObjectIndex* other = f.Add(OBJECT_KIND_INDICATOR, 4, QStringLiteral("MACD"));
    rsi->SetObjMaxValue(80), rsi->SetObjMinValue(20);
    rsiTwin->SetObjMaxValue(90), rsiTwin->SetObjMinValue(30);
    other->SetObjMaxValue(500), other->SetObjMinValue(-500);
    EXPECT_EQ(b.CalcYPosOfObj(110, nullptr), 39) << "the first object: the price range";
    volume->SetObjMaxValue(2000), volume->SetObjMinValue(0);
    EXPECT_EQ(b.CalcYPosOfObj(1000, volume), 120) << "the left range needs a left-scale first object";
    EXPECT_EQ(b.CalcYPosOfObj(90, rsi), 39) << "its own range widened by its namesake's";
    EXPECT_EQ(b.CalcYPosOfObj(20, rsi), 200);
    other->SetObjMinValue(500);
    EXPECT_EQ(b.CalcYPosOfObj(500, other), (10 + 210) / 2) << "a flat range: the middle";
    EXPECT_EQ(b.CalcYPosOfObj(DBL_MAX, rsi), -1);
}

// Every scale, straight or upside down, linear or logarithmic, reads a drawn value back
// within a pixel and a half; unset ranges read nothing and a block without height its maximum.
TEST(SpecialCoordsY, PixelsComeBackToTheirValues)
{
    for (int scale : {0, 1})
        for (int log : {0, 1})
            for (int invert : {0, 1}) {
                SpecialCoordsBlock f;
                CCalcBlock& b = *f.block;
                b.m_nTopMargin = 20;
                b.m_bLogScale = log;
                b.m_bInvertScale = invert;
                b.m_dYMax = 2000, b.m_dYMin = 0.5;
                b.m_dLeftYMax = 2000, b.m_dLeftYMin = 0.5;
                f.Add(OBJECT_KIND_PRICE, scale);
                for (double v : {0.5, 0.8, 3.0, 42.0, 999.0, 1999.0, 2000.0}) {
                    const int y = b.CalcYPos(v);
                    const double back = b.CalcYVal(y - b.m_rcBlock.top);
                    // A pixel and a half of the 161 drawn as a value: the rows truncate
                    // toward the top, upside down toward the other end of the scale.
                    const double pixel = log ? back * 0.1 : 1.5 * (2000 - 0.5) / 161;
                    EXPECT_NEAR(back, v, pixel) << "scale " << scale << " log " << log << " invert " << invert << " " << v;
                }
            }

    SpecialCoordsBlock f;
    CCalcBlock& b = *f.block;
    f.Add(OBJECT_KIND_PRICE, 0);
    EXPECT_EQ(b.CalcYVal(50), DBL_MAX) << "unset range";
    b.m_dYMax = 110;
    EXPECT_EQ(b.CalcYVal(50), DBL_MAX) << "unset minimum";
    b.m_dYMin = 100;
    b.m_rcBlock = CRect(40, 10, 240, 10);
    EXPECT_EQ(b.CalcYVal(0), 110.0) << "no height: the maximum";
    // A cycle chart reads its indicator range whatever its first object's scale.
    SpecialCoordsBlock cycle;
    cycle.block->m_nPriceKind = 17;
    cycle.block->m_dIndMax = 50, cycle.block->m_dIndMin = -50;
    cycle.block->m_dLeftYMax = 1000, cycle.block->m_dLeftYMin = 0;
    cycle.Add(OBJECT_KIND_PRICE, 1);
    EXPECT_DOUBLE_EQ(cycle.block->CalcYVal(10), 50.0);
}

// A point-and-figure column's date-time under a value: the time its boxes reached the value,
// kept per box as value x 100; only intraday, inside the column.
TEST(SpecialCoordsX, TheTimeAColumnReachedABox)
{
    constexpr double kColumnTime = 20261218150000;
    const struct {
        const char* what;
        int period;
        double open, close, low;
        std::vector<double> boxes;
        double value, expected;
    } cases[] = {
        {"falling: the first box at or below the value", 2, 1300, 1000, 1000, {1300, 1200, 1100, 1000}, 11.5, 3},
        {"falling: a value on a box", 2, 1300, 1000, 1000, {1300, 1200, 1100, 1000}, 12, 2},
        {"falling: the first box needs no box before it", 2, 1300, 1000, 1000, {1300, 1200, 1100, 1000}, 13, 1},
        {"rising: the first box at or above the value", 2, 1000, 1300, 1000, {1000, 1100, 1200, 1300}, 11.5, 3},
        {"rising: after a missing box", 2, 1000, 1300, 1000, {1000, DBL_MAX, 1200, 1300}, 10.5, 3},
        {"outside the column: the column's time", 2, 1300, 1000, 1000, {1300, 1200, 1100, 1000}, 9, kColumnTime},
        {"a daily pane: the column's time", 4, 1300, 1000, 1000, {1300, 1200, 1100, 1000}, 11.5, kColumnTime},
        {"a column whose low is 0: the column's time", 2, 1300, 1000, 0, {1300, 1200, 1100, 1000}, 11.5, kColumnTime},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        f.pane.SetPacketPeriodType(c.period);
        CPacketMemory* series = f.pane.CreatePacketType(7, PST_OHLCV_EXTRA);
        tagPacketCoreData column;
        column.dDateTime = kColumnTime;
        column.dOpen = c.open;
        column.dClose = c.close;
        column.dHigh = std::max(c.open, c.close);
        column.dLow = c.low;
        series->AddBasic(column);
        for (size_t i = 0; i < c.boxes.size(); ++i)
            f.pane.AddPNFPacketDTValue(0, double(i + 1), c.boxes[i]);
        EXPECT_EQ(f.block->CalcPNFBoxTime(0, c.value), c.expected) << c.what;
    }
    SpecialCoordsBlock empty;
    EXPECT_EQ(empty.block->CalcPNFBoxTime(0, 10), DBL_MAX) << "no series";
}

} // namespace

// The close-line chart drawn offscreen: its colour by the side of the previous close and
// the day, the exact switch at the previous close, the effects beneath, and what it keeps for
// the real-time extension.
#include "LinePaintFixture.h"

#include "BuildPaths.h"
#include "GoldenImage.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kDottedBlack = 0x000000;

// A segment from 90 to 110 around a previous close of 100, after a first segment that
// selects the pen of the side it starts on: one row above the close's level shows the up
// colour only, one row below the down colour only, whichever way the line crosses.
TEST(CloseLine, SwitchesColourExactlyAtThePreviousClose)
{
    const struct {
        const char* name;
        std::vector<double> closes;
    } cases[] = {
        {"rising through it", {95, 90, 110}},
        {"falling through it", {105, 110, 90}},
    };
    for (const auto& c : cases) {
        LineBlock f(c.closes, 40.0);
        f.pane.SetPrevClose(100);
        f.block().DrawCloseLineChart(f.price, 0);
        const int yPrev = LineBlock::Row(100);
        const QString above = f.canvas.Row(yPrev - 1, kUpColour);
        const QString below = f.canvas.Row(yPrev + 1, kDnColour);
        EXPECT_TRUE(above.contains(QLatin1Char('#'))) << c.name;
        EXPECT_TRUE(below.contains(QLatin1Char('#'))) << c.name;
        EXPECT_FALSE(f.canvas.Row(yPrev - 1, kDnColour).contains(QLatin1Char('#'))) << c.name;
        EXPECT_FALSE(f.canvas.Row(yPrev + 1, kUpColour).contains(QLatin1Char('#'))) << c.name;
        EXPECT_EQ(f.canvas.Row(yPrev - 1, kLineColour).count(QLatin1Char('#')), 0) << c.name;
        // The dotted previous-close line crosses the block, in the background's inverse.
        const QString dots = f.canvas.Row(yPrev, kDottedBlack);
        EXPECT_GT(dots.mid(10, 120).count(QLatin1Char('#')), 30) << c.name;
        EXPECT_EQ(dots.left(10).count(QLatin1Char('#')) + dots.mid(130).count(QLatin1Char('#')), 0) << c.name;
    }
}

// Flat runs at 120 and 80 joined by slopes; the probes sit on the flat runs, left and right of
// the middle of the run from bar 2 to bar 3.
TEST(CloseLine, ColouredBySideOnlyFromTheLastDayAndWithThePreviousCloseInView)
{
    const std::vector<double> closes{120, 120, 80, 80, 120, 120};
    const struct {
        const char* name;
        int period, dayStart;
        double prevClose;
        const char* colours; // at the run before the fall, the two halves of the low run, the last run
    } cases[] = {
        {"no previous close", 4, -1, DBL_MAX, "LLLL"},
        {"daily, the previous close in view", 4, -1, 100, "UDDU"},
        {"daily, the previous close above every value", 4, -1, 130, "DDDD"},
        {"daily, the previous close below every value", 4, -1, 70, "UUUU"},
        {"intraday, today begins at bar 3: coloured from the middle of the segment into it", 2, 3, 100, "LLDU"},
        {"intraday, today begins in view but the previous close above every value", 2, 3, 130, "LLLL"},
        {"intraday, the view starts inside today, the previous close above", 2, 0, 130, "DDDD"},
    };
    for (const auto& c : cases) {
        LineBlock f(closes);
        f.pane.SetPacketPeriodType(c.period);
        if (c.dayStart >= 0)
            f.pane.AddDateChange(c.dayStart, 20260101.0);
        f.pane.SetPrevClose(c.prevClose);
        f.block().DrawCloseLineChart(f.price, 0);
        auto letter = [&](int x, double v) {
            const COLORREF p = f.canvas.At(x, LineBlock::Row(v));
            return p == kLineColour ? 'L' : p == kUpColour ? 'U' : p == kDnColour ? 'D' : '?';
        };
        const QString seen = QString(QLatin1Char(letter(30, 120))) + QLatin1Char(letter(65, 80)) +
                             QLatin1Char(letter(75, 80)) + QLatin1Char(letter(110, 120));
        EXPECT_EQ(seen, QString::fromLatin1(c.colours)) << c.name;
        int dottedRows = 0;
        for (int row = 10; row < 110; ++row)
            dottedRows += f.canvas.Row(row, kDottedBlack).contains(QLatin1Char('#')) ? 1 : 0;
        EXPECT_EQ(dottedRows, c.prevClose == DBL_MAX ? 0 : 1) << c.name << ": the dotted previous-close line";
        if (c.prevClose != DBL_MAX) {
            EXPECT_TRUE(f.canvas.Row(LineBlock::Row(c.prevClose), kDottedBlack).contains(QLatin1Char('#'))) << c.name;
        }
    }

    // A value exactly on the previous close keeps the colour of the segment before it: the
    // fall from 120 to 100 stays in the up colour, the fall on from 100 below it is down.
    LineBlock f({120, 120, 100, 80, 80});
    f.pane.SetPrevClose(100);
    f.block().DrawCloseLineChart(f.price, 0);
    EXPECT_EQ(f.canvas.At(50, LineBlock::Row(110)), kUpColour);
    EXPECT_EQ(f.canvas.At(70, LineBlock::Row(90)), kDnColour);
}

// The Y pixels of the last segment drawn stay for the real-time extension; the weight
// positions continue the line level; one bar is a dash at the middle; a hidden element
// leaves the block as it was.
TEST(CloseLine, KeepsTheLastSegmentRunsOnLevelAndDrawsOneBarAsADash)
{
    LineBlock f({100, 110, 120});
    f.block().DrawCloseLineChart(f.price, 0);
    EXPECT_EQ(f.block().m_nMarkFirst1, LineBlock::Row(110));
    EXPECT_EQ(f.block().m_nMarkCount1, LineBlock::Row(120));
    EXPECT_EQ(f.block().m_nMarkCount2, 10000) << "the second pair is not the close line's";

    LineBlock weighted({100, 110, 120});
    weighted.pane.SetWeightDataSize(2);
    Recording run(weighted.block());
    weighted.block().DrawCloseLineChart(weighted.price, 0);
    const QList<PaintRecord> lines = run.SolidLines();
    ASSERT_EQ(lines.size(), 4);
    for (int k : {2, 3}) {
        EXPECT_EQ(lines[k].points[0], QPoint(weighted.Centre(k), LineBlock::Row(120))) << k;
        EXPECT_EQ(lines[k].points[1], QPoint(weighted.Centre(k + 1), LineBlock::Row(120))) << k;
    }
    EXPECT_EQ(weighted.block().m_nMarkFirst1, LineBlock::Row(120));
    EXPECT_EQ(weighted.block().m_nMarkCount1, LineBlock::Row(120));

    // An empty close cuts the line on both sides; it starts again at its own bars.
    LineBlock gap({100, 110, 120, 130});
    gap.Empty(1, PDT_CLOSE);
    Recording gapRun(gap.block());
    gap.block().DrawCloseLineChart(gap.price, 0);
    ASSERT_EQ(gapRun.SolidLines().size(), 1);
    EXPECT_EQ(gapRun.SolidLines()[0].points[0], QPoint(gap.Centre(2), LineBlock::Row(120)));

    LineBlock one({100});
    one.block().DrawCloseLineChart(one.price, 0);
    const int middle = (10 + 110) / 2;
    const int dash = int(one.block().CalcXWidth(0));
    const QString dashRow = QString(10, QLatin1Char('.')) + QString(dash, QLatin1Char('#'))
                            + QString(one.canvas.image.width() - 10 - dash, QLatin1Char('.'));
    EXPECT_EQ(one.canvas.Row(middle, kLineColour), dashRow);
    EXPECT_EQ(one.block().m_nMarkFirst1, middle);
    EXPECT_EQ(one.block().m_nMarkCount1, middle);

    LineBlock hidden({95, 90, 110});
    hidden.element->SetLineStyle(5);
    hidden.pane.SetPrevClose(100);
    hidden.pane.SetLineEffectType(0);
    hidden.block().DrawCloseLineChart(hidden.price, 1);
    EXPECT_EQ(hidden.canvas.Count(kWhite), hidden.canvas.image.width() * hidden.canvas.image.height());
    EXPECT_EQ(hidden.block().m_nMarkCount1, 10000);

    // A line colour equal to the background is drawn inverted; up and down never are.
    LineBlock white({100, 110, 120});
    white.element->SetLineColor(kWhite);
    white.block().DrawCloseLineChart(white.price, 0);
    EXPECT_EQ(white.canvas.At(30, LineBlock::Row(105)), kDottedBlack);
}

// The effect lies beneath the line only for weights above 3 on bars wider than 0.1 pixel:
// a grey halo, a shadow moved right and down, or an outline.
TEST(CloseLine, EffectsBeneathHeavyLinesOnly)
{
    const struct {
        const char* name;
        int type, weight;
        double barWidth;
        int width; // of the effect pen, 0 for none
        COLORREF colour;
        QPoint offset;
    } cases[] = {
        {"halo", 0, 4, 19, 10, RGB(127, 127, 127), {0, 0}},
        {"shadow", 1, 4, 19, 4, 0x00C0C0, {2, 4}},
        {"shadow of a weight 5", 1, 5, 19, 5, 0x00C0C0, {2, 4}},
        {"outline of a thin pen", 2, 4, 19, 6, 0x00C0C0, {0, 0}},
        {"outline of a heavy pen", 2, 6, 19, 10, 0x00C0C0, {0, 0}},
        {"another type", 7, 4, 19, 6, 0x00C0C0, {0, 0}},
        {"weight 3", 0, 3, 19, 0, 0, {}},
        {"bars of 0.1 pixel", 0, 4, 0.1, 0, 0, {}},
        {"no effect", -1, 4, 19, 0, 0, {}},
    };
    for (const auto& c : cases) {
        LineBlock f({100, 110, 120});
        f.element->SetLineWeight(c.weight);
        f.pane.SetLineEffectType(c.type);
        f.pane.SetLineEffectColor(0x00C0C0);
        f.block().m_dBarWidth = c.barWidth;
        Recording run(f.block());
        f.block().DrawCloseLineChart(f.price, 0);
        const QList<PaintRecord> lines = run.SolidLines();
        ASSERT_FALSE(lines.isEmpty()) << c.name;
        if (c.width == 0) {
            EXPECT_EQ(lines.size(), 2) << c.name;
            EXPECT_EQ(PenColour(lines[0]), kLineColour) << c.name;
            continue;
        }
        ASSERT_EQ(lines.size(), 4) << c.name;
        EXPECT_EQ(lines[0].pen.width(), c.width) << c.name;
        EXPECT_EQ(PenColour(lines[0]), c.colour) << c.name;
        EXPECT_FALSE(lines[0].clipped) << c.name << ": the effect is not clipped to the block";
        EXPECT_EQ(lines[0].points[0] - lines[2].points[0], c.offset) << c.name;
        EXPECT_EQ(lines[2].pen.width(), c.weight) << c.name;
    }
}

// The split line with each effect, on white: a small picture per effect, stacked.
TEST(CloseLine, SplitLineWithEffectsLooksLikeTheGoldenPicture)
{
    QImage picture(10 + 6 * 18 + 10, 3 * 120, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter stack(&picture);
    for (int effect = 0; effect < 3; ++effect) {
        LineBlock f({95, 110, 90, 104, 120, 98}, 18.0);
        f.element->SetLineWeight(4);
        f.pane.SetPrevClose(100);
        f.pane.SetLineEffectType(effect);
        f.pane.SetLineEffectColor(0x60A0E0);
        f.block().DrawCloseLineChart(f.price, 0);
        stack.drawImage(0, 120 * effect, f.canvas.Done());
    }
    stack.end();
    EXPECT_EQ(GoldenMismatch(picture, SourceFile(QStringLiteral("golden/close-line-effects.png")), 8), QString());
}

// In the CandleVolume layout each continuing segment is recorded with the pane under the
// relative index of its first bar, and the list starts afresh.
TEST(CloseLine, CandleVolumeSegmentRectangles)
{
    LineBlock f({100, 110, 120});
    f.pane.CalculateVolCandle();
    f.pane.SetVolumeCandle(7, CRect(1, 1, 2, 2));
    f.block().m_bVolumeCandle = 1;
    f.block().DrawCloseLineChart(f.price, 0);
    const int x1 = f.block().CalcXCenterPos(1, 0);
    const int x2 = f.block().CalcXCenterPos(2, 0);
    EXPECT_EQ(f.pane.GetVolumeCandle(1), CRect(x1, LineBlock::Row(110), x2, LineBlock::Row(120)));
    EXPECT_EQ(f.pane.GetVolumeCandle(0), CRect()) << "the first segment starts the line: not recorded";
    EXPECT_EQ(f.pane.GetVolumeCandle(7), CRect());
}

} // namespace

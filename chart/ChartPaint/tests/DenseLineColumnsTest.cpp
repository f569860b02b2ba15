// An indicator line over a dense view drawn column by column: the picture is the one its
// steps, walked point by point and drawn one by one, give, pixel for pixel.
#include "IndicaPaintFixture.h"

#include "pane/ColumnRunPen.h"
#include "pane/DenseLineWalk.h"

#include "ChartPaint/LineBatch.h"
#include "FormulaCalc/KernelBuilds.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

QImage BlankLinePicture()
{
    QImage picture(600, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// Series of the kinds a dense chart shows, on a scale of 0..100 (a row a unit in the
// fixture's block): slow averages that creep across rows a fraction of a row a bar, jumpy
// oscillators, steps of one to three rows (where whether a step moves more than a row
// depends on where it lies), long flat stretches with spikes, breaks (single points between
// them too), values beyond the scale and far beyond its rows, NaN and infinities, and jumpy
// values on whole units and thirds of one, whose rows' offsets lie on or next to the edges
// between rows.
enum class Series { Creeping, Jumpy, RowSized, FlatWithSpikes, Broken, Beyond, Odd, OnEdges };

std::vector<double> MakeDenseSeries(Series kind, int bars, std::mt19937& random)
{
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> values;
    double v = 20.0 + 60.0 * unit(random);
    int broken = 0; // bars of the break under way left
    for (int i = 0; i < bars; ++i) {
        switch (kind) {
        case Series::Creeping:
            v = std::clamp(v + 0.25 * normal(random), 1.0, 99.0);
            break;
        case Series::Jumpy:
            v = std::clamp(v + 9.0 * normal(random), 0.0, 100.0);
            break;
        case Series::RowSized:
            v = std::clamp(v + (1.0 + 2.0 * unit(random)) * (unit(random) < 0.5 ? -1.0 : 1.0), 0.0, 100.0);
            break;
        case Series::FlatWithSpikes:
            if (unit(random) < 0.01)
                v = 100.0 * unit(random);
            break;
        case Series::Broken:
            v = std::clamp(v + 0.6 * normal(random), 1.0, 99.0);
            break;
        case Series::Beyond:
            v += 6.0 * normal(random);
            if (unit(random) < 0.002)
                v = unit(random) < 0.5 ? -1e6 : 1e6;
            else if (std::fabs(v) > 1e3)
                v = 50.0;
            break;
        case Series::Odd:
            // Stretches that creep under a row a bar, and others that do not.
            v = std::clamp(v + (i / 400 % 2 == 0 ? 0.8 : 0.1) * normal(random), 1.0, 99.0);
            break;
        case Series::OnEdges:
            v = std::clamp(v + 4.0 * normal(random), 0.0, 100.0);
            break;
        }
        double value = kind == Series::OnEdges ? std::round(v * 3.0) / 3.0 : v;
        if (kind == Series::Broken) {
            // Breaks of one to forty bars, now and then around a single point.
            if (broken > 0) {
                --broken;
                value = kNoValue;
            } else if (unit(random) < 0.003) {
                broken = 1 + int(random() % 40);
            }
        }
        if (kind == Series::Odd) {
            const double u = unit(random);
            if (u < 0.002)
                value = std::numeric_limits<double>::quiet_NaN();
            else if (u < 0.003)
                value = std::numeric_limits<double>::infinity();
            else if (u < 0.004)
                value = -std::numeric_limits<double>::infinity();
        }
        values.push_back(value);
    }
    return values;
}

struct LineCase {
    const char* name;
    Series series;
    double pitch; // pixels a bar
    Qt::PenStyle style = Qt::SolidLine;
    int weight = 1;
    bool inverted = false;
    bool log = false;
    bool clipped = false;
    double top = 100.0; // the scale's maximum (the block 100 rows high over 0..top)
};

// The line drawn by DrawIndicaLine onto a raster picture (its full redraw).
QImage LineDrawnOnPixels(const LineCase& c, const std::vector<double>& values)
{
    const int bars = int(values.size());
    IndicaBlock drawn(bars, c.pitch);
    drawn.block().m_bInvertScale = c.inverted ? 1 : 0;
    drawn.block().m_bLogScale = c.log ? 1 : 0;
    drawn.object->SetObjMaxValue(c.top);
    QImage picture = BlankLinePicture();
    {
        QPainter painter(&picture);
        if (c.clipped)
            painter.setClipRegion(QRegion(0, 20, 300, 60) + QRegion(150, 60, 440, 45) + QRegion(20, 100, 90, 30));
        drawn.block().m_pDC = &painter;
        CObjectElement* line = drawn.Element(values);
        line->SetLineWeight(c.weight);
        line->SetLineStyle(int(c.style) - 1);
        drawn.block().DrawIndicaLine(drawn.object, line, 0, 0);
        drawn.block().m_pDC = &drawn.painter;
    }
    return picture;
}

// The lines a recording device kept, each drawn on its own (under clip, when not empty).
QImage StepsOneByOne(const IndicaBlock& recorded, const QRegion& clip)
{
    QImage expected = BlankLinePicture();
    QPainter painter(&expected);
    if (!clip.isEmpty())
        painter.setClipRegion(clip);
    for (const PaintRecord& s : recorded.device.records) {
        if (s.kind != PaintRecord::Line)
            continue;
        painter.setPen(s.pen);
        LineBatch batch(&painter);
        batch.MoveTo(s.points[0].x(), s.points[0].y());
        batch.LineTo(s.points[1].x(), s.points[1].y());
    }
    return expected;
}

// The steps the same line gives a recording device (which keeps every line the walk draws),
// each drawn on its own.
QImage LineStepsOneByOne(const LineCase& c, const std::vector<double>& values)
{
    const int bars = int(values.size());
    IndicaBlock recorded(bars, c.pitch);
    recorded.block().m_bInvertScale = c.inverted ? 1 : 0;
    recorded.block().m_bLogScale = c.log ? 1 : 0;
    recorded.object->SetObjMaxValue(c.top);
    CObjectElement* line = recorded.Element(values);
    line->SetLineWeight(c.weight);
    line->SetLineStyle(int(c.style) - 1);
    recorded.block().DrawIndicaLine(recorded.object, line, 0, 0);
    return StepsOneByOne(recorded,
                         c.clipped ? QRegion(0, 20, 300, 60) + QRegion(150, 60, 440, 45) + QRegion(20, 100, 90, 30)
                                   : QRegion());
}

} // namespace

// Random series of every kind, on dense views of 0.01 to 0.1 pixels a bar (10 to 100 bars a
// pixel column) and sparse ones of 0.12 to 0.45 (two to eight), on a scale upright and
// inverted and of other row sizes, under a clip of several rectangles, and with the pens and
// scales that keep the walk point by point (dashed, wide, logarithmic); in the walk's
// baseline build and in its AVX2 build where the processor has one.
TEST(DenseLineColumns, DrawThePixelsOfTheStepsWalkedPointByPointOverRandomDenseSeries)
{
    const LineCase cases[] = {
        {"creeping", Series::Creeping, 0.01},
        {"creeping", Series::Creeping, 0.05, Qt::SolidLine, 1, true},
        {"jumpy", Series::Jumpy, 0.02},
        {"jumpy", Series::Jumpy, 0.1, Qt::SolidLine, 1, true},
        {"row-sized steps", Series::RowSized, 0.03},
        {"row-sized steps", Series::RowSized, 0.01, Qt::SolidLine, 1, true, false, true},
        {"flat with spikes", Series::FlatWithSpikes, 0.02},
        {"flat with spikes", Series::FlatWithSpikes, 0.08, Qt::SolidLine, 1, true},
        {"broken", Series::Broken, 0.02},
        {"broken", Series::Broken, 0.05, Qt::SolidLine, 1, false, false, true},
        {"beyond the scale", Series::Beyond, 0.02},
        {"beyond the scale", Series::Beyond, 0.05, Qt::SolidLine, 1, true},
        {"NaN and infinities", Series::Odd, 0.03},
        {"creeping, clipped", Series::Creeping, 0.02, Qt::SolidLine, 1, false, false, true},
        {"jumpy, clipped", Series::Jumpy, 0.04, Qt::SolidLine, 1, false, false, true},
        {"jumpy, dashed", Series::Jumpy, 0.05, Qt::DashLine},
        {"creeping, dotted, clipped", Series::Creeping, 0.02, Qt::DotLine, 1, false, false, true},
        {"row-sized steps, wide", Series::RowSized, 0.05, Qt::SolidLine, 2},
        {"creeping, logarithmic", Series::Creeping, 0.03, Qt::SolidLine, 1, false, true},
        {"sparse creeping", Series::Creeping, 0.15},
        {"sparse jumpy", Series::Jumpy, 0.3, Qt::SolidLine, 1, true},
        {"sparse row-sized steps", Series::RowSized, 0.12, Qt::SolidLine, 1, false, false, true},
        {"sparse broken", Series::Broken, 0.2},
        {"sparse beyond the scale", Series::Beyond, 0.45},
        {"sparse NaN and infinities", Series::Odd, 0.25, Qt::SolidLine, 1, true},
        {"sparse jumpy, dashed", Series::Jumpy, 0.2, Qt::DashLine},
        {"on the rows' edges", Series::OnEdges, 0.02},
        {"on the rows' edges, rows of 0.3 units", Series::OnEdges, 0.03, Qt::SolidLine, 1, false, false, false, 30.0},
        {"on the rows' edges, rows of 3.7 units", Series::OnEdges, 0.04, Qt::SolidLine, 1, true, false, false, 370.0},
        {"jumpy, rows of 0.7 units", Series::Jumpy, 0.01, Qt::SolidLine, 1, false, false, false, 70.0},
        {"creeping, rows of 1.3 units", Series::Creeping, 0.02, Qt::SolidLine, 1, true, false, false, 130.0},
        {"sparse on the rows' edges", Series::OnEdges, 0.2, Qt::SolidLine, 1, false, false, false, 30.0},
    };
    const bool builds[] = {false, formula::ProcessorRunsWideKernels()};
    for (const bool wide : builds) {
        formula::UseBaselineKernels(!wide);
        std::mt19937 random(20270101);
        for (const LineCase& c : cases) {
            for (int round = 0; round < 3; ++round) {
                const int bars = int(580 / c.pitch) - int(random() % 400);
                const std::vector<double> values = MakeDenseSeries(c.series, bars, random);
                const QImage expected = LineStepsOneByOne(c, values);
                ASSERT_NE(expected, BlankLinePicture()) << c.name;
                EXPECT_TRUE(LineDrawnOnPixels(c, values) == expected)
                    << c.name << ", " << bars << " bars of " << c.pitch << " pixels, round " << round
                    << (wide ? ", wide build" : ", baseline build");
            }
        }
    }
    formula::UseBaselineKernels(false);
}

// The last bar of a pixel column found from the slot the column's right edge falls in equals
// the one found bar by bar, for every bar of views of 0.003 to 3 pixels a bar, with room
// right of the bars or none, and past the last bar (where the bars go on at the bar width).
TEST(DenseLineColumns, AColumnsLastBarIsTheOneFoundBarByBar)
{
    std::mt19937 random(31);
    for (int round = 0; round < 40; ++round) {
        const int bars = 50 + int(random() % 5000);
        const double pitch = std::exp(std::uniform_real_distribution<double>(std::log(0.003), std::log(3.0))(random));
        IndicaBlock fixture(bars, pitch);
        fixture.pane.SetRightSpacePixelSize(int(random() % 3) * int(random() % 40));
        fixture.block().m_rcBlock.right = std::max(2, int(bars * pitch)) + int(random() % 7);
        const CDrawBlock::IndicaCentres centre(fixture.block());
        const int last = bars + int(random() % 30);
        for (int k = 0; k <= last; ++k) {
            const int x = centre(k);
            int expected = k;
            while (expected < last && centre(expected + 1) == x)
                ++expected;
            ASSERT_EQ(centre.ColumnEnd(k, x, last), expected)
                << bars << " bars of " << pitch << " pixels, bar " << k << " of " << last << ", round " << round;
        }
    }
}

// The lines of one block drawn one after another (a ribbon's averages) share their pixel
// columns while the layout stays, and find them afresh when it changes: each draws, on the
// same block, the picture its own steps give on a block of its own. The views change in
// width, room on the right, bar width and the number of values.
TEST(DenseLineColumns, LinesDrawnOneAfterAnotherOnOneBlockDrawTheirOwnSteps)
{
    struct Layout {
        double pitch;
        int right; // the block's right edge
        int room; // pixels right of the last bar
    };
    const auto apply = [](IndicaBlock& fixture, const Layout& view) {
        fixture.block().m_dBarWidth = view.pitch;
        fixture.block().m_rcBlock.right = view.right;
        fixture.pane.SetRightSpacePixelSize(view.room);
    };
    std::mt19937 random(2027);
    const int bars = 4000;
    IndicaBlock drawn(bars, 0.14);
    for (int round = 0; round < 24; ++round) {
        Layout view{0.14, 560, 0};
        if (round % 3 != 0) {
            view.pitch = std::uniform_real_distribution<double>(0.12, 0.45)(random);
            view.right = 200 + int(random() % 390);
            view.room = int(random() % 2) * int(random() % 50);
        }
        apply(drawn, view);
        const int count = bars - int(random() % 3) * int(random() % 1500);
        const Series kinds[] = {Series::Creeping, Series::Jumpy, Series::Broken, Series::RowSized};
        std::vector<double> values = MakeDenseSeries(kinds[round % 4], count, random);
        for (int line = 0; line < 3; ++line) {
            for (double& v : values)
                v = std::clamp(v + (line == 0 ? 0.0 : 1.5), 0.0, 100.0);
            IndicaBlock recorded(bars, 0.14);
            apply(recorded, view);
            CObjectElement* alone = recorded.Element(values);
            recorded.block().DrawIndicaLine(recorded.object, alone, 0, 0);
            const QImage expected = StepsOneByOne(recorded, QRegion());
            ASSERT_NE(expected, BlankLinePicture());
            QImage picture = BlankLinePicture();
            {
                QPainter painter(&picture);
                drawn.block().m_pDC = &painter;
                drawn.block().DrawIndicaLine(drawn.object, drawn.Element(values), 0, 0);
                drawn.block().m_pDC = &drawn.painter;
            }
            EXPECT_TRUE(picture == expected) << "round " << round << ", line " << line << ", " << count
                                             << " values, " << view.pitch << " pixels a bar, right edge "
                                             << view.right << ", room " << view.room;
        }
    }
}

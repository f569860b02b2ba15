// An indicator line over a dense view drawn column by column: the picture is the one its
// steps, walked point by point and drawn one by one, give, pixel for pixel.
#include "IndicaPaintFixture.h"

#include "pane/ColumnRunPen.h"
#include "pane/DenseLineWalk.h"

#include "ChartPaint/LineBatch.h"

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
// them too), values beyond the scale and far beyond its rows, NaN and infinities.
enum class Series { Creeping, Jumpy, RowSized, FlatWithSpikes, Broken, Beyond, Odd };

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
            v = std::clamp(v + 0.8 * normal(random), 1.0, 99.0);
            break;
        }
        double value = v;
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
};

// The line drawn by DrawIndicaLine onto a raster picture (its full redraw).
QImage LineDrawnOnPixels(const LineCase& c, const std::vector<double>& values)
{
    const int bars = int(values.size());
    IndicaBlock drawn(bars, c.pitch);
    drawn.block().m_bInvertScale = c.inverted ? 1 : 0;
    drawn.block().m_bLogScale = c.log ? 1 : 0;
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

// The steps the same line gives a recording device (which keeps every line the walk draws),
// each drawn on its own.
QImage LineStepsOneByOne(const LineCase& c, const std::vector<double>& values)
{
    const int bars = int(values.size());
    IndicaBlock recorded(bars, c.pitch);
    recorded.block().m_bInvertScale = c.inverted ? 1 : 0;
    recorded.block().m_bLogScale = c.log ? 1 : 0;
    CObjectElement* line = recorded.Element(values);
    line->SetLineWeight(c.weight);
    line->SetLineStyle(int(c.style) - 1);
    recorded.block().DrawIndicaLine(recorded.object, line, 0, 0);
    QImage expected = BlankLinePicture();
    QPainter painter(&expected);
    if (c.clipped)
        painter.setClipRegion(QRegion(0, 20, 300, 60) + QRegion(150, 60, 440, 45) + QRegion(20, 100, 90, 30));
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

} // namespace

// Random series of every kind, on dense views of 0.01 to 0.1 pixels a bar (10 to 100 bars a
// pixel column) and sparse ones of 0.12 to 0.45 (two to eight), on a scale upright and
// inverted, under a clip of several rectangles, and with the pens and scales that keep the
// walk point by point (dashed, wide, logarithmic).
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
    };
    std::mt19937 random(20270101);
    for (const LineCase& c : cases) {
        for (int round = 0; round < 3; ++round) {
            const int bars = int(580 / c.pitch) - int(random() % 400);
            const std::vector<double> values = MakeDenseSeries(c.series, bars, random);
            const QImage expected = LineStepsOneByOne(c, values);
            ASSERT_NE(expected, BlankLinePicture()) << c.name;
            EXPECT_TRUE(LineDrawnOnPixels(c, values) == expected)
                << c.name << ", " << bars << " bars of " << c.pitch << " pixels, round " << round;
        }
    }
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

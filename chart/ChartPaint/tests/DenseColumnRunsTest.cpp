// A dense chart's thin bars and lines gathered into pixel-column runs (ColumnRuns,
// ColumnRunPen) and written straight into the picture draw the same pixels as each bar and
// step drawn on its own by the painter.
#include "pane/ColumnRunPen.h"

#include "ChartPaint/LineBatch.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <random>

namespace {

const QColor kColours[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0)};

// What a renderer gives its batch for one series: thin bars (a column, two rows and a colour
// set each; several bars to a column) and a line through a value per bar, its steps in that
// column or to the next, broken now and then.
struct DenseSeries {
    struct Bar {
        int x, from, to, colour;
    };
    std::vector<Bar> bars;
    struct Step {
        bool move;
        int x, y;
    };
    std::vector<Step> line;
};

DenseSeries MakeSeries(unsigned seed, int width, int height, int perColumn)
{
    std::mt19937 random(seed);
    DenseSeries s;
    int y = height / 2;
    for (int k = 0; k < width * perColumn; ++k) {
        const int x = 2 + k / perColumn;
        const int top = int(random() % unsigned(height)), length = int(random() % 9) - 4;
        s.bars.push_back({x, top, std::clamp(top + length, 0, height - 1), int(random() % 3)});
        const int r = int(random() % 100);
        y = std::clamp(y + (r < 70 ? int(random() % 3) - 1 : int(random() % 31) - 15), 0, height - 1);
        // The line starts with a move, as a renderer's does.
        s.line.push_back({k == 0 || random() % 61 == 0, x, y});
    }
    return s;
}

// The bars as the renderers draw them without gathering: each bar's pen selected, its line
// given to the batch.
void PlainBars(QPainter& p, const DenseSeries& s)
{
    LineBatch lines(&p);
    for (const auto& bar : s.bars) {
        p.setPen(QPen(kColours[bar.colour], 0));
        lines.Line(bar.x, bar.from, bar.x, bar.to);
    }
    lines.Flush();
}

void GatheredBars(QPainter& p, const DenseSeries& s)
{
    p.setPen(QPen(kColours[0], 0));
    LineBatch lines(&p);
    ColumnRuns runs(lines);
    for (const auto& bar : s.bars)
        runs.AddLine(bar.x, bar.from, bar.to, bar.colour, &kColours[bar.colour]);
    runs.Emit();
    lines.Flush();
}

template <typename Pen>
void Line(Pen& pen, const DenseSeries& s)
{
    for (const auto& step : s.line) {
        if (step.move)
            pen.MoveTo(step.x, step.y);
        else
            pen.LineTo(step.x, step.y);
    }
}

enum class Drawn { Bars, Line };

// The drawing on a picture the painter writes straight into (32 bits) or on one it draws
// itself (24 bits: no direct writes, every line on its own).
QImage Draw(const DenseSeries& s, Drawn drawn, bool gathered, bool direct, int width, int height)
{
    QImage image(width, height, direct ? QImage::Format_RGB32 : QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setClipRect(QRect(3, 1, width - 9, height - 3));
    if (drawn == Drawn::Bars) {
        gathered ? GatheredBars(p, s) : PlainBars(p, s);
    } else {
        p.setPen(QPen(kColours[1], 0));
        LineBatch lines(&p);
        EXPECT_EQ(lines.Direct(), direct);
        if (gathered) {
            ColumnRunPen pen(lines);
            Line(pen, s);
            pen.Flush();
        } else {
            Line(lines, s);
            lines.Flush();
        }
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(DenseColumnRuns, GatheredBarsAndLinesDrawThePixelsOfEachDrawnOnItsOwn)
{
    const struct {
        const char* name;
        unsigned seed;
        int width, height, perColumn;
        Drawn drawn;
    } cases[] = {
        {"bars, a bar a column", 11, 120, 60, 1, Drawn::Bars},
        {"bars, six to a column", 12, 120, 60, 6, Drawn::Bars},
        {"bars, sixty-five to a column", 13, 80, 90, 65, Drawn::Bars},
        {"a line, a point a column", 14, 120, 60, 1, Drawn::Line},
        {"a line, six points to a column", 15, 120, 60, 6, Drawn::Line},
        {"a line, sixty-five points to a column", 16, 80, 90, 65, Drawn::Line},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DenseSeries s = MakeSeries(c.seed, c.width, c.height, c.perColumn);
        const QImage plain = Draw(s, c.drawn, false, false, c.width, c.height);
        QImage blank(c.width, c.height, QImage::Format_RGB32);
        blank.fill(Qt::white);
        EXPECT_GT(DifferentPixels(plain, blank), c.width); // something drew
        EXPECT_EQ(DifferentPixels(Draw(s, c.drawn, true, true, c.width, c.height), plain), 0);
        EXPECT_EQ(DifferentPixels(Draw(s, c.drawn, false, true, c.width, c.height), plain), 0);
        // Where the painter draws itself nothing is gathered: the same pixels again.
        EXPECT_EQ(DifferentPixels(Draw(s, c.drawn, true, false, c.width, c.height), plain), 0);
    }
}

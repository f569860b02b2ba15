// A dense line's vertical steps in one pixel column written as one line: the picture is the
// one the steps drawn one by one give, pixel for pixel.
#include "IndicaPaintFixture.h"

#include "pane/ColumnLines.h"

#include "ChartPaint/LineBatch.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

QImage WhitePicture()
{
    QImage picture(600, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// A walk of a line over x..: each step stays on its column (most of them, as the bars of a
// dense chart do) or moves on a pixel or several, now and then lifting the pen; the walk
// wraps round to the left edge so that it stays in the picture.
struct Step {
    bool move;
    QPoint to;
};

std::vector<Step> RandomWalk(std::mt19937& random, int steps, bool backwards)
{
    std::vector<Step> walk;
    int x = 5, y = 100;
    walk.push_back({true, QPoint(x, y)});
    for (int i = 0; i < steps; ++i) {
        const int kind = int(random() % 10);
        if (kind < 6) {
            y += int(random() % 21) - 10;
        } else if (kind < 8) {
            x += 1;
            y += int(random() % 41) - 20;
        } else if (kind < 9) {
            x += backwards ? int(random() % 9) - 4 : int(random() % 4);
            y += int(random() % 7) - 3;
        } else {
            // The pen lifted and put down a few pixels on.
            x += int(random() % 5);
            y = int(random() % 200);
        }
        y = std::clamp(y, -30, 230);
        if (x > 590)
            x = 5;
        walk.push_back({kind == 9, QPoint(x, y)});
    }
    return walk;
}

template <class Lines>
void Draw(Lines& lines, const std::vector<Step>& walk)
{
    for (const Step& s : walk) {
        if (s.move)
            lines.MoveTo(s.to.x(), s.to.y());
        else
            lines.LineTo(s.to.x(), s.to.y());
    }
    lines.Flush();
}

} // namespace

// Random walks under every pen a line is drawn with and under the clip of a partial redraw:
// the merged runs light exactly the pixels of the steps drawn one by one, and the painter's
// position ends where theirs does.
TEST(ColumnLines, MergedColumnRunsLightTheSamePixelsAsTheStepsOneByOne)
{
    const struct {
        Qt::PenStyle style;
        int width;
        bool clipped;
        bool backwards;
    } cases[] = {
        {Qt::SolidLine, 1, false, false}, {Qt::SolidLine, 0, false, true}, {Qt::SolidLine, 1, true, false},
        {Qt::SolidLine, 1, true, true},   {Qt::DashLine, 1, false, false}, {Qt::SolidLine, 2, false, false},
        {Qt::DotLine, 1, true, false},
    };
    std::mt19937 random(20270101);
    for (const auto& c : cases) {
        for (int round = 0; round < 12; ++round) {
            const std::vector<Step> walk = RandomWalk(random, 200 + int(random() % 3000), c.backwards);
            QImage expected = WhitePicture();
            QImage merged = WhitePicture();
            for (QImage* picture : {&expected, &merged}) {
                QPainter painter(picture);
                painter.setPen(QPen(QColor(20, 40, 200), c.width, c.style));
                if (c.clipped)
                    painter.setClipRegion(QRegion(0, 20, 300, 60) + QRegion(200, 120, 390, 50));
                LineBatch batch(&painter);
                if (picture == &expected) {
                    Draw(batch, walk);
                } else {
                    ColumnLines lines(batch, &painter);
                    EXPECT_EQ(ColumnLines::Mergeable(&painter), c.style == Qt::SolidLine && c.width <= 1);
                    Draw(lines, walk);
                }
                // A line on from the painter's position shows where each left it.
                LineBatch probe(&painter);
                probe.LineTo(590, 190);
            }
            ASSERT_TRUE(merged == expected) << "style " << c.style << ", width " << c.width << ", clipped " << c.clipped
                                        << ", round " << round;
        }
    }
}

// The renderers of an indicator's lines and oscillator bars on a raster picture: the pixels of
// the segments each gives a recording device (which keeps every step) drawn one by one, over
// dense series with gaps, bars of 0.05 to 3 pixels, a thin and a wide pen, bars coloured by
// their rise and fall.
TEST(ColumnLines, DenseIndicatorsOnPixelsEqualTheirSegmentsOneByOne)
{
    using Renderer = void (*)(IndicaBlock&, CObjectElement*);
    const struct {
        const char* name;
        Renderer draw;
    } renderers[] = {
        {"line", [](IndicaBlock& f, CObjectElement* e) { f.block().DrawIndicaLine(f.object, e, 0, 0); }},
        {"oscillator bars",
         [](IndicaBlock& f, CObjectElement* e) {
             e->SetElmOSCBaseType(2);
             e->SetSubInfo1(0x0000FF);
             e->SetSubInfo2(0xFF0000);
             f.block().DrawIndicaOSCBar(f.object, e, 0);
         }},
    };
    const struct {
        int bars;
        double pitch;
        int weight;
    } cases[] = {{2000, 0.2, 1}, {9000, 0.05, 1}, {1200, 0.45, 1}, {600, 1.0, 1}, {150, 3.0, 1}, {2000, 0.25, 2}};
    std::mt19937 random(7);
    for (const auto& r : renderers) {
        for (const auto& c : cases) {
            std::vector<double> values;
            double v = 50.0;
            for (int i = 0; i < c.bars; ++i) {
                v = std::clamp(v + (int(random() % 13) - 6) * 0.7, 2.0, 98.0);
                values.push_back(random() % 400 == 0 ? kNoValue : v);
            }
            IndicaBlock recorded(c.bars, c.pitch);
            CObjectElement* line = recorded.Element(values);
            line->SetLineWeight(c.weight);
            r.draw(recorded, line);
            const QList<PaintRecord> records = recorded.device.records;
            ASSERT_GT(records.size(), 10);

            IndicaBlock drawn(c.bars, c.pitch);
            QImage picture = WhitePicture();
            {
                QPainter painter(&picture);
                drawn.block().m_pDC = &painter;
                CObjectElement* same = drawn.Element(values);
                same->SetLineWeight(c.weight);
                r.draw(drawn, same);
                drawn.block().m_pDC = &drawn.painter;
            }
            QImage expected = WhitePicture();
            {
                QPainter painter(&expected);
                for (const PaintRecord& s : records) {
                    painter.setPen(s.pen);
                    painter.setBrush(s.brush);
                    if (s.kind == PaintRecord::Rect) {
                        painter.drawRect(s.rect);
                        continue;
                    }
                    ASSERT_EQ(s.kind, PaintRecord::Line) << s.Describe().toStdString();
                    LineBatch batch(&painter);
                    batch.MoveTo(s.points[0].x(), s.points[0].y());
                    batch.LineTo(s.points[1].x(), s.points[1].y());
                }
            }
            EXPECT_TRUE(picture == expected)
                << r.name << ", " << c.bars << " bars of " << c.pitch << " pixels, weight " << c.weight;
        }
    }
}

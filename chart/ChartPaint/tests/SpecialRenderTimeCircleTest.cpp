// The time circle of a special-chart block: the dial, its hour labels and the name by what
// is drawn where, the slices and the hand by pixel probes.
#include "SpecialRoundFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A dial of 200 x 200 with a 20-pixel ring: the dial's colour from radius 80 to 100, the
// slices' band from 57 to 77 (inside the inner disc's edge by 3), the centre disc within.
struct TimeCircle : SpecialRoundBlock {
    TimeCircle()
    {
        pane.SetBongMargin(20);
        pane.SetBaseCodeName(QStringLiteral("VIC"));
        pane.Set3DDepthRatio(200.0);
    }
    // Slices as (open, close) angles.
    void Slices(const std::vector<std::pair<double, double>>& slices)
    {
        std::vector<std::vector<double>> records;
        for (const auto& [open, close] : slices)
            records.push_back({open, 0, 0, close});
        Records(records);
    }
    QImage Picture()
    {
        return Painted([&] { block->DrawTimeCircleChart(price, 0); });
    }
    // The pixel at a clock angle and a radius around the dial's centre.
    static COLORREF Clock(const QImage& image, double degrees, double radius)
    {
        const double a = degrees * 3.141592653589793 / 180.0;
        return At(image, int(100 + std::sin(a) * radius), int(100 - std::cos(a) * radius));
    }
};

constexpr double kBand = 67.0;
constexpr double kDial = 90.0;

// A record from 0 to 90 degrees fills the quarter of the band from "00:00" to "06:00"; the
// hand crosses the band and the dial at its angle; the centre stays the background.
TEST(SpecialRenderTimeCircle, QuarterSliceAndHand)
{
    TimeCircle f;
    f.Slices({{0, 90}});
    const QImage image = f.Picture();
    struct Probe {
        double degrees, radius;
        COLORREF colour;
    };
    const Probe probes[] = {
        {45, kBand, kRoundColours[1]}, {10, kBand, kRoundColours[1]}, {80, kBand, kRoundColours[1]},
        {135, kBand, kWhite},          {315, kBand, kWhite},          {45, kDial, kRoundColours[0]},
        {200, kBand, kRoundColours[2]}, {200, kDial, kRoundColours[2]}, {200, 30, kWhite},
        {0, 0, kWhite},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(TimeCircle::Clock(image, p.degrees, p.radius), p.colour) << p.degrees << " at " << p.radius;
}

// Slices are drawn clockwise from open to close, also across midnight, up to the first
// record with a missing value.
TEST(SpecialRenderTimeCircle, SlicesStopAtTheFirstMissingValue)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> slices;
        std::vector<std::pair<double, bool>> filled;
    };
    const Case cases[] = {
        {"two slices", {{0, 90}, {180, 270}}, {{45, true}, {135, false}, {225, true}, {300, false}}},
        {"a missing close ends them", {{0, 90}, {120, DBL_MAX}, {180, 270}}, {{45, true}, {225, false}}},
        {"a missing open ends them", {{DBL_MAX, 90}, {180, 270}}, {{45, false}, {225, false}}},
        {"across midnight", {{300, 60}}, {{330, true}, {30, true}, {90, false}, {270, false}}},
    };
    for (const Case& c : cases) {
        TimeCircle f;
        f.pane.Set3DDepthRatio(100.0);
        f.Slices(c.slices);
        const QImage image = f.Picture();
        for (const auto& [degrees, filled] : c.filled)
            EXPECT_EQ(TimeCircle::Clock(image, degrees, kBand), filled ? kRoundColours[1] : kWhite)
                << c.name << " at " << degrees;
    }
}

// The hour labels stand outside the dial, "00:00" above, "06:00" right, "12:00" below,
// "18:00" left, the name in the middle; without records nothing more is drawn.
TEST(SpecialRenderTimeCircle, LabelsAndEmptySeries)
{
    TimeCircle f;
    const QList<PaintRecord> empty = f.Recorded([&] { f.block->DrawTimeCircleChart(f.price, 0); });
    QMap<QString, QPoint> at;
    int ellipses = 0, lines = 0;
    for (const PaintRecord& r : empty) {
        if (r.kind == PaintRecord::Text)
            at[r.text] = r.rect.topLeft();
        ellipses += r.kind == PaintRecord::Ellipse;
        lines += r.kind == PaintRecord::Line;
    }
    // Labels 30 pixels wide and 12 high around the dial (0, 0, 200, 200) centred on (100, 100).
    EXPECT_EQ(at["00:00"], QPoint(84, -15));
    EXPECT_EQ(at["06:00"], QPoint(201, 93));
    EXPECT_EQ(at["12:00"], QPoint(84, 203));
    EXPECT_EQ(at["18:00"], QPoint(-33, 93));
    EXPECT_EQ(at["VIC"], QPoint(90, 93));
    EXPECT_EQ(SpecialRoundBlock::Texts(empty), QStringList({"00:00", "06:00", "12:00", "18:00", "VIC"}));
    EXPECT_EQ(ellipses, 2);
    EXPECT_EQ(lines, 0);

    f.Slices({{0, 90}});
    const QList<PaintRecord> drawn = f.Recorded([&] { f.block->DrawTimeCircleChart(f.price, 0); });
    EXPECT_EQ(SpecialRoundBlock::Texts(drawn), QStringList({"00:00", "06:00", "12:00", "18:00", "VIC", "VIC"}));
}

// The dial fills the area as an ellipse; the round-dial switch makes it a circle of the
// smaller side at the left, the centring switch in the middle.
TEST(SpecialRenderTimeCircle, RoundDialAndCentring)
{
    struct Case {
        int round, centre;
        QRect dial;
    };
    const Case cases[] = {
        {0, 0, QRect(0, 0, 300, 200)}, {1, 0, QRect(0, 0, 200, 200)}, {1, 1, QRect(50, 0, 200, 200)},
        {0, 1, QRect(0, 0, 300, 200)}};
    for (const Case& c : cases) {
        SpecialRoundBlock f(300, 200);
        f.pane.SetPieRadarFixCircle(c.round);
        f.pane.SetZeroPosCenter(c.centre);
        QRect dial;
        for (const PaintRecord& r : f.Recorded([&] { f.block->DrawTimeCircleChart(f.price, 0); }))
            if (r.kind == PaintRecord::Ellipse && dial.isNull())
                dial = r.rect;
        EXPECT_EQ(dial.adjusted(0, 0, 1, 1), c.dial) << c.round << c.centre;
    }
}

} // namespace

// A pane's axis labels as the sheet chart draws them: month labels that would run into each
// other or out of the pane are left out, value labels too wide for the axis band shortened.
#include "AxisLabels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

namespace {

TEST(SheetAxisLabels, CrowdedMonthLabelsAreThinnedAndKeptInsideThePane)
{
    struct Case {
        const char* name;
        QVector<int> centres, widths;
        QVector<bool> kept;
    };
    const Case cases[] = {
        // Months 50 pixels apart under labels 52 wide (a narrow preview): every other one.
        {"crowded", {40, 90, 140, 190, 240}, {52, 52, 52, 52, 52}, {true, false, true, false, true}},
        // Room enough: all of them.
        {"spaced", {40, 120, 200}, {52, 52, 52}, {true, true, true}},
        // The first one at the very edge is moved in, not cut; empty texts are never drawn.
        {"edge", {3, 100, 297}, {52, 0, 52}, {true, false, true}},
        // Wider than the whole band: left out.
        {"too wide", {150}, {400}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<QRect> places = chartbox::PlaceTimeLabels(c.centres, c.widths, 0, 300, 180, 16);
        ASSERT_EQ(places.size(), c.centres.size());
        int lastRight = -1000;
        for (int i = 0; i < places.size(); ++i) {
            EXPECT_EQ(!places[i].isEmpty(), c.kept[i]) << "label " << i;
            if (places[i].isEmpty())
                continue;
            EXPECT_GE(places[i].left(), 0);
            EXPECT_LE(places[i].left() + places[i].width(), 300);
            EXPECT_GT(places[i].left(), lastRight) << "label " << i << " runs into the one before";
            lastRight = places[i].left() + places[i].width();
            EXPECT_EQ(places[i].width(), c.widths[i]);
            EXPECT_EQ(places[i].top(), 180);
        }
    }
}

TEST(SheetAxisLabels, ValueLabelsTooWideForTheAxisBandAreShortened)
{
    const QFontMetrics metrics(QApplication::font());
    const int band = metrics.horizontalAdvance(QStringLiteral("000000"));
    // A price fits and stays as it is.
    EXPECT_EQ(chartbox::FitScaleText(QStringLiteral("42125"), 42125, band, metrics), QStringLiteral("42125"));
    // A volume of eight digits is written in thousands, and then fits.
    const QString volume = chartbox::FitScaleText(QStringLiteral("34924500"), 34924500, band, metrics);
    EXPECT_EQ(volume, QStringLiteral("34925K"));
    EXPECT_LE(metrics.horizontalAdvance(volume), band);
    // Too big for thousands: millions.
    EXPECT_EQ(chartbox::FitScaleText(QStringLiteral("1234567890"), 1234567890, band, metrics),
              QStringLiteral("1235M"));
    // Negative values keep their sign, in the unit that fits.
    const QString falling = chartbox::FitScaleText(QStringLiteral("-34924500"), -34924500, band, metrics);
    EXPECT_TRUE(falling == u"-34925K" || falling == u"-35M") << falling.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(falling), band);
}

} // namespace

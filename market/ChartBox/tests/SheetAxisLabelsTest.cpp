// A pane's axis labels as the sheet chart draws them: month labels that would run into each
// other or out of the pane are left out, value labels too wide for the axis band shortened.
#include "AxisLabels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include <cmath>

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

TEST(SheetAxisLabels, ValueAxesShowRoundStepsInTheChartsNumberFormat)
{
    struct Case {
        const char* name;
        double low, high;
        int height;
        bool twoDecimals;
        QStringList labels;
    };
    const Case cases[] = {
        // A price pane: steps of 500 with separators, where the range itself is not round.
        {"prices", 38962, 42618, 240, false, {"39,000", "40,000", "41,000", "42,000"}},
        {"taller prices", 38962, 42618, 400, false, {"39,000", "39,500", "40,000", "40,500", "41,000", "41,500", "42,000", "42,500"}},
        // A low volume pane: two labels of round millions.
        {"volume", 0, 34924500, 80, false, {"0", "20,000,000"}},
        // A short pane whose range holds no multiple of the wider step: closer labels, not none.
        {"short volume pane", 3500000, 35000000, 57, false, {"20,000,000"}},
        // A step of 2.5 times a power of ten.
        {"quarter steps", 0, 10000, 128, false, {"0", "2,500", "5,000", "7,500", "10,000"}},
        // Whole-number labels never step below 1 (no repeated labels).
        {"narrow range", 100.2, 102.5, 200, false, {"101", "102"}},
        // Scale type 3: two decimals as they stand, steps below 1.
        {"two decimals", 1.5, 2.5, 200, true, {"1.60", "1.80", "2.00", "2.20", "2.40"}},
        {"around zero", -2500, 2500, 100, false, {"-2,000", "0", "2,000"}},
        // Nothing to label.
        {"empty range", 5, 5, 200, false, {}},
        {"upside down", 10, 5, 200, false, {}},
        {"no height", 0, 100, 0, false, {}},
        {"not a number", std::nan(""), 100, 200, false, {}},
    };
    const int labelHeight = 16;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<double> ticks =
            chartbox::ValueTicks(c.low, c.high, c.height, labelHeight, c.twoDecimals ? 0.01 : 1);
        QStringList labels;
        for (const double value : ticks) {
            EXPECT_GE(value, c.low);
            EXPECT_LE(value, c.high);
            labels << chartbox::ValueText(value, c.twoDecimals);
        }
        EXPECT_EQ(labels, c.labels);
        // Labels never run into each other.
        for (int i = 1; i < ticks.size(); ++i)
            EXPECT_GE((ticks[i] - ticks[i - 1]) / (c.high - c.low) * c.height, labelHeight - 1e-6);
    }
}

} // namespace

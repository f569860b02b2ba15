// Value labels wider than their axis: the axis shows them in thousands (or millions), named
// by the caption at its foot, instead of cutting them into another number or running their
// digits together; labels that fit keep their unit. A lone mark too wide for its box loses
// its separators.
#include "AxisTestSupport.h"
#include "axes/YLayer.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The right value axis of a block 400 pixels wide, `width` pixels wide itself.
struct NarrowYAxis : AxisCanvas {
    explicit NarrowYAxis(int width)
    {
        axis.m_pDrawOverride = &painter;
        axis.SetMemDC(&memDC);
        axis.m_pPane = &pane;
        axis.m_strFontName = FixedMetricsFontFamily();
        axis.SetLayerRect(400, 0, 400 + width, 300);
        block.rect = CRect(0, 0, 400, 300);
    }
    CYLayer axis;
};

struct FitCase {
    int width;
    QString label; // the label of 40,000,000 as drawn
};

struct UnitCase {
    int width;
    QString label;   // the label of 40,000,000 as drawn
    QString caption; // the unit caption at the axis's foot, empty for none
};

} // namespace

TEST(ValueAxisLabels, WideLabelsAreShownInThousandsNamedByTheCaption)
{
    // Six pixels a character; the labels start 4 pixels into the axis.
    const UnitCase cases[] = {
        {80, "40,000,000", ""},     // 60 pixels in 76: as it is
        {64, "40,000,000", ""},     // 60 in 60: still fits
        {58, "40,000", "[x1K]"},    // 60 in 54: in thousands
        {40, "40,000", "[x1K]"},    // 36 in 36
        {30, "40", "[x1M]"},        // too narrow for thousands: millions
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.width);
        NarrowYAxis y(c.width);
        y.block.SetRange(46000000, 0);
        y.block.comma = 1;
        y.axis.DrawYLayer(0, 0);
        RecordingPaintDevice& device = y.Done();
        const QStringList texts = device.Texts();
        EXPECT_TRUE(texts.contains(c.label)) << texts.join(" | ").toStdString();
        EXPECT_EQ(texts.contains(c.caption), !c.caption.isEmpty()) << texts.join(" | ").toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("40000000"))) << texts.join(" | ").toStdString();
        // Every text whole inside the axis, none over another (the caption keeps the foot).
        const QList<PaintRecord> drawn = device.Of(PaintRecord::Text);
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            EXPECT_LE(drawn[i].rect.right(), 400 + c.width) << drawn[i].text.toStdString();
            EXPECT_LE(drawn[i].rect.bottom(), 300) << drawn[i].text.toStdString();
            for (qsizetype j = i + 1; j < drawn.size(); ++j)
                EXPECT_FALSE(drawn[i].rect.intersects(drawn[j].rect))
                    << drawn[i].text.toStdString() << " over " << drawn[j].text.toStdString();
        }
    }
}

TEST(ValueAxisLabels, AnAxisDrawnAgainShowsTheUnitAFreshAxisShows)
{
    // One axis drawn in turn over other widths, ranges and separators (its label unit of the
    // drawing before taken again only over the same scale, room and font) shows at each
    // drawing the texts an axis drawn once shows.
    // Width, range's top, separators.
    const std::tuple<int, double, int> draws[] = {{80, 46e6, 1}, {58, 46e6, 1}, {58, 46e6, 0},
                                                  {58, 46e6, 1}, {30, 46e6, 1}, {58, 46e3, 1},
                                                  {58, 46e6, 1}, {80, 46e6, 1}, {40, 46e6, 1}};
    NarrowYAxis again(80);
    qsizetype seen = 0;
    for (const auto& [width, max, comma] : draws) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(width).arg(max).arg(comma).toStdString());
        again.axis.SetLayerRect(400, 0, 400 + width, 300);
        again.block.SetRange(max, 0);
        again.block.comma = comma;
        again.axis.DrawYLayer(0, 0);
        const QStringList all = again.device.Texts();
        const QStringList texts = all.mid(seen);
        seen = all.size();
        NarrowYAxis fresh(width);
        fresh.block.SetRange(max, 0);
        fresh.block.comma = comma;
        fresh.axis.DrawYLayer(0, 0);
        EXPECT_EQ(texts, fresh.Done().Texts());
    }
}

TEST(ValueAxisLabels, ALastValueMarkTooWideForItsBoxLosesItsSeparators)
{
    const FitCase cases[] = {
        {80, "19,400,674"},
        {58, "19400674"},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.width);
        NarrowYAxis y(c.width);
        y.axis.DrawLastValueMark(QStringLiteral("19,400,674"), QString(), QString(), 150, 1, 1, 0x0000FF, 0);
        EXPECT_EQ(y.Done().Texts(), QStringList{c.label});
    }
}

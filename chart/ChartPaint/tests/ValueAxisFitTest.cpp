// Value labels wider than their axis: they lose their thousands separators instead of being
// cut into another number; labels that fit keep them.
#include "AxisTestSupport.h"
#include "axes/YLayer.h"

#include <gtest/gtest.h>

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

} // namespace

TEST(ValueAxisLabels, WideLabelsLoseTheirSeparatorsNotTheirDigits)
{
    // Six pixels a character; the labels start 4 pixels into the axis.
    const FitCase cases[] = {
        {80, "40,000,000"}, // 60 pixels in 76: as it is
        {64, "40,000,000"}, // 60 in 60: still fits
        {58, "40000000"},   // 60 in 54: the separators go
        {40, "40000000"},   // too narrow even so: the digits stay, the end is cut as before
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.width);
        NarrowYAxis y(c.width);
        y.block.SetRange(46000000, 0);
        y.block.comma = 1;
        y.axis.DrawYLayer(0, 0);
        const QStringList texts = y.Done().Texts();
        EXPECT_TRUE(texts.contains(c.label)) << texts.join(" | ").toStdString();
        if (c.width >= 54 + 4)
            for (const PaintRecord& text : y.device.Of(PaintRecord::Text))
                EXPECT_LE(text.rect.right(), 400 + c.width) << text.text.toStdString();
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

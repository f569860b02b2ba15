// Line-dot elements: the line, a dot on every value and the labels of the runs.
#include "IndicaPaintFixture.h"

#include <gtest/gtest.h>

TEST(IndicaRenderLinesDots, EveryValueHasADotTheFirstOfARunItsLabel)
{
    const struct {
        // With 0 only the value that opens a run is labelled; with 1 the later values of the run
        // are too.
        int subLabels;
        QStringList labels;
    } cases[] = {
        {0, {QStringLiteral("30")}},
        {1, {QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50")}},
    };
    for (const auto& c : cases) {
        IndicaBlock f(8);
        f.pane.SetShowSubLabelText(c.subLabels);
        f.object->SetObjFloatPoint(0);
        CObjectElement* elm = f.Element({kNoValue, kNoValue, kNoValue, 30, 40, 50, kNoValue, kNoValue}, 10);
        f.block().DrawIndicaLineDot(f.object, elm, 0);
        // Bar i is centred on x = 5 + 10 * i and value v lies on row 110 - v, so 30 on bar 3 is
        // the point (35,80). Three values in a row give two segments.
        EXPECT_EQ(f.Lines(),
                  QStringList({QStringLiteral("line (35,80)-(45,70)"), QStringLiteral("line (45,70)-(55,60)")}));
        const QList<PaintRecord> dots = f.device.Of(PaintRecord::Ellipse);
        ASSERT_EQ(dots.size(), 3);
        // The distance between left edges leaves the dot's size out: centres 55 - 35 = 20.
        EXPECT_EQ(dots[2].rect.left() - dots[0].rect.left(), 20) << "dots on bars 3 and 5";
        EXPECT_EQ(f.device.Texts(), c.labels) << "sub-labels " << c.subLabels;
    }

    // A new run after a gap has its own label; labels go above the dot or below it.
    for (int below : {0, 1}) {
        IndicaBlock f(5);
        f.object->SetObjFloatPoint(0);
        f.object->SetLabelTextDirect(below);
        // The runs begin at bars 0 and 3, hence two labels for four dots.
        CObjectElement* elm = f.Element({60, 60, kNoValue, 40, 40}, 10);
        f.block().DrawIndicaLineDot(f.object, elm, 0);
        const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
        // Fatal, because texts[0] is read further down.
        ASSERT_EQ(texts.size(), 2) << below;
        const QList<PaintRecord> dots = f.device.Of(PaintRecord::Ellipse);
        ASSERT_EQ(dots.size(), 4);
        // Rows grow downwards, so a label under its dot has the larger y.
        if (below == 1)
            EXPECT_GT(texts[0].rect.top(), dots[0].rect.bottom());
        else
            EXPECT_LT(texts[0].rect.bottom(), dots[0].rect.top());
    }
}

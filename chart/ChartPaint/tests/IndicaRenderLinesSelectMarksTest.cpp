// The selection squares of an indicator element: how often, how large, where, and that a
// second drawing takes them away.
#include "IndicaPaintFixture.h"
#include "PixelCanvas.h"

#include <gtest/gtest.h>

// Two squares per bar in view every n bars: 2, 4, 5, 6, 7 below 5, 10, 20, 50, 100 bars,
// then a tenth of the bars (the price series' squares take 8 below 100).
TEST(IndicaRenderLinesSelectMarks, StepsByTheBarsInView)
{
    const struct {
        int bars, step;
    } cases[] = {{3, 2}, {4, 2}, {5, 4}, {9, 4}, {10, 5}, {19, 5}, {20, 6},
                 {49, 6}, {50, 7}, {99, 7}, {100, 10}, {250, 25}};
    for (const auto& c : cases) {
        IndicaBlock f(c.bars, 1.0);
        CObjectElement* elm = f.Element(std::vector<double>(size_t(c.bars), 50));
        f.block().DrawIndicaSelectMarks(f.object, elm, 100, 0, 1.0, 0);
        const QList<PaintRecord> squares = f.device.Of(PaintRecord::Rect);
        ASSERT_FALSE(squares.isEmpty()) << c.bars;
        EXPECT_EQ(squares.size(), (c.bars - 1) / c.step + 1) << c.bars << " bars";
        if (squares.size() > 1) {
            EXPECT_EQ(squares[1].rect.left() - squares[0].rect.left(), c.step) << c.bars << " bars";
        }
    }
    EXPECT_EQ(CDrawBlock::SelectMarkStep(99), 8) << "the price series' step stays its own";
}

TEST(IndicaRenderLinesSelectMarks, SizeAndPlaceOfTheSquares)
{
    // Half sizes 3 up to a width of 5, 7 from 12: 1 + clamp(trunc(w), 4, 12) / 2.
    const struct {
        double width;
        int half;
    } sizes[] = {{0.5, 3}, {4.0, 3}, {5.0, 3}, {30.0, 7}};
    for (const auto& c : sizes) {
        IndicaBlock f(3);
        CObjectElement* elm = f.Element({50, 50, 50});
        f.block().DrawIndicaSelectMarks(f.object, elm, 100, 0, c.width, 0);
        ASSERT_FALSE(f.device.Of(PaintRecord::Rect).isEmpty());
        EXPECT_EQ(f.device.Of(PaintRecord::Rect).first().rect.width(), 2 * c.half) << c.width;
    }

    // A flat range puts every square on the middle; empty values have none.
    IndicaBlock flat(3);
    CObjectElement* elm = flat.Element({10, 90, kNoValue});
    flat.block().DrawIndicaSelectMarks(flat.object, elm, 50, 50, 10.0, 0);
    QStringList centres;
    for (const PaintRecord& r : flat.device.Of(PaintRecord::Rect))
        centres << r.Describe();
    // Bar 0 on the middle row 60 whatever its value; bar 2 (on the step of 2) has no value.
    EXPECT_EQ(centres, QStringList({QStringLiteral("rect (-1,54 12x12)")}));

    // In the two-sided FX mode a compare object has a square at the high and one at the low.
    IndicaBlock fx(3);
    fx.block().m_bFX1Tick = 1;
    fx.object->SetObjectKindType(OBJECT_KIND_COMPARE);
    CObjectElement* sides = fx.Element({50, 50, 50});
    sides->GetElementPacket()->SetValue(PDT_HIGH, 0, 70);
    sides->GetElementPacket()->SetValue(PDT_LOW, 0, 30);
    fx.block().DrawIndicaSelectMarks(fx.object, sides, 100, 0, 10.0, 0);
    const QList<PaintRecord> pair = fx.device.Of(PaintRecord::Rect);
    ASSERT_EQ(pair.size(), 2);
    EXPECT_EQ(pair[0].rect.left(), pair[1].rect.left());
    EXPECT_EQ(pair[1].rect.top() - pair[0].rect.top(), 40) << "the high 70 above the low 30";

    // A signal line of a one-line indicator is marked only where the main line has a value.
    IndicaBlock signal(5);
    signal.Element({kNoValue, kNoValue, 50, 50, 50});
    CObjectElement* sig = signal.object->AddObjSigElement(0x00FF00);
    IndicaBlock::Fill(sig, {40, 40, 40, 40, 40});
    signal.block().DrawIndicaSelectMarks(signal.object, sig, 100, 0, 10.0, 0);
    ASSERT_EQ(signal.device.Of(PaintRecord::Rect).size(), 1);
    EXPECT_EQ(signal.device.Of(PaintRecord::Rect).first().rect.left(), 45 - 6)
        << "bar 4; bar 0, also on the step of 4, has no main value";
}

TEST(IndicaRenderLinesSelectMarks, DrawnTwiceTheyLeaveThePictureAsItWas)
{
    IndicaBlock f(10);
    PixelCanvas canvas(120, 120, 0x336699);
    f.block().m_pDC = &canvas.painter;
    CObjectElement* elm = f.Element({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    canvas.painter.fillRect(20, 20, 40, 40, QColor(200, 50, 50));
    const QImage before = canvas.image.copy();
    f.block().DrawIndicaSelectMarks(f.object, elm, 100, 0, 10.0, 0);
    EXPECT_NE(canvas.image, before) << "the first drawing shows the squares";
    f.block().DrawIndicaSelectMarks(f.object, elm, 100, 0, 10.0, 0);
    EXPECT_EQ(canvas.Done(), before);
}

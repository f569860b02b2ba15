// Candles of a longer period over the price: bodies in hatched 2-pixel outlines, crosses for
// flat periods, lines for narrow ones.
#include "BlockPaintFixture.h"

#include "ChartKernel/ColorUtil.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRisingLine = 0x0000C0, kRisingFill = 0x0000FF;
constexpr COLORREF kFallingLine = 0xC00000, kFallingFill = 0xFF0000;
constexpr COLORREF kSame = 0x008000;

// Ten bars on the block (x 50..150, 10 pixels a bar, y 20..220), the price range 100..110.
struct PeriodCandles : BlockOnCanvas {
    PeriodCandles()
    {
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        element = price->AddObjEmptyElement();
        element->SetUpOutSideColor(kRisingLine);
        element->SetUpInSideColor(kRisingFill);
        element->SetDnOutSideColor(kFallingLine);
        element->SetDnInSideColor(kFallingFill);
        element->SetSameLineColor(kSame);
        Block(0).m_dPriceYMax = 110;
        Block(0).m_dPriceYMin = 100;
    }

    void Period(int first, int last, double open, double high, double low, double close)
    {
        tagMultiPeriodCandle candle;
        candle.nStart = first;
        candle.nEnd = last;
        candle.bar.dOpen = open;
        candle.bar.dHigh = high;
        candle.bar.dLow = low;
        candle.bar.dClose = close;
        Block(0).m_arrMultiCandle.append(candle);
    }

    void Draw() { Block(0).DrawMultiPeriodCandle(price); }
    int Y(double v) { return Block(0).CalcYPosInRange(v, 110, 100, 0); }
    int Left(int first) { return Block(0).CalcXPos(first - pane.GetStartIndex(), 0) + 1; }
    int Right(int last) { return Block(0).CalcXPos(last - pane.GetStartIndex() + 1, 0); }
    int Wick(int first, int last) { return Left(first) + (Right(last) - Left(first)) / 2; }
    // How many pixels of the colour a column holds between two rows, both included.
    int InColumn(int x, int from, int to, COLORREF colour)
    {
        int n = 0;
        for (int y = from; y <= to; ++y)
            n += canvas.At(x, y) == colour;
        return n;
    }

    CObjectIndex* price = nullptr;
    CObjectElement* element = nullptr;
};

TEST(MultiPeriodCandle, RisingAndFallingBodiesAndAFlatCross)
{
    PeriodCandles f;
    f.Period(0, 2, 102, 109, 101, 107);
    f.Period(3, 5, 108, 109, 101, 103);
    f.Period(6, 9, 105, 108, 102, 105);
    f.Draw();

    // Rising: an outlined body hatched in the inside colour, the wick above and below it.
    const int cx = f.Wick(0, 2);
    EXPECT_EQ(f.canvas.At(cx, f.Y(108)), kRisingLine);
    EXPECT_EQ(f.canvas.At(cx, f.Y(101) - 1), kRisingLine);
    EXPECT_EQ(f.canvas.At(f.Left(0) + 4, f.Y(107)), kRisingLine) << "the body's top edge";
    EXPECT_EQ(f.canvas.At(f.Left(0) + 4, f.Y(109) + 1), kWhite) << "nothing beside the wick";
    const int hatched = f.InColumn(f.Left(0) + 6, f.Y(107) + 3, f.Y(102) - 3, kRisingFill);
    EXPECT_GT(hatched, 0);
    EXPECT_LT(hatched, f.Y(102) - f.Y(107) - 5) << "a hatch, not a solid fill";

    // Falling, in the falling set.
    EXPECT_EQ(f.canvas.At(f.Wick(3, 5), f.Y(108.5)), kFallingLine);
    EXPECT_EQ(f.canvas.At(f.Left(3) + 4, f.Y(108)), kFallingLine);
    EXPECT_GT(f.InColumn(f.Left(3) + 6, f.Y(108) + 3, f.Y(103) - 3, kFallingFill), 0);

    // Flat: a cross in the same-line colour, its lines 2 pixels thick, no body.
    const int mid = f.Left(6) + 5;
    EXPECT_EQ(f.InColumn(mid, f.Y(110), f.Y(100), kSame), 2) << "the open across the period";
    EXPECT_EQ(f.canvas.At(f.Wick(6, 9), f.Y(107)), kSame);
    EXPECT_EQ(f.InColumn(f.Right(9) + 1, 20, 219, kSame), 0);
}

TEST(MultiPeriodCandle, NarrowPeriodsAreHighLowLines)
{
    PeriodCandles f;
    QList<tagPacketCoreData> bars(100);
    for (int i = 0; i < 100; ++i) {
        bars[i].dDateTime = i + 1;
        bars[i].dOpen = bars[i].dHigh = bars[i].dLow = bars[i].dClose = 105;
    }
    f.Store(bars);
    // One pixel a bar: two one-bar periods side by side.
    f.Period(10, 10, 102, 108, 101, 106);
    f.Period(11, 11, 106, 107, 103, 104);
    f.Draw();
    ASSERT_EQ(f.Left(10), 61);
    ASSERT_EQ(f.Left(11), 62);
    // Each a 2-pixel line ending at its column, the second drawn over the first's right half.
    EXPECT_EQ(f.canvas.Row(f.Y(105), kRisingLine).mid(58, 6), QStringLiteral("..#..."));
    EXPECT_EQ(f.canvas.Row(f.Y(105), kFallingLine).mid(58, 6), QStringLiteral("...##."));
    EXPECT_EQ(f.canvas.Row(f.Y(108) - 2, kWhite).mid(58, 6), QStringLiteral("######"));
    EXPECT_EQ(f.canvas.Row(f.Y(107.5), kRisingLine).mid(58, 6), QStringLiteral("..##..")) << "above the second";
    EXPECT_EQ(f.canvas.Row(f.Y(103) + 2, kFallingLine).mid(58, 6), QStringLiteral("......"));
}

TEST(MultiPeriodCandle, SkippedPeriodsGradientsAndTheBackground)
{
    {
        // Empty prices and periods out of view draw nothing; one reaching in from the left
        // is drawn with its left edge off the block.
        PeriodCandles f;
        f.pane.SetStartIndex(5);
        f.pane.SetPacketViewSize(5);
        f.Period(0, 3, 102, 109, 101, 107);
        f.Period(7, 8, 102, DBL_MAX, 101, 107);
        f.Period(3, 6, 102, 109, 101, 107);
        f.Draw();
        ASSERT_LT(f.Left(3), 50);
        EXPECT_EQ(f.canvas.At(f.Left(3) + 1, f.Y(107)), kRisingLine) << "the caller's clip trims it";
        EXPECT_EQ(f.canvas.At(f.Right(6) - 1, f.Y(107)), kRisingLine);
        EXPECT_EQ(f.canvas.At(f.Right(6) + 10, f.Y(107)), kWhite) << "the period with an empty high";
    }
    struct Case {
        const char* name;
        int gradient, fill;
        COLORREF background;
        const char* look;
    };
    const Case cases[] = {
        {"a gradient toward a darker shade", 1, 1, kWhite, "darker"},
        {"a gradient toward a lighter shade on black", 1, 1, 0x000000, "lighter"},
        {"hatched without the gradient flag", 0, 1, kWhite, "hatched"},
        {"hollow with the flag but no fill", 1, 0, kWhite, "hollow"},
    };
    for (const Case& c : cases) {
        PeriodCandles f;
        f.canvas.painter.fillRect(f.canvas.image.rect(), ColorFromRef(c.background));
        f.pane.SetBlockBGColor(c.background);
        f.element->SetShowGradient(c.gradient);
        f.element->SetUpInSideFill(c.fill);
        f.Period(0, 4, 102, 109, 101, 107);
        f.Draw();
        const int y = (f.Y(107) + f.Y(102)) / 2;
        const COLORREF first = f.canvas.At(f.Left(0), y);
        const COLORREF last = f.canvas.At(f.Right(4) - 1, y);
        const QString look = QString::fromLatin1(c.look);
        if (look == "darker" || look == "lighter") {
            EXPECT_EQ(first, kRisingFill) << c.name << ": no outline over the gradient";
            if (look == "darker")
                EXPECT_LT(GetRValue(last), GetRValue(kRisingFill)) << c.name;
            else
                EXPECT_GT(GetGValue(last), GetGValue(kRisingFill)) << c.name;
        } else if (look == "hatched") {
            EXPECT_EQ(first, kRisingLine) << c.name;
            EXPECT_GT(f.InColumn(f.Left(0) + 6, f.Y(107) + 3, f.Y(102) - 3, kRisingFill), 0) << c.name;
        } else {
            EXPECT_EQ(first, kRisingLine) << c.name;
            EXPECT_EQ(f.InColumn(f.Left(0) + 6, f.Y(107) + 3, f.Y(102) - 3, kWhite), f.Y(102) - f.Y(107) - 5)
                << c.name;
        }
    }
    {
        // A same-line colour that is the plain background is drawn inverted.
        PeriodCandles f;
        f.element->SetSameLineColor(kWhite);
        f.Period(0, 4, 105, 108, 102, 105);
        f.Draw();
        EXPECT_EQ(f.canvas.At(f.Left(0) + 5, f.Y(105)), InvertColor(kWhite));
    }
}

TEST(MultiPeriodCandle, NothingWithoutARangeAnElementOrPeriods)
{
    PeriodCandles f;
    f.Draw();
    f.Period(0, 4, 102, 109, 101, 107);
    CObjectIndex bare(OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    f.Block(0).DrawMultiPeriodCandle(&bare);
    f.Block(0).DrawMultiPeriodCandle(nullptr);
    f.Block(0).m_dPriceYMax = CHART_UNSET_MAXIMUM;
    f.Draw();
    EXPECT_EQ(f.canvas.Count(kWhite), f.canvas.image.width() * f.canvas.image.height());
}

} // namespace

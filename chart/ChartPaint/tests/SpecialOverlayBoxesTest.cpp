// Three-line-break and Renko records over the time axis, read from the recording paint
// backend: which bars each record stands over, the box rules for flat, narrow, two-pixel,
// left-edge and cut boxes, and the percent scale.
#include "SpecialOverlayFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int LINE_BREAK = 10;
constexpr int RENKO = 13;

struct Rec {
    double dateTime, open, close;
};

struct BoxCase {
    const char* name;
    int kind;
    std::vector<Rec> records;
    QStringList expected;
    int start = 0;
    int end = 9;
};

// A box as the drawing asked for it, from its left, top, right and bottom edges (the
// recorder shows the outline's pixel extent), in its pen.
QString Box(int left, int top, int right, int bottom, const char* pen)
{
    return QStringLiteral("rect (%1,%2 %3x%4) 2 %5").arg(left).arg(top).arg(right - left - 1).arg(bottom - top - 1).arg(pen);
}

void Check(OverlayBlock& f, const BoxCase& c)
{
    for (const Rec& r : c.records)
        f.Record(r.dateTime, r.open, r.close);
    f.View(c.start, c.end);
    EXPECT_EQ(f.Draw(), c.expected) << c.name;
}

// Ten bars 10 pixels apart from x = 10 (the last bar's right edge at 110; scrolled, the
// bars are wider and the last right edge at 109);
// a value v on row 110 - v.
TEST(SpecialOverlayBoxes, EachRecordStandsOverTheBarsDuringWhichItWasCurrent)
{
    const BoxCase cases[] = {
        {"three-line break in full view: up, up, then down to the right edge",
         LINE_BREAK,
         {{1, 20, 30}, {4, 30, 40}, {7, 40, 25}},
         {Box(10, 80, 40, 91, "up"), Box(40, 70, 70, 81, "up"), Box(70, 70, 110, 86, "down")}},
        {"scrolled to bar 2: the record in progress at the left edge first, to the bar completing the next",
         LINE_BREAK,
         {{1, 20, 30}, {4, 30, 40}, {7, 40, 25}},
         {Box(10, 80, 22, 91, "up"), Box(22, 70, 60, 81, "up"), Box(60, 70, 109, 86, "down")},
         2, 9},
        {"scrolled to bar 3, where the second record was completed: it starts at the left edge",
         LINE_BREAK,
         {{1, 20, 30}, {4, 30, 40}, {7, 40, 25}},
         {Box(10, 70, 52, 81, "up"), Box(52, 70, 109, 86, "down")},
         3, 9},
        {"scrolled past every record: the last one spans the view", LINE_BREAK,
         {{1, 20, 30}, {2, 30, 40}}, {Box(10, 70, 109, 81, "up")}, 3, 9},
        {"a single line draws nothing", LINE_BREAK, {{1, 20, 30}}, {}},
        {"Renko: a single brick reaches the right edge", RENKO, {{1, 20, 30}}, {Box(10, 80, 110, 91, "up")}},
        {"Renko: three bricks of one bar in one column before that bar, then the last bar's brick", RENKO,
         {{3, 50, 60}, {3, 60, 70}, {3, 70, 80}, {6, 80, 70}},
         {Box(10, 50, 30, 61, "up"), Box(10, 40, 30, 51, "up"), Box(10, 30, 30, 41, "up"),
          Box(30, 30, 110, 41, "down")}},
        {"Renko: a column without width keeps the edges of the one before", RENKO,
         {{2.5, 50, 60}, {2.7, 60, 70}, {5, 70, 80}},
         {Box(10, 50, 30, 61, "up"), Box(10, 40, 30, 51, "up"), Box(30, 30, 110, 41, "up")}},
        {"Renko: bricks completed before the view are left out", RENKO,
         {{1, 50, 60}, {2, 60, 70}, {8, 70, 80}}, {Box(10, 30, 109, 41, "up")}, 4, 9},
        {"a record on one row is one line; one on two adjacent rows two lines", RENKO,
         {{1, 50, 50}, {1, 50, 51}},
         {"line (10,60)-(110,60) 2 up", "line (10,59)-(110,59) 2 up", "line (10,60)-(110,60) 2 up"}},
        {"a box cut by the block keeps its sides, its top and bottom clamped", RENKO,
         {{1, 50, 150}, {1, -20, -60}},
         {Box(10, 10, 110, 61, "up"), Box(10, 110, 110, 111, "down")}},
    };
    for (const BoxCase& c : cases) {
        OverlayBlock f(c.kind);
        Check(f, c);
    }
}

TEST(SpecialOverlayBoxes, NarrowTwoPixelAndLeftEdgeBoxes)
{
    // Bars 2 pixels apart: a brick over one bar is two pixels wide and is drawn three wide.
    OverlayBlock twoPixels(RENKO, 10, 2.0);
    Check(twoPixels, {"two pixels wide", RENKO, {{2, 50, 60}, {5, 60, 70}},
                      {Box(10, 50, 13, 61, "up"), Box(12, 40, 30, 51, "up")}});

    // Less than a pixel a bar: a brick without width is its edges and one more line.
    OverlayBlock narrow(RENKO, 200, 0.5);
    Check(narrow, {"no width", RENKO, {{2, 50, 60}, {200, 60, 70}},
                   {"line (10,50)-(10,60) 2 up", "line (11,50)-(11,60) 2 up", Box(10, 40, 109, 51, "up")}, 0, 199});

    // A block from x = 0: a box starting there starts at 1 and keeps its width.
    OverlayBlock left(RENKO);
    left.block().m_rcBlock = CRect(0, 10, 100, 110);
    Check(left, {"left edge at 0", RENKO, {{4, 50, 60}, {8, 60, 70}},
                 {Box(1, 50, 31, 61, "up"), Box(30, 40, 100, 51, "up")}});
}

TEST(SpecialOverlayBoxes, PercentScaleConvertsByTheCompareBaseUnlessItIsZero)
{
    // On the percent scale -50 %..50 % a value p % lies on row 60 - p.
    const struct {
        const char* name;
        double base;
        Rec record;
        QStringList expected;
    } cases[] = {
        {"base 100: 100 and 150 are 0 % and 50 %", 100.0, {1, 100, 150}, {Box(10, 10, 110, 61, "up")}},
        {"base 0: 20 and 30 unconverted", 0.0, {1, 20, 30}, {Box(10, 30, 110, 41, "up")}},
    };
    for (const auto& c : cases) {
        OverlayBlock f(RENKO);
        f.pane.SetRatioScaleType(0);
        f.block().m_dLeftYMax = 50;
        f.block().m_dLeftYMin = -50;
        f.block().m_dCompareBaseValue = c.base;
        Check(f, {c.name, RENKO, {c.record}, c.expected});
    }
}

TEST(SpecialOverlayBoxes, NothingOutsideTheOrdinaryFrameOrWithoutAnElement)
{
    OverlayBlock framed(LINE_BREAK);
    framed.pane.SetChartFrameType(1);
    Check(framed, {"frame type 1", LINE_BREAK, {{1, 20, 30}, {4, 30, 40}}, {}});

    OverlayBlock other(9);
    Check(other, {"a kind without an overlay", 9, {{1, 20, 30}, {4, 30, 40}}, {}});

    OverlayBlock empty(RENKO);
    CObjectIndex bare(OBJECT_KIND_PRICE, 0, QStringLiteral("bare"));
    empty.price = &bare;
    Check(empty, {"no element", RENKO, {{1, 20, 30}}, {}});
}

TEST(SpecialOverlayBoxes, ThePriceDispatchLaysTheBoxesOverTheCandlesInTheSpecialBlocksColours)
{
    OverlayBlock f(LINE_BREAK);
    f.block().m_nPriceKind = 0;
    CCalcBlock* special = f.pane.CreateCalcBlock(0, 0);
    auto* specialPrice = new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("special"));
    CObjectElement* colours = specialPrice->AddObjElement(QStringLiteral("special"), PST_OHLCV_EXTRA);
    colours->SetUpOutSideColor(0x00FF00);
    colours->SetDnOutSideColor(0xFF00FF);
    special->AddChartObject(specialPrice);
    f.Record(1, 20, 30);
    f.Record(4, 30, 40);
    f.Record(7, 40, 25);
    const QStringList drawn = f.Draw(true);
    const QStringList up = InColour(drawn, QStringLiteral("ff00"));
    const QStringList down = InColour(drawn, QStringLiteral("ff00ff"));
    EXPECT_EQ(up, (QStringList{QStringLiteral("rect (10,80 29x10) 2 ff00"), QStringLiteral("rect (40,70 29x10) 2 ff00")}));
    EXPECT_EQ(down, (QStringList{QStringLiteral("rect (70,70 39x15) 2 ff00ff")}));
    // The candles (flat bars: one line each) come first; the boxes lie over them.
    const QStringList candles = InColour(drawn, QStringLiteral("black"));
    ASSERT_FALSE(candles.isEmpty());
    ASSERT_FALSE(up.isEmpty());
    EXPECT_LT(drawn.lastIndexOf(candles.last()), drawn.indexOf(up.first()));
}

} // namespace

// Point-and-figure columns of the special-chart block, recorded: crosses and circles at the
// column widths and box modes, the drawn box doubled past four pixel rows, the marker of the
// last real-time price, the cap of boxes per column, and a golden picture.
#include "SpecialRenderFixture.h"

#include "BuildPaths.h"
#include "GoldenImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using PNFRec = SpecialBoxesBlock::Rec;

// A rising column 20 -> 40 and a falling one 30 -> 10 in boxes of 10: rows 70..100 and
// 80..110. Two columns stand 50 pixels apart by the pane's positions (x = 10 and 60).
const std::vector<PNFRec> kTwoColumns{{20, 40, 0}, {30, 10, 0}};

// One row of the mode table. The two records stay the same, so a case differs only in how wide a
// box is drawn and where the second column lands.
struct PNFModeCase {
    const char* name;
    double width;
    int square;
    // Goes with square: the rows that leave square at 0 pass -1, the square ones pass the side of
    // a box in pixels.
    int boxPixels;
    QStringList expected;
};

// A price p lies on row 110 - p here. A rising column starts one box below its open, so 20 -> 40
// fills 10..40 in three crosses; a falling one ends one box below its close, so 30 -> 10 fills
// 30..0 in three circles. The line modes add no such box: they span just 20..40 and 10..30.
TEST(SpecialRenderPNF, CrossesRiseAndCirclesFallInEachColumnMode)
{
    // Boxed columns are packed by width plus one pixel, so the second starts at 10 + 5 + 1 = 16 or
    // 10 + 6 + 1 = 17. Only the line modes keep the pane's x = 60.
    const PNFModeCase cases[] = {
        {"5 px: boxes of 10 rows, the next column one pixel past the last (x = 16)", 5, 0, -1,
         {"cross 10,90-15,100 up", "cross 10,80-15,90 up", "cross 10,70-15,80 up", "circle 16,80,21,90 down hollow",
          "circle 16,90,21,100 down hollow", "circle 16,100,21,110 down hollow"}},
        {"1 px: each column one diagonal from its low to its high, a 2-pixel pen, at the pane's positions", 1, 0, -1,
         {"line (10,90)-(11,70) up/2", "line (60,100)-(61,80) down/2"}},
        {"square boxes of one pixel: vertical lines only", 5, 1, 1,
         {"line (10,90)-(10,70) up", "line (60,100)-(60,80) down"}},
        {"square boxes of 6 pixels: 6 wide whatever the column, 7 apart, a 2-pixel pen above 4", 5, 1, 6,
         {"cross 10,90-16,100 up/2", "cross 10,80-16,90 up/2", "cross 10,70-16,80 up/2",
          "circle 17,80,23,90 down/2 hollow", "circle 17,90,23,100 down/2 hollow",
          "circle 17,100,23,110 down/2 hollow"}},
    };
    for (const PNFModeCase& c : cases) {
        SpecialSeriesBlock f;
        f.Records(kTwoColumns, c.width);
        f.price->SetCalcObjD_Info(10);
        f.pane.SetPNFAngleSquare(c.square);
        f.block->m_nPNFBoxPixels = c.boxPixels;
        // Square boxes of one pixel carry no marker either.
        f.block->m_dLastRealValue = c.square == 1 && c.boxPixels == 1 ? 5.0 : DBL_MAX;
        // The whole list is compared, so the order counts too: left column first, crosses from the
        // bottom up, circles from the top down.
        EXPECT_EQ(f.Drawn([&] { f.block->DrawPNFChart(f.price, 0); }), c.expected) << c.name;
    }
}

struct PNFBoxCase {
    const char* name;
    double box;
    double max;
    PNFRec column;
    QStringList expected;
};

// The limit is the value of four rows, and the box must be strictly above it. At 0.5 per row that
// is 2.0: box 1 goes to 2, which only equals the limit, then to 4. The column 4 -> 8 then fills
// 0..8 in two boxes of 8 rows.
TEST(SpecialRenderPNF, TheDrawnBoxDoublesUntilItExceedsFourPixelRows)
{
    const PNFBoxCase cases[] = {
        {"box 1 at 0.5 per row: 1 and 2 are not above 2.0, 4 is (8 rows)", 1, 50, {4, 8, 0},
         {"cross 10,102-15,110 up", "cross 10,94-15,102 up"}},
        {"box 1 at 1 per row: 1, 2 and 4 are not above 4.0, 8 is", 1, 100, {8, 16, 0},
         {"cross 10,102-15,110 up", "cross 10,94-15,102 up"}},
        {"box 5 at 1 per row stays 5", 5, 100, {5, 10, 0}, {"cross 10,105-15,110 up", "cross 10,100-15,105 up"}},
        {"open = close: a rising column of one box", 10, 100, {40, 40, 0}, {"cross 10,70-15,80 up"}},
    };
    for (const PNFBoxCase& c : cases) {
        SpecialSeriesBlock f;
        f.Records({c.column}, 5);
        // The pane keeps its 100 rows, so the maximum alone sets the value per row: 50 gives 0.5,
        // 100 gives 1.
        f.block->m_dYMax = c.max;
        f.price->SetCalcObjD_Info(c.box);
        EXPECT_EQ(f.Drawn([&] { f.block->DrawPNFChart(f.price, 0); }), c.expected) << c.name;
        // Doubling must stay local to the drawing. Written back, a box of 1 would come out as 8
        // and later draws would start from the wrong size.
        EXPECT_EQ(f.price->GetCalcObjD_Info(), c.box) << c.name << ": the data's box is left alone";
    }
}

struct PNFMarkerCase {
    const char* name;
    PNFRec column;
    double width;
    double price;
    QString marker;
};

TEST(SpecialRenderPNF, TheLastRealTimePriceMarksItsBoxInTheLastColumn)
{
    // One column at x = 10: rising 20 -> 40 (boxes 10..40 on rows 70..100) or falling 30 -> 10
    // (boxes 0..30 on rows 80..110).
    const PNFMarkerCase cases[] = {
        {"above a rising column: a circle over its top box", {20, 40, 0}, 5, 55, "circle 10,70,15,80 marker hollow"},
        {"inside a rising column: over the box holding it", {20, 40, 0}, 5, 25, "circle 10,80,15,90 marker hollow"},
        {"below a rising column: over the box of its open", {20, 40, 0}, 5, 5, "circle 10,90,15,100 marker hollow"},
        {"one-pixel column: a line one pixel around the box", {20, 40, 0}, 1, 55, "line (9,69)-(12,81) marker/2"},
        {"below a falling column: a cross over its bottom box", {30, 10, 0}, 5, 5, "cross 9,101-16,109 marker"},
        {"inside a falling column: over the box holding it", {30, 10, 0}, 5, 22, "cross 9,81-16,89 marker"},
        {"above a falling column: over the box below its close", {30, 10, 0}, 5, 45, "cross 9,101-16,109 marker"},
    };
    for (const PNFMarkerCase& c : cases) {
        SpecialSeriesBlock f;
        f.Records({c.column}, c.width);
        f.price->SetCalcObjD_Info(10);
        f.block->m_dLastRealValue = c.price;
        const QStringList drawn = f.Drawn([&] { f.block->DrawPNFChart(f.price, 0); });
        // Stops the test before last() is called on an empty list, which Qt does not allow.
        ASSERT_FALSE(drawn.isEmpty()) << c.name;
        // The marker has to come last, or the column's own boxes would be painted over it.
        EXPECT_EQ(drawn.last(), c.marker) << c.name;
        EXPECT_EQ(drawn.filter(QStringLiteral("marker")).size(), 1) << c.name;
    }
}

TEST(SpecialRenderPNF, NoMarkerWithoutAPriceOrBeforeTheLastColumn)
{
    SpecialSeriesBlock f;
    f.Records(kTwoColumns, 5);
    f.price->SetCalcObjD_Info(10);
    // DBL_MAX stands for no real-time price.
    f.block->m_dLastRealValue = DBL_MAX;
    EXPECT_TRUE(f.Drawn([&] { f.block->DrawPNFChart(f.price, 0); }).filter(QStringLiteral("marker")).isEmpty());
    // A price, but the view ends before the last column of the series.
    f.block->m_dLastRealValue = 25;
    // With a full size of 3 the last column is index 2, while the view still ends at index 1.
    f.pane.SetPacketFullSize(3);
    EXPECT_TRUE(f.Drawn([&] { f.block->DrawPNFChart(f.price, 0); }).filter(QStringLiteral("marker")).isEmpty());
}

// Each column would need 10001 boxes of 10, from -10 to 100000, so the cap and not the data ends
// the loop. The message is expected once per column, hence twice.
TEST(SpecialRenderPNF, AColumnStopsAtTwoThousandBoxesAndSaysSoEachTime)
{
    SpecialSeriesBlock f;
    f.Records({{0, 100000, 0}, {100000, 0, 0}}, 5);
    f.price->SetCalcObjD_Info(10);
    const QStringList drawn = f.Drawn([&] { f.block->DrawPNFChart(f.price, 0); });
    EXPECT_EQ(drawn.filter(QStringLiteral("cross")).size(), 2000);
    // The exact counts also rule out a marker: over this falling last column it would be a cross
    // and make 2001.
    EXPECT_EQ(drawn.filter(QStringLiteral("circle")).size(), 2000);
    EXPECT_EQ(f.Messages(), QStringList(2, QStringLiteral("[오류]P_N_F Chart 무한 루프")));
}

TEST(SpecialRenderPNF, NothingIsDrawnWithoutABoxARangeOrAnElement)
{
    // Builds a fresh, drawable block for each case and applies the one change last, so an empty
    // result can only come from that change. The check inside is an EXPECT because an ASSERT
    // cannot be used in a lambda that returns a value.
    const auto drawnWith = [](const std::function<void(SpecialSeriesBlock&)>& change) {
        SpecialSeriesBlock f;
        f.Records(kTwoColumns, 5);
        f.price->SetCalcObjD_Info(10);
        f.block->m_dLastRealValue = 25;
        change(f);
        const QStringList drawn = f.Drawn([&] { f.block->DrawPNFChart(f.price, 0); });
        EXPECT_TRUE(f.Messages().isEmpty());
        return drawn;
    };
    // The control case: without it, the empty results below could come from a setup that never
    // draws.
    EXPECT_FALSE(drawnWith([](SpecialSeriesBlock&) {}).isEmpty());
    // Doubling 0 gives 0, so such a box could never pass the four-row limit nor step through a
    // column.
    EXPECT_TRUE(drawnWith([](SpecialSeriesBlock& f) { f.price->SetCalcObjD_Info(0); }).isEmpty());
    EXPECT_TRUE(drawnWith([](SpecialSeriesBlock& f) { f.price->SetCalcObjD_Info(-10); }).isEmpty());
    EXPECT_TRUE(drawnWith([](SpecialSeriesBlock& f) { f.block->m_dYMax = CHART_UNSET_MAXIMUM; }).isEmpty());
    EXPECT_TRUE(drawnWith([](SpecialSeriesBlock& f) { f.block->m_dYMin = DBL_MAX; }).isEmpty());
    EXPECT_TRUE(drawnWith([](SpecialSeriesBlock& f) { f.pane.SetEndIndex(-1); }).isEmpty());
    SpecialSeriesBlock f;
    f.Records(kTwoColumns, 5);
    const auto bare = std::make_unique<CObjectIndex>(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
    bare->SetCalcObjD_Info(10);
    // The second argument asks for selection marks, and even those must not appear.
    EXPECT_TRUE(f.Drawn([&] { f.block->DrawPNFChart(bare.get(), 1); }).isEmpty());
    EXPECT_TRUE(f.Drawn([&] { f.block->DrawPNFChart(nullptr, 1); }).isEmpty());
}

TEST(SpecialRenderPNF, AViewPastTheSeriesDrawsWhatThereIsAndTheSelectionMarksFollow)
{
    SpecialSeriesBlock f;
    f.Records(kTwoColumns, 5);
    f.price->SetCalcObjD_Info(10);
    // Each Drawn call returns only its own records, so this list can be compared with later ones.
    const QStringList whole = f.Drawn([&] { f.block->DrawPNFChart(f.price, 0); });
    f.pane.SetEndIndex(4);
    f.pane.SetPacketViewSize(5);
    EXPECT_EQ(f.Drawn([&] { f.block->DrawPNFChart(f.price, 0); }), whole);
    // Puts the view back on the two records, so that the selection is the only difference from the
    // first drawing.
    f.pane.SetEndIndex(1);
    f.pane.SetPacketViewSize(2);
    const QStringList selected = f.Drawn([&] { f.block->DrawPNFChart(f.price, 1); });
    ASSERT_GT(selected.size(), whole.size());
    // The marks are appended: the columns come first and unchanged.
    EXPECT_EQ(selected.mid(0, whole.size()), whole);
}

// Columns of crosses and circles of box 10 in 7-pixel columns, the last one marked.
TEST(SpecialRenderPNF, GoldenColumns)
{
    SpecialSeriesBlock f;
    f.Records({{20, 50, 0}, {40, 20, 0}, {30, 70, 0}, {60, 40, 0}, {50, 90, 0}, {80, 30, 0}, {40, 60, 0}}, 7);
    f.price->SetCalcObjD_Info(10);
    // 52 falls inside the last column, 40 -> 60, so a circle marks its box 50..60.
    f.block->m_dLastRealValue = 52;
    const QImage picture = f.Painted([&] { f.block->DrawPNFChart(f.price, 0); });
    // An empty string means the pictures match; otherwise the text shows up in the failure.
    EXPECT_EQ(GoldenMismatch(picture, SourceFile(QStringLiteral("golden/SpecialPNF.png")), 8), QString());
}

// The whole pass over a series the point-and-figure builder made (box 2, reversal 3):
// crosses in the rising colour, circles in the falling one.
TEST(SpecialRenderPNF, ThePassDrawsTheBuiltColumns)
{
    SpecialRenderPass f(11);
    f.UserBox(2, 3);
    std::map<COLORREF, int> pixels = f.Painted({100, 104, 108, 112, 116, 109, 103, 98, 104, 111, 118, 124, 117, 110});
    // Read after Painted, which is what receives the prices. They turn at 116, 98 and 124, each
    // time by more than 2 x 3 = 6, the reversal distance.
    EXPECT_GE(f.pane.GetPacket(7)->GetPacketSize(), 3);
    // A colour missing from the map reads as 0 and fails the check.
    EXPECT_GT(pixels[kBoxUpLine], 100);
    EXPECT_GT(pixels[kBoxDownLine], 100);
}

} // namespace

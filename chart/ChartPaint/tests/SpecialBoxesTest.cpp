// Renko bricks and three-line-break lines of the special-chart block, recorded: the bar walk
// at column widths of 1, 2, 5 and 25 pixels, fixed columns, an upside-down scale, the flat
// and one-row boxes, the direction of an unchanged record and the gradient rule.
#include "SpecialBoxesFixture.h"

#include "BuildPaths.h"
#include "GoldenImage.h"

#include <gtest/gtest.h>

namespace {

using BoxRec = SpecialBoxesBlock::Rec;

// The Renko and the line-break tables both fill this by position, so reordering the fields changes
// what every row means. Only the Renko loop applies fixed; the line-break rows carry 0 there.
struct SpecialBoxCase {
    const char* name;
    double width;
    int fixed;
    int inverted;
    // Compared entry by entry with what Recorded returns, so the painting order counts too. Box
    // edges exclude the right column and the bottom row: 10,60,15,85 covers columns 10 to 14 and
    // rows 60 to 84. A line with its two ends swapped does not match.
    QStringList expected;
};

// Up 25 -> 50, up 50 -> 75, down 75 -> 50 and unchanged at 50, four columns 25 pixels apart
// from x = 10 (at 10, 35, 60 and 85); rows 85, 60 and 35 (upside down 35, 60 and 85).
const std::vector<BoxRec> kRenkoBricks{{25, 50, 0}, {50, 75, 0}, {75, 50, 0}, {50, 50, 0}};

// Unless the columns are fixed, a bar's left edge comes from the view, 100 pixels shared by four
// records, and the width only sets how far the box reaches: at 5 pixels the second brick covers
// columns 35 to 39. Fixed columns advance by the width plus one instead, to 10, 16, 22 and 28.
TEST(SpecialBoxesRenko, BricksAlongTheBarWalk)
{
    const SpecialBoxCase cases[] = {
        {"5 px: boxes from each bar's left edge, the unchanged record a rising line", 5, 0, 0,
         {"box 10,60,15,85 up filled", "box 35,35,40,60 up filled", "box 60,35,65,60 down filled",
          "line (85,60)-(90,60) up"}},
        {"2 px: narrower than 3, each brick one row taller", 2, 0, 0,
         {"box 10,60,12,86 up filled", "box 35,35,37,61 up filled", "box 60,35,62,61 down filled",
          "line (85,60)-(87,60) up"}},
        {"1 px: vertical lines at the left edges from the close to the open", 1, 0, 0,
         {"line (10,60)-(10,85) up", "line (35,35)-(35,60) up", "line (60,60)-(60,35) down",
          "line (85,60)-(86,60) up"}},
        {"fixed 5 px columns stand 6 pixels apart whatever the bar positions", 5, 1, 0,
         {"box 10,60,15,85 up filled", "box 16,35,21,60 up filled", "box 22,35,27,60 down filled",
          "line (28,60)-(33,60) up"}},
        {"25 px columns that would touch give up their first pixel column", 25, 0, 0,
         {"box 10,60,35,85 up filled", "box 36,35,60,60 up filled", "box 61,35,85,60 down filled",
          "line (86,60)-(110,60) up"}},
        {"upside down: rising bricks grow downwards", 5, 0, 1,
         {"box 10,35,15,60 up filled", "box 35,60,40,85 up filled", "box 60,60,65,85 down filled",
          "line (85,60)-(90,60) up"}},
    };
    for (const SpecialBoxCase& c : cases) {
        // A new block for each case, so that no switch set for one case carries over into the
        // next.
        SpecialBoxesBlock f;
        f.Records(kRenkoBricks, c.width);
        f.block->m_bFixedColumnWidth = c.fixed;
        f.block->m_bInvertScale = c.inverted;
        EXPECT_EQ(f.Recorded([&] { f.block->DrawRenkoChart(f.price, 0); }), c.expected) << c.name;
    }
}

// The lower row belongs to the box here: 25 -> 50 covers rows 60 to 85, so the excluded bottom
// edge is 86, where a 5-pixel Renko brick ends at 85. The step 50 -> 51 touches only rows 60 and
// 59 and becomes two horizontal lines, the close's row first; upside down that is row 61 before
// row 60.
TEST(SpecialBoxesLineBreak, LinesTallerThanOneRowAreBoxesIncludingTheirLowerRow)
{
    // Up 25 -> 50, up by one row 50 -> 51, down 51 -> 25, and a line of no height at 25.
    const std::vector<BoxRec> lines{{25, 50, 0}, {50, 51, 0}, {51, 25, 0}, {25, 25, 0}};
    const SpecialBoxCase cases[] = {
        {"5 px", 5, 0, 0,
         {"box 10,60,15,86 up filled", "line (35,59)-(40,59) up", "line (35,60)-(40,60) up",
          "box 60,59,65,86 down filled", "line (85,85)-(90,85) up"}},
        {"2 px", 2, 0, 0,
         {"box 10,60,12,86 up filled", "line (35,59)-(37,59) up", "line (35,60)-(37,60) up",
          "box 60,59,62,86 down filled", "line (85,85)-(87,85) up"}},
        {"1 px: vertical lines", 1, 0, 0,
         {"line (10,60)-(10,85) up", "line (35,59)-(35,60) up", "line (60,85)-(60,59) down",
          "line (85,85)-(86,85) up"}},
        {"upside down", 5, 0, 1,
         {"box 10,35,15,61 up filled", "line (35,61)-(40,61) up", "line (35,60)-(40,60) up",
          "box 60,35,65,62 down filled", "line (85,35)-(90,35) up"}},
    };
    for (const SpecialBoxCase& c : cases) {
        SpecialBoxesBlock f;
        // Replaces the 13 of the fixture, the kind the Renko tests run under.
        f.block->m_nPriceKind = 10;
        f.Records(lines, c.width);
        f.block->m_bInvertScale = c.inverted;
        EXPECT_EQ(f.Recorded([&] { f.block->DrawThreeLineBreakChart(f.price, 0); }), c.expected) << c.name;
    }
}

// A gradient is listed as left, right, top, bottom, not in the order of a box: "gradient
// 10,15,60,85" covers the same pixels as "box 10,60,15,85". AddFill joins the single columns into
// one entry; the two bricks stay apart because they neither touch nor share their rows.
TEST(SpecialBoxesRenko, GradientsFromThreePixelsWithTheFillOn)
{
    struct Case {
        const char* name;
        double width;
        int gradient;
        int fill;
        QStringList expected;
    };
    const Case cases[] = {
        {"5 px, filled: gradients", 5, 1, 1, {"gradient 10,15,60,85", "gradient 60,65,35,60"}},
        {"2 px: plain boxes", 2, 1, 1, {"box 10,60,12,86 up filled", "box 60,35,62,61 up filled"}},
        {"rising fill off: hollow boxes", 5, 1, 0, {"box 10,60,15,85 up hollow", "box 60,35,65,60 up hollow"}},
        {"gradient switch off", 5, 0, 1, {"box 10,60,15,85 up filled", "box 60,35,65,60 up filled"}},
    };
    for (const Case& c : cases) {
        SpecialBoxesBlock f;
        f.Records({{25, 50, 0}, {50, 75, 0}}, c.width); // columns at 10 and 60
        f.element->SetShowGradient(c.gradient);
        // Both records rise, so the rising fill switch alone decides whether the bricks are
        // filled.
        f.element->SetUpInSideFill(c.fill);
        EXPECT_EQ(f.Recorded([&] { f.block->DrawRenkoChart(f.price, 0); }), c.expected) << c.name;
    }
}

// The gradient runs from the inside colour at the left edge to one 60 % darker, or on black
// 70 % of the way to white, at the right.
TEST(SpecialBoxesRenko, GradientEndsDependOnTheBackground)
{
    for (COLORREF background : {COLORREF(0xFFFFFF), COLORREF(0x000000)}) {
        SpecialBoxesBlock f;
        f.pane.SetBlockBGColor(background);
        // One record 50 pixels wide covers columns 10 to 59, and 20 -> 60 covers rows 90 to 50.
        // Row 70 is therefore inside the brick, and columns 10 and 59 are the two ends of its
        // gradient.
        f.Records({{20, 60, 0}}, 50);
        f.element->SetShowGradient(1);
        f.element->SetUpInSideColor(0x0000C0);
        const QImage picture = f.Painted([&] { f.block->DrawRenkoChart(f.price, 0); }, background);
        const QColor left = picture.pixelColor(10, 70);
        const QColor right = picture.pixelColor(59, 70);
        EXPECT_NEAR(left.red(), 0xC0, 6) << background;
        // Red starts at 192. Darkened by 60 % it ends near 77, below the limit of 96; on black,
        // green climbs from 0 by 70 % of 255 to about 178, above 150.
        if (background == 0)
            EXPECT_GT(right.green(), 150) << "towards white";
        else
            EXPECT_LT(right.red(), 0xC0 / 2) << "darker";
    }
}

// Each check takes away one thing and leaves the rest valid, so an empty list can be put down to
// that one thing. Recorded leaves texts out, so empty means no lines, boxes or fills.
TEST(SpecialBoxesRenko, NothingWithoutElementSeriesRangeOrWidth)
{
    SpecialBoxesBlock f;
    f.Records(kRenkoBricks, 5);
    CObjectIndex bare(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
    EXPECT_TRUE(f.Recorded([&] { f.block->DrawRenkoChart(&bare, 0); }).isEmpty()) << "no element";
    EXPECT_TRUE(f.Recorded([&] { f.block->DrawRenkoChart(nullptr, 0); }).isEmpty()) << "no object";
    f.block->m_dYMax = CHART_UNSET_MAXIMUM;
    EXPECT_TRUE(f.Recorded([&] { f.block->DrawThreeLineBreakChart(f.price, 0); }).isEmpty()) << "no range";
    // The range has to be valid again, or the next check would not show that the missing width
    // alone stops the drawing.
    f.block->m_dYMax = 100;
    f.block->m_dColumnWidth = DBL_MAX;
    EXPECT_TRUE(f.Recorded([&] { f.block->DrawRenkoChart(f.price, 0); }).isEmpty()) << "no column width";
    // The view reaches past the series: only the records there are drawn.
    f.Records({{25, 50, 0}}, 5);
    // Set after Records, which puts the end index and the view size back to the number of records.
    // With a view of four the only record keeps the first column, and indexes 1 to 3 have nothing
    // to draw.
    f.pane.SetEndIndex(3);
    f.pane.SetPacketViewSize(4);
    EXPECT_EQ(f.Recorded([&] { f.block->DrawRenkoChart(f.price, 0); }), QStringList{"box 10,60,15,85 up filled"});
}

} // namespace

// The volume object of the special-chart block, recorded: bars at column widths of 1, 2 and
// 5 pixels, hanging from the top upside down, on a flat range, the fixed gradient, and the
// volume line from the first bar's left edge through the bar centres.
#include "SpecialBoxesFixture.h"

#include <gtest/gtest.h>

namespace {

using VolumeRec = SpecialBoxesBlock::Rec;

// Volumes 40, 60, none and 25 in four columns 25 pixels apart from x = 10; a volume v on
// row 110 - v (upside down 10 + v).
const std::vector<VolumeRec> kVolumes{{0, 0, 40}, {0, 0, 60}, {0, 0, DBL_MAX}, {0, 0, 25}};

// A bar runs from its volume's row to the edge of the block: 40 starts at row 70 and ends at the
// excluded edge 110. The missing third volume still takes up its column, so the fourth bar stays
// at 85 and does not move up to 60.
TEST(SpecialBoxesVolume, BarsFromTheBaseLineByColumnWidth)
{
    struct Case {
        const char* name;
        double width;
        int inverted;
        // The range of the left axis, the one volumes are scaled by. When both are equal a volume
        // has no height in proportion to it, and every bar present becomes a line on row 60,
        // halfway between 10 and 110.
        double max, min;
        QStringList expected;
    };
    const Case cases[] = {
        {"5 px from the bottom edge; the missing volume left out", 5, 0, 100, 0,
         {"box 10,70,15,110 volume filled", "box 35,50,40,110 volume filled", "box 85,85,90,110 volume filled"}},
        {"2 px", 2, 0, 100, 0,
         {"box 10,70,12,110 volume filled", "box 35,50,37,110 volume filled", "box 85,85,87,110 volume filled"}},
        {"1 px: vertical lines one pixel right of the left edge", 1, 0, 100, 0,
         {"line (11,70)-(11,110) volume", "line (36,50)-(36,110) volume", "line (86,85)-(86,110) volume"}},
        {"upside down the bars hang from the top edge", 5, 1, 100, 0,
         {"box 10,10,15,50 volume filled", "box 35,10,40,70 volume filled", "box 85,10,90,35 volume filled"}},
        {"a flat range: lines across the middle", 5, 0, 50, 50,
         {"line (10,60)-(15,60) volume", "line (35,60)-(40,60) volume", "line (85,60)-(90,60) volume"}},
    };
    for (const Case& c : cases) {
        SpecialBoxesBlock f;
        f.Records(kVolumes, c.width);
        f.block->m_bInvertScale = c.inverted;
        f.block->m_dLeftYMax = c.max;
        f.block->m_dLeftYMin = c.min;
        EXPECT_EQ(f.Recorded([&] { f.block->DrawVolumeBarChart(f.volume, 0); }), c.expected) << c.name;
    }
}

// Needs the gradient switch, the fill and a wide enough column together; otherwise the bars are
// the plain boxes of the test above, hollow when the fill is off. In "gradient 10,15,70,110" the
// columns come first, then the rows.
TEST(SpecialBoxesVolume, GradientFromGreenToGreyOnlyForFilledBarsFromThreePixels)
{
    struct Case {
        const char* name;
        double width;
        int fill;
        QStringList expected;
    };
    const Case cases[] = {
        {"5 px filled", 5, 1, {"gradient 10,15,70,110", "gradient 35,40,50,110", "gradient 85,90,85,110"}},
        {"2 px", 2, 1,
         {"box 10,70,12,110 volume filled", "box 35,50,37,110 volume filled", "box 85,85,87,110 volume filled"}},
        {"hollow", 5, 0,
         {"box 10,70,15,110 volume hollow", "box 35,50,40,110 volume hollow", "box 85,85,90,110 volume hollow"}},
    };
    for (const Case& c : cases) {
        SpecialBoxesBlock f;
        f.Records(kVolumes, c.width);
        f.volumeElement->SetShowGradient(1);
        f.volumeElement->SetOffInSideFill(c.fill);
        EXPECT_EQ(f.Recorded([&] { f.block->DrawVolumeBarChart(f.volume, 0); }), c.expected) << c.name;
    }
    // The colours do not follow the element's.
    SpecialBoxesBlock f;
    // A volume of 100 fills the block from top to bottom, and one record 50 pixels wide covers
    // columns 10 to 59, so row 60 crosses the bar from one end of the gradient to the other.
    f.Records({{0, 0, 100}}, 50);
    f.volumeElement->SetShowGradient(1);
    const QImage picture = f.Painted([&] { f.block->DrawVolumeBarChart(f.volume, 0); });
    // The fixture gives the element the inside colour 0x80C0C0, so a gradient that took its start
    // from the element would fail here.
    EXPECT_EQ(RefFromColor(picture.pixelColor(10, 60)), COLORREF(0x008000));
    const QColor right = picture.pixelColor(59, 60);
    EXPECT_NEAR(right.red(), 0xA9, 6);
    EXPECT_NEAR(right.green(), 0xA9, 6);
}

// A centre is the middle of the 20 pixels each record has in the view, not of the 10-pixel column:
// bar 0 starts at 10 and has its centre at 20, where its column alone would give 15. The missing
// volume of bar 3 drops both pairs it belongs to, so no line reaches bar 4.
TEST(SpecialBoxesVolume, LineJoinsBarCentresAndSkipsMissingPairs)
{
    // Five bars 20 pixels apart, centres at 20, 40, 60, 80 and 100; volumes 40, 60, 20, none, 30.
    const std::vector<VolumeRec> volumes{{0, 0, 40}, {0, 0, 60}, {0, 0, 20}, {0, 0, DBL_MAX}, {0, 0, 30}};
    struct Case {
        const char* name;
        int selected;
        double max, min;
        QStringList expected;
    };
    // The selection squares sit around the bar centres, (20,70) for bar 0 and (100,80) for bar 4,
    // even though the line itself starts at the left edge 10 and never gets to bar 4. Their colour
    // reads "0" because Colour writes a colour it has no name for in hex, here black; it adds "/2"
    // only to pens wider than one pixel.
    const Case cases[] = {
        {"from the first bar's left edge, then centre to centre", 0, 100, 0,
         {"line (10,70)-(40,50) volume", "line (40,50)-(60,90) volume"}},
        {"selected: one pixel wider, with the selection squares of bars 0 and 4", 1, 100, 0,
         {"line (10,70)-(40,50) volume/2", "line (40,50)-(60,90) volume/2", "box 14,64,28,78 0 hollow",
          "box 94,74,108,88 0 hollow"}},
        {"a flat range: through the middle", 0, 30, 30,
         {"line (10,60)-(40,60) volume", "line (40,60)-(60,60) volume"}},
    };
    for (const Case& c : cases) {
        SpecialBoxesBlock f;
        f.Records(volumes, 10);
        f.block->m_dLeftYMax = c.max;
        f.block->m_dLeftYMin = c.min;
        EXPECT_EQ(f.Recorded([&] { f.block->DrawVolumeLineChart(f.volume, c.selected); }), c.expected) << c.name;
    }
    // Nothing without an element or a left-axis range.
    SpecialBoxesBlock f;
    f.Records(volumes, 10);
    CObjectIndex bare(OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    EXPECT_TRUE(f.Recorded([&] { f.block->DrawVolumeLineChart(&bare, 0); }).isEmpty());
    EXPECT_TRUE(f.Recorded([&] { f.block->DrawVolumeBarChart(&bare, 0); }).isEmpty());
    // Unset only after the checks on the bare object, so those ran with a valid range and show
    // that the missing element is enough to draw nothing.
    f.block->m_dLeftYMax = CHART_UNSET_MAXIMUM;
    EXPECT_TRUE(f.Recorded([&] { f.block->DrawVolumeLineChart(f.volume, 0); }).isEmpty());
    EXPECT_TRUE(f.Recorded([&] { f.block->DrawVolumeBarChart(f.volume, 0); }).isEmpty());
}

} // namespace

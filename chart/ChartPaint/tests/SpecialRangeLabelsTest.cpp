// The range labels (HC, LC, LH) and the highest and lowest markers of the special-chart
// block, recorded with texts 6 pixels a character and 12 high.
#include "SpecialBoxesFixture.h"

#include <gtest/gtest.h>

namespace {

// A block 300 pixels wide from x = 10 (right edge 310), 100 high from y = 10.
struct RangeLabelsBlock : SpecialBoxesBlock {
    RangeLabelsBlock() { block->m_rcBlock = CRect(10, 10, 310, 110); }

    // Each text with the x where it starts, its baseline and its colour ("text" for the
    // pane's text colour, "red", "blue").
    QStringList Labels()
    {
        QStringList out;
        for (const PaintRecord& r : drawn) {
            if (r.kind != PaintRecord::Text)
                continue;
            const COLORREF c = RefFromColor(r.pen.color());
            const QString colour = c == 0x0000FF ? QStringLiteral("red")
                                 : c == 0xFF0000 ? QStringLiteral("blue")
                                 : c == pane.GetBlockTextColor() ? QStringLiteral("text")
                                                                 : QString::number(c, 16);
            out << QStringLiteral("%1 @%2,%3 %4").arg(r.text).arg(r.points.value(0).x()).arg(r.points.value(0).y()).arg(colour);
        }
        return out;
    }
    QStringList RatioLabels()
    {
        Recorded([&] { block->DrawHighLowRatio(price); });
        return Labels();
    }
};

TEST(SpecialRangeLabels, RatiosPackedRightAtTheBottomOrTopByTheClose)
{
    struct Case {
        const char* name;
        double high, low, close;
        std::array<int, 3> shown; // LH, LC, HC
        QStringList expected;
    };
    const Case cases[] = {
        {"close above the middle: the bottom row, LH LC HC from the right edge", 120, 80, 110, {1, 1, 1},
         {"LH:50.00% @250,107 text", "LC:37.50% @190,107 red", "HC:-8.33% @130,107 blue"}},
        {"close below the middle: the top row", 120, 80, 90, {1, 1, 1},
         {"LH:50.00% @250,22 text", "LC:12.50% @190,22 red", "HC:-25.00% @124,22 blue"}},
        {"a low of 0: no ratio to it", 120, 0, 110, {1, 1, 1},
         {"LH:N/A% @262,107 text", "LC:N/A% @214,107 red", "HC:-8.33% @154,107 blue"}},
        {"a high of 0", 0, 80, 110, {1, 1, 1},
         {"LH:N/A% @262,107 text", "LC:37.50% @202,107 red", "HC:N/A% @154,107 blue"}},
        {"the hidden labels leave no gap", 120, 80, 110, {0, 1, 1},
         {"LC:37.50% @250,107 red", "HC:-8.33% @190,107 blue"}},
        {"only HC", 120, 80, 110, {0, 0, 1}, {"HC:-8.33% @250,107 blue"}},
    };
    for (const Case& c : cases) {
        RangeLabelsBlock f;
        f.Records({{0, 100, 0}, {0, c.close, 0}}, 5);
        f.block->m_dPrcMax = c.high;
        f.block->m_dPrcMin = c.low;
        f.block->m_bShowLHLabel = c.shown[0];
        f.block->m_bShowLCLabel = c.shown[1];
        f.block->m_bShowHCLabel = c.shown[2];
        EXPECT_EQ(f.RatioLabels(), c.expected) << c.name;
    }
}

TEST(SpecialRangeLabels, CloseBySeriesAndKind)
{
    RangeLabelsBlock f;
    f.Records({{0, 100, 0}, {0, 110, 0}}, 5);
    f.block->m_dPrcMax = 120;
    f.block->m_dPrcMin = 80;
    f.block->m_bShowLHLabel = 0;
    f.block->m_bShowLCLabel = 0;
    // A scatter chart reads the price series' last visible close.
    tagPacketCoreData bar;
    bar.dDateTime = 1;
    bar.dClose = 90;
    f.pane.GetPacket(0)->AddBasic(bar);
    bar.dClose = 96;
    f.pane.GetPacket(0)->AddBasic(bar);
    f.block->m_nPriceKind = 15;
    EXPECT_EQ(f.RatioLabels(), QStringList{"HC:-20.00% @244,22 blue"}) << "scatter";
    // A cycle chart without a close at the last bar takes the last one there is.
    f.block->m_nPriceKind = 17;
    f.series->SetLastValue(PDT_CLOSE, DBL_MAX);
    EXPECT_EQ(f.RatioLabels(), QStringList{"HC:-16.67% @244,107 blue"}) << "cycle: 100, not below the middle";
    // None on a market profile or without a measured range.
    f.block->m_nPriceKind = 18;
    EXPECT_EQ(f.RatioLabels(), QStringList()) << "market profile";
    f.block->m_nPriceKind = 13;
    f.block->m_dPrcMax = CHART_UNSET_MAXIMUM;
    EXPECT_EQ(f.RatioLabels(), QStringList()) << "no high";
    f.block->m_dPrcMax = 120;
    f.block->m_dPrcMin = DBL_MAX;
    EXPECT_EQ(f.RatioLabels(), QStringList()) << "no low";
}

// Ten bars 30 pixels apart (dated 1 to 10, shown as times) with centres at 25, 55, ... 295 (the block's middle at 160),
// columns 5 pixels wide: the leader reaches 2 x 5 + 7 pixels past the bar to a text on the
// right, or ends 5 x 5 - 7 pixels before it (4 x 5 - 7 for the highest) for a text on the left.
TEST(SpecialRangeLabels, ExtremeMarkersLeaderHeadAndText)
{
    struct Case {
        const char* name;
        int inverted;
        bool volume;
        double drawRatio;
        int highBar, lowBar;
        QStringList lines;
        QStringList texts;
    };
    // Highest 75 and lowest 25 with the data in the middle half of the block: rows 47 and 72
    // (upside down 72 and 47; on the volume's bottom-aligned scale 72 and 97). "up" is the
    // highest's red, "down" the lowest's blue.
    const Case cases[] = {
        {"highest on the left half, lowest on the right half", 0, false, 0.5, 1, 8,
         {"line (55,47)-(72,47) up", "line (56,46)-(56,49) up", "line (57,45)-(57,50) up", "line (58,44)-(58,51) up",
          "line (265,84)-(247,84) down", "line (265,84)-(265,73) down", "line (263,76)-(268,76) down",
          "line (264,75)-(267,75) down", "line (265,74)-(266,74) down"},
         {"75(00:00:02) @72,53 red", "25(00:00:09) @175,88 blue"}},
        {"highest on the right half: strokes on its left", 0, false, 0.5, 8, 1,
         {"line (265,47)-(252,47) up", "line (264,46)-(264,48) up", "line (263,45)-(263,49) up",
          "line (262,44)-(262,50) up", "line (55,84)-(62,84) down", "line (55,84)-(55,73) down",
          "line (53,76)-(58,76) down", "line (54,75)-(57,75) down", "line (55,74)-(56,74) down"},
         {"75(00:00:09) @180,53 red", "25(00:00:02) @62,88 blue"}},
        {"upside down", 1, false, 0.5, 1, 8,
         {"line (55,84)-(72,84) up", "line (55,84)-(55,73) up", "line (53,76)-(58,76) up",
          "line (54,75)-(57,75) up", "line (55,74)-(56,74) up", "line (265,47)-(247,47) down",
          "line (264,46)-(264,48) down", "line (263,45)-(263,49) down", "line (262,44)-(262,50) down"},
         {"75(00:00:02) @72,88 red", "25(00:00:09) @175,53 blue"}},
        {"the volume's lowest hangs below it with a guide through the whole height", 0, true, 0.5, 1, 8,
         {"line (55,72)-(72,72) up", "line (56,71)-(56,74) up", "line (57,70)-(57,75) up", "line (58,69)-(58,76) up",
          "line (265,104)-(247,104) down", "line (265,10)-(265,110) down"},
         {"75(00:00:02) @72,78 red", "25(00:00:09) @175,108 blue"}},
        {"data over the whole height: guides instead of heads", 0, false, 1.0, 1, 8,
         {"line (55,35)-(72,35) up", "line (55,10)-(55,110) up", "line (265,97)-(247,97) down",
          "line (265,10)-(265,110) down"},
         {"75(00:00:02) @72,41 red", "25(00:00:09) @175,101 blue"}},
    };
    for (const Case& c : cases) {
        RangeLabelsBlock f;
        f.Records(std::vector<SpecialBoxesBlock::Rec>(10, {50, 50, 50}), 5);
        f.block->m_bInvertScale = c.inverted;
        f.block->m_dDrawRatio = c.drawRatio;
        CObjectIndex* object = c.volume ? f.volume : f.price;
        const QStringList lines = f.Recorded([&] { f.block->DrawMaxMinValue(100, 0, 75, 25, c.highBar, c.lowBar, object); });
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(f.Labels(), c.texts) << c.name;
    }
}

TEST(SpecialRangeLabels, ExtremeMarkersDrawNothingForMissingBarsOrRange)
{
    RangeLabelsBlock f;
    f.Records(std::vector<SpecialBoxesBlock::Rec>(10, {50, 50, 50}), 5);
    const auto drawn = [&](double max, double min, double high, double low, int highBar, int lowBar) {
        return f.Recorded([&] { f.block->DrawMaxMinValue(max, min, high, low, highBar, lowBar, f.price); }).size();
    };
    EXPECT_EQ(drawn(100, 0, 80, 20, 12, -1), 0) << "bars past the series";
    EXPECT_EQ(drawn(100, 0, DBL_MAX, CHART_UNSET_MAXIMUM, 1, 2), 0) << "no values";
    EXPECT_EQ(drawn(CHART_UNSET_MAXIMUM, DBL_MAX, 80, 20, 1, 2), 0) << "no range";
    EXPECT_GT(drawn(100, 0, 80, 20, 1, 2), 0);
    // On a value X axis a bar stands where its volume lies: none, no marker.
    f.block->m_nPriceKind = 12;
    EXPECT_GT(drawn(100, 0, 80, 20, 1, 2), 0);
    f.series->SetValue(PDT_VOLUME, 1, DBL_MAX);
    f.series->SetValue(PDT_VOLUME, 2, DBL_MAX);
    EXPECT_EQ(drawn(100, 0, 80, 20, 1, 2), 0) << "bars without a volume on a value axis";
}

} // namespace

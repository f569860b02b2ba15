// The market map's data in the block: the settings a new map starts from, item names by the
// '@' count of a key, the heat colours of change rates, one treemap row (hand-computed) and
// the market profile's cells.
#include "SpecialBuildFixture.h"

#include "ChartKernel/SpecialPresets.h"

#include <gtest/gtest.h>

namespace {

tagMarketMapInfo Item(const char* code, const char* name, double size)
{
    tagMarketMapInfo item;
    item.strKey = QString::fromUtf8(code);
    item.strText2 = QString::fromUtf8(name);
    item.dPairs = {size, 1.5, size, 1.5};
    return item;
}

// A market map of two sectors with stocks and one group below a stock.
struct MarketMapPane : SpecialBuildPane {
    MarketMapPane() : SpecialBuildPane(42)
    {
        for (const tagMarketMapInfo& item :
             {Item("A", "Sector A", 0), Item("A@1", "Stock A1", 30), Item("A@2", "Stock A2", 30),
              Item("B", "Sector B", 0), Item("B@1", "Stock B1", 10), Item("B@2", "Stock B2", 30),
              Item("A@1@x", "Group x", 5), Item("a", "lower-case a", 0)})
            pane.AddMarketMapInfo(item);
    }
    std::pair<double, double> Cell(int i) const
    {
        const tagMarketMapInfo item = pane.GetMarketMapInfo(i);
        return {item.dFurther[0], item.dFurther[1]};
    }
};

TEST(MarketMapData, ANewMapStartsFromTheSharedSettings)
{
    const tagMarketMapConfigInfo record;
    const std::array<int, 15> fields{record.nSelectOutline, record.nGroupNameMode, record.nEllipse,
                                     int(record.crLevelColor[0]), int(record.crLevelColor[1]),
                                     int(record.crLevelColor[2]), record.nLevelWidth[0], record.nLevelWidth[1],
                                     record.nLevelWidth[2], record.nLevelStyle[0], record.nLevelStyle[1],
                                     record.nLevelStyle[2], int(record.crSelectColor), record.nSelectWidth,
                                     record.nSelectStyle};
    EXPECT_EQ(fields, MARKET_MAP_CONFIG_DEFAULTS);
    EXPECT_EQ(fields, (std::array<int, 15>{1, 0, 0, 0x00FFFF, 0xD3D3D3, 0x8EE695, 2, 1, 1, 0, 0, 0, 0, 2, 0}));

    MarketMapPane p;
    EXPECT_EQ(p.block->GetMMConfigProperty().crLevelColor[1], 0xD3D3D3u) << "a new block";
    tagMarketMapConfigInfo edited;
    edited.nEllipse = 1;
    edited.crSelectColor = 0x0000FF;
    p.block->ChangeMMConfigProperty(edited);
    EXPECT_EQ(p.block->GetMMConfigProperty().nEllipse, 1);
    EXPECT_EQ(p.block->GetMMConfigProperty().crSelectColor, 0x0000FFu);
}

TEST(MarketMapData, NamesByTheAtCountOfTheKey)
{
    struct Case {
        const char* key;
        const char* top;
        const char* parent;
    };
    const Case cases[] = {
        {"A", "", ""},
        {"A@1", "", "Sector A"},
        {"B@9", "", "Sector B"},
        {"A@1@x", "Sector A", "Stock A1"},
        {"B@7@y", "Sector B", ""},
        {"C@1@x", "", ""},
        {"A@1@x@z", "Sector A", ""},
        {"@1", "", ""},
        {"", "", ""},
    };
    MarketMapPane p;
    for (const Case& c : cases) {
        EXPECT_EQ(p.block->GetMarketMapTopName(QString::fromUtf8(c.key)), QString::fromUtf8(c.top)) << c.key;
        EXPECT_EQ(p.block->GetMarketMapParentName(QString::fromUtf8(c.key)), QString::fromUtf8(c.parent)) << c.key;
    }
    // Codes compare exactly: "a" is not "A".
    p.pane.AddMarketMapInfo(Item("b", "lower-case b", 0));
    EXPECT_EQ(p.block->GetMarketMapParentName(QStringLiteral("b@1")), QStringLiteral("lower-case b"));
    EXPECT_EQ(p.block->GetMarketMapParentName(QStringLiteral("a@1")), QStringLiteral("lower-case a"));
    // More than two '@' look for an empty code.
    p.pane.AddMarketMapInfo(Item("", "no code", 0));
    EXPECT_EQ(p.block->GetMarketMapParentName(QStringLiteral("A@1@x@z")), QStringLiteral("no code"));
}

TEST(MarketMapData, HeatColoursOfOnePercentBuckets)
{
    struct Case {
        double rate;
        COLORREF colour;
    };
    const Case cases[] = {
        {-15.0, 0x420015}, {-14.5, 0x420015}, {-14.0, 0x640021}, {-0.5, 0xF0FEF0}, {0.0, 0xF0FCFC},
        {0.999, 0xF0FCFC}, {13.5, 0x3E0066}, {14.0, 0x2C004B}, {15.0, 0x2C004B}, {15.05, 0x2C004B},
        {15.1, 0},         {-15.01, 0},       {DBL_MAX, 0},        {-DBL_MAX, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCalcBlock::GetMarketMapRateColor(c.rate), c.colour) << c.rate;
}

// Sizes 30 and 30 (sector A's stocks), 10 and 30 (sector B's).
TEST(MarketMapData, OneTreemapRowHandComputed)
{
    struct Case {
        const char* name;
        int level, first, last;
        double side, thickness;
        int vertical;
        const char* parent;
        double ratio;
        std::vector<std::pair<int, std::pair<double, double>>> cells;
    };
    const Case cases[] = {
        {"two equal items across a side of 100: 60 thick, 50 each", 1, 0, 2, 100, 0, 0, "A", 60.0 / 50.0,
         {{1, {60, 50}}, {2, {60, 50}}}},
        {"downwards with a thickness of 50: 120 long, 25 each", 1, 0, 2, 0, 50, 1, "A", 120.0 / 25.0,
         {{1, {25, 120}}, {2, {25, 120}}}},
        {"10 and 30 across 80: 50 thick, 20 and 60", 1, 3, 5, 80, 0, 0, "B", 60.0 / 50.0,
         {{4, {50, 20}}, {5, {50, 60}}}},
        {"the last item outside the row: no ratio", 1, 0, 3, 100, 0, 0, "A", 0.0, {{1, {60, 50}}}},
        {"the grandchild level by its full parent code", 2, 0, 7, 10, 0, 0, "A@1", 0.0, {{6, {50, 10}}}},
    };
    for (const Case& c : cases) {
        MarketMapPane p;
        EXPECT_DOUBLE_EQ(p.block->LayoutMarketMapRow(c.level, c.first, c.last, c.side, c.thickness, c.vertical,
                                                     QString::fromUtf8(c.parent), QString()),
                         c.ratio)
            << c.name;
        for (const auto& [index, cell] : c.cells) {
            EXPECT_DOUBLE_EQ(p.Cell(index).first, cell.first) << c.name << " item " << index;
            EXPECT_DOUBLE_EQ(p.Cell(index).second, cell.second) << c.name << " item " << index;
        }
    }

    MarketMapPane zero;
    EXPECT_EQ(zero.block->LayoutMarketMapRow(0, 0, 7, 100, 0, 0, QString(), QString()), 0.0)
        << "the sectors' sizes sum to 0";
    for (int i = 0; i < zero.pane.GetMarketMapSize(); ++i)
        EXPECT_EQ(zero.Cell(i), std::make_pair(0.0, 0.0)) << "nothing written, item " << i;
    EXPECT_EQ(zero.block->LayoutMarketMapRow(1, 0, 99, 100, 0, 0, QStringLiteral("A"), QString()), 0.0)
        << "a last past the list's end";
    EXPECT_EQ(zero.Cell(2), std::make_pair(60.0, 50.0));
}

TEST(MarketMapData, MarketProfileCellsGrowWithTheirDefaults)
{
    MarketMapPane p;
    auto& row = p.block->m_arMarketProfile[0];
    row.resize(3);
    for (const CCalcBlock::UstMarketprofile& cell : row) {
        EXPECT_EQ(cell.nPeriod, -1);
        EXPECT_EQ(cell.nVolume, 0);
        EXPECT_EQ(cell.nMark, -1);
    }
}

} // namespace

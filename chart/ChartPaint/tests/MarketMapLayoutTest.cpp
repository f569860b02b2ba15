// The market map's layout: tiles of the items (hand-computed squarified rows in list order),
// the opened group over the whole block, the colours of the change rates, and rows whose
// first item alone is very thin or that need more rows than a level has room for.
#include "SpecialBuildFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TileOf {
    double x, y, width, height;
};

// A market-map pane: items by key, weight and rate, as the item rebuild leaves them (the
// working copies equal to weight and rate), in a block of the given size.
struct MarketMapLayoutPane : SpecialBuildPane {
    MarketMapLayoutPane(int width, int height) : SpecialBuildPane(42) { block->m_rcBlock = CRect(0, 0, width, height); }
    void Add(const char* key, double weight, double rate = 0.0)
    {
        tagMarketMapInfo item;
        item.strKey = QString::fromUtf8(key);
        item.dPairs = {weight, rate, weight, rate};
        pane.AddMarketMapInfo(item);
    }
    TileOf Tile(int i) const
    {
        const tagMarketMapInfo item = pane.GetMarketMapInfo(i);
        return {item.dFurther[2], item.dFurther[3], item.dFurther[5], item.dFurther[4]};
    }
};

void ExpectTile(const TileOf& tile, const TileOf& expected, const std::string& what)
{
    EXPECT_NEAR(tile.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(tile.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(tile.width, expected.width, 1e-9) << what;
    EXPECT_NEAR(tile.height, expected.height, 1e-9) << what;
}

TEST(MarketMapLayout, TopGroupsTileTheBlockInListOrder)
{
    struct Item {
        const char* key;
        double weight;
        TileOf tile;
    };
    struct Case {
        const char* name;
        int width, height;
        std::vector<Item> items;
    };
    const Case cases[] = {
        {"one group fills the block", 200, 100, {{"A", 5, {0, 0, 200, 100}}}},
        {"two equal groups in a 2:1 block stand side by side", 200, 100,
         {{"A", 1, {0, 0, 100, 100}}, {"B", 1, {100, 0, 100, 100}}}},
        {"a group without weight gets no tile", 200, 100,
         {{"A", 1, {0, 0, 100, 100}}, {"Z", 0, {0, 0, 0, 0}}, {"B", 1, {100, 0, 100, 100}}}},
        // 6, 6, 4, 3, 2, 2, 1 on 600 x 400: a column of 6 and 6 on the left, 4 and 3 along the
        // top of what is left, then 2, 2 and 1 side by side in the last strip.
        {"squarified rows", 600, 400,
         {{"a", 6, {0, 0, 300, 200}},
          {"b", 6, {0, 200, 300, 200}},
          {"c", 4, {300, 0, 300.0 * 4 / 7, 700.0 / 3}},
          {"d", 3, {300 + 300.0 * 4 / 7, 0, 300.0 * 3 / 7, 700.0 / 3}},
          {"e", 2, {300, 700.0 / 3, 120, 500.0 / 3}},
          {"f", 2, {420, 700.0 / 3, 120, 500.0 / 3}},
          {"g", 1, {540, 700.0 / 3, 60, 500.0 / 3}}}},
        {"members do not share the top level", 100, 100, {{"A", 2, {0, 0, 100, 100}}, {"A@1", 3, {0, 0, 100, 100}}}},
    };
    for (const Case& c : cases) {
        MarketMapLayoutPane p(c.width, c.height);
        for (const Item& item : c.items)
            p.Add(item.key, item.weight);
        p.block->CalcMarketMapLayout();
        for (int i = 0; i < int(c.items.size()); ++i)
            ExpectTile(p.Tile(i), c.items[i].tile, std::string(c.name) + " item " + c.items[i].key);
        // Weight 0: the whole tile record stays as the reset left it.
        for (int i = 0; i < int(c.items.size()); ++i)
            if (c.items[i].weight == 0 && std::string(c.items[i].key) == "Z")
                EXPECT_EQ(p.pane.GetMarketMapInfo(i).dFurther, (std::array<double, 6>{})) << c.name;
    }
}

TEST(MarketMapLayout, EachLevelInItsParentOrTheOpenedGroupOverTheBlock)
{
    const char* keys[] = {"A", "A@1", "A@2", "B", "B@1", "A@1@x", "A@1@y"};
    struct Case {
        const char* path;
        std::vector<TileOf> tiles; // in the order of keys
    };
    const Case cases[] = {
        {"",
         {{0, 0, 100, 100}, {0, 0, 50, 100}, {50, 0, 50, 100}, {100, 0, 100, 100}, {100, 0, 100, 100},
          {0, 0, 50, 50}, {0, 50, 50, 50}}},
        {"A",
         {{0, 0, 100, 100}, {0, 0, 100, 100}, {100, 0, 100, 100}, {100, 0, 100, 100}, {0, 0, 0, 0},
          {0, 0, 50, 100}, {50, 0, 50, 100}}},
        {"A@1",
         {{0, 0, 100, 100}, {0, 0, 0, 0}, {0, 0, 0, 0}, {100, 0, 100, 100}, {0, 0, 0, 0}, {0, 0, 100, 100},
          {100, 0, 100, 100}}},
    };
    for (const Case& c : cases) {
        MarketMapLayoutPane p(200, 100);
        for (const char* key : keys)
            p.Add(key, 1);
        p.block->m_strMarketMap = QString::fromUtf8(c.path);
        p.block->CalcMarketMapLayout();
        for (int i = 0; i < int(std::size(keys)); ++i)
            ExpectTile(p.Tile(i), c.tiles[i], std::string("path \"") + c.path + "\" item " + keys[i]);
    }

    // A new layout starts from the reset: the opened group's tiles replace the earlier ones.
    MarketMapLayoutPane again(200, 100);
    for (const char* key : keys)
        again.Add(key, 1);
    again.block->CalcMarketMapLayout();
    again.block->m_strMarketMap = QStringLiteral("A@1");
    again.block->CalcMarketMapLayout();
    ExpectTile(again.Tile(1), {0, 0, 0, 0}, "A@1 after opening it");
    ExpectTile(again.Tile(6), {100, 0, 100, 100}, "A@1@y after opening A@1");
}

TEST(MarketMapLayout, ColoursByRateBandAndColourValues)
{
    struct Case {
        double rate;
        COLORREF colour;
    };
    const Case cases[] = {{-15.0, 0x420015}, {-15.01, 0}, {0.5, 0xF0FCFC}, {15.0, 0x2C004B}, {15.1, 0}, {-3.2, 0xDBF98A}};
    MarketMapLayoutPane p(100, 100);
    for (const Case& c : cases)
        p.Add("A", 1, c.rate);
    p.block->CalcMarketMapLayout();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const tagMarketMapInfo item = p.pane.GetMarketMapInfo(i);
        EXPECT_EQ(item.crColor, cases[i].colour) << cases[i].rate;
        EXPECT_DOUBLE_EQ(item.dPairs[3], cases[i].rate * 63.75) << cases[i].rate;
        EXPECT_DOUBLE_EQ(item.dPairs[1], cases[i].rate) << "the rate itself stays";
        EXPECT_DOUBLE_EQ(item.dPairs[0], 1.0) << "the weight itself stays";
    }
    EXPECT_DOUBLE_EQ(p.pane.GetMarketMapInfo(0).dPairs[2], 100.0 * 100 / 6 / 100) << "area: weight x w x h / sum / 100";
}

TEST(MarketMapLayout, EveryRowTakesItsFirstItemHoweverThin)
{
    // A first item of 1 beside 100000 in a square: alone, its row would be 100001 times as
    // wide as high, beyond any ratio a row starts from; it joins all the same.
    MarketMapLayoutPane thin(100, 100);
    thin.Add("a", 1);
    thin.Add("b", 100000);
    thin.block->CalcMarketMapLayout();
    const double share = 100.0 / 100001;
    ExpectTile(thin.Tile(0), {0, 0, share, 100}, "the thin item");
    ExpectTile(thin.Tile(1), {share, 0, 100 - share, 100}, "its neighbour");

    // 150 equal items in a strip 15000 x 10 make 150 rows of one item each: all are placed.
    MarketMapLayoutPane strip(15000, 10);
    for (int i = 0; i < 150; ++i)
        strip.Add("s", 1);
    strip.block->CalcMarketMapLayout();
    for (int i : {0, 1, 100, 101, 149})
        ExpectTile(strip.Tile(i), {100.0 * i, 0, 100, 10}, "strip item " + std::to_string(i));
}

TEST(MarketMapLayout, FollowsThePaneResize)
{
    MarketMapLayoutPane p(0, 0);
    p.Add("A", 1);
    p.pane.ChangePriceKindType(42);
    p.pane.ResizeBasicBlock(CRect(0, 0, 300, 120), 0);
    const TileOf tile = p.Tile(0);
    EXPECT_GT(p.block->m_rcBlock.Width(), 0);
    EXPECT_EQ(tile.width, p.block->m_rcBlock.Width()) << "laid out in the block's new rectangle";
    EXPECT_EQ(tile.height, p.block->m_rcBlock.Height());
}

} // namespace

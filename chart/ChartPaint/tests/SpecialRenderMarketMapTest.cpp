// The market map of a special-chart block: the three passes over the levels with their pens,
// the tiles registered for the mouse, groups under drawn members only outlined, edge tiles
// pushed past the block, the selection outline, the texts a tile's size and rate give, the
// opened group and the bold group names, and a small picture.
#include "SpecialRoundFixture.h"

#include "BuildPaths.h"
#include "GoldenImage.h"

#include "ChartDataStore/ObjectElement.h"
#include "platform/GdiPen.h"

#include <gtest/gtest.h>

namespace {

// A market map in a block of the given size at (0, 0) with the pane's labels on and the
// fixed-metrics font (6 pixels a character, 12 a line) as the block font.
struct MarketMapPaint : SpecialRoundBlock {
    explicit MarketMapPaint(int width = 200, int height = 100) : SpecialRoundBlock(width, height)
    {
        block->m_nPriceKind = 42;
        pane.SetShowLabelText(1);
        pane.SetBlockFontName(FixedMetricsFontFamily());
    }
    // An item as the item rebuild leaves it (weight, rate and their working copies); the
    // layout gives it its tile and colour.
    void Add(const char* key, double weight, double rate = 0.0)
    {
        tagMarketMapInfo item;
        item.strKey = QString::fromUtf8(key);
        item.strText2 = QString::fromUtf8(key);
        item.dValues[0] = 250.0;
        item.dPairs = {weight, rate, weight, rate};
        pane.AddMarketMapInfo(item);
    }
    // An item with the tile given directly, in colour 0x808080.
    void Tile(const char* name, double rate, double x, double y, double width, double height)
    {
        tagMarketMapInfo item;
        item.strKey = QStringLiteral("G%1").arg(pane.GetMarketMapSize());
        item.strText2 = QString::fromUtf8(name);
        item.dValues[0] = 250.0;
        item.dPairs = {1.0, rate, 1.0, rate};
        item.crColor = 0x808080;
        item.dFurther = {0.0, 0.0, x, y, height, width};
        pane.AddMarketMapInfo(item);
    }
    QList<PaintRecord> Draw()
    {
        return Recorded([&] { block->DrawMarketMap(price, 0); });
    }
    COLORREF ColourOf(int i) const { return pane.GetMarketMapInfo(i).crColor; }

    // "rect l,t,r,b pen brush" and "ellipse ..." (right and bottom as given to Rectangle and
    // Ellipse; the pen its colour, "/width" after it when wider than 1, or "none"; the brush
    // a colour or "hollow"), texts as
    // "text 'name' l,t colour".
    static QStringList Described(const QList<PaintRecord>& records)
    {
        QStringList out;
        const auto hex = [](const QColor& c) { return QString::number(RefFromColor(c), 16); };
        for (const PaintRecord& r : records) {
            if (r.kind == PaintRecord::Text) {
                out << QStringLiteral("text '%1' %2,%3 %4").arg(r.text).arg(r.rect.left()).arg(r.rect.top()).arg(hex(r.pen.color()));
                continue;
            }
            if (r.kind != PaintRecord::Rect && r.kind != PaintRecord::Ellipse) {
                out << r.Describe();
                continue;
            }
            const QString pen = r.pen.style() == Qt::NoPen
                                    ? QStringLiteral("none")
                                : r.pen.widthF() > 1.0 ? QStringLiteral("%1/%2").arg(hex(r.pen.color())).arg(r.pen.widthF())
                                                       : hex(r.pen.color());
            const QString brush = r.brush.style() == Qt::NoBrush ? QStringLiteral("hollow") : hex(r.brush.color());
            out << QStringLiteral("%1 %2,%3,%4,%5 %6 %7")
                       .arg(r.kind == PaintRecord::Rect ? QStringLiteral("rect") : QStringLiteral("ellipse"))
                       .arg(r.rect.left())
                       .arg(r.rect.top())
                       .arg(r.rect.left() + r.rect.width() + 1)
                       .arg(r.rect.top() + r.rect.height() + 1)
                       .arg(pen, brush);
        }
        return out;
    }
    // The registry: "l,t,r,b>i" for tile k = 0, 1, ...
    QStringList Registered() const
    {
        QStringList out;
        const CObjectElement* first = price->GetObjElement(0);
        for (int k = 0; k < first->GetSignalSize(); ++k) {
            const CRect r = first->GetSignal(k);
            out << QStringLiteral("%1,%2,%3,%4>%5")
                       .arg(r.left)
                       .arg(r.top)
                       .arg(r.right)
                       .arg(r.bottom)
                       .arg(first->GetPatternLine(k).value(0, -1));
        }
        return out;
    }
};

QString MapHex(COLORREF c)
{
    return QString::number(c, 16);
}

// Two groups over a 200 x 100 block: A holds sub-groups A@1 (members x and y) and A@2, B
// holds B@1. The layout tiles: A (0,0)-(100,100) with A@1 left, A@2 right and x over y in
// A@1; B and B@1 the right half.
void MapOfTwoGroups(MarketMapPaint& f)
{
    f.Add("A", 1, 1);
    f.Add("A@1", 1, 2);
    f.Add("A@2", 1, 3);
    f.Add("B", 1, 4);
    f.Add("B@1", 1, -1);
    f.Add("A@1@x", 1, -2);
    f.Add("A@1@y", 1, -3);
    f.block->CalcMarketMapLayout();
}

// Members first with the level 2 pen, then the sub-groups and the top groups with theirs:
// a group whose middle lies in a drawn tile is only outlined and not registered; the tiles
// on the block's edges reach 2 pixels past it, wherever the block lies.
TEST(SpecialRenderMarketMap, ThreePassesFromTheMembersUp)
{
    MarketMapPaint f;
    f.pane.SetShowLabelText(0);
    MapOfTwoGroups(f);
    const QString level2 = QStringLiteral("8ee695"), level1 = QStringLiteral("d3d3d3"),
                  level0 = QStringLiteral("ffff/2");
    EXPECT_EQ(MarketMapPaint::Described(f.Draw()),
              (QStringList{
                  "rect -2,-2,50,50 " + level2 + " " + MapHex(f.ColourOf(5)),
                  "rect -2,50,50,102 " + level2 + " " + MapHex(f.ColourOf(6)),
                  "rect -2,-2,50,102 " + level1 + " hollow",
                  "rect 50,-2,100,102 " + level1 + " " + MapHex(f.ColourOf(2)),
                  "rect 100,-2,202,102 " + level1 + " " + MapHex(f.ColourOf(4)),
                  "rect -2,-2,100,102 " + level0 + " hollow",
                  "rect 100,-2,202,102 " + level0 + " hollow",
              }));
    // Tile k shows item i: the members, then A@2 and B@1.
    EXPECT_EQ(f.Registered(),
              (QStringList{"-2,-2,50,50>5", "-2,50,50,102>6", "50,-2,100,102>2", "100,-2,202,102>4"}));

    // The mouse's tip finds the item under a point among the drawn tiles.
    f.block->CheckMarketMapPos(25, 75);
    EXPECT_EQ(f.pane.GetToolTipExText().section(u'\n', 0, 0), QStringLiteral("A@1@y$"));
    f.block->CheckMarketMapPos(150, 50);
    EXPECT_EQ(f.pane.GetToolTipExText().section(u'\n', 0, 0), QStringLiteral("B@1$"));

    // A block beside a left axis: the layout's tiles lie in it, from its top left.
    MarketMapPaint aside;
    aside.pane.SetShowLabelText(0);
    aside.block->m_rcBlock = CRect(58, 10, 258, 110);
    MapOfTwoGroups(aside);
    EXPECT_EQ(MarketMapPaint::Described(aside.Draw()).value(0),
              "rect 56,8,108,60 " + level2 + " " + MapHex(aside.ColourOf(5)));
    EXPECT_EQ(aside.Registered().value(3), QStringLiteral("158,8,260,112>4"));

    // A redraw registers afresh; with the items gone nothing is drawn and the mouse finds
    // no tile of the earlier map.
    f.Draw();
    EXPECT_EQ(f.Registered().size(), 4);
    f.pane.ClearMarketMap();
    EXPECT_TRUE(f.Draw().isEmpty());
    EXPECT_TRUE(f.Registered().isEmpty());
}

// Hidden level pens draw without outline; ellipse tiles below the top level; the selected
// item outlined last with the selection pen, as an ellipse when tiles are ellipses; a group
// that was only outlined is never selected.
TEST(SpecialRenderMarketMap, PensEllipsesAndTheSelection)
{
    struct Case {
        const char* name;
        int ellipse, outline, selected;
        QStringList tail; // the records after the first four
    };
    const Case cases[] = {
        {"A@2 selected", 0, 1, 2,
         {"rect -2,-2,100,102 ffff/2 hollow", "rect 100,-2,202,102 ffff/2 hollow", "rect 50,-2,100,102 0/2 hollow"}},
        {"no selection outline", 0, 0, 2, {"rect -2,-2,100,102 ffff/2 hollow", "rect 100,-2,202,102 ffff/2 hollow"}},
        {"an outlined group", 0, 1, 1, {"rect -2,-2,100,102 ffff/2 hollow", "rect 100,-2,202,102 ffff/2 hollow"}},
        {"ellipses", 1, 1, 4,
         {"rect -2,-2,100,102 ffff/2 hollow", "rect 100,-2,202,102 ffff/2 hollow",
          "ellipse 100,-2,202,102 0/2 hollow"}},
    };
    for (const Case& c : cases) {
        MarketMapPaint f;
        f.pane.SetShowLabelText(0);
        MapOfTwoGroups(f);
        f.block->m_MMConfig.nEllipse = c.ellipse;
        f.block->m_MMConfig.nSelectOutline = c.outline;
        f.block->m_MMConfig.nLevelStyle[2] = PS_NULL;
        f.block->m_nMarketMapSel = c.selected;
        const QStringList drawn = MarketMapPaint::Described(f.Draw());
        const QString shape = c.ellipse ? QStringLiteral("ellipse") : QStringLiteral("rect");
        ASSERT_GE(drawn.size(), 5) << c.name;
        EXPECT_EQ(drawn.mid(0, 2), (QStringList{shape + " -2,-2,50,50 none " + MapHex(f.ColourOf(5)),
                                                shape + " -2,50,50,102 none " + MapHex(f.ColourOf(6))}))
            << c.name;
        EXPECT_EQ(drawn.value(2), QStringLiteral("rect -2,-2,50,102 d3d3d3 hollow")) << c.name;
        EXPECT_EQ(drawn.mid(5), c.tail) << c.name;
    }
}

// One tile (100 wide at (50, 50), inside the block) named "Alpha", value 250, with a line
// height t = 12: the lines its height holds around its middle, black within a rate of 5 %
// either way and white beyond it, the rate red with a plus above 0 and blue below.
TEST(SpecialRenderMarketMap, TileTextsBySizeAndRate)
{
    struct Case {
        const char* name;
        double width, height, rate;
        QStringList texts;
    };
    // "Alpha" is 30 pixels wide: x = 100 - 15 (the 41-wide tile's middle is at 70); the middle
    // of a tile from 50 down is 50 + h / 2.
    const Case cases[] = {
        {"40 wide", 40, 100, 1, {}},
        {"41 wide", 41, 100, 1, {"text 'Alpha' 55,82 0", "text '250' 61,94 0", "text '+1.00%' 52,106 ff"}},
        {"lower than a line", 100, 11, 1, {}},
        {"one line", 100, 12, 1, {"text 'Alpha' 85,50 0"}},
        {"under two lines", 100, 23, 1, {"text 'Alpha' 85,55 0"}},
        {"two lines", 100, 24, 1, {"text 'Alpha' 85,50 0", "text '250' 91,63 0"}},
        {"three lines at 5.0", 100, 36, 5.0,
         {"text 'Alpha' 85,50 0", "text '250' 91,62 0", "text '+5.00%' 82,74 ff"}},
        {"three lines at 5.01", 100, 36, 5.01,
         {"text 'Alpha' 85,50 ffffff", "text '250' 91,62 ffffff", "text '+5.01%' 82,74 ff"}},
        {"three lines at -5.0", 100, 36, -5.0,
         {"text 'Alpha' 85,50 0", "text '250' 91,62 0", "text '-5.00%' 82,74 ff0000"}},
        {"three lines at 0", 100, 36, 0.0, {"text 'Alpha' 85,50 0", "text '250' 91,62 0", "text '0.00%' 85,74 0"}},
    };
    for (const Case& c : cases) {
        MarketMapPaint f(200, 200);
        f.Tile("Alpha", c.rate, 50, 50, c.width, c.height);
        QStringList texts;
        for (const QString& line : MarketMapPaint::Described(f.Draw()))
            if (line.startsWith(QStringLiteral("text")))
                texts << line;
        EXPECT_EQ(texts, c.texts) << c.name;
    }

    // A text as wide as the tile or wider is cut to the tile less 3 pixels and, being 40 or
    // wider, reaches to the tile's right edge; the rate colour carries over to the next tile
    // only until its own colour is set.
    MarketMapPaint f;
    f.Tile("LongerNameX", 7.0, 0, 40, 60, 36);
    f.Tile("Beta", 1.0, 100, 40, 60, 12);
    const QList<PaintRecord> records = f.Draw();
    QList<PaintRecord> texts;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Text)
            texts << r;
    ASSERT_EQ(texts.size(), 4);
    // 66 pixels cut to 60 + 2 (the tile reaches past the block's left edge) - 3 = 59.
    EXPECT_EQ(texts[0].rect.left(), 29 - 29);
    EXPECT_EQ(RefFromColor(texts[2].pen.color()), 0x0000FFu) << texts[2].text.toStdString();
    EXPECT_EQ(RefFromColor(texts[3].pen.color()), 0x000000u) << texts[3].text.toStdString();
}

// The opened group A: only the items under it are drawn and registered, each with its texts
// in the block's font although the group names would otherwise be written apart; without
// a group opened, that mode writes only the top groups' names, bold and two points larger,
// after every tile, and gives the font back.
TEST(SpecialRenderMarketMap, OpenedGroupAndGroupNames)
{
    {
        MarketMapPaint f;
        MapOfTwoGroups(f);
        f.block->m_strMarketMap = QStringLiteral("A");
        f.block->m_MMConfig.nGroupNameMode = 1;
        f.block->CalcMarketMapLayout();
        const QList<PaintRecord> records = f.Draw();
        QStringList names;
        for (const PaintRecord& r : records)
            if (r.kind == PaintRecord::Text && !r.text.contains(u'%') && r.text != QStringLiteral("250")) {
                names << r.text;
                EXPECT_FALSE(r.font.bold()) << r.text.toStdString();
            }
        EXPECT_EQ(names, (QStringList{"A@1@x", "A@1@y", "A@2"}));
        // A@1 lies under its members; A, B and B@1 are not in the group.
        EXPECT_EQ(f.Registered(),
                  (QStringList{"-2,-2,50,102>5", "50,-2,100,102>6", "100,-2,202,102>2"}));
    }
    {
        MarketMapPaint f(200, 100);
        MapOfTwoGroups(f);
        f.block->m_MMConfig.nGroupNameMode = 1;
        QFont before, after;
        LOGFONT described{}, describedAfter{};
        const QList<PaintRecord> records = f.Recorded([&] {
            before = f.block->m_pDC->font();
            described = f.memDC.GetMemDCLogFont();
            f.block->DrawMarketMap(f.price, 0);
            after = f.block->m_pDC->font();
            describedAfter = f.memDC.GetMemDCLogFont();
        });
        QStringList texts;
        for (const PaintRecord& r : records)
            if (r.kind == PaintRecord::Text) {
                texts << r.text;
                EXPECT_TRUE(r.font.bold()) << r.text.toStdString();
                // 11 points at 96 pixels an inch.
                EXPECT_EQ(r.font.pixelSize(), 15) << r.text.toStdString();
            }
        EXPECT_EQ(texts, (QStringList{"A", "250", "+1.00%", "B", "250", "+4.00%"}));
        EXPECT_EQ(records.last().kind, PaintRecord::Text) << "the names come after every tile";
        EXPECT_EQ(after, before);
        // The memory DC's font is the one it had, too.
        EXPECT_EQ(describedAfter.lfHeight, described.lfHeight);
        EXPECT_EQ(describedAfter.lfWeight, described.lfWeight);
        EXPECT_EQ(QString::fromUtf16(describedAfter.lfFaceName), QString::fromUtf16(described.lfFaceName));
    }
    {
        // Groups as the feed sends them, without a price: their names and rates, no "0".
        MarketMapPaint f(200, 100);
        MapOfTwoGroups(f);
        for (int i : {0, 3}) {
            tagMarketMapInfo group = f.pane.GetMarketMapInfo(i);
            group.dValues[0] = 0.0;
            f.pane.SetMarketMapInfo(i, group);
        }
        f.block->m_MMConfig.nGroupNameMode = 1;
        QStringList texts;
        for (const PaintRecord& r : f.Draw())
            if (r.kind == PaintRecord::Text)
                texts << r.text;
        EXPECT_EQ(texts, (QStringList{"A", "+1.00%", "B", "+4.00%"}));
    }
}

// A group of three members and a second group, without texts.
TEST(SpecialRenderMarketMap, MarketMapGolden)
{
    MarketMapPaint f(80, 60);
    f.pane.SetShowLabelText(0);
    f.Add("A", 3, 0);
    f.Add("B", 1, 0);
    f.Add("A@1", 2, 3.5);
    f.Add("A@2", 1, -2.5);
    f.Add("A@3", 1, -9);
    f.Add("B@1", 1, 12);
    f.block->CalcMarketMapLayout();
    const QImage picture = f.Painted([&] { f.block->DrawMarketMap(f.price, 0); });
    EXPECT_EQ(GoldenMismatch(picture, SourceFile(QStringLiteral("golden/SpecialMarketMap.png")), 8), QString());
}

} // namespace

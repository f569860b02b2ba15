/*
 * Drives two quote managers, the price ladder's and one that writes levels to fixed rows, over a
 * fake grid and checks the cells they fill. A test sets up the book and the price map, calls
 * PutQuantity, PutLevel or PutMark, and reads texts, colours and layers back. The managers
 * remember the row last written for a level, kind and layer, so a later call can clear or move
 * what an earlier one left, and the order of calls matters. The book must be up to date before a
 * quantity moves, because it decides whether the old cell is cleared.
 */
#include "LadderFixture.h"

#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/Drawer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr COLORREF kIdle = RGB(250, 250, 250); // the grid manager's colour 22
constexpr COLORREF kSellBack = RGB(220, 230, 255);
constexpr COLORREF kShade = RGB(240, 240, 200); // option 0: the range shading

// The quote columns of a price ladder (all quote cells) over prices 10000 .. 11900 on rows
// 20 .. 39 (11900 at the top), with the quote input manager wired to it.
struct QuoteLadder : FakeCellGridMan {
    // Kinds and cell classes run in parallel, one class for each of the eight columns. The frame
    // test casts a cell to CDNCell_Hoga, so its column must be made of that class.
    QuoteLadder()
        : FakeCellGridMan({9, 15, 19, 20, 16, 10, 11, 12}, QVector<const CDNCellClass*>(8, CDNCell_Hoga::Class()))
    {
        FillPrices(10000, 11900, 100);
        m_colors.insert(22, kIdle);
        m_options.insert(0, int(kShade));
        // Five levels a side give the fixed rows 0 to 4 for sell and 5 to 9 for buy.
        m_book.m_nDepth = 5;
    }
    // Prices fall as rows grow: row = 20 + (11900 - price) / 100, so 10100 is row 38.
    int Row(double price) const { return m_map->RowOfPrice(price); }
    CDNCell_Base* At(double price, int kind) const { return Cell(Row(price), kind); }
    void SetBook(std::initializer_list<double> sell, std::initializer_list<double> buy)
    {
        // Starting from an empty book drops the levels, phase and maximum of an earlier call, so
        // the depth has to be set again. The first entry of a list becomes level 0, and the lists
        // must fit the book's arrays.
        m_book = SHogaBook{};
        m_book.m_nDepth = 5;
        int i = 0;
        for (double p : sell)
            m_book.m_dSell[i++] = p;
        i = 0;
        for (double p : buy)
            m_book.m_dBuy[i++] = p;
    }
};

} // namespace

TEST(InputMan, QuantitiesMoveWithTheirLevel)
{
    QuoteLadder ladder;
    CInHogaMan& hoga = *ladder.m_hogaMan;
    ladder.SetBook({10100}, {10000});
    // The fraction is cut off, so 50.9 shows as 50. The call also remembers row 38 for level 0,
    // kind 15, layer 0, which is how the next call finds the old cell.
    hoga.PutQuantity(0, 15, 0, 10100, 50.9, kSellBack, nullptr);
    CDNCell_Base* old = ladder.At(10100, 15);
    EXPECT_EQ(old->GetRawText(), QStringLiteral("50"));
    EXPECT_EQ(old->GetColorAt(1), kSellBack);
    EXPECT_EQ(hoga.GetLastRow(0, 15, 0), ladder.Row(10100));

    struct Step {
        const char* name;
        std::initializer_list<double> sell, buy;
        double newPrice;
        const char* oldText; // what the cell of 10100 shows afterwards
        COLORREF oldBack;
    } steps[] = {
        {"10100 still a buy price: the old cell is left for the buy update", {10200}, {10100}, 10200, "50", kSellBack},
        {"back to 10100", {10100}, {10000}, 10100, "7", kSellBack},
        {"10100 left the book: the old cell is cleared", {10300}, {10000}, 10300, "", kIdle},
    };
    // The steps build on each other. In the first, level 0 moves from 10100 to 10200 while 10100
    // is still a buy price, so its 50 stays. In the last, the move to 10300 finds 10100 on neither
    // side, and that cell loses its text and goes back to colour 22.
    for (const Step& s : steps) {
        ladder.SetBook(s.sell, s.buy);
        hoga.PutQuantity(0, 15, 0, s.newPrice, 7, kSellBack, nullptr);
        EXPECT_EQ(ladder.At(10100, 15)->GetRawText(), QString::fromLatin1(s.oldText)) << s.name;
        EXPECT_EQ(ladder.At(10100, 15)->GetColorAt(1), s.oldBack) << s.name;
        EXPECT_EQ(ladder.At(s.newPrice, 15)->GetRawText(), QStringLiteral("7")) << s.name;
        EXPECT_EQ(hoga.GetLastRow(0, 15, 0), ladder.Row(s.newPrice)) << s.name;
    }

    // Without level colours the cell takes colour 22; a price off the map changes nothing.
    hoga.SetUseLevelColours(0);
    hoga.PutQuantity(1, 15, 0, 10400, 3, kSellBack, nullptr);
    EXPECT_EQ(ladder.At(10400, 15)->GetColorAt(1), kIdle);
    hoga.PutQuantity(1, 15, 0, 99999, 3, kSellBack, nullptr);
    // 99999 has no row, so the remembered row stays that of 10400, which is 35.
    EXPECT_EQ(hoga.GetLastRow(1, 15, 0), ladder.Row(10400));
}

TEST(InputMan, ZeroQuantitiesAndValueBars)
{
    QuoteLadder ladder;
    CInHogaMan& hoga = *ladder.m_hogaMan;
    CDNCell_Base* cell = ladder.At(10500, 16);
    cell->SetAttr(5, 1);
    cell->SetAttr(0, 1);
    ladder.m_book.m_dMaxQty = 1234.9999999999;
    hoga.PutQuantity(0, 16, 0, 10500, 0, 0, nullptr);
    EXPECT_EQ(cell->GetRawText(), QStringLiteral("0"));
    // The raw text keeps the zero while the shown text is empty; setting attribute 8 makes the
    // zero visible.
    EXPECT_EQ(cell->GetText(), QString());
    cell->SetAttr(8, 1);
    EXPECT_EQ(cell->GetText(), QStringLiteral("0"));
    // Attribute 1 takes the book's maximum and not the quantity. Cutting off 1234.9999999999, as
    // is done with quantities, would give 1234 here.
    EXPECT_EQ(cell->GetAttr(1), 1235);
    // A maximum past the range of an int is held to it.
    ladder.m_book.m_dMaxQty = 2483030000.0;
    hoga.PutQuantity(0, 16, 0, 10500, 0, 0, nullptr);
    // 2483030000 is above 2147483647, and converting such a double to int is undefined, so the
    // value has to be limited before the conversion.
    EXPECT_EQ(cell->GetAttr(1), std::numeric_limits<int>::max());
}

TEST(InputMan, RangeBetweenTheDaysMarks)
{
    QuoteLadder ladder;
    CInHogaMan& hoga = *ladder.m_hogaMan;
    const COLORREF high = RGB(255, 0, 0);
    const COLORREF low = RGB(0, 0, 255);
    // Both the price and the rate cell must hold the shading colour on layer 2, so a row shaded in
    // one column only shows up as missing.
    auto shaded = [&](int row) {
        const CDNCell_Base* price = ladder.Cell(row, 19);
        const CDNCell_Base* rate = ladder.Cell(row, 20);
        return price->GetDrawer()->GetLayerValue(1, 2) == kShade && rate->GetDrawer()->GetLayerValue(1, 2) == kShade;
    };
    auto shadedRows = [&]() {
        // Rows 0 to 59 are scanned, not just the expected range, so shading left behind outside it
        // is noticed too.
        QVector<int> rows;
        for (int row = 0; row < 60; ++row)
            if (shaded(row))
                rows << row;
        return rows;
    };
    auto span = [](int from, int to) {
        QVector<int> rows;
        for (int row = from; row <= to; ++row)
            rows << row;
        return rows;
    };

    hoga.PutMark(0, 19, 5, 11700, high, 0); // row 22
    // The high on layer 5 spans no range alone; shading starts once the low on layer 7 is there as
    // well.
    EXPECT_TRUE(shadedRows().isEmpty());
    hoga.PutMark(0, 19, 7, 10400, low, 0); // row 35
    EXPECT_EQ(shadedRows(), span(22, 35));
    // Rows 22 and 35 are shaded on layer 2 too, but the marks on layers 5 and 7 win. A mark put on
    // column 19 also colours column 20.
    EXPECT_EQ(ladder.Cell(22, 19)->GetBackColor(), high);
    EXPECT_EQ(ladder.Cell(22, 20)->GetBackColor(), high);
    EXPECT_EQ(ladder.Cell(35, 19)->GetBackColor(), low);
    EXPECT_EQ(ladder.Cell(28, 19)->GetBackColor(), kShade);

    // The low moves down two rows: the mark moves and the range grows to it.
    hoga.PutMark(0, 19, 7, 10200, low, 0); // row 37
    EXPECT_EQ(shadedRows(), span(22, 37));
    // With the mark gone from row 35, the shading beneath it shows again.
    EXPECT_EQ(ladder.Cell(35, 19)->GetBackColor(), kShade);
    EXPECT_EQ(ladder.Cell(37, 19)->GetBackColor(), low);
    // A new high two rows up.
    hoga.PutMark(0, 19, 5, 11900, high, 0); // row 20
    EXPECT_EQ(shadedRows(), span(20, 37));

    hoga.SetRangeHighlight(0);
    EXPECT_TRUE(shadedRows().isEmpty());
    EXPECT_EQ(ladder.Cell(20, 19)->GetBackColor(), high);
    // Switching off removed the shading but kept the marks. Switching on rebuilds rows 20 to 37
    // from the remembered ends, without a new mark being put.
    hoga.SetRangeHighlight(1);
    EXPECT_EQ(shadedRows(), span(20, 37));
    // Painted with PASS text: the cell's text colour comes from the layers beneath.
    EXPECT_EQ(ladder.Cell(30, 19)->GetDrawer()->GetLayerValue(0, 2), CDrawer::PASS);
}

TEST(Hoga, FixedRowsOfTheCurrentPriceLayout)
{
    QuoteLadder ladder;
    CInHogaManCurPrice cur;
    // The manager is handed itself as the quote manager, with the ladder's map and cells. It gets
    // plain pointers to them, so the ladder is declared first and outlives it.
    cur.Init({ladder.m_showerMan.get(), &cur, ladder.m_map.get(), &ladder});
    struct Case {
        int level, kind, row;
    } cases[] = {{0, 9, 4}, {0, 15, 4}, {4, 11, 0}, {0, 10, 5}, {0, 16, 5}, {4, 12, 9}, {0, 19, -1}, {2, 20, -1}};
    // Sell kinds 9, 15 and 11 sit at row 4 - level and buy kinds 10, 16 and 12 at row 5 + level.
    // Level 4 is therefore row 0 for kind 11 and row 9 for kind 12. Kinds 19 and 20 belong to
    // neither side and give -1.
    for (const Case& c : cases)
        EXPECT_EQ(cur.FixedRow(c.level, c.kind), c.row) << c.level << " " << c.kind;

    struct KindCase {
        int direction, kind, mapped;
    } kinds[] = {{0, 9, 9}, {1, 10, 9}, {2, 9, 10}, {1, 16, 15}, {2, 15, 16}, {1, 12, 11}, {1, 19, 19}, {3, 10, 10}};
    for (const KindCase& k : kinds) {
        cur.SetDirection(k.direction);
        // Direction 1 turns a buy kind into its sell partner (10 to 9, 16 to 15, 12 to 11) and
        // direction 2 does the reverse. Kind 19 has no partner and stays, and directions 0 and 3
        // change nothing in the kinds tried.
        EXPECT_EQ(cur.MapKind(k.kind), k.mapped) << k.direction << " " << k.kind;
    }
}

TEST(Hoga, LevelsWriteTheirFixedRows)
{
    QuoteLadder ladder;
    CInHogaManCurPrice cur;
    cur.Init({ladder.m_showerMan.get(), &cur, ladder.m_map.get(), &ladder});
    ladder.SetBook({10100, 10200}, {10000});
    // PutLevel takes the rate text and the price's text colour from this map entry, so both must
    // be filled in before the call.
    ladder.m_map->FindByPrice(10100)->m_strRate = QStringLiteral("1.00");
    ladder.m_map->FindByPrice(10100)->m_color = RGB(200, 0, 0);
    const COLORREF level = RGB(255, 240, 240);

    // One call for a quantity column fills more than that cell: the price and rate in the same row
    // are written too, and row 4 is stored in the map entry of 10100.
    cur.PutLevel(0, 0, 15, 0, 10100, 30, level, kSellBack, RGB(1, 1, 1), nullptr);
    cur.PutLevel(0, 0, 16, 0, 10000, 40, level, kSellBack, RGB(1, 1, 1), nullptr);
    EXPECT_EQ(ladder.Cell(4, 15)->GetRawText(), QStringLiteral("30"));
    EXPECT_EQ(ladder.Cell(4, 19)->GetRawText(), QStringLiteral("10100"));
    EXPECT_EQ(ladder.Cell(4, 19)->GetSubText(1), QStringLiteral("10100"));
    EXPECT_EQ(ladder.Cell(4, 19)->GetBackColor(), level);
    EXPECT_EQ(ladder.Cell(4, 19)->GetTextColor(), RGB(200, 0, 0));
    EXPECT_EQ(ladder.Cell(4, 20)->GetRawText(), QStringLiteral("1.00"));
    EXPECT_EQ(ladder.Cell(5, 16)->GetRawText(), QStringLiteral("40"));
    EXPECT_EQ(ladder.Cell(5, 19)->GetRawText(), QStringLiteral("10000"));
    EXPECT_EQ(ladder.m_map->FindByPrice(10100)->m_nFixedRow, 4);
    EXPECT_EQ(cur.GetFixedRow(0, 15, 0), 4);

    // An update (1) changes colours but keeps the texts.
    cur.PutLevel(1, 0, 15, 0, 10100, 31, level, kSellBack, RGB(1, 1, 1), nullptr);
    // The call passed 31, but the cell still shows 30.
    EXPECT_EQ(ladder.Cell(4, 15)->GetRawText(), QStringLiteral("30"));

    // Layout mode 1 empties a zero quantity and keeps the price.
    cur.PutLevel(0, 0, 15, 0, 10100, 0, level, kSellBack, RGB(1, 1, 1), nullptr);
    EXPECT_EQ(ladder.Cell(4, 15)->GetRawText(), QString());
    EXPECT_EQ(ladder.Cell(4, 19)->GetRawText(), QStringLiteral("10100"));

    // Layout mode 2 is the price ladder.
    cur.SetLayoutMode(2);
    cur.PutLevel(0, 1, 15, 0, 10200, 9, level, kSellBack, 0, nullptr);
    // 10200 now goes to its own row in the map, 37, and not to row 3, the fixed row of level 1.
    EXPECT_EQ(ladder.At(10200, 15)->GetRawText(), QStringLiteral("9"));
    cur.SetLayoutMode(7);
    cur.PutLevel(0, 1, 15, 0, 10200, 8, level, kSellBack, 0, nullptr);
    // With layout mode 7 the call writes nothing, so the 9 remains although 8 was passed.
    EXPECT_EQ(ladder.At(10200, 15)->GetRawText(), QStringLiteral("9"));
}

TEST(Hoga, AuctionRowsWithoutAPrice)
{
    struct Case {
        const char* name;
        const char* phase;
        int level;
        double quantity;
        int kind;
        const char* priceText;
    } cases[] = {
        {"opening auction", " P ", 0, 500, 15, "ATO"},
        {"closing auction", "A", 0, 500, 16, "ATC"},
        {"continuous trading clears the row", "X", 0, 500, 15, ""},
        {"continuous trading leaves other columns' rows", "X", 0, 500, 9, "10100"},
        {"a deeper level clears the row", "P", 1, 500, 15, ""},
        {"no quantity clears the row", "P", 0, 0, 15, ""},
        {"a count of 0 leaves an auction row's phase", "A", 0, 0, 9, "10100"},
        {"a change of 0 leaves an auction row's phase", "P", 0, 0, 12, "10100"},
        {"a count of 0 clears a row without a phase", "X", 0, 0, 9, ""},
    };
    // The price passed is 0 in each case. P gives ATO and A gives ATC, for level 0 with a quantity
    // in column 15 or 16; blanks around the phase are ignored. Columns 9 and 12 leave the price
    // text alone during an auction. Under X, column 9 clears it when its value is 0 but not when
    // it is 500.
    for (const Case& c : cases) {
        QuoteLadder ladder;
        CInHogaManCurPrice cur;
        cur.Init({ladder.m_showerMan.get(), &cur, ladder.m_map.get(), &ladder});
        ladder.m_book.m_strPhase = QString::fromLatin1(c.phase);
        const int row = cur.FixedRow(c.level, c.kind);
        CDNCell_Base* price = ladder.Cell(row, 19);
        // An old price is put in first, so that a cleared row and an untouched one give different
        // results.
        price->SetText(QStringLiteral("10100"), 0);
        price->SetSubText(1, QStringLiteral("10100"));
        cur.PutLevel(0, c.level, c.kind, 0, 0.0, c.quantity, RGB(9, 9, 9), 0, 0, nullptr);
        EXPECT_EQ(price->GetRawText(), QString::fromLatin1(c.priceText)) << c.name;
        const QString quantity = c.quantity == 0 ? QString() : QString::number(int(c.quantity));
        EXPECT_EQ(ladder.Cell(row, c.kind)->GetRawText(), quantity) << c.name;
        // The row is remembered even though the level has no price.
        EXPECT_EQ(cur.GetFixedRow(c.level, c.kind, 0), row) << c.name;
    }
}

TEST(Hoga, CurrentPriceMarkMovesItsFrame)
{
    QuoteLadder ladder;
    CInHogaManCurPrice cur;
    cur.Init({ladder.m_showerMan.get(), &cur, ladder.m_map.get(), &ladder});
    ladder.SetBook({10100, 10200}, {10000});
    ladder.m_options.insert(3, 1);
    // Both levels are written before any mark, which gives 10100 the fixed row 4 and 10200 the
    // fixed row 3.
    for (double price : {10100.0, 10200.0})
        cur.PutLevel(0, price == 10100 ? 0 : 1, 15, 0, price, 1, 0, 0, 0, nullptr);
    cur.PutMark(0, 15, 4, 10100, 0, 0);
    auto frame = [&](int row) { return ladder.CellAs<CDNCell_Hoga>(row, 15)->GetFrame(); };
    EXPECT_EQ(frame(4), 1);
    // The mark moves instead of multiplying: row 4 has to lose its frame when row 3 gets one, or
    // two current prices would show.
    cur.PutMark(0, 15, 4, 10200, 0, 0);
    EXPECT_EQ(frame(4), 0);
    EXPECT_EQ(frame(3), 1);
    // Other layers colour the fixed row with the price's colour.
    ladder.m_map->FindByPrice(10100)->m_color = RGB(0, 99, 0);
    cur.PutMark(0, 15, 6, 10100, RGB(7, 7, 7), 0);
    EXPECT_EQ(ladder.Cell(4, 15)->GetBackColor(), RGB(7, 7, 7));
    EXPECT_EQ(ladder.Cell(4, 15)->GetTextColor(), RGB(0, 99, 0));
    cur.PutMark(0, 15, 6, 10200, RGB(7, 7, 7), 0);
    // The old row's layer is emptied and not painted over, so the layers beneath it show again.
    EXPECT_EQ(ladder.Cell(4, 15)->GetDrawer()->GetLayerValue(1, 6), CDrawer::EMPTY);
    // Reset forgets the remembered rows of both kinds, fixed and ladder; -1 means that no row is
    // remembered.
    cur.Reset();
    EXPECT_EQ(cur.GetFixedRow(0, 15, 6), -1);
    EXPECT_EQ(cur.GetLastRow(0, 15, 0), -1);
}

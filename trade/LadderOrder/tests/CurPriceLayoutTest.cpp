/*
 * Checks the current-price board: how it divides its height, how book levels map to rows, what its
 * clicks and updates report, and which colours it paints. The tests fill the grid's SItemInfo
 * directly and call UpdateDepth or UpdateTotals to bring the values into cells and events. Results
 * are read from cell texts, from JSON bags in the form's events, from prices posted to the
 * control, or from a grabbed image. Events and posted prices pile up, so they are cleared before
 * the step under test.
 */
#include "LayoutLadderFixture.h"

#include "LadderGrid/DNCellHoga.h"
#include "LadderOrder/GridManCurPrice.h"
#include "platform/GdiColor.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Text that is not valid JSON gives an empty object, so lookups return empty strings and the
// comparisons with expected values fail rather than crash.
QJsonObject bagOf(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// A book of five levels around 1000: sells 1010 … 1050, buys 1000 … 960.
void fillBook(SItemInfo* item, bool withBuys = true)
{
    for (int i = 0; i < 5; ++i) {
        // Index 0 is the best level and prices move away from it by 10. At i = 4 the sell side has
        // 1050 with quantity 104, and the buy side 960 with 204.
        item->m_dSellPrice[i] = 1010 + 10 * i;
        item->m_dSellQty[i] = 100 + i;
        item->m_dSellCount[i] = 1 + i;
        // Without buys the fields are set to 0 instead of being skipped, so a second call on the
        // same item also wipes the levels of the first.
        item->m_dBuyPrice[i] = withBuys ? 1000 - 10 * i : 0;
        item->m_dBuyQty[i] = withBuys ? 200 + i : 0;
        item->m_dBuyCount[i] = withBuys ? 11 + i : 0;
    }
}

// Converts to COLORREF so that a pixel compares directly with the colours the grid returns.
COLORREF pixelAt(const QImage& image, int x, int y)
{
    return RefFromColor(image.pixelColor(x, y));
}

} // namespace

TEST(CurPriceSizing, TheBlockOfLevelsFillsTheWindow)
{
    // N = 2 × depth + 3 + the volume row; the pixels left over go to the totals rows, from
    // the last upwards.
    const struct { int height; int row; QList<int> totalsRows; } cases[] = {
        {280, 20, {20, 20, 20}},
        {285, 20, {21, 22, 22}},
        {293, 20, {24, 24, 25}},
        {150, 10, {13, 13, 14}},
    };
    // Depth 5 gives 14 rows: one title, ten prices and three totals rows. At height 285, 285 / 14
    // is 20 with 5 pixels over, shared as 1, 2 and 2: 21, 22, 22. At 293 the 13 left over split
    // into 4, 4 and 5. At 150 the row is 10, and the 10 left over split into 3, 3 and 4.
    for (const auto& c : cases) {
        LayoutLadder ladder;
        ladder.BuildLayout(5, 5);
        ASSERT_TRUE(ladder.grid);
        ladder.grid->OnSize(540, c.height);
        CGridPanelBase* title = ladder.grid->GetPanel(0);
        CGridPanelBase* prices = ladder.grid->GetPanel(2);
        CGridPanelBase* totals = ladder.grid->GetPanel(4);
        EXPECT_EQ(ladder.grid->GetRowHeight(), c.row) << c.height;
        EXPECT_EQ(title->GetRect().Height(), c.row) << c.height;
        EXPECT_EQ(prices->GetRect().Height(), 10 * c.row) << c.height;
        EXPECT_EQ(prices->GetRowHeightOf(9), c.row) << c.height;
        // The ten levels fit exactly, so the panel must not be scrolled.
        EXPECT_EQ(prices->GetFirstRow(), 0) << c.height;
        QList<int> rows;
        for (int r = 0; r < 3; ++r)
            rows << totals->GetRowHeightOf(r);
        EXPECT_EQ(rows, c.totalsRows) << c.height;
        // The last totals row ends at the window's lower edge, so no pixel of the height is lost
        // to rounding.
        EXPECT_EQ(totals->GetRect().bottom, c.height) << c.height;
    }
}

TEST(CurPriceBook, LevelsFillTheFixedRowsInBothFixedModes)
{
    LayoutLadder ladder;
    ladder.BuildLayout(5, 5);
    SItemInfo* item = ladder.grid->GetItemInfo();

    // Mode 1: the book's levels, best sell just above best buy.
    fillBook(item);
    ladder.grid->UpdateDepth(0);
    // Sell level i stands in row 4 - i and buy level i in row 5 + i, so row 0 is the fifth sell
    // level (1050) and row 9 the fifth buy level (960).
    const struct { int row; const char* price; const char* quantity; int kind; } levels[] = {
        {0, "1050", "104", 15}, {4, "1010", "100", 15}, {5, "1000", "200", 16}, {9, "960", "204", 16}};
    for (const auto& l : levels) {
        EXPECT_EQ(ladder.Text(2, l.row, 19), QLatin1String(l.price)) << l.row;
        EXPECT_EQ(ladder.Text(2, l.row, l.kind), QLatin1String(l.quantity)) << l.row;
    }

    // Mode 0: consecutive prices around the best buy.
    ladder.ladder.bag.SetValue(QStringLiteral("_CURPRICEMODE_FIX_"), QStringLiteral("0"));
    // The changed bag is handed to the grid again so that the new mode takes effect before the
    // next depth update.
    ladder.grid->ApplyProperties(&ladder.ladder.bag);
    fillBook(item);
    // Levels 0 and 1 now both stand at 990, with quantities 200 and 201; row 5 has to show the
    // best level's 200. The price 1000 above it belongs to neither side, so its row has a price
    // but no quantity.
    item->m_dBuyPrice[0] = 990;
    ladder.grid->UpdateDepth(0);
    EXPECT_EQ(ladder.Text(2, 4, 19), QStringLiteral("1000"));
    EXPECT_EQ(ladder.Text(2, 5, 19), QStringLiteral("990"));
    EXPECT_EQ(ladder.Text(2, 5, 16), QStringLiteral("200"));
    EXPECT_EQ(ladder.Text(2, 4, 15), QString()) << "1000 is not a sell level";

    // Without any buy quote the block stands below the best sell price.
    fillBook(item, false);
    // Still mode 0: the best sell 1010 anchors row 4, and the rows below count down by 10 to 960
    // in row 9, although no buy level has a price.
    ladder.grid->UpdateDepth(0);
    EXPECT_EQ(ladder.Text(2, 4, 19), QStringLiteral("1010"));
    EXPECT_EQ(ladder.Text(2, 4, 15), QStringLiteral("100"));
    EXPECT_EQ(ladder.Text(2, 5, 19), QStringLiteral("1000"));
    EXPECT_EQ(ladder.Text(2, 9, 19), QStringLiteral("960"));
}

TEST(CurPriceClicks, PricesReportTitlesSwapColumnsAndNothingIsOrdered)
{
    LayoutLadder ladder;
    ladder.BuildLayout(5, 5, {{"_SHOWCOL_CHA_", "1"}, {"_SHOWCOL_GEON_", "0"}});
    ladder.grid->OnSize(540, 280);
    fillBook(ladder.grid->GetItemInfo());
    ladder.grid->UpdateDepth(0);
    ladder.AddAccount(QStringLiteral("111122223301"), QStringLiteral("Kim"), QString());
    ladder.ladder.form.events.clear();

    const struct { int row; const char* price; const char* side; } prices[] = {
        {4, "1,010", "2"}, {5, "1,000", "1"}};
    // Row 4 is the best sell and must report side "2"; row 5 is the best buy and must report "1".
    for (const auto& p : prices) {
        ladder.ladder.form.events.clear();
        ladder.Click(ladder.Centre(2, p.row, 19));
        const QStringList texts = ladder.ladder.form.Texts(102);
        ASSERT_EQ(texts.size(), 1) << p.row;
        const QJsonObject bag = bagOf(texts[0]);
        EXPECT_EQ(bag.value(QStringLiteral("_CURPRICE_BYSL_")).toString(), QLatin1String(p.side));
        EXPECT_FALSE(bag.value(QStringLiteral("_CURPRICE_PRICE_")).toString().isEmpty());
        EXPECT_EQ(bag.value(QStringLiteral("_NAME_")).toString(), QStringLiteral("ladder1"));
        EXPECT_EQ(bag.value(QStringLiteral("_JM_")).toString(), QStringLiteral("VNM"));
    }
    // A quantity cell, the title's price cell (not in price-ladder mode) and a drag place
    // nothing and report nothing.
    ladder.ladder.form.events.clear();
    ladder.Click(ladder.Centre(2, 4, 15));
    ladder.Click(ladder.Centre(0, 0, 19));
    ladder.Drag(ladder.Centre(2, 6, 16), ladder.Centre(2, 3, 15));
    EXPECT_TRUE(ladder.ladder.form.Texts(102).isEmpty());
    EXPECT_TRUE(ladder.ladder.form.Texts(500).isEmpty());
    EXPECT_TRUE(ladder.ladder.sent.isEmpty());
    EXPECT_TRUE(ladder.grid->GetQueue().isEmpty());

    // "+/-" shows the order counts instead of the changes, "Orders" the reverse.
    const auto width = [&](int kind) { return ladder.grid->GetCellAt(2, 0, ladder.grid->GetColIndex(kind))->Width(); };
    // A hidden column keeps its cells and has width 0, so it can still be looked up by kind. At
    // the start the change columns (11, 12) are open and the count columns (9, 10) closed, as the
    // two settings ask.
    EXPECT_GT(width(11), 0);
    EXPECT_EQ(width(9), 0);
    // Taken before the click: swapping the columns must cause exactly one new placement, not one
    // per column.
    const int placements = ladder.control.placements;
    ladder.Click(ladder.Centre(0, 0, 12));
    EXPECT_GT(width(9), 0);
    EXPECT_GT(width(10), 0);
    EXPECT_EQ(width(11), 0);
    EXPECT_EQ(ladder.control.placements, placements + 1);
    // This click goes to the "Orders" title, which has a width only after the swap above.
    ladder.Click(ladder.Centre(0, 0, 9));
    EXPECT_GT(width(12), 0);
    EXPECT_EQ(width(10), 0);
}

TEST(CurPriceEvents, SharesLevelsAndTheProjectedPrice)
{
    LayoutLadder ladder;
    ladder.BuildLayout(5, 3, {{"_JAN_EVENT_USE_", "1"}, {"_5JAN_EVENT_USE_", "1"}});
    SItemInfo* item = ladder.grid->GetItemInfo();
    fillBook(item);
    // The quantity of this level stays at 102, yet the event must report "0" for it and "0.00" for
    // the price: a level without a price counts as empty.
    item->m_dSellPrice[2] = 0;  // a level without a row

    // Both totals 0: no share event.
    ladder.grid->UpdateTotals();
    // With both totals 0 there is nothing to divide by, so no shares are sent; the levels event
    // (104) goes out all the same.
    EXPECT_TRUE(ladder.ladder.form.Texts(103).isEmpty());
    ASSERT_EQ(ladder.ladder.form.Texts(104).size(), 1);

    // 300.9 of 400.9 is 75.06 percent and 100 is 24.94 percent. The expected 75 and 25 add up to
    // 100; cutting the decimals off each of these shares would give 24 for the buys.
    item->m_dTotalSellQty = 300.9;
    item->m_dTotalBuyQty = 100;
    // The first update has already sent a levels event; clearing it makes value(0) below the one
    // from this update.
    ladder.ladder.form.events.clear();
    ladder.grid->UpdateTotals();
    ASSERT_EQ(ladder.ladder.form.Texts(103).size(), 1);
    const QJsonObject shares = bagOf(ladder.ladder.form.Texts(103)[0]);
    EXPECT_EQ(shares.value(QStringLiteral("_TSQ_")).toString(), QStringLiteral("75"));
    EXPECT_EQ(shares.value(QStringLiteral("_TBQ_")).toString(), QStringLiteral("25"));
    const QJsonObject levels = bagOf(ladder.ladder.form.Texts(104).value(0));
    const struct { const char* key; const char* value; } expected[] = {
        {"_SQ1_", "100"}, {"_S1_", "1010"}, {"_BQ1_", "200"}, {"_B1_", "1000"}, {"_SQ3_", "0"}, {"_S3_", "0.00"},
        {"_B3_", "980"}};
    for (const auto& e : expected)
        EXPECT_EQ(levels.value(QLatin1String(e.key)).toString(), QLatin1String(e.value)) << e.key;
    // The item holds five filled levels, so the limit comes from the ladder's depth and not from
    // missing data.
    EXPECT_FALSE(levels.contains(QStringLiteral("_S4_"))) << "depth 3 reports three levels";

    // The projected price reaches the control only during the auction ("P" or "A").
    const struct { const char* session; double projected; double posted; } auctions[] = {
        {"P", 1020, 1020}, {" A ", 1030, 1030}, {"", 1020, -1}, {"P", 0, -1}};
    // Blanks around the mark are ignored (" A "). The third case follows two valid ones on the
    // same grid, so -1 also shows that an earlier projected price is withdrawn once the mark is
    // gone.
    for (const auto& a : auctions) {
        ladder.control.posted.clear();
        item->m_strText0 = QLatin1String(a.session);
        item->m_dProjectedPrice = a.projected;
        ladder.grid->UpdateDepth(0);
        ASSERT_FALSE(ladder.control.posted.isEmpty()) << a.session;
        EXPECT_EQ(ladder.control.posted.last(), a.posted) << a.session;
    }
}

TEST(CurPriceBook, TheQuoteBlocksTradingPhaseNamesTheAuctionRows)
{
    // During an auction the best level's orders have no price: its row shows the phase
    // that the quote block's marker text gives ("P" opening, "A" closing).
    const struct {
        const char* phase;
        // Picks the side whose best level loses its price, and with it the quantity column: 15 for
        // sells, 16 for buys.
        bool sell;
        // Row 4 holds the best sell and row 5 the best buy; both keep their place although the
        // price is 0.
        int row;
        // Expected in the price cell; without a phase the cell stays blank while the quantity 300
        // still shows.
        const char* text;
    } cases[] = {
        {"P", true, 4, "ATO"}, {"A", false, 5, "ATC"}, {" P", false, 5, "ATO"}, {"", true, 4, ""}};
    for (const auto& c : cases) {
        // A new ladder for each case, so no phase text or emptied level carries over from the one
        // before.
        LayoutLadder ladder;
        ladder.BuildLayout(5, 5);
        SItemInfo* item = ladder.grid->GetItemInfo();
        fillBook(item);
        (c.sell ? item->m_dSellPrice : item->m_dBuyPrice)[0] = 0;
        (c.sell ? item->m_dSellQty : item->m_dBuyQty)[0] = 300;
        item->m_strText4 = QLatin1String(c.phase);
        ladder.grid->UpdateDepth(0);
        EXPECT_EQ(ladder.Text(2, c.row, 19), QLatin1String(c.text)) << c.phase;
        EXPECT_EQ(ladder.Text(2, c.row, c.sell ? 15 : 16), QStringLiteral("300")) << c.phase;
    }
}

TEST(CurPricePixels, TheBlockAndTheTotalsRowsAsPainted)
{
    LayoutLadder ladder;
    ladder.BuildLayout(5, 5, {{"_HOGACLR_", "1"}});
    ladder.ladder.GetControlWidget()->resize(540, 285);
    // The widget and the grid get the same size: the first decides what is grabbed, the second
    // where the rows lie. If they differed, the pixel positions below would not match the image.
    ladder.grid->OnSize(540, 285);
    fillBook(ladder.grid->GetItemInfo());
    ladder.grid->UpdateDepth(0);
    ASSERT_TRUE(ladder.exposed);
    // The image is a snapshot, so it is taken after the depth update has filled the rows.
    const QImage image = ladder.Window()->grab().toImage();
    const COLORREF volumeBack = ladder.grid->GetColor(20);

    // Rows of 20 pixels: the title row, ten book rows, then the totals rows of 21, 22 and 22
    // pixels; the volume and orders rows take colour 20.
    const CDNCell_Base* bid = ladder.Cell(4, 1, 16);
    ASSERT_NE(bid, nullptr);
    const int x = ladder.grid->GetPanel(4)->PanelToWindow(bid->GetRect()).left + 3;
    // One title row and ten book rows of 20 pixels: 20 + 200 = 220.
    EXPECT_EQ(ladder.grid->GetPanel(4)->GetRect().top, 220);
    // The totals rows cover 220 to 240, 241 to 262 and 263 to 284. The samples at 243 and 283 fall
    // in the second and third row, and the one at 230 in the first, which must have another
    // colour.
    EXPECT_EQ(pixelAt(image, x, 220 + 21 + 2), volumeBack);
    EXPECT_EQ(pixelAt(image, x, 220 + 21 + 22 + 20), volumeBack);
    EXPECT_NE(pixelAt(image, x, 220 + 10), volumeBack);

    // Each book row is one price in its level's colour: the best sell in the fifth
    // 20-pixel band, the best buy below it.
    const auto* grid = dynamic_cast<CGridManCurPrice*>(ladder.grid.get());
    ASSERT_NE(grid, nullptr);
    const struct { int row; COLORREF back; } rows[] = {
        {4, grid->SellLevelColor(0)}, {0, grid->SellLevelColor(4)}, {5, grid->BuyLevelColor(0)}, {9, grid->BuyLevelColor(4)}};
    // Level colours count outwards from the best price, so the sell colours run against the row
    // numbers: index 0 is row 4 and index 4 is row 0. Row 4 starts at 20 + 4 × 20 = 100. The
    // sample is taken three pixels in from the cell's corner.
    for (const auto& r : rows) {
        const CDNCell_Base* price = ladder.Cell(2, r.row, 19);
        ASSERT_NE(price, nullptr);
        const CRect rect = ladder.grid->GetPanel(2)->PanelToWindow(price->GetRect());
        EXPECT_EQ(rect.top, 20 + r.row * 20);
        EXPECT_EQ(rect.Height(), 20);
        EXPECT_EQ(pixelAt(image, rect.left + 3, rect.top + 3), r.back) << r.row;
    }
}

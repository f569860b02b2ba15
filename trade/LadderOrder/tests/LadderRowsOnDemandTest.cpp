// The price rows get their cells as they come into view: a snapshot of thousands of price
// steps makes the cells of the rows a trader sees, and every row made later is the row the
// ladder would have made at once.
#include "LadderHarness.h"
#include "LadderRowTexts.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Panels made while it lives make every cell at once.
struct RowsAtOnce {
    RowsAtOnce() { CGridPanelBase::AllowRowsOnDemand(false); }
    ~RowsAtOnce() { CGridPanelBase::AllowRowsOnDemand(true); }
};

// What a user does to a ladder: the stock's snapshot, a quote, two own orders, the
// theme applied again, a scroll to the top and a paint there.
void UseStock(LadderHarness& h)
{
    h.LoadStock();
    h.DeliverReal(QStringLiteral("18"), LadderHarness::Reference("real18_board0"));
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_buy"));
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_sell"));
    h.Grid()->ApplyGridColors();
    h.Grid()->GetPanel(2)->ScrollToRow(0);
    h.Grid()->GetGrid()->grab();
}

// Maps made while it lives make every row's texts as the row is added.
struct TextsAtOnce {
    TextsAtOnce() { CMapHogaRow::AllowTextsOnDemand(false); }
    ~TextsAtOnce() { CMapHogaRow::AllowTextsOnDemand(true); }
};

// Every row of the price map: its price, texts and rate (finding a row makes its texts).
QStringList DescribeEntries(CGridManBase* grid)
{
    QStringList rows;
    const CMapHogaRow* map = grid->GetMapHogaRow();
    for (int r = 0; r < map->TotalRows(); ++r) {
        const SHogaRowEntry* entry = map->FindByRow(r);
        rows << (entry ? QStringLiteral("%1: %2 %3 %4 %5 %6 %7")
                             .arg(r)
                             .arg(entry->m_dPrice, 0, 'g', 17)
                             .arg(entry->m_nRow)
                             .arg(entry->m_strPlain, entry->m_strDisplay, entry->m_strRate)
                             .arg(entry->m_dRate, 0, 'g', 17)
                       : QString::number(r) + QLatin1String(": none"));
    }
    return rows;
}

// Then a derivative, centred on its price, with a quote after it.
void UseDerivative(LadderHarness& h)
{
    h.ladder->RequestQuote(QStringLiteral("VN30F2412"), FALSE, QString(), QString());
    h.DeliverResponse(QStringLiteral("360010"), LadderHarness::Reference("snap_deriv30"));
    h.DeliverReal(QStringLiteral("41"), LadderHarness::Reference("real41"));
    h.Grid()->GetGrid()->grab();
}

} // namespace

TEST(LadderRowsOnDemand, ASnapshotMakesTheCellsOfTheRowsInViewAndScrolledRowsGetTheirs)
{
    LadderHarness h;
    h.LoadStock();
    UseDerivative(h);
    CGridPanelBase* body = h.Grid()->GetPanel(2);
    ASSERT_NE(body, nullptr);
    // 1,000 ticks of 0.1 each way around the price, and the map's empty rows at both ends.
    EXPECT_EQ(body->GetRowCount(), 2001 + 2 * CMapHogaRow::DEFAULT_MARGIN);
    const int first = body->GetFirstRow();
    const int last = body->GetLastRow();
    EXPECT_GT(first, 900);
    EXPECT_LT(last, 1100);
    for (int r = first; r <= last; ++r)
        EXPECT_TRUE(body->IsRowMade(r)) << r;
    // The rows in view, and the few the quote's marks and levels named.
    EXPECT_LT(body->GetMadeRowCount(), 3 * (last - first + 1));
    EXPECT_FALSE(body->IsRowMade(0));
    EXPECT_FALSE(body->IsRowMade(2040));

    // Scrolled to the top and painted: the top rows have their cells, the highest price first.
    body->ScrollToRow(0);
    h.Grid()->GetGrid()->grab();
    for (int r = 0; r <= body->GetLastRow(); ++r)
        EXPECT_TRUE(body->IsRowMade(r)) << r;
    const int price = h.Grid()->GetColIndex(CGridManBase::PRICE_KIND);
    ASSERT_GE(price, 0);
    const int top = CMapHogaRow::DEFAULT_MARGIN;
    EXPECT_EQ(body->CellOf(top, price)->GetRawText(), QStringLiteral("1334.50"));
    EXPECT_EQ(body->CellOf(top + 1, price)->GetRawText(), QStringLiteral("1334.40"));
    // A press on a row not made yet finds its cell.
    body->ScrollToRow(1500);
    const CDNCell_Base* pressed = h.Grid()->GetGrid()->CellAt(body->GetRect().left + 2, body->GetRect().top + 2);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->GetAddress().m_nRow, 1500);
}

TEST(LadderRowsOnDemand, RowsMadeLaterAreTheRowsMadeAtOnce)
{
    QStringList atOnceStock;
    QStringList atOnceDerivative;
    {
        const RowsAtOnce atOnce;
        LadderHarness h;
        UseStock(h);
        EXPECT_EQ(h.Grid()->GetPanel(2)->GetMadeRowCount(), h.Grid()->GetPanel(2)->GetRowCount());
        atOnceStock = DescribeRows(h.Grid());
        UseDerivative(h);
        atOnceDerivative = DescribeRows(h.Grid());
    }
    LadderHarness h;
    UseStock(h);
    CGridPanelBase* body = h.Grid()->GetPanel(2);
    EXPECT_LT(body->GetMadeRowCount(), body->GetRowCount());
    const QStringList stock = DescribeRows(h.Grid());
    ASSERT_EQ(stock.size(), atOnceStock.size());
    ASSERT_GT(stock.size(), 50);
    for (int r = 0; r < stock.size(); ++r)
        EXPECT_EQ(stock[r], atOnceStock[r]);
    UseDerivative(h);
    EXPECT_LT(body->GetMadeRowCount(), 200);
    const QStringList derivative = DescribeRows(h.Grid());
    ASSERT_EQ(derivative.size(), atOnceDerivative.size());
    for (int r = 0; r < derivative.size(); ++r)
        EXPECT_EQ(derivative[r], atOnceDerivative[r]);
}

TEST(LadderRowsOnDemand, TheDaysBandReachesRowsOutOfViewAsTheyAreMade)
{
    LadderHarness h;
    h.ladder->RequestQuote(QStringLiteral("VNM"), TRUE, QStringLiteral("0"), QStringLiteral("ST"));
    h.DeliverResponse(QStringLiteral("301010"), LadderHarness::Reference("snap_stock_wide_day"));
    CGridPanelBase* body = h.Grid()->GetPanel(2);
    const SHogaRowEntry* high = h.Grid()->GetMapHogaRow()->FindByPrice(5340);
    const SHogaRowEntry* low = h.Grid()->GetMapHogaRow()->FindByPrice(4660);
    ASSERT_NE(high, nullptr);
    ASSERT_NE(low, nullptr);
    // The band's rows out of view have no cells yet: the snapshot made the rows in view.
    ASSERT_LT(body->GetLastRow() - body->GetFirstRow(), low->m_nRow - high->m_nRow);
    EXPECT_FALSE(body->IsRowMade(high->m_nRow + 1));
    EXPECT_FALSE(body->IsRowMade(low->m_nRow - 1));
    EXPECT_LT(body->GetMadeRowCount(), low->m_nRow - high->m_nRow);

    // A day that went from near the upper limit to near the lower one, then a quote that
    // keeps the band or a trade that narrows it, the theme applied again and a paint at the
    // top: the rows made later are those made at once.
    const struct {
        const char* type;
        const char* record;
    } afterwards[] = {{"18", "real18_board0"}, {"17", "real17"}};
    for (const auto& next : afterwards) {
        const auto use = [&next](LadderHarness& ladder) {
            ladder.ladder->RequestQuote(QStringLiteral("VNM"), TRUE, QStringLiteral("0"), QStringLiteral("ST"));
            ladder.DeliverResponse(QStringLiteral("301010"), LadderHarness::Reference("snap_stock_wide_day"));
            ladder.DeliverReal(QLatin1String(next.type), LadderHarness::Reference(next.record));
            ladder.Grid()->ApplyGridColors();
            ladder.Grid()->GetPanel(2)->ScrollToRow(0);
            ladder.Grid()->GetGrid()->grab();
        };
        QStringList atOnce;
        {
            const RowsAtOnce rowsAtOnce;
            LadderHarness made;
            use(made);
            atOnce = DescribeRows(made.Grid());
        }
        LadderHarness later;
        use(later);
        const QStringList rows = DescribeRows(later.Grid());
        ASSERT_EQ(rows.size(), atOnce.size()) << next.record;
        for (int r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows[r], atOnce[r]) << next.record;
    }
}

TEST(LadderRowsOnDemand, RowTextsMadeWhenFirstFoundAreTheTextsMadeAtOnce)
{
    // Each way to a ladder ends with a scroll to the top and a paint there; then every row
    // of the map and every cell of the panel is compared with a ladder whose map made every
    // row's texts at once.
    const struct {
        const char* name;
        std::function<void(LadderHarness&)> use;
    } ways[] = {
        {"a stock with a quote, own orders and the theme again", UseStock},
        {"a stock, then a derivative", [](LadderHarness& h) { UseStock(h); UseDerivative(h); }},
        {"a derivative alone",
         [](LadderHarness& h) {
             UseDerivative(h);
             h.Grid()->GetPanel(2)->ScrollToRow(0);
             h.Grid()->GetGrid()->grab();
         }},
        // A snapshot the rows cannot hold moves the item's reference, but the rows shown,
        // also those first found after it, keep the rates of the snapshot that laid them out.
        {"a stock, then a snapshot taken against another reference that the rows cannot hold",
         [](LadderHarness& h) {
             h.LoadStock();
             h.DeliverResponse(QStringLiteral("301010"), LadderHarness::Reference("snap_stock_unbuildable_moved"));
             EXPECT_DOUBLE_EQ(h.Grid()->GetQuoteBlock()->m_dRefPrice, 5200);
             EXPECT_FALSE(h.Grid()->GetPanel(2)->IsRowMade(CMapHogaRow::DEFAULT_MARGIN));
             h.Grid()->GetPanel(2)->ScrollToRow(0);
             h.Grid()->GetGrid()->grab();
         }},
    };
    for (const auto& way : ways) {
        QStringList entriesAtOnce;
        QStringList cellsAtOnce;
        {
            const TextsAtOnce atOnce;
            LadderHarness h;
            way.use(h);
            entriesAtOnce = DescribeEntries(h.Grid());
            cellsAtOnce = DescribeRows(h.Grid());
        }
        LadderHarness h;
        way.use(h);
        const QStringList cells = DescribeRows(h.Grid());
        const QStringList entries = DescribeEntries(h.Grid());
        ASSERT_GT(entries.size(), 100) << way.name;
        ASSERT_EQ(entries.size(), entriesAtOnce.size()) << way.name;
        for (int r = 0; r < entries.size(); ++r)
            EXPECT_EQ(entries[r], entriesAtOnce[r]) << way.name;
        ASSERT_EQ(cells.size(), cellsAtOnce.size()) << way.name;
        for (int r = 0; r < cells.size(); ++r)
            EXPECT_EQ(cells[r], cellsAtOnce[r]) << way.name;
    }
}

// The open-order list: byte-exact requests, continuation pages, the map and the grid.
#include "LadderHarness.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(LadderOpenOrder, PagesAreFollowedWithTheirKeysUntilTheLast)
{
    LadderHarness h;
    h.LoadStock();
    EXPECT_TRUE(h.ladder->RequestOpenOrders());
    ASSERT_FALSE(h.port->requests.isEmpty());
    EXPECT_EQ(h.port->requests.last().trCode, QStringLiteral("602041"));
    EXPECT_EQ(h.port->requests.last().extra, QString());
    EXPECT_EQ(h.port->requests.last().body.toHex(), LadderHarness::Reference("list_first").toHex());

    const struct { const char* page; const char* next; size_t held; } pages[] = {
        {"page1", "list_next1", 50}, {"page2", "list_next2", 100}, {"page3", nullptr, 120}};
    for (const auto& p : pages) {
        const qsizetype before = h.port->requests.size();
        h.DeliverResponse(QStringLiteral("602041"), LadderHarness::Reference(p.page));
        EXPECT_EQ(h.ladder->GetOpenOrders().size(), p.held) << p.page;
        // Each page reaches the grid before the next is asked for.
        EXPECT_EQ(size_t(h.Markers().size()), p.held) << p.page;
        if (!p.next) {
            EXPECT_EQ(h.port->requests.size(), before) << p.page;
            continue;
        }
        ASSERT_EQ(h.port->requests.size(), before + 1) << p.page;
        EXPECT_EQ(h.port->requests.last().extra, QStringLiteral("NEXT"));
        EXPECT_EQ(h.port->requests.last().body.toHex(), LadderHarness::Reference(p.next).toHex()) << p.page;
    }
    const ST_ORDERDATA& first = *h.ladder->GetOpenOrders().at(QStringLiteral("1"));
    EXPECT_EQ(first.m_strAccount, QStringLiteral("000123456701"));
    EXPECT_EQ(first.m_strCode, QStringLiteral("VNM"));
    EXPECT_EQ(first.m_strSide, QStringLiteral("1"));
    EXPECT_EQ(first.m_strPrice, QStringLiteral("4910"));
    EXPECT_EQ(h.ladder->GetOpenOrders().at(QStringLiteral("2"))->m_strSide, QStringLiteral("2"));
    EXPECT_EQ(h.Markers().value(QStringLiteral("120")), 100);
}

TEST(LadderOpenOrder, TheLaterRowWinsAndAnEmptyListClearsTheGrid)
{
    LadderHarness h;
    h.LoadStock();
    h.ladder->RequestOpenOrders();
    h.DeliverResponse(QStringLiteral("602041"), LadderHarness::Reference("page_dup"));
    ASSERT_EQ(h.ladder->GetOpenOrders().size(), 1u);
    EXPECT_EQ(h.ladder->GetOpenOrders().at(QStringLiteral("9"))->m_strPrice, QStringLiteral("4910"));
    EXPECT_EQ(h.Markers().keys(), QStringList{QStringLiteral("9")});

    h.ladder->RequestOpenOrders();
    EXPECT_TRUE(h.Markers().isEmpty());
    h.DeliverResponse(QStringLiteral("602041"), LadderHarness::Reference("page_empty"));
    EXPECT_TRUE(h.ladder->GetOpenOrders().empty());
    EXPECT_TRUE(h.Markers().isEmpty());
}

TEST(LadderOpenOrder, AfterAReconnectionEveryOrderShowsOnce)
{
    LadderHarness h;
    h.LoadStock();
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_buy"));
    ASSERT_EQ(h.Markers().size(), 1);
    const qsizetype before = h.port->requests.size();
    h.ladder->OnDataReconnected();
    ASSERT_EQ(h.port->requests.size(), before + 1);
    EXPECT_EQ(h.port->requests.last().body.toHex(), LadderHarness::Reference("list_first").toHex());
    // The list brings the order back, and a notice of it arriving late adds no second one.
    h.DeliverResponse(QStringLiteral("602041"), LadderHarness::Reference("page_dup"));
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_buy"));
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_buy"));
    EXPECT_EQ(h.Markers().keys(), (QStringList{QStringLiteral("7001"), QStringLiteral("9")}));
    EXPECT_EQ(h.ladder->GetOpenOrders().size(), 2u);
}

TEST(LadderOpenOrder, DerivativeListsAndCutPages)
{
    LadderHarness h;
    h.ladder->RequestQuote(QStringLiteral("VN30F2412"), FALSE, QString(), QString());
    h.DeliverResponse(QStringLiteral("360010"), LadderHarness::Reference("snap_deriv30"));
    h.ladder->SetAccount(QStringLiteral("0001234567"), FALSE);
    h.ladder->RequestOpenOrders();
    EXPECT_EQ(h.port->requests.last().trCode, QStringLiteral("660020"));
    EXPECT_EQ(h.port->requests.last().body.toHex(), LadderHarness::Reference("list_deriv").toHex());

    // A page cut inside its rows is dropped whole, continuation and all.
    LadderHarness s;
    s.LoadStock();
    s.ladder->RequestOpenOrders();
    LogCapture log;
    const qsizetype before = s.port->requests.size();
    s.DeliverResponse(QStringLiteral("602041"), LadderHarness::Reference("page1").left(1000));
    EXPECT_TRUE(s.ladder->GetOpenOrders().empty());
    EXPECT_EQ(s.port->requests.size(), before);
    EXPECT_EQ(log.Texts(QStringLiteral("LadderOrder")).size(), 1);
}

TEST(LadderOpenOrder, AListAskedBeforeTheDerivativeQuoteCarriesTheWholeAccount)
{
    // The futures screen asks for its item and its open orders at once: the list is the
    // derivative one, with the account whole, before the snapshot has arrived.
    LadderHarness h;
    h.ladder->SetAccount(QStringLiteral("0001234567"), FALSE);
    h.ladder->RequestQuote(QStringLiteral("VN30F2412"), FALSE, QString(), QString());
    h.ladder->RequestOpenOrders();
    EXPECT_EQ(h.port->requests.last().trCode, QStringLiteral("660020"));
    EXPECT_EQ(h.port->requests.last().body.toHex(), LadderHarness::Reference("list_deriv").toHex());
    // The snapshot changes nothing of that.
    h.DeliverResponse(QStringLiteral("360010"), LadderHarness::Reference("snap_deriv30"));
    h.ladder->RequestOpenOrders();
    EXPECT_EQ(h.port->requests.last().body.toHex(), LadderHarness::Reference("list_deriv").toHex());
}

namespace {

// The own orders' totals as the totals row shows them: sells and buys (kinds 5, 6), then
// the conditional ones (kinds 3, 4).
QList<qint64> ShownOrderTotals(CGridManBase* grid)
{
    QList<qint64> shown;
    for (const int kind : {5, 6, 3, 4}) {
        const CDNCell_Base* cell = grid->GetCellAt(4, grid->GetRowMark(2), grid->GetColIndex(kind));
        shown.append(cell ? cell->GetRawText().toLongLong() : -1);
    }
    return shown;
}

} // namespace

TEST(LadderOpenOrder, TheTotalsRowCountsEveryOrderOfEachPageAndNotice)
{
    LadderHarness h;
    h.LoadStock();
    h.ladder->RequestOpenOrders();
    const struct { bool page; const char* record; } steps[] = {
        {true, "page1"},       {true, "page2"},      {true, "page3"},   {false, "accept_buy"},
        {false, "accept_sell"}, {false, "fill30"},   {false, "amend"},  {true, "page_dup"},
        {false, "cancel"},     {false, "fill100"},   {true, "page_empty"}};
    for (const auto& step : steps) {
        if (step.page)
            h.DeliverResponse(QStringLiteral("602041"), LadderHarness::Reference(step.record));
        else
            h.DeliverReal(step.record[0] == 'f' ? QStringLiteral("M") : QStringLiteral("A"),
                          LadderHarness::Reference(step.record));
        const QList<qint64> shown = ShownOrderTotals(h.Grid());
        qint64 held = 0;
        for (const int quantity : h.Markers())
            held += quantity;
        // The plain orders' totals hold every marker's quantity, and are what a walk over
        // the markers writes now.
        EXPECT_EQ(shown.value(0) + shown.value(1), held) << step.record;
        h.Grid()->UpdateOrderTotals();
        EXPECT_EQ(ShownOrderTotals(h.Grid()), shown) << step.record;
    }
}

TEST(LadderOpenOrder, TotalsPastTheRangeOfAnIntAreTheOrdersSum)
{
    // Two buys of two billion each, at two prices or at one: the totals row holds four
    // billion, the sum of the markers, where an int's sum wrapped round to a negative total,
    // and each price's order cell shows the sum of its orders, where the cell's int sums
    // wrapped round to a negative count and showed none.
    const struct {
        const char* second;
        double secondPrice;
    } cases[] = {{"accept_big2", 5010}, {"accept_big_same", 5000}};
    for (const auto& c : cases) {
        LadderHarness h;
        h.LoadStock();
        h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_big"));
        h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference(c.second));
        ASSERT_EQ(h.Markers().size(), 2) << c.second;
        const QList<qint64> shown = ShownOrderTotals(h.Grid());
        EXPECT_EQ(shown.value(0) + shown.value(1), 4000000000LL) << c.second;
        EXPECT_EQ(std::max(shown.value(0), shown.value(1)), 4000000000LL) << c.second;
        for (const double price : {5000.0, c.secondPrice}) {
            const char* const sum = price == c.secondPrice && price == 5000.0 ? "4000000000" : "2000000000";
            QStringList texts;
            for (const int kind : {5, 6})
                if (const CDNCell_Base* cell = h.Grid()->GetCellAtPrice(2, price, kind))
                    texts << cell->GetText();
            EXPECT_TRUE(texts.contains(CDNCell_Base::FormatNumber(QString::fromLatin1(sum), 0)))
                << c.second << " " << price << ": " << texts.join(u'|').toStdString();
        }
    }
}

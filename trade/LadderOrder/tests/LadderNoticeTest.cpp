// Order notices: the open-order map and the grid's own orders through accept, fills,
// amendment, cancellation and rejection.
#include "LadderHarness.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/ShowerBase.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Markers = QMap<QString, int>;

} // namespace

// The steps share one ladder, so each starts from what the one before left, and their order
// matters. The fills count as totals of the 100 ordered: 70 are left after 30, 30 after 70, none
// after 100. Subtracting 70 from the remaining 70 would remove the order a step too early.
TEST(LadderNotice, AnOrderThroughItsLife)
{
    LadderHarness h;
    h.LoadStock();
    const struct {
        const char* type;
        const char* record;
        Markers markers;
        QStringList held;
    } steps[] = {
        {"A", "accept_buy", {{"7001", 100}}, {"7001"}},
        {"M", "fill30", {{"7001", 70}}, {"7001"}},
        {"M", "fill70", {{"7001", 30}}, {"7001"}},
        {"M", "fill100", {}, {}},
        {"A", "accept_sell", {{"7002", 40}}, {"7002"}},
        // The amendment moves the order to its new number and price.
        {"A", "amend", {{"7003", 40}}, {"7003"}},
        {"A", "amend_unknown", {{"7003", 40}}, {"7003"}},
        {"A", "cancel", {}, {}},
        // A refused new order names itself: nothing to remove.
        {"A", "reject", {}, {}},
        {"A", "accept_9", {{"7009", 10}}, {"7009"}},
        {"A", "reject_ref", {}, {}},
    };
    for (const auto& s : steps) {
        h.DeliverReal(QLatin1String(s.type), LadderHarness::Reference(s.record));
        // The grid's markers and the ladder's order map are separate stores that one notice must
        // change together, so both are checked after each step.
        EXPECT_EQ(h.Markers(), s.markers) << s.record;
        QStringList held;
        // At most one order is open at a time in these steps, so the sequence in which the map is
        // walked does not matter.
        for (const auto& [number, record] : h.ladder->GetOpenOrders())
            held << number;
        EXPECT_EQ(held, s.held) << s.record;
    }
}

TEST(LadderNotice, RecordsOfTheAcceptedOrder)
{
    LadderHarness h;
    h.LoadStock();
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_sell"));
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("amend"));
    // This must stop the test if the order is missing, as the record is read through the map's
    // entry just below.
    ASSERT_EQ(h.ladder->GetOpenOrders().count(QStringLiteral("7003")), 1u);
    const ST_ORDERDATA& r = *h.ladder->GetOpenOrders().at(QStringLiteral("7003"));
    EXPECT_EQ(r.m_strAccount, QStringLiteral("000123456701"));
    EXPECT_EQ(r.m_strOrderTime, QStringLiteral("09:20:00"));
    EXPECT_EQ(r.m_strCode, QStringLiteral("VNM"));
    // The side is kept twice: the raw field holds "1" as the notice gives it, and this one the
    // grid's own "2" for a sell.
    EXPECT_EQ(r.m_strSide, QStringLiteral("2"));
    EXPECT_EQ(r.m_strSideRaw, QStringLiteral("1"));
    EXPECT_EQ(r.m_nQty, 40);
    EXPECT_EQ(r.m_strPrice, QStringLiteral("5060"));
    EXPECT_EQ(r.m_strUnmatchQty, QStringLiteral("40"));
    // The amended order carries the number it replaced, which ties 7003 back to 7002.
    EXPECT_EQ(r.m_strRefOrderNo, QStringLiteral("7002"));
    EXPECT_EQ(r.m_strPriceType, QStringLiteral("1"));
    // The amended order sits at its new price.
    EXPECT_NE(h.Grid()->GetCellAtPrice(2, 5060, 5), nullptr);
}

TEST(LadderNotice, TwoDigitOrderTypesOfAStockGrid)
{
    // A limit order's marker sits at its price (panel 2), a market order's in the market
    // row (panel 0); both sells.
    const struct {
        const char* record;
        const char* number;
        int panel;
    } cases[] = {{"accept_lo", "7010", 2}, {"accept_mp", "7011", 0}};
    for (const auto& c : cases) {
        // A new ladder for each case keeps the first order's marker out of the second check.
        LadderHarness h;
        h.LoadStock();
        h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference(c.record));
        const auto& held = h.ladder->GetOpenOrders();
        ASSERT_EQ(held.count(QLatin1String(c.number)), 1u) << c.record;
        EXPECT_EQ(held.at(QLatin1String(c.number))->m_strSide, QStringLiteral("2")) << c.record;
        const CShowerBase* marker = h.Grid()->GetShowerMan()->FindMarker(QLatin1String(c.number), 1);
        // Both the marker and its cell are checked before the panel is read: a marker may be found
        // and still have no cell, and either null would crash the test.
        ASSERT_NE(marker, nullptr) << c.record;
        ASSERT_NE(marker->GetCell(), nullptr) << c.record;
        EXPECT_EQ(marker->GetCell()->GetAddress().m_nPanel, c.panel) << c.record;
    }
}

// A notice that is too short is dropped whole, with no part of it applied: the cut acceptance adds
// no order, and the cut fill leaves the marker at 100 instead of 70.
TEST(LadderNotice, CutNoticesAreDroppedAndLoggedWithoutThePassword)
{
    LadderHarness h;
    h.LoadStock();
    // The capture begins after LoadStock, so that the count below is about the notices delivered
    // from here on.
    LogCapture log;
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_buy").left(310));
    EXPECT_TRUE(h.ladder->GetOpenOrders().empty());
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_buy"));
    h.DeliverReal(QStringLiteral("M"), LadderHarness::Reference("fill30").left(99));
    EXPECT_EQ(h.Markers(), (Markers{{QStringLiteral("7001"), 100}}));
    // Records of other types are not the ladder's.
    h.DeliverReal(QStringLiteral("R"), LadderHarness::Reference("fill100"));
    EXPECT_EQ(h.Markers().size(), 1);
    // The list request is made before the log is read, so whatever it logs is checked for the
    // password as well.
    h.ladder->RequestOpenOrders();
    const QStringList texts = log.Texts(QStringLiteral("LadderOrder"));
    // One entry for each of the two cut notices; the record of type R and the list request add
    // none.
    EXPECT_EQ(texts.size(), 2);
    // All captured records are searched, not only the ladder's. The account 000123456701 contains
    // the digits 1234 too, so a text with the full account number would also fail here.
    for (const auto& record : log.Records())
        EXPECT_FALSE(record.text.contains(QLatin1String("1234"))) << record.text.toStdString();
}

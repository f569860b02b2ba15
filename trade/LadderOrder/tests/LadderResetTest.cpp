// A ladder reset goes back to the state its set-up left: a used ladder, reset, behaves as
// a new one.
#include "LadderHarness.h"
#include "LadderRowTexts.h"

#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/ItemInfo.h"

#include <gtest/gtest.h>

namespace {

// The state a test can see: the price rows, the quote block's item and limits, the open
// orders and the grid's own-order markers.
QStringList StateOf(LadderHarness& h)
{
    QStringList state = DescribeRows(h.Grid());
    const SItemInfo* block = h.Grid()->GetQuoteBlock();
    state << block->m_strCode << QString::number(block->m_dUpperLimit) << QString::number(block->m_dLowerLimit)
          << QString::number(h.Grid()->GetMarketKind()) << QString::number(h.Grid()->GetTickBandCount());
    for (const auto& [number, order] : h.ladder->GetOpenOrders())
        state << number;
    const QMap<QString, int> markers = h.Markers();
    for (auto it = markers.cbegin(); it != markers.cend(); ++it)
        state << it.key() + QLatin1Char('=') + QString::number(it.value());
    return state;
}

// A stock with two own orders, filled in part.
void Trade(LadderHarness& h)
{
    h.LoadStock();
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_buy"));
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_sell"));
    h.DeliverReal(QStringLiteral("M"), LadderHarness::Reference("fill30"));
    h.DeliverReal(QStringLiteral("18"), LadderHarness::Reference("real18_board0"));
}

} // namespace

TEST(LadderReset, AResetLadderIsANewLadderAndReleasesItsItem)
{
    LadderHarness fresh;
    const QStringList atStart = StateOf(fresh);

    LadderHarness used;
    Trade(used);
    used.ladder->RequestQuote(QStringLiteral("VN30F2412"), FALSE, QString(), QString());
    used.DeliverResponse(QStringLiteral("360010"), LadderHarness::Reference("snap_deriv30"));
    used.DeliverResponse(QStringLiteral("602041"), LadderHarness::Reference("page1"));
    ASSERT_FALSE(used.ladder->GetOpenOrders().empty());
    used.port->calls.clear();
    used.ladder->ResetLadder();
    // The derivative's records are released; nothing else is asked for.
    EXPECT_EQ(used.port->calls, (QStringList{QStringLiteral("unreg 40 VN30F2412"), QStringLiteral("unreg 41 VN30F2412")}));
    EXPECT_TRUE(used.ladder->GetOpenOrders().empty());
    EXPECT_EQ(StateOf(used), atStart);

    // From there both do the same and end the same, with the same requests and registrations.
    fresh.port->calls.clear();
    fresh.port->requests.clear();
    used.port->calls.clear();
    used.port->requests.clear();
    Trade(fresh);
    Trade(used);
    EXPECT_EQ(StateOf(used), StateOf(fresh));
    EXPECT_EQ(used.port->calls, fresh.port->calls);
    ASSERT_EQ(used.port->requests.size(), fresh.port->requests.size());
    for (qsizetype i = 0; i < used.port->requests.size(); ++i) {
        EXPECT_EQ(used.port->requests[i].trCode, fresh.port->requests[i].trCode);
        EXPECT_EQ(used.port->requests[i].body, fresh.port->requests[i].body);
    }
    EXPECT_FALSE(used.Markers().isEmpty());
}

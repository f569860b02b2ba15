// The order events that change the lines draw the chart area again; the others leave it.
#include "ChartAreaHost.h"
#include "OrderLineFixture.h"

#include "ChartPaint/BlockChain.h"

#include <QApplication>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Gives each row a fresh chart host, fills its pane with twenty bars, paints once and then counts
// the WM_CHART_DATATRACE_SHOW messages that one order event sends to the window. The message log
// is cleared between the setup and the event, so messages from filling and painting cannot enter
// the count.
TEST(OrderEvent, EventsThatChangeTheLinesDrawTheChartAgain)
{
    struct Row {
        const char* name;
        std::function<void(CBasicBlock&)> event;
        int draws;
    };
    const Row rows[] = {
        {"a line added", [](CBasicBlock& p) { p.DoOrderAddEvent(tagOrderLinkInfo()); }, 0},
        {"a fill", [](CBasicBlock& p) { p.DoOrderAcceptReal(tagOrderLinkInfo()); }, 1},
        {"the lines deleted", [](CBasicBlock& p) { p.DoOrderDeleteEvent(1); }, 1},
        {"a failed cancellation", [](CBasicBlock& p) { p.DoOrderErrorEvent(2); }, 1},
        {"an unknown error", [](CBasicBlock& p) { p.DoOrderErrorEvent(5); }, 0},
        {"an order placed and drawn", [](CBasicBlock& p) { p.AddOrderSignal(CPoint(200, 100), 1, 1); }, 1},
        {"an order placed, not drawn", [](CBasicBlock& p) { p.AddOrderSignal(CPoint(200, 100), 1, 0); }, 0},
    };
    for (const Row& row : rows) {
        // Registers itself as the dialog factory on construction and unregisters on destruction.
        // Declared before the host, it is still registered while the host is torn down.
        FakeDialogFactory dialogs;
        ChartAreaHost host;
        host.resize(600, 400);
        host.show();
        QApplication::processEvents();
        CBasicBlock& pane = host.Pane();
        for (int i = 0; i < 20; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20240101.0 + i;
            // The prices repeat 100, 101, 102, so the bars span a range instead of one flat value.
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i % 3;
            bar.dVolume = 100.0;
            pane.AddTimerPacket(0, bar, 0);
        }
        pane.SetPacketFullSize(20);
        pane.SetPacketViewSize(20);
        pane.SetStartIndex(0);
        // The end index is inclusive: 0 to 19 covers the twenty bars.
        pane.SetEndIndex(19);
        pane.SetOrderAccount(QStringLiteral("12345-01"));
        pane.SetOrderPassword(QStringLiteral("pw"));
        host.Chain().DrawBlockChain(ENDataParsingType(0)); // the price block knows its price object
        ASSERT_NE(pane.GetPriceChtBlock(0), nullptr);
        host.Window().messages.clear();
        row.event(pane);
        EXPECT_EQ(host.Window().Count(WM_CHART_DATATRACE_SHOW), row.draws) << row.name;
    }
}

} // namespace

// The extra columns of the derived series taken from real-time data.
#include "ChartWndIntakeFixture.h"

namespace derive_extra_tests {

using intake_fixture::Bar;

class ChartFrameDeriveExtra : public ChartWndIntake {};

TEST_F(ChartFrameDeriveExtra, OnlyADomesticFuturesChartTakingRealTimeDataTakesTheValuesItIsGiven)
{
    struct Case {
        int market;
        int realTime;
        double close; // the value given, DBL_MAX for none
        double after; // the derived series' value afterwards
    };
    const Case cases[] = {
        {14, 1, 9, 9}, // domestic futures and options
        {1007, 1, 9, 9},
        {14, 1, DBL_MAX, 1}, // an empty value is skipped
        {1001, 1, 9, 1},     // a stock chart has none
        {14, 0, 9, 1},       // real-time off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.market << " " << c.realTime << " " << c.close);
        // The derived series keeps one value per bar (the open interest).
        CPacketMemory* derived = pane->GetPacket(ENPacketMemoryType(2));
        derived->ClearPacket();
        derived->AddBasic(Bar(20240105, 1));
        pane->GetPacket(ENPacketMemoryType(0))->ClearPacket();
        pane->GetPacket(ENPacketMemoryType(0))->AddBasic(Bar(20240105, 1));
        Item(QStringLiteral("101V3000"), c.market);
        ChartWndIntakeProbe::RealCommStatus(*wnd) = c.realTime;
        tagPacketCoreDataExtra extra;
        extra.dClose = c.close;
        wnd->UpdateDeriveExtraData(extra, 0);
        EXPECT_EQ(derived->GetValue(PDT_CLOSE, 0), c.after);
        EXPECT_EQ(derived->GetPacketSize(), 1);
    }
}

} // namespace derive_extra_tests

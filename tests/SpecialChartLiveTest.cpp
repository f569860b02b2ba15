// Screen 0502 live, end to end against the double with its market open: the Renko chart the
// screen opens with takes the day's trades as they come, and a later trade of the day that
// falls back below a brick an earlier trade of the same day built takes that brick away
// again. The bricks always are the ones the bars make (worked out here apart from the chart),
// and the chart draws itself anew with the trade's price as its title's close.
#include "SpecialChartAsSeenSupport.h"

#include "ChartKernel/ValueFormat.h"

namespace {

using namespace special_as_seen;

TEST(SpecialChartAsSeen, LiveTradeThatFallsBackTakesTheBarsNewBrickAway)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    ASSERT_TRUE(SetMarketClock(terminal, QStringLiteral("open"))) << terminal.sample.serverLines.join(u'\n').toStdString();
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.pane->GetObjPriceType(), kRenkoKind);
    const CPacketMemory& bars = *s.pane->GetPacket(0);
    const CPacketMemory& bricks = *s.pane->GetPacket(7);
    ASSERT_TRUE(WaitUntil([&] { return bricks.GetPacketSize() > 20; }, 10000));
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    const double day = bars.GetLastValue(PDT_DATETIME);
    const int barCount = bars.GetPacketSize();
    // The sample's bricks: half a percent of the first close.
    const double brick = Closes(bars).front() * 0.5 / 100.0;

    double close = bars.GetLastValue(PDT_CLOSE);
    int bricksBefore = bricks.GetPacketSize();
    int trades = 0;
    bool builtThenTakenAway = false, built = false;
    while (!builtThenTakenAway && trades < 80) {
        // The market moves on its own every second; a move asked for makes it sooner.
        Command(terminal, QStringLiteral("move VIC"));
        if (!WaitUntil([&] { return bars.GetLastValue(PDT_CLOSE) != close; }, 5000)) {
            ++trades;
            continue;
        }
        ++trades;
        close = bars.GetLastValue(PDT_CLOSE);
        ASSERT_EQ(bars.GetPacketSize(), barCount) << "a trade of the day goes into the day's bar";
        ASSERT_EQ(bars.GetLastValue(PDT_DATETIME), day);
        const std::vector<Element> rules = RenkoBricks(Closes(bars), brick);
        const std::vector<Element> chart = Series(bricks);
        ASSERT_EQ(chart.size(), rules.size()) << "after the trade at " << close;
        for (size_t i = 0; i < rules.size(); ++i) {
            ASSERT_NEAR(chart[i].open, rules[i].open, 1e-6) << "brick " << i << " after the trade at " << close;
            ASSERT_NEAR(chart[i].close, rules[i].close, 1e-6) << "brick " << i << " after the trade at " << close;
        }
        const int now = int(chart.size());
        built |= now > bricksBefore;
        builtThenTakenAway = built && now < bricksBefore;
        bricksBefore = now;
    }
    ASSERT_TRUE(builtThenTakenAway) << "no trade of the " << trades << " took back a brick of the day";
    EXPECT_EQ(s.pane->GetEndIndex(), bricks.GetPacketSize() - 1) << "the newest brick in view";

    // The chart draws itself anew: its title says the newest trade's price (the market goes
    // on moving), and so does the mark.
    const auto newest = [&] { return GetYPacketStringOfFormat(bars.GetLastValue(PDT_CLOSE), 0, block->m_nPriceFmtOption); };
    EXPECT_TRUE(WaitUntil([&] { return block->m_strShownClose == newest(); }, 5000))
        << block->m_strShownClose.toStdString() << " shown for the trade at " << newest().toStdString();
    ASSERT_TRUE(block->m_pRightYLayer);
    EXPECT_EQ(block->m_pRightYLayer->m_strLastPriceMark.toStdString(), block->m_strShownClose.toStdString());
}

} // namespace

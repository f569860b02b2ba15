// The swing points a block finds in its main series: by a window of bars (from the closes or
// from the highs and lows), extended bar by bar in real time, by a reversal percentage with
// its trend points, run from the block's calculations, and the scan limit.
#include "PaneFixture.h"
#include "WarningSpy.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartPaint/MarkSettingsFiles.h"

#include <QStringList>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// One row of a swing element's packet as the tests compare it. The index is the zero-based bar of
// the turn, not a date, and the change is in percent.
struct Turn {
    int index;
    double value;
    double change;
};

// Element 0 holds the peaks and element 1 the troughs. The packet's columns are reused: the date
// column carries the bar index, the close the turn's price and the volume its change. The rows are
// copied out, so a result stays comparable after the block recalculates.
std::vector<Turn> Turns(const CDrawBlock& block, int element)
{
    std::vector<Turn> turns;
    const CPacketMemory* points = block.m_SwingObject.GetObjElement(element)->GetElementPacket();
    for (int r = 0; r < points->GetPacketSize(); ++r)
        turns.push_back({int(points->GetValue(PDT_DATETIME, r)), points->GetValue(PDT_CLOSE, r),
                         points->GetValue(PDT_VOLUME, r)});
    return turns;
}

void ExpectTurns(const CDrawBlock& block, int element, const std::vector<Turn>& expected, const char* what)
{
    const std::vector<Turn> turns = Turns(block, element);
    // Must stay fatal: with differing sizes the loop below would index past the end of the
    // expected rows. It leaves only this helper, so the calling test goes on.
    ASSERT_EQ(turns.size(), expected.size()) << what << " element " << element;
    for (size_t k = 0; k < turns.size(); ++k) {
        EXPECT_EQ(turns[k].index, expected[k].index) << what << " row " << k;
        EXPECT_DOUBLE_EQ(turns[k].value, expected[k].value) << what << " row " << k;
        EXPECT_NEAR(turns[k].change, expected[k].change, 1e-3) << what << " row " << k;
    }
}

// Settings for the window method, calculation type 1. The window is a double so that a case can
// pass a fraction or DBL_MAX for an unset value.
tagSwingPointInfo WindowSettings(double n, int highLow)
{
    tagSwingPointInfo info;
    info.CalcType = 1;
    info.SwingValue = n;
    info.HighLow = highLow;
    return info;
}

// Settings for the percentage method, calculation type 0. Here the high-low field has another
// meaning than in the window method: with 1 the older trend point must lie beyond the newer one, a
// higher peak or a lower trough.
tagSwingPointInfo RateSettings(double percent, int periodCode, int userPeriod, int older, int beyond)
{
    tagSwingPointInfo info;
    info.CalcType = 0;
    info.SwingValue = percent;
    info.SwingPeriod = periodCode;
    info.UserPeriod = userPeriod;
    info.Trend = older;
    info.HighLow = beyond;
    return info;
}

// With a spread of 0 the highs and lows equal the close. With 1 a close of 20 gets a high of 21
// and a low of 19, so the tests can tell which column was read.
std::vector<PaneFixture::Ohlc> FromCloses(const std::vector<double>& closes, double spread)
{
    std::vector<PaneFixture::Ohlc> bars;
    for (double c : closes)
        bars.push_back({c, c + spread, c - spread, c});
    return bars;
}

// Peaks at bars 4 and 11, troughs at 8 and 15 for a window of 3; the top at 11 lies too
// near the end for a window until the series goes on past bar 13.
const std::vector<double> kWindowCloses = {10, 11, 12, 13, 20, 14, 12, 11, 9, 10,
                                           12, 18, 13, 12, 11, 10, 11, 12, 13, 14};

// Bars appended to the main series, each a copy of the first with another close.
void AppendCloses(PaneFixture& f, std::initializer_list<double> closes)
{
    CPacketMemory* main = f.pane.GetPacket(0);
    for (double close : closes) {
        tagPacketCoreData bar = main->GetBasic(0);
        // Dates count from 1: on a series of 20 bars the first one appended is dated 21. The size
        // has to be read before the bar is added.
        bar.dDateTime = main->GetPacketSize() + 1.0;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
        main->AddBasic(bar);
    }
    // The pane keeps its own bar count, set here after the packet has grown. Nothing is
    // recalculated yet; the test calls CalculateReal itself.
    f.pane.SetPacketFullSize(main->GetPacketSize());
}

TEST(SwingPointCalc, WindowMethodFindsPeaksAndTroughs)
{
    struct Case {
        const char* what;
        std::vector<PaneFixture::Ohlc> bars;
        double n;
        int highLow;
        std::vector<Turn> peaks, troughs;
    };
    std::vector<double> flat(20, 100.0);
    // Changes here run from peak to peak and from trough to trough, the first from bar 0, and are
    // divided by the larger of the two prices. Peak 20 after the first close of 10 gives 10 / 20 =
    // 50%, peak 18 after 20 gives -10%, and trough 10 after 9 gives 1 / 10 = 10%.
    const Case cases[] = {
        {"closes, a window of 3", FromCloses(kWindowCloses, 0.0), 3, 0,
         {{4, 20, 50.0}, {11, 18, -10.0}},
         {{8, 9, -10.0}, {15, 10, 10.0}}},
        {"a window of 3.9 is a window of 3", FromCloses(kWindowCloses, 0.0), 3.9, 0,
         {{4, 20, 50.0}, {11, 18, -10.0}},
         {{8, 9, -10.0}, {15, 10, 10.0}}},
        {"highs and lows", FromCloses(kWindowCloses, 1.0), 3, 1,
         {{4, 21, (21.0 - 11.0) / 21.0 * 100.0}, {11, 19, (19.0 - 21.0) / 21.0 * 100.0}},
         {{8, 8, (8.0 - 9.0) / 9.0 * 100.0}, {15, 9, (9.0 - 8.0) / 9.0 * 100.0}}},
        {"equal closes: every window holds a tie, the next point N bars on", FromCloses(flat, 0.0), 3, 0,
         {{3, 100, 0}, {6, 100, 0}, {9, 100, 0}, {12, 100, 0}, {15, 100, 0}},
         {{3, 100, 0}, {6, 100, 0}, {9, 100, 0}, {12, 100, 0}, {15, 100, 0}}},
        {"a window of 2 finds nothing", FromCloses(kWindowCloses, 0.0), 2, 0, {}, {}},
        {"a series shorter than 2N + 1 finds nothing",
         FromCloses(std::vector<double>(kWindowCloses.begin(), kWindowCloses.begin() + 8), 0.0), 4, 0, {}, {}},
        {"an unset window finds nothing", FromCloses(kWindowCloses, 0.0), DBL_MAX, 0, {}, {}},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        f.Candles(c.bars);
        const tagSwingPointInfo info = WindowSettings(c.n, c.highLow);
        // The call returns 1 even in the cases that find no point, so only the element rows show
        // whether anything was found.
        EXPECT_EQ(f.Block(0).ShowSwingPoints(&info), 1) << c.what;
        ExpectTurns(f.Block(0), 0, c.peaks, c.what);
        ExpectTurns(f.Block(0), 1, c.troughs, c.what);
    }
}

TEST(SwingPointCalc, RealTimeExtensionEqualsTheWholeCalculation)
{
    // No two closes alike, so no window holds a tie.
    std::vector<double> closes;
    for (int i = 0; i < 60; ++i)
        closes.push_back(100.0 + 10.0 * std::sin(i * 0.7) + 0.37 * i);
    const auto bars = FromCloses(closes, 0.5);
    for (int highLow : {0, 1}) {
        const tagSwingPointInfo info = WindowSettings(3, highLow);
        PaneFixture live(1);
        // Five bars are fewer than the 7 a window of 3 needs, so the extension has to find the
        // first point as well as the later ones.
        live.Candles({bars.begin(), bars.begin() + 5});
        live.Block(0).ShowSwingPoints(&info);
        int grown = 0;
        for (size_t t = 5; t < bars.size(); ++t) {
            tagPacketCoreData bar = live.pane.GetPacket(0)->GetBasic(0);
            bar.dDateTime = t + 1.0;
            bar.dOpen = bars[t].open;
            bar.dHigh = bars[t].high;
            bar.dLow = bars[t].low;
            bar.dClose = bars[t].close;
            live.pane.GetPacket(0)->AddBasic(bar);
            live.pane.SetPacketFullSize(int(t) + 1);
            live.pane.CalculateReal(DPT_APPENDED, 1, 0);

            // The reference is built afresh over the same bars at every step, so a point found too
            // early, too late or twice shows up at the bar where it happens.
            PaneFixture whole(1);
            whole.Candles({bars.begin(), bars.begin() + t + 1});
            whole.Block(0).ShowSwingPoints(&info);
            const std::string what = "over " + std::to_string(t + 1) + " bars, high-low " + std::to_string(highLow);
            for (int element : {0, 1})
                ExpectTurns(live.Block(0), element, Turns(whole.Block(0), element), what.c_str());
            grown = int(Turns(live.Block(0), 0).size());
        }
        // Without this the comparison could pass with both sides empty. The sine repeats about
        // every 9 bars, so 60 bars hold enough peaks.
        EXPECT_GE(grown, 5) << "the series turns often enough to test the extension";
    }
}

TEST(SwingPointCalc, PercentageMethodTurnsAndTrendPoints)
{
    {
        PaneFixture f(1);
        // The rise to 106 is 6% and the fall back to 100 about 5.7%, both past the 5% asked for.
        // The last 106 is no peak, as no reversal follows it.
        f.Bars({1, 2, 3, 4}, {100, 106, 100, 106});
        const tagSwingPointInfo info = RateSettings(5, 0, 5, 0, 0);
        EXPECT_EQ(f.Block(0).ShowSwingPoints(&info), 1);
        ExpectTurns(f.Block(0), 0, {{1, 106, 6.0}}, "four closes");
        ExpectTurns(f.Block(0), 1, {{2, 100, (100.0 - 106.0) / 106.0 * 100.0}}, "four closes");
    }
    // A zigzag turning at every bar: peaks at the odd bars 1-17, troughs at the even bars 2-18.
    const double peaks[] = {120, 125, 140, 128, 135, 150, 150, 150, 150, 150};
    const double troughs[] = {100, 100, 100, 90, 105, 100, 100, 100, 100, 100};
    std::vector<double> closes;
    // Trough k lands on bar 2k and peak k on bar 2k + 1, so peaks[3] = 128 is bar 7. Bar 0 and bar
    // 19 are the ends of the series and are not reported, which leaves nine of each.
    for (int k = 0; k < 10; ++k) {
        closes.push_back(troughs[k]);
        closes.push_back(peaks[k]);
    }
    struct Case {
        const char* what;
        int periodCode, userPeriod, older, beyond;
        int newerPeak, olderPeak, newerTrough, olderTrough;
    };
    // The newer point is the last one at or before the bar count less the distance: 20 - 10 = 10
    // gives peak 9 (135) and trough 10 (100). Going back for an older point beyond them, peak 7
    // (128) is not higher but peak 5 (140) is, and trough 8 (105) is not lower but trough 6 (90)
    // is. An expected -1 means no point.
    const Case cases[] = {
        {"10 bars from the end, the older beyond the newer", 0, 5, 1, 1, 9, 5, 10, 6},
        {"10 bars from the end, the next older", 0, 5, 1, 0, 9, 7, 10, 8},
        {"no older point asked for", 0, 5, 0, 1, 9, -1, 10, -1},
        {"120 bars from the end: none", 3, 5, 1, 1, -1, -1, -1, -1},
        {"another code takes the user's distance", 7, 2, 1, 0, 17, 15, 18, 16},
        {"20 bars from the end: none in a series of 20", 1, 5, 1, 0, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        f.Candles(FromCloses(closes, 0.0));
        const tagSwingPointInfo info = RateSettings(5, c.periodCode, c.userPeriod, c.older, c.beyond);
        EXPECT_EQ(f.Block(0).ShowSwingPoints(&info), 1) << c.what;
        const CObjectIndex& swing = f.Block(0).m_SwingObject;
        ASSERT_EQ(Turns(f.Block(0), 0).size(), 9u) << c.what;
        ASSERT_EQ(Turns(f.Block(0), 1).size(), 9u) << c.what;
        EXPECT_EQ(Turns(f.Block(0), 0)[3].index, 7) << c.what;
        // Each point is measured from the point before it, peak or trough.
        EXPECT_NEAR(Turns(f.Block(0), 0)[3].change, (128.0 - 90.0) / 90.0 * 100.0, 1e-9) << c.what;
        EXPECT_NEAR(Turns(f.Block(0), 1)[2].change, (90.0 - 140.0) / 140.0 * 100.0, 1e-9) << c.what;
        // All four slots are filled even when no point is found; a missing one has index -1 and
        // the value DBL_MAX.
        EXPECT_EQ(swing.GetLogicBaseCount(), 4) << c.what;
        // The slot order is fixed: newer peak, older peak, newer trough, older trough. The nCalc
        // sign below follows it, 1 for the peaks and -1 for the troughs.
        const int expected[] = {c.newerPeak, c.olderPeak, c.newerTrough, c.olderTrough};
        for (int k = 0; k < 4; ++k) {
            const tagBaseParam point = swing.GetLogicBaseParam(k);
            EXPECT_EQ(point.nIndex, expected[k]) << c.what << " point " << k;
            EXPECT_EQ(point.dValue, expected[k] < 0 ? DBL_MAX : closes[expected[k]]) << c.what << " point " << k;
            EXPECT_EQ(point.nCalc, k < 2 ? 1 : -1) << c.what << " point " << k;
            EXPECT_EQ(point.crColor, 0x7F7F7Fu) << c.what;
            EXPECT_EQ(point.nStyle, 0) << c.what;
            EXPECT_EQ(point.nWeight, 1) << c.what;
        }
    }
}

TEST(SwingPointCalc, TheBlocksCalculationsRecalculateTheSwingPoints)
{
    PaneFixture f(1);
    f.Candles(FromCloses(kWindowCloses, 0.0));
    CDrawBlock& block = f.Block(0);
    const tagSwingPointInfo window = WindowSettings(3, 0);
    block.ShowSwingPoints(&window);
    const std::vector<Turn> peaks = {{4, 20, 50.0}, {11, 18, -10.0}};

    // The whole calculation finds them again from an emptied object.
    block.m_SwingObject.ClearAllObjPacket();
    block.Calculate();
    ExpectTurns(block, 0, peaks, "whole calculation");

    // Real time, window method: a changed last bar leaves them, appended bars extend them.
    f.pane.GetPacket(0)->SetValue(PDT_CLOSE, 17, 30.0);
    block.CalculateReal(DPT_LAST_BAR, 1, 0);
    ExpectTurns(block, 0, peaks, "last bar changed");
    AppendCloses(f, {13, 12, 11});
    block.CalculateReal(DPT_APPENDED, 3, 0);
    ExpectTurns(block, 0, {{4, 20, 50.0}, {11, 18, -10.0}, {17, 30, 40.0}}, "bars appended");
    ExpectTurns(block, 1, {{8, 9, -10.0}, {15, 10, 10.0}}, "bars appended");

    // Percentage method: recalculated unless bars were appended.
    PaneFixture g(1);
    g.Bars({1, 2, 3, 4}, {100, 106, 100, 106});
    CDrawBlock& rate = g.Block(0);
    const tagSwingPointInfo percent = RateSettings(5, 0, 5, 0, 0);
    rate.ShowSwingPoints(&percent);
    // The close falls from 100 on to 90, so bar 2 is no longer a turn. The appended call must
    // leave the old trough standing, and the last-bar call must remove it; the peak at bar 1
    // stays.
    g.pane.GetPacket(0)->SetValue(PDT_CLOSE, 3, 90.0);
    rate.CalculateReal(DPT_APPENDED, 1, 0);
    ExpectTurns(rate, 1, {{2, 100, (100.0 - 106.0) / 106.0 * 100.0}}, "appended: left");
    rate.CalculateReal(DPT_LAST_BAR, 1, 0);
    ExpectTurns(rate, 1, {}, "the last bar fell on: no trough");
    ExpectTurns(rate, 0, {{1, 106, 6.0}}, "the last bar fell on");

    // Not shown: nothing is calculated.
    rate.m_bShowSwing = 0;
    // Emptied after the flag is cleared: if either call below still calculated, rows would
    // reappear.
    rate.m_SwingObject.ClearAllObjPacket();
    rate.Calculate();
    rate.CalculateReal(DPT_LAST_BAR, 1, 0);
    ExpectTurns(rate, 0, {}, "not shown");
}

TEST(SwingPointCalc, ScansStopPastBar10000WithOneWarning)
{
    // Two single tops, at bar 9000 and at bar 10050; two single bottoms beside them.
    std::vector<double> closes(10100);
    // The slow rise keeps neighbouring closes from tying and adds only about 10 over the whole
    // series, far too little for a 50% reversal. Only the four spikes set below can turn it.
    for (int i = 0; i < int(closes.size()); ++i)
        closes[i] = 1000.0 + i * 0.001;
    closes[9000] = 2000.0;
    closes[9010] = 10.0;
    closes[10050] = 3000.0;
    closes[10060] = 5.0;
    for (double calcType : {1.0, 0.0}) {
        PaneFixture f(1);
        f.Candles(FromCloses(closes, 0.0));
        const tagSwingPointInfo info =
            calcType == 1.0 ? WindowSettings(3, 0) : RateSettings(50, 0, 5, 0, 0);
        WarningSpy spy;
        // The list of warnings is shared between spies, so what the previous method logged must go
        // before this run is counted.
        WarningSpy::Warnings().clear();
        f.Block(0).ShowSwingPoints(&info);
        const std::vector<Turn> peaks = Turns(f.Block(0), 0);
        ASSERT_FALSE(peaks.empty()) << calcType;
        EXPECT_EQ(peaks.back().index, 9000) << "the top past bar 10000 is not scanned, method " << calcType;
        EXPECT_LE(Turns(f.Block(0), 1).back().index, 10000) << calcType;
        // One warning for the whole call, though both peaks and troughs are looked for.
        EXPECT_EQ(WarningSpy::Warnings().filter(QStringLiteral("swing points")).size(), 1) << calcType;
    }
}

} // namespace

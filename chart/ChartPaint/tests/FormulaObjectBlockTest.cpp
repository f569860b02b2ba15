// The block's side of formula objects: which objects its calculation takes, the
// volume-by-price bands and the candles of a higher period over the price chart.
#include "FormulaObjectSupport.h"

#include "axes/YLayer.h"

#include <gtest/gtest.h>

namespace {

// Objects whose values are received, bound or kept for other uses are left as they are.
TEST(FormulaObjectBlockCalc, OnlyCalculableObjectsAreCalculated)
{
    // Every object below gets the formula C over these two bars, so a calculated one ends up with
    // the closes 2 and 3, whatever its kind.
    FormulaObjectFixture fx;
    fx.Candles({{1, 3, 0, 2}, {2, 4, 1, 3}});
    struct Case {
        const char* what;
        ENObjectKindType kind;
        int yScale;
        const char* name;
        // A bound object differs from the plain indicator of the first row in its data binding
        // alone, so that row and this flag together show that the binding by itself keeps the
        // calculation away.
        bool bound;
        bool calculated;
    } cases[] = {
        {"an indicator", OBJECT_KIND_INDICATOR, 2, "Test", false, true},
        {"a signal", OBJECT_KIND_SIGNAL, 0, "Test", false, true},
        {"a price object", OBJECT_KIND_PRICE, 0, "Test", false, false},
        {"a compared item", OBJECT_KIND_COMPARE, 4, "Test", false, false},
        {"market data", OBJECT_KIND_MARKET, 2, "Test", false, false},
        {"news notices", OBJECT_KIND_INDICATOR, YSCALE_NEWS_NOTICE, "Test", false, false},
        {"bound data", OBJECT_KIND_INDICATOR, 2, "Test", true, false},
        {"the trading amount on the compare scale", OBJECT_KIND_INDICATOR, YSCALE_COMPARE, "거래대금", false, false},
    };
    std::vector<CObjectIndex*> objects;
    for (const Case& c : cases) {
        CObjectIndex* object = fx.Object(c.kind, QString::fromUtf8(c.name), {{"a", "C"}}, c.yScale);
        // The placeholder tells the two outcomes apart: an object left alone still holds the
        // single 42, while a calculated one holds exactly 2 and 3. A calculation that appended to
        // the old values would leave 42 in front and fail too.
        object->AddObjLogicData(0, 42.0);
        if (c.bound)
            object->AddDataBinding(1, 2, "a", "b", 0);
        objects.push_back(object);
    }
    // The observed object goes straight onto the block's observation list instead of through
    // Object. Its formula H gives the highs 3 and 4, which cannot be mistaken for the closes the
    // other objects hold.
    CObjectIndex* observed = new CObjectIndex(OBJECT_KIND_INDICATOR, 2, "Watched");
    observed->AddObjElement("a", PST_CLOSE)->SetLogicFormular("H");
    fx.Block(0).m_arrObserveObject.append(observed);

    // One call covers the main list and the observation list, so all expectations below read the
    // result of the same pass.
    fx.pane.Calculate();
    for (size_t i = 0; i < objects.size(); ++i) {
        const std::vector<double> expected = cases[i].calculated ? std::vector<double>{2, 3} : std::vector<double>{42};
        EXPECT_EQ(FormulaObjectFixture::Series(objects[i], 0), expected) << cases[i].what;
    }
    EXPECT_EQ(FormulaObjectFixture::Series(observed, 0), (std::vector<double>{3, 4})) << "observed objects too";
}

struct VolBandFixture : FormulaObjectFixture {
    VolBandFixture()
    {
        // Dates, closes and volumes, bar by bar: the close 10 carries 100, 12 carries 200, the
        // first 14 carries 300, 16 carries 400 and the last 14 carries 500, 1500 in all.
        Bars({1, 2, 3, 4, 5}, {10, 12, 14, 16, 14}, {100, 200, 300, 400, 500});
        // CalculateVolBand writes its bands into packet 4 and Bands() dereferences that packet, so
        // it has to exist before either is used.
        pane.CreatePacketType(4, PST_OHLCV_EXTRA);
    }
    CPacketMemory& Bands() { return *pane.GetPacket(4); }
};

TEST(FormulaObjectVolBand, EqualBandsShareTheVisibleVolume)
{
    VolBandFixture fx;
    // Three bounds from the lowest close up: 10-13, 13-16, 16-19.
    EXPECT_EQ(fx.Block(0).CalculateVolBand(0, 0, 3), 1);
    ASSERT_EQ(fx.Bands().GetPacketSize(), 3);
    // The step is (16 - 10) / (3 - 1) = 3, and the last bound opens a band of its own up to 19. By
    // close: 10 and 12 give 100 + 200 = 300, both 14s and 16 give 300 + 500 + 400 = 1200, and 16
    // alone gives 400.
    const double lows[] = {10, 13, 16}, highs[] = {13, 16, 19}, volumes[] = {300, 1200, 400};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fx.Bands().GetValue(PDT_LOW, i), lows[i]) << i;
        EXPECT_EQ(fx.Bands().GetValue(PDT_HIGH, i), highs[i]) << i;
        EXPECT_EQ(fx.Bands().GetValue(PDT_CLOSE, i), volumes[i]) << i;
        // The open column holds the band's share of the whole volume, here 0.2, 0.8 and about
        // 0.27. The shares add up to more than 1 because the 400 of the close 16 is in two bands
        // while the total counts it once.
        EXPECT_DOUBLE_EQ(fx.Bands().GetValue(PDT_OPEN, i), volumes[i] / 1500) << i;
        EXPECT_EQ(fx.Bands().GetValue(PDT_DATETIME, i), kNone) << i;
    }
    // The close 16 lies on the bound the second and third band share: it counts in both.
    EXPECT_EQ(fx.Block(0).m_nVolBandState, 1) << "the last close, 14, lies in the second band";
}

TEST(FormulaObjectVolBand, FewerThanTwoBoundsGiveNoBand)
{
    // With a single bound there is no step to divide the range by, so 1 is refused just like 0 and
    // a negative count. Each count gets a fresh fixture, so the empty packet and the state -1
    // belong to that call.
    for (int count : {1, 0, -1}) {
        VolBandFixture fx;
        EXPECT_EQ(fx.Block(0).CalculateVolBand(0, 0, count), 0) << count;
        EXPECT_EQ(fx.Bands().GetPacketSize(), 0) << count;
        EXPECT_EQ(fx.Block(0).m_nVolBandState, -1) << count;
    }
    VolBandFixture fx;
    // With 1 as its first argument the calculation takes its bounds from the axis labels.
    // CreateYLayer has not been called on this fixture, so there are none to take.
    EXPECT_EQ(fx.Block(0).CalculateVolBand(1, 0, -1), 0) << "the grid's bands need a value axis";
}

TEST(FormulaObjectVolBand, TheGridGivesTheBandsBetweenItsValues)
{
    VolBandFixture fx;
    fx.Block(0).CreateYLayer(0);
    CYLayer* axis = fx.Block(0).m_pRightYLayer;
    ASSERT_NE(axis, nullptr);
    // Three label values give two bands, one between each pair of neighbours. This differs from
    // the equal bands, where three bounds give three bands.
    axis->m_nLabelCount = 3;
    axis->m_dLabelValues[0] = 10;
    axis->m_dLabelValues[1] = 14;
    axis->m_dLabelValues[2] = 18;
    // The count -1, which yields nothing for equal bands, does no harm here: the label values
    // alone decide how many bands there are.
    EXPECT_EQ(fx.Block(0).CalculateVolBand(1, 0, -1), 1);
    ASSERT_EQ(fx.Bands().GetPacketSize(), 2);
    // The lowest bound is lifted from 10 to 10.01, so the bar that closes at exactly 10 drops out
    // with its volume of 100.
    EXPECT_EQ(fx.Bands().GetValue(PDT_LOW, 0), 10.01);
    EXPECT_EQ(fx.Bands().GetValue(PDT_CLOSE, 0), 200 + 300 + 500) << "12 and both 14s; 10 lies below the raised bound";
    EXPECT_EQ(fx.Bands().GetValue(PDT_CLOSE, 1), 300 + 400 + 500) << "both 14s and 16";
    EXPECT_EQ(fx.Block(0).m_nVolBandState, 1) << "a shared bound names the later band";
}

// A flat copy of a higher-period candle: the indexes of its first and last bar and its four
// prices. The defaulted equality compares the prices exactly, which works because the sample
// prices are whole or half numbers.
struct Candle {
    int first, last;
    double open, high, low, close;
    bool operator==(const Candle&) const = default;
};
// The block's order is kept, so the expected lists also fix the order in which candles are built:
// the latest period comes first.
std::vector<Candle> Candles(const CDrawBlock& block)
{
    std::vector<Candle> out;
    for (const tagMultiPeriodCandle& c : block.m_arrMultiCandle)
        out.push_back({c.nStart, c.nEnd, c.bar.dOpen, c.bar.dHigh, c.bar.dLow, c.bar.dClose});
    return out;
}
// GoogleTest finds this function through the namespace of Candle and prints a failing candle as,
// say, 6-8 16/20/15/18.5 instead of raw bytes.
void PrintTo(const Candle& c, std::ostream* os)
{
    *os << c.first << "-" << c.last << " " << c.open << "/" << c.high << "/" << c.low << "/" << c.close;
}

// Days from Friday 2024-03-01 to Friday 2024-03-15 with one week missing its first days.
struct DailyFixture : FormulaObjectFixture {
    DailyFixture(std::initializer_list<double> dates)
    {
        QList<tagPacketCoreData> bars;
        int i = 0;
        for (double date : dates) {
            tagPacketCoreData bar;
            // The date is stored as given, with or without a time of day. A 14-digit value such as
            // 20240301150000 is far below 2 to the 53rd, so a double holds it exactly.
            bar.dDateTime = date;
            // All prices rise by 1 per bar, so a candle over bars a to b can be worked out by
            // hand: open 10 + a, high 12 + b, low 9 + a, close 10.5 + b. Bars 1 to 5 give
            // 11/17/10/15.5.
            bar.dOpen = 10 + i;
            bar.dClose = 10.5 + i;
            bar.dHigh = 12 + i;
            bar.dLow = 9 + i;
            bars.append(bar);
            ++i;
        }
        Store(bars);
    }
};

TEST(FormulaObjectMultiPeriodCandles, WeeksOverADailyChart)
{
    // Fri 1, Mon 4 .. Fri 8, Wed 13 .. Fri 15.
    const std::initializer_list<double> dates = {20240301, 20240304, 20240305, 20240306, 20240307,
                                                 20240308, 20240313, 20240314, 20240315};
    // Mode 0 builds the latest week alone, and mode 2 builds all weeks going back. Mode 1 differs
    // from mode 0 in the open: 16.5 is the close of bar 6, the week's first, where mode 0 has its
    // open, 16.
    struct Case {
        int mode;
        std::vector<Candle> expected;
    } cases[] = {
        {0, {{6, 8, 16, 20, 15, 18.5}}},
        {1, {{6, 8, 16.5, 20, 15, 18.5}}},
        {2, {{6, 8, 16, 20, 15, 18.5}, {1, 5, 11, 17, 10, 15.5}, {0, 0, 10, 12, 9, 10.5}}},
    };
    for (const Case& c : cases) {
        DailyFixture fx(dates);
        fx.Block(0).CalcMultiPeriodCandle(PPT_DAY, c.mode);
        EXPECT_EQ(Candles(fx.Block(0)), c.expected) << c.mode;
    }
    // A week ending on a Tuesday followed by one starting on a Wednesday: the weekday keeps
    // falling going back, so both make one candle.
    DailyFixture joined({20240304, 20240305, 20240313, 20240314});
    joined.Block(0).CalcMultiPeriodCandle(PPT_DAY, 0);
    // Going back, the weekdays run Thursday, Wednesday, Tuesday, Monday and never rise, so no new
    // week is seen. In the list above, the step back from Wednesday 13 to Friday 8 does rise and
    // closes the week.
    EXPECT_EQ(Candles(joined.Block(0)), (std::vector<Candle>{{0, 3, 10, 15, 9, 13.5}}));
}

TEST(FormulaObjectMultiPeriodCandles, EachPeriodHasItsBuilder)
{
    // Weekly bars over two months, monthly bars over two years, minute bars over two days.
    struct Case {
        const char* name;
        int period;
        std::initializer_list<double> dates;
        // The builder this period should reach, called directly as well as through the dispatch.
        // Comparing both results ties each period to its builder.
        void (CDrawBlock::*builder)(int);
        size_t candles;
    } cases[] = {
        {"weeks by month", PPT_WEEK, {20240301, 20240308, 20240405}, &CDrawBlock::CalcMultiCandle_Week, 2},
        {"months by year", PPT_MONTH, {20231130, 20231229, 20240131}, &CDrawBlock::CalcMultiCandle_Month, 2},
        {"minutes by day", PPT_MINUTE, {20240301150000, 20240304090000, 20240304090100},
         &CDrawBlock::CalcMultiCandle_Minute, 2},
        {"seconds by hour", PPT_SECOND, {20240301095959, 20240301100000}, &CDrawBlock::CalcMultiCandle_Second, 2},
    };
    for (const Case& c : cases) {
        DailyFixture built(c.dates);
        (built.Block(0).*c.builder)(2);
        // A second fixture with the same bars keeps the two runs apart, so equal candles cannot
        // come from one run's list being left for the other.
        DailyFixture dispatched(c.dates);
        dispatched.Block(0).CalcMultiPeriodCandle(c.period, 2);
        EXPECT_EQ(Candles(built.Block(0)).size(), c.candles) << c.name;
        EXPECT_EQ(Candles(built.Block(0)), Candles(dispatched.Block(0))) << c.name;
    }
}

TEST(FormulaObjectMultiPeriodCandles, TicksByTenMinutesAndPeriodsWithoutCandles)
{
    // The bar at 09:09:59 still belongs to the ten minutes from 09:00, while the one at 09:10:00
    // opens the next candle. Bars 0 to 2 therefore share a candle and bar 3 stands alone.
    DailyFixture ticks({20240301090000, 20240301090500, 20240301090959, 20240301091000});
    ticks.Block(0).CalcMultiPeriodCandle(PPT_TICK, 6);
    EXPECT_EQ(Candles(ticks.Block(0)), (std::vector<Candle>{{3, 3, 13, 15, 12, 13.5}, {0, 2, 10, 14, 9, 12.5}}));
    // The cast gives the list a single element type, which the range-for needs to deduce it from
    // an enumerator and plain integers.
    for (int period : {int(PPT_HOUR), 7, 8}) {
        DailyFixture fx({20240301, 20240304});
        fx.Block(0).CalcMultiPeriodCandle(period, 0);
        EXPECT_TRUE(fx.Block(0).m_arrMultiCandle.isEmpty()) << period;
    }
}

} // namespace

/*
 * Checks how trades turn into chart bars: first the time and price conversions alone, then trade
 * records run through CRealChartBars, and last the control that holds its settings. The fixture
 * keeps one incoming record and one set of chart fields; each Trade call overwrites the record and
 * applies it, so a result depends on the order of the trades. Row 0 is the bar inserted last, so
 * expected lists read from the latest insertion back. Times and terms are clock digits written as
 * numbers: a term of 100 is one minute, 500 is five.
 */
#include "RealFieldTable.h"

#include "LiveUpdates/RealChartBars.h"
#include "LiveUpdates/RealChartBoxCtrl.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartBarTime, CompactTimesToSeconds)
{
    // 130 is 1 * 60 + 30 = 90 seconds, and 153015 is 15 * 3600 + 30 * 60 + 15 = 55815. An
    // eight-digit time gives the same result as its first six digits.
    const struct {
        long time;
        long seconds;
    } cases[] = {
        {130, 90},              // MMSS
        {100, 60},
        {90000, 32400},         // HHMMSS, five digits
        {153015, 55815},
        {15301599, 55815},      // HHMMSS and two more digits
        {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeToSeconds(c.time), c.seconds) << c.time;
}

TEST(ChartBarTime, BarsCarryTheTimeOfTheirEnd)
{
    // A full minute still belongs to the bar that ends there, so 90100 stays and 90101 moves to
    // 90200. k then adds whole terms: 90200 with k 3 gives 90500.
    CRealChartBars bars;
    bars.m_nTerm = 100;
    bars.SetStartTime(90000);
    const struct {
        long time;
        int k;
        long bar;
    } cases[] = {
        {90000, 0, 90000},
        {90010, 0, 90100},
        {90059, 0, 90100},
        {90100, 0, 90100},
        {90101, 0, 90200},
        {90530, 0, 90600},
        {90200, 1, 90300},
        {90200, 3, 90500},
        {235930, 1, 100},        // past midnight the hours wrap (000100)
        {999999, 1, 999999},     // special times pass unchanged
        {2100000, 0, 2100000},
        {3100000, 2, 3100000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bars.BarTime(c.time, c.k), c.bar) << c.time << " k" << c.k;

    // The 59 seconds round up to the minute only: five-minute bars count whole periods.
    bars.m_nTerm = 500;
    // Measured from 90000, 3:17 plus 59 seconds is 4:16, short of one period. 4:02 becomes 5:01
    // and fills one; 5:01 becomes 6:00, still one, and k adds the second.
    EXPECT_EQ(bars.BarTime(90317, 0), 90000);
    EXPECT_EQ(bars.BarTime(90402, 0), 90500);
    EXPECT_EQ(bars.BarTime(90501, 1), 91000);
}

TEST(ChartBarTime, PricesKeepTwoDecimalsWithoutTheDot)
{
    // Further decimals are cut, not rounded (rounding would give 123457), and missing ones are not
    // padded with zeros.
    EXPECT_EQ(BarPriceText("1234.5678"), "123456");
    EXPECT_EQ(BarPriceText("12.5"), "125");
    EXPECT_EQ(BarPriceText("700"), "700");
    EXPECT_EQ(BarPriceText(""), "");
}

// A trade record (Time, Price, LastTick, Value) and a chart's bound bar fields.
class ChartBars : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set writes row 0, so the incoming fields need one value from the start. The chart fields
        // begin without rows, so that whatever they hold later came from Apply.
        for (const char* name : {"Time", "Price", "LastTick", "Value"})
            incoming.Add(QString::fromLatin1(name), {""});
        for (const char* name :
             {"ChartTime", "ChartOpen", "ChartHigh", "ChartLow", "ChartClose", "ChartVolume", "ChartMoney"})
            chart.Add(QString::fromLatin1(name));
        // Price comes before time here, unlike in the list of names above. The pointers share one
        // type, so a swapped pair would still compile.
        input = {incoming.Get("Price"), incoming.Get("Time"), incoming.Get("LastTick"), incoming.Get("Value")};
        fields = {chart.Get("ChartTime"),  chart.Get("ChartOpen"),   chart.Get("ChartHigh"), chart.Get("ChartLow"),
                  chart.Get("ChartClose"), chart.Get("ChartVolume"), chart.Get("ChartMoney")};
        bars.m_nTerm = 100;
        bars.SetStartTime(90000);
    }

    int Trade(const char* time, const char* price, const char* ticks = "1", const char* money = "10")
    {
        incoming.Set("Time", QString::fromLatin1(time));
        incoming.Set("Price", QString::fromLatin1(price));
        incoming.Set("LastTick", QString::fromLatin1(ticks));
        incoming.Set("Value", QString::fromLatin1(money));
        return bars.Apply(input, fields);
    }

    RealFieldTable incoming;
    RealFieldTable chart;
    CRealBarInput input;
    CRealBarFields fields;
    CRealChartBars bars;
};

TEST_F(ChartBars, TradesOfOneMinuteShareABar)
{
    ASSERT_EQ(Trade("090010", "100.5"), 1);
    Trade("090059", "101.25", "2", "20");
    Trade("090100", "99", "3", "30");
    EXPECT_EQ(chart.Values("ChartTime"), QStringList({"90100"}));
    EXPECT_EQ(chart.Values("ChartOpen"), QStringList({"1005"}));
    EXPECT_EQ(chart.Values("ChartHigh"), QStringList({"10125"}));
    EXPECT_EQ(chart.Values("ChartLow"), QStringList({"99"}));
    EXPECT_EQ(chart.Values("ChartClose"), QStringList({"99"}));
    // A summed volume is written with six decimals (1 + 2 + 3), while a bar of a single trade
    // keeps the incoming text, such as "4".
    EXPECT_EQ(chart.Values("ChartVolume"), QStringList({"6.000000"}));
    EXPECT_EQ(chart.Values("ChartMoney"), QStringList({"60.000000"}));
    EXPECT_EQ(bars.m_nRemains, 90100) << "in time mode the newest bar's time";

    Trade("090101", "98");
    EXPECT_EQ(chart.Values("ChartTime"), QStringList({"90200", "90100"}));
    EXPECT_EQ(chart.Values("ChartOpen"), QStringList({"98", "1005"}));
}

TEST_F(ChartBars, FillEmptyAddsBarsForMinutesWithoutTrades)
{
    bars.m_bFillEmpty = 1;
    Trade("090130", "100");
    ASSERT_EQ(chart.Values("ChartTime"), QStringList({"90200"}));
    // This trade belongs to 90600, so 90300, 90400 and 90500 are filled in. They take the new
    // trade's price, not the previous close of 100, and no volume.
    Trade("090530", "105", "4");
    EXPECT_EQ(chart.Values("ChartTime"), QStringList({"90600", "90500", "90400", "90300", "90200"}));
    EXPECT_EQ(chart.Values("ChartClose"),
              QStringList({"105", "105.000000", "105.000000", "105.000000", "100"}));
    EXPECT_EQ(chart.Values("ChartVolume"), QStringList({"4", "0", "0", "0", "1"}));

    bars.m_bFillEmpty = 0;
    Trade("090830", "106");
    EXPECT_EQ(chart.Values("ChartTime").first(), "90900");
    EXPECT_EQ(chart.Values("ChartTime").size(), 6) << "without fill empty the gap stays";
}

TEST_F(ChartBars, ClockGoingBackOpensABarOnlyBeyondTwoTerms)
{
    Trade("091000", "100");
    Trade("090930", "101"); // 30 s back: same session, updates
    EXPECT_EQ(chart.Values("ChartTime"), QStringList({"91000"}));
    // Five minutes back exceeds two terms of one minute, so a bar is added on top although its
    // time is the earlier one.
    Trade("090500", "102"); // more than two terms back
    EXPECT_EQ(chart.Values("ChartTime"), QStringList({"90500", "91000"}));
}

TEST_F(ChartBars, ClosingTimeStopsTimeBars)
{
    Trade("090010", "100");
    // The special time passes through unrounded and becomes a bar of its own, which then blocks
    // later trades.
    Trade("999999", "101");
    EXPECT_EQ(chart.Values("ChartTime"), QStringList({"999999", "90100"}));
    Trade("090200", "102");
    EXPECT_EQ(chart.Values("ChartTime"), QStringList({"999999", "90100"}));
    EXPECT_EQ(chart.Values("ChartClose").first(), "101") << "a closed chart takes no updates either";
}

TEST_F(ChartBars, TickBarsHoldTermTrades)
{
    bars.m_nAction = CRealChartBars::ActionTick;
    bars.m_nTerm = 3;
    // The time is the same throughout, so only the count splits the bars: three trades fill the
    // first and the fourth opens the next.
    for (const char* price : {"10", "12", "9", "11"})
        ASSERT_EQ(Trade("090000", price), 1);
    EXPECT_EQ(chart.Values("ChartOpen"), QStringList({"11", "10"}));
    EXPECT_EQ(chart.Values("ChartHigh"), QStringList({"11", "12"}));
    EXPECT_EQ(chart.Values("ChartLow"), QStringList({"11", "9"}));
    EXPECT_EQ(chart.Values("ChartClose"), QStringList({"11", "9"}));
    // In tick mode this counts the trades the newest bar can still take: 3 - 1 = 2.
    EXPECT_EQ(bars.m_nRemains, 2);
}

TEST_F(ChartBars, OtherActionsAndMissingTimeFieldInsertNothing)
{
    bars.m_nAction = 2;
    EXPECT_EQ(Trade("090010", "100"), 1);
    EXPECT_TRUE(chart.Values("ChartTime").isEmpty());

    bars.m_nAction = CRealChartBars::ActionTime;
    fields.time = nullptr;
    // The open field stays empty too, so nothing is written before the missing time field is
    // noticed.
    EXPECT_EQ(Trade("090010", "100"), 0) << "the control tells the user";
    EXPECT_TRUE(chart.Values("ChartOpen").isEmpty());
}

TEST(ChartBoxControl, SettingsAreWrittenAsDecimalNumbers)
{
    CRealChartBoxCtrl control;
    QString out;
    control.getStartTime(out);
    EXPECT_EQ(out, "93000");
    control.setStartTime(QStringLiteral("90000"));
    control.setTerm(QStringLiteral("100"));
    EXPECT_EQ(control.Bars().BarTime(90010, 0), 90100) << "start seconds follow the start time";
    control.setFillEmpty(QStringLiteral("1"));
    control.getFillEmpty(out);
    EXPECT_EQ(out, "1");
    control.setAction(QStringLiteral("1"));
    control.getAction(out);
    EXPECT_EQ(out, "1");
}

} // namespace

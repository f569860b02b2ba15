/*
 * Checks how trades become rows of a period table, from the smallest piece up: the start time of a
 * period, the setting for its length, the table itself and the control's setter. In the table
 * tests Trade writes one record and hands it to Apply, which updates row 0 or inserts a new row
 * above it. The table keeps the current period between calls, so the order of trades within a test
 * matters.
 */
#include "RealFieldTable.h"

#include "LiveUpdates/RealPeriodCtrl.h"
#include "LiveUpdates/RealPeriodTable.h"
#include "LiveUpdates/RealPeriodTime.h"

#include <gtest/gtest.h>

namespace {

TEST(PeriodBucket, StartsOfPeriodsFromTradeTimes)
{
    // Starts move in whole periods from the current start. From 09:55 to 10:07 the minutes count
    // as 55 and 67, a distance of 12, so two periods of 5 fit and the start becomes minute 65, or
    // 10:05. When the clock goes back there is no start to count from, and minute 32 rounds down
    // to 30.
    const struct {
        const char* current;
        const char* time;
        int period;
        const char* start;
    } cases[] = {
        {"", "090317", 5, "090317"},        // the first period starts at the first trade
        {"090317", "090402", 5, "090317"},  // inside the period
        {"090317", "090805", 5, "090800"},  // later periods on the first trade's minute plus P
        {"090317", "090757", 5, "090317"},  // one minute short of the next period
        {"095500", "100712", 5, "100500"},  // the hour turned: minutes count on past 60
        {"150000", "083207", 5, "083000"},  // the clock went back (a new day): on a multiple of P
        {"090000", "090059", 1, "090000"},  // same hour and minute keeps the period
        {"090000", "0901", 5, "0901"},      // too short: the time stands
        {"0900", "090100", 5, "090100"},
        {"090000", "250000", 5, "250000"},  // no such hour
    };
    for (const auto& c : cases)
        EXPECT_EQ(BucketTime(QString::fromLatin1(c.current), QString::fromLatin1(c.time), c.period),
                  QString::fromLatin1(c.start))
            << c.current << " " << c.time << " P" << c.period;
}

TEST(PeriodSettings, TimePeriodBelowOneIsRefused)
{
    CRealPeriodSettings settings;
    EXPECT_TRUE(settings.SetTimePeriod(QStringLiteral("15")));
    EXPECT_EQ(settings.GetTimePeriod(), 15);
    // Text that is no number is refused just like 0 or a negative one, and 15 must survive all
    // four attempts.
    for (const char* text : {"0", "-5", "abc", ""}) {
        EXPECT_FALSE(settings.SetTimePeriod(QString::fromLatin1(text))) << text;
        EXPECT_EQ(settings.GetTimePeriod(), 15) << "a refused period keeps the last one: " << text;
    }
}

// A trade record (Time, Price, CPrice, Volume) and the screen's period table bound to it.
class PeriodTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        incoming.Add("Time", {""});
        incoming.Add("Price", {""});
        incoming.Add("CPrice", {""});
        incoming.Add("Volume", {""});
        for (const char* name : {"Time", "Price", "CPrice", "Volume", "Period_COpen", "Period_Open", "Period_CHigh",
                                 "Period_High", "Period_CLow", "Period_Low", "Period_Qty"})
            screen.Add(QString::fromLatin1(name));
        // Both lists are filled by position, with the CPrice field ahead of the Price field here
        // and the colour columns ahead of the plain ones below. Swapping two entries would mix
        // signed and plain prices.
        input = {incoming.Get("Time"), incoming.Get("CPrice"), incoming.Get("Price"), incoming.Get("Volume")};
        fields = {screen.Get("Time"),        screen.Get("Volume"),     screen.Get("Period_COpen"),
                  screen.Get("Period_Open"), screen.Get("Period_CHigh"), screen.Get("Period_High"),
                  screen.Get("Period_CLow"), screen.Get("Period_Low"),  screen.Get("Period_Qty")};
        context.period = 5;
        // The table looks up other screen fields by name through this callback, which is how the
        // Price column gets its values without being in the list above.
        context.bound = [this](const QString& name) { return screen.Get(name); };
    }

    // Sends one trade through the table and returns Apply's result, 1 when applied and 0 when not.
    // The record is overwritten each time, and a price without colour leaves CPrice empty.
    int Trade(const char* time, const char* price, const char* volume, const char* cprice = "")
    {
        incoming.Set("Time", QString::fromLatin1(time));
        incoming.Set("Price", QString::fromLatin1(price));
        incoming.Set("CPrice", QString::fromLatin1(cprice));
        incoming.Set("Volume", QString::fromLatin1(volume));
        return table.Apply(input, fields, {&incoming.record}, context);
    }

    RealFieldTable incoming;
    RealFieldTable screen;
    CRealPeriodInput input;
    CRealPeriodFields fields;
    CRealPeriodTable::Context context;
    CRealPeriodTable table;
};

TEST_F(PeriodTable, TradesUpdateTheirPeriodAndOpenNewOnes)
{
    // With periods of 5 minutes from 09:03, the first three trades share a row and 09:08 opens the
    // second. m_bInserted tells, after each call, whether that trade added a row.
    ASSERT_EQ(Trade("090317", "100", "1000"), 1);
    EXPECT_EQ(table.m_bInserted, 1);
    ASSERT_EQ(Trade("090402", "104", "1200"), 1);
    EXPECT_EQ(table.m_bInserted, 0);
    ASSERT_EQ(Trade("090455", "98", "1300"), 1);
    ASSERT_EQ(Trade("090805", "99", "1450"), 1);
    EXPECT_EQ(table.m_bInserted, 1);

    EXPECT_EQ(screen.Values("Time"), QStringList({"090800", "090317"}));
    EXPECT_EQ(screen.Values("Period_Open"), QStringList({"99", "100"}));
    EXPECT_EQ(screen.Values("Period_High"), QStringList({"99", "104"}));
    EXPECT_EQ(screen.Values("Period_Low"), QStringList({"99", "98"}));
    EXPECT_EQ(screen.Values("Price"), QStringList({"99", "98"})) << "other fields keep their last value";
    // Cumulative 1300 at the end of the first period, 1450 in the next: 150 traded in it.
    EXPECT_EQ(screen.Values("Period_Qty"), QStringList({"150", "1300"}));
}

TEST_F(PeriodTable, ColourPricesFollowTheHighAndLow)
{
    // All three trades fall in minute 09:03 and share one row. The signed text is taken from the
    // trade that set the open, the high or the low, so "-97" comes with the low of 97.
    Trade("090317", "100", "10", "+100");
    Trade("090330", "105", "20", "+105");
    Trade("090340", "97", "30", "-97");
    EXPECT_EQ(screen.Values("Period_CHigh"), QStringList({"+105"}));
    EXPECT_EQ(screen.Values("Period_CLow"), QStringList({"-97"}));
    EXPECT_EQ(screen.Values("Period_COpen"), QStringList({"+100"}));
}

TEST_F(PeriodTable, CurrentPeriodAndQuantityBaseComeBackFromTheNewestRow)
{
    // A table filled by an earlier request: 1000 cumulative of which 300 in the newest period.
    screen.Get("Time")->Add("095500");
    screen.Get("Volume")->Add("1000");
    screen.Get("Period_Qty")->Add("300");
    screen.Get("Period_High")->Add("50");
    screen.Get("Period_Low")->Add("40");

    // The newest row tells that 1000 - 300 = 700 was traded before its period began. The total of
    // 1100 therefore gives 1100 - 700 = 400.
    Trade("095710", "45", "1100");
    EXPECT_EQ(table.m_strCurrentPeriod, "095500");
    EXPECT_EQ(screen.Values("Period_Qty"), QStringList({"400"}));

    // This trade opens a new period, whose base is the last total of the old one: 1250 - 1100 =
    // 150.
    Trade("100712", "46", "1250");
    EXPECT_EQ(screen.Values("Time"), QStringList({"100500", "095500"}));
    EXPECT_EQ(screen.Values("Period_Qty"), QStringList({"150", "400"}));

    table.Reset();
    EXPECT_TRUE(table.m_strCurrentPeriod.isEmpty());
    // After the reset the current period is read back from row 0, 10:05. As 10:08 is only three
    // minutes later, no row is added; without reading it back, a period would start at 10:08.
    Trade("100800", "47", "1300");
    EXPECT_EQ(screen.Values("Time"), QStringList({"100500", "095500"})) << "taken again from row 0";
}

TEST_F(PeriodTable, MaxRowsKeepsTheNewestPeriods)
{
    // The cut leaves two rows and the new one goes on top, so up to three can stand. The fourth
    // trade drops 09:00 and keeps 09:05 and 09:10 below 09:15.
    context.maxRows = 2;
    for (const char* time : {"090000", "090500", "091000", "091500"})
        Trade(time, "1", "1");
    EXPECT_EQ(screen.Values("Time"), QStringList({"091500", "091000", "090500"}))
        << "cut to max rows before the new row goes in";
}

TEST_F(PeriodTable, WithoutTimeFieldNothingIsApplied)
{
    // The time column is required: without it Apply returns 0 and writes no other column either.
    fields.time = nullptr;
    EXPECT_EQ(Trade("090317", "100", "1000"), 0);
    EXPECT_TRUE(screen.Values("Period_Open").isEmpty());
}

} // namespace

namespace {

TEST(PeriodControl, TimePeriodSetterRefusesBelowOneAndRestartsPeriodsOtherwise)
{
    CRealPeriodCtrl control;
    QString out;
    control.getTimePeriod(out);
    // A new control starts with a period of 1. The setter returns 0 for a refusal and 1 for a
    // change, and the getter gives the period back as text.
    EXPECT_EQ(out, "1");
    EXPECT_EQ(control.setTimePeriod(QStringLiteral("0")), 0);
    control.getTimePeriod(out);
    EXPECT_EQ(out, "1") << "TimePeriod 0 is refused";
    EXPECT_EQ(control.setTimePeriod(QStringLiteral("5")), 1);
    control.getTimePeriod(out);
    EXPECT_EQ(out, "5");
}

} // namespace

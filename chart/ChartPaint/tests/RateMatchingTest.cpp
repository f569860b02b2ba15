// The main series rewritten in place: currency conversion, gap correction between trading
// days and price adjustments after corporate events.
#include "PaneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies one column of packet 0 row by row, so a snapshot taken earlier is unaffected when a later
// call rewrites the series.
std::vector<double> Closes(const CBasicBlock& pane, ENPacketDataType column = PDT_CLOSE)
{
    std::vector<double> values;
    for (int i = 0; i < pane.GetPacket(0)->GetPacketSize(); ++i)
        values.push_back(pane.GetPacket(0)->GetValue(column, i));
    return values;
}

// The currency store: rates at these dates.
void Rates(PaneFixture& f, std::initializer_list<std::pair<double, double>> rates)
{
    // Each rate travels in the close column of its row; the store has to be filled before
    // MatchCurrencyRates runs.
    CPacketMemory* store = f.pane.CreatePacketType(9, PST_OHLCV_EXTRA);
    for (const auto& [date, rate] : rates) {
        tagPacketCoreData row;
        row.dDateTime = date;
        row.dClose = rate;
        store->AddBasic(row);
    }
}

} // namespace

TEST(RateMatching, CurrencyRatesDivideTheRowsOfTheirDates)
{
    struct Case {
        const char* name;
        int shiftIndex;
        std::vector<double> closes;
        double prevClose;
    };
    // Row 1 has no rate of its own date and takes the one before it: 100 / 2 = 50. Row 3 likewise
    // takes 4, so 400 becomes 100, unless shift index 3 leaves it out. The previous close is
    // divided by the last rate, 800 / 4 = 200, only without a shift index.
    const Case cases[] = {
        {"shift index 3: rows 0 to 2 only, references kept", 3, {50, 50, 25, 400}, 800},
        {"no shift index: every row and the references", -1, {50, 50, 25, 100}, 200},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        f.Bars({20240101, 20240102, 20240103, 20240104}, {100, 100, 100, 400});
        Rates(f, {{20240101, 2.0}, {20240103, 4.0}});
        f.pane.GetPacket(0)->SetVShiftIndex(c.shiftIndex);
        f.pane.SetPrevClose(800);
        f.pane.SetTodayOpen(0.0);
        // The comma operator runs the conversion first, then hands the rewritten closes to the
        // comparison.
        EXPECT_EQ((f.pane.MatchCurrencyRates(0, 0, 0, 0, 0), Closes(f.pane)), c.closes) << c.name;
        EXPECT_EQ(f.pane.GetPrevClose(), c.prevClose) << c.name;
        EXPECT_EQ(f.pane.GetTodayOpen(), 0.0) << c.name << ": a reference of 0 is left alone";
        // The test sets no high, so the no-value marker DBL_MAX must come through undivided.
        EXPECT_EQ(f.pane.GetTodayHigh(), DBL_MAX) << c.name;
        EXPECT_EQ(f.pane.GetPacketFloatingPoint(), 2) << c.name;
        EXPECT_EQ(f.pane.GetPacket(0)->GetVShiftIndex(), 0) << c.name;
    }
}

TEST(RateMatching, ARateOfZeroStoresNoValue)
{
    PaneFixture f(1);
    f.Bars({20240101, 20240102}, {100, 100});
    // Both divisions leave the range of a double: 100 / 0 is infinite, and 100 / 1e-320 would be
    // about 1e322, above the limit of about 1.8e308. Testing the rate for exactly 0 would miss the
    // second row.
    Rates(f, {{20240101, 0.0}, {20240102, 1e-320}});
    f.pane.GetPacket(0)->SetVShiftIndex(-1);
    f.pane.SetPrevClose(50);
    f.pane.MatchCurrencyRates(0, 0, 0, 0, 0);
    EXPECT_EQ(Closes(f.pane), (std::vector<double>{DBL_MAX, DBL_MAX})) << "no infinity, no NaN";
    EXPECT_EQ(Closes(f.pane, PDT_OPEN), (std::vector<double>{DBL_MAX, DBL_MAX}));
    EXPECT_EQ(f.pane.GetPrevClose(), DBL_MAX);
}

TEST(RateMatching, GapCorrectionMovesEarlierDaysAndApplyingZeroUndoesIt)
{
    PaneFixture f(1);
    f.pane.SetPacketPeriodType(2);
    // Three trading days of ten bars: day 2 opens 5 above day 1's close, day 3 3 below.
    QList<tagPacketCoreData> bars;
    for (int i = 0; i < 30; ++i) {
        tagPacketCoreData bar;
        // The time is written as digits, year down to seconds, so 1000000 is one day and 100 one
        // minute: bar 13 gets 20240102090300.
        bar.dDateTime = 20240101090000 + (i / 10) * 1000000.0 + (i % 10) * 100;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = i < 10 ? 100 : i < 20 ? 105 : 102;
        bar.dVolume = 1;
        bars.append(bar);
    }
    f.Store(bars);
    const std::vector<double> before = Closes(f.pane);
    // A date change is given by the first row of the new day, here rows 10 and 20.
    f.pane.AddDateChange(10, bars.at(10).dDateTime);
    f.pane.AddDateChange(20, bars.at(20).dDateTime);
    f.pane.MatchGapDatas(1, 0, 0);
    // The gaps are +5 and -3, so day 1 becomes 100 + 5 - 3 = 102 and day 2 becomes 105 - 3 = 102.
    const std::vector<double> shifted = Closes(f.pane);
    EXPECT_EQ(shifted.at(0), 102) << "day 1 moves by both gaps";
    EXPECT_EQ(shifted.at(15), 102) << "day 2 by the last gap";
    EXPECT_EQ(shifted.at(25), 102) << "the last day stays";
    // Gaps measured afresh would now be 0 and move nothing; the stored ones give 102 + 5 - 3 = 104
    // and 102 - 3 = 99.
    f.pane.MatchGapDatas(1, 0, 0);
    EXPECT_EQ(Closes(f.pane).at(0), 104) << "the gaps measured once are applied again";
    EXPECT_EQ(Closes(f.pane).at(15), 99);
    // Two corrections were applied, so two calls with 0 come before the comparison.
    f.pane.MatchGapDatas(0, 0, 0);
    f.pane.MatchGapDatas(0, 0, 0);
    EXPECT_EQ(Closes(f.pane), before) << "applying 0 undoes it";

    // Of 30 rows the last 22 start at row 8, which makes row 7 the last one to move, although both
    // belong to day 1.
    f.pane.MatchGapDatas(1, 0, 22);
    EXPECT_EQ(Closes(f.pane).at(8), 100) << "keep-last 22: the last 22 rows stay";
    EXPECT_EQ(Closes(f.pane).at(7), 102);

    PaneFixture daily(1);
    daily.Bars({20240101, 20240102}, {100, 110});
    daily.pane.AddDateChange(1, 20240102);
    daily.pane.MatchGapDatas(1, 0, 0);
    EXPECT_EQ(Closes(daily.pane), (std::vector<double>{100, 110})) << "daily charts have no gaps to take out";
}

TEST(RateMatching, AdjustmentsKeepTheDailyEventBarAndAdjustTheWeeklyOne)
{
    struct Case {
        const char* name;
        int period;
        int keepLast;
        // Last row, counted from 0 and included, whose price is halved and volume doubled.
        int lastHalved;
    };
    // The event sits at row 5: the daily case stops at row 4, the weekly one includes row 5.
    // Keeping seven of eight rows leaves only row 0 to adjust.
    const Case cases[] = {
        {"daily", 4, 0, 4},
        {"weekly", 5, 0, 5},
        {"daily with the last seven rows kept", 4, 7, 0},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        f.pane.SetPacketPeriodType(c.period);
        f.Bars({1, 2, 3, 4, 5, 6, 7, 8}, {10, 10, 10, 10, 10, 10, 10, 10});
        tagRATEModifyInfo event;
        event.nIndex = 5;
        event.dValue = 0.5;
        event.dRatio = 2.0;
        f.pane.AddAdjustPriceContent(event);
        f.pane.MatchModifyRates(c.keepLast, 1, 0);
        const std::vector<double> closes = Closes(f.pane);
        for (int r = 0; r < 8; ++r) {
            EXPECT_EQ(closes.at(r), r <= c.lastHalved ? 5.0 : 10.0) << c.name << " row " << r;
            EXPECT_EQ(f.pane.GetPacket(0)->GetValue(PDT_VOLUME, r), r <= c.lastHalved ? 200.0 : 100.0)
                << c.name << " row " << r;
        }
    }
}

TEST(RateMatching, ObjectAdjustmentsScaleVolumeOnlyBackToThePreviousEvent)
{
    PaneFixture f(1);
    f.Bars({1, 2, 3, 4, 5, 6}, {10, 10, 10, 10, 10, 10});
    CObjectIndex* object = f.Add(0, OBJECT_KIND_COMPARE, 4, QStringLiteral("item"));
    object->AddObjElement(QStringLiteral("bars"), PST_OHLCV_EXTRA);
    for (int i = 1; i <= 6; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = i;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 20;
        bar.dVolume = 100;
        object->AddObjLogicBasicData(0, bar);
    }
    tagRATEModifyInfo first;
    first.nIndex = 2;
    first.dValue = 0.5;
    first.dRatio = 2.0;
    tagRATEModifyInfo second = first;
    second.nIndex = 4;
    object->AddAdjustPriceContent(first);
    object->AddAdjustPriceContent(second);
    f.pane.MatchSubModifyRates(0, 0, 0, 1);
    // Prices take the factor of every later event: rows 0 and 1 get 20 * 0.5 * 0.5 = 5, rows 2 and
    // 3 get 10. Volume takes only the next event's ratio, so rows 0 and 1 hold 200, not 400.
    const std::vector<double> prices{5, 5, 10, 10, 20, 20};
    const std::vector<double> volumes{200, 200, 200, 200, 100, 100};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(object->GetObjLogicData(0, PDT_CLOSE, r), prices.at(r)) << r;
        EXPECT_EQ(object->GetObjLogicData(0, PDT_VOLUME, r), volumes.at(r)) << r;
        // The events were added to the object alone, yet the pane's own closes of 10 are scaled by
        // the same factors: 2.5, 5 and 10.
        EXPECT_EQ(f.pane.GetPacket(0)->GetValue(PDT_CLOSE, r), prices.at(r) / 2) << r;
    }
}

// Formula objects calculated by the pane with the real formula calculator: the results
// copied so that every series ends at the last bar, the names the pane computes itself, the
// counts of signals and regions, and the recalculation by name.
#include "FormulaObjectSupport.h"

#include "FormulaCalc/Calculator.h"

#include <gtest/gtest.h>

namespace {

TEST(FormulaObjectCalc, KindsWithoutCalculationAndAPaneWithoutBarsGiveNothing)
{
    FormulaObjectFixture fx;
    CObjectIndex* indicator = fx.Object(OBJECT_KIND_INDICATOR, "Close", {{"line", "C"}});
    // The object has a valid formula, so the 0 comes from the missing bars. The same object is
    // calculated further down once bars exist, which shows that the early refusal leaves it
    // usable.
    EXPECT_EQ(fx.pane.CalcFMObjectPrepare(indicator, -1), 0) << "no bars";
    fx.Candles({{1, 3, 0, 2}, {2, 4, 1, 3}, {3, 5, 2, 4}});
    // The formula is the same as the indicator's, so the refusal can only come from the kind.
    CObjectIndex* compare = fx.Object(OBJECT_KIND_COMPARE, "Item", {{"line", "C"}});
    EXPECT_EQ(fx.pane.CalcFMObjectPrepare(compare, -1), 0);
    EXPECT_TRUE(FormulaObjectFixture::Series(compare, 0).empty());
    EXPECT_EQ(fx.pane.CalcFMObjectPrepare(indicator, -1), 1);
    EXPECT_EQ(FormulaObjectFixture::Series(indicator, 0), (std::vector<double>{2, 3, 4}));
}

TEST(FormulaObjectCalc, ResultsAreAlignedToTheLastBar)
{
    FormulaObjectFixture fx;
    // Each bar is open, high, low, close. Every close lies 1 above its open, and the closes run
    // from 2 to 6, so the first average of three is (2 + 3 + 4) / 3 = 3 at the third bar.
    fx.Candles({{1, 3, 0, 2}, {2, 4, 1, 3}, {3, 5, 2, 4}, {4, 6, 3, 5}, {5, 7, 4, 6}});
    struct Case {
        const char* formula;
        std::vector<double> expected;
    } cases[] = {
        {"C - O", {1, 1, 1, 1, 1}},
        // A constant fills every bar.
        {"50", {50, 50, 50, 50, 50}},
        // A moving average has no value before its period.
        {"sma(C, 3)", {kNone, kNone, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        CObjectIndex* object = fx.Object(OBJECT_KIND_INDICATOR, "Test", {{"line", c.formula}});
        EXPECT_EQ(fx.pane.CalcFMObjectPrepare(object, -1), 1) << c.formula;
        // Series compares the whole column, so the leading kNone entries count as well: a result
        // of three values without padding would fail here.
        EXPECT_EQ(FormulaObjectFixture::Series(object, 0), c.expected) << c.formula;
    }
}

// A result of another length than the data: a shorter one is padded in front so that it
// ends at the last bar, a longer one (lines drawn past the last bar) is copied whole.
TEST(FormulaObjectCalc, ShorterResultsArePaddedInFrontAndLongerOnesKept)
{
    FormulaObjectFixture fx;
    fx.Candles({{1, 3, 0, 2}, {2, 4, 1, 3}, {3, 5, 2, 4}, {4, 6, 3, 5}});
    struct Case {
        int calcBars;
        std::vector<double> expected;
    } cases[] = {{2, {kNone, kNone, 2, 3}}, {4, {2, 3, 4, 5}}, {5, {2, 3, 4, 5, kNone}}};
    for (const Case& c : cases) {
        CObjectIndex* object = fx.Object(OBJECT_KIND_INDICATOR, "Test", {{"a", "C"}, {"b", "C + 1"}});
        // Declared before the calculator that is prepared with it, so it is also destroyed after
        // it.
        CPacketMemory padded;
        CCalculator calc;
        fx.pane.PrepareCalculator(calc, padded, 0, 1);
        // The count is changed after PrepareCalculator has set the calculator up for the four
        // bars. The formulas then run over calcBars values, while the next call is still told that
        // the data has 4.
        calc.m_nDataCount = c.calcBars;
        // With calcBars 2 the formula yields the first two closes, 2 and 3, and these move to the
        // end behind two empty values. With 5 the value past the last bar has no close to read and
        // stays kNone.
        EXPECT_EQ(fx.pane.CalcFMIndicaResult(object, &calc, 4), 1);
        EXPECT_EQ(FormulaObjectFixture::Series(object, 0), c.expected) << c.calcBars;
        // The second element, C + 1, must be padded in the same way as the first, from its own
        // result. An empty value stays empty instead of taking part in the addition.
        std::vector<double> plusOne = c.expected;
        for (double& v : plusOne)
            v = v == kNone ? kNone : v + 1;
        EXPECT_EQ(FormulaObjectFixture::Series(object, 1), plusOne) << c.calcBars;
    }
}

TEST(FormulaObjectCalc, HiddenLinesAreCalculatedOnlyForTheSignalLine)
{
    FormulaObjectFixture fx;
    fx.Candles({{1, 3, 0, 2}, {2, 4, 1, 4}, {3, 5, 2, 6}, {4, 6, 3, 8}, {5, 7, 4, 10}});
    CObjectIndex* hidden = fx.Object(OBJECT_KIND_INDICATOR, "Test", {{"a", "C"}});
    hidden->GetObjElement(0)->SetLineStyle(LINE_STYLE_HIDDEN);
    // The only line is hidden and no signal line depends on it, so nothing is calculated and the
    // result is 0, as for an object that cannot be calculated at all.
    EXPECT_EQ(fx.pane.CalcFMObjectPrepare(hidden, -1), 0) << "no line to calculate";
    EXPECT_TRUE(FormulaObjectFixture::Series(hidden, 0).empty());

    CObjectElement* signal = hidden->AddObjSigElement(0x00FF00);
    // The signal line needs its packet, period and averaging method before the calculation, since
    // they decide where its values go and how they are made.
    signal->CreateElementPacket(PST_CLOSE);
    signal->SetSignalPeriod(3);
    signal->SetSignalCalcType(MACT_SIMPLE);
    EXPECT_EQ(fx.pane.CalcFMObjectPrepare(hidden, -1), 1);
    // The line is still hidden, but it now has its values, because the signal line averages them:
    // (2 + 4 + 6) / 3 = 4 at the third bar, then 6 and 8.
    EXPECT_EQ(FormulaObjectFixture::Series(hidden, 0), (std::vector<double>{2, 4, 6, 8, 10}));
    std::vector<double> line;
    for (int k = 0; k < 5; ++k)
        line.push_back(hidden->GetObjSigLogicData(k));
    EXPECT_EQ(line, (std::vector<double>{kNone, kNone, 4, 6, 8}));
}

TEST(FormulaObjectCalc, TheBoxIndicatorRepeatsEachBoxOverItsBars)
{
    FormulaObjectFixture fx;
    fx.Candles({{1, 3, 0, 2}, {2, 9, 1, 3}, {3, 5, 2, 4}, {4, 6, -1, 5}, {5, 7, 4, 6}});
    CObjectIndex* box = fx.Object(OBJECT_KIND_INDICATOR, QStringLiteral("box지표"), {});
    // The element has no formula: the pane recognises the object's name and computes the boxes
    // itself. The packet has full price records because each bar receives the high, low and close
    // of its box.
    box->AddObjElement("box", PST_OHLCV_EXTRA);
    // The value 2 is the number of bars in a box, so five bars make two full boxes and one of a
    // single bar.
    FormulaObjectFixture::Param(box, 0, 2);
    EXPECT_EQ(fx.pane.CalcFMObjectPrepare(box, -1), 1);
    // Stops the test before the loop reads records that were not written.
    ASSERT_EQ(box->GetObjPacketCount(0, PDT_CLOSE), 5);
    // Bars 0 and 1 have the highs 3 and 9, the lows 0 and 1 and the last close 3, which gives 9, 0
    // and 3 on both. Bars 2 and 3 give 6, -1 and 5. Bar 4 forms the unfinished box alone with its
    // own 7, 4 and 6.
    const double highs[] = {9, 9, 6, 6, 7};
    const double lows[] = {0, 0, -1, -1, 4};
    const double closes[] = {3, 3, 5, 5, 6};
    for (int r = 0; r < 5; ++r) {
        const tagPacketCoreData record = box->GetObjLogicBasicData(0, r);
        EXPECT_EQ(record.dHigh, highs[r]) << r;
        EXPECT_EQ(record.dLow, lows[r]) << r;
        EXPECT_EQ(record.dClose, closes[r]) << r;
        EXPECT_EQ(record.dExtra, 1.0) << r;
    }
}

TEST(FormulaObjectCalc, MovingAveragesTakeTheirPeriodFromTheLineName)
{
    FormulaObjectFixture fx;
    // Dates, closes and volumes. The price average of three starts at (2 + 3 + 4) / 3 = 3, the
    // volume average at (10 + 20 + 30) / 3 = 20, so an average taken over the wrong column shows
    // at once.
    fx.Bars({1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {10, 20, 30, 40, 50});
    struct Case {
        const char* name;
        int yScale;
        std::vector<double> three;
    } cases[] = {
        {"가격이동평균", 0, {kNone, kNone, 3, 4, 5}},
        {"거래량이동평균", 1, {kNone, kNone, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        CObjectIndex* object = fx.Object(OBJECT_KIND_INDICATOR, QString::fromUtf8(c.name),
                                         {{"3", ""}, {"0", ""}, {"2", ""}}, c.yScale);
        // This line has a usable period, 2, so it stays empty only because it is hidden. The line
        // named 0 is visible and stays empty because of its period.
        object->GetObjElement(2)->SetLineStyle(LINE_STYLE_HIDDEN);
        FormulaObjectFixture::Param(object, 2, MACT_SIMPLE);
        // One line that can be calculated is enough for the result 1, even though the other two
        // stay empty.
        EXPECT_EQ(fx.pane.CalcFMObjectPrepare(object, -1), 1) << c.name;
        EXPECT_EQ(FormulaObjectFixture::Series(object, 0), c.three) << c.name;
        EXPECT_TRUE(FormulaObjectFixture::Series(object, 1).empty()) << c.name << ": period 0";
        EXPECT_TRUE(FormulaObjectFixture::Series(object, 2).empty()) << c.name << ": hidden";
    }
}

// Regions and signals count their true bars over all elements; an element without a
// formula stays empty rather than repeating the element before it.
TEST(FormulaObjectCalc, RegionAndSignalCountsAddUp)
{
    FormulaObjectFixture fx;
    // C > O holds on bars 0, 2 and 3, three times. C < O holds on bars 1 and 4, twice, so the
    // signal with both formulas counts 3 + 2 = 5.
    fx.Candles({{1, 3, 0, 2}, {3, 4, 1, 2}, {3, 5, 2, 4}, {4, 6, 3, 5}, {5, 7, 4, 3}});
    struct Case {
        ENObjectKindType kind;
        std::vector<QString> formulas;
        int count;
    } cases[] = {
        {OBJECT_KIND_REGION, {"C > O"}, 3},
        {OBJECT_KIND_REGION, {"C > O", "C > O"}, 6},
        {OBJECT_KIND_SIGNAL, {"C > O", "C < O"}, 5},
        {OBJECT_KIND_SIGNAL, {"C > O", ""}, 3},
    };
    for (const Case& c : cases) {
        // Made without elements, because the formulas come from a vector and Object takes a braced
        // list. The loop adds one element per formula in the same way as Object does.
        CObjectIndex* object = fx.Object(c.kind, "Test", {});
        for (const QString& formula : c.formulas)
            object->AddObjElement("e", PST_CLOSE)->SetLogicFormular(formula);
        EXPECT_EQ(fx.pane.CalcFMObjectPrepare(object, -1), 1);
        EXPECT_EQ(object->GetObjSignalCount(), c.count) << c.formulas.size();
        EXPECT_EQ(FormulaObjectFixture::Series(object, 0), (std::vector<double>{1, 0, 1, 1, 0}));
        // An empty formula stands last in its row, so it is element 1, right behind the calculated
        // one whose values it could have repeated.
        if (c.formulas.back().isEmpty()) {
            EXPECT_TRUE(FormulaObjectFixture::Series(object, 1).empty());
        }
    }
}

// A formula that stops at an error leaves the rest of its text in the calculator: the next
// element, without a formula of its own, must not read it.
TEST(FormulaObjectCalc, AnElementWithoutFormulaStaysEmptyAfterAFailedOne)
{
    FormulaObjectFixture fx;
    fx.Candles({{1, 3, 0, 2}, {3, 4, 1, 2}, {3, 5, 2, 4}});
    for (ENObjectKindType kind : {OBJECT_KIND_REGION, OBJECT_KIND_SIGNAL, OBJECT_KIND_FILL}) {
        // The unknown function stops the calculation with + C still unread. Element b would be the
        // one to pick it up, so it is placed directly after the failing element.
        CObjectIndex* object = fx.Object(kind, "Test", {{"a", "NoSuchFunction(1) + C"}, {"b", ""}});
        // The result is 1 even though no element has a value. It tells that the calculation ran,
        // not that the formulas succeeded, so the series and the count are checked as well.
        EXPECT_EQ(fx.pane.CalcFMObjectPrepare(object, -1), 1);
        EXPECT_TRUE(FormulaObjectFixture::Series(object, 0).empty()) << kind;
        EXPECT_TRUE(FormulaObjectFixture::Series(object, 1).empty()) << kind;
        EXPECT_EQ(object->GetObjSignalCount(), 0) << kind;
    }
}

TEST(FormulaObjectCalc, PivotAndDemarkOnIntradayPanesNeedTheDailySeries)
{
    FormulaObjectFixture fx;
    fx.Candles({{1, 3, 0, 2}, {2, 4, 1, 3}});
    fx.pane.SetPacketPeriodType(PPT_MINUTE);
    for (const char* name : {"Pivot", "DEMARK"}) {
        // The formula is a plain C, which needs no daily data itself. The refusal therefore rests
        // on the object's name together with the minute period.
        CObjectIndex* object = fx.Object(OBJECT_KIND_INDICATOR, name, {{"a", "C"}});
        EXPECT_EQ(fx.pane.CalcFMObjectPrepare(object, -1), 0) << name;
        EXPECT_TRUE(FormulaObjectFixture::Series(object, 0).empty()) << name;
    }
    // Packet 6 is the daily store looked for here. A single daily bar is enough to admit the
    // object, whose formula then runs over the two minute bars and gives their closes.
    CPacketMemory* daily = fx.pane.CreatePacketType(6, PST_OHLCV_EXTRA);
    daily->AddBasic(FormulaObjectFixture::SampleBar(0));
    CObjectIndex* pivot = fx.Object(OBJECT_KIND_INDICATOR, "Pivot", {{"a", "C"}});
    EXPECT_EQ(fx.pane.CalcFMObjectPrepare(pivot, -1), 1);
    EXPECT_EQ(FormulaObjectFixture::Series(pivot, 0), (std::vector<double>{2, 3}));
}

// On a one-tick chart of both sides of an FX item, an indicator drawn on the sell side reads
// its daily levels from the sell side's daily store; on a plain one-tick chart the daily store
// of the item.
TEST(FormulaObjectCalc, TheSellSideOfATwoSidedOneTickChartTakesTheSellDailyStore)
{
    // A daily row from which the middle line follows as (high + low + close) / 3.
    const auto daily = [](double high, double low, double close) {
        tagPacketCoreData row;
        row.dDateTime = 20240101;
        row.dOpen = close;
        row.dHigh = high;
        row.dLow = low;
        row.dClose = close;
        row.dVolume = 0.0;
        return row;
    };
    const struct {
        const char* name;
        EnFXBuySellType fxType;
        // The two stores lead to clearly different levels: (120 + 90 + 99) / 3 = 103 from the sell
        // side's store and (110 + 80 + 95) / 3 = 95 from the item's.
        double mid;
    } cases[] = {
        {"both sides: the sell side's day", EnFXBuySellType(0), (120.0 + 90.0 + 99.0) / 3.0},
        {"a plain one-tick chart: the item's day", FXBS_NONE, (110.0 + 80.0 + 95.0) / 3.0},
    };
    for (const auto& c : cases) {
        FormulaObjectFixture fx;
        fx.Bars({20240102090000.0, 20240102090001.0, 20240102090002.0}, {100, 101, 102});
        fx.pane.SetPacketPeriodType(PPT_TICK);
        fx.pane.SetPacketFreqValues(PPT_TICK, 1);
        fx.pane.SetFXBuySellType(c.fxType);
        // Both stores are filled in both cases, 6 with the item's day and 8 with the sell side's,
        // so a wrong choice shows as the other level and not as a missing value.
        for (const auto& [store, row] : {std::pair{6, daily(110, 80, 95)}, std::pair{8, daily(120, 90, 99)}}) {
            CPacketMemory* days = fx.pane.CreatePacketType(store, PST_OHLCV_EXTRA);
            days->AddBasic(row);
            // The day of the ticks gets the same prices as the day before. Whichever of the two
            // rows the levels are read from, the result depends on the store alone.
            tagPacketCoreData next = row;
            next.dDateTime = 20240102;
            days->AddBasic(next);
        }
        CObjectIndex* pivot = fx.Object(OBJECT_KIND_INDICATOR, "Pivot", {{"중심선", "Pivot_Mid()"}});
        // The indicator is on the sell side in both cases, so what selects the store is the pane's
        // own buy/sell type.
        pivot->Set1TickBSImpType(FXBS_SELL);
        ASSERT_EQ(fx.pane.CalcFMObjectPrepare(pivot, -1), 1) << c.name;
        const std::vector<double> series = FormulaObjectFixture::Series(pivot, 0);
        // Checked before the loop, which would pass without comparing anything on an empty series.
        ASSERT_EQ(series.size(), 3u) << c.name;
        for (double v : series)
            EXPECT_NEAR(v, c.mid, 1e-9) << c.name;
    }
}

TEST(FormulaObjectCalc, ByNameEveryMatchingObjectIsRecalculated)
{
    FormulaObjectFixture fx;
    fx.pane.CreateDrawBlock(1, 0);
    fx.Candles({{1, 3, 0, 2}, {2, 4, 1, 3}});
    CObjectIndex* first = fx.Object(OBJECT_KIND_INDICATOR, "Spread", {{"a", "H - L"}});
    // The second object of that name lies in another block, so the recalculation has to go through
    // all blocks of the pane and not stop at the first match.
    CObjectIndex* second = fx.Add(1, OBJECT_KIND_INDICATOR, 2, "Spread");
    second->AddObjElement("a", PST_CLOSE)->SetLogicFormular("H - L");
    // An old value that has to go: without the emptying the series would read 99, 3, 3.
    second->AddObjLogicData(0, 99.0);
    CObjectIndex* other = fx.Object(OBJECT_KIND_INDICATOR, "spread", {{"a", "C"}});
    // The result is 1 although two objects were recalculated, so it says that something matched
    // and is not a count.
    EXPECT_EQ(fx.pane.CalcFMObjectPrepareFmName("Spread", -1), 1);
    EXPECT_EQ(FormulaObjectFixture::Series(first, 0), (std::vector<double>{3, 3}));
    EXPECT_EQ(FormulaObjectFixture::Series(second, 0), (std::vector<double>{3, 3})) << "emptied first";
    EXPECT_TRUE(FormulaObjectFixture::Series(other, 0).empty()) << "names match with case";
    EXPECT_EQ(fx.pane.CalcFMObjectPrepareFmName("Nothing", -1), 0);
}

} // namespace

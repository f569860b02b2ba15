// The calculator's settings, resets, error list and services.
#include "CalculatorFixture.h"

#include <gtest/gtest.h>

// Moves many settings off their defaults, then runs the two resets in turn. InitCalc(1) clears
// what belongs to one calculation, while InitCalc(0) also drops the stores, the bar count and the
// period. The order matters, because the second reset is checked on what the first one left
// standing.
TEST(CalculatorSettings, DefaultsAndResets)
{
    CCalculator calculator;
    EXPECT_EQ(calculator.m_ePacketPeriod, PPT_DAY);
    EXPECT_EQ(calculator.m_nPacketFreq, 1);
    EXPECT_EQ(calculator.m_nSignalPeriod, 5);
    EXPECT_EQ(calculator.m_eSignalMAType, MACT_SIMPLE);
    EXPECT_EQ(calculator.IsRealParingMode(), 1);
    EXPECT_EQ(calculator.m_e1TickBuySell, FXBS_NONE);
    EXPECT_EQ(calculator.m_nDataCount, -1);
    EXPECT_EQ(calculator.m_nMarketSubCode, -1);
    EXPECT_EQ(calculator.m_nParamCount, -1);
    EXPECT_EQ(calculator.m_nPatternCount, -1);
    EXPECT_EQ(calculator.m_CandlePattern[9].nClose, -1);
    EXPECT_EQ(calculator.m_pszFormular, nullptr);

    CPacketMemory store;
    calculator.SetPacketMemory(&store, 0);
    calculator.SetPacketMemory(&store, 5);
    calculator.SetPacketMemory(&store, 6); // no such slot
    // Slots 0 and 5 fill two different pointers, and the call with slot 6 must leave both as they
    // were.
    EXPECT_EQ(calculator.m_pPacketMemory, &store);
    EXPECT_EQ(calculator.m_pPacketDaySellMemory, &store);
    calculator.m_nDataCount = 6;
    calculator.SetPacketPeriod(PPT_MINUTE);
    calculator.SetMarketCategory(ENMarketCategoryType(1014), 1);
    calculator.SetRealParingMode(0);
    calculator.SetPathChtSys("sys");
    // 9 and exponential differ from the defaults 5 and simple, so a reset that skipped the signal
    // settings would show.
    calculator.SetCalcInfoSignal(9, MACT_EXPONENTIAL);
    calculator.Set1TickBuySell(FXBS_BUY);
    calculator.SetCalcInfoFormular("c");
    calculator.m_strErrorList << "old";
    calculator.m_strAssignNames << "x";
    calculator.m_AssignPackets.emplace_back(1.0);

    calculator.InitCalc(1);
    EXPECT_EQ(calculator.m_pPacketMemory, &store);
    EXPECT_EQ(calculator.m_nDataCount, 6);
    EXPECT_EQ(calculator.m_ePacketPeriod, PPT_MINUTE);
    EXPECT_EQ(calculator.m_eMarketCategory, 1014);
    EXPECT_EQ(calculator.m_nSignalPeriod, 5);
    EXPECT_EQ(calculator.m_e1TickBuySell, FXBS_NONE);
    EXPECT_EQ(calculator.m_pszFormular, nullptr);
    EXPECT_EQ(calculator.GetParsingErrorCount(), 0);
    EXPECT_TRUE(calculator.m_strAssignNames.isEmpty());
    EXPECT_TRUE(calculator.m_AssignPackets.empty());
    EXPECT_TRUE(Computed(calculator.Calculate(DPT_WHOLE, -1, 0)).empty()); // the formula is forgotten

    calculator.InitCalc(0);
    EXPECT_EQ(calculator.m_pPacketMemory, nullptr);
    EXPECT_EQ(calculator.m_pPacketDaySellMemory, nullptr);
    EXPECT_EQ(calculator.m_nDataCount, -1);
    EXPECT_EQ(calculator.m_ePacketPeriod, PPT_DAY);
    EXPECT_EQ(calculator.m_nMarketSubCode, -1);
    // Never reset: the real-parsing mode and the paths.
    EXPECT_EQ(calculator.IsRealParingMode(), 0);
    EXPECT_EQ(calculator.m_strPathChtSys, "sys");
}

TEST(CalculatorSettings, EmptyTextsChangeNothing)
{
    CalculatorOnDailyBars run;
    tagFuctionParam len;
    len.strName = "len";
    len.dValue = 3;
    // The text "len" is the formula and also the name of its one parameter, so calculating it
    // gives the constant 3.
    run.calculator.SetCalcInfo("len", 1, &len);
    tagFuctionParam other;
    other.strName = "other";
    run.calculator.SetCalcInfo("", 1, &other); // neither the formula nor the parameters change
    run.calculator.SetCalcInfoFormular("");
    // Calculate is called directly because Run would set a formula of its own. A result of 3 shows
    // that the text and the parameter both outlived the calls with empty texts.
    EXPECT_EQ(Computed(run.calculator.Calculate(DPT_WHOLE, -1, 0)), Values{3});
    EXPECT_EQ(run.calculator.m_FuncParam[0].strName, "len");
}

TEST(CalculatorSettings, ErrorStateAndWhatPersistsBetweenCalculations)
{
    CalculatorOnDailyBars run;
    const CPacket failed = run.Run("foo;1");
    // The largest int as start index lies past the end of the packet, so Computed returns no
    // values for a failed formula.
    EXPECT_EQ(failed.GetStartIndex(), 2147483647);
    EXPECT_EQ(run.calculator.IsInCorrectParsing(), 1);
    EXPECT_EQ(Errors(run.calculator), QStringList{"[Syntax Error] Unknown Keyword foo"});

    // The next calculation clears the flag, not the list; assigned names stay as well.
    EXPECT_EQ(Computed(run.Run("x=o;1")), Values{1});
    EXPECT_EQ(run.calculator.IsInCorrectParsing(), 0);
    // The one entry still listed is the message about foo from the first run.
    EXPECT_EQ(run.calculator.GetParsingErrorCount(), 1);
    // x was assigned by the previous formula. Run only sets a new text and calculates; an
    // InitCalc(1) in between would have cleared the name.
    EXPECT_EQ(Computed(run.Run("x")), Column(FixtureBars::kOpen));

    // The result carries the day-change count and the turn flag.
    const CPacket result = run.Run("c");
    EXPECT_EQ(result.GetDayChangeSize(), 0);
    EXPECT_EQ(result.IsTurnUpDnReal(), 0);

    // The list holds one message, at index 0, so 1 and -1 lie just outside it on either side and
    // give an empty text.
    EXPECT_EQ(run.calculator.GetParsingErrorMsg(1), QString());
    EXPECT_EQ(run.calculator.GetParsingErrorMsg(-1), QString());
    run.calculator.InitErrorLists();
    EXPECT_EQ(run.calculator.GetParsingErrorCount(), 0);
}

TEST(CalculatorSettings, OneTickBuySellColumns)
{
    CalculatorOnDailyBars run;
    CCalculator& calculator = run.calculator;
    // These are named variables because the table below holds references to the columns, not
    // copies; they must outlive the loop.
    const Values high = Column(FixtureBars::kHigh), low = Column(FixtureBars::kLow);
    const Values close = Column(FixtureBars::kClose);

    // A one-tick chart reads one column for every price name.
    calculator.SetPacketPeriod(PPT_TICK);
    calculator.SetPacketFreqValues(1);
    const struct {
        EnFXBuySellType side;
        const Values& column;
    } sides[] = {{FXBS_BUY, high}, {FXBS_SELL, low}, {EnFXBuySellType(0), close}};
    for (const auto& s : sides) {
        // Puts the side back to FXBS_NONE while the store and the tick period stay, so no side is
        // tested on top of the one before.
        calculator.InitCalc(1);
        calculator.Set1TickBuySell(s.side);
        // On the buy side, for example, all four names give the highs 16, 15, 15, 18, 19, 19.
        for (const char* name : {"o", "h", "l", "c"})
            EXPECT_EQ(Computed(run.Run(name)), s.column) << name << " side " << s.side;
    }
    calculator.InitCalc(1);
    calculator.Set1TickBuySell(FXBS_BUY);
    // Here even the volume column is redirected, while -1, which names no column, passes through
    // unchanged.
    EXPECT_EQ(calculator.Get1TickBSPacket(PDT_VOLUME), PDT_HIGH);
    EXPECT_EQ(calculator.Get1TickBSPacket(-1), -1);

    // Elsewhere only while buy/sell drawing is on, and only the four prices.
    calculator.SetPacketPeriod(PPT_MINUTE);
    // The side is still FXBS_BUY, but drawing is off, so the open stays the open until the next
    // line switches it on.
    EXPECT_EQ(calculator.Get1TickBSPacket(PDT_OPEN), PDT_OPEN);
    calculator.Set1TickBuySellDraw(1);
    EXPECT_EQ(calculator.Get1TickBSPacket(PDT_OPEN), PDT_HIGH);
    EXPECT_EQ(calculator.Get1TickBSPacket(PDT_VOLUME), PDT_VOLUME);
    calculator.Set1TickBuySell(FXBS_SELL);
    EXPECT_EQ(calculator.Get1TickBSPacket(PDT_CLOSE), PDT_LOW);
}

TEST(CalculatorSettings, MarketTickSizes)
{
    // Some rows sit on either side of a price limit: market 1014 gives 5 at 4999 and 10 at 5000,
    // so a price equal to the limit already takes the larger tick. The sub code can decide as
    // well: market 14 at 3.0 gives 0.05 with sub code 1 and 0.01 with 2.
    const struct {
        int market;
        double price;
        int subCode;
        double tick;
    } cases[] = {
        {1014, 4999.0, -1, 5},   {1014, 5000.0, -1, 10},   {1014, 99999.0, -1, 100}, {1014, 500000.0, -1, 1000},
        {1001, 49999, 1, 50},    {1002, 50000, 1, 100},    {1001, 50000, 0, 0.01},   {111, 1.0, -1, 0.05},
        {112, 2.99, -1, 0.01},   {112, 3.0, -1, 0.05},     {15, 9999, -1, 5},        {15, 100000.0, -1, 250},
        {15, 500000, -1, 500},   {14, 1.0, 0, 0.05},       {14, 1.0, 1, 0.01},       {14, 3.0, 1, 0.05},
        {14, 3.0, 2, 0.01},      {99, 123456.0, -1, 0.01},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCalculator::GetMarketTickSize(ENMarketCategoryType(c.market), c.price, c.subCode), c.tick)
            << c.market << " at " << c.price;
}

TEST(CalculatorSettings, IndicatorInputChecks)
{
    CCalculator calculator;
    calculator.m_nDataCount = 15;
    // 5 + 10 needs exactly the 15 bars there are; with 14 bars the same call fails.
    EXPECT_EQ(calculator.IsValidVarPeriod(5, 10), 1);
    EXPECT_EQ(calculator.IsInCorrectParsing(), 0);
    calculator.m_nDataCount = 14;
    EXPECT_EQ(calculator.IsValidVarPeriod(5, 10), 0);
    EXPECT_EQ(calculator.IsInCorrectParsing(), 1);
    // A refusal sets the flag and the error token but adds no message to the list.
    EXPECT_EQ(calculator.m_eToken, TOKEN_ERROR);
    EXPECT_EQ(calculator.GetParsingErrorCount(), 0);
    // 0 + 14 would fit the 14 bars, so it is the zero that gets refused, not the sum.
    EXPECT_EQ(calculator.IsValidVarPeriod(0, 14), 0);
    EXPECT_EQ(calculator.IsValidVarPeriod(0, -1), 0);
    // The sum of these two overflows an int; a wrapped, negative sum must not pass as small
    // enough.
    EXPECT_EQ(calculator.IsValidVarPeriod(2147483647, 1), 0);
    // With 14 bars the last index is 13.
    EXPECT_EQ(calculator.IsValidStartPeriod(13), 1);
    EXPECT_EQ(calculator.IsValidStartPeriod(14), 0);
    CPacket empty, one(1.0);
    EXPECT_EQ(calculator.IsValidInputPacket(nullptr), 0);
    EXPECT_EQ(calculator.IsValidInputPacket(&empty), 0);
    EXPECT_EQ(calculator.IsValidInputPacket(&one), 1);
    calculator.m_nDataCount = 0;
    // Without bars, comparing the start with count - 1 alone would let -1 through.
    EXPECT_EQ(calculator.IsValidStartPeriod(-1), 0);
}

// The arguments are high (1) or low (0), which occurrence to take, the source, the strength and
// the length. -1 marks a bar that has no such swing point in its window.
TEST(CalculatorSettings, SwingHighsAndLows)
{
    CCalculator calculator;
    //                      0  1  2  3  4  5  6  7  8  9
    CPacket source;
    const double values[] = {1, 3, 2, 1, 5, 4, 3, 6, 2, 1};
    source.Copy(values, 10);

    // Strength 1 within the last 4 bars (candidates i-1 .. i-3), the newest swing point first.
    const CPacket highs = calculator.CalcSwingHighLow(1, 1, source, 1, 4);
    EXPECT_EQ(highs.GetStartIndex(), 5);
    // Bar 5 looks at bars 4, 3 and 2 and finds the 5 at bar 4, higher than its neighbours 1 and 4.
    // From bar 8 on, the 6 at bar 7 is in reach and is the newest high.
    EXPECT_EQ(Computed(highs), (Values{5, 5, 5, 6, 6}));
    const CPacket secondHighs = calculator.CalcSwingHighLow(1, 2, source, 1, 4);
    // No window of three candidates holds two swing highs: bar 7 sees only the 5, bar 8 only the
    // 6.
    EXPECT_EQ(Computed(secondHighs), (Values{-1, -1, -1, -1, -1}));
    const CPacket lows = calculator.CalcSwingHighLow(0, 1, source, 1, 4);
    // The 1 at bar 3 serves bars 5 and 6; bar 7 already reaches the 3 at bar 6, which is newer.
    EXPECT_EQ(Computed(lows), (Values{1, 1, 3, 3, 3}));

    // Strength not below the length leaves no candidate; a zero occurrence gives no value.
    EXPECT_EQ(Computed(calculator.CalcSwingHighLow(1, 1, source, 4, 4)), (Values{-1, -1, -1, -1, -1}));
    const CPacket none = calculator.CalcSwingHighLow(1, 0, source, 1, 4);
    // The start lies past the ten values, so there is nothing to read.
    EXPECT_EQ(none.GetStartIndex(), 10010);
    EXPECT_TRUE(Computed(none).empty());
    // A length of 20 is more than the ten bars can fill.
    EXPECT_TRUE(Computed(calculator.CalcSwingHighLow(1, 1, source, 1, 20)).empty());
}

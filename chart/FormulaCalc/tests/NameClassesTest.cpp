// Formula parameters, data variables from the other stores, and the volume flag.
#include "CalculatorFixture.h"

#include "ChartKernel/DBSubFUNCT.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// In these tests type 0 is a plain number, with the value as the result, and type 3 a price kind,
// where the value picks the series: 0 gives the closes, 1 the opens.
tagFuctionParam Param(const QString& name, int type, double value)
{
    tagFuctionParam param;
    param.strName = name;
    param.nType = type;
    param.dValue = value;
    return param;
}

// The user-function test expects c + 1 to be 14, 15, 13, 16, 18, 17, so these closes are 13, 14,
// 12, 15, 17, 16.
const Values kDailyClose = Column(FixtureBars::kClose);

} // namespace

TEST(NameClasses, NumberParametersAndTheAverageParameter)
{
    CalculatorOnDailyBars run;
    const tagFuctionParam len[] = {Param("len", 0, 20)};
    run.calculator.SetCalcInfoParam(1, len);
    EXPECT_EQ(Computed(run.Run("len*2")), Values{40});
    EXPECT_EQ(run.calculator.IsConstFormular(), 1);
    EXPECT_EQ(Computed(run.Run("LEN")), Values{20});
    EXPECT_EQ(run.calculator.IsConstFormular(), 1);

    // A parameter's assignment is evaluated and not stored.
    EXPECT_EQ(Computed(run.Run("len=7;len")), Values{20});
    // The assignment of 7 leaves no trace: the list of assigned names stays empty and len still
    // reads 20.
    EXPECT_TRUE(run.calculator.m_strAssignNames.isEmpty());

    // A parameter hides a data variable of its name.
    const tagFuctionParam c[] = {Param("c", 0, 5)};
    run.calculator.SetCalcInfoParam(1, c);
    EXPECT_EQ(Computed(run.Run("c")), Values{5});

    // "AVGCalc" answers for every name no parameter before it answers for.
    const tagFuctionParam params[] = {Param("a", 0, 1), Param("AVGCalc", 0, 7), Param("b", 0, 2)};
    // The order decides: a stands before AVGCalc and keeps its 1, while b stands after it and gets
    // 7 instead of its own 2. The data variable c and the unknown x get 7 as well.
    run.calculator.SetCalcInfoParam(3, params);
    const struct {
        const char* formula;
        double value;
    } cases[] = {{"a", 1}, {"b", 7}, {"x", 7}, {"c", 7}, {"avgcalc", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(Computed(run.Run(c.formula)), Values{c.value}) << c.formula;
    // While it exists, no assignment is stored.
    run.Run("y=c;y");
    EXPECT_TRUE(run.calculator.m_strAssignNames.isEmpty());
    EXPECT_TRUE(Errors(run.calculator).isEmpty());
}

TEST(NameClasses, PriceKindParameters)
{
    CalculatorOnDailyBars run;
    // Kinds 0 to 3 read a column directly. Kinds 4 and 5 need a routine and are tested further
    // down; 6 matches no kind and gives an empty result.
    const struct {
        double kind;
        Values expected;
    } columns[] = {{0, kDailyClose}, {1, Column(FixtureBars::kOpen)}, {2, Column(FixtureBars::kHigh)},
                   {3, Column(FixtureBars::kLow)}, {6, {}}};
    for (const auto& c : columns) {
        const tagFuctionParam price[] = {Param("price", 3, c.kind)};
        run.calculator.SetCalcInfoParam(1, price);
        EXPECT_EQ(Computed(run.Run("price")), c.expected) << c.kind;
        EXPECT_EQ(run.calculator.IsConstFormular(), 0);
    }

    // The median and typical prices come from their indicator routines, from bar 0.
    std::vector<std::string> calls;
    // The interceptor stands in for the indicator routine. It notes the routine's name and its
    // start argument, params[1], and fills the output with (high + low) / 2 whichever routine was
    // asked for.
    run.calculator.SetCoreRoutineInterceptor([&](CCalculator& calculator, const CoreRoutineCall& call) {
        calls.push_back(std::string(call.routine) + " start " + std::to_string(call.params[1].integer));
        const CPacketMemory& store = *calculator.m_pPacketMemory;
        Values median;
        for (int i = 0; i < store.GetPacketSize(); ++i)
            median.push_back((store.GetValue(PDT_HIGH, i) + store.GetValue(PDT_LOW, i)) / 2);
        call.output->Copy(median.data(), static_cast<int>(median.size()));
        return 0;
    });
    const tagFuctionParam median[] = {Param("price", 3, 4)};
    run.calculator.SetCalcInfoParam(1, median);
    EXPECT_EQ(Computed(run.Run("price")), (Values{12.5, 13.5, 13, 14.5, 16.5, 17}));
    const tagFuctionParam typical[] = {Param("price", 3, 5)};
    // The interceptor returns medians here too, so the values say nothing about the typical price
    // and only the recorded call is compared.
    run.calculator.SetCalcInfoParam(1, typical);
    run.Run("price");
    EXPECT_EQ(calls, (std::vector<std::string>{"Basic_MedianPrices start 0", "Basic_TypicalPrices start 0"}));
}

TEST(NameClasses, AMoreThanTenParameterSetIsRefused)
{
    CalculatorOnDailyBars run;
    tagFuctionParam params[11];
    for (int i = 0; i < 11; ++i)
        params[i] = Param(QStringLiteral("p%1").arg(i), 0, i);
    // p1 is among the first ten, yet the whole set is refused: the formula computes nothing
    // instead of using the part that fits.
    run.calculator.SetCalcInfoParam(11, params);
    EXPECT_EQ(run.Run("p1").GetStartIndex(), CCalculator::kNoValidStart);
    EXPECT_EQ(Errors(run.calculator), QStringList{"[Syntax Error] 11 Parameters Given, At Most 10 Allowed"});
    // Ten are taken.
    run.calculator.InitErrorLists();
    // The same array without its last element, p10. The error list was cleared before, since the
    // final check wants it empty and the refusal above left an entry.
    run.calculator.SetCalcInfoParam(10, params);
    EXPECT_EQ(Computed(run.Run("p9")), Values{9});
    EXPECT_TRUE(Errors(run.calculator).isEmpty());
}

TEST(NameClasses, DateAndTimeOfIntradayBars)
{
    // Date-times are numbers of the form yyyymmddhhmmss; 14 digits still fit a double exactly. The
    // third bar has an empty date-time and must stay empty in d, TIME and the combined name.
    auto store = MakeStore({{20240102093000, 1, 1, 1, 1, 1}, {20240102153059, 2, 2, 2, 2, 2}, {E, 3, 3, 3, 3, 3}});
    CCalculator calculator;
    calculator.SetPacketMemory(store.get(), 0);
    calculator.m_nDataCount = 3;
    calculator.SetPacketPeriod(PPT_MINUTE);
    calculator.SetCalcInfoFormular("d");
    EXPECT_EQ(Computed(calculator.Calculate(DPT_WHOLE, -1, 0)), (Values{20240102, 20240102, E}));
    // The last six digits as a number: 20240102093000 gives 93000, as the leading zero of 09 is
    // lost, and 20240102153059 gives 153059.
    calculator.SetCalcInfoFormular("TIME");
    EXPECT_EQ(Computed(calculator.Calculate(DPT_WHOLE, -1, 0)), (Values{93000, 153059, E}));
    calculator.SetCalcInfoFormular("날짜시간");
    EXPECT_EQ(Computed(calculator.Calculate(DPT_WHOLE, -1, 0)), (Values{20240102093000, 20240102153059, E}));

    // More bars asked for than the store holds: the rest are empty.
    calculator.m_nDataCount = 4;
    calculator.SetCalcInfoFormular("c");
    EXPECT_EQ(Computed(calculator.Calculate(DPT_WHOLE, -1, 0)), (Values{1, 2, 3, E}));
    EXPECT_EQ(calculator.IsInCorrectParsing(), 0);
}

TEST(NameClasses, BreadthOpenInterestAndAmountStores)
{
    CalculatorOnDailyBars run;
    // Rows hold date-time, open, high, low, close and volume. Each column has its own tens, so a
    // result tells which column was read: 10 and 11 are the opens, 50 and 51 the volumes.
    std::unique_ptr<CPacketMemory> breadth = MakeStore(
        {{1, 10, 20, 30, 40, 50}, {2, 11, 21, 31, 41, 51}}, PST_OHLCV);
    std::unique_ptr<CPacketMemory> options = MakeStore({{1, 0, 0, 0, 700, 0}, {2, 0, 0, 0, 701, 0}}, PST_OHLCV);
    std::unique_ptr<CPacketMemory> amount = MakeStore({{1, 0, 0, 0, 900, 0}, {2, 0, 0, 0, 901, 0}}, PST_OHLCV);
    run.calculator.SetPacketMemory(breadth.get(), 1);
    run.calculator.SetPacketMemory(options.get(), 3);
    run.calculator.SetPacketMemory(amount.get(), 4);
    run.calculator.m_nDataCount = 2;

    EXPECT_EQ(Computed(run.Run("adv")), (Values{10, 11}));
    EXPECT_EQ(Computed(run.Run("하락거래량")), (Values{50, 51}));
    run.calculator.SetRealParingMode(0);
    EXPECT_EQ(Computed(run.Run("adv")), (Values{40, 41})); // the close column outside real-parsing mode
    EXPECT_EQ(Computed(run.Run("openinterest")), (Values{700, 701}));
    EXPECT_EQ(run.calculator.IsVolumeCalculate(), 1); // set by the breadth names
    EXPECT_TRUE(Errors(run.calculator).isEmpty());

    // A calculator of its own, because the flag of the first one is already 1. Attaching the
    // amount store leaves the flag at 0; naming the amount in a formula sets it.
    CalculatorOnDailyBars plain;
    plain.calculator.SetPacketMemory(amount.get(), 4);
    plain.calculator.m_nDataCount = 2;
    EXPECT_EQ(plain.calculator.IsVolumeCalculate(), 0);
    EXPECT_EQ(Computed(plain.Run("거래대금")), (Values{900, 901}));
    EXPECT_EQ(plain.calculator.IsVolumeCalculate(), 1);
}

TEST(NameClasses, VolumeFlagAndRefusedAssignments)
{
    CalculatorOnDailyBars run;
    run.Run("c+o");
    EXPECT_EQ(run.calculator.IsVolumeCalculate(), 0);
    run.Run("v=1");
    EXPECT_EQ(Errors(run.calculator), QStringList{"[Assign Error]v명은 할당변수로 사용할수 없습니다"});
    EXPECT_EQ(run.calculator.IsVolumeCalculate(), 1); // the refused name still counts
    // A core-function name refused as a target still sets the core index.
    run.Run("bollinger_up=1");
    // The name is looked up, and the index set, before the assignment is refused.
    EXPECT_EQ(run.calculator.m_nCoreFuncIndex, FT_Bollinger_Up);
}

TEST(NameClasses, StoresAndColumnsThatAreMissing)
{
    CCalculator calculator;
    calculator.m_nDataCount = 3;
    calculator.SetCalcInfoFormular("c");
    EXPECT_EQ(calculator.Calculate(DPT_WHOLE, -1, 0).GetStartIndex(), CCalculator::kNoValidStart);
    EXPECT_EQ(Errors(calculator), QStringList{"[Packet Error] c Is NULL "});

    // A store that holds closes only has no open column.
    auto closes = MakeStore({{1, 1, 1, 1, 5, 1}}, PST_CLOSE);
    calculator.InitErrorLists();
    calculator.SetPacketMemory(closes.get(), 0);
    calculator.m_nDataCount = 1;
    calculator.SetCalcInfoFormular("c+o");
    calculator.Calculate(DPT_WHOLE, -1, 0);
    // c is found in this store, so the list holds just the one error, for o.
    EXPECT_EQ(Errors(calculator), QStringList{"[Packet Error] o Is Not Found "});
}

TEST(NameClasses, UserFunctionsAreFilesInTheFunctionFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("Logic/Function"));
    // The file carries the bare function name, while the stored name adds the parameter list. The
    // formula refers to the argument by that parameter, a.
    const QString file = root.path() + "/Logic/Function/MyFunc.bic";
    CDBSubFUNCT function;
    function.m_name = "MyFunc(a)";
    function.m_formula = "a+1";
    ASSERT_TRUE(WriteArchiveFile(file, function));

    CalculatorOnDailyBars run;
    EXPECT_EQ(Errors(run.calculator).size(), 0);
    run.Run("myfunc(c)");
    EXPECT_EQ(Errors(run.calculator), QStringList{"[Syntax Error] Unknown Keyword myfunc"}); // no folder set

    run.calculator.InitErrorLists();
    run.calculator.SetPathChtSys(root.path());
    EXPECT_EQ(run.calculator.IsBasicFunc(u"myfunc"), 1); // the name as written, matched without case
    EXPECT_EQ(run.calculator.IsBasicFunc(u"other"), 0);
    // a takes the series c, so each close goes up by 1: 13 becomes 14.
    EXPECT_EQ(Computed(run.Run("myfunc(c)")), (Values{14, 15, 13, 16, 18, 17}));
    EXPECT_TRUE(Errors(run.calculator).isEmpty());
    run.calculator.InitErrorLists();
    run.Run("myfunc=1");
    EXPECT_EQ(Errors(run.calculator), QStringList{"[Assign Error]myfunc명은 할당변수로 사용할수 없습니다"});

    // Removed between two calculations: the next calculation no longer finds it.
    ASSERT_TRUE(QFile::remove(file));
    // Any formula will do. The run has to come between the removal and the query, as the set of
    // known functions is brought up to date by a calculation.
    run.Run("1");
    EXPECT_EQ(run.calculator.IsBasicFunc(u"myfunc"), 0);
}

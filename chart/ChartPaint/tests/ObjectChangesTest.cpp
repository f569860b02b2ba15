// Chart objects changed from property records: which object a record reaches, what it
// rewrites, the pane's block rules, the removal of the volume object with its block, and a
// strategy's settings read back for its dialog.
#include "PaneFixture.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives chart objects through property records and checks which object took a change and what was
// rewritten on it. Small builders make the records and give objects their lines. The tests on one
// block call its change methods directly, and the pane tests go through the calls that first pick
// a block. A change names its target by a position among objects of the fitting kind, and the
// record's name, or a compared item's code, has to agree as well. Strategy settings are also read
// back from the pane, so both directions are compared against the same record.
CProperty_INDICA::CProperty_INDICA_SubDB Line(const char* name, COLORREF colour, int drawType = 0)
{
    CProperty_INDICA::CProperty_INDICA_SubDB line;
    line.m_lineName = QString::fromUtf8(name);
    line.m_color = colour;
    line.m_style = 0;
    line.m_weight = 2;
    line.m_drawType = drawType;
    line.m_subType5 = 55;
    return line;
}

// Builds a record with a logic name and values only. Every parameter gets the same name, "Period",
// and type 0, so a title holding %Period% can be expanded from it. Lines, signal, base lines and
// bindings are left for the test to add.
std::unique_ptr<CProperty_INDICA> Indicator(const char* name, std::initializer_list<double> params = {})
{
    auto record = std::make_unique<CProperty_INDICA>();
    record->m_logicName = QString::fromUtf8(name);
    for (double value : params)
        record->m_params.append({QStringLiteral("Period"), 0, value});
    return record;
}

// Sets name, type and value only; the range fields keep whatever a fresh tagFuctionParam holds.
tagFuctionParam Param(const char* name, int type, double value)
{
    tagFuctionParam param;
    param.strName = QString::fromUtf8(name);
    param.nType = type;
    param.dValue = value;
    return param;
}

// Appends lines named line0, line1 and so on, and hands back the pointer it was given, so it can
// wrap the fixture's Add call. Tests pick the count to suit the object: four for a strategy, three
// for the moving average.
CObjectIndex* WithElements(CObjectIndex* object, int count)
{
    for (int i = 0; i < count; ++i)
        object->AddObjElement(QStringLiteral("line%1").arg(i), PST_CLOSE);
    return object;
}

// GoogleTest builds a new instance for each TEST_F, so objects added by one test are not there in
// the next.
class ObjectChanges : public ::testing::Test {
protected:
    PaneFixture f{1};
    // A reference into f, so it has to be declared after it: members are initialised in
    // declaration order.
    CDrawBlock& block = f.Block(0);
};

TEST_F(ObjectChanges, IndicatorChangesReachTheNthObjectOfTheirKindsByName)
{
    // Indicators count objects of kinds 2, 3, 4 and 6 and news notices; fills are not counted.
    CObjectIndex* macd = WithElements(f.Add(0, OBJECT_KIND_INDICATOR, 2, "MACD"), 1);
    // Shares its name with two later objects and sits before them. If fills were counted, position
    // 1 would land here and the compared item would move to 2; as it is, the positions are MACD 0,
    // compared 1, RSI 2, News 3.
    WithElements(f.Add(0, OBJECT_KIND_FILL, 2, "RSI"), 1);
    CObjectIndex* compared = WithElements(f.Add(0, OBJECT_KIND_COMPARE, 5, "RSI"), 1);
    CObjectIndex* rsi = WithElements(f.Add(0, OBJECT_KIND_INDICATOR, 2, "RSI"), 1);
    CObjectIndex* news = WithElements(f.Add(0, OBJECT_KIND_PRICE, YSCALE_NEWS_NOTICE, "News"), 1);
    // n is the zero-based position among the counted objects, not an index into m_arrObject. A
    // null changed means that no object of the block may take the stamp.
    struct Case {
        int n;
        const char* name;
        int result;
        CObjectIndex* changed;
    };
    const Case cases[] = {
        {0, "MACD", 1, macd},
        {1, "RSI", 1, compared}, // the compared item is the second of the kinds
        {2, "RSI", 1, rsi},
        {3, "News", 1, news},    // any object on the news-notice scale
        {2, "MACD", 0, nullptr}, // the n-th is another: nothing further matches
        {4, "RSI", 0, nullptr},
        {-1, "RSI", 0, nullptr},
        {0, "macd", 0, nullptr}, // case counts
    };
    // Each case writes its own number, so an object changed by an earlier case still carries an
    // older stamp and cannot pass for the one changed now.
    int stamp = 1;
    for (const Case& c : cases) {
        auto record = Indicator(c.name);
        record->m_floatingPoint = stamp;
        EXPECT_EQ(block.ChangeIndicaChartObj(c.n, record.get(), -1), c.result) << c.n << c.name;
        // Walks the whole block, fill included, so a change that reaches a second object fails as
        // well as one that misses its target.
        for (CObjectIndex* object : block.m_arrObject) {
            if (object == c.changed) {
                EXPECT_EQ(object->GetObjFloatingPoint(), stamp) << c.n << c.name;
            } else {
                EXPECT_NE(object->GetObjFloatingPoint(), stamp) << c.n << c.name;
            }
        }
        ++stamp;
    }
}

TEST_F(ObjectChanges, AnIndicatorTakesLinesTitlesSignalParametersBaseLinesAndBindings)
{
    CObjectIndex* rsi = WithElements(f.Add(0, OBJECT_KIND_INDICATOR, 2, "RSI"), 1);
    rsi->SetLogicVarCount(1);
    // The old parameter 14 and the binding "old" differ from what the record brings, so the values
    // read back later show that they were replaced.
    rsi->SetLogicFuncParam(0, Param("Period", 0, 14));
    rsi->AddDataBinding(1, 2, QStringLiteral("old"), QString(), 0);

    auto record = Indicator("RSI", {9});
    // The placeholder is filled from the record's parameter of that name: with the value 9,
    // "RSI(%Period%)" becomes "RSI(9)".
    record->m_lines.append(Line("RSI(%Period%)", 0x123456, 1));
    record->m_signalColor = 0x00FF00;
    record->m_signalPeriod = 7;
    record->m_signalStyle = 2;
    record->m_signalSetting12 = 99; // sub-info 5 of the signal is not changed
    record->m_baseLines.append({0, 30.0, 0, 0x0000FF, 0, 1});
    record->m_baseLines.append({0, 70.0, 0, 0xFF0000, 0, 1});
    record->m_bindings.append({3, 4, QStringLiteral("new"), QStringLiteral("x"), 5});

    ASSERT_EQ(block.ChangeIndicaChartObj(0, record.get(), -1), 1);
    const CObjectElement* line = rsi->GetObjElement(0);
    EXPECT_EQ(line->GetElmLogicName(), QStringLiteral("RSI(9)"));
    EXPECT_EQ(line->GetLineColor(), COLORREF(0x123456));
    EXPECT_EQ(line->GetElmIndicaType(), 1);
    EXPECT_EQ(line->GetSubInfo5(), 55);
    // The signal line is held apart from the numbered elements; WithElements made one ordinary
    // line, and the signal is reached through its own getter.
    const CObjectElement* signal = rsi->GetObjSigElement();
    ASSERT_NE(signal, nullptr);
    EXPECT_EQ(signal->GetElmLogicName(), QStringLiteral("Signal"));
    EXPECT_EQ(signal->GetLineColor(), COLORREF(0x00FF00));
    EXPECT_EQ(signal->GetSignalPeriod(), 7);
    EXPECT_EQ(signal->GetLineStyle(), 2);
    EXPECT_EQ(signal->GetSubInfo5(), 0);
    EXPECT_EQ(rsi->GetLogicFuncParam(0).dValue, 9.0);
    // The record's entry carries a name, a type and a value but no range, so the start reads back
    // as DBL_MAX and not as a usable number.
    EXPECT_EQ(rsi->GetLogicFuncParam(0).dStart, DBL_MAX);
    ASSERT_EQ(rsi->GetLogicBaseCount(), 2);
    EXPECT_EQ(rsi->GetLogicBaseParam(1).dValue, 70.0);
    ASSERT_EQ(rsi->GetDataBindingCount(), 1);
    EXPECT_EQ(rsi->GetDataBindingInfo(0).strFirst, QStringLiteral("new"));

    // Another parameter count leaves the object's parameters; mode 11 keeps the bindings.
    auto other = Indicator("RSI", {5, 6});
    other->m_lines.append(Line("RSI", 0x654321));
    ASSERT_EQ(block.ChangeIndicaChartObj(0, other.get(), PROPERTY_CHANGE_KEEP_BINDINGS), 1);
    // The record has two parameters against the object's one, so 9 stays and neither 5 nor 6 is
    // taken. The line of the same record is still applied, as its new title shows.
    EXPECT_EQ(rsi->GetLogicVarCount(), 1);
    EXPECT_EQ(rsi->GetLogicFuncParam(0).dValue, 9.0);
    EXPECT_EQ(rsi->GetDataBindingCount(), 1);
    EXPECT_EQ(rsi->GetObjElement(0)->GetElmLogicName(), QStringLiteral("RSI"));
}

TEST_F(ObjectChanges, AMovingAverageFollowsTheRecordsLineCount)
{
    const char* average = "가격이동평균";
    CObjectIndex* object = WithElements(f.Add(0, OBJECT_KIND_INDICATOR, 0, QString::fromUtf8(average)), 3);
    object->SetLogicVarCount(3);
    // Gives the periods 5, 10 and 15, none of which is the 120 looked for in the fourth place
    // later.
    for (int i = 0; i < 3; ++i)
        object->SetLogicFuncParam(i, Param("Period", 0, 5.0 * (i + 1)));

    // Four lines with four periods: four new lines, and the record's periods with them (the
    // emptied object would otherwise keep none).
    auto four = Indicator(average, {5, 20, 60, 120});
    // Colours 1 to 4 tell the lines apart: a fourth element of colour 4 can only come from the
    // record's fourth line.
    for (int i = 0; i < 4; ++i)
        four->m_lines.append(Line("MA", COLORREF(i + 1)));
    ASSERT_EQ(block.ChangeIndicaChartObj(0, four.get(), -1), 1);
    ASSERT_EQ(object->GetObjElementCount(), 4);
    EXPECT_EQ(object->GetObjElement(3)->GetLineColor(), COLORREF(4));
    EXPECT_EQ(object->GetObjElement(3)->GetElmLogicName(), QStringLiteral("MA")); // no title expansion
    ASSERT_EQ(object->GetLogicVarCount(), 4);
    EXPECT_EQ(object->GetLogicFuncParam(3).dValue, 120.0);
    EXPECT_EQ(object->GetObjSigElement(), nullptr);

    // Three lines where the fourth is hidden: the shown lines agree, nothing is rebuilt.
    object->GetObjElement(3)->SetLineStyle(5);
    // Style 5 hides a line, so four elements with one hidden count as three shown. The pointer is
    // kept because an update in place leaves the same element at position 0, and the count stays
    // at four where a rebuild would give three.
    CObjectElement* kept = object->GetObjElement(0);
    auto three = Indicator(average, {5, 20, 60});
    for (int i = 0; i < 3; ++i)
        three->m_lines.append(Line("MA", 0x111111));
    ASSERT_EQ(block.ChangeIndicaChartObj(0, three.get(), -1), 1);
    EXPECT_EQ(object->GetObjElementCount(), 4);
    EXPECT_EQ(object->GetObjElement(0), kept);

    // No line: the object is left without elements.
    auto none = Indicator(average);
    // The result is 0 although the object did change: its elements are gone. A zero from this call
    // therefore does not prove that the object was left as it was.
    EXPECT_EQ(block.ChangeIndicaChartObj(0, none.get(), -1), 0);
    EXPECT_EQ(object->GetObjElementCount(), 0);
}

TEST_F(ObjectChanges, LogicObjectsTakeTheRecordsParametersAndPen)
{
    // Four kinds share one block, yet each is addressed as position 0 below, because each change
    // method counts only objects of its own kind.
    CObjectIndex* fill = WithElements(f.Add(0, OBJECT_KIND_FILL, 2, "Band"), 1);
    CObjectIndex* region = WithElements(f.Add(0, OBJECT_KIND_REGION, -1, "Zone"), 1);
    CObjectIndex* signal = WithElements(f.Add(0, OBJECT_KIND_SIGNAL, -1, "Cross"), 1);
    CObjectIndex* pattern = WithElements(f.Add(0, OBJECT_KIND_PATTERN, -1, "Doji"), 1);
    // Set beforehand to a style the signal record never mentions, so the check after the change
    // can tell a kept style from a rewritten one.
    signal->GetObjElement(0)->SetLineStyle(3);

    CProperty_FILL fillRecord;
    fillRecord.m_logicName = QStringLiteral("Band");
    fillRecord.m_color = 0x010101;
    fillRecord.m_weight = 3;
    fillRecord.m_params.append({QStringLiteral("a"), 1, 2.5});
    fillRecord.m_params.append({QStringLiteral("b"), 0, 4.0});
    EXPECT_EQ(block.ChangeFillChartObj(0, &fillRecord), 1);
    EXPECT_EQ(fill->GetObjElement(0)->GetLineWeight(), 3);
    // The fill was given no parameters beforehand and ends with both of the record's. Here the
    // count follows the record, unlike the indicator above, which kept its own when the counts
    // differed.
    ASSERT_EQ(fill->GetLogicVarCount(), 2);
    EXPECT_EQ(fill->GetLogicFuncParam(1).strName, QStringLiteral("b"));
    EXPECT_EQ(fill->GetLogicFuncParam(0).nType, 1);
    EXPECT_EQ(fill->GetLogicFuncParam(0).dValue, 2.5);

    CProperty_REGION regionRecord;
    regionRecord.m_logicName = QStringLiteral("Zone");
    regionRecord.m_subType2 = 7;
    EXPECT_EQ(block.ChangeRegionChartObj(0, &regionRecord), 1);
    EXPECT_EQ(region->GetObjElement(0)->GetSubInfo2(), 7);
    EXPECT_EQ(region->GetLogicVarCount(), 0);

    // A signal keeps its pen's style.
    CProperty_SIGNAL signalRecord;
    signalRecord.m_logicName = QStringLiteral("Cross");
    signalRecord.m_color = 0x0A0B0C;
    EXPECT_EQ(block.ChangeSignalChartObj(0, &signalRecord), 1);
    EXPECT_EQ(signal->GetObjElement(0)->GetLineColor(), COLORREF(0x0A0B0C));
    EXPECT_EQ(signal->GetObjElement(0)->GetLineStyle(), 3);

    CProperty_PATTERN patternRecord;
    patternRecord.m_logicName = QStringLiteral("Doji");
    patternRecord.m_patternType = 4;
    patternRecord.m_candles.append({1, 2, 3, 4});
    EXPECT_EQ(block.ChangePatternChartObj(0, &patternRecord), 1);
    EXPECT_EQ(pattern->GetObjPatternType(), 4);
    ASSERT_EQ(pattern->GetLogicPatternCount(), 1);
    // The record's four numbers go in as one candle, and the last of them is its close.
    EXPECT_EQ(pattern->GetLogicCandlePT(0).nClose, 4);

    // Another name or a position past the kind changes nothing.
    signalRecord.m_logicName = QStringLiteral("Other");
    EXPECT_EQ(block.ChangeSignalChartObj(0, &signalRecord), 0);
    // The name matches again, so the only reason left for the next call to fail is position 1,
    // where the block has a single pattern.
    patternRecord.m_logicName = QStringLiteral("Doji");
    EXPECT_EQ(block.ChangePatternChartObj(1, &patternRecord), 0);
}

void FillStrategy(CProperty_OPTIMIZE& record, int side)
{
    record.m_logicName = QStringLiteral("Breakout");
    record.m_frequency = side;
    for (int i = 0; i < 4; ++i)
        record.m_lines.append({COLORREF(0x10 + i), i, 10 + i});
    // The value 20 is followed by its range: from 10 to 40 in steps of 5.
    record.m_params.append({QStringLiteral("Period"), 0, 20.0, 10.0, 40.0, 5.0});
    // The exit rules: switch, two thresholds, the unit, the weight (line 4's bar count, line
    // 5's closing time), colour and style.
    record.m_payoffs.append({1, 3.0, 300.0, 0, 0, 0, 0, 0x0000FF, 0}); // stop loss, percent
    record.m_payoffs.append({1, 10.0, 1000.0, 1, 0, 0, 0, 0x00FF00, 1}); // trailing start, price
    record.m_payoffs.append({0, 4.0, 400.0, 0, 0, 0, 0, 0, 0});          // trailing retreat
    record.m_payoffs.append({0, 20.0, 2000.0, 0, 0, 0, 0, 0, 0});        // target
    record.m_payoffs.append({1, 5.0, 500.0, 0, 0, 0, 12, 0, 0});         // within 12 bars
    record.m_payoffs.append({1, 2.0, 200.0, 1, 0, 0, 1450, 0, 0});       // closes at 14:50
}

TEST_F(ObjectChanges, AStrategyTakesItsSideLinesAndExitRulesAndGivesThemBack)
{
    // Added first so that the strategy becomes object 1 of the block, the index selected further
    // down.
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
    CObjectIndex* strategy = WithElements(f.Add(0, OBJECT_KIND_STRATEGY, -1, "Breakout"), 4);
    CProperty_OPTIMIZE record;
    FillStrategy(record, 1);
    ASSERT_EQ(block.ChangeOptimizeChartObj(0, &record), 1);
    // A short-only strategy hides its long lines.
    EXPECT_EQ(strategy->GetObjElement(0)->GetLineStyle(), 5);
    EXPECT_EQ(strategy->GetObjElement(1)->GetLineStyle(), 5);
    EXPECT_NE(strategy->GetObjElement(2)->GetLineStyle(), 5);
    EXPECT_EQ(strategy->GetObjElement(3)->GetLineColor(), COLORREF(0x13));
    EXPECT_EQ(strategy->GetLogicFuncParam(0).dEnd, 40.0);
    ASSERT_EQ(strategy->GetLogicBaseCount(), 6);
    EXPECT_EQ(strategy->GetLogicBaseParam(1).dValue, 1000.0); // the price threshold by its unit
    EXPECT_EQ(strategy->GetLogicBaseParam(2).crColor, COLORREF(0x00FF00)); // line 2 repeats line 1's

    // Read back for the settings dialog, selected or named.
    block.m_nSelObject = 1;
    // A null argument means the selected object, so m_nSelObject has to be set before this call.
    const tagOptimizeTradeInfo info = f.pane.GetOptimizeTradeInfo(nullptr);
    EXPECT_EQ(info.logic.strLogicName, QStringLiteral("Breakout"));
    EXPECT_EQ(info.setup.TradePosition, 1);
    EXPECT_EQ(info.logic.Formula[3].nSubInfo1, 0x13);
    EXPECT_EQ(info.logic.Formula[3].nSubInfo3, 13);
    ASSERT_EQ(info.logic.nParamCount, 1);
    EXPECT_EQ(info.logic.FuncParam[0].dIncrement, 5.0);
    EXPECT_EQ(info.payoff.MaxStoploss, 1);
    EXPECT_EQ(info.payoff.MaxStoploss1, 3.0);
    EXPECT_EQ(info.payoff.MaxProfit_LossType1, 1);
    // Both thresholds of a rule travel with the record, and its unit decides which one applies:
    // the trailing start has unit 1, so its base value is 1000.0 and not 10.0.
    EXPECT_EQ(info.payoff.MaxProfit_Loss12, 1000.0);
    EXPECT_EQ(info.payoff.WithinDataCount, 12);
    // The closing time is one number, hour times 100 plus minute: 1450 splits into 14 and 50.
    EXPECT_EQ(info.payoff.TodayPayOffHour, 14);
    EXPECT_EQ(info.payoff.TodayPayOffMin, 50);
    EXPECT_EQ(info.payoff.TodayProfitLoss2, 200.0);

    // Without a selection: the default record.
    block.m_nSelObject = -1;
    const tagOptimizeTradeInfo none = f.pane.GetOptimizeTradeInfo(nullptr);
    EXPECT_TRUE(none.logic.strLogicName.isEmpty());
    EXPECT_EQ(none.logic.nShowTitle, 1);
    EXPECT_EQ(none.logic.nShowSignalName, 0);
    EXPECT_EQ(none.logic.nParamCount, 0);
    // Passing the object works while nothing is selected; the selection is still -1 here.
    EXPECT_EQ(f.pane.GetOptimizeTradeInfo(strategy).logic.strLogicName, QStringLiteral("Breakout"));
}

TEST(ObjectChangesOfAPane, TheBlockEachChangeGoesTo)
{
    PaneFixture f{3};
    // The price sits in block 1, neither the first nor the last, so a change that reaches the
    // pattern there through index 2 shows that the index did not choose the block.
    f.Block(1).AddBasicChartObj(OBJECT_KIND_PRICE);
    CObjectIndex* pattern = WithElements(f.Add(1, OBJECT_KIND_PATTERN, -1, "Doji"), 1);
    CObjectIndex* strategy2 = WithElements(f.Add(2, OBJECT_KIND_STRATEGY, -1, "Breakout"), 4);
    CObjectIndex* compared = WithElements(f.Add(2, OBJECT_KIND_COMPARE, 5, "Samsung"), 1);
    compared->SetObjCompCode(QStringLiteral("005930"));
    CObjectIndex* market = WithElements(f.Add(0, OBJECT_KIND_MARKET, 6, "Foreign"), 1);

    CProperty_PATTERN patternRecord;
    patternRecord.m_logicName = QStringLiteral("Doji");
    patternRecord.m_patternType = 9;
    // The pattern goes to the price block, but the index must still name a block.
    EXPECT_EQ(f.pane.ChangePatternObjToBlock(5, 0, &patternRecord), 0);
    EXPECT_NE(pattern->GetObjPatternType(), 9);
    EXPECT_EQ(f.pane.ChangePatternObjToBlock(2, 0, &patternRecord), 1);
    EXPECT_EQ(pattern->GetObjPatternType(), 9);

    // A strategy change goes to the given block (the add goes to the price block).
    CProperty_OPTIMIZE strategyRecord;
    FillStrategy(strategyRecord, 0);
    EXPECT_EQ(f.pane.ChangeOptimizeObjToBlock(2, 0, &strategyRecord), 1);
    EXPECT_EQ(strategy2->GetObjElement(2)->GetLineStyle(), 5);
    EXPECT_EQ(f.pane.ChangeOptimizeChartObj(&strategyRecord, -1, 0), 0);

    // The indicator record's kind picks the change: a compared item by its code, market data.
    auto compareRecord = Indicator("whatever");
    compareRecord->m_objectKind = OBJECT_KIND_COMPARE;
    compareRecord->m_compareCode = QStringLiteral("005930");
    compareRecord->m_floatingPoint = 3;
    // Neither the name "whatever" nor position 7 fits the single compared item of this block, so
    // the change can only have found it by its code.
    f.pane.ChangeIndicaObjToBlock(2, 7, compareRecord.get(), -1);
    EXPECT_EQ(compared->GetObjFloatingPoint(), 3);
    auto marketRecord = Indicator("Foreign");
    marketRecord->m_objectKind = OBJECT_KIND_MARKET;
    marketRecord->m_calculationType = 2;
    marketRecord->m_lines.append(Line("", 0x0000AA));
    f.pane.ChangeIndicaObjToBlock(0, 0, marketRecord.get(), -1);
    EXPECT_EQ(market->GetObjFillDataType(), 2);
    EXPECT_EQ(market->GetObjElement(0)->GetLineColor(), COLORREF(0x0000AA));
    // Block 9 does not exist in this pane, so the compared item's matching code does not help.
    EXPECT_EQ(f.pane.ChangeCompareANALObj(compareRecord.get(), 9, 0), 0);

    // A pane of special charts changes none of them yet.
    f.pane.SetAnalysisChart(1);
    // The same call returned 1 before the switch. The refusal is -1 here but 0 from the compare
    // call below, so a caller that only tests for non-zero would take this one for a change.
    EXPECT_EQ(f.pane.ChangePatternObjToBlock(2, 0, &patternRecord), -1);
    EXPECT_EQ(f.pane.ChangeCompareChartObj(compareRecord.get(), 2, 0, -1), 0);
}

TEST(ObjectChangesOfAPane, TheVolumeObjectGoesWithItsBlock)
{
    PaneFixture f{3};
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
    f.Block(1).AddBasicChartObj(OBJECT_KIND_VOLUME);
    f.Block(2).AddBasicChartObj(OBJECT_KIND_VOLUME);
    // Kept to tell the two volume blocks apart: after the first goes, this one moves from index 2
    // to index 1.
    CDrawBlock* last = f.pane.GetDrawBlock(2);

    f.pane.DeleteBasicChartObj(OBJECT_KIND_PRICE); // a pane keeps its price
    EXPECT_EQ(f.pane.GetBlockCount(), 3);
    f.pane.DeleteBasicChartObj(OBJECT_KIND_VOLUME);
    ASSERT_EQ(f.pane.GetBlockCount(), 2);
    EXPECT_EQ(f.pane.GetDrawBlock(1), last); // the first block with a volume went
    // Each call removes one volume object together with its block, so a second call is needed for
    // the second volume.
    f.pane.DeleteBasicChartObj(OBJECT_KIND_VOLUME);
    f.pane.DeleteBasicChartObj(OBJECT_KIND_VOLUME); // none left: nothing
    ASSERT_EQ(f.pane.GetBlockCount(), 1);
    EXPECT_EQ(f.Block(0).GetVolumeObjIndex(), -1);
    EXPECT_NE(f.Block(0).GetPriceObject(), nullptr);
}

} // namespace

// Logic objects: fills, regions, signals, patterns and strategies from their records, the
// formula manager's objects and the optimizer's results.
#include "LogicFolderFixture.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubREGION.h"
#include "FormulaCalc/OptimizeRecords.h"

#include <memory>

namespace {

// The fixture adds the definition files that the tests share and a shortcut to block 0, the only
// block they use. Tests write a definition, hand a record or result to the block's add methods and
// then inspect the newest object. The file has to be on disk before the add, because its formulas
// and variables are read while the object is made. The block is addressed directly, not through
// the pane's record methods.
class LogicObjects : public LogicFolderFixture {
protected:
    // Writes Band.fll into the system folder, so a record finds it only under the logic name Band.
    // The order of the variables counts: the tests read them back by index.
    void DefineFill(const QList<CDBSubINDICA_VAR>& variables)
    {
        CDBSubFILL fill;
        fill.m_upperFormula = QStringLiteral("ma(c, Period)");
        fill.m_variables = variables;
        WriteDefinition(sys.path() + "/Logic/Fill/Band.fll", fill);
    }
    // Writes Cross.opt with one rule for each kind from 0 to 3, which become the strategy's four
    // lines in that order. Its only variable starts at 5.0, so any other value found on an object
    // came from the record.
    void DefineStrategy()
    {
        CDBSubOPTIMIZE strategy;
        for (int kind = 0; kind < 4; ++kind) {
            CDBSubOPTIMIZE_ELM rule;
            rule.m_kind = kind;
            rule.m_formula = QStringLiteral("cross(c, ma(c, 5))");
            strategy.m_rules.append(rule);
        }
        strategy.m_variables.append(CDBSubOPTIMIZE_VAR{QStringLiteral("Period"), 0, 5.0, 1.0, 10.0, 1.0});
        WriteDefinition(sys.path() + "/Logic/Optimize/Cross.opt", strategy);
    }
    CDrawBlock& block() { return f.Block(0); }
};

// The record's parameters override the definition's only when both hold the same number. The
// definition here has two, Period 20.0 in slot 0 and Method 0.0 in slot 1.
TEST_F(LogicObjects, RecordParametersReplaceTheDefinitionsWhenTheCountsAgree)
{
    DefineFill({{"Period", 0, 20.0}, {"Method", 2, 0.0}});
    struct Case {
        const char* name;
        QList<CProperty_FORMULA_Param> params;
        double period, method;
    };
    // The last two columns are the values expected in slots 0 and 1. With the names swapped, slot
    // 0 takes Method's 10.0 and slot 1 takes Period's 3.0. That 10.0 is not turned into 2.0,
    // although its record entry has type 2, so the range check does not follow the record's type.
    // With Other in place of Period, slot 0 stays at 20.0 while slot 1 still takes 4.0.
    const Case cases[] = {
        {"a method outside 0-9 is the simple average", {{"Period", 0, 10.0}, {"Method", 2, 12.0}}, 10.0, 2.0},
        {"method 9 stays", {{"Period", 0, 10.0}, {"Method", 2, 9.0}}, 10.0, 9.0},
        {"a negative method", {{"Period", 0, 10.0}, {"Method", 2, -1.0}}, 10.0, 2.0},
        {"no value is no method either", {{"Period", 0, 10.0}, {"Method", 2, DBL_MAX}}, 10.0, 2.0},
        {"another count keeps the definition", {{"Period", 0, 10.0}}, 20.0, 0.0},
        // Parameters go by position once the record names them.
        {"names in another order", {{"Method", 2, 10.0}, {"Period", 0, 3.0}}, 10.0, 3.0},
        {"an unnamed parameter keeps its value", {{"Other", 0, 10.0}, {"Method", 2, 4.0}}, 20.0, 4.0},
    };
    for (const Case& c : cases) {
        auto record = std::make_unique<CProperty_FILL>();
        record->m_logicName = QStringLiteral("Band");
        // Setting a list position marks the record as made from saved settings. Without it the
        // record's parameters and colour are ignored, as the next test shows.
        record->m_listPosition = 0;
        // The two options differ so that a mix-up would show: the first comes back as the floating
        // point setting 3, the second as the value scale 2.
        record->m_fillOption1 = 3;
        record->m_fillOption2 = 2;
        record->m_color = 0x123456;
        record->m_params = c.params;
        ASSERT_EQ(block().AddFillChartObj(record.get()), 1) << c.name;
        // Nothing clears the block between cases, so the objects pile up and only the last one
        // belongs to this case.
        const CObjectIndex* o = block().m_arrObject.last();
        EXPECT_EQ(o->GetObjTypeName(), QStringLiteral("FillObject")) << c.name;
        EXPECT_EQ(o->GetObjYScaleType(), 2) << c.name;
        EXPECT_EQ(o->GetObjFloatingPoint(), 3) << c.name;
        EXPECT_EQ(o->GetObjElement(0)->GetLineColor(), 0x123456u) << c.name;
        // The count stays 2 even for the record with a single parameter, and the check guards the
        // two indexed reads below.
        ASSERT_EQ(o->GetLogicVarCount(), 2) << c.name;
        EXPECT_EQ(o->GetLogicFuncParam(0).dValue, c.period) << c.name;
        EXPECT_EQ(o->GetLogicFuncParam(1).dValue, c.method) << c.name;
    }
}

TEST_F(LogicObjects, RecordsWithoutSettingsOrDefinitions)
{
    // Not made from saved settings: the definition as loaded.
    DefineFill({{"Period", 0, 20.0}});
    // No list position is set here. The counts agree, one and one, so the missing position alone
    // makes the 10.0 lose to the definition's 20.0.
    auto fill = std::make_unique<CProperty_FILL>();
    fill->m_logicName = QStringLiteral("Band");
    fill->m_color = 0x123456;
    fill->m_params = {{"Period", 0, 10.0}};
    block().AddFillChartObj(fill.get());
    EXPECT_EQ(block().m_arrObject.last()->GetLogicFuncParam(0).dValue, 20.0);
    EXPECT_NE(block().m_arrObject.last()->GetObjElement(0)->GetLineColor(), 0x123456u);

    // Without a definition: one empty element styled from the record.
    auto region = std::make_unique<CProperty_REGION>();
    // No region file of this name is written, yet the block's add still succeeds; a missing
    // definition does not stop it.
    region->m_logicName = QStringLiteral("Nowhere");
    region->m_listPosition = 0;
    region->m_color = 0x00FF00;
    region->m_style = 2;
    ASSERT_EQ(block().AddRegionChartObj(region.get()), 1);
    const CObjectIndex* o = block().m_arrObject.last();
    EXPECT_EQ(o->GetObjTypeName(), QStringLiteral("RegionObject"));
    ASSERT_EQ(o->GetObjElementCount(), 1);
    EXPECT_EQ(o->GetObjElement(0)->GetLineColor(), 0x00FF00u);
    EXPECT_EQ(o->GetObjElement(0)->GetLineStyle(), 2);

    // A signal keeps its pen; the pane's one-tick side goes back into the record.
    f.pane.Set1TickBSImpType(FXBS_SELL);
    // The side has to be set on the pane before the add, which copies it into both the record and
    // the new object.
    auto signal = std::make_unique<CProperty_SIGNAL>();
    signal->m_logicName = QStringLiteral("Cross");
    signal->m_listPosition = 0;
    signal->m_color = 0x0000FF;
    block().AddSignalChartObj(signal.get());
    // The pointer is fetched again after each add, otherwise the checks would still look at the
    // previous object.
    o = block().m_arrObject.last();
    EXPECT_EQ(o->GetObjElement(0)->GetLineColor(), 0x0000FFu);
    EXPECT_EQ(o->GetObjElement(0)->GetLineStyle(), 0);
    EXPECT_EQ(signal->m_fxBuySellType, int(FXBS_SELL));
    EXPECT_EQ(o->Get1TickBSImpType(), FXBS_SELL);

    // A pattern keeps the record's candles and parameters.
    auto pattern = std::make_unique<CProperty_PATTERN>();
    pattern->m_logicName = QStringLiteral("망치형");
    pattern->m_listPosition = 0;
    pattern->m_patternType = 2;
    pattern->m_candles.resize(12);
    // The value sits in candle 1 rather than 0 so that a shifted index would show. It comes back
    // as that candle's close.
    pattern->m_candles[1].m_candleValue4 = 40;
    // The type 2 value 12.0 is expected back unchanged: the 0 to 9 limit that a fill applies to
    // its method does not apply to a pattern.
    pattern->m_params = {{"a", 2, 12.0}, {"b", 0, 3.0}};
    block().AddPatternChartObj(pattern.get());
    o = block().m_arrObject.last();
    EXPECT_EQ(o->GetObjPatternType(), 2);
    EXPECT_EQ(o->GetLogicPatternCount(), LOGIC_PATTERN_ROOM);
    EXPECT_EQ(o->GetLogicCandlePT(1).nClose, 40);
    ASSERT_EQ(o->GetLogicVarCount(), 2);
    EXPECT_EQ(o->GetLogicFuncParam(0).nType, 2);
    EXPECT_EQ(o->GetLogicFuncParam(0).dValue, 12.0);
}

TEST_F(LogicObjects, AStrategyRecordHidesTheLinesOfTheOtherSide)
{
    DefineStrategy();
    struct Case {
        int side;
        std::array<int, 4> styles;
    };
    for (const Case& c : {Case{0, {0, 0, 5, 5}}, Case{1, {5, 5, 0, 0}}}) {
        auto record = std::make_unique<CProperty_OPTIMIZE>();
        record->m_logicName = QStringLiteral("Cross");
        record->m_strategyOption3 = 0;
        // The trade side travels in the frequency field and is read back through GetObjFrequncy.
        record->m_frequency = c.side;
        record->m_typeName = QStringLiteral("OptimizeObject");
        for (int i = 0; i < 4; ++i)
            record->m_lines.append({COLORREF(0x10 + i), i, i + 1});
        // One parameter matches the definition's one variable, so 8.0 replaces its 5.0 and the
        // range end becomes 20.0.
        record->m_params.append({QStringLiteral("Period"), 0, 8.0, 2.0, 20.0, 2.0});
        record->m_payoffs.resize(6);
        // The fourth value of a row selects which of the two amounts before it is used. Row 0 is
        // 0, 1.0, 100.0, 0 and gives 1.0; row 1 is 1, 2.0, 101.0, 1 and gives 101.0.
        for (int i = 0; i < 6; ++i)
            record->m_payoffs[i] = {i, 1.0 + i, 100.0 + i, i % 2, 0.0, 0.0, 3, 0x20 + i, i};
        ASSERT_EQ(block().AddOptimizeChartObj(record.get()), 1) << c.side;
        const CObjectIndex* o = block().m_arrObject.last();
        EXPECT_EQ(o->GetObjYScaleType(), -1) << c.side;
        EXPECT_EQ(o->GetObjFrequncy(), c.side) << c.side;
        ASSERT_EQ(o->GetObjElementCount(), 4) << c.side;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(o->GetObjElement(i)->GetLineStyle(), c.styles[i]) << c.side << " line " << i;
            EXPECT_EQ(o->GetObjElement(i)->GetLineColor(), COLORREF(0x10 + i)) << c.side;
        }
        const tagFuctionParam period = o->GetLogicFuncParam(0);
        EXPECT_EQ(period.dValue, 8.0);
        EXPECT_EQ(period.dEnd, 20.0);
        ASSERT_EQ(o->GetLogicBaseCount(), 6);
        EXPECT_EQ(o->GetLogicBaseParam(0).dValue, 1.0);   // selector 0: the first value
        EXPECT_EQ(o->GetLogicBaseParam(1).dValue, 101.0); // selector 1: the second
        EXPECT_EQ(o->GetLogicBaseParam(2).crColor, COLORREF(0x21)); // line 2 repeats line 1's
        EXPECT_EQ(o->GetLogicBaseParam(3).nWeight, 1);
        EXPECT_EQ(o->GetLogicBaseParam(4).nWeight, 3);
    }
}

TEST_F(LogicObjects, OptimizerResults)
{
    auto result = std::make_unique<tagOptimizeSymbolInd>();
    result->strLogicName = QStringLiteral("FromResult");
    result->nParamCount = 12; // more than the room
    for (int k = 0; k < 4; ++k) {
        result->Formula[k].strFormula = QStringLiteral("f%1").arg(k);
        result->Formula[k].nSubInfo1 = 0x100 + k;
    }
    // Side 1 hides the first two lines, the same rule as for a strategy record.
    result->Setup.TradePosition = 1;
    // Set before the adds, because the cumulative profit line in mode 1 takes the block's text
    // colour.
    f.pane.SetBlockTextColor(0x333333);
    struct Case {
        const char* name;
        const char* logic;
    };
    // Mode 0 replaces the block's strategy.
    for (const Case c : {Case{"Cross(5,20)", "Cross"}, Case{"(5,20)", "FromResult"}, Case{"Plain", "FromResult"}}) {
        block().AddLogicOptimizeObj(QString::fromUtf8(c.name), result.get(), 0);
        // The count stays at 1 through all three passes, which proves the replacement.
        ASSERT_EQ(block().GetKindObjCount(OBJECT_KIND_STRATEGY, YSCALE_ANY), 1) << c.name;
        const CObjectIndex* o = block().m_arrObject.last();
        EXPECT_EQ(o->GetObjLogicName(), QString::fromUtf8(c.logic)) << c.name;
    }
    const CObjectIndex* o = block().m_arrObject.last();
    EXPECT_EQ(o->GetObjYScaleType(), -1);
    EXPECT_EQ(o->GetLogicVarCount(), LOGIC_PARAM_ROOM);
    const char* names[] = {"매수진입", "매수청산", "매도진입", "매도청산"};
    ASSERT_EQ(o->GetObjElementCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(o->GetObjElement(i)->GetElmLogicName(), QString::fromUtf8(names[i]));
        EXPECT_EQ(o->GetObjLogicFormular(i), QStringLiteral("f%1").arg(i));
        EXPECT_EQ(o->GetObjElement(i)->GetLineStyle(), i < 2 ? 5 : 0); // trade side 1
    }
    EXPECT_EQ(o->GetOptimizeConfig().TradePosition, 1);

    // Mode 1 adds the profit lines beside it.
    block().AddLogicOptimizeObj(QStringLiteral("Cross"), result.get(), 1);
    // The strategy from mode 0 is still there, and the profit object has a value scale of its own,
    // 16 instead of -1.
    EXPECT_EQ(block().GetKindObjCount(OBJECT_KIND_STRATEGY, YSCALE_ANY), 2);
    o = block().m_arrObject.last();
    EXPECT_EQ(o->GetObjYScaleType(), 16);
    ASSERT_EQ(o->GetObjElementCount(), 2);
    EXPECT_EQ(o->GetObjElement(0)->GetElmLogicName(), QStringLiteral("누적손익"));
    EXPECT_EQ(o->GetObjElement(1)->GetElmLogicName(), QStringLiteral("거래손익"));
    EXPECT_EQ(o->GetObjElement(0)->GetLineColor(), 0x333333u);
    EXPECT_EQ(o->GetObjElement(1)->GetElmIndicaType(), 2);
    EXPECT_EQ(o->GetObjElement(1)->GetSubInfo1(), 0x0000FF);
}

TEST_F(LogicObjects, FormulaManagerObjects)
{
    DefineFill({{"Period", 0, 20.0}});
    block().AddLogicObj(OBJECT_KIND_FILL, QStringLiteral("Band"), 1, 0, 1, 0);
    EXPECT_TRUE(block().m_arrObject.isEmpty()); // observed objects are kept apart
    ASSERT_EQ(block().m_arrObserveObject.size(), 1);
    EXPECT_EQ(block().m_arrObserveObject.last()->IsObserveIndex(), 1);
    // The definition sets only an upper formula, but a fill still gets two elements.
    EXPECT_EQ(block().m_arrObserveObject.last()->GetObjElementCount(), 2);
    // This overload takes the pattern category, which becomes the object's pattern type. No
    // pattern file is written for it.
    block().AddLogicObj(OBJECT_KIND_PATTERN, ENPatternCateType(3), QStringLiteral("망치형"), 0, 0, 0);
    ASSERT_EQ(block().m_arrObject.size(), 1);
    EXPECT_EQ(block().m_arrObject.last()->GetObjPatternType(), 3);
    EXPECT_EQ(block().m_arrObject.last()->GetObjTypeName(), QStringLiteral("PatternObject"));

    // The host's parameter count never passes the ten a descriptor holds.
    std::array<tagFuctionParam, 16> params{};
    for (int i = 0; i < 16; ++i)
        params[i].dValue = i;
    struct Case {
        int count, kept;
    };
    // A count of 16 is cut to 10 and -2 becomes 0. The array has 16 entries, so even the largest
    // count stays inside it. A count of 10 is kept although the definition has one variable: the
    // host's count decides, not the file's.
    for (const Case c : {Case{1, 1}, Case{10, 10}, Case{16, 10}, Case{-2, 0}}) {
        ASSERT_EQ(block().AddFMChartObjectIndex(QStringLiteral("Band"), OBJECT_KIND_FILL, 7, YSCALE_ANY, 1, 0xFF, 1, 2, 2,
                                                c.count, params.data()),
                  1)
            << c.count;
        const CObjectIndex* o = block().m_arrObject.last();
        EXPECT_EQ(o->GetLogicVarCount(), c.kept) << c.count;
        // The call passes YSCALE_ANY, yet the object ends up with the concrete scale 4.
        EXPECT_EQ(o->GetObjYScaleType(), 4) << c.count;
        EXPECT_EQ(o->GetCalcObj_Type(), 7) << c.count;
        EXPECT_EQ(o->GetObjElement(0)->GetLineColor(), 0xFFu) << c.count;
    }
    // A definition without elements has nothing to style.
    EXPECT_EQ(block().AddFMChartObjectIndex(QStringLiteral("Nowhere"), OBJECT_KIND_FILL, 7, YSCALE_ANY, 1, 0xFF, 1, 2, 2,
                                            1, params.data()),
              0);
}

} // namespace

// Indicators on a special chart made from their records: the moving averages' parameters
// merged by type with the price-field selector put first, other indicators' lines checked
// against their definition and named with the parameter values, the signal line of a
// one-line indicator, and the parameters merged by position.
#include "LogicFolderFixture.h"

#include "pane/CalcBlock.h"

#include "ChartDialogs/PropertyINDICA.h"
#include "ChartKernel/DBSubINDICA.h"

#include <memory>

namespace {

// Adds indicator records to one calc block and checks the objects that come out. A test first
// gives definitions through Define, then builds a record with Record, hands it to the block
// through Added and reads the resulting object: its parameters as text through Params, then its
// element names, pens, signal line and base lines. The definition has to be in place before a
// record naming it is added, because the record's lines and parameters are matched against it.
// Objects pile up in the block during a test, so Added compares the object count before and after
// the call instead of expecting a fixed size.
class SpecialObjectsIndica : public LogicFolderFixture {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use block without
    // checking it again.
    void SetUp() override
    {
        LogicFolderFixture::SetUp();
        block = f.pane.CreateCalcBlock(0, 0);
        ASSERT_TRUE(block);
    }
    void Define(const QString& name, const QStringList& lines, const QList<CDBSubINDICA_VAR>& variables)
    {
        DefineIndicator(name, lines, variables);
    }
    // Callers pass the result on as a temporary, so the record is gone once that statement ends;
    // the checks that follow can only look at the object made from it.
    static std::unique_ptr<CProperty_INDICA> Record(const QString& name, const QStringList& lines,
                                                    const QList<CProperty_FORMULA_Param>& params)
    {
        auto record = std::make_unique<CProperty_INDICA>();
        record->m_logicName = name;
        record->m_yScaleType = 0;
        // The tests read these values back: 9 and 0x00AA00 from the signal element, 4 and 2.5 from
        // GetCalcObj_Type and GetCalcObj_Value.
        record->m_signalPeriod = 9;
        record->m_signalColor = 0x00AA00;
        record->m_calculationType = 4;
        record->m_calculationValue2 = 2.5;
        for (int i = 0; i < lines.size(); ++i) {
            CProperty_INDICA::CProperty_INDICA_SubDB line;
            line.m_lineName = lines.at(i);
            // Gives the lines different colours, 0x0000FF for the first and 0x000100 for the
            // second, so element 0 can be recognised as the first line.
            line.m_color = 0x0000FF + i;
            line.m_weight = 2;
            record->m_lines.append(line);
        }
        record->m_params = params;
        CProperty_INDICA::CProperty_INDICA_Basis base;
        base.m_value = 30.0;
        record->m_baseLines = {base};
        return record;
    }
    // Returns the object the call appended, or null when the block refused the record. The pointer
    // is borrowed; the block keeps the object.
    CObjectIndex* Added(const std::unique_ptr<CProperty_INDICA>& record)
    {
        const int before = int(block->m_arrObject.size());
        block->AddIndicaCalcObj(record.get());
        return block->m_arrObject.size() > before ? block->m_arrObject.last() : nullptr;
    }
    // Joins type and value in parameter order, so one string comparison covers count, order, types
    // and values: a field selector of 0 followed by a period of 20 reads "3:0 0:20". Whole doubles
    // print without decimals.
    static QString Params(const CObjectIndex& object)
    {
        QStringList out;
        for (int i = 0; i < object.GetLogicVarCount(); ++i)
            out << QStringLiteral("%1:%2").arg(object.GetLogicFuncParam(i).nType).arg(object.GetLogicFuncParam(i).dValue);
        return out.join(QLatin1Char(' '));
    }

    CCalcBlock* block = nullptr;
};

// A parameter of type 3 is the price-field selector. In the ribbon row without a given field the
// selector comes out as 0, not as the 1 of the definition, while a period that is not given keeps
// the definition's 5. In the last row both results are of type 0 and both take the first given
// value, so 30 never shows up.
TEST_F(SpecialObjectsIndica, MovingAveragesMergeByTypeAndPutThePriceFieldFirst)
{
    Define(QStringLiteral("가격이동평균"), {"MA"}, {{"Period", 0, 5.0}});
    Define(QStringLiteral("거래량이동평균"), {"MA"}, {{"Period", 0, 5.0}});
    Define(QStringLiteral("이평그물지표"), {"MA"}, {{"Field", 3, 1.0}, {"Period", 0, 5.0}});
    struct Case {
        const char* name;
        QStringList lines;
        QList<CProperty_FORMULA_Param> params;
        const char* expected; // type:value of each parameter
    };
    const Case cases[] = {
        {"a price average of its period", {"MA20"}, {{"", 0, 20.0}}, "3:0 0:20"},
        {"a volume average keeps its one parameter", {"MA20"}, {{"", 0, 20.0}}, "0:20"},
        // More defined than given: each defined parameter takes the given value of its type.
        {"a ribbon over a field and a period", {"A", "B"}, {{"", 0, 60.0}}, "3:0 0:60"},
        {"a ribbon with its field given", {"A"}, {{"", 3, 2.0}}, "3:2 0:5"},
        // More given than defined: only the given values below the defined count are matched.
        {"a price average of two periods", {"A", "B"}, {{"", 0, 10.0}, {"", 0, 30.0}}, "0:10 0:10"},
    };
    // Runs parallel to cases: row i is added under names[i], so a row added to one array needs its
    // partner at the same place in the other.
    const char* names[] = {"가격이동평균", "거래량이동평균", "이평그물지표", "이평그물지표", "가격이동평균"};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        CObjectIndex* object = Added(Record(QString::fromUtf8(names[i]), c.lines, c.params));
        ASSERT_TRUE(object) << c.name;
        EXPECT_EQ(Params(*object), QString::fromLatin1(c.expected)) << c.name;
        // The record's lines, named as given (no parameter tokens on this path).
        ASSERT_EQ(object->GetObjElementCount(), c.lines.size()) << c.name;
        EXPECT_EQ(object->GetObjElement(0)->GetElmLogicName(), c.lines.first()) << c.name;
        EXPECT_EQ(object->GetObjElement(0)->GetLineColor(), 0x0000FFu) << c.name;
        EXPECT_EQ(object->GetObjTypeName(), QStringLiteral("IndicatorObject")) << c.name;
    }
    // A moving average without lines adds nothing.
    EXPECT_EQ(Added(Record(QStringLiteral("가격이동평균"), {}, {{"", 0, 20.0}})), nullptr);
}

TEST_F(SpecialObjectsIndica, LinesMustBeTheDefinitionsAndTakeTheParameterValues)
{
    // The variable is "period" but the token is %Period%, so the expected K(9) also requires names
    // to match regardless of case. The record's parameters have empty names; the name can only
    // come from the definition and the value from the record.
    Define("Stoch", {"K(%Period%)"}, {{"period", 0, 14.0}});
    // In "Up %Period%%%" the token becomes 20 and the remaining %% becomes one percent sign,
    // giving "Up 20%". A value of type 0 is written whole, one of type 1 with two decimals, so 1.5
    // gives "Down(1.50)".
    Define("Band", {"Up %Period%%%", "Down(%Width%)"}, {{"Period", 0, 20.0}, {"Width", 1, 2.0}});
    struct Case {
        const char* logic;
        QStringList lines;
        QList<CProperty_FORMULA_Param> params;
        QStringList names; // empty: nothing added
    };
    const Case cases[] = {
        {"Stoch", {"K(%Period%)"}, {{"", 0, 9.0}}, {"K(9)"}},
        {"Band", {"Up %Period%%%", "Down(%Width%)"}, {{"", 0, 20.0}, {"", 1, 1.5}}, {"Up 20%", "Down(1.50)"}},
        {"Band", {"Up %Period%%%"}, {{"", 0, 20.0}}, {}},               // fewer lines than defined
        {"Stoch", {"K", "D"}, {{"", 0, 9.0}}, {}},                        // more lines than defined
        {"Unknown", {"X"}, {}, {}},                                    // no definition
    };
    for (const Case& c : cases) {
        CObjectIndex* object = Added(Record(QString::fromLatin1(c.logic), c.lines, c.params));
        if (c.names.isEmpty()) {
            EXPECT_EQ(object, nullptr) << c.logic << " " << c.lines.size();
            continue;
        }
        ASSERT_TRUE(object) << c.logic;
        QStringList names;
        for (int i = 0; i < object->GetObjElementCount(); ++i)
            names << object->GetObjElement(i)->GetElmLogicName();
        EXPECT_EQ(names, c.names) << c.logic;
        // The record's pen over the definition's.
        EXPECT_EQ(object->GetObjElement(0)->GetLineColor(), 0x0000FFu) << c.logic;
        EXPECT_EQ(object->GetObjElement(0)->GetLineWeight(), 2) << c.logic;
        EXPECT_EQ(object->GetCalcObj_Type(), 4) << c.logic;
        EXPECT_EQ(object->GetCalcObj_Value(), 2.5) << c.logic;
        EXPECT_EQ(object->GetLogicBaseCount(), 1) << c.logic;
        EXPECT_EQ(object->GetLogicBaseParam(0).dValue, 30.0) << c.logic;
    }
}

// Record fills in a signal period of 9 for every row, so the period alone does not bring a signal;
// the number of lines decides. The moving average is defined with one line in both of its rows,
// which shows that the record's lines are counted, not the definition's.
TEST_F(SpecialObjectsIndica, OnlyAOneLineIndicatorGetsASignal)
{
    Define("Stoch", {"K"}, {{"Period", 0, 14.0}});
    Define("MACD", {"MACD", "Osc"}, {{"Short", 0, 12.0}, {"Long", 0, 26.0}});
    Define(QStringLiteral("가격이동평균"), {"MA"}, {{"Period", 0, 5.0}});
    struct Case {
        const char* logic;
        QStringList lines;
        bool signal;
    };
    const Case cases[] = {
        {"Stoch", {"K"}, true},
        {"MACD", {"MACD", "Osc"}, false},
        {"가격이동평균", {"MA5"}, true},
        {"가격이동평균", {"MA5", "MA20"}, false},
    };
    for (const Case& c : cases) {
        CObjectIndex* object = Added(Record(QString::fromUtf8(c.logic), c.lines, {{"", 0, 9.0}}));
        ASSERT_TRUE(object) << c.logic;
        const CObjectElement* signal = object->GetObjSigElement();
        EXPECT_EQ(signal != nullptr, c.signal) << c.logic << " " << c.lines.size();
        // The expectation above does not stop the test on a mismatch, so this also prevents a
        // missing signal from being dereferenced below.
        if (!signal)
            continue;
        EXPECT_EQ(signal->GetElmLogicName(), QStringLiteral("Signal"));
        EXPECT_EQ(signal->GetSignalPeriod(), 9);
        EXPECT_EQ(signal->GetLineColor(), 0x00AA00u);
    }
}

TEST_F(SpecialObjectsIndica, OtherIndicatorsMergeTheirParametersByPosition)
{
    // The defaults 1, 2 and 3 differ from the given values, so a number in the result tells
    // whether it came from the definition or the record.
    Define("Three", {"L"}, {{"A", 0, 1.0}, {"B", 1, 2.0}, {"C", 0, 3.0}});
    struct Case {
        const char* name;
        QList<CProperty_FORMULA_Param> params;
        const char* expected;
    };
    // The number of given parameters selects the rule. With two for three, 7 is taken although its
    // type is 1 and the slot's is 0, and DBL_MAX counts as not set, leaving 2. With three for
    // three the types must agree, so 8 is dropped for the slot of type 1. With four the record's
    // values are ignored altogether.
    const Case cases[] = {
        {"fewer given: every set value by position", {{"", 1, 7.0}, {"", 0, DBL_MAX}}, "0:7 1:2 0:3"},
        {"as many: a value of another type is not taken", {{"", 0, 7.0}, {"", 0, 8.0}, {"", 0, 9.0}}, "0:7 1:2 0:9"},
        {"more given: the definition's parameters", {{"", 0, 7.0}, {"", 1, 8.0}, {"", 0, 9.0}, {"", 0, 10.0}}, "0:1 1:2 0:3"},
    };
    for (const Case& c : cases) {
        CObjectIndex* object = Added(Record("Three", {"L"}, c.params));
        ASSERT_TRUE(object) << c.name;
        EXPECT_EQ(Params(*object), QString::fromLatin1(c.expected)) << c.name;
    }
}

} // namespace

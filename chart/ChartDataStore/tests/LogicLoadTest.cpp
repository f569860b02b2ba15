// Stored logic laid into a descriptor: records cut to the descriptor's room, and the logic
// file found under the user's and the system's chart folders.
#include "ChartDataStore/ObjectIndex.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "platform/Archive.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Each stored value follows from its index, so a test can work out what entry i must hold: formula
// "ma(c,i+1)", variable value i, base value 10 * i. The caller owns the record returned.
std::unique_ptr<CDBSubINDICA> IndicatorWith(int lines, int variables, int bases)
{
    auto owned = std::make_unique<CDBSubINDICA>();
    CDBSubINDICA& record = *owned;
    record.m_name = QStringLiteral("MACD");
    for (int i = 0; i < lines; ++i) {
        CDBSubINDICA_ELM line;
        line.m_lineName = QStringLiteral("line%1").arg(i);
        line.m_color = 0x0000FF + i;
        line.m_lineStyle = i % 3;
        line.m_lineThickness = 2;
        line.m_formula = QStringLiteral("ma(c,%1)").arg(i + 1);
        record.m_lines.append(line);
    }
    for (int i = 0; i < variables; ++i)
        record.m_variables.append(CDBSubINDICA_VAR{QStringLiteral("v%1").arg(i), 0, double(i)});
    for (int i = 0; i < bases; ++i) {
        CDBSubINDICA_BASE base;
        base.m_value = 10.0 * i;
        record.m_baseLines.append(base);
    }
    record.m_decimalPlaces = 2;
    return owned;
}

// Variables are cut at 10 and base lines at 20, while the lines themselves have no such limit: 25
// lines give 25 elements.
TEST(LogicLoad, RecordsAreCutToTheRoom)
{
    struct Case {
        const char* name;
        int lines, variables, bases;
        int expectedVariables, expectedBases;
    };
    const Case cases[] = {
        {"within the room", 3, 2, 1, 2, 1},
        {"full room", 1, 10, 20, 10, 20},
        {"past the room", 25, 12, 25, 10, 20},
        {"empty", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CObjectIndex object(OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
        // The record is a temporary that is gone at the end of this statement. The checks that
        // follow therefore also need the descriptor to hold its own copy of the values.
        EXPECT_EQ(object.LoadLogicRecord(*IndicatorWith(c.lines, c.variables, c.bases)), 1) << c.name;
        EXPECT_EQ(object.GetObjElementCount(), c.lines) << c.name;
        EXPECT_EQ(object.GetLogicVarCount(), c.expectedVariables) << c.name;
        EXPECT_EQ(object.GetLogicBaseCount(), c.expectedBases) << c.name;
        // The cut keeps the front of the list: of 25 base lines the last one kept is number 19,
        // with value 190. The guard keeps the empty case from asking for entry -1.
        if (c.expectedBases > 0) {
            EXPECT_EQ(object.GetLogicBaseParam(c.expectedBases - 1).dValue, 10.0 * (c.expectedBases - 1)) << c.name;
        }
    }

    CObjectIndex object(OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    object.LoadLogicRecord(*IndicatorWith(2, 1, 0));
    EXPECT_EQ(object.GetObjElement(1)->GetLineColor(), 0x000100u);
    EXPECT_EQ(object.GetObjElement(1)->GetLineWeight(), 2);
    EXPECT_EQ(object.GetObjLogicFormular(1), QStringLiteral("ma(c,2)"));
    EXPECT_EQ(object.GetLogicFuncParam(0).strName, QStringLiteral("v0"));
    EXPECT_EQ(object.GetObjFloatingPoint(), 2);

    CDBSubPATTERN pattern;
    // Candle i holds i to i + 3, so the tenth, number 9, ends in 12, which arrives as its close.
    // Candles 10 and 11 don't fit.
    for (int i = 0; i < 12; ++i) {
        CDBSubPATTERN_BONG candle;
        candle.m_values = {i, i + 1, i + 2, i + 3};
        pattern.m_candles.append(candle);
    }
    CObjectIndex patternObject(OBJECT_KIND_PATTERN, 0, QStringLiteral("망치형"));
    patternObject.LoadLogicRecord(pattern);
    EXPECT_EQ(patternObject.GetLogicPatternCount(), 10);
    EXPECT_EQ(patternObject.GetLogicCandlePT(9).nClose, 12);

    CDBSubOPTIMIZE strategy;
    CDBSubOPTIMIZE_ELM rule;
    rule.m_kind = 2;
    rule.m_formula = QStringLiteral("crossdown(c,ma(c,5))");
    strategy.m_rules.append(rule);
    CObjectIndex strategyObject(OBJECT_KIND_STRATEGY, -1, QStringLiteral("MA"));
    strategyObject.LoadLogicRecord(strategy);
    // A rule is filed by its kind, not by its place in the record: this one is first in the list,
    // yet its formula lands in slot 2.
    EXPECT_EQ(strategyObject.GetOptimizeLogic().Formula[2].strFormula, rule.m_formula);
}

// Each test gets fresh system and user roots, which QTemporaryDir removes again when the fixture
// is destroyed.
class LogicFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folders.
        ASSERT_TRUE(sys.isValid() && user.isValid());
        QDir().mkpath(sys.path() + "/Logic/Indica");
        QDir().mkpath(user.path() + "/Logic/Indica");
    }
    void Write(const QString& root, const QString& name, std::unique_ptr<CDBSubINDICA> record)
    {
        // The assertion leaves only this helper. The calling test is marked as failed but carries
        // on.
        ASSERT_TRUE(WriteArchiveFile(GetPath_Logic_Indica(root) + name + ".ind", *record));
    }
    QTemporaryDir sys;
    QTemporaryDir user;
};

// The files differ in their number of lines (1, 3 and 2), so the element count tells which of them
// was loaded.
TEST_F(LogicFolders, TheUsersCopyComesFirstAndANameStaysInItsFolder)
{
    Write(sys.path(), "MACD", IndicatorWith(1, 0, 0));
    Write(user.path(), "New_MACD", IndicatorWith(3, 0, 0));
    Write(sys.path(), "Mine", IndicatorWith(2, 0, 0));

    struct Case {
        const char* name;
        QString logic;
        int found;
        int elements;
    };
    // "../Indica/MACD" leads back to a system file that does exist, so finding nothing shows that
    // the name itself is refused. With a path to a missing file the case would prove nothing.
    const Case cases[] = {
        {"the user's New_ copy first", QStringLiteral("MACD"), 1, 3},
        {"then the system's file", QStringLiteral("Mine"), 1, 2},
        {"no file", QStringLiteral("Nothing"), 0, 0},
        {"a name that leaves the folder", QStringLiteral("../Indica/MACD"), 0, 0},
        {"an empty name", QString(), 0, 0},
        // The system's calls end a path at a NUL: this name's paths stood for "New_MACD.ind"
        // and "MACD.ind", read as the logic of a name no file can have.
        {"a name holding a NUL", QStringLiteral("MACD.ind") + QChar(u'\0') + QStringLiteral("x"), 0, 0},
    };
    for (const Case& c : cases) {
        CObjectIndex object(OBJECT_KIND_INDICATOR, 2, c.logic);
        object.SetPathChtSys(sys.path());
        object.SetPathChtUser(user.path());
        EXPECT_EQ(object.LoadNewObjLogicDB(1, 0, 0), c.found) << c.name;
        EXPECT_EQ(object.GetObjElementCount(), c.elements) << c.name;
    }

    CObjectIndex volume(OBJECT_KIND_VOLUME, 1, QStringLiteral("MACD"));
    volume.SetPathChtSys(sys.path());
    // The system folder does hold a MACD file, so the 0 comes from the object's kind.
    EXPECT_EQ(volume.LoadNewObjLogicDB(1, 0, 0), 0); // no logic files for the volume object
}

} // namespace

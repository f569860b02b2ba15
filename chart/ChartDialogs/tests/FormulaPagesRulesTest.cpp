#include "FormulaPageFixture.h"

#include "formulapages/FormulaPageRules.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

using namespace formula_pages;

namespace {

struct PairCase {
    const char* what;
    QStringList formulas;
    int failingFormula;     // calculate() answers false for this index (-1: never)
    bool ok;
    const char* message;
    int failed;
    QList<int> calculated;  // the indexes handed to calculate(), in order
};

} // namespace

// Entries and exits come in pairs; a formula is calculated only when not empty, the walk
// stops at the first broken rule, and a failed calculation names its entry.
TEST_F(FormulaPage, StrategyPairRules)
{
    const QString f = QStringLiteral("c>o");
    const QList<PairCase> cases = {
        {"buy pair", {f, f, {}, {}}, -1, true, "", -1, {0, 1}},
        {"sell pair", {{}, {}, f, f}, -1, true, "", -1, {2, 3}},
        {"both pairs", {f, f, f, f}, -1, true, "", -1, {0, 1, 2, 3}},
        {"buy entry alone", {f, {}, {}, {}}, -1, false, "매수청산 수식을작성하세요", -1, {0}},
        {"buy exit alone", {{}, f, {}, {}}, -1, false, "매수진입 수식을작성하세요", -1, {1}},
        {"sell entry alone", {{}, {}, f, {}}, -1, false, "매도청산 수식을작성하세요", -1, {2}},
        {"sell exit alone", {{}, {}, {}, f}, -1, false, "매도진입 수식을작성하세요", -1, {3}},
        {"buy pair then sell exit", {f, f, {}, f}, -1, false, "매도진입 수식을작성하세요", -1, {0, 1, 3}},
        {"sell entry fails", {f, f, f, f}, 2, false, "", 2, {0, 1, 2}},
        {"buy entry fails first", {f, f, f, f}, 0, false, "", 0, {0}},
        {"nothing written", {{}, {}, {}, {}}, -1, true, "", -1, {}},
    };
    for (const PairCase& c : cases) {
        QList<int> calculated;
        const StrategyEntryCheck check = CheckStrategyEntries(c.formulas, [&](int i) {
            calculated.append(i);
            return i != c.failingFormula;
        });
        EXPECT_EQ(check.ok, c.ok) << c.what;
        EXPECT_EQ(check.message, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(check.failed, c.failed) << c.what;
        EXPECT_EQ(calculated, c.calculated) << c.what;
    }
}

// An FX order chart has no volume analysis among the fill's categories.
TEST_F(FormulaPage, FillCategoriesByOrderChart)
{
    const auto values = [](int fx) {
        QList<int> list;
        for (const FillCategory& c : FillCategories(fx))
            list.append(c.value);
        return list;
    };
    EXPECT_EQ(values(-1), (QList<int>{0, 1, 4}));
    EXPECT_EQ(values(0), (QList<int>{0, 4}));
    EXPECT_EQ(values(1), (QList<int>{0, 4}));
    EXPECT_EQ(values(2), (QList<int>{0, 1, 4}));
}

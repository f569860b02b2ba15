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
TEST(FormulaPage, StrategyPairRules)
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

// A new strategy's four entries, and the radio that shows each stored kind.
TEST(FormulaPage, StrategyEntryDefaults)
{
    const QList<CDBSubOPTIMIZE_ELM> entries = NewStrategyEntries();
    ASSERT_EQ(entries.size(), 4);
    const struct { COLORREF color; int shape; int position; } expected[] = {
        {0x0000FF, 0, 1}, {0xFF0000, 1, 0}, {0x00A5FF, 3, 0}, {0xE6D8AD, 2, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[i].m_kind, i);
        EXPECT_EQ(entries[i].m_color, expected[i].color) << i;
        EXPECT_EQ(entries[i].m_signalType, expected[i].shape) << i;
        EXPECT_EQ(entries[i].m_position, expected[i].position) << i;
        EXPECT_TRUE(entries[i].m_formula.isEmpty());
    }
    const int radios[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 3}, {6, -1}, {-1, -1}};
    for (const auto& kind : radios)
        EXPECT_EQ(StrategyEntryIndexOfKind(kind[0]), kind[1]) << kind[0];
}

// Levels are kept five times over and read back by integer division, so a stored value
// that is no multiple of five loses its remainder.
TEST(FormulaPage, PatternLevelsAndTables)
{
    for (int level = 0; level <= 19; ++level)
        EXPECT_EQ(ShownPatternLevel(StoredPatternLevel(level)), level);
    EXPECT_EQ(ShownPatternLevel(23), 4);
    EXPECT_EQ(StoredPatternLevel(ShownPatternLevel(23)), 20);

    const QStringList symbols = PatternSymbols();
    ASSERT_EQ(symbols.size(), 60);
    EXPECT_EQ(symbols.first(), QStringLiteral("←"));
    EXPECT_EQ(symbols[30], QStringLiteral("☞"));
    EXPECT_EQ(symbols.last(), QStringLiteral("℃"));
    EXPECT_EQ(PatternClassNames().size(), 7);
    EXPECT_EQ(PatternClassNames()[kTrendPatternClass], QStringLiteral("추세패턴"));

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

/*
 * Supplies the fixed choices of the formula pages and the rule that pairs strategy entries with
 * exits. The functions keep no state beyond name lists built once, and calculation is left to a
 * callback, so they work without any page or control.
 */
#include "formulapages/FormulaPageRules.h"

#include "ChartKernel/MarkSymbols.h"

namespace formula_pages {

const QStringList& SignalPositionNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList names{QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Bottom")};
    return names;
}

StrategyEntryLook DefaultStrategyEntryLook(int index)
{
    switch (index) {
    case 0: return {0x0000FF, 0, 1};
    case 1: return {0xFF0000, 1, 0};
    case 2: return {0x00A5FF, 3, 0};
    case 3: return {0xE6D8AD, 2, 1};
    default: return {};
    }
}

QList<CDBSubOPTIMIZE_ELM> NewStrategyEntries()
{
    QList<CDBSubOPTIMIZE_ELM> entries;
    for (int index = 0; index < kStrategyEntryCount; ++index) {
        const StrategyEntryLook look = DefaultStrategyEntryLook(index);
        CDBSubOPTIMIZE_ELM entry;
        // The new kinds equal their places, which agrees with StrategyEntryIndexOfKind for 0 to 3.
        entry.m_kind = index;
        entry.m_color = look.color;
        entry.m_signalType = look.shape;
        entry.m_position = look.position;
        entries.append(entry);
    }
    return entries;
}

int StrategyEntryIndexOfKind(int kind)
{
    switch (kind) {
    case 0: return 0;
    // Kinds 4 and 5 share the places of 1 and 3, so a place alone does not tell which kind it came
    // from.
    case 1: case 4: return 1;
    case 2: return 2;
    case 3: case 5: return 3;
    default: return -1;
    }
}

// Places 0 and 1 are buy entry and exit, 2 and 3 sell entry and exit; each pair must be complete
// or empty. A formula at 0 with nothing at 1 fails at 1, and one at 1 with nothing at 0 fails
// there too. All places empty passes.
StrategyEntryCheck CheckStrategyEntries(const QStringList& formulas, const std::function<bool(int)>& calculate)
{
    bool buyEntry = false;
    bool sellEntry = false;
    for (int i = 0; i < formulas.size(); ++i) {
        const bool empty = formulas[i].isEmpty();
        if (i == 1 && buyEntry && empty)
            return {false, QStringLiteral("매수청산 수식을작성하세요"), -1};
        if (i == 3 && sellEntry && empty)
            return {false, QStringLiteral("매도청산 수식을작성하세요"), -1};
        if (empty)
            continue;
        // A failed calculation returns its place and no message, while the pairing failures return
        // a message and -1.
        if (!calculate(i))
            return {false, QString(), i};
        if (i == 0)
            buyEntry = true;
        if (i == 2)
            sellEntry = true;
        // Tested after the calculation, so an exit formula that fails to calculate is reported
        // before its missing entry.
        if (i == 1 && !buyEntry)
            return {false, QStringLiteral("매수진입 수식을작성하세요"), -1};
        if (i == 3 && !sellEntry)
            return {false, QStringLiteral("매도진입 수식을작성하세요"), -1};
    }
    return {};
}

const QStringList& PatternClassNames()
{
    static const QStringList names{QStringLiteral("상승반전"), QStringLiteral("상승지속"), QStringLiteral("하락반전"),
                                   QStringLiteral("하락지속"), QStringLiteral("횡보패턴"), QStringLiteral("박스장세"),
                                   QStringLiteral("추세패턴")};
    return names;
}

QStringList PatternSymbols()
{
    QStringList symbols;
    for (int i = 0; i < CHART_MARK_SYMBOL_COUNT; ++i)
        symbols.append(GetChartMarkSymbol(i));
    return symbols;
}

QList<FillCategory> FillCategories(int fxOrderChart)
{
    QList<FillCategory> categories{{0, QStringLiteral("가격분석")}};
    // Both 0 and 1 leave out the volume entry; any other value adds it between the other two.
    if (fxOrderChart != 0 && fxOrderChart != 1)
        categories.append({1, QStringLiteral("거래량분석")});
    categories.append({4, QStringLiteral("종목분석")});
    return categories;
}

} // namespace formula_pages

#pragma once

#include "ChartKernel/DBSubOPTIMIZE.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The fixed tables and rules of the strategy, signal, pattern, region and fill pages of the
// formula manager that need no window: the strategy's four entries and their pairing, the
// pattern editors' levels as stored, and the looks a new item starts with.
namespace formula_pages {

// The calculator takes ten parameters; a page refuses an item with more variables rather
// than check it with some of them left out.
inline constexpr int kMaxFormulaVariables = 10;

// The item height of the pages' drawn drop-down lists.
inline constexpr int kComboItemHeight = 14;
// A signal mark's positions, index = the stored value: "Up", "Down", "Bottom".
KAVRA_EXPORT const QStringList& SignalPositionNames();

// ---- strategy -------------------------------------------------------------------------

// Entry index = kind: 0 buy entry, 1 buy exit, 2 sell entry, 3 sell exit.
inline constexpr int kStrategyEntryCount = 4;

// The look a new strategy gives the entry at an index (0-3): colour, shape, position.
struct StrategyEntryLook {
    COLORREF color = 0;
    int shape = 0;
    int position = 0; // 0 "Up", 1 "Down", 2 "Bottom"
};
KAVRA_EXPORT StrategyEntryLook DefaultStrategyEntryLook(int index);
// The four empty entries of a new strategy.
KAVRA_EXPORT QList<CDBSubOPTIMIZE_ELM> NewStrategyEntries();
// The radio (entry index) that shows an entry of a stored kind: 4 shows as a buy exit and 5
// as a sell exit; -1 for any other kind.
KAVRA_EXPORT int StrategyEntryIndexOfKind(int kind);

// What the pairing of a strategy's entries decided.
struct StrategyEntryCheck {
    bool ok = true;
    QString message;  // the pairing message; empty when a formula failed to calculate
    int failed = -1;  // the entry whose formula failed to calculate, else -1
};
// Walks the formulas in entry order; calculate(i) checks formula i (only non-empty ones are
// handed over) and says whether it calculated. A buy entry needs its buy exit and the other
// way round, a sell entry its sell exit likewise; the first rule broken stops the walk.
KAVRA_EXPORT StrategyEntryCheck CheckStrategyEntries(const QStringList& formulas,
                                                     const std::function<bool(int)>& calculate);

// ---- pattern --------------------------------------------------------------------------

// Classifications 0-5 are candle patterns, 6 the trend pattern.
inline constexpr int kTrendPatternClass = 6;
KAVRA_EXPORT const QStringList& PatternClassNames();
// The marker symbols, index = the stored value.
KAVRA_EXPORT QStringList PatternSymbols();
// The record keeps five times an editor's level; reading back divides (toward zero).
inline int StoredPatternLevel(int level) { return level * 5; }
inline int ShownPatternLevel(int stored) { return stored / 5; }

// ---- region and fill ------------------------------------------------------------------

inline constexpr COLORREF kRegionNewColour = RGB(144, 238, 144);
inline constexpr int kRegionNewDrawType = 1;
inline constexpr COLORREF kFillNewColour = 0x90EE90;

// A "분류" entry of the fill page: its stored value and its text.
struct FillCategory {
    int value = 0;
    QString name;
};
// "가격분석" 0, "거래량분석" 1 (left out for FX order charts 0 and 1), "종목분석" 4.
KAVRA_EXPORT QList<FillCategory> FillCategories(int fxOrderChart);

} // namespace formula_pages

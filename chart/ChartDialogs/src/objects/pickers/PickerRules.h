#pragma once

#include <QList>
#include <QString>

// What the picker panes and the find box leave out for the edited chart: the fixed groups of
// the indicator, signal, pattern and fill libraries with the conditions under which a group
// exists, and the item names that are never offered, or not on FX charts or global screens.
// Names are compared with the library's text ignoring case.
namespace object_pickers {

// Object kinds of the libraries.
enum PickerKind : int {
    kIndicatorKind = 2,
    kStrategyKind = 8,
    kSignalKind = 9,
    kPatternKind = 10,
    kRegionKind = 11,
    kFillKind = 12,
};

// A fixed group of a pane: its title and the number "Scale%d" files items under.
struct PickerGroup {
    QString title;
    int number = 0;
};

// The chart a pane or the find box works for.
struct PickerChart {
    QString trNumber;      // the screen number as text
    int fxOrderChart = -1; // 0 or 1 on an FX chart
};

bool IsFXChart(int fxOrderChart);
// The screen number compared as an integer: 3401, 3403, 3404 and 3405 are global screens.
bool IsGlobalScreen(const QString& trNumber);
// The screens that offer trading strategies: 1403, 1413 and 3403.
bool IsTradingScreen(const QString& trNumber);

// The groups a pane creates, in creation order. The indicator groups depend on the chart:
// "거래량지표" (1) is left out on FX charts, "파생분석지표" (3) on global screens and FX
// charts, and "업종분석지표" (2) never exists.
QList<PickerGroup> IndicatorGroups(const PickerChart& chart);
QList<PickerGroup> SignalGroups();
QList<PickerGroup> PatternGroups();
QList<PickerGroup> FillGroups();
// The one group every region goes to.
QString RegionGroupTitle();

// Whether a pane leaves a shipped item of the kind out.
bool IsHiddenInPane(int kind, const QString& name, const PickerChart& chart);
// Whether the find box leaves a shipped item of the kind out (its lists are wider on FX
// charts: the volume and the volume average too, and patterns and fills by the signal and
// region lists).
bool IsHiddenInFind(int kind, const QString& name, const PickerChart& chart);
// The market items the market pane never lists.
bool IsHiddenMarketItem(const QString& name);

// The group numbers an item goes under by the pieces of its "Scale%d" text (ScaleGroups),
// each group once. defined: every number the library gives a group; created: those the pane
// made. A negative piece or one whose group was not made ends the placement; a number that
// names no group goes to the group used last. last is that group (-1 for none): indicators
// start each item without one and end the item at such a piece then; patterns and signals
// keep it from item to item (keepLast) and only leave such a piece out.
QList<int> PlacementOf(const QList<int>& pieces, const QList<int>& defined, const QList<int>& created, int& last,
                       bool keepLast);
// The fill group of a "Scale%d" text: its leading number (0 for text that is no number).
int FillGroupNumber(const QString& scale);

} // namespace object_pickers

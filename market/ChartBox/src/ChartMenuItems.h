#pragma once

class QMenu;

namespace chartbox {

// The live sheet ("리얼엑셀", command 32923), which the chart window takes out of its
// right-click menu before every press: the box puts it back, after the data import popup
// ("데이터불러오기") where the window's menu holds it, or at the end of a menu without one.
// A menu that holds it already is left as it is.
void AddLiveSheetItem(QMenu& menu);

inline constexpr int kLiveSheetCommand = 32923;

// "USD환율" (command 32833), which the chart window never puts in its menu and takes out
// before every press: the box offers it on a day chart of a stock or an index (the chart
// shown in dollars by the rates of its dates), ticked while the chart is shown so, after
// the period items of the window's menu ("중첩설정" or "지표설정") or at the end of the menu.
void AddCurrencyItem(QMenu& menu, int periodType, int market, int currencyScaleType);

inline constexpr int kCurrencyCommand = 32833;

} // namespace chartbox

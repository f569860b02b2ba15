#pragma once

class QMenu;

namespace chartbox {

// The live sheet ("리얼엑셀", command 32923), which the chart window takes out of its
// right-click menu before every press: the box puts it back, after the data import popup
// ("데이터불러오기") where the window's menu holds it, or at the end of a menu without one.
// A menu that holds it already is left as it is.
void AddLiveSheetItem(QMenu& menu);

inline constexpr int kLiveSheetCommand = 32923;

// The dollar view ("USD환율", command 32833), which the chart window also takes out of its
// menu before every press: the box puts it at the end for a frame whose chart can be shown
// in dollars (day bars of a stock or an index), checked while it is; other frames go
// without it.
void AddCurrencyItem(QMenu& menu, int periodType, int market, int currencyScale);

inline constexpr int kCurrencyCommand = 32833;

} // namespace chartbox

#pragma once

class QMenu;

namespace chartbox {

// The live sheet ("리얼엑셀", command 32923), which the chart window takes out of its
// right-click menu before every press: the box puts it back, after the data import popup
// ("데이터불러오기") where the window's menu holds it, or at the end of a menu without one.
// A menu that holds it already is left as it is.
void AddLiveSheetItem(QMenu& menu);

inline constexpr int kLiveSheetCommand = 32923;

} // namespace chartbox

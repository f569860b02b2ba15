#pragma once

#include "ChartDialogs/DialogResources.h"

#include "platform/WinTypes.h"

#include <array>

// The rows the one-point, N-point and difference dialogs' templates share, placed at a top
// (dialog units) inside a 200-unit wide window.
namespace tool_templates {

using Controls = QList<chart_dialogs::ControlTemplate>;

// "색상" with the colour picker, "유형" with the style list, "굵기" with the width list.
void AddLineRow(Controls& controls, int top, UINT style, UINT width);
// "자세히▽", "확인", "적용", "종료".
void AddButtonRow(Controls& controls, int top);
// "X위치" with the date picker, the intraday text, its spin and the spin's hidden buddy.
void AddXRow(Controls& controls, int top, UINT text, UINT spin, UINT buddy);
// The seven snap radios, then "Y위치" with the Y edit below them.
void AddSnapRows(Controls& controls, int top);
// "이름", "스타일" and "크기" with the font part's lists.
void AddFontRow(Controls& controls, int top);
// The watch part from its group box "◆ 감시설정" down: order kind radios, quantity,
// trigger and action lists, memo check and edit, then the font row; its height.
int AddWatchPart(Controls& controls, int top);

// The trigger's and the action's items, in the order of their stored indexes.
const QStringList& OrderPosItems();
const QStringList& OrderEventItems();

chart_dialogs::DialogTemplate OnePointTemplate();
chart_dialogs::DialogTemplate NPointTemplate();
chart_dialogs::DialogTemplate DiffTemplate();

} // namespace tool_templates

namespace chart_dialogs {

// The three templates into ChartDialogs' module.
void AddLineToolTemplates(ResourceModule& module);

} // namespace chart_dialogs

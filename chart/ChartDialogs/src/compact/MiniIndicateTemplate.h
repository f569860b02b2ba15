#pragma once

#include "ChartDialogs/DialogResources.h"

#include <QStringList>

namespace chart_dialogs {

// "지표 속성 설정" (28518): the conditions and the basic settings on the left, the base-line
// pane on the right, the buttons below; the controls of every object kind lie over each
// other, most of them hidden until a kind shows its set.
DialogTemplate ConfigMiniChartIndicateTemplate();
void AddMiniIndicateTemplate(ResourceModule& module);

// The items a combo of the template starts with (empty for the combos the dialog fills).
QStringList MiniIndicateComboItems(UINT id);

} // namespace chart_dialogs

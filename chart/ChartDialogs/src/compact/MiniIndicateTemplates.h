#pragma once

#include "ChartDialogs/DialogResources.h"

// The templates of a mini chart's indicator frame, its three tabs and the moving-average
// dialog. Their fixed lists are those of the objects page and of the data binding dialog
// (IndicateComboItems, MiniBind...Items).
namespace chart_dialogs {

void AddMiniIndicateTemplates(ResourceModule& module);

DialogTemplate MiniIndicateFrameTemplate();
DialogTemplate MiniIndicateVariablesTemplate();
DialogTemplate MiniIndicateLinesTemplate();
DialogTemplate MiniIndicateBaseLinesTemplate();
DialogTemplate MiniMovingAverageTemplate();

} // namespace chart_dialogs

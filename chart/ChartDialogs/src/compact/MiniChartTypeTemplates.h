#pragma once

#include "ChartDialogs/DialogResources.h"

#include <QIcon>
#include <QStringList>

// The templates of the mini chart's chart type dialog and data binding dialog, and the
// fixed items of their lists.
namespace chart_dialogs {

void AddMiniChartTypeTemplates(ResourceModule& module);

DialogTemplate ConfigMiniChartTypeTemplate();
DialogTemplate ConfigMiniChartBindTemplate();

// The title display list, the oscillator bases, the bar bases and the mark forms of the
// data binding dialog's indicator panel.
QStringList MiniBindTitleDisplayItems();
QStringList MiniBindOscBaseItems();
QStringList MiniBindBarBaseItems();
QStringList MiniBindMarkFormItems();
// The 16 x 16 images of the object tree: 0 a Y layer, 1 the selected layer, 2 an object,
// 3 the selected object.
QIcon MiniBindTreeImage(int image);

} // namespace chart_dialogs

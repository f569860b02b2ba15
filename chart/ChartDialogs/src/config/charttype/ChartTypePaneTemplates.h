#pragma once

#include "ChartDialogs/DialogResources.h"

#include <QStringList>

namespace chart_dialogs {

// Puts the templates of the chart type page's five panes into the module.
void AddChartTypePaneTemplates(ResourceModule& module);

DialogTemplate ChartTypeCompareTemplate();
DialogTemplate ChartTypeSpecialTemplate();
DialogTemplate ChartTypePointFigureTemplate();
DialogTemplate ChartTypeCurveTemplate();
DialogTemplate ChartTypeProfileTemplate();

// The fixed items of the panes' lists: the comparison's 60 start-mark symbols, the
// counter-clockwise curve's 11 moving-average methods, the market profile's time slices.
QStringList ChartTypeCompareSymbols();
QStringList ChartTypeCurveMethods();
QStringList ChartTypeProfileTimes();

} // namespace chart_dialogs

#pragma once

#include <QStringList>

namespace chart_dialogs {

class ResourceModule;

// Puts the chart style dialog's template (chart_style::IDD_CHART_STYLE_DLG, the controls of
// ChartStyleDlgIds.h) into the module.
void AddChartStyleDlgTemplate(ResourceModule& module);

// The market combo's entries, market numbers 0-8 in this order.
const QStringList& ChartStyleMarketNames();

} // namespace chart_dialogs

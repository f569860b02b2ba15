#pragma once

namespace chart_dialogs {

class ResourceModule;

// ChartDialogs' own dialog templates, put into its module when the module is made.
void AddChartDialogsTemplates(ResourceModule& module);

} // namespace chart_dialogs

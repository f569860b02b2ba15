#pragma once

namespace chart_dialogs {

class ResourceModule;

// The templates of the data grid, the data trace, the data watch and the mini-chart tooltip.
void AddDataWindowTemplates(ResourceModule& module);

} // namespace chart_dialogs

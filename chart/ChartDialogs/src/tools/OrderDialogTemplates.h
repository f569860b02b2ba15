#pragma once

namespace chart_dialogs {

class ResourceModule;

// The order line's three dialog templates, put into ChartDialogs' module.
void AddOrderDialogTemplates(ResourceModule& module);

} // namespace chart_dialogs

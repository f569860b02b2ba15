#pragma once

namespace chart_dialogs {

class ResourceModule;

// The optimizer report's template.
void AddOptimizeReportTemplate(ResourceModule& module);

} // namespace chart_dialogs

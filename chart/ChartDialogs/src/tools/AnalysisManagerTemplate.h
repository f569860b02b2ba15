#pragma once

namespace chart_dialogs {

class ResourceModule;

// The trend-line manager's template.
void AddAnalysisManagerTemplate(ResourceModule& module);

} // namespace chart_dialogs

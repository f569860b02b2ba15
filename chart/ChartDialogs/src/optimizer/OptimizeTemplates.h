#pragma once

namespace chart_dialogs {

class ResourceModule;
struct DialogTemplate;

// The optimizer dialog's template and those of its five pages.
void AddOptimizeTemplates(ResourceModule& module);
// The run settings and stop pages' templates.
DialogTemplate OptimizeConfigTemplate();
DialogTemplate OptimizeStoplossTemplate();

} // namespace chart_dialogs

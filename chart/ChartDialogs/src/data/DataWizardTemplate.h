#pragma once

namespace chart_dialogs {

class ResourceModule;

// The data import wizard's template.
void AddDataWizardTemplate(ResourceModule& module);

} // namespace chart_dialogs

#pragma once

namespace chart_dialogs {

class ResourceModule;

// Puts the templates of the objects page's six picker panes into the module.
void AddObjectPickerTemplates(ResourceModule& module);

} // namespace chart_dialogs

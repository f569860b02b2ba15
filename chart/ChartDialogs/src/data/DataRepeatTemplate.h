#pragma once

namespace chart_dialogs {

class ResourceModule;

// The replay panel's template.
void AddDataRepeatTemplate(ResourceModule& module);

} // namespace chart_dialogs

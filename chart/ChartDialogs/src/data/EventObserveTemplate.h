#pragma once

namespace chart_dialogs {

class ResourceModule;

// The event rule dialog's template.
void AddEventObserveTemplate(ResourceModule& module);

} // namespace chart_dialogs

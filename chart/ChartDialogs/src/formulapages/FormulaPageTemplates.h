#pragma once

namespace chart_dialogs {
class ResourceModule;
// The templates of the strategy, signal, pattern, region and fill pages.
void AddFormulaItemPageTemplates(ResourceModule& module);
} // namespace chart_dialogs

#pragma once

namespace chart_dialogs {

class ResourceModule;

// Puts the base-line page's template (CConfigSubBaseLine::kPageId) into the module.
void AddBaseLinePageTemplate(ResourceModule& module);

} // namespace chart_dialogs

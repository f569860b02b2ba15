#pragma once

namespace chart_dialogs {

struct DialogTemplate;
class ResourceModule;

// The configuration frame, the full page stack and the solo dialog.
DialogTemplate ConfigMainFrameTemplate();
DialogTemplate ConfigMainTemplate();
DialogTemplate ConfigSoloTemplate();
// Empty pages of the page area's size for the configuration pages that come later
// (chart region, chart type), so that every tab opens.
void AddPendingConfigPageTemplates(ResourceModule& module);

} // namespace chart_dialogs

#pragma once

namespace chart_dialogs {

class ResourceModule;

// The templates of the strategy, signal, region, pattern, swing-point, price, issue, news
// and market-map dialogs (logic_dialog_ids::IDD_*).
void AddLogicObjectTemplates(ResourceModule& module);

} // namespace chart_dialogs

#pragma once

#include "ChartDialogs/DialogResources.h"

// The formula manager's dialog templates.
namespace formula_manager {

// The size of every item page, in dialog units.
inline constexpr QSize kPageUnits{300, 270};

// A page template with the controls every page has: the name box, the password box, the
// formula/description toggle and the description box (at the given place).
chart_dialogs::DialogTemplate FormulaPageBaseTemplate(const QRect& description);

// The frame, the main dialog, the indicator page and the user-function page.
void AddFormulaManagerTemplates(chart_dialogs::ResourceModule& module);
// The strategy, signal, pattern, region and fill pages.
void AddFormulaPageTemplates(chart_dialogs::ResourceModule& module);

} // namespace formula_manager

#pragma once

#include "ChartDialogs/DialogResources.h"

#include <QStringList>

// The templates of the marks' tool dialogs (MarkToolDialogIds.h), written as code.
namespace mark_templates {

chart_dialogs::DialogTemplate ArrowTemplate();
chart_dialogs::DialogTemplate InfoTemplate();
chart_dialogs::DialogTemplate FreeTemplate();
chart_dialogs::DialogTemplate TextTemplate();
chart_dialogs::DialogTemplate SignalTemplate();
chart_dialogs::DialogTemplate SymbolTemplate();
chart_dialogs::DialogTemplate ZigzagTemplate();

// The signal's watch condition and action lists, in the order of their stored indexes.
const QStringList& SignalOrderPosItems();
const QStringList& SignalOrderEventItems();

} // namespace mark_templates

namespace chart_dialogs {

// The seven templates into ChartDialogs' module.
void AddMarkToolTemplates(ResourceModule& module);

} // namespace chart_dialogs

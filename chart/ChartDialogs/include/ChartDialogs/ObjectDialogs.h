#pragma once

#include "ChartDialogs/ChartDialogFactory.h"

#include "platform/Export.h"

// The chart objects' property dialogs a chart pane asks for through the dialog factory:
// the request names the dialog and the object; the dialog is filled from the object, runs
// modal and reports what the user applies to the chart window (the request's parent).
namespace object_dialogs {

KAVRA_EXPORT void RunObjectDialog(const ChartObjectDialogRequest& request);

} // namespace object_dialogs

#pragma once

#include "ChartDialogs/ChartDialogFactory.h"

#include "platform/Export.h"

// The chart objects' property dialogs a chart pane asks for through the dialog factory:
// the request names the dialog and the object; the dialog is filled from the object, runs
// modal and reports what the user applies to the chart window (the request's parent).
namespace object_dialogs {

KAVRA_EXPORT void RunObjectDialog(const ChartObjectDialogRequest& request);

// Makes a factory that opens these dialogs the one the panes use, unless one is set
// already (its order dialogs open nothing, as without a factory). The chart host calls it
// when it loads.
KAVRA_EXPORT void InstallObjectDialogFactory();

} // namespace object_dialogs

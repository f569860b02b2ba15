#pragma once

#include "ChartDialogs/ChartDialogFactory.h"

// One opener per dialog a request can name: each builds its dialog, fills it from the
// request's object and runs it.
namespace object_dialogs {

void RunNewsDialog(const ChartObjectDialogRequest& request);
void RunIndicaMADialog(const ChartObjectDialogRequest& request);
void RunIndicaNLineDialog(const ChartObjectDialogRequest& request);
void RunIndica1LineDialog(const ChartObjectDialogRequest& request);
void RunIndicaCOMDialog(const ChartObjectDialogRequest& request);
void RunOptimizeDialog(const ChartObjectDialogRequest& request);
void RunPatternDialog(const ChartObjectDialogRequest& request);
void RunSignalDialog(const ChartObjectDialogRequest& request);
void RunRegionDialog(const ChartObjectDialogRequest& request);
void RunSwingDialog(const ChartObjectDialogRequest& request);
void RunIssueDialog(const ChartObjectDialogRequest& request);

} // namespace object_dialogs

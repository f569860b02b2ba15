// Stand-ins for the object dialogs still to come: each opens nothing, as without a factory.
#include "objdlg/ObjectDialogRunners.h"

namespace object_dialogs {

// ===== (branch objdlgind)

// ===== (branch objdlglogic)
void RunNewsDialog(const ChartObjectDialogRequest&) {}
void RunOptimizeDialog(const ChartObjectDialogRequest&) {}
void RunPatternDialog(const ChartObjectDialogRequest&) {}
void RunSignalDialog(const ChartObjectDialogRequest&) {}
void RunRegionDialog(const ChartObjectDialogRequest&) {}
void RunSwingDialog(const ChartObjectDialogRequest&) {}
void RunIssueDialog(const ChartObjectDialogRequest&) {}

} // namespace object_dialogs

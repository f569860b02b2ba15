// Stand-ins for the object dialogs still to come: each opens nothing, as without a factory.
#include "objdlg/ObjectDialogRunners.h"

namespace object_dialogs {

// ===== (branch objdlgind)
void RunIndicaMADialog(const ChartObjectDialogRequest&) {}
void RunIndicaNLineDialog(const ChartObjectDialogRequest&) {}
void RunIndica1LineDialog(const ChartObjectDialogRequest&) {}
void RunIndicaCOMDialog(const ChartObjectDialogRequest&) {}

} // namespace object_dialogs

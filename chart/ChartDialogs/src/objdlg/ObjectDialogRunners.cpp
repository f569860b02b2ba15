/*
 * Opens the property dialog that a request names, by handing the request on unchanged to the
 * matching runner. A request without an object is dropped before dispatch, except a moving-average
 * one that carries a definition, so the other runners can rely on request.object being set.
 */
#include "ChartDialogs/ObjectDialogs.h"

#include "objdlg/ObjectDialogRunners.h"

namespace object_dialogs {

void RunObjectDialog(const ChartObjectDialogRequest& request)
{
    // Every dialog needs the object it edits; the moving-average one may start from a
    // definition instead.
    if (!request.object && !(request.dialog == ChartObjectDialog::IndicaMA && request.definition))
        return;
    // No default branch: a value outside the listed dialogs falls out of the switch and opens
    // nothing.
    switch (request.dialog) {
    case ChartObjectDialog::News: RunNewsDialog(request); return;
    case ChartObjectDialog::IndicaMA: RunIndicaMADialog(request); return;
    case ChartObjectDialog::IndicaNLine: RunIndicaNLineDialog(request); return;
    case ChartObjectDialog::Indica1Line: RunIndica1LineDialog(request); return;
    case ChartObjectDialog::IndicaCOM: RunIndicaCOMDialog(request); return;
    case ChartObjectDialog::Optimize: RunOptimizeDialog(request); return;
    case ChartObjectDialog::Pattern: RunPatternDialog(request); return;
    case ChartObjectDialog::Signal: RunSignalDialog(request); return;
    case ChartObjectDialog::Region: RunRegionDialog(request); return;
    case ChartObjectDialog::Swing: RunSwingDialog(request); return;
    case ChartObjectDialog::Issue: RunIssueDialog(request); return;
    }
}

} // namespace object_dialogs

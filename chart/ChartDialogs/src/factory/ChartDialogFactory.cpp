/*
 * Keeps the current dialog factory and supplies the interface's own way of opening several
 * dialogs. Each opening method copies the request into a dialog on the stack, runs it modally and
 * returns its result. The data wizard and overlap methods also copy the dialog's fields into an
 * answer, but only after IDOK. GetChartDialogFactory returns null until a factory has been set.
 */
#include "ChartDialogs/ChartDialogFactory.h"

#include "ChartDialogs/AnalysisAdjustDlg.h"
#include "ChartDialogs/DataWizardDlg.h"
#include "ChartDialogs/ObjectIndicaOverlap.h"
#include "ChartDialogs/ToolDialogs.h"

namespace {

// Set and read on the user-interface thread only, like every dialog.
IChartDialogFactory* g_factory = nullptr;

} // namespace

void SetChartDialogFactory(IChartDialogFactory* factory)
{
    // Only the pointer is stored and nothing here deletes it, so the factory must outlive its use.
    // Passing null clears it.
    g_factory = factory;
}

IChartDialogFactory* GetChartDialogFactory()
{
    return g_factory;
}

int IChartDialogFactory::RunAdjustRatioDialog(const ChartAdjustDialogRequest& request)
{
    // The pane opens it without a parent window.
    CAnalysisAdjustDlg dialog;
    // The request carries exactly three values, and they must be in the dialog before DoModal
    // shows it.
    for (int i = 0; i < 3; ++i)
        dialog.SetValue(i, request.values[i]);
    dialog.m_nFloatPoint = request.floatPoint;
    dialog.SetPathChtInfo(request.userFolder);
    dialog.SetChtTRNumber(request.trNumber);
    // The result code is all that comes back; edited values are not copied to the caller here.
    return dialog.DoModal();
}

int IChartDialogFactory::RunToolDialog(const ChartToolDialogRequest& request)
{
    return RunChartToolDialog(request);
}

int IChartDialogFactory::RunDataWizardDialog(const ChartDataWizardRequest& request, ChartDataWizardAnswer& answer)
{
    // The chart area opens it without a parent window.
    CDataWizardDlg dialog;
    // The sample lines and current settings go in before DoModal, so the dialog starts from the
    // caller's state.
    dialog.m_strLine1 = request.lines[0];
    dialog.m_strLine2 = request.lines[1];
    dialog.m_strLine3 = request.lines[2];
    dialog.m_nColumnCount = request.columnCount;
    dialog.m_nImportKind = request.importKind;
    dialog.m_bKindSelectable = request.kindSelectable;
    dialog.m_nPriceKind = request.priceKind;
    dialog.m_strDataName = request.dataName;
    dialog.m_strPathChtInfo = request.userFolder;
    dialog.m_strChtTRNumber = request.trNumber;
    dialog.m_bRecentOnTop = request.newestFirst;
    const int result = dialog.DoModal();
    // With any other result the answer keeps what the caller had put in it. The data name, order
    // flag and import kind are both input and output, so the dialog's final values are read back.
    if (result == IDOK) {
        answer.closeField = dialog.m_strInputField;
        answer.separator = dialog.m_strDelimiter;
        answer.dataName = dialog.m_strDataName;
        answer.dateField = dialog.m_strDateField;
        answer.timeField = dialog.m_strTimeField;
        answer.newestFirst = dialog.m_bRecentOnTop;
        answer.importKind = dialog.m_nImportKind;
    }
    return result;
}

int IChartDialogFactory::RunOverlapDialog(const ChartOverlapDialogRequest& request, ChartOverlapDialogAnswer& answer)
{
    // Like the other pane dialogs it opens without a parent window.
    CObjectIndicaOverlap dialog;
    // The names are added in the request's order, ahead of DoModal.
    for (const QString& name : request.names)
        dialog.AddObjectItem(name);
    dialog.m_strPathChtUser = request.userFolder;
    dialog.m_strChtTRNumber = request.trNumber;
    const int result = dialog.DoModal();
    if (result == IDOK) {
        answer.mergeType = dialog.m_nShareMode;
        // A name and an index are passed on just for share mode 1. Other modes get an empty name
        // and 0, so leftovers from the dialog don't reach the caller.
        answer.mergeName = dialog.m_nShareMode == 1 ? dialog.m_strShareName : QString();
        answer.sameIndex = dialog.m_nShareMode == 1 ? dialog.m_nShareIndex : 0;
    }
    return result;
}

// The openers of the indicator dialogs: the record filled from the pane's object, the chart
// window (the pane's parent) as the receiver of the reports.
#include "objdlg/ObjectDialogRunners.h"

#include "objdlg/IndicaRecordFill.h"

#include "ChartDialogs/ObjectIndica1LineDlg.h"

namespace object_dialogs {

namespace {

void SetFrameMembers(CObjectDialogMembers& dialog, const ChartObjectDialogRequest& request)
{
    dialog.m_pChartWnd = request.parent;
    dialog.m_strPathChtSys = request.systemFolder;
    dialog.m_strPathChtUser = request.userFolder;
    dialog.m_strChtTRNumber = request.trNumber;
}

} // namespace

void RunIndica1LineDialog(const ChartObjectDialogRequest& request)
{
    CObjectIndica1LineDlg dialog;
    SetFrameMembers(dialog, request);
    dialog.m_LogicIndicaDB = IndicaRecordOf(*request.object, RecordLines::First);
    dialog.DoModal();
}

} // namespace object_dialogs

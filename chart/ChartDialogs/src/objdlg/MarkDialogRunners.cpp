// The openers of the swing-point, issue and news dialogs: the record read from the pane's
// object, the chart window (the pane's parent) as the receiver of the reports.
#include "objdlg/ObjectDialogRunners.h"

#include "ChartDialogs/MarkObjectRecords.h"
#include "ChartDialogs/ObjectIssueDlg.h"
#include "ChartDialogs/ObjectSwingDlg.h"

#include "ChartDataStore/ObjectIndex.h"

namespace object_dialogs {

void RunSwingDialog(const ChartObjectDialogRequest& request)
{
    CObjectSwingDlg dialog;
    dialog.m_pChartWnd = request.parent;
    dialog.m_strPathChtUser = request.userFolder;
    dialog.m_Swing = ReadSwingFromObject(*request.object);
    dialog.m_nPeriodType = request.periodType;
    dialog.DoModal();
}

void RunIssueDialog(const ChartObjectDialogRequest& request)
{
    CObjectIssueDlg dialog;
    dialog.m_pChartWnd = request.parent;
    dialog.m_strPathChtUser = request.userFolder;
    dialog.m_strChtTRNumber = request.trNumber;
    dialog.m_strPathChtSys = request.systemFolder;
    dialog.m_strBaseCode = request.itemCode;
    dialog.m_Issue = ReadIssueFromObject(*request.object);
    dialog.DoModal();
}

} // namespace object_dialogs

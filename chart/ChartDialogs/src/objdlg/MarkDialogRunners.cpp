// The openers of the swing-point, issue and news dialogs: the record read from the pane's
// object, the chart window (the pane's parent) as the receiver of the reports.
#include "objdlg/ObjectDialogRunners.h"

#include "ChartDialogs/MarkObjectRecords.h"
#include "ChartDialogs/ObjectIssueDlg.h"
#include "ChartDialogs/ObjectNewsDlg.h"
#include "ChartDialogs/ObjectSwingDlg.h"

#include "ChartDataStore/ObjectElement.h"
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

void RunNewsDialog(const ChartObjectDialogRequest& request)
{
    const CObjectIndex& object = *request.object;
    CObjectNewsDlg dialog;
    dialog.m_pChartWnd = request.parent;
    dialog.m_strPathChtUser = request.userFolder;
    dialog.m_strChtTRNumber = request.trNumber;
    tagNewsNoticeInfo& r = dialog.m_News;
    r.strName = object.GetObjLogicName();
    r.bShowTitle = object.IsShowTitleName();
    // The object keeps the count switch in its band-fill flag and the fill in its period
    // signal flag.
    r.bShowCount = object.IsIchimokuFiilBand();
    r.bFill = object.IsN_MAPeriodSignal();
    if (const CObjectElement* element = object.GetObjElement(0)) {
        r.crColor = element->GetLineColor();
        r.nDrawType = element->GetSubInfo1();
    }
    dialog.DoModal();
}

} // namespace object_dialogs

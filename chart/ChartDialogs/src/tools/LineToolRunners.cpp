// The one-point, N-point and difference dialogs as the chart window runs them: filled from
// the request and the tool's record, run modally, their changed flag handed back.
#include "tools/ToolDialogRunners.h"

#include "ChartDialogs/Analysis1PointDlg.h"
#include "ChartDialogs/AnalysisDiffDlg.h"
#include "ChartDialogs/AnalysisNPointDlg.h"
#include "ChartDialogs/ToolDialogRequest.h"

namespace tool_dialogs {

int RunOnePointDialog(const ChartToolDialogRequest& request)
{
    CAnalysis1PointDlg dialog;
    dialog.SetFromRequest(request);
    dialog.m_ANALOnePointInfo = request.records->OnePointRecord();
    dialog.DoModal();
    return dialog.IsChangedProperty();
}

int RunDiffDialog(const ChartToolDialogRequest& request)
{
    CAnalysisDiffDlg dialog;
    dialog.SetFromRequest(request);
    dialog.m_ANALNExPointInfo = request.records->NExPointRecord();
    dialog.DoModal();
    return dialog.IsChangedProperty();
}

int RunNPointDialog(const ChartToolDialogRequest& request)
{
    CAnalysisNPointDlg dialog;
    dialog.SetFromRequest(request);
    dialog.m_ANALNPointInfo = request.records->NPointRecord();
    dialog.DoModal();
    return dialog.IsChangedProperty();
}

} // namespace tool_dialogs

// The marks' tool dialogs as the chart window opens them: built over the window, filled
// from the request and the pane's copy of the tool, run, and their changed flag returned.
#include "ChartDialogs/AnalysisMarkDlgs.h"
#include "ChartDialogs/ToolDialogRequest.h"
#include "tools/MarkToolControls.h"
#include "tools/ToolDialogRunners.h"

namespace tool_dialogs {

namespace {

template <class Dialog, class Fill> int runMarkDialog(const ChartToolDialogRequest& request, Fill fill)
{
    Dialog dialog(mark_ctl::WidgetOfWindow(request.parent));
    dialog.SetFromRequest(request);
    fill(dialog);
    dialog.DoModal();
    return dialog.IsChangedProperty();
}

} // namespace

int RunArrowDialog(const ChartToolDialogRequest& request)
{
    return runMarkDialog<CAnalysisArrowDlg>(
        request, [&](CAnalysisArrowDlg& d) { d.m_ANALArrowInfo = request.records->ArrowRecord(); });
}

int RunInfoDialog(const ChartToolDialogRequest& request)
{
    return runMarkDialog<CAnalysisInfoDlg>(request, [&](CAnalysisInfoDlg& d) {
        d.m_ANALValueInfo = request.records->ValueRecord();
        d.m_nYScaleType = request.yScaleType;
        for (const QString& name : request.compareNames)
            d.AddCompareItemName(name);
    });
}

int RunTextDialog(const ChartToolDialogRequest& request)
{
    return runMarkDialog<CAnalysisTextDlg>(
        request, [&](CAnalysisTextDlg& d) { d.m_ANALTextInfo = request.records->TextRecord(); });
}

int RunSymbolDialog(const ChartToolDialogRequest& request)
{
    return runMarkDialog<CAnalysisSymbolDlg>(request, [&](CAnalysisSymbolDlg& d) {
        d.SetSymbolDlgMode(1);
        d.m_ANALSymbolInfo = request.records->SymbolRecord();
        d.m_pSymbolInfo = &d.m_ANALSymbolInfo;
        if (!request.symbolPos.isNull())
            d.InitSymbolPos(request.symbolPos);
    });
}

// The pane hands out its turn points in an array of its own making, the caller's to free.
int RunZigzagDialog(const ChartToolDialogRequest& request)
{
    tagANALPointsInfo record = request.records->PointsRecord();
    const int changed = runMarkDialog<CAnalysisZigzagDlg>(request, [&](CAnalysisZigzagDlg& d) {
        d.m_ANALPointsInfo = record;
        d.m_nYScaleType = request.yScaleType;
    });
    delete[] record.pPoints;
    return changed;
}

int RunSignalDialog(const ChartToolDialogRequest& request)
{
    return runMarkDialog<CAnalysisSignalDlg>(request, [&](CAnalysisSignalDlg& d) {
        d.m_ANALSignalInfo = request.records->SignalRecord();
        d.m_nYScaleType = request.yScaleType;
    });
}

int RunFreeDialog(const ChartToolDialogRequest& request)
{
    const tagANALFreePointInfo record = request.records->FreePointRecord();
    return runMarkDialog<CAnalysisFreeDlg>(request, [&](CAnalysisFreeDlg& d) {
        // The dialog keeps a copy; the pane's array goes at once.
        d.SetFreePointInfo(record);
        delete[] record.pPoints;
    });
}

} // namespace tool_dialogs

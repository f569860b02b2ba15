#include "ChartDialogs/ChartDialogFactory.h"

#include "ChartDialogs/AnalysisAdjustDlg.h"
#include "ChartDialogs/ToolDialogs.h"

namespace {

// Set and read on the user-interface thread only, like every dialog.
IChartDialogFactory* g_factory = nullptr;

} // namespace

void SetChartDialogFactory(IChartDialogFactory* factory)
{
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
    for (int i = 0; i < 3; ++i)
        dialog.SetValue(i, request.values[i]);
    dialog.m_nFloatPoint = request.floatPoint;
    dialog.SetPathChtInfo(request.userFolder);
    dialog.SetChtTRNumber(request.trNumber);
    return dialog.DoModal();
}

int IChartDialogFactory::RunToolDialog(const ChartToolDialogRequest& request)
{
    return RunChartToolDialog(request);
}

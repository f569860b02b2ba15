#pragma once

#include "ChartHost/MiniChartObjectDialogs.h"

// What the chart control gives every compact dialog that has the screen's folders: the
// folders and screen number, the chart's setting record and the window told of changes.
template <class Dialog> void GiveChartAndFolders(Dialog& dialog, const MiniChartObjectRequest& request)
{
    dialog.SetPathChtSys(request.sysFolder);
    dialog.SetPathChtUser(request.userFolder);
    dialog.SetChtTRNumber(request.trNumber);
    dialog.SetChart(request.chart);
    dialog.SetParentWnd(request.chartWindow);
}

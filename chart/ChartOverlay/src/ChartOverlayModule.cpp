// The library's start: its log category and the makers it registers with the dialogs.

#include "ChartOverlay/ChartOverlay.h"
#include "ChartOverlay/PreviewWnd.h"
#include "ChartOverlay/ToolTipWnd.h"

#include "OverlayLog.h"

#include "ChartDialogs/MiniChart.h"
#include "ChartDialogs/PreviewChart.h"

Q_LOGGING_CATEGORY(lcChartOverlay, "kavra.chart.overlay")

namespace {

IPreviewChart* MakePreviewChart()
{
    return new CPreviewWnd;
}

IMiniChart* MakeMiniChart()
{
    return new CToolTipWnd;
}

// Loading the library registers the makers.
const bool g_installed = [] {
    InstallChartOverlay();
    return true;
}();

} // namespace

void InstallChartOverlay()
{
    SetPreviewChartMaker(&MakePreviewChart);
    SetMiniChartMaker(&MakeMiniChart);
}

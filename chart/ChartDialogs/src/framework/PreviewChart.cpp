#include "ChartDialogs/PreviewChart.h"

namespace {
PreviewChartMaker previewMaker = nullptr;
}

void SetPreviewChartMaker(PreviewChartMaker maker)
{
    previewMaker = maker;
}

IPreviewChart* CreatePreviewChart()
{
    return previewMaker ? previewMaker() : nullptr;
}

#pragma once

#include "ChartDialogs/ConfigSubChartRegionIds.h"

namespace chart_dialogs {

struct DialogTemplate;

// The chart region page "차트영역" (template chart_region_page::IDD_CHART_REGION_PAGE): a
// child dialog of the page stack's page area, with the controls of
// ConfigSubChartRegionIds.h. The controls of the background methods share one place; the
// page shows the group of the chosen method.
DialogTemplate ChartRegionPageTemplate();

} // namespace chart_dialogs

#pragma once

#include "ChartDialogs/ConfigSubXYRegionIds.h"

namespace chart_dialogs {

struct DialogTemplate;

// The XY axes page "XY축영역" (template xy_region_page::IDD_XY_REGION_PAGE): a child dialog
// of the page stack's page area, with the controls of ConfigSubXYRegionIds.h. The top left
// of the page is left to the preview chart the page stack lays over it.
DialogTemplate XYRegionPageTemplate();

} // namespace chart_dialogs

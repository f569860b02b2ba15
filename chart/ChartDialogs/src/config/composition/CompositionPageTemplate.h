#pragma once

#include "ChartDialogs/ConfigSubSettingIds.h"

namespace chart_dialogs {

struct DialogTemplate;

// The chart composition page's template (CConfigSubSetting::kPageId).
DialogTemplate CompositionPageTemplate();

} // namespace chart_dialogs

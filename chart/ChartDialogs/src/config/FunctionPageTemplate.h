#pragma once

#include "ChartDialogs/ConfigSubFunctionIds.h"

namespace chart_dialogs {

struct DialogTemplate;

// The function page "화면기능" (template function_page::IDD_FUNCTION_PAGE): a child
// dialog of the page stack's page area, with the controls of ConfigSubFunctionIds.h.
DialogTemplate FunctionPageTemplate();

} // namespace chart_dialogs

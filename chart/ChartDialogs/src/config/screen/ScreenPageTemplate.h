#pragma once

#include "ChartDialogs/ConfigSubScreenIds.h"

namespace chart_dialogs {

struct DialogTemplate;

// The template of the page "화면표시". The right-hand part of its upper half (from 236, 4 to
// 391, 132 in dialog units) holds no control: the configuration dialog lays its preview
// chart over it.
DialogTemplate ScreenPageTemplate();

} // namespace chart_dialogs

#pragma once

#include "platform/WinTypes.h"

// The notices a chart window sends its control (WM_CHART_CTRL_EVENT wParam and lParam) and
// the chart area's answers to an applied setting, shared by the setting paths.
namespace chart_notices {

// lParam 1: a comparison chart starts; 0: it ends.
constexpr WPARAM kCompareChart = 12;
// With lParam kFocusSetting: the focused frame took another setting.
constexpr WPARAM kFrameFocus = 26;
constexpr LPARAM kFocusSetting = 23;

// What the chart area answers after taking a record.
constexpr int kAreaRecalculate = 2;
constexpr int kAreaReRequest = 5;

} // namespace chart_notices

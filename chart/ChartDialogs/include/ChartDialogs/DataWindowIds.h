#pragma once

#include "platform/WinTypes.h"

// The templates and controls of a chart's data windows: the data grid, the data trace, the
// data watch and the mini-chart tooltip.
namespace data_windows {

// The data grid.
constexpr UINT IDD_DATA_GRID = 25088;
constexpr UINT IDC_GRID_DATA_LIST = 5042;
constexpr UINT IDC_GRID_VALUE_LIST = 17064;
constexpr UINT IDC_GRID_CANDLE = 25267;
constexpr UINT IDC_GRID_APPLY = 25186;
constexpr UINT IDC_GRID_ADD = 25187;
constexpr UINT IDC_GRID_CLIP_EDIT = 1266;

// The grid's context menu.
constexpr UINT ID_GRID_DELETE_ROW = 25376;
constexpr UINT ID_GRID_SAVE_EXCEL = 25377;
constexpr UINT ID_GRID_SAVE_CLIPBOARD = 25378;

// The data trace.
constexpr UINT IDD_DATA_TRACE = 5001;
constexpr UINT IDC_TRACE_LIST = 25000;

// The data watch.
constexpr UINT IDD_DATA_WATCH = 17205;
constexpr UINT IDC_WATCH_LIST = 5042;

// The mini-chart tooltip and its chart window.
constexpr UINT IDD_DATA_TOOLTIP = 25056;
constexpr UINT IDC_TOOLTIP_CHART = 1000;

} // namespace data_windows

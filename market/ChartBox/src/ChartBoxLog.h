#pragma once

// The log source of the chart box library.
inline constexpr const char* kChartBoxLogSource = "ChartBox";

#pragma once

// The log sources of the candle box, the common graph and the mini chart.
inline constexpr const char* kBongLogSource = "Bong";
inline constexpr const char* kGraphLogSource = "CommonGraph";
inline constexpr const char* kMiniChartLogSource = "MiniChart";

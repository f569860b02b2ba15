#pragma once

// The log source of the candle box.
inline constexpr const char* kBongLogSource = "Bong";

#pragma once

// The log source of the stock-code picker.
inline constexpr const char* kPickerLogSource = "StockCodeComboImpl";

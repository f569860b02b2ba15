#pragma once

// The log source of the code combo.
inline constexpr const char* kCodeLogSource = "CodeCtrl";

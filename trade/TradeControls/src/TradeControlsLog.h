#pragma once

// The log sources of the trade controls.
inline constexpr const char* kEntryLogSource = "OVControlManager";
inline constexpr const char* kAcctLogSource = "AcctCtrl";

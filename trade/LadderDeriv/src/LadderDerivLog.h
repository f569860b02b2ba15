#pragma once

// The source names of the library's log lines: the boards and the script type.
inline constexpr const char* kLadderDerivLogSource = "LadderDeriv";
inline constexpr const char* kHogaJMWrapperLogSource = "HogaJMWrapper";

#pragma once

#include "platform/WinTypes.h"

#include <array>

// The colours the periods of a cycle chart and of the counter-clockwise and scatter charts
// take in turn, from the first.
inline constexpr std::array<COLORREF, 12> CycleColorTable{0x000000, 0x0000FF, 0x008000, 0xFF00FF,
                                                          0xFF0000, 0x5E0000, 0x008080, 0x6BB7BD,
                                                          0x00A5FF, 0xA9A9A9, 0x3F85CD, 0x8B8B00};

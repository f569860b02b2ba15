#pragma once

// What the control and the chart window both know of the drawing and function tools.

#include "ChartDialogs/ToolKinds.h"

namespace chart_tools {

// The tools drawn with three clicks; the user is told to set three points.
inline bool IsThreePointTool(int kind)
{
    switch (kind) {
    case 25: case 26: case 37: case 41: case 52: case 60: case 61: case 62: case 63:
        return true;
    default:
        return false;
    }
}

inline const char16_t* ThreePointText()
{
    return u"세점을 찍으세요";
}

constexpr int kThreePointMs = 1500;

// Drawing-tool management entries.
constexpr int kToolSetManager = 0;
constexpr int kToolUndo = 1;
constexpr int kToolDeleteAll = 2;
constexpr int kToolDelete = 3;
constexpr int kToolSymbol = 39;
constexpr int kToolContinuous = 100;

// The chart window's timer of the item rotation.
constexpr unsigned kRotateTimerId = 12;

} // namespace chart_tools

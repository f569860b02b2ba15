#pragma once

// What the pane's mouse gestures share: the border test's answers beyond a block border,
// the cursor types they set and the block scale modes a pan switches between.
namespace PaneMouse {

constexpr int BORDER_Y_LAYER = 1000;
constexpr int BORDER_X_LAYER = 2000;
constexpr int BORDER_HIGH_LOW = 10000;
// A dragged border keeps this far from the far edges of the blocks it parts.
constexpr int BORDER_MIN_HEIGHT = 15;

constexpr int CURSOR_HIDDEN = -1;
constexpr int CURSOR_ARROW = 0;
constexpr int CURSOR_FORBIDDEN = 1;
constexpr int CURSOR_SPLIT_V = 2;
constexpr int CURSOR_OVERLAP_TOP = 3;
constexpr int CURSOR_OVERLAP_BOTTOM = 4;
constexpr int CURSOR_SPLIT_H = 5;
constexpr int CURSOR_REGION_RIGHT = 8;
constexpr int CURSOR_REGION_LEFT = 9;
constexpr int CURSOR_CATCH = 12;
constexpr int CURSOR_ON_OBJECT = 13;
constexpr int CURSOR_TOOL_ARMED = 14;
constexpr int CURSOR_HOST_FIRST = 15;
constexpr int CURSOR_HOST_SECOND = 16;

constexpr int Y_SCALE_AUTO = 0;
constexpr int Y_SCALE_PANNED = 3;

// The line-points tool, drawn by moving the mouse.
constexpr int LINE_POINTS_TOOL = 55;

// Frame types whose blocks keep their place and buttons.
constexpr bool FixedFrame(int frame)
{
    return frame == 2 || frame == 3;
}

// Price kinds that take no mouse input.
constexpr bool IgnoresMouse(int priceKind)
{
    return priceKind == 24 || priceKind == 25 || priceKind == 39;
}

} // namespace PaneMouse

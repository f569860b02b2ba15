#pragma once

// What the block drawing pass and the price dispatch test of the pane's chart frame type
// and of the block's Y-scale mode.

// The frame whose tooltip marks the bar under the pointer.
constexpr int CHART_FRAME_TOOLTIP = 5;
// The optimizer report's preview chart: the price without its extras.
constexpr int CHART_FRAME_OPTIMIZER_PREVIEW = 6;

// The user's range (2) and the range dragged on the axis (3) are kept from pass to pass.
inline bool IsKeptScaleMode(int mode)
{
    return mode == 2 || mode == 3;
}

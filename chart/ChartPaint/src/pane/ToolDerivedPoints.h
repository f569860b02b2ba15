#pragma once

#include <functional>

class CANALDraw;

// Points of a tool that follow from the block's data, the same on both kinds of block.

// The target-return and stop-loss tools (46, 47): the bar's close as value 1 and, when there
// is one, the pixel rows of that close and of the close moved by the ratios of lines 1 and 3.
void PlaceANALTargetLines(CANALDraw& tool, double close, const std::function<int(double)>& pixelY);

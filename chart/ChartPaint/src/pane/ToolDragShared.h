#pragma once

// What the drag of a drawing tool shares between the chart-object blocks and the
// special-chart blocks: the kinds whose third point follows a move of the whole tool (the
// chart window's DC taken for a step is ParentWndDC.h's).

class CANALDraw;

namespace tool_drag {

// The double trend and interval, the Fibonacci target, the pitchfork, the silver and
// doubling rules, the two target tools, the text box, a position box not extended to the
// left and a triangle moved in full.
bool MovesThirdWithBody(const CANALDraw& tool);

} // namespace tool_drag

#pragma once

#include "ChartPaint/Drawing.h"

#include <functional>

class AxisPane;
class CBasicBlock;
class CGlobalMemDC;
class CYLayer;

// Where a block's value axes go, shared by the chart-object and the special-chart block.
// The axis mode: 0 both axes, 1 the left one, 2 the right one, 3 the right one and the left
// one too while the pane places it automatically (IsYLayerLeft_Auto).
namespace BlockAxisSides {

bool IsLeftShown(const CBasicBlock& pane, int mode);
// A block's two axes, the left one (side 0) and the right one (side 1), each given the pane's
// axis link (null: the axes label nothing of their own), the block's surface and the block's
// index; both always exist, the axis mode decides which show.
void CreateAxes(AxisPane* link, CGlobalMemDC* memDC, int blockIndex, CYLayer*& left, CYLayer*& right);
bool IsRightShown(int mode);

// Splits a band into the left axis, the value area (returned) and the right axis. With the
// pane's frame margin an axis that does not show gets an empty rectangle at the band's edge.
CRect PlaceAxes(const CBasicBlock& pane, int mode, CYLayer* left, CYLayer* right, const CRect& band);

// Moves the block's edges and axis rectangles after an axis border moved: mode 0 the left
// border (block left := c), 1 the right border (block right := a), 2 the whole block. A
// negative value leaves its side as it is. An axis is touched only where its show flag is
// set.
void MoveMargins(CRect& block, CYLayer* left, CYLayer* right, bool leftShown, bool rightShown, int mode, int a,
                 int b, int c, int d);

// Which axes show their values: -1 neither, 0 both, 1 the left one, 2 the right one; any
// other side changes nothing.
void SetValueSides(CYLayer* left, CYLayer* right, int side);

// The frames of the axes that show; with a frame margin both frames are drawn.
void DrawFrames(const CBasicBlock& pane, int mode, CYLayer* left, CYLayer* right, QPainter* dc);

// What a block's pass does with its axes before its objects: draw one ("left" or "right";
// flag 1 for the right axis when it is not one the block shows), draw the frame of one that
// does not show, or draw the frames of a block without axes (mode -1).
struct AxisPainter {
    std::function<void(CYLayer* axis, const char* side, int flag)> axis;
    std::function<void(CYLayer* axis, const char* side)> frame;
    std::function<void()> frames;
};
// The axes in the pass's order by axis mode; absent axes are skipped.
void DrawInOrder(const CBasicBlock& pane, int mode, CYLayer* left, CYLayer* right, const AxisPainter& painter);

} // namespace BlockAxisSides

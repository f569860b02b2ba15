#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <functional>
#include <vector>

class CDrawing;
class CRect;
class RendererObjects;
class CObjectElement;
class CObjectIndex;
class CPacketMemory;
class QPainter;

// The marks and the cloud both kinds of block lay over indicator lines.

// A signal arrow of the size with its tip at (x, y): pointing up from below (below 1), or
// down from above (below 0); a filled triangle of half width size and a stem a third of it
// wide, reaching 2.5 sizes from the tip.
void DrawSignalArrowShape(CDrawing& drawing, QPainter* dc, int x, int y, int size, int below);

// The periods of an object's lines by its formula parameters p0 .. p3 (whole numbers, 0 when
// unset): line 0 p0, line 1 p1, line 2 p1 + max(p0, p1), line 3 p2, line 4 p3; every later
// line that of the line before. One entry per line of the object, however many it has.
std::vector<int> FormulaLinePeriods(const CObjectIndex& object);

// A base record's fill side (its first field): none (a plain line), above or below the
// level; and how its value gives the level (its calculation field): a percentage of the
// object's range, or of the range of all its data, any other type the value itself.
namespace base_level {
constexpr int FillNone = 0;
constexpr int FillAbove = 1;
constexpr int FillBelow = 2;
constexpr int PercentOfRange = 1;
constexpr int PercentOfData = 2;
} // namespace base_level

// The range of the values of the object's shown lines (not hidden, with a series) from bar 0
// to last, each series read only as far as it reaches; (unset, DBL_MAX) when none has one.
void ShownLinesDataRange(const CObjectIndex& object, int last, double& max, double& min);

// A base level's line in one of the two passes, and the row its fills reach. y becomes the
// level's row and the level is clamped into the range on its fill side (1 fill above: at
// least min, 2 fill below: at most max). The line pass (0) draws only plain levels (side 0)
// and answers false: nothing more to do. The fill pass (1) draws the line when its row lies
// in the block, else y becomes the clamped level's row.
bool DrawBaseLevelLine(CDrawing& drawing, QPainter* dc, const CRect& block, int side, double& level, double max,
                       double min, int fillPass, const std::function<int(double)>& row, int& y);

// The line a moving-average region box frames, from the object's region-box setting r: line
// r / 2, and in mode r mod 2 how the window's extremes are taken (0 the block's range over
// it, 1 the closes). A line past the object's sets the setting back to 0, the first line, so
// the next paint boxes it at once. Null when the object has no such line.
const CObjectElement* RegionBoxLine(CObjectIndex& object, int& mode);

// The region box from left to right between the window's highest and lowest value on the
// range (an edge beyond the range 10 pixels outside the block, so the box shows open), in the
// line's style one pixel wider than the line, hollow, and a 2-pixel middle line when the
// middle lies in the range; row gives a value's row.
void DrawRegionBoxFrame(CDrawing& drawing, RendererObjects& tools, QPainter* dc, const CRect& block,
                        const CObjectElement& line, int left, int right, double high, double low, double max,
                        double min, const std::function<int(double)>& row);

// The two leading spans of an Ichimoku object: by formula or name, the last match of each
// (an element is tried as span 1 first); null when the object has none.
struct IchimokuSpans {
    CObjectElement* span1 = nullptr;
    CObjectElement* span2 = nullptr;
};
IchimokuSpans FindIchimokuSpans(const CObjectIndex& object);

// One walk over the cloud between the spans: pairs of bars i, i + 1 for i from first up to
// (not including) end with all four values. The colour follows the span on top (0 span 1,
// 1 span 2; the first pair decides by its left bar); filled, a pair whose spans cross is two
// triangles meeting at the crossing (a fall of span 1 under span 2 only when the bars are
// wider than 2 pixels), any other pair one band; hatched, one vertical line at each pair's
// left bar.
struct IchimokuCloudWalk {
    const CPacketMemory* span1 = nullptr;
    const CPacketMemory* span2 = nullptr;
    int first = 0;
    int end = 0;
    int wholeWidth = 0;      // the bar width cut to whole pixels
    bool filled = true;
    std::function<int(int rel)> x;      // the x of the bar rel places right of first
    std::function<int(double value)> y; // the row of a value
    std::function<void(int colour)> select;
    std::function<void(POINT* points, int count)> polygon;
    std::function<void(int x1, int y1, int x2, int y2)> line;
};
void WalkIchimokuCloud(const IchimokuCloudWalk& walk);

#pragma once

#include "platform/GdiTypes.h"
#include "platform/WinGeometry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <climits>

class CDrawing;
class QPainter;

// The pieces of the range labels and the highest/lowest markers both kinds of block draw.

// The HC, LC and LH texts of a visible high, low and close (close empty: not available).
QStringList HighLowRatioLabelTexts(double high, double low, double close);

// Whether the HC/LC/LH row goes to the block's top: the close lies below the middle of high
// and low.
bool HighLowRatioRowAtTop(double high, double low, double close);

// The HC/LC/LH row of a block: at the block's bottom, or at its top when the close lies
// below the middle of high and low; the labels whose switches (LH, LC, HC) are on packed
// against the right edge from right to left, LH in the text colour, LC red, HC blue. A label
// that would run out of the block's left edge is left out, and so are the ones after it; at
// the top the row shares its line with the block's title line, which ends at titleRight, and
// a label that would reach into the title is left out the same way.
// Returns the rectangle the drawn labels take (empty when none is drawn).
CRect DrawHighLowRatioRow(CDrawing& drawing, QPainter* dc, const CRect& block, double high, double low,
                          double close, const std::array<int, 3>& shown, COLORREF textColour,
                          int titleRight = INT_MIN);

// A marker's arrowhead: three rows narrowing toward the value at (x, y), above it (toward -1)
// or below it (toward 1).
void DrawMarkerArrowHead(CDrawing& drawing, QPainter* dc, int x, int y, int toward);

// A marker's three strokes beside the value, growing away from x by step (1 right, -1
// left), from y - k to y + k + longer.
void DrawMarkerStrokes(CDrawing& drawing, QPainter* dc, int x, int y, int step, int longer);

#pragma once

#include "ChartPaint/PaneRecords.h"

#include "platform/GdiTypes.h"
#include "platform/WinGeometry.h"

#include <QString>

class CBasicBlock;
class CDrawing;
class CGlobalMemDC;
class QPainter;

// The pieces of the pane's base lines that the chart-object and special-chart blocks both
// draw: the kinds, the pen, the label and where it sits, and the breakout alert of the last
// close crossing a line between two draws.

constexpr int BASE_LINE_FIRST_PIVOT_DEMARK = 12;
constexpr int BASE_LINE_LAST_PIVOT_DEMARK = 19;
constexpr int BASE_LINE_FIRST_USER = 20;
// The close line itself: crossing it is no breakout.
constexpr int BASE_LINE_CLOSE_ENTRY = 7;

inline bool IsPivotDemarkBaseLine(int kind)
{
    return kind >= BASE_LINE_FIRST_PIVOT_DEMARK && kind <= BASE_LINE_LAST_PIVOT_DEMARK;
}

// A user line whose value is a percentage of the value scale.
bool IsPercentBaseLine(const tagBaseLineEntry& entry);
// A percent line's value outside 0..100: it has no place on the scale.
bool IsPercentOffScale(const tagBaseLineEntry& entry, double value);
// The value a percent line stands for on the scale max..min.
double PercentOfScale(double percent, double max, double min);

// The entry's value: the pane's for a standard kind, the user's own for a user line; DBL_MAX
// for none.
double BaseLineValue(const CBasicBlock& pane, const tagBaseLineEntry& entry);

// An entry's label for its value text: "[name]value" with its kind's name, a user line's own
// name or the value alone when it has none, "%" added for a percent user line.
QString BaseLineLabel(const tagBaseLineEntry& entry, const QString& valueText);

// The text of a breakout of the pane's item across a line: upward or downward.
QString BaseLineBreakoutText(const QString& code, const QString& valueText, const QString& name, bool upward);

// The entry's line across the block at row y: solid at its width, or one dotted pixel for
// width 0; the pen lives for this line only.
void DrawBaseLineAcross(CDrawing& drawing, CGlobalMemDC* memDC, QPainter* dc, const CRect& block, int y,
                        const tagBaseLineEntry& entry);

// A label one text line high whose bottom lies a pixel above row y: at the block's left
// (position 0), right (1) or centre (2).
void DrawBaseLineLabel(CDrawing& drawing, QPainter* dc, const CRect& block, int position, int y, int textHeight,
                       const QString& label);

// How the close moved across a line at value between the previous draw and now: 1 upward
// (from on or below it to above), -1 downward, 0 neither. Values within the single-precision
// 1e-5 of the line count as on it; without a close then or now nothing has crossed.
int BaseLineCrossing(double previous, double value, double last);

// Tells the chart window of a crossing (direction 1 or -1) of the entry's line, whose value
// text is given without the percent sign, and beeps.
void TellBaseLineBreakout(const CBasicBlock& pane, const tagBaseLineEntry& entry, const QString& valueText,
                          int direction);

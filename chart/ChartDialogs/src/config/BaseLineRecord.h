#pragma once

#include "ChartDialogs/PropertyDRAW.h"

#include <QString>

#include <array>

// How the base-line page reads and writes the base lines of a chart's drawing record.
namespace base_line_page {

using NoticeLine = CProperty_DRAW::CProperty_NOTICE_LINE;

// The line of a kind before the user set it: no kind yet, not shown, the kind's colour, no
// value, the value displayed.
NoticeLine DefaultLine(int kind);
COLORREF DefaultColour(int kind);
// "사용자1" ... "사용자4".
QString DefaultUserName(int userIndex);

// The orders of the list: as the page saves it (the limits before the averages), and by kind
// (the working copy stored on a chart switch).
constexpr std::array<int, 24> kSaveOrder = {0,  1,  2,  3,  4,  5,  6,  7,  10, 11, 8,  9,
                                            12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr std::array<int, 24> kKindOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                            12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

// The entries of the style-and-weight list (0 the dotted hairline, 1-5 solid widths).
constexpr int kStyleCount = 6;
int ClampStyle(int style);
// -1 no value shown, 0 left, 1 right, 2 centre.
int ClampValuePosition(int position);

// The name up to its first zero; at most the 9 characters a name can hold.
QString LabelOf(const NoticeLine& line);
void SetLabel(NoticeLine& line, const QString& name);
constexpr int kLabelLength = 9;

// "%.4f", or "0" for no value.
QString ValueText(double value);
// 0 for a text that is not a number.
double ValueFromText(const QString& text);

// Whether two records draw the same base lines: the three settings, and per kind the last
// shown line with a name that fits, as the chart picks them.
bool SameDrawnBaseLines(const CProperty_DRAW& a, const CProperty_DRAW& b);

} // namespace base_line_page

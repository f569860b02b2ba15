#pragma once

#include "platform/Export.h"
#include "platform/GdiFont.h"
#include "platform/GdiTypes.h"

// The chart's default font and its size steps.

// Every field 0 but weight 400, character set 1 and the face "굴림".
KAVRA_EXPORT LOGFONT SetDefaultLogFont();
// -(points * dpi / 72) and back, rounded to the nearest, with the screen's vertical pixels
// per inch.
KAVRA_EXPORT int GetFontHeightFromPoint(int points);
KAVRA_EXPORT int GetFontPointFromHeight(int height);
// The height of a chart font of that many points on a device: -MulDiv(points, LOGPIXELSY,
// 72), a quarter less in magnitude (truncated) when LOGPIXELSX is 120, where the screens
// were laid out with fonts that much smaller.
KAVRA_EXPORT int GetChartFontHeight(int points, QPainter* dc);
// The font size of labels inside a bar of that width, and the size of a signal mark.
KAVRA_EXPORT int GetFontSizeOfItemWidth(double barWidth);
KAVRA_EXPORT int GetSignalSizeOfItemWidth(double barWidth);

#pragma once

#include <QString>

// A font made for placement tests: every character from U+0020 to U+FFFF has an advance
// of half the pixel size, the ascent is 5/6 and the descent 1/6 of it (at 12 pixels:
// advance 6, ascent 10, descent 2, height 12). Its glyphs have no outline, so text drawn
// with it paints no pixel; what is drawn where is read from a RecordingPaintDevice.
//
// Registers the font with the application once and returns its family name.
QString FixedMetricsFontFamily();

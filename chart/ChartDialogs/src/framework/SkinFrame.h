#pragma once

#include <QRect>

class QColor;
class QPainter;

namespace chart_dialogs {

// The dark frame of the skinned chart windows in a window of w x h pixels: the outer lines
// and the title band from (2, 2) down to row bandBottom (inclusive).
void PaintSkinFrameLines(QPainter& painter, int w, int h, int bandBottom);
// A one-pixel outline on the rectangle's outermost pixels.
void OutlineRect(QPainter& painter, const QRect& r, const QColor& colour);

} // namespace chart_dialogs

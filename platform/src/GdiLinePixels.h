#pragma once

#include <QPoint>
#include <QVector>

// The pixels of a one-pixel line from `from` to `to`, in drawing order: the first point is
// drawn and the last point left out, whatever the direction, so a zero-length line has no
// pixels. Along the longer axis every step lights one pixel; across it the pixel nearest to
// the ideal line is taken, a tie going to the smaller coordinate. The ties are settled on the
// line itself, not on the direction, so a line drawn both ways lights the same pixels apart
// from its two ends.
QVector<QPoint> LinePixels(QPoint from, QPoint to);

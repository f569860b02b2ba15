#pragma once

#include "platform/Export.h"

#include <functional>

class QPainter;
class QRegion;

// A partial repaint of a painter's picture: only a part of it (device pixels) is drawn again.
// The caller clips the painter to the part as well; these calls let drawing operations whose
// box lies wholly outside the part return before any work (a chart's tick redraws a strip of
// its picture with the same drawing code as the whole). One part per thread at a time.
KAVRA_EXPORT void SetPaintPart(const QPainter* dc, const QRegion& part); // empty: none
// Whether the painter has a part (a partial repaint is under way on it).
KAVRA_EXPORT bool HasPaintPart(const QPainter* dc);
// Whether nothing of the box left..right, top..bottom (the painter's logical coordinates,
// both ends included) lies in the painter's part; false without a part or where the
// painter's transformation is more than a translation.
// QPainter::fillRect over a clip of several rectangles: the raster engine takes a fill that
// overlaps the clip for one inside it and fills all of it, so the fill is cut to each of the
// clip's rectangles first.
class QBrush;
class QRect;
KAVRA_EXPORT void FillRectWithinClip(QPainter* dc, const QRect& rect, const QBrush& brush);
// Runs a painter operation once for each rectangle of a clip of several (clipped to that
// rectangle alone), for the operations the raster engine fills the same way; once otherwise.
KAVRA_EXPORT void ForEachClipRect(QPainter* dc, const std::function<void()>& draw);
// The same for an operation that draws within box (the painter's logical coordinates): only
// the clip's rectangles that meet it are run.
KAVRA_EXPORT void ForEachClipRectOver(QPainter* dc, const QRect& box, const std::function<void()>& draw);
// The same for an operation that draws only within some of count boxes (a hollow shape's edges).
KAVRA_EXPORT void ForEachClipRectOver(QPainter* dc, const QRect* boxes, int count, const std::function<void()>& draw);
KAVRA_EXPORT bool OutsidePaintPart(const QPainter* dc, long long left, long long top, long long right,
                                   long long bottom);

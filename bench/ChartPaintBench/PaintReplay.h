#pragma once

#include "PaneRecording.h"

#include <QImage>
#include <QList>

// The records drawn again, directly with QPainter, each in the pen, brush, font, composition
// mode and clip it was recorded with.
void ReplayRecords(const QList<PaintRecord>& records, QPainter& painter);

// The share of pixels (0 to 1) of two pictures of one size that are equal.
double EqualPixelShare(const QImage& a, const QImage& b);

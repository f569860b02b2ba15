#pragma once

#include "PaintRecorder.h"

#include <QImage>
#include <QList>

class CBlockChain;

// What one full draw of the chart area's pane puts on its memory picture, recorded once:
// the pane draws through its memory DC's painter, which is pointed at a recording device of
// the picture's size for that one draw and then back at the picture.
QList<PaintRecord> RecordPaneDraw(CBlockChain& chain);

// The records drawn again, directly with QPainter, each in the pen, brush, font, composition
// mode and clip it was recorded with.
void ReplayRecords(const QList<PaintRecord>& records, QPainter& painter);

// The share of pixels (0 to 1) of two pictures of one size that are equal.
double EqualPixelShare(const QImage& a, const QImage& b);

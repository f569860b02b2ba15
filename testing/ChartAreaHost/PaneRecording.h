#pragma once

#include "PaintRecorder.h"

#include <QList>

#include <functional>

class CBasicBlock;

// What one full draw of a chart pane puts on its memory picture, recorded once: the pane
// draws through its memory DC's painter, which is pointed at a recording device of the
// picture's size for that one draw and then back at the picture (left as it was). Told the
// device before the draw, a caller can mark where each step of the draw begins.
QList<PaintRecord> RecordPaneDraw(CBasicBlock& pane,
                                  const std::function<void(const RecordingPaintDevice&)>& beforeDraw = {});

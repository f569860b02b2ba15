#pragma once

#include "platform/WinTypes.h"

#include <QColor>
#include <QCursor>
#include <QRect>

class QPainter;

// What the two candle editors share: their cursors, candle colours and frames.
//
// The cursors of the candle editors, by their resource numbers: 26005 high, 26006 open,
// 26007 close, 26008 low (an arrow with the part's initial) and 20001 the drag cursor (an
// arrow with a small boxed plus), images bundled with the library; any other number gives
// the arrow.
QCursor PartCursor(int resourceId);
// Over a body and while a whole candle moves.
QCursor MoveCursor();

// Cursor resources of the candle parts.
enum : int {
    IDC_CANDLE_HIGH = 26005,
    IDC_CANDLE_OPEN = 26006,
    IDC_CANDLE_CLOSE = 26007,
    IDC_CANDLE_LOW = 26008,
    IDC_CANDLE_DRAG = 20001,
};

// The colours of rising and falling candles (red and blue).
constexpr COLORREF kRising = 0x0000FF;
constexpr COLORREF kFalling = 0xFF0000;

// A frame one pixel wide inside the rectangle, in the colour (a brush's frame).
void FrameRectangle(QPainter* painter, const QRect& rect, const QColor& colour);

#pragma once

#include "platform/GdiTypes.h"
#include "platform/Window.h"

class CANALDraw;
class CANALTextEdit;
class QPainter;

// The in-place editor of a new text tool on the chart window parentWnd at point: the tool's
// font scaled to the memory DC's vertical resolution (a quarter smaller on a 120-dpi window),
// Hangul character set, an empty text; it has the focus. The caller owns it.
CANALTextEdit* OpenANALTextEditor(HWND parentWnd, const CANALDraw* tool, int toolIndex, CPoint point,
                                  QPainter* memDC, QPainter* windowDC);

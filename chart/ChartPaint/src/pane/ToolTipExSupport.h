#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>

class CANALDraw;
class CBasicBlock;
class CDrawing;
class CPacketMemory;
class QPainter;

// Shared by the tooltips of the ordinary and the special-chart blocks.

// The rectangle of a tooltip text at the anchor: as wide as its widest measured line, one
// line height (of "차트" in dc's font) per line break; no height without a DC or a break.
CRect ToolTipExRect(CDrawing& drawing, QPainter* dc, CPoint anchor, const QString& text, int width);

// The "일시:" line of a tool point at a data index: the date-time of that bar in the date
// store; past the pane's end with a future span, the date the pane projects for it;
// "일시:N/A\n" otherwise.
QString ANALTipDateLine(const CBasicBlock& pane, const CPacketMemory* dates, int index);

// How many of a tool's points list a date and a price line in its tooltip when it has two
// or three points: three for three-point tools and the double trend line and range, else
// two; 0 for the other point kinds (they choose their lines themselves).
int ANALTipPointCount(const CANALDraw& tool);

#pragma once

#include "ChartDialogs/ToolKinds.h"

#include <QList>

class ANALToolPane;
class CANALDraw;
class CGlobalMemDC;

// Rules over a block's list of drawing tools that the ordinary block and the special-chart
// block share.

int CountToolsOfType(const QList<CANALDraw*>& tools, ENANALToolType type);

// A trend line with a price alert or an information signal with an alert watches the price.
bool ToolsWatchPrice(const QList<CANALDraw*>& tools);

// New copies of every tool, in list order; null for an empty list. The caller owns both.
QList<CANALDraw*>* CopyToolList(const QList<CANALDraw*>& tools, ANALToolPane* link, CGlobalMemDC* memDC);

// Copies of the list's tools of the type (ANAL_TOOL_NONE: every type) appended to tools. A
// tool is left out when one held before the call has its order key; only order lines carry
// a key, so a tool without one is never a duplicate.
void AppendToolCopies(QList<CANALDraw*>& tools, const QList<CANALDraw*>& list, ENANALToolType type,
                      ANALToolPane* link, CGlobalMemDC* memDC);

// Deletes the list's tools from the last to the first, then the list; 0 for a null list.
int DeleteToolList(QList<CANALDraw*>* list);

// Undo of a change: the selected tool takes the saved state when both are of one type.
void RestoreToolState(CANALDraw* selected, const CANALDraw* saved);

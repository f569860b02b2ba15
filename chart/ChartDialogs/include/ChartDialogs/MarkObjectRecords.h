#pragma once

#include "ChartDialogs/MarkRecords.h"

#include "platform/Export.h"

class CObjectIndex;

// The settings a pane's swing-point and issue objects keep in their own fields and
// elements, read back as the records the pane and its dialogs exchange.

// The fields ending in 1 come from element 0, those ending in 2 from element 1.
KAVRA_EXPORT tagSwingPointInfo ReadSwingFromObject(const CObjectIndex& object);
// Each issue kind's settings ride in one base parameter of the object. The object keeps no
// italic flag: read back, the font is upright.
KAVRA_EXPORT tagIssueInfo ReadIssueFromObject(const CObjectIndex& object);

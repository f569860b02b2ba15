#pragma once

#include "ChartDataStore/ObjectTypes.h"

#include <QString>

class CBasicBlock;
class CObjectIndex;

// The type name a descriptor of the kind carries ("PriceObject" ... "FillObject", kinds 0-12);
// empty for another kind.
QString ChartObjectTypeName(ENObjectKindType kind);

// A new descriptor, owned by the caller, of the kind with that kind's type name, the logic
// name and the value scale, reading its logic files from the pane's system and user chart
// folders (none without a pane).
CObjectIndex* NewPaneObject(const CBasicBlock* pane, ENObjectKindType kind, const QString& logicName, int yScale);

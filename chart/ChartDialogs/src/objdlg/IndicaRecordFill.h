#pragma once

#include "ChartDialogs/LogicIndicaDB.h"

class CObjectIndex;

// What an opener in a chart pane puts into an indicator dialog's record from the object.
namespace object_dialogs {

enum class RecordLines { First, All };

// The name, scale type, decimals, title and title mode, the band and cloud settings, the
// period signal and the option; the lines (the first only, or every one); the signal line's
// settings when the object has one, else the signal style 5 (no signal line); the
// variables and the base values. Counts are cut to the record's room.
tagLogicIndicaDB IndicaRecordOf(const CObjectIndex& object, RecordLines lines);

} // namespace object_dialogs

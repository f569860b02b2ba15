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
// The name, scale type, decimals, title and title mode, the lines (five at most) and base
// values; a spread's operator and two multipliers (scale types 9, 14, 15), a statistic's
// period value (10 to 13), a cycle's period; other objects offer no option (-1).
tagLogicIndicaMarketDB MarketRecordOf(const CObjectIndex& object);

} // namespace object_dialogs

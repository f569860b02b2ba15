#pragma once

#include "ChartBox/SheetObjects.h"

#include <QVector>

class IScript;

namespace chartbox {

// The two places where the chart hands numbers to a sheet's Python engine directly instead
// of as script text: a million bars in a text would cost more than the indicator itself.

// Gives the bars to the engine as six PyAnalysis series (open, high, low, close, volume,
// date; newest bar first) through its __sheet_bind. False when the engine refused them.
bool BindBarsToEngine(IScript& engine, const CDataSet& data);

// The values of a result of __sheet_eval (a number, or a series with its newest bar first)
// as one value per bar, oldest first; NaN where the series has no value (older bars than it
// reaches, and its missing values). False for another kind of value.
bool ReadEngineValues(void* value, int bars, QVector<double>& values);

} // namespace chartbox

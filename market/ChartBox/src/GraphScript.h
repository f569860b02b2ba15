#pragma once

#include "ChartBox/SheetObjects.h"

#include <QString>
#include <QVector>

class IScript;

namespace chartbox {

// Computes a line's formula (a Python expression over the lists open, high, low, close
// and volume, with ma, ema and macd at hand) in the script engine: the bars and the
// expression go in as one script text, the answer comes back as one text of numbers.
// False (values untouched) when the engine refuses the text or the answer has another
// length than the bars.
bool EvaluateWithScript(IScript& script, const QString& formula, const CDataSet& data, QVector<double>& values);

} // namespace chartbox

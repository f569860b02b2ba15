#pragma once

#include "ChartBox/SheetObjects.h"

#include <QString>
#include <QVector>

namespace chartbox {

// A line's formula of the chart's own kinds with its placeholders filled in: "__nArg0" ..
// "__nArg4" by the record's arguments ("%.2f" for a real one by the mask, else "%d"),
// "__matype" and "__pricetype" by its chosen method and data.
QString ExpandFormula(const QString& formula, const CChartPropData& prop);

// Evaluates a plain series formula over the bars: a column ("open", "high", "low",
// "close", "volume"), a number, or ma(x, n[, type]) (type 1 or "Exponential" for an
// exponential average), ema(x, n), macd(x, short, long). NaN where a value does not exist
// yet; empty for a formula it does not read.
QVector<double> EvaluateSeries(const QString& formula, const CDataSet& data);

} // namespace chartbox

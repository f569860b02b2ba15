#pragma once

#include "ChartDialogs/OptimizeResultArea.h"

#include "FormulaCalc/OptimizeRecords.h"

#include "platform/Export.h"

#include <QList>
#include <QString>

// The combinations a variable run tries and the labels of their result rows.
namespace optimize_combos {

// The number of values of a stepped variable (start, end, step): 1 for a step of 0, for a
// start above 0 not below the end, and for a negative step whose end is not below the start;
// otherwise the whole part of (end - start) / step + 1.0001, at least 1. A count too large
// for an int is cut to the largest int.
KAVRA_EXPORT int ValueCount(double start, double end, double step);
// Whether a variable type is stepped (4 whole, 5 real).
KAVRA_EXPORT bool IsStepped(int type);
// The stepped variables' value counts, in variable order (only the first count variables).
KAVRA_EXPORT QList<int> SteppedCounts(const tagOptimizeLogic& logic);
// The product of the counts, 1 without stepped variables; a product beyond the largest int
// is cut to it.
KAVRA_EXPORT qint64 CombinationTotal(const QList<int>& counts);
// Sets the stepped variables of logic to combination k (mixed radix, the first stepped
// variable the fastest); the values are start + index * step.
KAVRA_EXPORT void ApplyCombination(tagOptimizeLogic& logic, qint64 k);
// The value text of one variable: "%.f" for whole types, up to the decimals needed for real
// ones (at least "%.2f" with trailing zeros cut), the moving-average or price name by index.
KAVRA_EXPORT QString ValueText(const tagFuctionParam& param);
// A variable's cell in the strategy pages' variable lists: "%.f" for the whole types (0, 4),
// "%.2f" for the real ones (1, 5), the moving-average or price name of the value for 2 and 3.
KAVRA_EXPORT QString CellText(int type, double value);
// The value texts of the first count variables joined by ",".
KAVRA_EXPORT QString ValuesText(const tagOptimizeLogic& logic);
// The first count values of the logic, as a row keeps them.
KAVRA_EXPORT tagVarParam1 ValueSet(const tagOptimizeLogic& logic);
// The moving-average kind and price field names, by index (empty outside).
KAVRA_EXPORT QString MovingAverageName(int index);
KAVRA_EXPORT QString PriceFieldName(int index);
KAVRA_EXPORT int MovingAverageIndex(const QString& name);
KAVRA_EXPORT int PriceFieldIndex(const QString& name);

} // namespace optimize_combos

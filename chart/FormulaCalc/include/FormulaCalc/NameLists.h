#pragma once

#include "platform/Export.h"

#include <QStringList>

namespace formula {

// The moving-average methods in ENMovingAvgCalcType order, "지수이평" (0) to "적합이평" (10),
// "단순이평" being 2: the names the formula language reads and the method lists of the
// chart's dialogs.
KAVRA_EXPORT const QStringList& MovingAverageKindNames();

} // namespace formula

#pragma once

#include "platform/Export.h"

namespace series {

// The highest and lowest of values[0] .. values[count - 1], the empty values left out; any
// tells whether one is not empty. False when one of them is a NaN (high and low then say
// nothing). A few SSE2 lanes at a time: for a renderer's run of bars in one pixel column.
KAVRA_EXPORT bool AvailableExtremes(const double* values, int count, double& high, double& low, bool& any);

} // namespace series

#pragma once

#include <QLoggingCategory>

// The library's one logging category: a miss a caller should not have made (an element or
// list index outside the descriptor) is logged here and answered with the empty value.
Q_DECLARE_LOGGING_CATEGORY(lcChartDataStore)

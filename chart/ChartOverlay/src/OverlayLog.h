#pragma once

#include <QLoggingCategory>

// The library's log category: what a caller slipped on (a preview without its window or
// chart area, an index outside its range) is one line here.
Q_DECLARE_LOGGING_CATEGORY(lcChartOverlay)

#pragma once

#include <QLoggingCategory>

// The chart configuration dialogs' log: what an opener handed in that the dialogs skipped.
Q_DECLARE_LOGGING_CATEGORY(lcChartConfig)

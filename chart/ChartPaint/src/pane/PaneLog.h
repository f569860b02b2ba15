#pragma once

#include <QLoggingCategory>

// The pane's logging category: a block or list index that addresses nothing is logged here
// and the operation answers its "nothing done" value.
Q_DECLARE_LOGGING_CATEGORY(lcChartPane)

#pragma once

#include <QLoggingCategory>

// What the control refuses of its host (an index outside the frame list, a damaged entry).
Q_DECLARE_LOGGING_CATEGORY(lcChartHost)

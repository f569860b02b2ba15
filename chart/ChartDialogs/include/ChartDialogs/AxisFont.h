#pragma once

#include <QString>

namespace chart_dialogs {

// An axis font as the chart's records keep it.
struct AxisFont {
    QString face;
    int size = 9;
    int weight = 400; // 400 or 700
    int italic = 0;
};

} // namespace chart_dialogs

#pragma once

// The rows of the task bar's "차트유형" folder: group headings and the command entries that
// change the focused frame's price kind (500 + kind) or its overlap kind (32799-32805),
// with the rows an FX order chart or a screen leaves out already left out.

#include "platform/Export.h"

#include <QList>
#include <QString>

struct TaskChartTypeRow {
    QString text;
    int commandId = 0; // 0 for a group heading
    bool operator==(const TaskChartTypeRow&) const = default;
};

// fxOrder: -1 a normal chart, 0 or 1 an FX order chart; trNumber the hosting screen.
KAVRA_EXPORT QList<TaskChartTypeRow> TaskChartTypeRows(int fxOrder, int trNumber);

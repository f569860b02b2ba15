#pragma once

#include "ChartKernel/ChartPaths.h"

#include <QString>
#include <QTemporaryDir>

// A run's result folder of the optimizer targets: screen 0501's run "Fuzz" in a temporary
// user folder, kept for the process.
struct OptimizerFuzzRun {
    static inline const QString kScreen = QStringLiteral("0501");
    static inline const QString kRun = QStringLiteral("Fuzz");

    QTemporaryDir root;
    QString Folder() const { return GetPath_Local_Result(root.path(), kScreen) + kRun; }
    QString File(const char* name) const { return Folder() + u'\\' + QLatin1String(name); }
};

#pragma once

#include "BundleMaker/BundleLog.h"

#include <QStringList>

// The builder's log as "<level> <text>" lines.
struct RecordingBundleLog : CBundleLog {
    QStringList lines;
    void AddLog(int level, const QString& text) override { lines << QString::number(level) + QLatin1Char(' ') + text; }
    void ClearLog() override { lines.clear(); }
};

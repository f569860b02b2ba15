#pragma once

#include "platform/Export.h"

#include <QString>

namespace chart_dialogs {

// The lowest [Transparent] "Ratio" a window takes: below it a dialog would be all but
// invisible (0 hid it completely).
constexpr int kMinUserOpacityRatio = 30;

// "MainProperty.inf" of the screen's local folder (from the chart's info path and TR
// number).
KAVRA_EXPORT QString UserMainPropertyFile(const QString& chartInfoPath, const QString& trNumber);
// The [Transparent] "Ratio" of that file, kept within 30..100; 100 when the file or the
// value is missing.
KAVRA_EXPORT int UserOpacityRatio(const QString& settingsFile);

} // namespace chart_dialogs

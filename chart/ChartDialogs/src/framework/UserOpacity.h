#pragma once

#include <QString>

class CDialog;

namespace chart_dialogs {

// The lowest [Transparent] "Ratio" a window takes: below it a dialog would be all but
// invisible (0 hid it completely).
constexpr int kMinUserOpacityRatio = 30;

// "MainProperty.inf" of the screen's local folder (from the chart's info path and TR
// number).
QString UserMainPropertyFile(const QString& chartInfoPath, const QString& trNumber);
// The [Transparent] "Ratio" of that file, kept within 30..100; 100 when the file or the
// value is missing.
int UserOpacityRatio(const QString& settingsFile);

// Makes the dialog that many per cent opaque when the "Ratio" of [Transparent] in the
// user's "MainProperty.inf" is below 100; a missing file or value leaves it opaque.
void ApplyUserOpacity(CDialog& dialog, const QString& chartInfoPath, const QString& trNumber);

} // namespace chart_dialogs

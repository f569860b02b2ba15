#pragma once

#include "ChartDialogs/UserOpacity.h"

#include <QString>

class CDialog;

namespace chart_dialogs {

// Makes the dialog that many per cent opaque when the "Ratio" of [Transparent] in the
// user's "MainProperty.inf" is below 100; a missing file or value leaves it opaque.
void ApplyUserOpacity(CDialog& dialog, const QString& chartInfoPath, const QString& trNumber);

} // namespace chart_dialogs

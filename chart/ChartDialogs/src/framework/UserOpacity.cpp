/*
 * Reads the user's opacity percentage from a settings file and makes a dialog see-through only
 * when it is below 100.
 */
#include "framework/UserOpacity.h"

#include "ChartDialogs/Dialog.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/ColorUtil.h"

#include "platform/Profile.h"

#include <algorithm>

namespace chart_dialogs {

QString UserMainPropertyFile(const QString& chartInfoPath, const QString& trNumber)
{
    return GetPath_Local(chartInfoPath, trNumber) + QStringLiteral("MainProperty.inf");
}

int UserOpacityRatio(const QString& settingsFile)
{
    const int ratio = GetPrivateProfileInt(QStringLiteral("Transparent"), QStringLiteral("Ratio"), 100, settingsFile);
    // A stored 250 becomes 100, which leaves the window untouched; anything under
    // kMinUserOpacityRatio is raised to that floor.
    return std::clamp(ratio, kMinUserOpacityRatio, 100);
}

void ApplyUserOpacity(CDialog& dialog, const QString& chartInfoPath, const QString& trNumber)
{
    const int ratio = UserOpacityRatio(UserMainPropertyFile(chartInfoPath, trNumber));
    if (ratio < 100)
        SetTransparentWnd(dialog.GetSafeHwnd(), ratio);
}

} // namespace chart_dialogs

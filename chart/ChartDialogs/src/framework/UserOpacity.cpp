#include "framework/UserOpacity.h"

#include "ChartDialogs/Dialog.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/ColorUtil.h"

#include "platform/Profile.h"

namespace chart_dialogs {

void ApplyUserOpacity(CDialog& dialog, const QString& chartInfoPath, const QString& trNumber)
{
    const QString settings = GetPath_Local(chartInfoPath, trNumber) + QStringLiteral("MainProperty.inf");
    const int ratio = GetPrivateProfileInt(QStringLiteral("Transparent"), QStringLiteral("Ratio"), 100, settings);
    if (ratio < 100)
        SetTransparentWnd(dialog.GetSafeHwnd(), ratio);
}

} // namespace chart_dialogs

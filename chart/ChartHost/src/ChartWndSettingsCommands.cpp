// The chart window's rows that lead to the owning control's configuration and to the
// chart's save ("지표설정", "환경설정", "현재차트저장").
#include "ChartWnd.h"
#include "ChartWndCommands.h"

#include "ChartHost/ChartCtrl.h"

bool CChartWnd::RunSettingsCommand(UINT id)
{
    using chart_host::WndCommand;
    CChartCtrl* control = OwnerChartCtrl();
    switch (chart_host::FindWndCommand(id).action) {
    case WndCommand::IndicatorConfig:
        // The indicator page of the configuration for this frame.
        if (control)
            control->DoConfigPropertyEvent(8, m_nFrameIndex, QString(), -1, -1, -1, 0);
        return true;
    case WndCommand::Config:
        ConfigChartProperty(0);
        return true;
    case WndCommand::SaveChart:
        // The screen's last workspace, in folders made first so that a new user can save.
        if (control) {
            control->CreateDirectoryW();
            if (control->SerializeChart(u"", 0, -1, 1) == 1)
                ShowChartMessage(QStringLiteral("차트 저장이 완료 되었습니다"), 1500);
        }
        return true;
    default:
        return false;
    }
}

#include "framework/DialogTemplates.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

namespace {

DialogTemplate messageWindowTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(181, 23);
    dialog.style = WS_POPUP | DS_MODALFRAME | WS_CLIPCHILDREN;
    dialog.controls = {
        {IDC_MESSAGE_LABEL, QStringLiteral("Static"), QStringLiteral("서버 조회 중입니다."), QRect(0, 0, 168, 23),
         SS_CENTER | SS_CENTERIMAGE, true},
        {IDC_MESSAGE_STOP, QStringLiteral("Button"), QStringLiteral("취\n소"), QRect(165, 0, 15, 23), BS_MULTILINE,
         false},
    };
    return dialog;
}

DialogTemplate progressWindowTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(215, 16);
    dialog.style = WS_POPUP | DS_MODALFRAME | WS_SYSMENU;
    dialog.controls = {
        {IDC_PROGRESS_BAR, QStringLiteral("msctls_progress32"), QString(), QRect(0, 0, 183, 18), WS_BORDER, true},
        {IDC_PROGRESS_COUNT, QStringLiteral("Static"), QStringLiteral("0/0"), QRect(187, 5, 21, 8), 0, true},
    };
    return dialog;
}

} // namespace

void AddChartDialogsTemplates(ResourceModule& module)
{
    module.AddDialog(IDD_MESSAGE_DLG, messageWindowTemplate());
    module.AddDialog(IDD_STATUS_PROGRESS_DLG, progressWindowTemplate());
}

} // namespace chart_dialogs

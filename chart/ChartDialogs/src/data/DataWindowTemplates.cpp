#include "data/DataWindowTemplates.h"

#include "ChartDialogs/DataWindowIds.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

namespace {

using namespace data_windows;

const QString kList = QStringLiteral("SysListView32");

DialogTemplate DataGridTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(400, 150);
    dialog.style = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
    dialog.caption = QStringLiteral("수치조회");
    dialog.controls = {
        {IDC_GRID_DATA_LIST, kList, QString(), QRect(0, 0, 400, 150), 0, true},
        {IDC_GRID_VALUE_LIST, kList, QString(), QRect(320, 0, 80, 130), 0, false},
        {IDC_GRID_CANDLE, kStaticClass, QString(), QRect(265, 0, 55, 130), 0, false},
        {IDC_GRID_APPLY, kButtonClass, QStringLiteral("적용"), QRect(266, 136, 27, 12), BS_PUSHBUTTON, false},
        {IDC_GRID_ADD, kButtonClass, QStringLiteral("추가"), QRect(294, 136, 27, 12), BS_PUSHBUTTON, false},
        {IDC_GRID_CLIP_EDIT, QStringLiteral("Edit"), QString(), QRect(0, 0, 10, 10), 0, false},
    };
    return dialog;
}

DialogTemplate DataTraceTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(87, 148);
    dialog.style = WS_POPUP | WS_BORDER;
    dialog.controls = {{IDC_TRACE_LIST, kList, QString(), QRect(0, 0, 87, 148), 0, true}};
    return dialog;
}

DialogTemplate DataWatchTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(95, 137);
    dialog.style = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
    dialog.caption = QStringLiteral("수치조회창");
    dialog.controls = {{IDC_WATCH_LIST, kList, QString(), QRect(0, 0, 95, 137), 0, true}};
    return dialog;
}

DialogTemplate DataToolTipTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(190, 153);
    dialog.style = WS_POPUP | WS_THICKFRAME;
    return dialog;
}

} // namespace

void AddDataWindowTemplates(ResourceModule& module)
{
    module.AddDialog(IDD_DATA_GRID, DataGridTemplate());
    module.AddDialog(IDD_DATA_TRACE, DataTraceTemplate());
    module.AddDialog(IDD_DATA_WATCH, DataWatchTemplate());
    module.AddDialog(IDD_DATA_TOOLTIP, DataToolTipTemplate());
}

} // namespace chart_dialogs

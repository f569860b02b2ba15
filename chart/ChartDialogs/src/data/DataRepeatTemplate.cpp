/*
 * Builds the replay window's layout in code and registers it under the id that CDataRepeatDlg
 * passes to Create.
 */
#include "data/DataRepeatTemplate.h"

#include "config/TemplateControls.h"

#include "ChartDialogs/DataRepeatIds.h"

namespace chart_dialogs {

using namespace data_repeat;
using namespace template_controls;

void AddDataRepeatTemplate(ResourceModule& module)
{
    DialogTemplate dialog;
    dialog.units = QSize(117, 55);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.caption = QStringLiteral("차트 데이터 복기");
    // The ids tie these controls to the dialog's handlers. Both the edit and the last button end
    // at 113 of 117 units, leaving a margin of 4. The combo box's height of 120 exceeds the
    // dialog's 55.
    dialog.controls = {
        Label(IDC_STATIC, "시간", QRect(4, 6, 16, 8)),
        ComboBox(IDC_REPEAT_SPEED, QRect(22, 4, 40, 120)),
        Edit(IDC_REPEAT_INTERVAL, QRect(65, 4, 48, 12)),
        Label(IDC_STATIC, "<ex:1000(1초),500(0.5초)>", QRect(4, 20, 110, 8)),
        PushButton(IDC_REPEAT_PLAY, "▶", QRect(4, 34, 24, 16)),
        PushButton(IDC_REPEAT_PAUSE, "||", QRect(31, 34, 24, 16)),
        PushButton(IDC_REPEAT_STOP, "■", QRect(58, 34, 24, 16)),
        PushButton(IDC_REPEAT_CLOSE, "종료", QRect(85, 34, 28, 16)),
    };
    module.AddDialog(IDD_DATA_REPEAT_DLG, dialog);
}

} // namespace chart_dialogs

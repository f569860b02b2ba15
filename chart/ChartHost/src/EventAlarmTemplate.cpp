// Template 25102: the event alarm list, in dialog units of "굴림" 9.
#include "EventAlarmDlg.h"

#include "platform/WinStyles.h"

namespace event_alarm {

// Registers the layout under the id that CreateAlarmDlg asks for, so it has to run before the
// window is created. The control ids here must match those that OnInitDialog binds and OnCommand
// handles.
void AddEventAlarmTemplate(chart_dialogs::ResourceModule& module)
{
    using chart_dialogs::kButtonClass;
    using chart_dialogs::kStaticClass;
    chart_dialogs::DialogTemplate dialog;
    dialog.units = QSize(331, 234);
    // A popup with a caption and no system menu.
    dialog.style = WS_POPUP | WS_CAPTION;
    dialog.caption = QStringLiteral("차트 이벤트 결과 목록");
    // The opacity field and its arrows overlap on purpose: OnInitDialog joins their rectangles
    // into one spin box, here from x 189 to 215 and y 215 to 229, or 26 by 14 units.
    dialog.controls = {
        {UINT(IDC_LIST), QStringLiteral("SysListView32"), QString(), QRect(5, 6, 319, 207), WS_BORDER, true},
        {UINT(IDC_OPACITY), QStringLiteral("Edit"), QString(), QRect(189, 216, 25, 13), WS_BORDER, true},
        {UINT(IDC_OPACITY_SPIN), QStringLiteral("msctls_updown32"), QStringLiteral("Spin1"), QRect(205, 215, 10, 14), 0, true},
        {UINT(-1), QString(kStaticClass), QStringLiteral("투명도설정"), QRect(151, 219, 35, 8), 0, true},
        {UINT(IDC_APPLY), QString(kButtonClass), QStringLiteral("적용"), QRect(254, 215, 32, 13), 0, true},
        {UINT(IDC_CLEAR), QString(kButtonClass), QStringLiteral("지움"), QRect(219, 215, 32, 13), 0, true},
        {UINT(IDC_CLOSE), QString(kButtonClass), QStringLiteral("종료"), QRect(292, 215, 32, 13), 0, true},
    };
    module.AddDialog(IDD_EVENT_ALARM, dialog);
}

} // namespace event_alarm

/*
 * Builds the event rule dialog's layout in code and hands it to a resource module under the
 * dialog's id. AddEventObserveTemplate asks eventObserveTemplate for a complete DialogTemplate,
 * which is made anew on each call, so no state is shared. The controls are listed with fixed
 * rectangles, and those needed only for some choices start hidden. The dialog's own code later
 * finds controls by their ids to show, hide or enable them, so an id used there must stay in this
 * list.
 */
#include "data/EventObserveTemplate.h"

#include "config/TemplateControls.h"

#include "ChartDialogs/EventObserveIds.h"

namespace chart_dialogs {

using namespace event_observe;
using namespace template_controls;

namespace {

// Marks a finished control as hidden at the start. It is used for combo boxes, buttons and lists,
// while labels and edit fields here take the flag as an argument.
ControlTemplate Hidden(ControlTemplate control)
{
    control.visible = false;
    return control;
}

// A list control is named by its window class, since it gets neither a caption nor a style of its
// own here.
ControlTemplate List(UINT id, QRect units, bool visible = true)
{
    return {id, QStringLiteral("SysListView32"), QString(), units, 0, visible};
}

// The object tree takes the client area's left 165 pixels; the controls stand right of it.
DialogTemplate eventObserveTemplate()
{
    DialogTemplate dialog;
    // The rightmost controls end at 450 (421 + 29) and the lowest at 282 (268 + 14), which leaves
    // a margin of 5. Combo box heights don't count, as they include the opened list. A control
    // moved past these edges needs a larger size here.
    dialog.units = QSize(455, 287);
    // The style has no sizing border, which suits the fixed rectangles below.
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QStringLiteral("이벤트 설정");
    // The new-name field lies on the list-name box and Cancel on Add, so each pair must be moved
    // together. Labels with IDC_STATIC share one id and cannot be addressed singly; a label that
    // is shown or hidden later needs its own.
    dialog.controls = {
        Label(IDC_STATIC, "차트 목록", QRect(118, 6, 34, 8)),
        ComboBox(IDC_OBS_CHART_FRAME, QRect(153, 4, 80, 120)),
        Label(IDC_STATIC, "목록", QRect(238, 6, 18, 8)),
        ComboBox(IDC_OBS_LIST_NAME, QRect(258, 4, 100, 120)),
        Edit(IDC_OBS_NEW_NAME, QRect(258, 4, 100, 12), false),
        PushButton(IDC_OBS_ADD, "추가", QRect(361, 3, 29, 14)),
        Hidden(PushButton(IDC_OBS_CANCEL, "취소", QRect(361, 3, 29, 14))),
        PushButton(IDC_OBS_SAVE, "저장", QRect(391, 3, 29, 14)),
        PushButton(IDC_OBS_DELETE, "삭제", QRect(421, 3, 29, 14)),
        PushButton(IDC_OBS_ALL, "전체차트적용", QRect(118, 21, 56, 14)),
        PushButton(IDC_OBS_ALL_DELETE, "전체차트지움", QRect(176, 21, 56, 14)),
        Label(IDC_STATIC, "체크 이벤트 발생시", QRect(300, 24, 70, 8)),
        ComboBox(IDC_OBS_ORDER, QRect(372, 21, 78, 80)),

        GroupBox("로직이벤트", QRect(118, 38, 158, 140)),
        Label(IDC_STATIC, "목록", QRect(123, 51, 20, 8)),
        ComboBox(IDC_OBS_LOGIC_EVENT, QRect(145, 49, 126, 120)),
        Label(IDC_OBS_VALUE_TYPE_LABEL, "타입", QRect(123, 67, 20, 8), false),
        Hidden(ComboBox(IDC_OBS_VALUE_TYPE, QRect(145, 65, 126, 100))),
        Label(IDC_OBS_LINE_A_LABEL, "하위선1(A선)", QRect(123, 82, 70, 8), false),
        Hidden(List(IDC_OBS_LINE_A, QRect(123, 91, 72, 50))),
        Label(IDC_OBS_LINE_B_LABEL, "하위선2(B선)", QRect(199, 82, 70, 8), false),
        Hidden(List(IDC_OBS_LINE_B, QRect(199, 91, 72, 50))),
        Label(IDC_OBS_LOGIC_VALUE_LABEL, "값", QRect(123, 148, 20, 8), false),
        Edit(IDC_OBS_LOGIC_VALUE, QRect(145, 146, 60, 12), false),
        Hidden(PushButton(IDC_OBS_FORMULA, "수식보기", QRect(210, 145, 40, 13))),

        Label(IDC_STATIC, "로직", QRect(279, 90, 18, 8)),
        PushButton(IDC_OBS_LOGIC_IN, ">", QRect(280, 100, 16, 14)),
        PushButton(IDC_OBS_OUT, "<", QRect(280, 125, 16, 14)),
        PushButton(IDC_OBS_OUT_ALL, "<<", QRect(280, 142, 16, 14)),
        Label(IDC_STATIC, "공통", QRect(279, 190, 18, 8)),
        PushButton(IDC_OBS_COMMON_IN, ">", QRect(280, 200, 16, 14)),

        GroupBox("공통이벤트", QRect(118, 182, 158, 52)),
        Label(IDC_STATIC, "목록", QRect(123, 195, 20, 8)),
        ComboBox(IDC_OBS_COMMON_EVENT, QRect(145, 193, 126, 200)),
        Label(IDC_OBS_COMMON_VALUE_LABEL, "값", QRect(123, 214, 16, 8), false),
        Edit(IDC_OBS_COMMON_VALUE, QRect(140, 212, 50, 12), false),
        Label(IDC_OBS_COMMON_MINUTE_LABEL, "분", QRect(196, 214, 12, 8), false),
        Edit(IDC_OBS_COMMON_MINUTE, QRect(210, 212, 40, 12), false),

        GroupBox("등록된 이벤트 목록", QRect(300, 38, 150, 196)),
        List(IDC_OBS_RULES, QRect(305, 50, 140, 180)),

        Label(IDC_STATIC, "※부하를 고려 각차트별 이벤트 10개로 제한", QRect(118, 238, 180, 8)),
        Label(IDC_STATIC, "※체크가 2개이상일경우 모두 (참)일때 알람", QRect(118, 247, 180, 8)),
        Label(IDC_STATIC, "해당 차트 이벤트는 종목/시장/주기 변경시 해제 됩니다", QRect(118, 256, 180, 8)),
        Label(IDC_STATIC, "로직이벤트는 삼선전환도등의 분석차트에서 동작하지 않습니다", QRect(118, 265, 180, 8)),
        Label(IDC_STATIC, "일봉이상에서 발생하는 이벤트의 시간은 최대 2초의 오차가 있습니다", QRect(118, 274, 180, 8)),
        Label(IDC_STATIC, "이벤트 감시 기능은 특허 출원 중입니다", QRect(300, 238, 150, 8)),
        Label(IDC_STATIC, "", QRect(300, 247, 150, 8), false),
        Label(IDC_STATIC, "", QRect(300, 256, 150, 8), false),
        PushButton(IDC_OBS_LINK, "Kavra 차트", QRect(300, 268, 40, 14)),
        PushButton(IDC_OBS_APPLY, "확인", QRect(345, 268, 50, 14)),
        PushButton(IDC_OBS_EXIT, "닫기", QRect(400, 268, 50, 14)),
    };
    return dialog;
}

} // namespace

// The one function here that other code can call; the layout helpers stay private to this source.
void AddEventObserveTemplate(ResourceModule& module)
{
    module.AddDialog(IDD_EVENT_OBSERVE_DLG, eventObserveTemplate());
}

} // namespace chart_dialogs

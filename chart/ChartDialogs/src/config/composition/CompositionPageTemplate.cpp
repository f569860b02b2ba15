#include "config/composition/CompositionPageTemplate.h"

#include "ChartDialogs/ConfigSubSettingIds.h"
#include "config/TemplateControls.h"

namespace chart_dialogs {

namespace cpage = composition_page;
using namespace template_controls;

namespace {

ControlTemplate Control(UINT id, const char* windowClass, QRect units, bool visible = true)
{
    return {id, QString::fromLatin1(windowClass), QString(), units, 0, visible};
}

} // namespace

DialogTemplate CompositionPageTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(395, 262);
    dialog.style = WS_CHILD;
    dialog.controls = {
        // The panes and their objects, with the buttons that change them beside.
        Control(cpage::IDC_OBJECT_TREE, "SysTreeView32", QRect(4, 4, 112, 170)),
        PushButton(cpage::IDC_NEW_OBJECT, "새지표", QRect(120, 4, 52, 14)),
        Label(IDC_STATIC, "이름", QRect(120, 22, 40, 8)),
        Edit(cpage::IDC_OBJECT_NAME, QRect(120, 31, 52, 12)),
        ComboBox(cpage::IDC_OBJECT_KIND, QRect(120, 46, 52, 12)),
        PushButton(cpage::IDC_ADD_EXISTING, "<기존영역추가", QRect(120, 62, 52, 14)),
        PushButton(cpage::IDC_ADD_NEW_PANE, "<새영역추가", QRect(120, 78, 52, 14)),
        PushButton(cpage::IDC_SAVE_CHANGE, "<변경저장", QRect(120, 94, 52, 14)),
        PushButton(cpage::IDC_COPY_OBJECT, "<>복사", QRect(120, 110, 52, 14)),
        PushButton(cpage::IDC_DELETE_OBJECT, ">삭제", QRect(120, 126, 52, 14)),

        // The editor of the current object.
        CheckBox(cpage::IDC_SHOW_NAME, "이름", QRect(178, 6, 30, 10)),
        ComboBox(cpage::IDC_TITLE_FORM, QRect(210, 4, 60, 12)),
        CheckBox(cpage::IDC_DEFAULT_DECIMALS, "기본소수점", QRect(274, 6, 52, 10)),
        Edit(cpage::IDC_DECIMALS, QRect(328, 4, 20, 12)),
        Spin(cpage::IDC_DECIMALS_SPIN, QRect(348, 4, 10, 12)),
        PushButton(cpage::IDC_LINE_COLOUR, "", QRect(178, 20, 24, 12)),
        ComboBox(cpage::IDC_LINE_STYLE, QRect(204, 20, 46, 12)),
        ComboBox(cpage::IDC_LINE_WIDTH, QRect(252, 20, 40, 12)),
        ComboBox(cpage::IDC_DRAW_TYPE, QRect(294, 20, 50, 12)),
        CheckBox(cpage::IDC_LAST_PRICE, "최종가표시", QRect(346, 21, 46, 10)),
        // The draw type's options share one row; the type shows those it has.
        Label(cpage::IDC_OPTION_LABEL, "색상", QRect(178, 38, 22, 8)),
        PushButton(cpage::IDC_FIRST_COLOUR, "", QRect(202, 36, 24, 12)),
        PushButton(cpage::IDC_SECOND_COLOUR, "", QRect(228, 36, 24, 12)),
        ComboBox(cpage::IDC_MARKER_SHAPE, QRect(202, 36, 40, 12)),
        CheckBox(cpage::IDC_CANDLE_FILL, "채움", QRect(256, 37, 30, 10)),
        CheckBox(cpage::IDC_AREA_FILL, "채움", QRect(256, 37, 30, 10)),
        CheckBox(cpage::IDC_BAR_EMPTY, "비움", QRect(256, 37, 30, 10)),
        ComboBox(cpage::IDC_BAR_BASE, QRect(290, 36, 60, 12)),
        ComboBox(cpage::IDC_CANDLE_BASE, QRect(290, 36, 60, 12)),

        // The base lines of the current object.
        Control(cpage::IDC_BASE_LIST, "SysListView32", QRect(178, 52, 80, 70)),
        RadioButton(cpage::IDC_BASE_LINE, "선", QRect(262, 52, 24, 10)),
        RadioButton(cpage::IDC_BASE_OVERBOUGHT, "과열", QRect(290, 52, 30, 10)),
        RadioButton(cpage::IDC_BASE_OVERSOLD, "침체", QRect(324, 52, 30, 10)),
        Label(IDC_STATIC, "값", QRect(262, 66, 12, 8)),
        Edit(cpage::IDC_BASE_VALUE, QRect(276, 64, 50, 12)),
        PushButton(cpage::IDC_BASE_COLOUR, "", QRect(330, 64, 24, 12)),
        ComboBox(cpage::IDC_BASE_STYLE, QRect(262, 80, 50, 12)),
        ComboBox(cpage::IDC_BASE_WIDTH, QRect(314, 80, 40, 12)),
        PushButton(cpage::IDC_BASE_ADD, "◀", QRect(262, 96, 20, 14)),
        PushButton(cpage::IDC_BASE_REMOVE, "▶", QRect(284, 96, 20, 14)),
        PushButton(cpage::IDC_BASE_CLEAR, "모두삭제", QRect(306, 96, 44, 14)),

        // The data binding of the current object.
        GroupBox("<<데이터설정>>", QRect(4, 176, 170, 82)),
        Control(cpage::IDC_DATA_LIST, "SysListView32", QRect(8, 186, 70, 68)),
        Label(IDC_STATIC, "이름:TRName.Fileld", QRect(82, 186, 88, 8)),
        ComboBox(cpage::IDC_BINDING_ITEM, QRect(82, 196, 88, 12)),
        Label(IDC_STATIC, "Input Type", QRect(82, 212, 88, 8)),
        ComboBox(cpage::IDC_INPUT_TYPE, QRect(82, 222, 88, 12)),
        PushButton(cpage::IDC_DATA_INPUT, "◁ 데이터입력", QRect(82, 238, 88, 14)),
        // Outside the page area the stack shows.
        Label(IDC_STATIC, "DSONm.ListNm.ItemNm", QRect(400, 186, 80, 8)),
        Edit(cpage::IDC_DSO_NAME, QRect(400, 196, 80, 12)),
        Label(IDC_STATIC, "AUTONm.ListNm.ItemNm", QRect(400, 212, 80, 8)),
        Edit(cpage::IDC_AUTO_NAME, QRect(400, 222, 80, 12)),

        // The chart's query area and its other settings; the flags only show the chart's.
        GroupBox("기타 차트 설정", QRect(178, 126, 144, 132)),
        CheckBox(cpage::IDC_TOP_QUERY_AREA, "상단 기본 조회 영역 보기", QRect(182, 136, 136, 10)),
        CheckBox(cpage::IDC_TOP_CODE_COMBO, "코드콤보", QRect(182, 148, 44, 10)),
        CheckBox(cpage::IDC_TOP_DAY, "일", QRect(228, 148, 44, 10)),
        CheckBox(cpage::IDC_TOP_WEEK, "주", QRect(274, 148, 44, 10)),
        CheckBox(cpage::IDC_TOP_MONTH, "월", QRect(182, 160, 44, 10)),
        CheckBox(cpage::IDC_TOP_YEAR, "년", QRect(228, 160, 44, 10)),
        CheckBox(cpage::IDC_TOP_MINUTE, "분", QRect(274, 160, 44, 10)),
        CheckBox(cpage::IDC_TOP_SECOND, "초", QRect(182, 172, 44, 10)),
        CheckBox(cpage::IDC_TOP_TICK, "틱", QRect(228, 172, 44, 10)),
        CheckBox(cpage::IDC_TOP_PERIOD_COMBO, "주기콤보", QRect(274, 172, 44, 10)),
        CheckBox(cpage::IDC_TOP_COUNT_SET, "갯수설정", QRect(182, 184, 44, 10)),
        CheckBox(cpage::IDC_TOP_OVERLAP, "영역중첩", QRect(228, 184, 44, 10)),
        CheckBox(cpage::IDC_TOP_PROPERTY, "속성설정", QRect(274, 184, 44, 10)),
        CheckBox(cpage::IDC_BOTTOM_DATA_BUTTON, "하단 영역 추가데이터 버튼", QRect(182, 198, 136, 10)),
        Label(IDC_STATIC, "최대데이터수", QRect(182, 214, 50, 8)),
        Edit(cpage::IDC_MAX_DATA_COUNT, QRect(234, 212, 50, 12)),
        Label(IDC_STATIC, "Event\nDisable\nList", QRect(326, 126, 64, 26)),
        Control(cpage::IDC_EVENT_LIST, "SysListView32", QRect(326, 154, 65, 104)),
    };
    return dialog;
}

} // namespace chart_dialogs

/*
 * Lays out one configuration page, 395 by 262 dialog units, as a list of control descriptions.
 * Small local helpers each fix the window class and style of one kind of control, so an entry in
 * the list states just its id, text and rectangle. The list runs through the first column's
 * groups, then the second column's, with each group box ahead of the controls drawn inside it. The
 * result holds layout alone: no values, ranges or checked states are set here.
 */
#include "config/FunctionPageTemplate.h"

#include "ChartDialogs/ConfigSubFunctionIds.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

using namespace function_page;

DialogTemplate FunctionPageTemplate()
{
    const QString button = QStringLiteral("Button");
    const QString label = QStringLiteral("Static");
    const QString edit = QStringLiteral("Edit");
    const QString spin = QStringLiteral("msctls_updown32");
    // Group boxes and plain texts share IDC_STATIC, so none of them can be told apart by id. One
    // that must be found or changed at run time needs an id of its own. A group box is a sibling
    // of the controls it surrounds, not their parent, so moving a group means moving its contents
    // as well.
    const auto group = [&](const char* text, QRect units) {
        return ControlTemplate{IDC_STATIC, button, QString::fromUtf8(text), units, BS_GROUPBOX, true};
    };
    // Visible unless the caller says otherwise; the last entry of the list is the one that passes
    // false.
    const auto check = [&](UINT id, const char* text, QRect units, bool visible = true) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_AUTOCHECKBOX, visible};
    };
    // The style carries no WS_GROUP, so the description itself does not mark where one set of
    // radio buttons ends and the next begins. There are five sets: cross direction, right space
    // unit, bar size, tooltip kind and period link. A new radio button has to be assigned to its
    // set knowingly.
    const auto radio = [&](UINT id, const char* text, QRect units) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_AUTORADIOBUTTON, true};
    };
    // Beside a number field the text sits 2 units lower than the field, because it is 8 high and
    // the field 12: the field at y 77 has its text at y 79.
    const auto text = [&](const char* caption, QRect units) {
        return ControlTemplate{IDC_STATIC, label, QString::fromUtf8(caption), units, 0, true};
    };
    // The field starts empty, as the description has no number to show.
    const auto number = [&](UINT id, QRect units) { return ControlTemplate{id, edit, QString(), units, 0, true}; };
    // Arrows are a separate control placed against the field's right edge: a field at x 258 with
    // width 24 ends at 282, where its arrows begin. Changing a field's width means moving its
    // arrows by the same amount. Nothing in the entry links the two except their position.
    const auto arrows = [&](UINT id, QRect units) { return ControlTemplate{id, spin, QString(), units, 0, true}; };

    DialogTemplate dialog;
    // The same size as the page area in ConfigMainTemplate. There the preview is at (12, 24), 180
    // by 150, and the page area at (6, 18), so in page units the preview covers x 6 to 186 and y 6
    // to 156. Visible controls therefore start at x 192 or below y 158; moving the preview or the
    // page area means checking these positions again.
    dialog.units = QSize(395, 262);
    dialog.style = WS_CHILD;
    // The preview covers the page's top-left corner up to x 189, y 158: the first column's
    // groups stand beside it, the second column's below it and beside them.
    dialog.controls = {
        group("십자선", QRect(192, 2, 201, 26)),
        {IDC_CROSS_LINE_COMBO, QStringLiteral("ComboBox"), QString(), QRect(198, 12, 80, 12), 0, true},
        radio(IDC_CROSS_HORZ, "가로", QRect(284, 13, 32, 10)),
        radio(IDC_CROSS_VERT, "세로", QRect(320, 13, 32, 10)),
        radio(IDC_CROSS_BOTH, "십자", QRect(356, 13, 32, 10)),
        group("마우스", QRect(192, 30, 201, 35)),
        check(IDC_DRAG_ZOOM, "마우스 드래그 확대/축소", QRect(198, 41, 88, 10)),
        check(IDC_CLICK_RESET_COUNT, "클릭시 표시개수 변경 초기화", QRect(288, 41, 100, 10)),
        check(IDC_DRAG_REGION_MOVE, "영역잡고 이동하기", QRect(198, 52, 88, 10)),
        group("간격", QRect(192, 67, 201, 39)),
        text("종목명/차트간 간격", QRect(198, 79, 58, 8)),
        number(IDC_NAME_CHART_GAP, QRect(258, 77, 24, 12)),
        arrows(IDC_NAME_CHART_GAP_SPIN, QRect(282, 77, 10, 12)),
        text("지표명/차트간 간격", QRect(198, 93, 58, 8)),
        number(IDC_INDICA_CHART_GAP, QRect(258, 91, 24, 12)),
        arrows(IDC_INDICA_CHART_GAP_SPIN, QRect(282, 91, 10, 12)),
        text("봉 간격", QRect(300, 79, 44, 8)),
        number(IDC_BAR_GAP, QRect(346, 77, 24, 12)),
        arrows(IDC_BAR_GAP_SPIN, QRect(370, 77, 10, 12)),
        text("선행주가 갯수", QRect(300, 93, 44, 8)),
        number(IDC_LEAD_BAR_COUNT, QRect(346, 91, 24, 12)),
        arrows(IDC_LEAD_BAR_COUNT_SPIN, QRect(370, 91, 10, 12)),
        group("우측여백", QRect(192, 108, 201, 26)),
        radio(IDC_RIGHT_SPACE_DATA, "데이터수", QRect(198, 119, 44, 10)),
        number(IDC_RIGHT_SPACE_COUNT, QRect(244, 118, 30, 12)),
        arrows(IDC_RIGHT_SPACE_COUNT_SPIN, QRect(274, 118, 10, 12)),
        radio(IDC_RIGHT_SPACE_PIXEL, "픽셀수", QRect(292, 119, 38, 10)),
        number(IDC_RIGHT_SPACE_PIXELS, QRect(332, 118, 36, 12)),
        arrows(IDC_RIGHT_SPACE_PIXELS_SPIN, QRect(368, 118, 10, 12)),
        group("스크롤", QRect(192, 136, 201, 25)),
        check(IDC_AUTO_SCROLL, "스크롤바 자동 보이기/감추기", QRect(198, 147, 100, 10)),
        check(IDC_SCROLL_SYNC, "스크롤 위치 동기화", QRect(302, 147, 76, 10)),

        // Second column: bar sizes and the scale and drawing switches below the preview;
        // tooltips, the tools and the property windows' transparency beside them.
        group("봉 크기", QRect(4, 163, 184, 35)),
        radio(IDC_BAR_SIZE_VARY_FIXED, "봉크기가변, 갯수고정", QRect(10, 174, 84, 10)),
        radio(IDC_BAR_SIZE_SAME_FIXED, "봉크기일정, 갯수고정", QRect(98, 174, 84, 10)),
        radio(IDC_BAR_SIZE_SAME_VARY, "봉크기일정, 갯수가변", QRect(10, 185, 84, 10)),
        radio(IDC_BAR_SIZE_VARY_VARY, "봉크기가변, 갯수가변", QRect(98, 185, 84, 10)),
        group("스케일/표시", QRect(4, 200, 184, 57)),
        check(IDC_PRICE_ON_TOP, "주가차트 맨 앞으로 그리기", QRect(10, 211, 170, 10)),
        check(IDC_BAR_MINMAX_SCALE, "봉 기준 최대/최소(주가우선스케일)", QRect(10, 222, 170, 10)),
        check(IDC_BASE_LINE_IN_SCALE, "지표 기준선 스케일 포함", QRect(10, 233, 86, 10)),
        check(IDC_BASE_DATE_LINE, "기준날짜/시간선 표시", QRect(98, 233, 84, 10)),
        check(IDC_TICK_PREV_CLOSE, "틱차트 전일종가대비 상승/하락 표시", QRect(10, 244, 170, 10)),
        group("툴팁", QRect(192, 163, 201, 38)),
        check(IDC_TOOLTIP_SHOW, "툴팁보기", QRect(198, 174, 44, 10)),
        text("툴팁창 투명도", QRect(262, 175, 44, 8)),
        number(IDC_TOOLTIP_TRANSPARENCY, QRect(308, 173, 28, 12)),
        arrows(IDC_TOOLTIP_TRANSPARENCY_SPIN, QRect(336, 173, 10, 12)),
        radio(IDC_TOOLTIP_TEXT, "텍스트", QRect(198, 188, 38, 10)),
        radio(IDC_TOOLTIP_DETAIL, "상세조회", QRect(240, 188, 44, 10)),
        radio(IDC_TOOLTIP_ZOOM, "구간확대", QRect(288, 188, 44, 10)),
        group("추세선", QRect(192, 203, 201, 35)),
        check(IDC_TOOL_ITEM_LINK, "추세선 자동 저장/불러오기", QRect(198, 214, 120, 10)),
        radio(IDC_PERIOD_LINK_NONE, "연동 안함", QRect(208, 225, 50, 10)),
        radio(IDC_PERIOD_LINK_EACH, "주기별 연동", QRect(262, 225, 56, 10)),
        text("속성창 투명도", QRect(198, 245, 46, 8)),
        number(IDC_DIALOG_RATIO, QRect(246, 243, 28, 12)),
        arrows(IDC_DIALOG_RATIO_SPIN, QRect(274, 243, 10, 12)),
        // Outside the page area the stack shows, and hidden so that no key reaches it either.
        check(IDC_TOOL_PERIOD_LINK, "추세선 주기연동", QRect(400, 10, 80, 10), false),
    };
    return dialog;
}

} // namespace chart_dialogs

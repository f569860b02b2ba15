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
    const auto group = [&](const char* text, QRect units) {
        return ControlTemplate{IDC_STATIC, button, QString::fromUtf8(text), units, BS_GROUPBOX, true};
    };
    const auto check = [&](UINT id, const char* text, QRect units) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_AUTOCHECKBOX, true};
    };
    const auto radio = [&](UINT id, const char* text, QRect units) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_AUTORADIOBUTTON, true};
    };
    const auto text = [&](const char* caption, QRect units) {
        return ControlTemplate{IDC_STATIC, label, QString::fromUtf8(caption), units, 0, true};
    };
    const auto number = [&](UINT id, QRect units) { return ControlTemplate{id, edit, QString(), units, 0, true}; };
    const auto arrows = [&](UINT id, QRect units) { return ControlTemplate{id, spin, QString(), units, 0, true}; };

    DialogTemplate dialog;
    dialog.units = QSize(395, 262);
    dialog.style = WS_CHILD;
    dialog.controls = {
        // Left column: the cross-hair, the mouse, the gaps, the right margin, scrolling.
        group("십자선", QRect(7, 3, 188, 44)),
        {IDC_CROSS_LINE_COMBO, QStringLiteral("ComboBox"), QString(), QRect(14, 14, 80, 12), 0, true},
        radio(IDC_CROSS_HORZ, "가로", QRect(14, 32, 36, 10)),
        radio(IDC_CROSS_VERT, "세로", QRect(54, 32, 36, 10)),
        radio(IDC_CROSS_BOTH, "십자", QRect(94, 32, 36, 10)),
        group("마우스", QRect(7, 49, 188, 50)),
        check(IDC_DRAG_ZOOM, "마우스 드래그 확대/축소", QRect(14, 60, 170, 10)),
        check(IDC_CLICK_RESET_COUNT, "클릭시 표시개수 변경 초기화", QRect(14, 72, 170, 10)),
        check(IDC_DRAG_REGION_MOVE, "영역잡고 이동하기", QRect(14, 84, 170, 10)),
        group("간격", QRect(7, 101, 188, 74)),
        text("종목명/차트간 간격", QRect(14, 115, 100, 8)),
        number(IDC_NAME_CHART_GAP, QRect(130, 113, 30, 12)),
        arrows(IDC_NAME_CHART_GAP_SPIN, QRect(160, 113, 10, 12)),
        text("지표명/차트간 간격", QRect(14, 129, 100, 8)),
        number(IDC_INDICA_CHART_GAP, QRect(130, 127, 30, 12)),
        arrows(IDC_INDICA_CHART_GAP_SPIN, QRect(160, 127, 10, 12)),
        text("봉 간격", QRect(14, 143, 100, 8)),
        number(IDC_BAR_GAP, QRect(130, 141, 30, 12)),
        arrows(IDC_BAR_GAP_SPIN, QRect(160, 141, 10, 12)),
        text("선행주가 갯수", QRect(14, 157, 100, 8)),
        number(IDC_LEAD_BAR_COUNT, QRect(130, 155, 30, 12)),
        arrows(IDC_LEAD_BAR_COUNT_SPIN, QRect(160, 155, 10, 12)),
        group("우측여백", QRect(7, 177, 188, 42)),
        radio(IDC_RIGHT_SPACE_DATA, "데이터수", QRect(14, 189, 60, 10)),
        number(IDC_RIGHT_SPACE_COUNT, QRect(80, 188, 36, 12)),
        arrows(IDC_RIGHT_SPACE_COUNT_SPIN, QRect(116, 188, 10, 12)),
        radio(IDC_RIGHT_SPACE_PIXEL, "픽셀수", QRect(14, 204, 60, 10)),
        number(IDC_RIGHT_SPACE_PIXELS, QRect(80, 203, 36, 12)),
        arrows(IDC_RIGHT_SPACE_PIXELS_SPIN, QRect(116, 203, 10, 12)),
        group("스크롤", QRect(7, 221, 188, 36)),
        check(IDC_AUTO_SCROLL, "스크롤바 자동 보이기/감추기", QRect(14, 231, 170, 10)),
        check(IDC_SCROLL_SYNC, "스크롤 위치 동기화", QRect(14, 243, 170, 10)),

        // Right column: bar sizes, the scale and drawing switches, tooltips, the tools,
        // the property windows' transparency.
        group("봉 크기", QRect(200, 3, 188, 60)),
        radio(IDC_BAR_SIZE_VARY_FIXED, "봉크기가변, 갯수고정", QRect(207, 14, 170, 10)),
        radio(IDC_BAR_SIZE_SAME_FIXED, "봉크기일정, 갯수고정", QRect(207, 26, 170, 10)),
        radio(IDC_BAR_SIZE_SAME_VARY, "봉크기일정, 갯수가변", QRect(207, 38, 170, 10)),
        radio(IDC_BAR_SIZE_VARY_VARY, "봉크기가변, 갯수가변", QRect(207, 50, 170, 10)),
        group("스케일/표시", QRect(200, 65, 188, 72)),
        check(IDC_PRICE_ON_TOP, "주가차트 맨 앞으로 그리기", QRect(207, 76, 175, 10)),
        check(IDC_BAR_MINMAX_SCALE, "봉 기준 최대/최소(주가우선스케일)", QRect(207, 88, 175, 10)),
        check(IDC_BASE_LINE_IN_SCALE, "지표 기준선 스케일 포함", QRect(207, 100, 175, 10)),
        check(IDC_BASE_DATE_LINE, "기준날짜/시간선 표시", QRect(207, 112, 175, 10)),
        check(IDC_TICK_PREV_CLOSE, "틱차트 전일종가대비 상승/하락 표시", QRect(207, 124, 175, 10)),
        group("툴팁", QRect(200, 139, 188, 44)),
        check(IDC_TOOLTIP_SHOW, "툴팁보기", QRect(207, 151, 60, 10)),
        text("툴팁창 투명도", QRect(282, 152, 60, 8)),
        number(IDC_TOOLTIP_TRANSPARENCY, QRect(342, 150, 28, 12)),
        arrows(IDC_TOOLTIP_TRANSPARENCY_SPIN, QRect(370, 150, 10, 12)),
        radio(IDC_TOOLTIP_TEXT, "텍스트", QRect(207, 167, 50, 10)),
        radio(IDC_TOOLTIP_DETAIL, "상세조회", QRect(262, 167, 55, 10)),
        radio(IDC_TOOLTIP_ZOOM, "구간확대", QRect(322, 167, 55, 10)),
        group("추세선", QRect(200, 185, 188, 40)),
        check(IDC_TOOL_ITEM_LINK, "추세선 자동 저장/불러오기", QRect(207, 196, 175, 10)),
        radio(IDC_PERIOD_LINK_NONE, "연동 안함", QRect(207, 210, 60, 10)),
        radio(IDC_PERIOD_LINK_EACH, "주기별 연동", QRect(272, 210, 70, 10)),
        text("속성창 투명도", QRect(207, 237, 70, 8)),
        number(IDC_DIALOG_RATIO, QRect(282, 235, 28, 12)),
        arrows(IDC_DIALOG_RATIO_SPIN, QRect(310, 235, 10, 12)),
        // Outside the page area the stack shows.
        check(IDC_TOOL_PERIOD_LINK, "추세선 주기연동", QRect(400, 10, 80, 10)),
    };
    return dialog;
}

} // namespace chart_dialogs

/*
 * Builds the dialog templates of the chart settings frame and of three pages in code, each as a
 * size, a window style and a list of controls. The frame is a captioned popup, while the pages are
 * child windows without a caption. Positions are given as left, top, width and height within the
 * template, and the ids tie the controls to the code that binds them. The functions keep no state:
 * a call returns a new template.
 */
#include "compact/CompactTemplates.h"

#include "ChartDialogs/MiniConfigIds.h"

namespace chart_dialogs {

// The names below are taken per function: in a batch of sources a namespace opened for the
// whole file would reach the next sources too.
// The frame: the tab strip over the page area (the group box), the buttons below it.
DialogTemplate ConfigMiniChartFrameTemplate()
{
    using namespace compact_template;
    using namespace mini_ids;
    DialogTemplate dialog;
    dialog.units = QSize(195, 217);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog.caption = QStringLiteral("차트 속성 설정");
    // The strip ends at 4 + 14 = 18 and the page area starts at 17, so the two overlap by one unit
    // and leave no gap. The buttons are 50 wide and 56 apart; the last ends at 193 of 195, and
    // their bottom edge is at 213 of 217.
    dialog.controls = {
        Control(IDC_MINI_PAGE_TAB, "SysTabControl32", "", QRect(4, 4, 187, 14), 0),
        Group("", QRect(4, 17, 187, 177), IDC_MINI_PAGE_AREA),
        Push(IDC_MINI_APPLY, "적용", QRect(31, 198, 50, 15)),
        Push(IDC_MINI_OK, "확인", QRect(87, 198, 50, 15)),
        Push(IDC_MINI_CLOSE, "종료", QRect(143, 198, 50, 15)),
    };
    return dialog;
}

// "일반설정": the check 1018 lies below the page's visible area.
DialogTemplate ConfigMiniChartFunctionTemplate()
{
    using namespace compact_template;
    using namespace mini_ids;
    DialogTemplate dialog;
    dialog.units = QSize(191, 175);
    dialog.style = WS_CHILD;
    // Each group box is listed before the checks inside it. The first spans 2 to 52, with its
    // checks 13 apart at 12, 25 and 38, so the last ends at 48; a further check needs a taller box
    // and a shift of the groups below it.
    dialog.controls = {
        Group("가격보정", QRect(3, 2, 185, 50)),
        Check(IDC_MINI_ADJUSTED_PRICE, "수정주가(국내연결-일/주/월/분)", QRect(10, 12, 170, 10)),
        Check(IDC_MINI_CONTINUOUS_FUTURES, "연결선물지수(일/주/월/분)", QRect(10, 25, 170, 10)),
        Check(IDC_MINI_GAP_ADJUST, "갭보정(분/틱)", QRect(10, 38, 170, 10)),
        Group("가격표시방법", QRect(3, 56, 185, 44)),
        Check(IDC_MINI_SHOW_CUR_PRICE, "현재가표시", QRect(10, 67, 56, 10)),
        Check(IDC_MINI_SHOW_CHANGE_RATE, "등락율", QRect(70, 67, 46, 10)),
        Check(IDC_MINI_SHOW_CHANGE, "전일대비", QRect(120, 67, 56, 10)),
        Check(IDC_MINI_PREV_CLOSE_BASE, "전일종가대비계산", QRect(10, 82, 84, 10)),
        Check(IDC_MINI_SHOW_HIGH_LOW, "최고/최저가 표시", QRect(96, 82, 84, 10)),
        Group("기타 설정", QRect(3, 104, 185, 66)),
        Check(IDC_MINI_DRAG_ZOOM, "마우스 드래그 확대/축소", QRect(10, 115, 120, 10)),
        Check(IDC_MINI_LAST_PRICE_3D, "최종가 입체 효과", QRect(10, 129, 100, 10)),
        Check(IDC_MINI_TOOLTIP, "툴팁보기", QRect(10, 143, 80, 10)),
        Check(IDC_MINI_CROSS_HAIR, "십자선항상표시", QRect(96, 143, 84, 10)),
        Check(IDC_MINI_NO_VOLUME_BARS, "체결량 없는 분봉 표시", QRect(10, 200, 120, 10)),
    };
    return dialog;
}

// "화면설정".
DialogTemplate ConfigMiniChartScreenTemplate()
{
    using namespace compact_template;
    using namespace mini_ids;
    DialogTemplate dialog;
    dialog.units = QSize(190, 175);
    dialog.style = WS_CHILD;
    // Labels are 8 high and pickers 12, so a picker sits 2 above its label to share its middle: 14
    // + 4 and 12 + 6 are both 18. The grid rows are 16 apart, and the separator's picker keeps
    // their colour column at 148. In the margin row a spin starts where its edit ends, 88 + 22 =
    // 110 and 156 + 22 = 178; the last one ends at 187, the right edge of the group, so the row
    // has no room left.
    dialog.controls = {
        Group("색상설정", QRect(3, 2, 184, 58)),
        Label("배경색", QRect(10, 14, 40, 8)),
        Picker(IDC_MINI_CHART_BACK, QRect(52, 12, 36, 12)),
        Label("글자색", QRect(100, 14, 34, 8)),
        Picker(IDC_MINI_CHART_TEXT, QRect(140, 12, 36, 12)),
        Label("X축 배경색", QRect(10, 29, 42, 8)),
        Picker(IDC_MINI_X_AXIS_BACK, QRect(52, 27, 36, 12)),
        Label("글자색", QRect(100, 29, 34, 8)),
        Picker(IDC_MINI_X_AXIS_TEXT, QRect(140, 27, 36, 12)),
        Label("Y축 배경색", QRect(10, 44, 42, 8)),
        Picker(IDC_MINI_Y_AXIS_BACK_PAGE, QRect(52, 42, 36, 12)),
        Label("글자색", QRect(100, 44, 34, 8)),
        Picker(IDC_MINI_Y_AXIS_TEXT, QRect(140, 42, 36, 12)),
        Group("표시설정", QRect(3, 63, 184, 109)),
        Check(IDC_MINI_X_AXIS_SHOW, "X축 보기", QRect(10, 74, 60, 10)),
        Check(IDC_MINI_Y_AXIS_SHOW, "Y축 보기", QRect(96, 74, 60, 10)),
        Check(IDC_MINI_VERT_GRID_SHOW, "세로격자", QRect(10, 90, 44, 10)),
        Combo(IDC_MINI_VERT_GRID_STYLE, QRect(56, 88, 48, 13)),
        Combo(IDC_MINI_VERT_GRID_THICK, QRect(106, 88, 40, 13)),
        Picker(IDC_MINI_VERT_GRID_COLOR, QRect(148, 88, 34, 12)),
        Check(IDC_MINI_HORZ_GRID_SHOW, "가로격자", QRect(10, 106, 44, 10)),
        Combo(IDC_MINI_HORZ_GRID_STYLE, QRect(56, 104, 48, 13)),
        Combo(IDC_MINI_HORZ_GRID_THICK, QRect(106, 104, 40, 13)),
        Picker(IDC_MINI_HORZ_GRID_COLOR, QRect(148, 104, 34, 12)),
        Check(IDC_MINI_DATE_SEP_SHOW, "년/일 구분선", QRect(10, 122, 70, 10)),
        Picker(IDC_MINI_DATE_SEP_COLOR, QRect(148, 120, 34, 12)),
        Check(IDC_MINI_SCROLL_SHOW, "하단 스크롤 보기", QRect(10, 138, 100, 10)),
        Label("우측여백", QRect(10, 156, 34, 8)),
        Radio(IDC_MINI_MARGIN_DATA_UNIT, "데이터수", QRect(44, 155, 44, 10)),
        Edit(IDC_MINI_MARGIN_DATA, QRect(88, 154, 22, 12), ES_NUMBER),
        Spin(IDC_MINI_MARGIN_DATA_SPIN, QRect(110, 154, 9, 12)),
        Radio(IDC_MINI_MARGIN_PIXEL_UNIT, "픽셀수", QRect(122, 155, 34, 10)),
        Edit(IDC_MINI_MARGIN_PIXEL, QRect(156, 154, 22, 12), ES_NUMBER),
        Spin(IDC_MINI_MARGIN_PIXEL_SPIN, QRect(178, 154, 9, 12)),
    };
    return dialog;
}

// "폰트설정": face, style and size of the chart, the Y axes and the X axis.
DialogTemplate ConfigMiniChartFontTemplate()
{
    using namespace compact_template;
    using namespace mini_ids;
    DialogTemplate dialog;
    dialog.units = QSize(190, 175);
    dialog.style = WS_CHILD;
    const char* const groups[3] = {"차트폰트", "Y축 폰트", "X축 폰트"};
    // Rows follow the order of the group names, and the columns are face, style and size; the loop
    // below pairs them by index.
    const UINT lists[3][3] = {{IDC_MINI_CHART_FONT_FACE, IDC_MINI_CHART_FONT_STYLE, IDC_MINI_CHART_FONT_SIZE},
                              {IDC_MINI_Y_FONT_FACE, IDC_MINI_Y_FONT_STYLE, IDC_MINI_Y_FONT_SIZE},
                              {IDC_MINI_X_FONT_FACE, IDC_MINI_X_FONT_STYLE, IDC_MINI_X_FONT_SIZE}};
    for (int part = 0; part < 3; ++part) {
        // Groups are 44 apart and 36 high, which leaves 8 between them: the tops are 3, 47 and 91,
        // and the last box ends at 127 of 175.
        const int top = 3 + part * 44;
        dialog.controls.append(Group(groups[part], QRect(3, top, 184, 36)));
        dialog.controls.append(Combo(lists[part][0], QRect(10, top + 14, 90, 13)));
        dialog.controls.append(Combo(lists[part][1], QRect(104, top + 14, 40, 13)));
        dialog.controls.append(Combo(lists[part][2], QRect(148, top + 14, 32, 13)));
    }
    return dialog;
}

} // namespace chart_dialogs

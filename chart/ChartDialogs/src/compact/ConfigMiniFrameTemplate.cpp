/*
 * Builds the layout of the chart settings dialog as data: size, window style, caption and a list
 * of controls with their ids, texts and places. It holds no behaviour, and the ids are the link to
 * the dialog code, which looks its controls up by them. A control that is moved or renamed here
 * needs no change there, but one that is removed does.
 */
#include "compact/CompactTemplates.h"

#include "ChartDialogs/MiniConfigIds.h"

namespace chart_dialogs {

// "차트 속성 설정" of one chart: title, colours, axes and grids above, the convenience
// options in the group below, the three buttons at the bottom.
DialogTemplate ConfigMiniFrameTemplate()
{
    using namespace compact_template;
    using namespace mini_ids;
    DialogTemplate dialog;
    // All places below are in the same units. The lowest row, the buttons, ends at 251 + 15 = 266
    // and the widest row at 172 + 44 = 216, which leaves a small margin inside 219 by 272.
    dialog.units = QSize(219, 272);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog.caption = QStringLiteral("차트 속성 설정");
    // The overlap edit and its spin are created hidden, by the last argument false, but they must
    // stay in the list: the dialog binds the spin and keeps the overlap number in the edit.
    // ES_READONLY marks the numbers changed by spin only, ES_NUMBER the margins that can be typed.
    // Radios are not grouped here; the dialog makes the title groups from their ids.
    dialog.controls = {
        Check(IDC_MINI_TITLE_SHOW, "타이틀", QRect(7, 7, 40, 10)),
        Label("타이틀 표시 방법", QRect(52, 8, 62, 8)),
        Radio(IDC_MINI_TITLE_KIND_NAME, "제목", QRect(118, 7, 36, 10)),
        Radio(IDC_MINI_TITLE_KIND_VALUE, "제목,값", QRect(158, 7, 50, 10)),
        Label("연속 타이틀 표시", QRect(7, 23, 62, 8)),
        Radio(IDC_MINI_TITLE_LAYOUT_AUTO, "자동보기", QRect(70, 22, 46, 10)),
        Radio(IDC_MINI_TITLE_LAYOUT_LINES, "여러줄보기", QRect(118, 22, 52, 10)),
        Radio(IDC_MINI_TITLE_LAYOUT_ONE, "한줄보기", QRect(172, 22, 44, 10)),

        Label("배경색", QRect(7, 40, 30, 8)),
        Picker(IDC_MINI_CHART_BACK, QRect(48, 38, 40, 12)),
        Label("글자색", QRect(110, 40, 30, 8)),
        Picker(IDC_MINI_CHART_TEXT, QRect(150, 38, 40, 12)),
        Check(IDC_MINI_X_AXIS_SHOW, "X축 보기", QRect(7, 56, 60, 10)),
        Check(IDC_MINI_Y_AXIS_SHOW, "Y축 보기", QRect(110, 56, 60, 10)),
        Label("X축 배경색", QRect(7, 72, 42, 8)),
        Picker(IDC_MINI_X_AXIS_BACK, QRect(48, 70, 40, 12)),
        Label("글자색", QRect(110, 72, 30, 8)),
        Picker(IDC_MINI_X_AXIS_TEXT, QRect(150, 70, 40, 12)),
        Label("Y축 배경색", QRect(7, 88, 42, 8)),
        Picker(IDC_MINI_Y_AXIS_BACK, QRect(48, 86, 40, 12)),
        Label("글자색", QRect(110, 88, 30, 8)),
        Picker(IDC_MINI_Y_AXIS_TEXT, QRect(150, 86, 40, 12)),
        Check(IDC_MINI_VERT_GRID_SHOW, "세로격자", QRect(7, 105, 44, 10)),
        Combo(IDC_MINI_VERT_GRID_STYLE, QRect(52, 103, 56, 13)),
        Combo(IDC_MINI_VERT_GRID_THICK, QRect(111, 103, 48, 13)),
        Picker(IDC_MINI_VERT_GRID_COLOR, QRect(162, 103, 40, 12)),
        Check(IDC_MINI_HORZ_GRID_SHOW, "가로격자", QRect(7, 122, 44, 10)),
        Combo(IDC_MINI_HORZ_GRID_STYLE, QRect(52, 120, 56, 13)),
        Combo(IDC_MINI_HORZ_GRID_THICK, QRect(111, 120, 48, 13)),
        Picker(IDC_MINI_HORZ_GRID_COLOR, QRect(162, 120, 40, 12)),

        Group("편리기능", QRect(4, 138, 211, 106)),
        Edit(IDC_MINI_MAX_OVERLAP, QRect(160, 150, 24, 12), ES_READONLY, false),
        Spin(IDC_MINI_MAX_OVERLAP_SPIN, QRect(184, 150, 10, 12), false),
        Label("자동전환간격", QRect(10, 152, 50, 8)),
        Edit(IDC_MINI_SWITCH_SEC, QRect(62, 150, 24, 12), ES_READONLY),
        Spin(IDC_MINI_SWITCH_SEC_SPIN, QRect(86, 150, 10, 12)),
        Label("초", QRect(99, 152, 10, 8)),
        Check(IDC_MINI_SCROLL_SHOW, "하단 스크롤 보기", QRect(10, 168, 100, 10)),
        Check(IDC_MINI_DRAG_ZOOM, "마우스 드래그 확대/축소", QRect(10, 182, 120, 10)),
        Check(IDC_MINI_CROSS_HAIR, "십자선항상표시", QRect(10, 196, 100, 10)),
        Label("우측여백", QRect(10, 213, 36, 8)),
        Radio(IDC_MINI_MARGIN_DATA_UNIT, "데이터수", QRect(50, 212, 46, 10)),
        Edit(IDC_MINI_MARGIN_DATA, QRect(98, 211, 26, 12), ES_NUMBER),
        Spin(IDC_MINI_MARGIN_DATA_SPIN, QRect(124, 211, 10, 12)),
        Radio(IDC_MINI_MARGIN_PIXEL_UNIT, "픽셀수", QRect(50, 227, 46, 10)),
        Edit(IDC_MINI_MARGIN_PIXEL, QRect(98, 226, 26, 12), ES_NUMBER),
        Spin(IDC_MINI_MARGIN_PIXEL_SPIN, QRect(124, 226, 10, 12)),

        Push(IDC_MINI_OK, "확인", QRect(51, 251, 50, 15)),
        Push(IDC_MINI_APPLY, "적용", QRect(107, 251, 50, 15)),
        Push(IDC_MINI_CLOSE, "종료", QRect(163, 251, 50, 15)),
    };
    return dialog;
}

} // namespace chart_dialogs

#include "config/ChartRegionPageTemplate.h"

#include "config/TemplateControls.h"

#include "ChartDialogs/ConfigSubChartRegionIds.h"

namespace chart_dialogs {

DialogTemplate ChartRegionPageTemplate()
{
    using namespace chart_region_page;
    using namespace template_controls;
    DialogTemplate dialog;
    dialog.units = QSize(395, 262);
    dialog.style = WS_CHILD;
    dialog.controls = {
        // Left column: the background, the font, the axes and the border, the regions.
        GroupBox("배경", QRect(7, 3, 188, 80)),
        Label(IDC_STATIC, "배경설정방법", QRect(14, 16, 50, 8)),
        ComboBox(IDC_BACK_METHOD, QRect(66, 14, 120, 12)),
        Label(IDC_BACK_CAPTION, "배경색", QRect(14, 32, 50, 8)),
        PushButton(IDC_BACK_COLOUR, "", QRect(66, 30, 40, 12)),
        ComboBox(IDC_GRADIENT_DIR, QRect(66, 30, 120, 12)),
        Label(IDC_GRADIENT_START_LABEL, "시작", QRect(66, 48, 20, 8)),
        PushButton(IDC_GRADIENT_START, "", QRect(88, 46, 36, 12)),
        Label(IDC_GRADIENT_END_LABEL, "종료", QRect(128, 48, 20, 8)),
        PushButton(IDC_GRADIENT_END, "", QRect(150, 46, 36, 12)),
        Label(IDC_BAND_HORZ_LABEL, "수평", QRect(66, 32, 20, 8)),
        PushButton(IDC_BAND_HORZ, "", QRect(88, 30, 36, 12)),
        Label(IDC_BAND_VERT_LABEL, "수직", QRect(128, 32, 20, 8)),
        PushButton(IDC_BAND_VERT, "", QRect(150, 30, 36, 12)),
        Edit(IDC_BACK_IMAGE, QRect(66, 30, 100, 12)),
        PushButton(IDC_BACK_IMAGE_BROWSE, "...", QRect(168, 30, 18, 12)),
        Label(IDC_GRID_HORZ_LABEL, "수평", QRect(66, 32, 20, 8)),
        Edit(IDC_GRID_HORZ_SPACE, QRect(88, 30, 26, 12)),
        Spin(IDC_GRID_HORZ_SPACE_SPIN, QRect(114, 30, 10, 12)),
        ComboBox(IDC_GRID_HORZ_UNIT, QRect(128, 30, 58, 12)),
        Label(IDC_GRID_VERT_LABEL, "수직", QRect(66, 48, 20, 8)),
        Edit(IDC_GRID_VERT_SPACE, QRect(88, 46, 26, 12)),
        Spin(IDC_GRID_VERT_SPACE_SPIN, QRect(114, 46, 10, 12)),
        ComboBox(IDC_GRID_VERT_UNIT, QRect(128, 46, 58, 12)),
        PushButton(IDC_GRID_COLOUR, "", QRect(88, 64, 36, 12)),

        GroupBox("글꼴", QRect(7, 85, 188, 48)),
        ComboBox(IDC_FONT_FACE, QRect(14, 97, 104, 12)),
        ComboBox(IDC_FONT_STYLE, QRect(122, 97, 64, 12)),
        ComboBox(IDC_FONT_SIZE, QRect(14, 115, 40, 12)),
        Label(IDC_STATIC, "글자색", QRect(62, 117, 28, 8)),
        PushButton(IDC_TEXT_COLOUR, "", QRect(92, 115, 40, 12)),

        GroupBox("축", QRect(7, 135, 188, 74)),
        CheckBox(IDC_SHOW_Y_AXIS, "Y축 보기", QRect(14, 147, 50, 10)),
        ComboBox(IDC_Y_AXIS_POS, QRect(66, 146, 60, 12)),
        Label(IDC_STATIC, "좌측", QRect(14, 164, 20, 8)),
        Edit(IDC_LEFT_Y_WIDTH, QRect(36, 162, 28, 12)),
        Spin(IDC_LEFT_Y_WIDTH_SPIN, QRect(64, 162, 10, 12)),
        Label(IDC_STATIC, "크기   우측", QRect(80, 164, 40, 8)),
        Edit(IDC_RIGHT_Y_WIDTH, QRect(122, 162, 28, 12)),
        Spin(IDC_RIGHT_Y_WIDTH_SPIN, QRect(150, 162, 10, 12)),
        CheckBox(IDC_SHOW_X_AXIS, "X축 보기", QRect(14, 179, 50, 10)),
        Label(IDC_STATIC, "높이", QRect(80, 180, 40, 8)),
        Edit(IDC_X_AXIS_HEIGHT, QRect(122, 178, 28, 12)),
        Spin(IDC_X_AXIS_HEIGHT_SPIN, QRect(150, 178, 10, 12)),
        Label(IDC_STATIC, "전체 테두리 설정", QRect(14, 195, 80, 8)),
        Edit(IDC_BORDER_WIDTH, QRect(122, 193, 28, 12)),
        Spin(IDC_BORDER_WIDTH_SPIN, QRect(150, 193, 10, 12)),

        GroupBox("영역", QRect(7, 211, 188, 46)),
        CheckBox(IDC_REGION_BUTTON, "영역버튼 표시", QRect(14, 223, 80, 10)),
        CheckBox(IDC_REGION_LINE, "영역 구분선", QRect(100, 223, 80, 10)),
        CheckBox(IDC_REGION_OVERLAP, "영역 겹치기", QRect(14, 239, 80, 10)),

        // Right column: the bars, loading and saving data, the exports.
        GroupBox("타이틀바/스크롤바", QRect(200, 3, 188, 44)),
        CheckBox(IDC_TITLE_BAR, "상단 타이틀바 보기", QRect(207, 14, 90, 10)),
        CheckBox(IDC_SCROLL_BAR, "하단 스크롤 보기", QRect(207, 30, 90, 10)),
        Label(IDC_STATIC, "<화면기능>스크롤바 \n자동 기능에 의해 동작", QRect(300, 14, 84, 26)),

        GroupBox("데이터", QRect(200, 49, 188, 80)),
        CheckBox(IDC_DATA_WIZARD, "데이터 불러오기 마법사(체크 해제시 직접 아래의 형식으로 로딩)", QRect(207, 60, 178, 10)),
        RadioButton(IDC_LOAD_BASIC, "기본(시고저종)", QRect(214, 76, 66, 10)),
        RadioButton(IDC_LOAD_ALL, "전체데이터", QRect(282, 76, 50, 10)),
        RadioButton(IDC_LOAD_EACH, "개별데이터", QRect(334, 76, 50, 10)),
        CheckBox(IDC_SAVE_NEWEST_FIRST, "데이터 저장시 최근일자 위쪽으로 보내기", QRect(207, 94, 178, 10)),
        CheckBox(IDC_EXCEL_NEWEST_FIRST, "최근 데이터를 위쪽으로 엑셀보내기", QRect(207, 110, 178, 10), false),

        GroupBox("내보내기", QRect(200, 131, 188, 78)),
        Label(IDC_STATIC, "이미지저장", QRect(207, 145, 45, 8)),
        ComboBox(IDC_IMAGE_SIZE, QRect(254, 143, 126, 12)),
        CheckBox(IDC_HTML_VIEW, "HtmlFile저장시 이미지/편집창 보기", QRect(207, 161, 178, 10)),
        Label(IDC_STATIC, "최대중복라인수", QRect(207, 177, 70, 8), false),
        Edit(IDC_MAX_OVERLAP, QRect(280, 175, 28, 12), false),
        Spin(IDC_MAX_OVERLAP_SPIN, QRect(308, 175, 10, 12), false),
        Label(IDC_STATIC, "최대데이터갯수", QRect(207, 193, 70, 8), false),
        Edit(IDC_MAX_DATA, QRect(280, 191, 40, 12), false),
    };
    return dialog;
}

} // namespace chart_dialogs

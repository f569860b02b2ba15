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
    // The preview covers the page's top-left corner up to x 189, y 158: the background,
    // the font, the bars and the exports stand beside it; the axes, the regions and the
    // data below it.
    dialog.controls = {
        GroupBox("배경", QRect(192, 2, 201, 67)),
        Label(IDC_STATIC, "배경설정방법", QRect(199, 14, 50, 8)),
        ComboBox(IDC_BACK_METHOD, QRect(251, 12, 120, 12)),
        Label(IDC_BACK_CAPTION, "배경색", QRect(199, 28, 50, 8)),
        PushButton(IDC_BACK_COLOUR, "", QRect(251, 26, 40, 12)),
        ComboBox(IDC_GRADIENT_DIR, QRect(251, 26, 120, 12)),
        Label(IDC_GRADIENT_START_LABEL, "시작", QRect(251, 42, 20, 8)),
        PushButton(IDC_GRADIENT_START, "", QRect(273, 40, 36, 12)),
        Label(IDC_GRADIENT_END_LABEL, "종료", QRect(313, 42, 20, 8)),
        PushButton(IDC_GRADIENT_END, "", QRect(335, 40, 36, 12)),
        Label(IDC_BAND_HORZ_LABEL, "수평", QRect(251, 28, 20, 8)),
        PushButton(IDC_BAND_HORZ, "", QRect(273, 26, 36, 12)),
        Label(IDC_BAND_VERT_LABEL, "수직", QRect(313, 28, 20, 8)),
        PushButton(IDC_BAND_VERT, "", QRect(335, 26, 36, 12)),
        Edit(IDC_BACK_IMAGE, QRect(251, 26, 100, 12)),
        PushButton(IDC_BACK_IMAGE_BROWSE, "...", QRect(353, 26, 18, 12)),
        Label(IDC_GRID_HORZ_LABEL, "수평", QRect(251, 28, 20, 8)),
        Edit(IDC_GRID_HORZ_SPACE, QRect(273, 26, 26, 12)),
        Spin(IDC_GRID_HORZ_SPACE_SPIN, QRect(299, 26, 10, 12)),
        ComboBox(IDC_GRID_HORZ_UNIT, QRect(313, 26, 58, 12)),
        Label(IDC_GRID_VERT_LABEL, "수직", QRect(251, 42, 20, 8)),
        Edit(IDC_GRID_VERT_SPACE, QRect(273, 40, 26, 12)),
        Spin(IDC_GRID_VERT_SPACE_SPIN, QRect(299, 40, 10, 12)),
        ComboBox(IDC_GRID_VERT_UNIT, QRect(313, 40, 58, 12)),
        PushButton(IDC_GRID_COLOUR, "", QRect(273, 54, 36, 12)),

        GroupBox("글꼴", QRect(192, 71, 201, 26)),
        ComboBox(IDC_FONT_FACE, QRect(198, 81, 60, 12)),
        ComboBox(IDC_FONT_STYLE, QRect(260, 81, 48, 12)),
        ComboBox(IDC_FONT_SIZE, QRect(310, 81, 26, 12)),
        Label(IDC_STATIC, "글자색", QRect(338, 83, 22, 8)),
        PushButton(IDC_TEXT_COLOUR, "", QRect(362, 81, 24, 12)),

        GroupBox("축", QRect(4, 160, 162, 64)),
        CheckBox(IDC_SHOW_Y_AXIS, "Y축 보기", QRect(10, 171, 50, 10)),
        ComboBox(IDC_Y_AXIS_POS, QRect(62, 170, 60, 12)),
        Label(IDC_STATIC, "좌측", QRect(10, 185, 20, 8)),
        Edit(IDC_LEFT_Y_WIDTH, QRect(32, 183, 28, 12)),
        Spin(IDC_LEFT_Y_WIDTH_SPIN, QRect(60, 183, 10, 12)),
        Label(IDC_STATIC, "크기   우측", QRect(76, 185, 40, 8)),
        Edit(IDC_RIGHT_Y_WIDTH, QRect(118, 183, 28, 12)),
        Spin(IDC_RIGHT_Y_WIDTH_SPIN, QRect(146, 183, 10, 12)),
        CheckBox(IDC_SHOW_X_AXIS, "X축 보기", QRect(10, 197, 50, 10)),
        Label(IDC_STATIC, "높이", QRect(76, 198, 40, 8)),
        Edit(IDC_X_AXIS_HEIGHT, QRect(118, 196, 28, 12)),
        Spin(IDC_X_AXIS_HEIGHT_SPIN, QRect(146, 196, 10, 12)),
        Label(IDC_STATIC, "전체 테두리 설정", QRect(10, 211, 80, 8)),
        Edit(IDC_BORDER_WIDTH, QRect(118, 209, 28, 12)),
        Spin(IDC_BORDER_WIDTH_SPIN, QRect(146, 209, 10, 12)),

        GroupBox("영역", QRect(4, 226, 162, 35)),
        CheckBox(IDC_REGION_BUTTON, "영역버튼 표시", QRect(10, 237, 64, 10)),
        CheckBox(IDC_REGION_LINE, "영역 구분선", QRect(78, 237, 60, 10)),
        CheckBox(IDC_REGION_OVERLAP, "영역 겹치기", QRect(10, 248, 64, 10)),

        GroupBox("타이틀바/스크롤바", QRect(192, 99, 201, 34)),
        CheckBox(IDC_TITLE_BAR, "상단 타이틀바 보기", QRect(198, 109, 90, 10)),
        CheckBox(IDC_SCROLL_BAR, "하단 스크롤 보기", QRect(198, 121, 90, 10)),
        Label(IDC_STATIC, "<화면기능>스크롤바 \n자동 기능에 의해 동작", QRect(292, 108, 94, 22)),

        // The wizard's caption needs more than the column beside the preview: the group
        // reaches under the preview's right edge.
        GroupBox("데이터", QRect(170, 190, 223, 60)),
        CheckBox(IDC_DATA_WIZARD, "데이터 불러오기 마법사(체크 해제시 직접 아래의 형식으로 로딩)", QRect(176, 201, 210, 10)),
        RadioButton(IDC_LOAD_BASIC, "기본(시고저종)", QRect(186, 213, 62, 10)),
        RadioButton(IDC_LOAD_ALL, "전체데이터", QRect(250, 213, 52, 10)),
        RadioButton(IDC_LOAD_EACH, "개별데이터", QRect(304, 213, 52, 10)),
        CheckBox(IDC_SAVE_NEWEST_FIRST, "데이터 저장시 최근일자 위쪽으로 보내기", QRect(176, 225, 140, 10)),
        CheckBox(IDC_EXCEL_NEWEST_FIRST, "최근 데이터를 위쪽으로 엑셀보내기", QRect(176, 237, 130, 10), false),

        GroupBox("내보내기", QRect(192, 135, 201, 53)),
        Label(IDC_STATIC, "이미지저장", QRect(198, 147, 36, 8)),
        ComboBox(IDC_IMAGE_SIZE, QRect(236, 145, 150, 12)),
        CheckBox(IDC_HTML_VIEW, "HtmlFile저장시 이미지/편집창 보기", QRect(198, 161, 130, 10)),
        Label(IDC_STATIC, "최대중복라인수", QRect(198, 175, 50, 8), false),
        Edit(IDC_MAX_OVERLAP, QRect(250, 173, 28, 12), false),
        Spin(IDC_MAX_OVERLAP_SPIN, QRect(278, 173, 10, 12), false),
        Label(IDC_STATIC, "최대데이터갯수", QRect(294, 175, 50, 8), false),
        Edit(IDC_MAX_DATA, QRect(346, 173, 40, 12), false),
    };
    return dialog;
}

} // namespace chart_dialogs

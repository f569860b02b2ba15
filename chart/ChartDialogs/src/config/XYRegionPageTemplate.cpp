/*
 * Describes the XY axes page purely as data: a size in dialog units, the child style and a flat
 * list of controls. Small lambdas each turn an id or caption and a rectangle into a
 * ControlTemplate with the window class and style of one kind of control, so the list reads as the
 * layout itself. The X axis group takes the lower left, the Y axis group the right. Controls that
 * no lambda fits are written out in the same field order: id, class, text, rectangle, style,
 * visible.
 */
#include "config/XYRegionPageTemplate.h"

#include "ChartDialogs/ConfigSubXYRegionIds.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

using namespace xy_region_page;

DialogTemplate XYRegionPageTemplate()
{
    // Group boxes, check boxes and push buttons are all of the class Button; only the style bits
    // tell them apart.
    const QString button = QStringLiteral("Button");
    const QString combo = QStringLiteral("ComboBox");
    // Captions are decoded with fromUtf8, so the source must stay UTF-8 or the Korean texts break.
    // Group boxes and labels share IDC_STATIC, so one that has to be found by id at run time needs
    // an id of its own.
    const auto group = [&](const char* text, QRect units) {
        return ControlTemplate{IDC_STATIC, button, QString::fromUtf8(text), units, BS_GROUPBOX, true};
    };
    const auto check = [&](UINT id, const char* text, QRect units) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_AUTOCHECKBOX, true};
    };
    // A colour button has no caption; only its id distinguishes it from its neighbours.
    const auto colour = [&](UINT id, QRect units) { return ControlTemplate{id, button, QString(), units, BS_PUSHBUTTON, true}; };
    const auto text = [&](const char* caption, QRect units) {
        return ControlTemplate{IDC_STATIC, QStringLiteral("Static"), QString::fromUtf8(caption), units, 0, true};
    };
    // The template carries no items, so the combo boxes have to be filled after the page is
    // created.
    const auto list = [&](UINT id, QRect units) { return ControlTemplate{id, combo, QString(), units, 0, true}; };
    const auto number = [&](UINT id, QRect units) {
        return ControlTemplate{id, QStringLiteral("Edit"), QString(), units, 0, true};
    };
    // Each up-down control starts where its edit field ends: IDC_Y_DECIMALS covers x 262 to 286
    // and its arrows begin at 286. Nothing here ties the pair together except this placing, so
    // move both at once.
    const auto arrows = [&](UINT id, QRect units) {
        return ControlTemplate{id, QStringLiteral("msctls_updown32"), QString(), units, 0, true};
    };

    DialogTemplate dialog;
    dialog.units = QSize(395, 262);
    dialog.style = WS_CHILD;
    // Rectangles are x, y, width, height. The tops differ within a row so that the middles line
    // up: a field 12 high at y 176 and its label 8 high at y 178 both centre on 182, and a check
    // box 10 high stands one unit below the field's top. The X group ends at y 258 and the Y group
    // at x 392, both inside the 395 x 262 page.
    dialog.controls = {
        // The X axis, below the preview.
        group("X축", QRect(4, 166, 188, 92)),
        text("일/주/월", QRect(9, 178, 30, 8)),
        list(IDC_X_DAY_FORMAT, QRect(40, 176, 54, 12)),
        text("분/초/틱", QRect(98, 178, 30, 8)),
        list(IDC_X_TIME_FORMAT, QRect(128, 176, 60, 12)),
        text("글꼴", QRect(9, 192, 18, 8)),
        list(IDC_X_FONT_FACE, QRect(28, 190, 62, 12)),
        list(IDC_X_FONT_STYLE, QRect(92, 190, 40, 12)),
        list(IDC_X_FONT_SIZE, QRect(134, 190, 28, 12)),
        colour(IDC_X_TEXT_COLOUR, QRect(164, 190, 24, 12)),
        text("배경색", QRect(9, 206, 26, 8)),
        colour(IDC_X_BACK_COLOUR, QRect(36, 204, 24, 12)),
        check(IDC_X_WEEK_MARK, "주단위 표시(일봉)", QRect(66, 205, 66, 10)),
        check(IDC_VERTICAL_FONT, "글꼴 방향 수직", QRect(134, 205, 56, 10)),
        check(IDC_X_VERT_GRID, "세로격자", QRect(9, 219, 44, 10)),
        list(IDC_X_GRID_STYLE, QRect(60, 218, 50, 12)),
        list(IDC_X_GRID_WIDTH, QRect(112, 218, 40, 12)),
        colour(IDC_X_GRID_COLOUR, QRect(154, 218, 24, 12)),
        check(IDC_X_YEAR_DAY_LINE, "년/일 구분선", QRect(9, 233, 56, 10)),
        colour(IDC_X_YEAR_DAY_COLOUR, QRect(154, 232, 24, 12)),

        // The Y layers: the list, then the selected layer's axis.
        group("Y축", QRect(196, 2, 196, 204)),
        {IDC_Y_LAYER_LIST, QStringLiteral("ListBox"), QString(), QRect(200, 12, 120, 46), 0, true},
        {IDC_Y_APPLY_ALL, button, QStringLiteral("전체적용"), QRect(324, 12, 62, 14), BS_PUSHBUTTON, true},
        text("값표현위치", QRect(200, 64, 40, 8)),
        list(IDC_Y_VALUE_POS, QRect(242, 62, 50, 12)),
        text("상하표시비율", QRect(298, 64, 46, 8)),
        number(IDC_Y_DISPLAY_RATIO, QRect(346, 62, 30, 12)),
        text("%", QRect(378, 64, 8, 8)),
        check(IDC_Y_COMMA, "천단위쉼표", QRect(200, 77, 64, 10)),
        check(IDC_Y_MINOR_TICK, "보조단위 눈금 표시", QRect(270, 77, 110, 10)),
        check(IDC_Y_DEFAULT_DECIMALS, "기본소수점", QRect(200, 91, 58, 10)),
        number(IDC_Y_DECIMALS, QRect(262, 90, 24, 12)),
        arrows(IDC_Y_DECIMALS_SPIN, QRect(286, 90, 10, 12)),
        check(IDC_Y_AUTO_UNIT, "자동단위축약", QRect(300, 91, 56, 10)),
        number(IDC_Y_UNIT_STEP, QRect(356, 90, 22, 12)),
        arrows(IDC_Y_UNIT_STEP_SPIN, QRect(378, 90, 10, 12)),
        text("상단 여백 설정", QRect(200, 106, 56, 8)),
        number(IDC_Y_TOP_MARGIN, QRect(258, 104, 28, 12)),
        arrows(IDC_Y_TOP_MARGIN_SPIN, QRect(286, 104, 10, 12)),
        check(IDC_Y_AUTO_LABEL_COUNT, "자동표시개수", QRect(300, 105, 56, 10)),
        number(IDC_Y_LABEL_COUNT, QRect(356, 104, 22, 12)),
        arrows(IDC_Y_LABEL_COUNT_SPIN, QRect(378, 104, 10, 12)),
        check(IDC_Y_HORZ_GRID, "가로격자", QRect(200, 119, 44, 10)),
        list(IDC_Y_GRID_STYLE, QRect(246, 118, 50, 12)),
        list(IDC_Y_GRID_WIDTH, QRect(298, 118, 40, 12)),
        colour(IDC_Y_GRID_COLOUR, QRect(340, 118, 24, 12)),
        text("글꼴", QRect(200, 134, 20, 8)),
        list(IDC_Y_FONT_FACE, QRect(222, 132, 70, 12)),
        list(IDC_Y_FONT_STYLE, QRect(294, 132, 40, 12)),
        list(IDC_Y_FONT_SIZE, QRect(336, 132, 26, 12)),
        colour(IDC_Y_TEXT_COLOUR, QRect(364, 132, 24, 12)),
        text("배경색", QRect(200, 148, 30, 8)),
        colour(IDC_Y_BACK_COLOUR, QRect(232, 146, 24, 12)),
        text("최대/최소", QRect(200, 162, 36, 8)),
        list(IDC_Y_SCALE_MODE, QRect(238, 160, 64, 12)),
        text("최대", QRect(200, 176, 18, 8)),
        number(IDC_Y_USER_MAX, QRect(220, 174, 60, 12)),
        text("최소", QRect(286, 176, 18, 8)),
        number(IDC_Y_USER_MIN, QRect(306, 174, 60, 12)),
        check(IDC_Y_LOG, "로그", QRect(200, 189, 36, 10)),
        check(IDC_Y_INVERT, "거꾸로보기", QRect(240, 189, 56, 10)),
        check(IDC_Y_INVERT_COLOUR, "색상반전", QRect(300, 189, 56, 10)),
        // Outside the page area the stack shows.
        {IDC_Y_UNUSED_COMBO, combo, QString(), QRect(400, 10, 20, 12), 0, false},
    };
    return dialog;
}

} // namespace chart_dialogs

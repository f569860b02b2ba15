#pragma once

#include "platform/WinTypes.h"

// The controls of the function page "화면기능" (template 25601). The page finds each by
// GetDlgItem(id): the combo box is a QComboBox, the spins CNumberSpinCtrl, the number
// fields QLineEdit, the checks QCheckBox and the radios QRadioButton.
namespace function_page {

// The page's template (and page id).
constexpr UINT IDD_FUNCTION_PAGE = 25601;

// The cross-hair display, items "항상보기", "마우스클릭시", "숨기기".
constexpr UINT IDC_CROSS_LINE_COMBO = 29003;
// The cross-hair kind radios "가로", "세로", "십자".
constexpr UINT IDC_CROSS_HORZ = 1076;
constexpr UINT IDC_CROSS_VERT = 1074;
constexpr UINT IDC_CROSS_BOTH = 1078;

constexpr UINT IDC_DRAG_ZOOM = 1056;
constexpr UINT IDC_CLICK_RESET_COUNT = 1059;
constexpr UINT IDC_DRAG_REGION_MOVE = 1050;
constexpr UINT IDC_PRICE_ON_TOP = 25169;
constexpr UINT IDC_BAR_MINMAX_SCALE = 25176;
constexpr UINT IDC_BASE_LINE_IN_SCALE = 25177;
constexpr UINT IDC_AUTO_SCROLL = 1013;
constexpr UINT IDC_SCROLL_SYNC = 1017;

// Number fields and their spins.
constexpr UINT IDC_NAME_CHART_GAP = 1054;
constexpr UINT IDC_NAME_CHART_GAP_SPIN = 1057;
constexpr UINT IDC_INDICA_CHART_GAP = 1060;
constexpr UINT IDC_INDICA_CHART_GAP_SPIN = 1064;
constexpr UINT IDC_BAR_GAP = 1068;
constexpr UINT IDC_BAR_GAP_SPIN = 1071;
constexpr UINT IDC_LEAD_BAR_COUNT = 1073;
constexpr UINT IDC_LEAD_BAR_COUNT_SPIN = 1075;
constexpr UINT IDC_RIGHT_SPACE_COUNT = 1040;
constexpr UINT IDC_RIGHT_SPACE_COUNT_SPIN = 1041;
constexpr UINT IDC_RIGHT_SPACE_PIXELS = 1042;
constexpr UINT IDC_RIGHT_SPACE_PIXELS_SPIN = 1043;
constexpr UINT IDC_TOOLTIP_TRANSPARENCY = 25161;
constexpr UINT IDC_TOOLTIP_TRANSPARENCY_SPIN = 25162;
constexpr UINT IDC_DIALOG_RATIO = 25166;
constexpr UINT IDC_DIALOG_RATIO_SPIN = 25167;

// The right margin's unit radios "데이터수", "픽셀수".
constexpr UINT IDC_RIGHT_SPACE_DATA = 1092;
constexpr UINT IDC_RIGHT_SPACE_PIXEL = 1094;

// The bar-size radios, in the order of m_barSizingMode + 1.
constexpr UINT IDC_BAR_SIZE_VARY_FIXED = 1093;
constexpr UINT IDC_BAR_SIZE_SAME_FIXED = 1095;
constexpr UINT IDC_BAR_SIZE_SAME_VARY = 1096;
constexpr UINT IDC_BAR_SIZE_VARY_VARY = 1097;

// "툴팁보기" and the tooltip kind radios "텍스트", "상세조회", "구간확대".
constexpr UINT IDC_TOOLTIP_SHOW = 25164;
constexpr UINT IDC_TOOLTIP_TEXT = 25591;
constexpr UINT IDC_TOOLTIP_DETAIL = 25592;
constexpr UINT IDC_TOOLTIP_ZOOM = 25593;

constexpr UINT IDC_TOOL_ITEM_LINK = 25123;
// The tools' period link radios "연동 안함", "주기별 연동" (always disabled: they follow the
// frame's "주기별 별도 저장").
constexpr UINT IDC_PERIOD_LINK_NONE = 25594;
constexpr UINT IDC_PERIOD_LINK_EACH = 25599;

constexpr UINT IDC_BASE_DATE_LINE = 25165;
constexpr UINT IDC_TICK_PREV_CLOSE = 25163;
// "추세선 주기연동", outside the shown area; nothing reads it.
constexpr UINT IDC_TOOL_PERIOD_LINK = 25122;

} // namespace function_page

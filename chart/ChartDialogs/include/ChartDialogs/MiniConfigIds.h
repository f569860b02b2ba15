#pragma once

#include "platform/WinTypes.h"

// The templates and control ids of the compact chart dialogs: the compact settings dialog,
// the mini chart settings frame with its three pages, and the whole-chart settings dialog.
// One number keeps one meaning in every dialog that shows the control. The names carry the
// dialogs' own prefix so that they never meet another dialog's names in a source that sees
// both.
namespace mini_ids {

constexpr UINT IDD_CONFIG_MINI_FRAME = 28510;
constexpr UINT IDD_CONFIG_MINI_CHART_FRAME = 28512;
constexpr UINT IDD_CONFIG_MINI_CHART_SCREEN = 28514;
constexpr UINT IDD_CONFIG_MINI_CHART_FUNCTION = 28515;
constexpr UINT IDD_CONFIG_MINI_CHART_FONT = 28516;
constexpr UINT IDD_TOT_FRAME_CONFIG = 25253;

// Buttons.
constexpr UINT IDC_MINI_OK = 25033;
constexpr UINT IDC_MINI_APPLY = 25040;
constexpr UINT IDC_MINI_CLOSE = 25046;

// Title.
constexpr UINT IDC_MINI_TITLE_SHOW = 25589;
constexpr UINT IDC_MINI_TITLE_KIND_NAME = 26001;   // "제목"
constexpr UINT IDC_MINI_TITLE_KIND_VALUE = 26003;  // "제목,값"
constexpr UINT IDC_MINI_TITLE_LAYOUT_AUTO = 25581; // "자동보기"
constexpr UINT IDC_MINI_TITLE_LAYOUT_LINES = 25584;
constexpr UINT IDC_MINI_TITLE_LAYOUT_ONE = 25588;

// Colours, axes and grids.
constexpr UINT IDC_MINI_CHART_BACK = 1026;
constexpr UINT IDC_MINI_CHART_TEXT = 1024;
constexpr UINT IDC_MINI_X_AXIS_SHOW = 1007;
constexpr UINT IDC_MINI_Y_AXIS_SHOW = 1012;
constexpr UINT IDC_MINI_X_AXIS_BACK = 1164;
constexpr UINT IDC_MINI_X_AXIS_TEXT = 1163;
constexpr UINT IDC_MINI_Y_AXIS_BACK = 1180;        // the compact settings dialog
constexpr UINT IDC_MINI_Y_AXIS_BACK_PAGE = 1170;   // the screen page
constexpr UINT IDC_MINI_Y_AXIS_TEXT = 1179;
constexpr UINT IDC_MINI_VERT_GRID_SHOW = 1156;
constexpr UINT IDC_MINI_VERT_GRID_STYLE = 1161;
constexpr UINT IDC_MINI_VERT_GRID_THICK = 1162;
constexpr UINT IDC_MINI_VERT_GRID_COLOR = 1159;
constexpr UINT IDC_MINI_HORZ_GRID_SHOW = 1171;
constexpr UINT IDC_MINI_HORZ_GRID_STYLE = 1173;
constexpr UINT IDC_MINI_HORZ_GRID_THICK = 1174;
constexpr UINT IDC_MINI_HORZ_GRID_COLOR = 1172;
constexpr UINT IDC_MINI_DATE_SEP_SHOW = 1157;
constexpr UINT IDC_MINI_DATE_SEP_COLOR = 1160;

// Convenience options.
constexpr UINT IDC_MINI_MAX_OVERLAP = 1073;
constexpr UINT IDC_MINI_MAX_OVERLAP_SPIN = 1075;
constexpr UINT IDC_MINI_SWITCH_SEC = 1074;
constexpr UINT IDC_MINI_SWITCH_SEC_SPIN = 1076;
constexpr UINT IDC_MINI_SCROLL_SHOW = 1020;
constexpr UINT IDC_MINI_DRAG_ZOOM = 1056;
constexpr UINT IDC_MINI_CROSS_HAIR = 25162;
constexpr UINT IDC_MINI_MARGIN_DATA_UNIT = 1092;   // "데이터수"
constexpr UINT IDC_MINI_MARGIN_PIXEL_UNIT = 1094;  // "픽셀수"
constexpr UINT IDC_MINI_MARGIN_DATA = 1040;
constexpr UINT IDC_MINI_MARGIN_DATA_SPIN = 1041;
constexpr UINT IDC_MINI_MARGIN_PIXEL = 1042;
constexpr UINT IDC_MINI_MARGIN_PIXEL_SPIN = 1043;

// The mini chart settings frame.
constexpr UINT IDC_MINI_PAGE_TAB = 29146;
constexpr UINT IDC_MINI_PAGE_AREA = 29145;

// The general page.
constexpr UINT IDC_MINI_ADJUSTED_PRICE = 1015;
constexpr UINT IDC_MINI_NO_VOLUME_BARS = 1018;
constexpr UINT IDC_MINI_CONTINUOUS_FUTURES = 1016;
constexpr UINT IDC_MINI_GAP_ADJUST = 1017;
constexpr UINT IDC_MINI_SHOW_CUR_PRICE = 1129;
constexpr UINT IDC_MINI_SHOW_CHANGE_RATE = 1137;
constexpr UINT IDC_MINI_SHOW_CHANGE = 1139;
constexpr UINT IDC_MINI_PREV_CLOSE_BASE = 1131;
constexpr UINT IDC_MINI_LAST_PRICE_3D = 26000;
constexpr UINT IDC_MINI_TOOLTIP = 25164;
constexpr UINT IDC_MINI_SHOW_HIGH_LOW = 1084;

// The font page: face, style and size lists of each part.
constexpr UINT IDC_MINI_CHART_FONT_FACE = 1047;
constexpr UINT IDC_MINI_CHART_FONT_STYLE = 1045;
constexpr UINT IDC_MINI_CHART_FONT_SIZE = 1049;
constexpr UINT IDC_MINI_Y_FONT_FACE = 1175;
constexpr UINT IDC_MINI_Y_FONT_STYLE = 1176;
constexpr UINT IDC_MINI_Y_FONT_SIZE = 1177;
constexpr UINT IDC_MINI_X_FONT_FACE = 1165;
constexpr UINT IDC_MINI_X_FONT_STYLE = 1166;
constexpr UINT IDC_MINI_X_FONT_SIZE = 1167;

// The whole-chart settings dialog.
constexpr UINT IDC_TOT_TOP_BAR = 1018;
constexpr UINT IDC_TOT_TITLE_BAR = 1019;
constexpr UINT IDC_TOT_SCROLL_BAR = 1020;
constexpr UINT IDC_TOT_TASK_BAR = 1014;
constexpr UINT IDC_TOT_EVENT_BAR = 1016;
constexpr UINT IDC_TOT_TOOL_BAR = 1015;
constexpr UINT IDC_TOT_AUTO_SCROLL = 1013;
constexpr UINT IDC_TOT_SCROLL_SYNC = 1017;
constexpr UINT IDC_TOT_RATIO = 25161;
constexpr UINT IDC_TOT_RATIO_SPIN = 25162;
constexpr UINT IDC_TOT_IMAGE_SIZE = 1001;
constexpr UINT IDC_TOT_HTML = 1021;
constexpr UINT IDC_TOT_FAST_COUNT = 1198;
constexpr UINT IDC_TOT_MAX_DATA = 1068;
constexpr UINT IDC_TOT_DETAIL = 25181;        // "자세히▽" / "간단히△"
constexpr UINT IDC_TOT_BOTTOM_BAR = 25182;    // "하단바설정"
constexpr UINT IDC_TOT_SKIN_RESET = 25035;
constexpr UINT IDC_TOT_SKIN_APPLY = 25174;
constexpr UINT IDC_TOT_SKIN_FIRST = 25541;    // the ten colour buttons 25541 to 25550
constexpr UINT IDC_TOT_SKIN_LAST = 25550;

} // namespace mini_ids

#pragma once

#include "platform/WinTypes.h"

// The controls of the XY axes page "XY축영역" (template 25603). The page finds each by
// GetDlgItem(id): the combo boxes are QComboBox (the grid pickers CLineStyleComboBox and
// CLineThickComboBox), the colour buttons CColourPicker, the list a QListWidget, the number
// fields QLineEdit (the ratio and the user bounds CNumberEditBox), the spins
// CNumberSpinCtrl and the checks QCheckBox.
namespace xy_region_page {

// The page's template (and page id).
constexpr UINT IDD_XY_REGION_PAGE = 25603;

// The X axis.
constexpr UINT IDC_X_DAY_FORMAT = 1170;    // "일/주/월": the labels of a day or longer
constexpr UINT IDC_X_TIME_FORMAT = 1169;   // "분/초/틱": intraday labels
constexpr UINT IDC_X_FONT_FACE = 1165;
constexpr UINT IDC_X_FONT_STYLE = 1166;
constexpr UINT IDC_X_FONT_SIZE = 1167;     // editable
constexpr UINT IDC_X_TEXT_COLOUR = 1163;
constexpr UINT IDC_X_BACK_COLOUR = 1164;
constexpr UINT IDC_X_WEEK_MARK = 1168;     // "주단위 표시(일봉)"
constexpr UINT IDC_VERTICAL_FONT = 1008;   // "글꼴 방향 수직"
constexpr UINT IDC_X_VERT_GRID = 1156;     // "세로격자"
constexpr UINT IDC_X_GRID_STYLE = 1161;
constexpr UINT IDC_X_GRID_WIDTH = 1162;
constexpr UINT IDC_X_GRID_COLOUR = 1159;
constexpr UINT IDC_X_YEAR_DAY_LINE = 1157; // "년/일 구분선"
constexpr UINT IDC_X_YEAR_DAY_COLOUR = 1160;

// The Y layers: the list, and the axis of the one selected.
constexpr UINT IDC_Y_LAYER_LIST = 29141;
constexpr UINT IDC_Y_APPLY_ALL = 25093;    // "전체적용"
constexpr UINT IDC_Y_VALUE_POS = 1185;     // "없음", "양쪽", "좌측", "우측"
constexpr UINT IDC_Y_DISPLAY_RATIO = 1182; // "상하표시비율" in per cent
constexpr UINT IDC_Y_COMMA = 1190;         // "천단위쉼표"
constexpr UINT IDC_Y_MINOR_TICK = 1178;    // "보조단위 눈금 표시"
constexpr UINT IDC_Y_DEFAULT_DECIMALS = 1199; // "기본소수점"
constexpr UINT IDC_Y_DECIMALS = 1194;
constexpr UINT IDC_Y_DECIMALS_SPIN = 1195;
constexpr UINT IDC_Y_AUTO_UNIT = 1191;     // "자동단위축약"
constexpr UINT IDC_Y_UNIT_STEP = 1192;
constexpr UINT IDC_Y_UNIT_STEP_SPIN = 1193;
constexpr UINT IDC_Y_TOP_MARGIN = 1198;    // "상단 여백 설정"
constexpr UINT IDC_Y_TOP_MARGIN_SPIN = 1201;
constexpr UINT IDC_Y_AUTO_LABEL_COUNT = 1196; // "자동표시개수"
constexpr UINT IDC_Y_LABEL_COUNT = 1197;
constexpr UINT IDC_Y_LABEL_COUNT_SPIN = 1200;
constexpr UINT IDC_Y_HORZ_GRID = 1171;     // "가로격자"
constexpr UINT IDC_Y_GRID_STYLE = 1173;
constexpr UINT IDC_Y_GRID_WIDTH = 1174;
constexpr UINT IDC_Y_GRID_COLOUR = 1172;
constexpr UINT IDC_Y_BACK_COLOUR = 1180;
constexpr UINT IDC_Y_FONT_FACE = 1175;
constexpr UINT IDC_Y_FONT_STYLE = 1176;
constexpr UINT IDC_Y_FONT_SIZE = 1177;     // editable
constexpr UINT IDC_Y_TEXT_COLOUR = 1179;
constexpr UINT IDC_Y_SCALE_MODE = 1187;    // "자동스케일", "전체스케일", "현재화면스케일", "사용자스케일"
constexpr UINT IDC_Y_USER_MAX = 1184;      // "최대"
constexpr UINT IDC_Y_USER_MIN = 1189;      // "최소"
constexpr UINT IDC_Y_LOG = 1123;           // "로그"
constexpr UINT IDC_Y_INVERT = 1120;        // "거꾸로보기"
constexpr UINT IDC_Y_INVERT_COLOUR = 1121; // "색상반전"
// Hidden and disabled; nothing reads it.
constexpr UINT IDC_Y_UNUSED_COMBO = 1181;

} // namespace xy_region_page

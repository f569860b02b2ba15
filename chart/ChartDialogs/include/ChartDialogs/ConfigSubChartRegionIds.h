#pragma once

#include "platform/WinTypes.h"

// The controls of the chart region page "차트영역" (template 25602). The page finds each by
// GetDlgItem(id): the combo boxes are QComboBox, the colour buttons CColourPicker, the
// spins CNumberSpinCtrl, the number and path fields QLineEdit, the checks QCheckBox and
// the radios QRadioButton.
namespace chart_region_page {

// The page's template (and page id).
constexpr UINT IDD_CHART_REGION_PAGE = 25602;

// The background: the method combo "배경설정방법" and the caption of the method's group.
constexpr UINT IDC_BACK_METHOD = 1029;
constexpr UINT IDC_BACK_CAPTION = 25252;
// Method 0 "채우기".
constexpr UINT IDC_BACK_COLOUR = 1026;
// Methods 1 and 2, the gradients: direction, start and end colours with their labels.
constexpr UINT IDC_GRADIENT_DIR = 1039;
constexpr UINT IDC_GRADIENT_START = 1040;
constexpr UINT IDC_GRADIENT_END = 1041;
constexpr UINT IDC_GRADIENT_START_LABEL = 25256;
constexpr UINT IDC_GRADIENT_END_LABEL = 25258;
// Methods 8-10, the bands: the horizontal and vertical band colours with their labels.
constexpr UINT IDC_BAND_HORZ = 1028;
constexpr UINT IDC_BAND_VERT = 1030;
constexpr UINT IDC_BAND_HORZ_LABEL = 25260;
constexpr UINT IDC_BAND_VERT_LABEL = 25261;
// Methods 3-7, the images: the path and "...".
constexpr UINT IDC_BACK_IMAGE = 1031;
constexpr UINT IDC_BACK_IMAGE_BROWSE = 1032;
// Method 11, the grid: spacing, spin and unit ("Pixel", "%") across and down, its colour.
constexpr UINT IDC_GRID_HORZ_LABEL = 25259;
constexpr UINT IDC_GRID_HORZ_SPACE = 1033;
constexpr UINT IDC_GRID_HORZ_SPACE_SPIN = 1034;
constexpr UINT IDC_GRID_HORZ_UNIT = 1035;
constexpr UINT IDC_GRID_VERT_LABEL = 25254;
constexpr UINT IDC_GRID_VERT_SPACE = 1036;
constexpr UINT IDC_GRID_VERT_SPACE_SPIN = 1037;
constexpr UINT IDC_GRID_VERT_UNIT = 1038;
constexpr UINT IDC_GRID_COLOUR = 1051;

// The chart texts' font: face, style ("보통", "굵게", "기울임", "굵게기울임"), size, colour.
constexpr UINT IDC_FONT_FACE = 1047;
constexpr UINT IDC_FONT_STYLE = 1045;
constexpr UINT IDC_FONT_SIZE = 1049;
constexpr UINT IDC_TEXT_COLOUR = 1024;

// The axes: "Y축 보기" with the position combo, the two Y-axis widths, "X축 보기" with the
// X axis height, and the frame's border width, each number with its spin.
constexpr UINT IDC_SHOW_Y_AXIS = 1012;
constexpr UINT IDC_Y_AXIS_POS = 1001;
constexpr UINT IDC_LEFT_Y_WIDTH = 1003;
constexpr UINT IDC_LEFT_Y_WIDTH_SPIN = 1004;
constexpr UINT IDC_RIGHT_Y_WIDTH = 1005;
constexpr UINT IDC_RIGHT_Y_WIDTH_SPIN = 1006;
constexpr UINT IDC_SHOW_X_AXIS = 1007;
constexpr UINT IDC_X_AXIS_HEIGHT = 1008;
constexpr UINT IDC_X_AXIS_HEIGHT_SPIN = 1011;
constexpr UINT IDC_BORDER_WIDTH = 1009;
constexpr UINT IDC_BORDER_WIDTH_SPIN = 1010;

// The bars and the regions.
constexpr UINT IDC_TITLE_BAR = 1019;
constexpr UINT IDC_SCROLL_BAR = 1020;
constexpr UINT IDC_REGION_BUTTON = 1002;
constexpr UINT IDC_REGION_LINE = 1014;
constexpr UINT IDC_REGION_OVERLAP = 29007;

// Loading and saving data: the wizard, the load format radios "기본(시고저종)",
// "전체데이터", "개별데이터", and the newest-first options (the spreadsheet one hidden).
constexpr UINT IDC_DATA_WIZARD = 25166;
constexpr UINT IDC_LOAD_BASIC = 1089;
constexpr UINT IDC_LOAD_ALL = 1091;
constexpr UINT IDC_LOAD_EACH = 1093;
constexpr UINT IDC_SAVE_NEWEST_FIRST = 25172;
constexpr UINT IDC_EXCEL_NEWEST_FIRST = 25175;

// The exports kept in the screen's "MainProperty.inf": the picture size "이미지저장", the
// HTML viewing, and (hidden) the largest overlap count with its spin and the largest data
// count.
constexpr UINT IDC_IMAGE_SIZE = 1015;
constexpr UINT IDC_HTML_VIEW = 1021;
constexpr UINT IDC_MAX_OVERLAP = 1073;
constexpr UINT IDC_MAX_OVERLAP_SPIN = 1075;
constexpr UINT IDC_MAX_DATA = 1068;

} // namespace chart_region_page

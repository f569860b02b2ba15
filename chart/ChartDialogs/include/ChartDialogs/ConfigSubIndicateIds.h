#pragma once

#include "ChartDialogs/ObjectPickerIds.h"

#include "platform/WinTypes.h"

#include <array>

// The template of the objects page "지표설정", its controls, the templates of the picker panes
// it hosts and the pictures and cursors it uses. Template ids (IDD_) and control ids (IDC_)
// are kept apart: 25065 is both the user pane's template and the title check box.
namespace indicate_page {

constexpr UINT IDD_CONFIG_SUB_INDICATE = 25606;

// The picker panes, each a dialog of its own inside a folder of the outlook bar.
using object_picker::IDD_OBJ_ANALY;
using object_picker::IDD_OBJ_INDICA;
using object_picker::IDD_OBJ_MARKET;
using object_picker::IDD_OBJ_OPTIMIZE;
using object_picker::IDD_OBJ_REGION;
using object_picker::IDD_OBJ_USER;

// Pictures of the folders and of the tree, and the cursors of a drag from the tree.
constexpr UINT IDB_OUTLOOK_FOLDER = 28442;
constexpr UINT IDB_OUTLOOK_FOLDER_ITEM = 28441;
constexpr UINT IDB_OBJECT_TREE = 29251;
constexpr UINT IDCUR_DRAG_OVER_TREE = 28444;
constexpr UINT IDCUR_DRAG_OUTSIDE = 28443; // a drop here deletes the dragged object
constexpr UINT IDCUR_DRAG_NO_ITEM = 20001;

// Windows the page makes itself.
constexpr UINT IDC_OUTLOOK_BAR = 100;
constexpr UINT IDC_PREVIEW = 1000;

// Left column.
constexpr UINT IDC_HELP_TEXT = 29139;
constexpr UINT IDC_FIND_EDIT = 28042;
constexpr UINT IDC_FIND_LIST = 28017;

// Object tree and the description under it.
constexpr UINT IDC_OBJECT_TREE = 29009;
constexpr UINT IDC_DESCRIPTION = 25411;

// Variables: labels "변수1" to "변수10", number edits, moving-average method combos and
// price-field combos, slot by slot.
constexpr std::array<UINT, 10> IDC_VAR_LABEL = {25252, 25254, 25256, 25258, 25259, 25260, 25261, 25262, 25263, 25253};
constexpr std::array<UINT, 10> IDC_VAR_EDIT = {29113, 29114, 29115, 29116, 29117, 29118, 29120, 29121, 29122, 29123};
constexpr std::array<UINT, 10> IDC_VAR_METHOD = {25089, 25093, 25095, 25097, 25098, 25099, 25101, 25103, 25105, 25106};
constexpr std::array<UINT, 10> IDC_VAR_PRICE = {25107, 25108, 25109, 25110, 25111, 25112, 25113, 25114, 25115, 25116};
constexpr UINT IDC_GRID_PRICE = 25117;

// Signal line.
constexpr UINT IDC_SIGNAL_CALC_LABEL = 29125;   // "계산방식"
constexpr UINT IDC_SIGNAL_CALC = 25083;
constexpr UINT IDC_SIGNAL_PERIOD_LABEL = 29130; // "기간"
constexpr UINT IDC_SIGNAL_PERIOD = 25372;
constexpr UINT IDC_SIGNAL_PERIOD_SPIN = 25067;
constexpr UINT IDC_SIGNAL_BUY_SELL = 25081;     // "매수매도신호표시"
constexpr UINT IDC_PERIOD_SIGNAL = 25096;       // "기간신호"
constexpr UINT IDC_FILL_BAND = 25091;           // "구간영역채움"
constexpr UINT IDC_CLOSE_RATIO = 25122;         // "종가대비율"

// Title and decimal places.
constexpr UINT IDC_TITLE = 25065;               // "제목"
constexpr UINT IDC_MAX_MIN = 25066;             // "최대최소"
constexpr UINT IDC_DEFAULT_DECIMALS = 1199;     // "기본소수점"
constexpr UINT IDC_TITLE_DISPLAY = 1042;
constexpr UINT IDC_DECIMALS = 25059;
constexpr UINT IDC_DECIMALS_SPIN = 25063;
constexpr UINT IDC_NAME = 25069;                // "이름"
constexpr UINT IDC_NAME_DEFAULT_DECIMALS = 1200;
constexpr UINT IDC_NAME_DISPLAY = 1043;
constexpr UINT IDC_NAME_DECIMALS = 25060;
constexpr UINT IDC_NAME_DECIMALS_SPIN = 25064;
constexpr UINT IDC_SIGNAL_NAME = 17105;         // "신호명"

// Lines.
constexpr UINT IDC_LINE_LIST = 17138;
constexpr UINT IDC_LINE_COLOUR = 25056;
constexpr UINT IDC_LINE_STYLE = 25053;
constexpr UINT IDC_LINE_WEIGHT = 25049;
constexpr UINT IDC_DRAW_TYPE = 17106;
constexpr UINT IDC_LINE_COLOUR_LABEL = 29133;   // "색상"
constexpr UINT IDC_LINE_STYLE_LABEL = 29134;    // "유형"
constexpr UINT IDC_LINE_WEIGHT_LABEL = 29135;   // "굵기"
constexpr UINT IDC_DRAW_TYPE_LABEL = 29136;     // "표현"

// Options of the draw types.
constexpr UINT IDC_DRAW_FILL = 25086;           // "채움"
constexpr UINT IDC_DRAW_FILL2 = 25088;          // "채움"
constexpr UINT IDC_MARKER = 17273;
constexpr UINT IDC_DRAW_FORM_LABEL = 29119;     // "형식"
constexpr UINT IDC_DRAW_COLOUR1 = 25087;
constexpr UINT IDC_DRAW_COLOUR2 = 25371;
constexpr UINT IDC_DRAW_BASE = 1156;
constexpr UINT IDC_BAR_BASE = 1157;
constexpr UINT IDC_DRAW_BASE_LABEL = 29129;     // "타입"

// Band colours.
constexpr UINT IDC_BAND_UP = 25374;
constexpr UINT IDC_BAND_DOWN = 25118;
constexpr UINT IDC_BAND_LABEL = 29124;          // "양/음운"

// Base values ("기준선설정").
constexpr UINT IDC_BASE_LIST = 17137;
constexpr UINT IDC_BASE_LINE = 17025;           // "선"
constexpr UINT IDC_BASE_UPPER = 17026;          // "과열"
constexpr UINT IDC_BASE_LOWER = 17027;          // "침체"
constexpr UINT IDC_BASE_VALUE = 17034;
constexpr UINT IDC_BASE_COLOUR = 17136;
constexpr UINT IDC_BASE_STYLE = 25084;
constexpr UINT IDC_BASE_WEIGHT = 17040;
constexpr UINT IDC_BASE_CALC = 17272;
constexpr UINT IDC_BASE_STYLE_LABEL = 29265;    // "유형"
constexpr UINT IDC_BASE_COLOUR_LABEL = 29266;   // "색상"
constexpr UINT IDC_BASE_CALC_LABEL = 29267;     // "계산"
constexpr UINT IDC_BASE_VALUE_LABEL = 29268;    // "값"
constexpr UINT IDC_BASE_WEIGHT_LABEL = 29269;   // "굵기"
constexpr UINT IDC_BASE_ADD = 17041;            // "추가"
constexpr UINT IDC_BASE_DELETE = 17063;         // "삭제"
constexpr UINT IDC_BASE_DELETE_ALL = 17064;     // "모두삭제"

// Moving-average grid.
constexpr UINT IDC_MA_GRID = 17139;
constexpr UINT IDC_MA_PRESET_GROUP = 29137;     // "초기화"
constexpr std::array<UINT, 6> IDC_MA_PRESET = {25085, 25090, 25092, 25094, 25100, 25102}; // "2개" ... "10개"
constexpr UINT IDC_MA_START = 25068;
constexpr UINT IDC_MA_END = 25375;
constexpr UINT IDC_MA_STEP = 25078;
constexpr UINT IDC_MA_START_SPIN = 25373;
constexpr UINT IDC_MA_END_SPIN = 25076;
constexpr UINT IDC_MA_STEP_SPIN = 25082;
constexpr UINT IDC_MA_START_LABEL = 25255;      // "Start"
constexpr UINT IDC_MA_END_LABEL = 25264;        // "End"
constexpr UINT IDC_MA_STEP_LABEL = 25257;       // "Step"
constexpr UINT IDC_MA_RENEW = 25104;            // "갱신"

// Volume.
constexpr UINT IDC_VOLUME_TYPE = 1138;
constexpr UINT IDC_VOLUME_CONDITION = 1155;
constexpr UINT IDC_VOLUME_3D = 1130;            // "입체 표시"
constexpr UINT IDC_VOLUME_LAST_VALUE = 1158;    // "최종가표시"
constexpr UINT IDC_VOLUME_UP1 = 1146;
constexpr UINT IDC_VOLUME_UP2 = 1147;
constexpr UINT IDC_VOLUME_UP_FILL = 1148;
constexpr UINT IDC_VOLUME_DOWN1 = 1149;
constexpr UINT IDC_VOLUME_DOWN2 = 1150;
constexpr UINT IDC_VOLUME_DOWN_FILL = 1151;
constexpr UINT IDC_VOLUME_SAME1 = 1152;
constexpr UINT IDC_VOLUME_SAME2 = 1153;
constexpr UINT IDC_VOLUME_SAME_FILL = 1154;

// Strategies.
constexpr UINT IDC_OPEN_PROFIT = 17097;         // "미청산손익표시"
constexpr UINT IDC_ENTRY_EXIT = 17098;          // "진입청산선"
constexpr UINT IDC_RISE_LABEL = 29126;          // "상승"
constexpr UINT IDC_FALL_LABEL = 29127;          // "하락"
constexpr UINT IDC_STRATEGY_STYLE_LABEL = 29128; // "유형"
constexpr UINT IDC_STRATEGY_WEIGHT_LABEL = 29138; // "굵기"
constexpr UINT IDC_RISE_COLOUR = 17078;
constexpr UINT IDC_FALL_COLOUR = 17096;
constexpr UINT IDC_STRATEGY_STYLE = 25054;
constexpr UINT IDC_STRATEGY_WEIGHT = 25050;

// Signals, regions, patterns.
constexpr UINT IDC_SIGNAL_TYPE = 17079;
constexpr UINT IDC_SIGNAL_POSITION = 17081;
constexpr UINT IDC_PATTERN_SYMBOL = 17083;
constexpr UINT IDC_REGION_DRAW = 17084;
constexpr UINT IDC_RECT_STYLE = 25061;
constexpr UINT IDC_PATTERN_OPTION = 29274;
constexpr UINT IDC_CANDLE_PATTERN = 17528;
constexpr UINT IDC_LINE_PATTERN = 17529;

// Comparisons.
constexpr UINT IDC_SPREAD1 = 25183;
constexpr UINT IDC_SPREAD2 = 25184;
constexpr UINT IDC_SPREAD_OPERATOR = 17110;
constexpr UINT IDC_SPREAD_LABEL = 25265;        // "계산방식"
constexpr UINT IDC_SPREAD_LABEL2 = 25266;
constexpr UINT IDC_SHARE_Y = 29156;             // "다음 지표와 Y축 공유"
constexpr UINT IDC_SHARE_LIST = 17140;

// Market data.
constexpr UINT IDC_INVESTOR_MODE = 25119;
constexpr UINT IDC_INVESTOR_UNIT = 25120;
constexpr UINT IDC_ACCOUNT = 25121;

// Frames and buttons.
constexpr UINT IDC_CONDITION_GROUP = 29131;     // "조건설정"
constexpr UINT IDC_BASIC_GROUP = 29132;         // "기본설정"
constexpr UINT IDC_RESET_OBJECT = 25080;        // "초기화"
constexpr UINT IDC_SAVE_DEFAULT = 25033;        // "기본값저장"

} // namespace indicate_page

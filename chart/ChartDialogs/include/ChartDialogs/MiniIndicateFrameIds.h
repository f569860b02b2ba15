#pragma once

#include "platform/WinTypes.h"

#include <array>

// The templates and control ids of a mini chart's indicator dialogs: the indicator frame
// with its three tabs and the moving-average dialog. A control that stands in several of
// them keeps one number and one name.
namespace mini_frame_ids {

constexpr UINT IDD_CONFIG_MINI_INDICATE_FRAME = 28522;
constexpr UINT IDD_CONFIG_MINI_CHART_MA = 28525;
constexpr UINT IDD_MINI_INDICATE_TAB1 = 28527;
constexpr UINT IDD_MINI_INDICATE_TAB2 = 28528;
constexpr UINT IDD_MINI_INDICATE_TAB3 = 28529;

// The frame's own controls; "확인", "적용", "취소", "초기화" and "기본값저장" also of the
// moving-average dialog.
constexpr UINT IDC_MI_TAB = 25233;
constexpr UINT IDC_MI_OK = 1018;
constexpr UINT IDC_MI_APPLY = 1019;
constexpr UINT IDC_MI_CANCEL = 1021;
constexpr UINT IDC_MI_RESET = 25080;
constexpr UINT IDC_MI_SAVE_DEFAULT = 25033;

// ---- "기본설정": variables, the signal line, the volume
constexpr UINT IDC_MI_CONDITION_GROUP = 29131;
constexpr std::array<UINT, 10> IDC_MI_VAR_LABEL = {25252, 25254, 25256, 25258, 25259,
                                                  25260, 25261, 25262, 25263, 25253};
constexpr std::array<UINT, 10> IDC_MI_VAR_EDIT = {29113, 29114, 29115, 29116, 29117,
                                                 29118, 29120, 29121, 29122, 29123};
constexpr std::array<UINT, 10> IDC_MI_VAR_METHOD = {25089, 25093, 25095, 25097, 25098,
                                                   25099, 25101, 25103, 25105, 25106};
constexpr std::array<UINT, 10> IDC_MI_VAR_PRICE = {25107, 25108, 25109, 25110, 25111,
                                                  25112, 25113, 25114, 25115, 25116};
// The price of every price variable at once (the moving averages).
constexpr UINT IDC_MI_ALL_PRICE = 25117;
constexpr UINT IDC_MI_SIGNAL_CALC_LABEL = 29125;
constexpr UINT IDC_MI_SIGNAL_CALC = 25083;
constexpr UINT IDC_MI_SIGNAL_PERIOD_LABEL = 29130;
constexpr UINT IDC_MI_SIGNAL_PERIOD = 25372;
constexpr UINT IDC_MI_SIGNAL_PERIOD_SPIN = 25067;
constexpr UINT IDC_MI_VOLUME_TYPE = 1138;
constexpr UINT IDC_MI_VOLUME_CONDITION = 1155;

// ---- "라인설정": lines, title, decimals, fills; the volume's line and colours
constexpr UINT IDC_MI_BASIC_GROUP = 29132;
constexpr UINT IDC_MI_LINE_LIST = 17138;
constexpr UINT IDC_MI_COLOUR_LABEL = 29133;
constexpr UINT IDC_MI_STYLE_LABEL = 29134;
constexpr UINT IDC_MI_WEIGHT_LABEL = 29135;
constexpr UINT IDC_MI_DRAW_LABEL = 29136;
constexpr UINT IDC_MI_LINE_COLOUR = 25056;
constexpr UINT IDC_MI_LINE_STYLE = 25053;
constexpr UINT IDC_MI_LINE_WEIGHT = 25049;
constexpr UINT IDC_MI_DRAW_TYPE = 17106;
constexpr UINT IDC_MI_FORM_LABEL = 29119;
// The draw type's first and second extra colour.
constexpr UINT IDC_MI_EXTRA_COLOUR1 = 25371;
constexpr UINT IDC_MI_EXTRA_COLOUR2 = 25087;
constexpr UINT IDC_MI_FILL_BAR = 25086;
constexpr UINT IDC_MI_FILL_MOUNT = 25088;
constexpr UINT IDC_MI_MARKER = 17273;
constexpr UINT IDC_MI_OSC_BASE = 1156;
constexpr UINT IDC_MI_BAR_BASE = 1157;
constexpr UINT IDC_MI_TITLE = 25065;
constexpr UINT IDC_MI_TITLE_DISPLAY = 1042;
constexpr UINT IDC_MI_DEFAULT_DECIMALS = 1199;
constexpr UINT IDC_MI_DECIMALS = 25059;
constexpr UINT IDC_MI_DECIMALS_SPIN = 25063;
constexpr UINT IDC_MI_FILL_BAND = 25091;
constexpr UINT IDC_MI_PERIOD_SIGNAL = 25096;
constexpr UINT IDC_MI_SIGNAL_BUY_SELL = 25081;
constexpr UINT IDC_MI_CLOSE_RATIO = 25122;
constexpr UINT IDC_MI_TYPE_LABEL = 29129;
constexpr UINT IDC_MI_MAX_MIN = 25066;
constexpr UINT IDC_MI_VOLUME_3D = 1130;
constexpr UINT IDC_MI_LAST_VALUE = 1158;
constexpr UINT IDC_MI_UP_OUT = 1146;
constexpr UINT IDC_MI_UP_IN = 1147;
constexpr UINT IDC_MI_UP_FILL = 1148;
constexpr UINT IDC_MI_DOWN_OUT = 1149;
constexpr UINT IDC_MI_DOWN_IN = 1150;
constexpr UINT IDC_MI_DOWN_FILL = 1151;
constexpr UINT IDC_MI_SAME_OUT = 1152;
constexpr UINT IDC_MI_SAME_IN = 1153;
constexpr UINT IDC_MI_SAME_FILL = 1154;

// ---- "기준선설정": base lines
constexpr UINT IDC_MI_BASE_LIST = 17137;
constexpr UINT IDC_MI_BASE_ADD = 17041;
constexpr UINT IDC_MI_BASE_DELETE = 17063;
constexpr UINT IDC_MI_BASE_DELETE_ALL = 17064;
constexpr UINT IDC_MI_BASE_LINE = 17025;
constexpr UINT IDC_MI_BASE_UPPER = 17026;
constexpr UINT IDC_MI_BASE_LOWER = 17027;
constexpr UINT IDC_MI_BASE_VALUE = 17034;
constexpr UINT IDC_MI_BASE_CALC = 17272;
constexpr UINT IDC_MI_BASE_COLOUR = 17136;
constexpr UINT IDC_MI_BASE_STYLE = 25084;
constexpr UINT IDC_MI_BASE_WEIGHT = 17040;

// ---- the moving-average dialog (with IDC_MI_SIGNAL_CALC, IDC_MI_ALL_PRICE, the title,
// decimals, period signal and ratio controls above)
constexpr UINT IDC_MA_GRID = 17139;
constexpr std::array<UINT, 6> IDC_MA_PRESET = {25085, 25090, 25092, 25094, 25100, 25102};
constexpr UINT IDC_MA_TITLE_DISPLAY = 1043;
constexpr UINT IDC_MA_START_LABEL = 29153;
constexpr UINT IDC_MA_END_LABEL = 29154;
constexpr UINT IDC_MA_STEP_LABEL = 29155;
constexpr UINT IDC_MA_START = 25068;
constexpr UINT IDC_MA_END = 25375;
constexpr UINT IDC_MA_STEP = 25078;
constexpr UINT IDC_MA_START_SPIN = 25373;
constexpr UINT IDC_MA_END_SPIN = 25076;
constexpr UINT IDC_MA_STEP_SPIN = 25082;
constexpr UINT IDC_MA_RENEW = 25104;

} // namespace mini_frame_ids

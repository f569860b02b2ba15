#pragma once

#include "ChartDialogs/ConfigSubIndicateIds.h"

#include "platform/WinTypes.h"

#include <array>

// The template and control ids of the mini chart's single-page object dialog "지표 속성 설정".
// The controls it shares with the objects page keep their numbers and names there; the
// others carry this dialog's own names.
namespace mini_indicate_ids {

constexpr UINT IDD_CONFIG_MINI_CHART_INDICATE = 28518;

// Windows the dialog makes itself.
constexpr UINT IDC_PREVIEW = 1000;

// Variables 1 to 10 and the average's price.
using indicate_page::IDC_GRID_PRICE;
using indicate_page::IDC_VAR_EDIT;
using indicate_page::IDC_VAR_LABEL;
using indicate_page::IDC_VAR_METHOD;
using indicate_page::IDC_VAR_PRICE;

// Signal line.
using indicate_page::IDC_SIGNAL_BUY_SELL;
using indicate_page::IDC_SIGNAL_CALC;
using indicate_page::IDC_SIGNAL_CALC_LABEL;
using indicate_page::IDC_SIGNAL_PERIOD;
using indicate_page::IDC_SIGNAL_PERIOD_LABEL;
using indicate_page::IDC_SIGNAL_PERIOD_SPIN;

// Flags.
using indicate_page::IDC_CLOSE_RATIO;
using indicate_page::IDC_FILL_BAND;
using indicate_page::IDC_MAX_MIN;
using indicate_page::IDC_PERIOD_SIGNAL;
using indicate_page::IDC_SIGNAL_NAME;

// Title and decimal places: the usual set and the one of the two ten-row averages.
using indicate_page::IDC_DECIMALS;
using indicate_page::IDC_DECIMALS_SPIN;
using indicate_page::IDC_DEFAULT_DECIMALS;
using indicate_page::IDC_NAME;
using indicate_page::IDC_NAME_DECIMALS;
using indicate_page::IDC_NAME_DECIMALS_SPIN;
using indicate_page::IDC_NAME_DEFAULT_DECIMALS;
using indicate_page::IDC_NAME_DISPLAY;
using indicate_page::IDC_TITLE;
using indicate_page::IDC_TITLE_DISPLAY;

// Lines and their draw type's options.
using indicate_page::IDC_DRAW_FILL;
using indicate_page::IDC_DRAW_FILL2;
using indicate_page::IDC_DRAW_FORM_LABEL;
using indicate_page::IDC_DRAW_TYPE;
using indicate_page::IDC_DRAW_TYPE_LABEL;
using indicate_page::IDC_LINE_COLOUR;
using indicate_page::IDC_LINE_COLOUR_LABEL;
using indicate_page::IDC_LINE_LIST;
using indicate_page::IDC_LINE_STYLE;
using indicate_page::IDC_LINE_STYLE_LABEL;
using indicate_page::IDC_LINE_WEIGHT;
using indicate_page::IDC_LINE_WEIGHT_LABEL;
using indicate_page::IDC_MARKER;
// The two colours of draw types 2, 6 and 9: the first and the second option.
constexpr UINT IDC_OPTION_COLOUR1 = 25371;
constexpr UINT IDC_OPTION_COLOUR2 = 25087;

// Signals, strategies, patterns, regions, fills.
using indicate_page::IDC_CANDLE_PATTERN;
using indicate_page::IDC_DESCRIPTION;
using indicate_page::IDC_PATTERN_SYMBOL;
using indicate_page::IDC_RECT_STYLE;
using indicate_page::IDC_REGION_DRAW;
using indicate_page::IDC_SIGNAL_POSITION;
using indicate_page::IDC_SIGNAL_TYPE;
constexpr UINT IDC_REGION_DRAW_LABEL = 29129; // "타입"

// The spread of two compared items.
using indicate_page::IDC_SPREAD1;
using indicate_page::IDC_SPREAD2;
using indicate_page::IDC_SPREAD_OPERATOR;
constexpr UINT IDC_SPREAD_ITEM_LABEL = 25266;  // "x " and the chart's item
constexpr UINT IDC_SPREAD_OTHER_LABEL = 25265; // "x " and the compared item

// Volume.
using indicate_page::IDC_VOLUME_3D;
using indicate_page::IDC_VOLUME_CONDITION;
using indicate_page::IDC_VOLUME_DOWN1;
using indicate_page::IDC_VOLUME_DOWN2;
using indicate_page::IDC_VOLUME_DOWN_FILL;
using indicate_page::IDC_VOLUME_LAST_VALUE;
using indicate_page::IDC_VOLUME_SAME1;
using indicate_page::IDC_VOLUME_SAME2;
using indicate_page::IDC_VOLUME_SAME_FILL;
using indicate_page::IDC_VOLUME_TYPE;
using indicate_page::IDC_VOLUME_UP1;
using indicate_page::IDC_VOLUME_UP2;
using indicate_page::IDC_VOLUME_UP_FILL;

// The period list of the moving averages, its presets and the net.
using indicate_page::IDC_MA_END;
using indicate_page::IDC_MA_END_LABEL;
using indicate_page::IDC_MA_END_SPIN;
using indicate_page::IDC_MA_GRID;
using indicate_page::IDC_MA_PRESET;
using indicate_page::IDC_MA_PRESET_GROUP;
using indicate_page::IDC_MA_RENEW;
using indicate_page::IDC_MA_START;
using indicate_page::IDC_MA_START_LABEL;
using indicate_page::IDC_MA_START_SPIN;
using indicate_page::IDC_MA_STEP;
using indicate_page::IDC_MA_STEP_LABEL;
using indicate_page::IDC_MA_STEP_SPIN;

// Base lines ("기준선설정"): "◀" adds, "▶" deletes.
using indicate_page::IDC_BASE_ADD;
using indicate_page::IDC_BASE_CALC;
using indicate_page::IDC_BASE_COLOUR;
using indicate_page::IDC_BASE_DELETE;
using indicate_page::IDC_BASE_DELETE_ALL;
using indicate_page::IDC_BASE_LINE;
using indicate_page::IDC_BASE_LIST;
using indicate_page::IDC_BASE_LOWER;
using indicate_page::IDC_BASE_STYLE;
using indicate_page::IDC_BASE_UPPER;
using indicate_page::IDC_BASE_VALUE;
using indicate_page::IDC_BASE_WEIGHT;

// Frames and buttons.
using indicate_page::IDC_BASIC_GROUP;
using indicate_page::IDC_CONDITION_GROUP;
using indicate_page::IDC_RESET_OBJECT;
using indicate_page::IDC_SAVE_DEFAULT;
constexpr UINT IDC_BASE_PANE_TOGGLE = 25118; // "기준선설정 ▶" / "기준선설정 ◀"
constexpr UINT IDC_APPLY = 1019;             // "적용"
constexpr UINT IDC_OK = 1018;                // "확인"
constexpr UINT IDC_CLOSE = 1021;             // "종료"

} // namespace mini_indicate_ids

#pragma once

#include "platform/WinTypes.h"

// The templates and control ids of the order line's three dialogs. The dialogs reuse some
// numbers for different controls, so each has its own namespace; the font lists are the
// tool dialogs' (tool_dialog_ids).
namespace order_dialog_ids {

constexpr UINT IDD_ANALYSIS_ORDER_DLG = 28523; // "주문선"
constexpr UINT IDD_ANALYSIS_ORDER_CONFIG_DLG = 28524; // "주문 기본 설정"
constexpr UINT IDD_ANALYSIS_ORDER_PAYOFF_DLG = 28530; // "청산주문"

// The button row of all three: OK ("확인", the payoff's "청산주문"), the order line's
// "정정주문" (hidden and dead in the payoff dialog), Close ("종료", the payoff's "취소").
constexpr UINT IDC_ORDER_OK = 25173;
constexpr UINT IDC_ORDER_MODIFY = 25174;
constexpr UINT IDC_ORDER_CLOSE = 25175;

} // namespace order_dialog_ids

// The order line dialog.
namespace order_line_ids {

constexpr UINT IDC_KIND_LABEL = 29113;
constexpr UINT IDC_SIDE_TEXT = 29151;
constexpr UINT IDC_CODE = 29149;
constexpr UINT IDC_ACCOUNT = 29150;
constexpr UINT IDC_PRICE = 17068;
constexpr UINT IDC_PRICE_SPIN = 29295;
constexpr UINT IDC_VOLUME = 25166;
constexpr UINT IDC_VOLUME_SPIN = 29294;
constexpr UINT IDC_LINE_COLOUR = 25028;
constexpr UINT IDC_LINE_STYLE = 17088;
constexpr UINT IDC_LINE_WIDTH = 17095;
constexpr UINT IDC_BORDER_SHOW = 17583;
constexpr UINT IDC_BORDER_COLOUR = 17086;
constexpr UINT IDC_FILL_SHOW = 17581;
constexpr UINT IDC_FILL_COLOUR = 17080;
constexpr UINT IDC_LEFT_RATIO = 17115;
constexpr UINT IDC_RIGHT_VALUE = 17119;
constexpr UINT IDC_MEMO_SHOW = 17127;
constexpr UINT IDC_MEMO = 25165;
constexpr UINT IDC_TEXT_COLOUR = 17076;

} // namespace order_line_ids

// The order defaults dialog: the four line groups (colour, style, width) in the order of
// the settings, the two label boxes and the options.
namespace order_config_ids {

constexpr UINT IDC_VOLUME = 25166;
constexpr UINT IDC_EVENT = 25084;
constexpr UINT IDC_BUY_NEW_COLOUR = 29150, IDC_BUY_NEW_STYLE = 29151, IDC_BUY_NEW_WIDTH = 29152;
constexpr UINT IDC_SELL_NEW_COLOUR = 29155, IDC_SELL_NEW_STYLE = 29153, IDC_SELL_NEW_WIDTH = 29154;
constexpr UINT IDC_BUY_HOLD_COLOUR = 29158, IDC_BUY_HOLD_STYLE = 29156, IDC_BUY_HOLD_WIDTH = 29157;
constexpr UINT IDC_SELL_HOLD_COLOUR = 29161, IDC_SELL_HOLD_STYLE = 29159, IDC_SELL_HOLD_WIDTH = 29160;
constexpr UINT IDC_TEXT_COLOUR = 17076;
constexpr UINT IDC_BACK_COLOUR = 17080;
constexpr UINT IDC_BORDER_COLOUR = 17086;
constexpr UINT IDC_BORDER_SHOW = 17583;
constexpr UINT IDC_FILL_BACK = 17581;
constexpr UINT IDC_BACK_COLOUR_ACC = 17085;
constexpr UINT IDC_BORDER_COLOUR_ACC = 17089;
constexpr UINT IDC_BORDER_SHOW_ACC = 17584;
constexpr UINT IDC_FILL_BACK_ACC = 17582;
constexpr UINT IDC_LEFT_RATIO = 17115;
constexpr UINT IDC_RIGHT_VALUE = 17119;
constexpr UINT IDC_DBLCLK_ORDER = 17120;

} // namespace order_config_ids

// The liquidation order dialog.
namespace order_payoff_ids {

constexpr UINT IDC_TITLE = 29113;
constexpr UINT IDC_ACCOUNT = 29150;
constexpr UINT IDC_CODE = 29149;
constexpr UINT IDC_ACCEPT_KEY = 25167;
constexpr UINT IDC_SIDE = 29154;
constexpr UINT IDC_VOLUME = 25166;
constexpr UINT IDC_PRICE = 25168;
constexpr UINT IDC_CUR_PRICE = 25169;
constexpr UINT IDC_FILL_RANGE = 25084;
constexpr UINT IDC_RANGE_TICKS = 1068;
constexpr UINT IDC_RANGE_SPIN = 1071;

} // namespace order_payoff_ids

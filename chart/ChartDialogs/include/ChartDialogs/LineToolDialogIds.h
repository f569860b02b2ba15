#pragma once

#include "platform/WinTypes.h"

// The templates and own controls of the one-point, N-point and difference tool dialogs
// (the shared ones are in ToolDialogIds.h).
namespace line_tool_ids {

constexpr UINT IDD_ANALYSIS_1POINT = 25075;
constexpr UINT IDD_ANALYSIS_NPOINT = 25076;
constexpr UINT IDD_ANALYSIS_DIFF = 25078;

// The one-point and N-point dialogs' line lists.
constexpr UINT IDC_LINE_STYLE = 17088;
constexpr UINT IDC_LINE_WIDTH = 17095;
// The difference dialog's.
constexpr UINT IDC_DIFF_STYLE = 17087;
constexpr UINT IDC_DIFF_WIDTH = 17094;

// The one-point dialog's three option checks and six angle radios ("30˚" ... "300˚").
constexpr UINT IDC_ONE_LEFT_RATIO = 17116;
constexpr UINT IDC_ONE_RIGHT_VALUE = 17120;
constexpr UINT IDC_FULL_EXTEND = 17139;
constexpr UINT IDC_ANGLE_FIRST = 6239;
constexpr int kAngleCount = 6;

// The option checks of the N-point and difference dialogs.
constexpr UINT IDC_LEFT_RATIO = 17115;
constexpr UINT IDC_RIGHT_VALUE = 17119;
constexpr UINT IDC_LEFT_EXTEND = 17141;
constexpr UINT IDC_RIGHT_EXTEND = 17123;
constexpr UINT IDC_FILL_REGION = 17126;
constexpr UINT IDC_FILL_STYLE = 25185;

// The N-point dialog's lines and ratio.
constexpr UINT IDC_LINE_LIST = 17070;
constexpr UINT IDC_LINE_RATIO = 17068;

// The group above the one-point dialog's position part.
constexpr UINT IDC_ONE_POSITION_GROUP = 29160;
// The intraday X editor of the one-point and N-point dialogs: text, spin and its buddy.
constexpr UINT IDC_X_TEXT = 25169;
constexpr UINT IDC_X_SPIN = 25170;
constexpr UINT IDC_X_BUDDY = 25171;
// The difference dialog's.
constexpr UINT IDC_DIFF_X_TEXT = 25005;
constexpr UINT IDC_DIFF_X_SPIN = 25011;
constexpr UINT IDC_DIFF_X_BUDDY = 25013;

// The point radios: N-point "시작", "종료", "셋째"; difference "시작", "종료".
constexpr UINT IDC_POINT_START = 25182;
constexpr UINT IDC_POINT_END = 25183;
constexpr UINT IDC_POINT_THIRD = 25184;
constexpr UINT IDC_DIFF_POINT_START = 25030;
constexpr UINT IDC_DIFF_POINT_END = 25036;

// The watch part ("◆ 감시설정"): order kind radios, quantity, trigger and action lists, memo.
constexpr UINT IDC_WATCH_GROUP = 29177;
constexpr UINT IDC_ORDER_BUY_LIMIT = 1089;
constexpr UINT IDC_ORDER_SELL_LIMIT = 1091;
constexpr UINT IDC_ORDER_BUY_MARKET = 1093;
constexpr UINT IDC_ORDER_SELL_MARKET = 1094;
constexpr UINT IDC_ORDER_VOLUME = 25166;
constexpr UINT IDC_ORDER_POS = 25083;
constexpr UINT IDC_ORDER_EVENT = 25084;
constexpr UINT IDC_MEMO_SHOW = 17127;
constexpr UINT IDC_MEMO_TEXT = 25165;

} // namespace line_tool_ids

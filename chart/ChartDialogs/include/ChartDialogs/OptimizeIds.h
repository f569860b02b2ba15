#pragma once

#include "platform/WinTypes.h"

// The templates and controls of the strategy optimizer "최적화 전략" (COptimizeMainDlg) and
// its five setting pages.
namespace optimize_ids {

constexpr UINT IDD_OPTIMIZE_MAIN = 25104;
constexpr UINT IDD_OPTIMIZE_SUB_VARIABLE = 25255;
constexpr UINT IDD_OPTIMIZE_SUB_STRATEGY = 25032;
constexpr UINT IDD_OPTIMIZE_SUB_TRADING = 25257;
constexpr UINT IDD_OPTIMIZE_SUB_CONFIG = 25105;
constexpr UINT IDD_OPTIMIZE_SUB_STOPLOSS = 25039;

// The main dialog.
constexpr UINT IDC_OPT_TAB = 25410;           // the pages' tabs (a CXTabCtrl)
constexpr UINT IDC_OPT_RUN = 25058;           // "실행"
constexpr UINT IDC_OPT_PAUSE = 25062;         // "멈춤" / "재시작"
constexpr UINT IDC_OPT_STOP = 25064;          // "중지"
constexpr UINT IDC_OPT_CLOSE = 25046;         // "종료" ("확인")
constexpr UINT IDC_OPT_DETAIL = 25413;        // "자세히▽" / "간단히△" ("취소")
constexpr UINT IDC_OPT_SYMBOL = 25042;        // "신호"
constexpr UINT IDC_OPT_CLEAR = 25051;         // "지우기"
constexpr UINT IDC_OPT_REPORT = 25038;        // "보고서"
constexpr UINT IDC_OPT_SAVE = 25033;          // "저장"
constexpr UINT IDC_OPT_PRINT = 25055;         // "인쇄"
constexpr UINT IDC_OPT_INDICA = 25056;        // "지표", never shown
constexpr UINT IDC_OPT_START_DATE = 25194;    // date pickers
constexpr UINT IDC_OPT_END_DATE = 25199;
constexpr UINT IDC_OPT_START_EDIT = 25196;    // intraday: the row's date and time
constexpr UINT IDC_OPT_END_EDIT = 25201;
constexpr UINT IDC_OPT_START_SPIN = 25197;
constexpr UINT IDC_OPT_END_SPIN = 25202;
constexpr UINT IDC_OPT_START_BUDDY = 25198;   // hidden
constexpr UINT IDC_OPT_END_BUDDY = 25204;     // hidden
constexpr UINT IDC_OPT_PROGRESS = 17221;      // a CGradientProgressCtrl
constexpr UINT IDC_OPT_ELAPSED = 25252;       // the elapsed-time label
constexpr UINT IDC_OPT_RESULT_MARK = 5042;    // where the result area begins, hidden
constexpr UINT IDC_OPT_RESULT_FRAME = 29281;  // the frame the result grid lies over


// The strategy pages (variable, strategy, trading).
constexpr UINT IDC_OPT_TREE = 28024;          // strategy tree, roots "System" and "User"
constexpr UINT IDC_OPT_NAME = 25391;          // "전략명", read-only
constexpr UINT IDC_OPT_SIGNAL_BASE = 25007;   // radio buttons of the signal kinds 0 to 3
constexpr UINT IDC_OPT_VAR_LIST = 17064;      // variables
constexpr UINT IDC_OPT_DESC_TOGGLE = 25397;   // "설명창" / "수식창", hidden
constexpr UINT IDC_OPT_DESCRIPTION = 25411;   // hidden, read-only
constexpr UINT IDC_OPT_SIGNAL_COLOUR = 17077; // "색상"
constexpr UINT IDC_OPT_SIGNAL_SHAPE = 17079;  // "타입"
constexpr UINT IDC_OPT_SIGNAL_POS = 17081;    // "위치"
constexpr UINT IDC_OPT_SIGNAL_NAME = 17105;   // "신호명"
constexpr UINT IDC_OPT_TITLE = 25065;         // "제목"
constexpr UINT IDC_OPT_ADD = 17041;           // "▷"
constexpr UINT IDC_OPT_REMOVE = 17063;        // "◁"
constexpr UINT IDC_OPT_REMOVE_ALL = 17042;    // "◁◁"
constexpr UINT IDC_OPT_SEL_LIST = 17072;      // "선택목록", with check boxes
constexpr UINT IDC_OPT_LIST_NAMES = 1010;     // the trading lists
constexpr UINT IDC_OPT_LIST_NEW_NAME = 25180; // a new list's name, hidden
constexpr UINT IDC_OPT_LIST_ADD = 25178;      // "추가"
constexpr UINT IDC_OPT_LIST_SAVE = 25171;     // "저장"
constexpr UINT IDC_OPT_LIST_DELETE = 25174;   // "삭제"
constexpr UINT IDC_OPT_LIST_CANCEL = 25175;   // "취소"

// The run settings page.
constexpr UINT IDC_CFG_ALARM_WINDOW = 17101;  // "알림창" (AlarmSound)
constexpr UINT IDC_CFG_ALARM_SOUND = 17105;   // "신호음" (AlarmPopup)
constexpr UINT IDC_CFG_FUND_ALL = 25017;      // "전액"
constexpr UINT IDC_CFG_FUND_FIXED = 25020;    // "정액"
constexpr UINT IDC_CFG_FUND_SHARES = 25022;   // "주수"
constexpr UINT IDC_CFG_FUND = 25203;          // "최초자본금"
constexpr UINT IDC_CFG_ENTER_TIME = 25222;    // "진입시점"
constexpr UINT IDC_CFG_EXIT_TIME = 25223;     // "청산시점"
constexpr UINT IDC_CFG_POS_LONG = 25007;      // "매수-진입/청산"
constexpr UINT IDC_CFG_POS_SHORT = 25008;     // "매도-진입/청산"
constexpr UINT IDC_CFG_POS_BOTH = 25009;      // "모두허용"
constexpr UINT IDC_CFG_FEE_UNIT = 17272;      // "%", "Value"
constexpr UINT IDC_CFG_FEE = 25372;           // "수수료"
constexpr UINT IDC_CFG_TAX_UNIT = 25075;      // "%"
constexpr UINT IDC_CFG_TAX = 17034;           // "증권거래세"
constexpr UINT IDC_CFG_ORDER_EVENT = 25229;   // "시작신호"
constexpr UINT IDC_CFG_ORDER_TIME = 25230;    // "주문시점"
constexpr UINT IDC_CFG_SOUND_BASE = 29113;    // the four sound fields 29113 to 29116
constexpr UINT IDC_CFG_ORDER_TYPE = 25224;    // "주문적용"
constexpr UINT IDC_CFG_PASSWORD = 29117;      // "비번", hidden, masked
constexpr UINT IDC_CFG_ACCOUNT = 25227;       // "주문계좌", hidden
constexpr UINT IDC_CFG_VOLUME = 29118;        // "주문수량"
constexpr UINT IDC_CFG_ENTER_POS = 25226;     // "진입가격"
constexpr UINT IDC_CFG_EXIT_POS = 25228;      // "청산가격"
constexpr UINT IDC_CFG_BROWSE_BASE = 29173;   // "..." of row n: 29173 + 2 (n - 1)
constexpr UINT IDC_CFG_PLAY_BASE = 29174;     // "▶" of row n: 29174 + 2 (n - 1)
constexpr UINT IDC_CFG_SAVE = 25225;          // "조건저장"

// The stop page: per row its check box, value fields, unit lists, colour button and mark
// style list.
constexpr UINT IDC_STOP_SAVE = 25225;         // "조건저장"
constexpr UINT IDC_STOP_MAX_LOSS = 25207;
constexpr UINT IDC_STOP_MAX_LOSS_VALUE = 25208;
constexpr UINT IDC_STOP_MAX_LOSS_UNIT = 1044;
constexpr UINT IDC_STOP_MAX_LOSS_COLOUR = 25209;
constexpr UINT IDC_STOP_MAX_LOSS_MARK = 25228;
constexpr UINT IDC_STOP_GIVEBACK = 25210;
constexpr UINT IDC_STOP_GIVEBACK_A = 25211;
constexpr UINT IDC_STOP_GIVEBACK_A_UNIT = 1046;
constexpr UINT IDC_STOP_GIVEBACK_B = 25213;
constexpr UINT IDC_STOP_GIVEBACK_B_UNIT = 1048;
constexpr UINT IDC_STOP_GIVEBACK_COLOUR = 25212;
constexpr UINT IDC_STOP_GIVEBACK_MARK = 25229;
constexpr UINT IDC_STOP_TARGET = 25214;
constexpr UINT IDC_STOP_TARGET_VALUE = 25215;
constexpr UINT IDC_STOP_TARGET_UNIT = 1052;
constexpr UINT IDC_STOP_TARGET_COLOUR = 25216;
constexpr UINT IDC_STOP_TARGET_MARK = 25230;
constexpr UINT IDC_STOP_WITHIN = 25217;
constexpr UINT IDC_STOP_WITHIN_BARS = 25220;
constexpr UINT IDC_STOP_WITHIN_VALUE = 25218;
constexpr UINT IDC_STOP_WITHIN_UNIT = 1055;
constexpr UINT IDC_STOP_WITHIN_COLOUR = 25219;
constexpr UINT IDC_STOP_WITHIN_MARK = 25231;
constexpr UINT IDC_STOP_TODAY = 25221;
constexpr UINT IDC_STOP_TODAY_HOUR = 1058;
constexpr UINT IDC_STOP_TODAY_MIN = 1065;
constexpr UINT IDC_STOP_TODAY_VALUE = 25226;
constexpr UINT IDC_STOP_TODAY_UNIT = 1061;
constexpr UINT IDC_STOP_TODAY_COLOUR = 25224;
constexpr UINT IDC_STOP_TODAY_MARK = 25232;

} // namespace optimize_ids

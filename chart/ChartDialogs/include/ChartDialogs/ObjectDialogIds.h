#pragma once

#include "platform/WinTypes.h"

// The templates of the chart objects' property dialogs and the control ids their frame
// shares. A dialog uses only the controls its template holds.
namespace object_dialog_ids {

// Templates.
constexpr UINT IDD_OBJECT_INDICA_1LINE = 25094;
constexpr UINT IDD_OBJECT_INDICA_COM = 25095;
constexpr UINT IDD_OBJECT_INDICA_MA = 25096;
constexpr UINT IDD_OBJECT_INDICA_NLINE = 25097;
constexpr UINT IDD_OBJECT_INDICA_OVERLAP = 28531;
constexpr UINT IDD_NOTICE_LINE = 25086;

// Buttons of the frame.
constexpr UINT IDC_LOGIC_BUTTON_SAVE = 25033;   // "확인"
constexpr UINT IDC_LOGIC_BUTTON_APPLY = 25040;  // "적용"
constexpr UINT IDC_LOGIC_BUTTON_CANCEL = 25046; // "종료"
constexpr UINT IDC_LOGIC_BUTTON_HELP = 25079;   // "도움말"
constexpr UINT IDC_LOGIC_BUTTON_INIT = 25080;   // "초기화"
constexpr UINT IDC_ALLDLG_BUTTON_DETAIL = 25181; // "자세히▽"
constexpr UINT IDC_COMDLG_BUTTON_DETAIL = 25188; // the market-data dialog's

// Decimal places: the check "기본소수점", its edit and spin.
constexpr UINT IDC_PROP_YLAYER_CHECK_FLOATING = 1199;
constexpr UINT IDC_LOGIC_EDIT_FLOATING = 25059;
constexpr UINT IDC_LOGIC_SPIN_FLOATING = 25063;

// Title.
constexpr UINT IDC_LOGIC_CHECK_TITLE = 25065;
constexpr UINT IDC_LOGIC_COMBO_TITLEMODE = 1042;

// The line editor.
constexpr UINT IDC_LOGIC_COLOUR_LINE = 25056;
constexpr UINT IDC_LOGIC_COMBO_LINESTYLE = 25053;
constexpr UINT IDC_LOGIC_COMBO_LINEWEIGHT = 25049;
constexpr UINT IDC_LOGIC_COMBO_DRAWTYPE = 17106;

// The draw type's options.
constexpr UINT IDC_LOGIC_CHECK_FILL1 = 25086;   // "Fill" of draw type 1
constexpr UINT IDC_LOGIC_CHECK_FILL4 = 25088;   // "Fill" of draw type 4
constexpr UINT IDC_LOGIC_COLOUR_RISING = 25371;
constexpr UINT IDC_LOGIC_COLOUR_FALLING = 25087;
constexpr UINT IDC_LOGIC_COMBO_MARKER = 17273;  // "○", "□", "Χ", "┼", "◇"
constexpr UINT IDC_LOGIC_LABEL_OPTION = 25252;
constexpr UINT IDC_LOGIC_LABEL_FALLING = 25269;

// The variable list.
constexpr UINT IDC_LOGIC_LIST_VARIABLE = 17064;

// The base-value list and its editor.
constexpr UINT IDC_LOGIC_LIST_BASEVALUE = 17137;
constexpr UINT IDC_LOGIC_EDIT_BASEVALUE = 17034;
constexpr UINT IDC_LOGIC_RADIO_BASE_LINE = 17025;
constexpr UINT IDC_LOGIC_RADIO_BASE_UPPER = 17026;
constexpr UINT IDC_LOGIC_RADIO_BASE_LOWER = 17027;
constexpr UINT IDC_LOGIC_COLOUR_BASE = 17136;
constexpr UINT IDC_LOGIC_COMBO_BASESTYLE = 25084;
constexpr UINT IDC_LOGIC_COMBO_BASEWIDTH = 17040;
constexpr UINT IDC_LOGIC_COMBO_BASEUNIT = 17272;
constexpr UINT IDC_LOGIC_BUTTON_BASEADD = 17041; // "◁"
constexpr UINT IDC_LOGIC_BUTTON_BASEDEL = 17063; // "▷"

// The list of an indicator's lines (the N-line and moving-average dialogs).
constexpr UINT IDC_LOGIC_LIST_NAMES = 17138;

// The one-line dialog's signal line.
constexpr UINT IDC_LOGIC_EDIT_SIGNAL_PERIOD = 25372;
constexpr UINT IDC_LOGIC_SPIN_SIGNAL_PERIOD = 25067;
constexpr UINT IDC_LOGIC_COMBO_SIGNAL_CALC = 25083; // also the moving-average dialog's kind
constexpr UINT IDC_LOGIC_COLOUR_SIGNAL = 25374;
constexpr UINT IDC_LOGIC_COMBO_SIGNAL_STYLE = 25075;
constexpr UINT IDC_LOGIC_COMBO_SIGNAL_WIDTH = 25077;
constexpr UINT IDC_LOGIC_COMBO_SIGNAL_DRAWTYPE = 17111;
constexpr UINT IDC_LOGIC_CHECK_SIGNAL_MARK = 25081; // "매수매도신호표시"

// The N-line dialog's checks of "일목균형지표"; 25096 is also the moving-average dialog's
// "기간신호".
constexpr UINT IDC_LOGIC_CHECK_FILL_BAND = 25091;
constexpr UINT IDC_LOGIC_CHECK_PERIOD_SIGNAL = 25096;

// The moving-average dialog.
constexpr UINT IDC_MA_EDIT_PERIOD = 25098;
constexpr UINT IDC_MA_CHECK_CLOSE_RATIO = 25122; // "종가대비율"
constexpr UINT IDC_MA_BUTTON_PRESET2 = 25085;
constexpr UINT IDC_MA_BUTTON_PRESET3 = 25090;
constexpr UINT IDC_MA_BUTTON_PRESET4 = 25092;
constexpr UINT IDC_MA_BUTTON_PRESET5 = 25094;
constexpr UINT IDC_MA_BUTTON_PRESET7 = 25100;
constexpr UINT IDC_MA_BUTTON_PRESET10 = 25102;
constexpr UINT IDC_MA_EDIT_NET_START = 25068;
constexpr UINT IDC_MA_EDIT_NET_END = 25375;
constexpr UINT IDC_MA_EDIT_NET_STEP = 25078;
constexpr UINT IDC_MA_SPIN_NET_START = 25373;
constexpr UINT IDC_MA_SPIN_NET_END = 25076;
constexpr UINT IDC_MA_SPIN_NET_STEP = 25082;
constexpr UINT IDC_MA_LABEL_NET_START = 25069;
constexpr UINT IDC_MA_LABEL_NET_END = 25070;
constexpr UINT IDC_MA_LABEL_NET_STEP = 25071;
constexpr UINT IDC_MA_BUTTON_NET_APPLY = 25104; // "갱신"

// The market-data dialog's spread and statistic controls.
constexpr UINT IDC_COM_LABEL_SPREAD1 = 25256;
constexpr UINT IDC_COM_EDIT_SPREAD1 = 25183;
constexpr UINT IDC_COM_LABEL_SPREAD2 = 25254;
constexpr UINT IDC_COM_EDIT_SPREAD2 = 25184;
constexpr UINT IDC_COM_COMBO_OPERATOR = 17110; // "＋", "－", "×", "÷"
constexpr UINT IDC_COM_CHECK_CUMULATIVE = 1200; // "누적데이터"

// The overlap Y-axis dialog: the radios 17025 and 17026 and the list 17138 of the frame's
// ids.

// The base-line dialog.
constexpr UINT IDC_NOTICE_BUTTON_SAVE = 25173;   // "확인"
constexpr UINT IDC_NOTICE_BUTTON_APPLY = 25174;  // "적용"
constexpr UINT IDC_NOTICE_BUTTON_CANCEL = 25175; // "종료"
constexpr UINT IDC_NOTICE_CHECK_SHOW = 25149;    // "Show/Hide"
constexpr UINT IDC_NOTICE_EDIT_USER = 25138;
constexpr UINT IDC_NOTICE_COMBO_ALARM = 25083;
// The rows of the base lines ("전일종가" ... "매도위치"): each a check, a colour button and
// a combo of style and width, never filled from the record nor read back.
constexpr int kNoticeLineRows = 11;
constexpr UINT IDC_NOTICE_CHECK_FIRST = 25150;
constexpr UINT IDC_NOTICE_COLOUR_FIRST = 25161;
constexpr UINT IDC_NOTICE_PEN_FIRST = 25190;
constexpr UINT IDC_NOTICE_CHECK_RATIO = 25139;

} // namespace object_dialog_ids

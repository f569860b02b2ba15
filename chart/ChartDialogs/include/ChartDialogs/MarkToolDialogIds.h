#pragma once

#include "platform/WinTypes.h"

#include <array>

// The templates and control ids of the marks' tool dialogs: arrows, position and range
// info, the pencil line, the text box, the trading signal, the symbol and the connected
// lines. The ids they share with every tool dialog are in ToolDialogIds.h.
namespace mark_ids {

constexpr UINT IDD_ANALYSIS_INFO_DLG = 25079;
constexpr UINT IDD_ANALYSIS_ZIGZAG_DLG = 25081;
constexpr UINT IDD_ANALYSIS_SYMBOL_DLG = 25082;
constexpr UINT IDD_ANALYSIS_TEXT_DLG = 25083;
constexpr UINT IDD_ANALYSIS_SIGNAL_DLG = 25084;
constexpr UINT IDD_ANALYSIS_FREE_DLG = 25085;
constexpr UINT IDD_ANALYSIS_ARROW_DLG = 29288;

// The label and display checks of the value, connected-lines and signal dialogs.
constexpr UINT IDC_SHOW_DATE = 17115;      // "날짜", "구간날짜", "날짜/시간"
constexpr UINT IDC_SHOW_CHANGE = 17119;    // "대비", "가격변화", "가격"
constexpr UINT IDC_SHOW_RATE = 17139;      // "대비율", "최대값", "비율"
constexpr UINT IDC_SHOW_LAST = 17141;      // "최종값표시", "최소값", "거래량"
constexpr UINT IDC_SHOW_CLOSE = 17126;     // "종가" (a volume pane's "거래량"), "평균값"
constexpr UINT IDC_SHOW_VOLUME = 17123;    // "거래량"; the signal's "가격선"
constexpr UINT IDC_USER_TEXT_SHOW = 17127; // "사용자"; the signal's "메모"
constexpr UINT IDC_USER_TEXT = 25165;      // the user's text; the signal's memo

// The box of a label: its colours and whether it is filled and bordered.
constexpr UINT IDC_TEXT_COLOUR = 17076;
constexpr UINT IDC_BACK_COLOUR = 17080;
constexpr UINT IDC_BORDER_COLOUR = 17086;
constexpr UINT IDC_FILL_BACK = 17581;    // "배경", "배경색"
constexpr UINT IDC_BORDER_SHOW = 17583;  // "테두리"
constexpr UINT IDC_LINE_MARK = 17582;    // "위치 라인 표시", "특정일 라인 표시"
constexpr UINT IDC_FIX_POSITION = 17584; // "위치 고정"

// The point the position editors show: "시작"/"텍스트" (point 0), "종료"/"특정일" (point 1).
constexpr UINT IDC_POINT_FIRST = 25030;
constexpr UINT IDC_POINT_SECOND = 25036;
// The intraday X editor of the value, text and signal dialogs.
constexpr UINT IDC_X_TEXT = 25005;
constexpr UINT IDC_X_SPIN = 25011;
constexpr UINT IDC_X_BUDDY = 25013;
constexpr UINT IDC_ITEM_NAME = 25012; // "선택종목"
// The snap radios of the text and signal dialogs, in the order of the frame's snap codes
// ("선택", "시가", "종가", "고가", "저가", "최대", "최소").
constexpr std::array<UINT, 7> IDC_POINT_SNAPS = {25007, 29285, 25008, 25009, 25010, 25025, 25027};

// The arrow's and the symbol's position group: picker, intraday text, spin, buddy, Y edit
// and the snap radios in the same order (the arrow has no "시가").
constexpr UINT IDC_MARK_X_PICKER = 17128;
constexpr UINT IDC_MARK_X_TEXT = 17129;
constexpr UINT IDC_MARK_X_SPIN = 17130;
constexpr UINT IDC_MARK_X_BUDDY = 17131;
constexpr UINT IDC_MARK_Y_EDIT = 17122;
constexpr UINT IDC_MARK_SNAP_OPEN = 25186;
constexpr std::array<UINT, 7> IDC_MARK_SNAPS = {17127, IDC_MARK_SNAP_OPEN, 17125, 17132, 17133, 17134, 17135};

// The arrow dialog.
constexpr UINT IDC_ARROW_COLOUR = 29289;
constexpr UINT IDC_ARROW_SIZE = 29290;
constexpr UINT IDC_ARROW_PREVIEW = 29291;

// The pencil dialog: the line (colour IDC_TOOL_COLOUR) and its own button row.
constexpr UINT IDC_FREE_STYLE = 17087;
constexpr UINT IDC_FREE_WIDTH = 17094;
constexpr UINT IDC_FREE_SAVE = 25021;
constexpr UINT IDC_FREE_APPLY = 25018;
constexpr UINT IDC_FREE_CLOSE = 25015;

// The text box dialog.
constexpr UINT IDC_TEXT_EDIT = 17580;
constexpr UINT IDC_TEXT_FONT_LABEL = 25265; // "글꼴", where the collapsed dialog ends

// The trading-signal dialog.
constexpr std::array<UINT, 4> IDC_SIGNAL_ORDER_TYPES = {1089, 1091, 1093, 1094};
constexpr UINT IDC_SIGNAL_VOLUME = 25166;
constexpr UINT IDC_SIGNAL_ORDER_POS = 25083;
constexpr UINT IDC_SIGNAL_ORDER_EVENT = 25084;
constexpr UINT IDC_SIGNAL_TYPE = 17079;
constexpr UINT IDC_SIGNAL_TODAY_ONLY = 17124; // hidden
constexpr UINT IDC_SIGNAL_STYLE = 17088;
constexpr UINT IDC_SIGNAL_WIDTH = 17095;
constexpr UINT IDC_SIGNAL_POSITION_GROUP = 29160;

// The connected-lines dialog: the line (colour IDC_TOOL_COLOUR, style and width as the
// pencil's) and the hidden snap radios of the first turn ("선택", "종가", "저가", "고가").
constexpr std::array<UINT, 4> IDC_ZIGZAG_SNAPS = {17127, 17125, 17133, 17132};
constexpr std::array<int, 4> kZigzagSnapCodes = {-1, 4, 3, 2};

// The symbol dialog: symbol i is button 1200 + i, ten to a row.
constexpr UINT IDC_SYMBOL_FIRST = 1200;
constexpr UINT IDC_SYMBOL_PREVIEW = 1260;
constexpr UINT IDC_SYMBOL_FILL = 25001;
constexpr UINT IDC_SYMBOL_FILL_COLOUR = 1263;
constexpr UINT IDC_SYMBOL_COLOUR = 1265;
constexpr UINT IDC_SYMBOL_FONT_NAME = 1067;
constexpr UINT IDC_SYMBOL_FONT_STYLE = 1063;
constexpr UINT IDC_SYMBOL_FONT_SIZE = 1070;

} // namespace mark_ids

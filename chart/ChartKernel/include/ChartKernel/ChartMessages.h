#pragma once

#include "platform/WinMessages.h"
#include "platform/WinTypes.h"

// The message numbers the chart libraries send one another and their hosts, in one place
// so that no two of them share a number.

// The outlook-style bar (WM_USER + n).
constexpr UINT WM_OUTLOOK_NOTIFY = WM_USER + 1000;         // (17, bar width) to the parent task on
                                                           // the context command; (1, width) and
                                                           // (1, 4) after the splitter strip
constexpr UINT WM_OUTLOOK_DROP = WM_USER + 1071;           // a dragged entry dropped: wParam the
                                                           // screen point MAKELONG(x, y), lParam
                                                           // the drag text (TakePostedText)
constexpr UINT WM_OUTLOOK_FOLDER_CHANGED = WM_USER + 1180; // wParam MAKELONG(2206, folder), lParam
                                                           // the folder's name (TakePostedText)
constexpr WORD OUTLOOK_FOLDER_CHANGE_CODE = 2206;

// A moved splitter to its parent panel: wParam MAKELONG(orientation, the control id of the
// bar's parent window), lParam the distance moved.
constexpr UINT WM_SPLITTER_MOVED = WM_USER + 1200;

// The timed message window's end to its owner in its stop-button mode (the stop button or
// the time running out): wParam 20, lParam the wide string "ALL".
constexpr UINT WM_CHART_MESSAGE_DLG_END = WM_USER + 1151; // 0x87F
constexpr WPARAM CHART_MESSAGE_DLG_END_CODE = 20;

// An analysis tool's price alert asking for an order (wParam 35, lParam the order record).
constexpr UINT WM_CHART_ANAL_ORDER_REQUEST = 0x829;
// An order line's alert.
constexpr UINT WM_CHART_ORDER_LINE_ALERT = 0x7F3;

// A pane to its chart control: wParam the event, lParam 0. Event 10: a drawing tool armed
// for one drawing has been drawn, and the tool mode ends.
constexpr UINT WM_CHART_CTRL_EVENT = 0x826;
constexpr WPARAM CHART_CTRL_TOOL_DRAWN = 10;
// The chart style dialog to the window that hosts the chart control and keeps the style
// tool bar: lParam the UTF-16 text "<name>@0" (a registered style was deleted) or
// "<old>@2@<new>" (a style on the tool bar was renamed).
constexpr WPARAM CHART_CTRL_TEMPL_TOOLBAR = 24;

// The chart style dialog to its chart control. Texts are UTF-16, valid during the call.
// Save the chart as a style: wParam the style name, lParam the comment.
constexpr UINT WM_CHART_TEMPL_SAVE = 0x807;
// Apply a style: wParam 1, lParam the style name.
constexpr UINT WM_CHART_TEMPL_APPLY = 0x808;
// The dialog was closed (hidden): wParam -1, lParam 0.
constexpr UINT WM_CHART_TEMPL_DLG_CLOSED = 0x7F5;
// A text for the chart control to show the user: wParam how long in ms (a pane) or 1 (the
// style dialog), lParam the text.
constexpr UINT WM_CHART_USER_MESSAGE = 0x7F2;

// The configuration dialogs to a chart window (and a frame's inner dialog to its frame):
// the chart's settings record was changed; wParam the dialog's code (1 the full page stack,
// 8 a solo or compact dialog, 10 the data binding, 0 closed without saving), lParam what
// the chart has to redo (an after-edit kind, -1 nothing).
constexpr UINT WM_CHART_PROPERTY_CHANGE = WM_USER + 1061; // 0x825
// The whole-chart settings dialog to its chart control: reload the user tool bar and skin.
constexpr UINT WM_CHART_USER_TOOLBAR_RELOAD = WM_USER + 1154; // 0x882
// The screen page to the chart control: the frame skin of the screen was chosen anew.
constexpr UINT WM_CHART_FRAME_SKIN_CHANGE = WM_USER + 1157; // 0x885

// The comparison pane of the chart type page to the page (and to the compact chart-type
// dialog): the compared series are drawn as candles (wParam 1) or as lines (0); lParam 0.
// One number under the two names the dialogs know it by.
constexpr UINT WM_COMPARE_CANDLE_CHANGE = WM_USER + 8520; // 0x2548
constexpr UINT WM_CHART_COMPARE_CANDLE = WM_COMPARE_CANDLE_CHANGE;

// The chart's data windows and the chart window. A pane asks them to refresh with (1, 1).
// The data grid closed: (-1, 0). The grid's edits, all sent: wParam 0 a clicked row (lParam
// its index), 1 a new bar, 2 a changed bar, 3 a deleted bar (lParam the grid's
// tagPacketCoreData, its last field the row), 4 save the chart's image for the HTML page
// being written (lParam the page's path, UTF-16). The data watch closed: (-1, 0).
constexpr UINT WM_CHART_DATAGRID_UPDATE = WM_USER + 1007; // 0x7EF
constexpr UINT WM_CHART_DATAGRID_EDIT = WM_USER + 1008;   // 0x7F0
constexpr UINT WM_CHART_DATATRACE_UPDATE = WM_USER + 1009; // 0x7F1
constexpr UINT WM_CHART_DATAWATCH_UPDATE = WM_USER + 1014; // 0x7F6
constexpr WPARAM DATAGRID_EDIT_CLICKED = 0;
constexpr WPARAM DATAGRID_EDIT_ADD = 1;
constexpr WPARAM DATAGRID_EDIT_CHANGE = 2;
constexpr WPARAM DATAGRID_EDIT_DELETE = 3;
constexpr WPARAM DATAGRID_EDIT_SAVE_IMAGE = 4;

// The drawing-tool dialogs to the chart window: wParam 0 Apply, 1 OK
// (keep the record as the kind's defaults too), lParam the dialog's own record, valid during
// the call. One message per dialog family.
constexpr UINT WM_CHART_ANAL_ARROW_APPLY = WM_USER + 1018;     // 0x7FA tagANALArrowInfo
constexpr UINT WM_CHART_ANAL_SYMBOL_APPLY = WM_USER + 1020;    // 0x7FC tagANALSymbolInfo
constexpr UINT WM_CHART_ANAL_TEXT_APPLY = WM_USER + 1021;      // 0x7FD tagANALTextInfo
constexpr UINT WM_CHART_ANAL_SIGNAL_APPLY = WM_USER + 1022;    // 0x7FE tagANALSignalInfo
constexpr UINT WM_CHART_ANAL_VALUE_APPLY = WM_USER + 1023;     // 0x7FF tagANALValueInfo
constexpr UINT WM_CHART_ANAL_POINTS_APPLY = WM_USER + 1024;    // 0x800 tagANALPointsInfo
constexpr UINT WM_CHART_ANAL_ONEPOINT_APPLY = WM_USER + 1025;  // 0x801 tagANALOnePointInfo
constexpr UINT WM_CHART_ANAL_NPOINT_APPLY = WM_USER + 1026;    // 0x802 tagANALNPointInfo
constexpr UINT WM_CHART_ANAL_NEXPOINT_APPLY = WM_USER + 1027;  // 0x803 tagANALNExPointInfo
constexpr UINT WM_CHART_ANAL_FREEPOINT_APPLY = WM_USER + 1028; // 0x804 tagANALFreePointInfo

// The liquidation-order dialog and the chart window.
// The dialog to the chart window, posted: (1, the dialog's window handle) once it is open,
// (0, 0) when it goes. In between the chart window sends it each real-time quote of the
// item as WM_CHART_ORDER_REAL_DATA: wParam 0, lParam a tagRealQuoteData valid during the
// call (the quotes whole, never scaled into integers that would lose digits or overflow).
constexpr UINT WM_CHART_ORDER_REAL_DATA = WM_USER + 1080;   // 0x838
constexpr UINT WM_CHART_PAYOFF_DLG_NOTIFY = WM_USER + 1081; // 0x839
struct tagRealQuoteData {
    double dBuy = 0;
    double dSell = 0;
};

// The replay panel to its chart window: wParam the interval in ms (start, resume) or 0,
// lParam the request (0 start, 1 pause, 2 stop, 3 resume, 4 leave replay mode).
constexpr UINT WM_CHART_REPLAY_CONTROL = WM_USER + 1015; // 0x7F7
// The tool-set manager to its chart control: wParam the set's title (UTF-16, valid during
// the call) and lParam 0 applies a set; wParam 0 and lParam 1 saves the chart's tools.
constexpr UINT WM_CHART_ANAL_SET_APPLY = WM_USER + 1035; // 0x80B
// The event rule dialog to its chart control: wParam 4, lParam the rule set
// (tagEventHistoryCate*, valid during the call).
constexpr UINT WM_CHART_OBS_EVENT = WM_USER + 1068; // 0x82C
constexpr WPARAM CHART_OBS_EVENT_APPLY = 4;

// The logic-object, mark and price dialogs to the chart window, all sent: wParam 0 Apply,
// 1 OK; lParam the dialog's record, valid during the call (tagSwingPointInfo,
// tagPatternInfo, tagSignalInfo, tagRegionInfo, tagOptimizeLogic, tagNewsNoticeInfo,
// tagIssueInfo, tagMarketMapConfigInfo, tagComplexPriceInfo).
constexpr UINT WM_CHART_SWING_APPLY = WM_USER + 1043;         // 0x813
constexpr UINT WM_CHART_PATTERN_APPLY = WM_USER + 1045;       // 0x815
constexpr UINT WM_CHART_SIGNAL_APPLY = WM_USER + 1046;        // 0x816
constexpr UINT WM_CHART_REGION_APPLY = WM_USER + 1047;        // 0x817
constexpr UINT WM_CHART_OPTIMIZE_APPLY = WM_USER + 1048;      // 0x818
constexpr UINT WM_CHART_NEWS_APPLY = WM_USER + 1052;          // 0x81C
constexpr UINT WM_CHART_ISSUE_APPLY = WM_USER + 1053;         // 0x81D
constexpr UINT WM_CHART_MARKETMAP_APPLY = WM_USER + 1054;     // 0x81E
constexpr UINT WM_CHART_COMPLEX_PRICE_APPLY = WM_USER + 1201; // 0x8B1
// Comparison-chart base settings to the chart window: wParam 0 Apply, 1 OK; lParam the
// tagCOMPAREBaseInfo, valid during the call.
constexpr UINT WM_CHART_COMPARE_BASE_APPLY = WM_USER + 1030; // 0x806

// The chart objects' property dialogs to the chart window, all sent: wParam 0 Apply, 1 OK;
// lParam the dialog's record, valid during the call (tagLogicIndicaDB of the indicator,
// moving-average and N-line dialogs, tagLogicIndicaMarketDB of the market-data dialog,
// tagBaseLineInfo of the base-line dialog).
constexpr UINT WM_CHART_INDICA_APPLY = WM_USER + 1041;        // 0x811
constexpr UINT WM_CHART_MARKET_INDICA_APPLY = WM_USER + 1042; // 0x812
constexpr UINT WM_CHART_BASELINE_APPLY = WM_USER + 1044;      // 0x814

// ----- The chart control's frames: layout, resize engine, synchronisation, bars.
// A title bar or the tab bar to the control: wParam what to do (5 focus, 12 maximise, 13
// restore, 14 close), lParam the frame index (14 with 100: all frames but one).
constexpr UINT WM_CHART_FRAME_RESIZE = WM_USER + 1016; // 0x7F8
// A bar or a chart window to the control (and a bar to its frame): wParam the bar code
// 1-7 (3 the scroll bar, 6 the title bar), lParam the state asked for.
constexpr UINT WM_CHART_BAR_RESIZE = WM_USER + 1000; // 0x7E8
// A title bar's sync box was clicked: wParam 100, lParam its new check state.
constexpr UINT WM_CHART_FRAME_SYNC = WM_USER + 1066; // 0x82A
// A linked chart window scrolled: wParam its frame index, lParam the scroll code (low
// word) and position (high word).
constexpr UINT WM_CHART_SCROLL_SYNC = WM_USER + 1067; // 0x82B
// Something was dropped on the control: wParam the screen point (x low, y high word, each
// a signed 16-bit value), lParam the drop text ("[Frame]%d" for a frame's title).
constexpr UINT WM_CHART_DATA_DROP = WM_USER + 1071; // 0x82F
// A frame's bar was pressed or used: lParam the screen point (as above); wParam 100 asks
// the control to report the focus change with the value 1.
constexpr UINT WM_CHART_USER_LBUTTONUP = WM_USER + 1091; // 0x843
// The edge between two frames was dragged: wParam (frame id << 16) | orientation (0 a
// vertical splitter), lParam the distance in pixels.
constexpr UINT WM_CHART_SPLITTER_MOVED = WM_USER + 1200; // 0x8B0
// A chart frame's control event: a title drag came back into its own frame.
constexpr WPARAM CHART_CTRL_TITLE_DRAG_BACK = 23;
// The bars' states changed: refresh the tool bar and the task bar.
constexpr WPARAM CHART_CTRL_BARS_CHANGED = 26;

// The formula manager's changes to the chart window's owning control, sent once per item kind
// whose list changed (wParam 0 indicators, 1 strategies, 2 signals, 3 patterns, 4 regions,
// 5 fills; lParam 0): the control reloads its lists of that kind.
constexpr UINT WM_CHART_TASKLIST_RELOAD = WM_USER + 1155; // 0x883, also WM_CHART_TASKBAR_RELOAD

// The optimizer dialog to the chart window, sent: a chosen result shown as signal marks or
// as an indicator (wParam the result's name, a zero-ended UTF-16 string; lParam its
// tagOptimizeSymbolInd; both valid during the call), and the shown result removed (wParam
// and lParam 0). Each answers 1.
constexpr UINT WM_CHART_OPTIMIZE_SHOW_SYMBOL = WM_USER + 1049; // 0x819
constexpr UINT WM_CHART_OPTIMIZE_SHOW_INDICA = WM_USER + 1050; // 0x81A
constexpr UINT WM_CHART_OPTIMIZE_CLEAR = WM_USER + 1051;       // 0x81B

// The chart control's data events, to the control itself or from its chart window: wParam
// (event << 16) | code. Event 21, code 11 (lParam 0): the frame's real-time feed stops
// (sent by the chart area before a user table replaces the chart's own data).
constexpr UINT WM_CHART_DATA_EVENT = WM_USER + 1064; // 0x828
constexpr WPARAM CHART_DATA_EVENT_STOP_REAL = 21 * 65536 + 11;

// ===== The chart and graph controls: the messages their frames, bars, task pages and
// dialogs send them, and the two they send their host. The numbers are shared with every
// chart library and never change; a message already named above keeps its name.
constexpr UINT WM_CHART_WORKSPACE_SAVE = WM_USER + 1033;       // 0x809 save a named workspace
constexpr UINT WM_CHART_WORKSPACE_APPLY = WM_USER + 1034;      // 0x80A load a named workspace
constexpr UINT WM_CHART_INIT_EVENT = WM_USER + 1075;           // 0x833 posted by a frame's context menu
constexpr UINT WM_CHART_USER_LBUTTONDOWN = WM_USER + 1090;     // 0x842
constexpr UINT WM_CHART_USER_MOUSEMOVE = WM_USER + 1092;       // 0x844 answered 0, nothing done
constexpr UINT WM_CHART_TASKBAR_RELOAD = WM_CHART_TASKLIST_RELOAD; // 0x883 reload a list of the task bar
constexpr UINT WM_CHART_SKIN_TOOLTIP = WM_USER + 1156;         // 0x884 a skinned button's tool tip
constexpr UINT WM_CHART_TREELIST_NOTIFY = WM_USER + 1160;      // 0x888 a task page's tree list
constexpr UINT WM_CHART_OUTLOOK_NOTIFY = WM_OUTLOOK_FOLDER_CHANGED; // 0x89C the task bar's outlook bar
// Task pages: the mouse is over a signal or region page (posted, wParam 6, lParam 0): the
// chart window hides its quote tip and ends its mouse tracing.
constexpr UINT WM_CHART_HIDE_TRACE = WM_USER + 1004; // 0x7EC

// The control to its host window, sent (codes 48 and 51 posted): wParam (frame id << 16) |
// code with the id's low 16 bits (some codes put 0xFFFF or another value in the high word),
// lParam by code, valid only during the call. The panes know it by its other name.
constexpr UINT WM_CHART_HOST_NOTIFY = WM_USER + 1063; // 0x827
constexpr UINT WM_CHART_HOST_EVENT = WM_CHART_HOST_NOTIFY;
// The navigation mode of loaded settings to the host: wParam 22, lParam a tagCommRequest*.
constexpr UINT WM_CHART_HOST_NAVIGATE = WM_USER + 410; // 0x59A
constexpr WPARAM CHART_HOST_NAVIGATE_CODE = 22;

// The tab control with dialog pages to its notify window, posted after the user chose a
// tab: wParam the new page's index, lParam 0.
constexpr UINT WM_CHART_TASK_TAB_CHANGED = WM_USER + 1153; // 0x881

#pragma once

#include "ChartDialogs/ToolKinds.h"
#include "ChartKernel/ChartMessages.h"

#include "platform/WinMessages.h"
#include "platform/WinTypes.h"

#include <QString>

#include <cfloat>

// The values the chart control and its host share: the enumerations of the interfaces'
// signatures, the control and frame ids and the notifications to the host window.

// Frame title bars: 0 shown, 2 hidden, -1 none.
using ENTopBarStatus = int;
// Task bar place: 0 left, 1 right, 2 hidden.
using ENTaskBarPos = int;
// Tool bar place: 0 left, 1 right, 2 hidden.
using ENToolBarPos = int;
// 0 full chart, 1 mini chart.
using ENChartFrameType = int;

constexpr int CHART_FRAME_TYPE_FULL = 0;
constexpr int CHART_FRAME_TYPE_MINI = 1;
constexpr int CHART_BAR_HIDDEN = 2;

// The controls' window ids inside the host window.
constexpr UINT CHART_CTRL_ID = 30000;
constexpr UINT GRAPH_CTRL_ID = 40000;
// A control's first frame; later frames take the creation counter on top.
constexpr int CHART_FRAME_FIRST_ID = 100;
constexpr int GRAPH_FRAME_FIRST_ID = 1000;
// The chart window's control id inside its frame.
constexpr UINT CHART_WND_ID = 32772;
// To the chart window: open the main pane's base-line dialog (modal; answered 1 once it
// closes, 0 without a pane).
constexpr UINT WM_CHART_BASELINE_DLG = WM_USER + 1199;
// The most frames a control tiles.
constexpr int CHART_FRAME_MAX = 12;

// Who owns a frame: the frame draws and routes its bars by it.
enum class ChartFrameOwner { Chart, Graph };

// The control to its host window: WM_CHART_HOST_NOTIFY (ChartMessages.h), lParam by code.
// The focused frame changed (lParam the caller's value).
constexpr WORD CHART_HOST_FRAME_FOCUS = 2;
// The frames were rebuilt for a layout code (the high word).
constexpr WORD CHART_HOST_MULTI_CHART = 6;
// A frame asks for its data: lParam a tagCommRequest*, valid during the call.
constexpr WORD CHART_HOST_REQUEST = 3;
// A frame was deleted.
constexpr WORD CHART_HOST_FRAME_DELETED = 7;
// A frame is about to go: lParam the wide text "ALL", valid during the call; the host
// releases what it keeps for the frame.
constexpr WORD CHART_HOST_FRAME_RELEASE = 8;
// A market object of a frame to be fed: lParam its tagMarketObjInfo, valid during the call.
constexpr WORD CHART_HOST_MARKET_OBJECT = 37;
// A frame shown as a market map asks for its items instead of its item's bars (lParam: the
// frame's tagCommRequest; the answer is the frame's main data, one record an item, with the
// items' keys and names as its user texts).
constexpr WORD CHART_HOST_MARKET_MAP = 42;
// ----- Frame layout, resize engine and synchronisation.
// A frame must be requested again: lParam a tagCommRequest*, valid during the call.
constexpr WORD CHART_HOST_REQUEST_AGAIN = 1;
// A frame's sync box changed; sent with the fixed high word 26.
constexpr WORD CHART_HOST_FRAME_SYNC = 41;
constexpr int CHART_HOST_FRAME_SYNC_HIGH = 26;
// An intraday frame that shows today only was requested (lParam 0x10006).
constexpr WORD CHART_HOST_TODAY_ONLY = 43;
// The user closed the last frame: the host closes the screen that holds the control
// (high word 0xFFFF, lParam 0). The control itself never closes a window of its host.
constexpr WORD CHART_HOST_CLOSE_SCREEN = 60;
// What the resize engine is asked to do (OnImpFrameResize): 5 focus, 8 layout, 9-11
// several periods, 12 maximise, 13 restore, 14 close, 16 add.
using ENResizeObjectList = int;

// The control's chart data events (WM_CHART_DATA_EVENT, ChartKernel/ChartMessages.h) to
// itself: wParam (event << 16) | 3, lParam a tagCommRequest*.
constexpr WORD CHART_DATA_EVENT_REQUEST = 3;

// ----- Commands, menus, screen links and orders.
// A screen link the host registers for the frames' context menus; handed over by value.
struct tagFormLinkInfo {
    int nKind = -1;
    QString strText1, strText2;
    double dValue = DBL_MAX;
    // The menu command of the link, 32400 to 32500; -1 = no entry.
    int nCommandID = -1;
};
constexpr int CHART_FORM_LINK_FIRST = 32400;
constexpr int CHART_FORM_LINK_LAST = 32500;
// A news mark's screen (lParam a tagFormLinkInfo*), a picked screen link (lParam the
// link's tagFormLinkInfo*) and a context menu about to open (lParam the QMenu*), each valid
// during the call.
constexpr WORD CHART_HOST_NEWS_SCREEN = 19;
constexpr WORD CHART_HOST_FORM_LINK = 22;
constexpr WORD CHART_HOST_CONTEXT_MENU = 23;
// Task pages: an item to load into the frame (lParam a tagCommRequest*, valid during the
// call), the watch list and the item search wanted anew (lParam 0, or the search
// condition's UTF-16 text).
constexpr WORD CHART_HOST_LOAD_ITEM = 4;
constexpr WORD CHART_HOST_WATCH_LIST = 50;
constexpr WORD CHART_HOST_ITEM_SEARCH = 51;

// A trend line, horizontal line or trade signal whose price alert asks for an order: code
// 35 alone in wParam (no frame id), lParam a tagChartSignalAlert, valid during the call.
// Code 35 with lParam 0 is an order line's start (ChartPaint/OrderMessages.h).
constexpr WORD CHART_HOST_SIGNAL_ALERT = 35;
struct tagChartSignalAlert {
    const char16_t* pszItemCode = nullptr; // the frame's item
    double dPrice = 0.0;                   // the price the alert compared
    int nQuantity = 0;
    int nOrderKind = -1; // 0 limit buy, 1 limit sell, 2 market buy, 3 market sell
    int nValue1 = 0;
    int nValue2 = -1;
};

constexpr WPARAM ChartHostWParam(int frameId, WORD code)
{
    return (WPARAM(DWORD(frameId) & 0xFFFF) << 16) | code;
}

// ----- Chart settings and the configuration dialogs.
// The switch ChangeMainPropertyType sets: 0 the frames' top bars, 1 their title bars, 2
// their scroll bars, 3 the task bar, 4 the tool bar, 5 the event bar, 6 the scroll bar
// following the focus, 7 the frame link, 8 the scroll link, 11 the fast-mode view size,
// 12 the comparison items a frame holds at most, 13 the records a frame holds at most.
using ENMainPropertyType = int;
// What the configuration dialog shows: 0 all pages, 1 all pages with the selected object,
// 8 the object page alone, 9 the base-line page alone, 10 all pages in binding mode.
using ENConfigProperty = int;
// The selected object's kind: -1 none, 0 the chart kind, 1 an indicator, 2 an object of a
// pane, 3 a bound object.
using ENSelectObjKindType = int;

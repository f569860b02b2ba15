#pragma once

#include "platform/WinTypes.h"

// What a pane's order lines and tool dialogs tell the windows around them.

// WM_CHART_HOST_EVENT (0x827) codes to the host of the chart control, the parent of its
// window. An order line starts: code 34 alone in wParam, lParam a tagOrderLineStart; the
// host answers by setting the pane's order price and price unit. Code 35 (lParam 0)
// follows. An order request: wParam (control id << 16) | 27, lParam a tagOrderLinkInfo.
// Every record lives for the call only; the host may call the pane's order events back
// before the call returns.
constexpr WPARAM CHART_HOST_ORDER_LINE_START = 34;
constexpr WPARAM CHART_HOST_ORDER_LINE_READY = 35;
constexpr WPARAM CHART_HOST_ORDER_REQUEST = 27;

// The tool dialog of a drawing tool, to the chart window: wParam (point type << 16) | tool
// type, lParam (tool index << 16) | block index; the answer is 1 when the user applied
// the dialog.
constexpr UINT WM_CHART_ANAL_PROPERTY = 0x886;

// An order line starting at a price (code 34): the item code as a wide text, the line's
// price and side, and whether an existing line is being changed.
struct tagOrderLineStart {
    const char16_t* pszItemCode = nullptr;
    double dPrice = 0.0;
    int nReserved1 = 0;
    int nSide = 0;
    int nChange = 0;        // 0 a new line, 1 a line being edited
    int nReserved2 = -1;
};

// The requests an order line sends (tagOrderLinkInfo::nRequest).
constexpr int ORDER_REQUEST_NEW = 0;
constexpr int ORDER_REQUEST_MODIFY = 1;
constexpr int ORDER_REQUEST_CANCEL = 2;
constexpr int ORDER_REQUEST_PAYOFF = 6;

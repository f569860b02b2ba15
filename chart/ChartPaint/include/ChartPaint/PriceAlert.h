#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

// The price alert of a trend or horizontal line: armed while the line's order quantity is
// above 0, it compares the newest close with the line's value, and when the condition
// holds shows a message with a beep or asks the chart window for an order, once.

// The order request a price alert sends (message WM_CHART_ANAL_ORDER_REQUEST, wParam 35,
// lParam the record's address) to the chart window; valid for the call only.
struct tagANALAlertOrder {
    const wchar_t* pszItemCode = nullptr; // the chart window puts its item code into its copy
    double dPrice = 0.0;
    int nQuantity = 0;
    int nOrderKind = -1;
    int nHostValue1 = 0;
    int nHostValue2 = -1;
};

constexpr WPARAM ANAL_ALERT_ORDER_REQUEST = 35;

enum ENANALAlertCondition : int {
    ANAL_ALERT_CROSS_UP = 0,
    ANAL_ALERT_CROSS_DOWN = 1,
    ANAL_ALERT_TOUCH = 2,
};

// What an alert reaches of its pane: its message line and the chart window.
class ANALAlertHost {
public:
    virtual ~ANALAlertHost() = default;
    virtual void MessageDisplay(const QString& message, int kind) = 0;
    virtual HWND GetChartWindow() const = 0;
};

// "지정가매수(10주)" ...: the order kind's text with the quantity ("지정가매수" for none,
// 0 or less); empty for another kind.
KAVRA_EXPORT QString GetANALOrderText(int orderKind, double quantity);
// "%f 값 상향돌파" ... of the condition with the line's value; empty for another condition.
KAVRA_EXPORT QString GetANALAlertMessage(int condition, double value);
// Whether the close moving from previous to current meets the condition at value.
KAVRA_EXPORT bool IsANALAlertMet(int condition, double previous, double current, double value);

// An armed price alert: its condition, action (1 message and beep, 2 or more an order
// request, 0 or less nothing), quantity and order kind.
struct ANALAlertRule {
    int condition = -1;
    int action = 0;
    double quantity = 0.0;
    int orderKind = -1;
};
// Runs the rule for a close that moved from previous to current at value: true when it
// fired (the caller disarms it), false on the first update (no previous close), an
// unchanged close or a condition not met.
KAVRA_EXPORT bool RunANALPriceAlert(const ANALAlertRule& rule, double previous, double current, double value,
                                    ANALAlertHost& host);

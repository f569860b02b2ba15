// The price alert of trend and horizontal lines: condition, action, once; the order
// request goes to the chart window with the value the alert compared.
#include "ChartPaint/ANALDraw.h"
#include "ToolPaneFake.h"

#include "ChartKernel/ChartMessages.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <QPainter>

#include <cfloat>
#include <optional>

namespace {

// The chart window: keeps a copy of each order request it receives, and the pane's
// message line.
class ChartWindowDouble : public ANALAlertHost, public IWindowProc {
public:
    ChartWindowDouble() : m_hwnd(RegisterWindow(&m_owner, this)) {}
    // Registration spans exactly the object's lifetime, so a message sent to the handle cannot
    // reach a destroyed double.
    ~ChartWindowDouble() override { UnregisterWindow(m_hwnd); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The struct is copied while the message is being handled, so the assertions made later do
        // not depend on the sender's struct still existing. The copy is shallow: pszItemCode stays
        // the sender's pointer.
        if (message == WM_CHART_ANAL_ORDER_REQUEST && wParam == ANAL_ALERT_ORDER_REQUEST)
            order = *reinterpret_cast<const tagANALAlertOrder*>(lParam);
        // Every message counts here, not just order requests, so the limit checked at the end of
        // each row also catches a message of another kind.
        ++received;
        return 0;
    }
    void MessageDisplay(const QString& text, int) override { messages << text; }
    HWND GetChartWindow() const override { return m_hwnd; }

    // Stays empty until an order request arrives, which lets a test tell "no order sent" from an
    // order whose fields are zero.
    std::optional<tagANALAlertOrder> order;
    int received = 0;
    QStringList messages;

private:
    // Must stay declared before m_hwnd: members are initialised in declaration order, and the
    // initialiser of m_hwnd registers this object's address.
    QObject m_owner;
    HWND m_hwnd;
};

} // namespace

TEST(ToolAlert, ConditionsAndActionsFireOnce)
{
    const struct {
        const char* name;
        // The closes before and after the move, then the line's value that both are compared with.
        // DBL_MAX as the previous close means there is none, so nothing can have been crossed.
        double previous, current, value;
        // Condition 0 is a cross upward, 1 a cross downward, 2 an arrival exactly on the value: 99
        // to 100 fires at 100, 99 to 100.01 does not. Action 0 fires silently, 1 shows the
        // message, and 2 and 3 both send an order request.
        int condition, action;
        const char* message; // shown with a beep; empty: none
        bool order;
        // The expected return value. It is true for the silent action too, where neither a message
        // nor an order shows that the alert fired.
        bool fired;
    } rows[] = {
        {"crossing up", 99, 101, 100, 0, 1, "100.000000 값 상향돌파", false, true},
        {"up, but still below", 98, 99.5, 100, 0, 1, "", false, false},
        {"crossing down", 101, 99, 100, 1, 1, "100.000000 값 하향돌파", false, true},
        {"down, but it rose", 99, 101, 100, 1, 1, "", false, false},
        {"touch", 99, 100, 100, 2, 1, "100.000000 값 도달", false, true},
        {"touch, already there", 100, 100.5, 100, 2, 1, "", false, false},
        {"touch, not exactly", 99, 100.01, 100, 2, 1, "", false, false},
        {"no previous close", DBL_MAX, 101, 100, 0, 1, "", false, false},
        {"unchanged close", 101, 101, 100, 2, 1, "", false, false},
        {"silent action", 99, 101, 100, 0, 0, "", false, true},
        {"order request", 99, 101, 100, 0, 2, "", true, true},
        {"order request, action 3", 101, 99, 100, 1, 3, "", true, true},
        {"unknown condition", 99, 101, 100, 5, 1, "", false, false},
    };
    for (const auto& row : rows) {
        // The double, the recorder and the line are new for each row, so counts start at zero and
        // a disarmed alert does not carry over.
        ChartWindowDouble window;
        CSoundRecorder beeps;
        CANALDraw line(nullptr, nullptr, ANAL_TOOL_TREND_LINE, 1);
        // For an alert this field is the order quantity and the armed state in one: nonzero is
        // armed, and firing resets it to zero. The fraction shows the conversion, as 12.9 has to
        // arrive as 12 in the order.
        line.m_dValueInterval = 12.9;
        line.m_nIndexInterval = 1;
        // Despite their names, this field holds the alert's condition and the next one its action.
        line.m_nDrawAngleType = row.condition;
        line.m_nFullMoving = row.action;
        line.SetDataYValue(0, 80.0); // the first anchor, far from the price compared

        EXPECT_EQ(line.FireANALPriceAlert(row.previous, row.current, row.value, window), row.fired) << row.name;
        const QString message = QString::fromUtf8(row.message);
        EXPECT_EQ(window.messages, message.isEmpty() ? QStringList() : QStringList{message}) << row.name;
        EXPECT_EQ(beeps.BeepCount(), message.isEmpty() ? 0 : 1) << row.name;
        // first() needs a non-empty list; whether a beep was due at all is already settled by the
        // count above.
        if (!beeps.Requests().isEmpty()) {
            EXPECT_EQ(beeps.Requests().first().beepType, 0xFFFFFFFFu) << row.name;
        }
        // An ASSERT, because the order is dereferenced below; a mismatch ends the whole test,
        // including the rows still to come.
        ASSERT_EQ(window.order.has_value(), row.order) << row.name;
        if (row.order) {
            EXPECT_EQ(window.order->dPrice, 100.0) << row.name << ": the value compared";
            EXPECT_EQ(window.order->nQuantity, 12);
            EXPECT_EQ(window.order->nOrderKind, 1);
            EXPECT_EQ(window.order->nHostValue1, 0);
            EXPECT_EQ(window.order->nHostValue2, -1);
            EXPECT_EQ(window.order->pszItemCode, nullptr);
        }
        // A row that does not fire must keep its 12.9, since the alert has to stay armed for a
        // later close.
        EXPECT_EQ(line.m_dValueInterval, row.fired ? 0.0 : 12.9) << row.name << ": disarmed once fired";
        // Fired or not, the same move does not fire a disarmed alert.
        if (row.fired) {
            EXPECT_FALSE(line.FireANALPriceAlert(row.previous, row.current, row.value, window)) << row.name;
        }
        // Checked after the second call as well, so a repeated order request would raise the count
        // to 2 here.
        EXPECT_LE(window.received, 1) << row.name;
    }
}

TEST(ToolAlert, DisarmedWhileDraggedOrWithoutQuantityAndOrderTexts)
{
    ChartWindowDouble window;
    CSoundRecorder beeps;
    CANALDraw line(nullptr, nullptr, ANAL_TOOL_HORZ_LINE, 1);
    line.m_nDrawAngleType = ANAL_ALERT_CROSS_UP;
    line.m_nFullMoving = 2;
    line.m_dValueInterval = 0.0;
    EXPECT_FALSE(line.FireANALPriceAlert(99, 101, 100, window)) << "not armed";
    // Armed from here on, so the next refusal can only come from the draw mode.
    line.m_dValueInterval = 5;
    line.m_nDrawMode = ANAL_DRAW_NOT_XOR;
    EXPECT_FALSE(line.FireANALPriceAlert(99, 101, 100, window)) << "not while dragged";
    line.m_nDrawMode = ANAL_DRAW_COPY;
    // DBL_MAX is nonzero and therefore arms the alert, but it lies far outside the range of int,
    // where a plain C++ cast has undefined behaviour. The test pins INT_MIN as the result.
    line.m_dValueInterval = DBL_MAX;
    // The same move from 99 to 101 that was refused twice now fires, so the refusals came from the
    // line's state and not from the prices.
    EXPECT_TRUE(line.FireANALPriceAlert(99, 101, 100, window));
    ASSERT_TRUE(window.order.has_value());
    EXPECT_EQ(window.order->nQuantity, INT_MIN) << "an out-of-range quantity converts without overflow";

    // The quantity is cut to whole shares (10.7 gives 10), a quantity of 0 drops the bracketed
    // part, and a kind outside 0 to 3 gives an empty text.
    const struct {
        int kind;
        double quantity;
        const char* text;
    } texts[] = {{0, 10.7, "지정가매수(10주)"}, {1, 1, "지정가매도(1주)"}, {2, 3, "시장가매수(3주)"},
                 {3, 4, "시장가매도(4주)"},    {4, 5, ""},               {-1, 5, ""},
                 {0, 0, "지정가매수"}};
    for (const auto& row : texts)
        EXPECT_EQ(GetANALOrderText(row.kind, row.quantity), QString::fromUtf8(row.text)) << row.kind;
    // Condition 3 is just past the last known one, so it has no text.
    EXPECT_TRUE(GetANALAlertMessage(3, 1.0).isEmpty());
}

TEST(ToolAlert, TrendLineTestsItsAlertOnlyInACopyPaintAtTheNewestBar)
{
    const struct {
        const char* name;
        int mode;
        int scrollLast;
        // Moves the second anchor to the last bar, 29, in the final row: that alone lets the alert
        // be tested although the newest bar is scrolled out of view.
        int anchorIndex; // of the second anchor
        bool fires;
    } rows[] = {
        {"copy paint, newest bar in view", ANAL_DRAW_COPY, 1, 10, true},
        {"while dragged", ANAL_DRAW_NOT_XOR, 1, 10, false},
        {"newest bar out of view", ANAL_DRAW_COPY, 0, 10, false},
        {"out of view, an anchor on the last bar", ANAL_DRAW_COPY, 0, 29, true},
    };
    for (const auto& row : rows) {
        CSoundRecorder beeps;
        FakeToolPane pane;
        pane.scrollLast = row.scrollLast;
        // The closes cross 100 upward in every row, so only the draw mode, the scroll position and
        // the anchor decide the outcome.
        pane.previousClose = 99.0;
        pane.newestClose = 101.0;
        CANALDraw line(&pane, nullptr, ANAL_TOOL_TREND_LINE, 1);
        line.m_eANALPointType = ANAL_NPOINT_TWO;
        line.m_rcANALRegion = CRect(0, 0, 300, 200);
        // A level line at the pixel of 100.
        line.SetDataPoint(0, CPoint(0, 100));
        line.SetDataPoint(1, CPoint(100, 100));
        line.SetDataXIndex(0, 0);
        line.SetDataXIndex(1, row.anchorIndex);
        // Both anchors have the same value, so the line stands at 100 on any bar and changing
        // anchorIndex does not change the value compared.
        line.SetDataYValue(0, 100.0);
        line.SetDataYValue(1, 100.0);
        line.m_dValueInterval = 10;
        line.m_nDrawAngleType = ANAL_ALERT_CROSS_UP;
        line.m_nFullMoving = 1;
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter dc(&image);
            // Nothing here calls FireANALPriceAlert directly: the paint itself tests the alert,
            // and its message arrives at the pane.
            line.DrawANALTool(row.mode, &dc);
        }
        EXPECT_EQ(pane.messages, row.fires ? QStringList{QStringLiteral("100.000000 값 상향돌파")} : QStringList())
            << row.name;
        EXPECT_EQ(beeps.BeepCount(), row.fires ? 1 : 0) << row.name;
        EXPECT_EQ(line.m_dValueInterval, row.fires ? 0.0 : 10.0) << row.name;
    }
}

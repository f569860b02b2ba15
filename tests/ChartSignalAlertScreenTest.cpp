// Trade signals on the chart of screen 0501 that watch the price: armed in their settings
// with a quantity and an action, the next trade across a signal's value asks the screen for
// the order it stands for, which reaches the double once, or shows the crossed value over
// the chart; the signal that fired disarms.
#include "OrderChartSupport.h"

#include "ChartDialogs/MessageDlg.h"

namespace {

// A trade signal placed with a click at the height, then set as its dialog sets it: an
// order of the kind (0 limit buy, 1 limit sell) of 10 at the value when the price meets the
// condition (action 2), or a message and a beep (action 1). Its tool index, or -1.
int ArmTradeSignal(OrderChart& chart, double value, int condition, int orderKind, int y, int action)
{
    chart.ReadyToClick();
    const CRect area = chart.price->m_rcBlock;
    chart.pane->SetANALContinue(0);
    chart.pane->SetANALToolType(ANAL_TOOL_SIGNAL);
    chart.pane->SetANALNewDraw(1);
    QTest::mouseClick(chart.widget, Qt::LeftButton, Qt::NoModifier, QPoint(area.left + area.Width() / 2, y));
    const int tool = int(chart.price->m_arrTool.size()) - 1;
    if (tool < 0 || chart.price->m_arrTool[tool]->m_eANALToolType != ANAL_TOOL_SIGNAL) {
        ADD_FAILURE() << "no trade signal placed";
        return -1;
    }
    tagANALSignalInfo record = chart.pane->GetANALSignalInfo(0, tool);
    record.points.dYValue[0] = value;
    record.bOrderPos = BYTE(condition);
    record.nOrderType = orderKind;
    record.nExtra = 10;
    record.bOrderEvent = BYTE(action);
    chart.price->m_nSelTool = tool;
    ::SendMessage(WindowFromObject(chart.widget), WM_CHART_ANAL_SIGNAL_APPLY, 0, reinterpret_cast<LPARAM>(&record));
    return tool;
}

// 0501 after a first trade (which gives the chart its previous close), with two signals of
// the action half a tick around the last price: a limit buy when the price crosses the upper
// one upwards, a limit sell when it crosses the lower one downwards.
struct TwoSignals {
    explicit TwoSignals(int action)
    {
        if (!chart.Start())
            return;
        // Only the test's own trades move the price: none crosses a signal while they are set.
        if (!chart.HoldMarketStill() || !chart.Move())
            return;
        last = chart.LastClose();
        const CRect area = chart.price->m_rcBlock;
        buy = ArmTradeSignal(chart, up(), ANAL_ALERT_CROSS_UP, 0, area.top + area.Height() / 3, action);
        sell = ArmTradeSignal(chart, down(), ANAL_ALERT_CROSS_DOWN, 1, area.top + 2 * area.Height() / 3, action);
    }
    bool Armed() const { return last > 0 && buy >= 0 && sell >= 0; }
    double up() const { return last + 50; }
    double down() const { return last - 50; }
    // Trades until the condition holds, ten at the most.
    template <class Done> void TradeUntil(Done done)
    {
        for (int i = 0; i < 10 && !done(); ++i)
            ASSERT_TRUE(chart.Move());
    }

    OrderChart chart;
    double last = 0;
    int buy = -1, sell = -1;
};

} // namespace

TEST(ChartSignalAlert, ASignalsAlertOrderReachesTheDoubleOnceAndDisarms)
{
    TwoSignals s(2);
    ASSERT_TRUE(s.Armed()) << s.chart.Said().toStdString();
    for (int tool : {s.buy, s.sell}) {
        EXPECT_EQ(s.chart.price->m_arrTool[tool]->m_nFullRegExtend, 10) << "armed";
        EXPECT_EQ(s.chart.price->m_arrTool[tool]->m_nFullMoving, 2);
    }
    s.TradeUntil([&] { return !Confirmations(s.chart.boxes).isEmpty(); });
    const std::optional<AlertOrder> order = TheOneAlertOrder(s.chart, s.up(), s.down());
    ASSERT_TRUE(order);

    // The signal that fired is disarmed; the other stays armed.
    const CANALDraw& fired = *s.chart.price->m_arrTool[order->buy ? s.buy : s.sell];
    const CANALDraw& waiting = *s.chart.price->m_arrTool[order->buy ? s.sell : s.buy];
    EXPECT_TRUE(WaitUntil([&] { return fired.m_nFullRegExtend == 0; }, 5000)) << fired.m_nFullRegExtend;
    EXPECT_EQ(waiting.m_nFullRegExtend, 10);
}

// A signal whose alert only tells: the chart window shows the crossed value in its timed
// message, and nothing is asked or ordered.
TEST(ChartSignalAlert, ASignalsAlertMessageShowsOverTheChartAndOrdersNothing)
{
    TwoSignals s(1);
    ASSERT_TRUE(s.Armed()) << s.chart.Said().toStdString();
    s.chart.NewOrderLines();
    const auto shown = [&] {
        for (CMessageDlg* message : s.chart.widget->findChildren<CMessageDlg*>())
            if (message->isVisible())
                return message->GetMessage();
        return QString();
    };
    s.TradeUntil([&] { return !shown().isEmpty(); });
    const QString text = shown();
    const QString crossedUp = QString::asprintf("%f 값 상향돌파", s.up());
    const QString crossedDown = QString::asprintf("%f 값 하향돌파", s.down());
    EXPECT_TRUE(text == crossedUp || text == crossedDown) << text.toStdString();
    EXPECT_TRUE(Confirmations(s.chart.boxes).isEmpty()) << s.chart.boxes.join(u'|').toStdString();
    EXPECT_TRUE(s.chart.NewOrderLines().isEmpty());
}

// A trade signal on the chart of screen 0501 that watches the price: armed in its settings
// with a quantity and an order action, the next trade across its value asks the screen for
// the order it stands for, the order reaches the double once, and the signal disarms.
#include "OrderChartSupport.h"

#include "ChartDialogs/MessageDlg.h"

namespace {

// A trade signal placed with a click at the height, then set as its dialog sets it: an
// order of the kind (0 limit buy, 1 limit sell) of 10 at the value when the price meets the
// condition (action 2), or a message and a beep (action 1). Its tool index, or -1.
int ArmTradeSignal(OrderChart& chart, double value, int condition, int orderKind, int y, int action = 2)
{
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

} // namespace

TEST(ChartSignalAlert, ASignalsAlertOrderReachesTheDoubleOnceAndDisarms)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    // A first trade gives the chart its previous close.
    ASSERT_TRUE(chart.Move());
    const double last = chart.LastClose();
    ASSERT_GT(last, 0);

    // A limit buy when the price crosses half a tick above upwards, a limit sell when it
    // crosses half a tick below downwards.
    const CRect area = chart.price->m_rcBlock;
    const int buy = ArmTradeSignal(chart, last + 50, ANAL_ALERT_CROSS_UP, 0, area.top + area.Height() / 3);
    const int sell = ArmTradeSignal(chart, last - 50, ANAL_ALERT_CROSS_DOWN, 1, area.top + 2 * area.Height() / 3);
    ASSERT_GE(buy, 0);
    ASSERT_GE(sell, 0);
    for (int tool : {buy, sell}) {
        EXPECT_EQ(chart.price->m_arrTool[tool]->m_nFullRegExtend, 10) << "armed";
        EXPECT_EQ(chart.price->m_arrTool[tool]->m_nFullMoving, 2);
    }
    for (int i = 0; i < 10 && Confirmations(chart.boxes).isEmpty(); ++i)
        ASSERT_TRUE(chart.Move());
    const QStringList asked = Confirmations(chart.boxes);
    ASSERT_EQ(asked.size(), 1) << chart.boxes.join(u'|').toStdString();
    const bool bought = asked[0].contains(QStringLiteral("Buy VIC"));
    const double expectedPrice = NearestStockTick(QStringLiteral("1"), bought ? last + 50 : last - 50);
    EXPECT_TRUE(asked[0].contains(
        QStringLiteral(": 10 @ %1 (from a price alert)").arg(QLocale(QLocale::English).toString(qint64(expectedPrice)))))
        << asked[0].toStdString();

    QStringList orders;
    ASSERT_TRUE(WaitUntil([&] { return !(orders += chart.NewOrderLines()).isEmpty(); }, 10000)) << chart.Said().toStdString();
    ASSERT_EQ(orders.size(), 1) << orders.join(u'\n').toStdString();
    const QRegularExpressionMatch match = OrderLineMatch(orders[0]);
    ASSERT_TRUE(match.hasMatch()) << orders[0].toStdString();
    EXPECT_EQ(match.captured(1), bought ? QStringLiteral("buy") : QStringLiteral("sell"));
    EXPECT_EQ(match.captured(2), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(match.captured(3).toDouble(), expectedPrice);

    // The signal that fired is disarmed; the other stays armed.
    const CANALDraw& fired = *chart.price->m_arrTool[bought ? buy : sell];
    const CANALDraw& waiting = *chart.price->m_arrTool[bought ? sell : buy];
    EXPECT_EQ(fired.m_nFullRegExtend, 0);
    EXPECT_EQ(waiting.m_nFullRegExtend, 10);
}

// A signal whose alert only tells: the chart window shows the crossed value in its timed
// message, and nothing is asked or ordered.
TEST(ChartSignalAlert, ASignalsAlertMessageShowsOverTheChartAndOrdersNothing)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    ASSERT_TRUE(chart.Move());
    const double last = chart.LastClose();
    ASSERT_GT(last, 0);
    const CRect area = chart.price->m_rcBlock;
    const double up = last + 50, down = last - 50;
    ASSERT_GE(ArmTradeSignal(chart, up, ANAL_ALERT_CROSS_UP, 0, area.top + area.Height() / 3, 1), 0);
    ASSERT_GE(ArmTradeSignal(chart, down, ANAL_ALERT_CROSS_DOWN, 1, area.top + 2 * area.Height() / 3, 1), 0);
    chart.NewOrderLines();
    const auto shown = [&] {
        for (CMessageDlg* message : chart.widget->findChildren<CMessageDlg*>())
            if (message->isVisible())
                return message->GetMessage();
        return QString();
    };
    for (int i = 0; i < 10 && shown().isEmpty(); ++i)
        ASSERT_TRUE(chart.Move());
    const QString text = shown();
    const QString crossedUp = QString::asprintf("%f 값 상향돌파", up);
    const QString crossedDown = QString::asprintf("%f 값 하향돌파", down);
    EXPECT_TRUE(text == crossedUp || text == crossedDown) << text.toStdString();
    EXPECT_TRUE(Confirmations(chart.boxes).isEmpty()) << chart.boxes.join(u'|').toStdString();
    EXPECT_TRUE(chart.NewOrderLines().isEmpty());
}

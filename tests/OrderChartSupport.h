#pragma once

// Screen 0501 against the double as a trader places orders from it: the chart on the
// double's day bars (or one-minute bars), the password typed into the screen's masked edit,
// message boxes answered as the user would, the double's order lines and market moves.
#include "LiveChartSupport.h"
#include "ScreenTestSupport.h"

#include "ChartDialogs/AnalysisOrderDlgs.h"
#include "ChartDialogs/AnalysisOrderIds.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/PriceAlert.h"
#include "MarketRecords/StockTicks.h"
#include "axes/YLayer.h"
#include "pane/DrawBlock.h"
#include "ChartWidgets/MouseWnd.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// Screen 0501 on the double's day bars with the password typed; message boxes are answered
// as the user would and kept.
class OrderChart : public LiveChart {
public:
    OrderChart()
    {
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT type) {
            boxes << text;
            return (type & 0xF) == MB_YESNO ? answer : IDOK;
        });
    }
    ~OrderChart() { SetMessageBoxHook(m_previousHook); }

    // Day bars, then with minutes true one-minute bars, as the user switches the period.
    bool Start(bool minutes = false, const QString& password = QStringLiteral("1234"))
    {
        if (!Open(QStringLiteral("4"), QStringLiteral("1")))
            return false;
        widget = ChartWindowOf(box->GetCtrlWindow());
        window = dynamic_cast<ChartFrameWindow*>(widget);
        pane = window ? window->GetBasicBlock() : nullptr;
        price = pane ? pane->GetDrawBlock(0) : nullptr;
        if (!price) {
            ADD_FAILURE() << "no price block in the chart window";
            return false;
        }
        // The password as the user types it into the masked edit.
        auto* edit = form->FindControl(QStringLiteral("password"));
        QWidget* field = edit ? edit->GetCtrlWindow() : nullptr;
        auto* line = field ? (qobject_cast<QLineEdit*>(field) ? qobject_cast<QLineEdit*>(field)
                                                               : field->findChild<QLineEdit*>())
                           : nullptr;
        if (!line) {
            ADD_FAILURE() << "no password edit";
            return false;
        }
        EXPECT_EQ(line->echoMode(), QLineEdit::Password) << "the password is masked";
        line->window()->activateWindow();
        QApplication::processEvents();
        line->setFocus();
        QTest::keyClicks(line, password);
        QApplication::processEvents();
        EXPECT_TRUE(pane->GetOrderPassword().isEmpty()) << "no part of the password reaches the chart while it is typed";
        QTest::keyClick(line, Qt::Key_Return);
        WaitUntil([&] { return pane->GetOrderPassword() == password; }, 3000);
        if (minutes) {
            box->setPeriodType(QStringLiteral("2"));
            box->setPeriodValue(QStringLiteral("1"));
            box->setCode(QStringLiteral("VIC"));
            std::optional<ChartLine> page;
            if (!WaitUntil([&] {
                    page = DoublesChartLine(terminal.sample, QStringLiteral("2/1"));
                    return page && Rows() >= page->rows;
                }, 15000)) {
                ADD_FAILURE() << "no minute bars:\n" << Said().toStdString();
                return false;
            }
            widget = ChartWindowOf(box->GetCtrlWindow());
            window = dynamic_cast<ChartFrameWindow*>(widget);
            pane = window ? window->GetBasicBlock() : nullptr;
            price = pane ? pane->GetDrawBlock(0) : nullptr;
            if (!price)
                return false;
        }
        EXPECT_EQ(pane->GetOrderAccount(), QStringLiteral("000198765401")) << "the screen gave the chart its account";
        EXPECT_EQ(pane->GetOrderPassword(), password) << "and the typed password";
        return pane->GetOrderAccount() == QStringLiteral("000198765401") && !pane->GetOrderPassword().isEmpty();
    }
    // The double's order lines since the last call.
    QStringList NewOrderLines()
    {
        Said();
        QStringList lines;
        const QStringList& all = terminal.sample.serverLines;
        for (qsizetype i = m_seen; i < all.size(); ++i)
            if (all[i].startsWith(QStringLiteral("ORDER ")))
                lines << all[i];
        m_seen = all.size();
        return lines;
    }
    QString Status() const { return TextOf(form->FindControl(QStringLiteral("status"))); }
    // The newest close of the chart's main data.
    double LastClose() const
    {
        const CPacketMemory* main = pane->GetPacket(ENPacketMemoryType(0));
        return main ? main->GetLastValue(PDT_CLOSE) : 0.0;
    }
    // One move of VIC's market, seen in the chart.
    bool Move()
    {
        const double before = LastClose();
        const auto moves = [&] { return Said().count(QStringLiteral("OK move VIC")); };
        const qsizetype done = moves();
        Command(QStringLiteral("move VIC"));
        const bool moved = WaitUntil([&] { return moves() > done; }, 5000);
        // The trade record reaches the chart and its repaint: the chart draws a burst of
        // trades once in 120 ms, and the pane takes the trade's price as drawn with it.
        WaitUntil([&] { return LastClose() != before && pane->GetLastRealClose() == LastClose(); }, 1500);
        QApplication::processEvents();
        return moved;
    }
    // On one-minute bars: every trade of VIC from now on at the newest bar's time, so that the
    // bar the lines end on stays the newest; the last of two trades gives the chart its
    // previous close. The newest bar's index, or -1.
    int TradesJoinTheNewestBar()
    {
        if (!Move()) {
            ADD_FAILURE() << "a first trade, which may open a bar";
            return -1;
        }
        const qint64 newestBar = qint64(Newest());
        // A bar is stamped with the end of its minute: its trades lie in the seconds before.
        const QTime inBar = MomentOf(double(newestBar)).time().addSecs(-1);
        Command(QStringLiteral("clock VIC %1 0").arg(inBar.toString(QStringLiteral("HHmmss"))));
        if (!Move()) {
            ADD_FAILURE() << "the next trade gives the chart its previous close";
            return -1;
        }
        if (qint64(Newest()) != newestBar) {
            ADD_FAILURE() << "the trades did not join the newest bar";
            return -1;
        }
        return pane->GetPacketTotSize() - 1;
    }
    // The user clicks once the screen takes input again (it is blocked while it waits for an
    // answer it asked for), apart from any click before.
    void ReadyToClick()
    {
        EXPECT_TRUE(WaitUntil([&] { return widget->isEnabled(); }, 15000)) << "the chart stays disabled";
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    // A flat trend line at the value up to the newest bar, drawn with the mouse at the height
    // and armed as the line's dialog arms it: an order of the kind (0 limit buy, 1 limit sell)
    // of 10 when the price meets the condition (with action 1 the alert shows its message
    // instead). Its tool index, or -1.
    int ArmAlertLine(double value, int condition, int orderKind, int y, int newest, int action = 2)
    {
        ReadyToClick();
        const CRect area = price->m_rcBlock;
        pane->SetANALContinue(0);
        pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
        pane->SetANALNewDraw(1);
        const QPoint from(area.left + area.Width() / 4, y);
        const QPoint to(area.left + 3 * area.Width() / 4, y);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(widget, to);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
        const int tool = int(price->m_arrTool.size()) - 1;
        tagANALNPointInfo record = tool >= 0 ? pane->GetANALNPointInfo(0, tool) : tagANALNPointInfo();
        if (tool < 0 || record.nKind != ANAL_TOOL_TREND_LINE) {
            ADD_FAILURE() << "no trend line drawn";
            return -1;
        }
        record.points.nXIndex[1] = newest;
        record.points.dYValue[0] = record.points.dYValue[1] = value;
        record.alert.bOrderPos = BYTE(condition);
        record.alert.nOrderType = orderKind;
        record.alert.nOrderValue = 10;
        record.alert.bOrderEvent = BYTE(action); // 2: an order; 1: a message and a beep
        price->m_nSelTool = tool;
        ::SendMessage(WindowFromObject(widget), WM_CHART_ANAL_NPOINT_APPLY, 0, reinterpret_cast<LPARAM>(&record));
        return tool;
    }
    // An order line placed with the screen's order-line button at the point: its dialog takes
    // the quantity and OK. The price the dialog opened at; 0 when it did not open.
    double PlaceOrderLine(QPoint at, int quantity)
    {
        CCtrlBase* button = form->FindControl(QStringLiteral("addOrderLine"));
        if (!button || !button->GetCtrlWindow()) {
            ADD_FAILURE() << "no order-line button";
            return 0;
        }
        QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton);
        EXPECT_EQ(pane->GetANALToolType(), ANAL_TOOL_ORDER_LINE) << "the button arms the order line";
        double dialogPrice = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<CAnalysisOrderDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogPrice = dialog->m_ANALOrderInfo.dPrice;
            if (auto* volume = qobject_cast<QLineEdit*>(dialog->GetDlgItem(order_line_ids::IDC_VOLUME)))
                volume->setText(QString::number(quantity));
            dialog->OnOK();
        });
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        return dialogPrice;
    }


    QWidget* widget = nullptr;
    ChartFrameWindow* window = nullptr;
    CBasicBlock* pane = nullptr;
    CDrawBlock* price = nullptr;
    QStringList boxes;
    int answer = IDYES;

private:
    MessageBoxHook m_previousHook;
    qsizetype m_seen = 0;
};

QStringList Confirmations(const QStringList& boxes)
{
    QStringList asked;
    for (const QString& text : boxes)
        if (text.startsWith(QStringLiteral("Send this order?")))
            asked << text;
    return asked;
}

// "... code=VIC side=buy qty=10 price=70700 kind=new -> 0000012" ("price=70700 stop=70700" for
// a stop order: a line above the market)
QRegularExpressionMatch OrderLineMatch(const QString& line)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(code=VIC side=(buy|sell) qty=(\d+) price=(\d+(?:\.\d+)?)(?: stop=\S+)? kind=new -> (\S+))"));
    return pattern.match(line);
}

// The one order that a price alert of 10 shares asked about and the double got, with two
// alerts armed half a tick around the last price: a limit buy at up or a limit sell at down,
// whichever the market crossed. The double's order line, or none with a failure.
struct AlertOrder {
    bool buy = false;
    double price = 0;
    QString line;
    QRegularExpressionMatch match;
};
std::optional<AlertOrder> TheOneAlertOrder(OrderChart& chart, double up, double down)
{
    const QStringList asked = Confirmations(chart.boxes);
    if (asked.size() != 1) {
        ADD_FAILURE() << "asked " << asked.size() << " times: " << chart.boxes.join(u'|').toStdString();
        return std::nullopt;
    }
    AlertOrder order;
    order.buy = asked[0].contains(QStringLiteral("Buy VIC"));
    order.price = NearestStockTick(QStringLiteral("1"), order.buy ? up : down);
    EXPECT_TRUE(asked[0].contains(
        QStringLiteral(": 10 @ %1 (from a price alert)").arg(QLocale(QLocale::English).toString(qint64(order.price)))))
        << asked[0].toStdString();
    QStringList orders;
    if (!WaitUntil([&] { return !(orders += chart.NewOrderLines()).isEmpty(); }, 10000) || orders.size() != 1) {
        ADD_FAILURE() << "the double's orders: " << orders.join(u'\n').toStdString() << "\n" << chart.Said().toStdString();
        return std::nullopt;
    }
    order.line = orders[0];
    order.match = OrderLineMatch(order.line);
    if (!order.match.hasMatch()) {
        ADD_FAILURE() << order.line.toStdString();
        return std::nullopt;
    }
    EXPECT_EQ(order.match.captured(1), order.buy ? QStringLiteral("buy") : QStringLiteral("sell"));
    EXPECT_EQ(order.match.captured(2), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(order.match.captured(3).toDouble(), order.price);
    return order;
}

} // namespace

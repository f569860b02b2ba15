// Order lines on the chart of screen 0501 follow their orders at the double: a line placed
// with the screen's button is accepted (it takes its order's number), shows its fills as a
// position with a trade mark on the bar, and goes when its order is cancelled or filled
// whole; its dialog modifies the order, and its OK moves it to the price entered; a
// refused or unconfirmed order leaves no line; the ladder's orders of the item show as lines
// too, those placed before the chart opened as well. Every order is asked about, reaches the
// double and comes back as its notices.
#include "LadderScreenSupport.h"
#include "OrderChartSupport.h"

#include "PaintRecorder.h"

#include "ChartDialogs/MessageDlg.h"

#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

// VIC's ticks (market type "1").
constexpr double kTick = 100;

QList<CANALDraw*> OrderLines(const OrderChart& chart)
{
    QList<CANALDraw*> lines;
    for (CANALDraw* tool : std::as_const(chart.price->m_arrTool))
        if (tool->m_eANALToolType == ANAL_TOOL_ORDER_LINE)
            lines << tool;
    return lines;
}

// A line's order record: its order key, quantity, price, state.
tagANALOrderInfo Record(const OrderChart& chart, const CANALDraw* line)
{
    return chart.pane->GetANALOrderInfo(0, int(chart.price->m_arrTool.indexOf(line)));
}

// The key a line keeps its order's number under: the number in 19 places, which the line
// shows (places 5 to 18) as its order number.
QString KeyOf(const QString& number)
{
    return number.rightJustified(19, u'0');
}

// The line that stands for the order, or null.
CANALDraw* LineOfOrder(const OrderChart& chart, const QString& number)
{
    for (CANALDraw* line : OrderLines(chart))
        if (line->m_strOrderKey == KeyOf(number))
            return line;
    return nullptr;
}

// The order dialog that the clicks sent next open, handled as the user does once it is up
// (the quantity and price typed when given, then the button pressed): looked for until it
// shows, since events may run before it does, while the returned watch lives.
std::unique_ptr<QTimer> WhenTheDialogOpens(std::function<void(CAnalysisOrderDlg&)> fill, UINT button, bool* opened)
{
    auto watch = std::make_unique<QTimer>();
    QTimer* timer = watch.get();
    QObject::connect(timer, &QTimer::timeout, [timer, fill = std::move(fill), button, opened] {
        auto* dialog = dynamic_cast<CAnalysisOrderDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        *opened = true;
        fill(*dialog);
        auto* pressed = qobject_cast<QPushButton*>(dialog->GetDlgItem(button));
        if (pressed)
            QTest::mouseClick(pressed, Qt::LeftButton);
        else
            dialog->OnOK();
    });
    timer->start(20);
    return watch;
}

void Type(CAnalysisOrderDlg& dialog, UINT id, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)))
        edit->setText(text);
}

// An order line placed as the user does: the screen's "Order line" button, a click at the
// price's row, the quantity typed into the dialog and "확인"; the screen's question is
// answered with chart.answer. The line's price (the box's grid price at the click).
double PlaceLine(OrderChart& chart, double near, int quantity)
{
    CCtrlBase* button = chart.form->FindControl(QStringLiteral("addOrderLine"));
    if (!button || !button->GetCtrlWindow()) {
        ADD_FAILURE() << "no order-line button";
        return 0;
    }
    QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton);
    const CRect area = chart.price->m_rcBlock;
    const QPoint at(area.left + area.Width() / 2, chart.pane->CalcYPos(0, near));
    const double price = NearestStockTick(QStringLiteral("1"), chart.pane->CalcYVal(CPoint(at.x(), at.y()), 0));
    bool opened = false;
    const auto watch = WhenTheDialogOpens([quantity](CAnalysisOrderDlg& d) { Type(d, order_line_ids::IDC_VOLUME, QString::number(quantity)); },
                       order_dialog_ids::IDC_ORDER_OK, &opened);
    QTest::mouseClick(chart.widget, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(opened) << "the order dialog did not open";
    return price;
}

// The double's answer to the one order line it got since the last call: its number, or an
// empty text (with the failure) when none came.
QString NewOrderNumber(OrderChart& chart, QString* line = nullptr)
{
    QStringList orders;
    if (!WaitUntil([&] { return !(orders += chart.NewOrderLines()).isEmpty(); }, 10000)) {
        ADD_FAILURE() << "no order reached the double:\n" << chart.Said().toStdString();
        return {};
    }
    EXPECT_EQ(orders.size(), 1) << orders.join(u'\n').toStdString();
    if (line)
        *line = orders.first();
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("-> (\\d+)$")).match(orders.first());
    return match.hasMatch() ? match.captured(1) : QString();
}

// Waits for the line of the order, which the relay's answer gives its number.
CANALDraw* AcceptedLine(OrderChart& chart, const QString& number)
{
    CANALDraw* line = nullptr;
    WaitUntil([&] { return (line = LineOfOrder(chart, number)) != nullptr; }, 10000);
    return line;
}

// A buy line placed the ticks below the market and accepted.
struct AcceptedOrder {
    double price = 0;
    QString number;
    CANALDraw* line = nullptr;
};
AcceptedOrder PlaceAcceptedLine(OrderChart& chart, int ticksBelow)
{
    AcceptedOrder order;
    chart.NewOrderLines();
    order.price = PlaceLine(chart, chart.LastClose() - ticksBelow * kTick, 10);
    order.number = NewOrderNumber(chart);
    order.line = order.number.isEmpty() ? nullptr : AcceptedLine(chart, order.number);
    if (!order.line)
        ADD_FAILURE() << "no accepted line for order " << order.number.toStdString();
    return order;
}

// Where the user clicks a line: near the chart's right edge at its price, as the chart
// stands drawn. A user's click comes after the events already queued (the chart's timed
// redraw, a line an order's notice added) and apart from the click before it, so it is
// taken after those and no double click is made of two clicks.
QPoint OnTheLine(OrderChart& chart, double price)
{
    chart.ReadyToClick();
    chart.widget->repaint();
    return QPoint(chart.price->m_rcBlock.right - 30, chart.pane->CalcYPos(0, price));
}

// The user drags the line at the price out of the chart's frames, over the task bar.
void DragOutOfTheChart(OrderChart& chart, double price)
{
    const QPoint on = OnTheLine(chart, price);
    const QPoint out(-20, on.y());
    QTest::mousePress(chart.widget, Qt::LeftButton, Qt::NoModifier, on);
    QTest::mouseMove(chart.widget, QPoint(on.x() - 40, on.y()));
    QTest::mouseMove(chart.widget, out);
    QTest::mouseRelease(chart.widget, Qt::LeftButton, Qt::NoModifier, out);
}

// The chart's timed message window while it shows (the dialog class has no meta-object of
// its own, so the children are told apart by their C++ type).
CMessageDlg* ShownChartMessage(const OrderChart& chart)
{
    for (QWidget* each : chart.widget->window()->findChildren<QWidget*>())
        if (auto* shown = dynamic_cast<CMessageDlg*>(each); shown && shown->isVisible())
            return shown;
    return nullptr;
}

// The lines that hold a position (fill kind not 0), in the chart's order.
QList<CANALDraw*> PositionLines(const OrderChart& chart)
{
    QList<CANALDraw*> positions;
    for (CANALDraw* line : OrderLines(chart))
        if (line->m_nOrderChegyulKind != 0)
            positions << line;
    return positions;
}

bool FillAtTheDouble(OrderChart& chart, const QString& number, int quantity)
{
    const QString done = QStringLiteral("OK fill %1 %2").arg(number).arg(quantity);
    chart.Command(QStringLiteral("fill %1 %2").arg(number).arg(quantity));
    return WaitUntil([&] { return chart.Said().contains(done); }, 5000);
}

QList<CTradeItem> TradeMarks(const OrderChart& chart)
{
    QList<CTradeItem> marks;
    chart.pane->GetTradeArray(0, marks);
    return marks;
}

// What the line's label says, as the chart draws the line: its state, price and quantity
// ("[미체결]지정가매수/41,600/10주"), with the percentage and price labels around it.
QString DrawnLabel(const OrderChart& chart, CANALDraw* line)
{
    RecordingPaintDevice device(chart.widget->size());
    {
        QPainter dc(&device);
        line->DrawANALTool(ANAL_DRAW_COPY, &dc);
    }
    return device.Texts().join(QString());
}

} // namespace

// A line placed below the market goes as a limit order, above it as a stop order: each is
// accepted (its number shows over the line) and rests at the double.
TEST(ChartOrderLines, APlacedLineIsAcceptedAsALimitOrAStopOrder)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    // The login's accounts reached the chart's lists.
    EXPECT_GE(chart.chart->GetAccountSize(0), 1);
    EXPECT_TRUE(chart.chart->GetAccountInfoList(QStringLiteral("0001-98765401")).startsWith(QStringLiteral("000198765401")));
    const double last = chart.LastClose();
    const struct {
        const char* name;
        double near;
        bool stop;
    } rows[] = {
        {"a buy below the market: a limit order", last - 5 * kTick, false},
        {"a buy above the market: a stop order", last + 5 * kTick, true},
    };
    for (const auto& row : rows) {
        chart.NewOrderLines();
        const double price = PlaceLine(chart, row.near, 10);
        QString said;
        const QString number = NewOrderNumber(chart, &said);
        ASSERT_FALSE(number.isEmpty()) << row.name << ": " << said.toStdString();
        const QString priceText = QString::number(qint64(price));
        EXPECT_TRUE(said.contains(QStringLiteral("side=buy qty=10 price=%1 %2kind=new")
                                      .arg(priceText, row.stop ? QStringLiteral("stop=%1 ").arg(priceText) : QString())))
            << row.name << ": " << said.toStdString();
        CANALDraw* line = AcceptedLine(chart, number);
        ASSERT_TRUE(line) << row.name << ": the line did not take its order's number";
        EXPECT_EQ(line->GetDataYValue(0), price) << row.name;
        EXPECT_EQ(Record(chart, line).nVolume, 10) << row.name;
        EXPECT_EQ(line->m_nFillStyle, row.stop ? 2 : 1) << row.name;
        EXPECT_FALSE(chart.Said().contains(QStringLiteral("FILL %1 ").arg(number))) << row.name << ": it rests";
        EXPECT_TRUE(WaitUntil([&] { return chart.Status() == QStringLiteral("order ") + number; }, 5000)) << row.name;
    }
    EXPECT_EQ(OrderLines(chart).size(), 2) << "one line an order";
}

// An accepted line filled in two parts: each fill shows on the line as a position with
// what is left open (its label reads as the position) and puts a trade mark on the newest
// bar; the last fill takes the line away and leaves the marks.
TEST(ChartOrderLines, AnAcceptedLineIsFilledWithATradeMarkAndGoesWhenNothingRemains)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    const auto [price, number, line] = PlaceAcceptedLine(chart, 3);
    ASSERT_TRUE(line);
    const COLORREF openColour = line->GetANALElmProperty(0).crColor;
    const COLORREF openBack = line->m_crBackColor;

    EXPECT_TRUE(DrawnLabel(chart, line).contains(QStringLiteral("[미체결]지정가매수/"))) << DrawnLabel(chart, line).toStdString();

    ASSERT_TRUE(FillAtTheDouble(chart, number, 4)) << chart.Said().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return TradeMarks(chart).size() == 1; }, 5000)) << "no trade mark";
    ASSERT_EQ(LineOfOrder(chart, number), line);
    EXPECT_EQ(Record(chart, line).nVolume, 6) << "what is left open";
    const QString filled = DrawnLabel(chart, line);
    EXPECT_TRUE(filled.contains(QStringLiteral("[미결제]매수/")) && !filled.contains(QStringLiteral("[미체결]")))
        << "the label reads as the position it holds: " << filled.toStdString();
    EXPECT_NE(line->GetANALElmProperty(0).crColor, openColour) << "a position's colour";
    EXPECT_NE(line->m_crBackColor, openBack) << "a position's label";
    EXPECT_FALSE(line->m_strOrderAcceptKey.isEmpty());
    // A filled line dragged out of the chart stays: a position is closed, not cancelled.
    chart.boxes.clear();
    const qsizetype cancels = chart.Said().count(QStringLiteral("kind=cancel"));
    DragOutOfTheChart(chart, price);
    ASSERT_TRUE(WaitUntil([&] { return ShownChartMessage(chart) != nullptr; }, 3000)) << "the refusal was not shown";
    EXPECT_EQ(ShownChartMessage(chart)->GetMessage(), QStringLiteral("[오류]체결이 완료된 주문은 청산만 가능합니다"));
    QTest::qWait(300);
    EXPECT_EQ(LineOfOrder(chart, number), line) << "the filled line stays";
    EXPECT_TRUE(Confirmations(chart.boxes).isEmpty()) << chart.boxes.join(u'|').toStdString();
    EXPECT_EQ(chart.Said().count(QStringLiteral("kind=cancel")), cancels) << "no cancellation sent";
    const CTradeItem mark = TradeMarks(chart).first();
    EXPECT_EQ(mark.nSide, 1) << "a buy";
    EXPECT_EQ(mark.dAmount, price);
    EXPECT_EQ(mark.nFlag, 4);
    EXPECT_EQ(mark.nIndex, chart.pane->GetPacketTotSize() - 1) << "on the newest bar";
    // Drawn under the bar.
    chart.pane->DrawBasicBlock(ENDataParsingType(0));
    EXPECT_EQ(chart.price->GetReplySignalCount(), 1);

    ASSERT_TRUE(FillAtTheDouble(chart, number, 6));
    EXPECT_TRUE(WaitUntil([&] { return LineOfOrder(chart, number) == nullptr; }, 5000)) << "filled whole, the line goes";
    // Each fill holds a position of its own, shown as its line.
    QList<int> held;
    for (CANALDraw* position : PositionLines(chart))
        held << Record(chart, position).nVolume;
    EXPECT_EQ(held, (QList<int>{4, 6}));
    ASSERT_EQ(TradeMarks(chart).size(), 2);
    EXPECT_EQ(TradeMarks(chart).last().nFlag, 6);
    // Its marks stay when the chart loads its bars again.
    chart.box->setCode(QStringLiteral("VIC"));
    const auto pages = [&] { return chart.Said().count(QStringLiteral("code=VIC period=4/1")); };
    const qsizetype before = pages();
    ASSERT_TRUE(WaitUntil([&] { return pages() > before && TradeMarks(chart).size() == 2 && chart.Rows() > 0; }, 15000))
        << "the marks did not come back with the bars";
}

// A line's cancellation, the Delete key on the selected line or the line dragged out of
// the chart, asks, reaches the double as a cancellation of its order and takes the line
// away, which the cancellation's notice keeps away; answered No, the line comes back.
TEST(ChartOrderLines, AnAcceptedLineCancelledGoesAndStaysWhenTheCancellationIsNotConfirmed)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    const AcceptedOrder first = PlaceAcceptedLine(chart, 4);
    const AcceptedOrder second = PlaceAcceptedLine(chart, 7);
    ASSERT_TRUE(first.line && second.line);
    const auto deleteKey = [&](const AcceptedOrder& order) {
        // A busy machine may take the click as the second half of a double click or draw the
        // chart anew in between: the user clicks the line again until it is the one selected.
        const auto selected = [&] {
            return chart.price->m_nSelTool == chart.price->m_arrTool.indexOf(LineOfOrder(chart, order.number));
        };
        for (int attempt = 0; attempt < 3 && (attempt == 0 || !selected()); ++attempt) {
            if (attempt > 0)
                QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(chart.widget, Qt::LeftButton, Qt::NoModifier, OnTheLine(chart, order.price));
        }
        EXPECT_TRUE(selected()) << "selected";
        QTest::keyClick(chart.widget, Qt::Key_Delete);
    };
    const auto dragOut = [&](const AcceptedOrder& order) { DragOutOfTheChart(chart, order.price); };
    const struct {
        const char* name;
        const AcceptedOrder& order;
        std::function<void(const AcceptedOrder&)> cancel;
        int answer;
    } rows[] = {
        {"the Delete key, not confirmed", first, deleteKey, IDNO},
        {"the Delete key", first, deleteKey, IDYES},
        {"dragged out of the chart", second, dragOut, IDYES},
    };
    for (const auto& row : rows) {
        chart.answer = row.answer;
        chart.boxes.clear();
        const auto notices = [&] { return chart.Said().count(QStringLiteral("PUSHED notice A")); };
        const qsizetype before = notices();
        row.cancel(row.order);
        const QStringList asked = Confirmations(chart.boxes);
        ASSERT_EQ(asked.size(), 1) << row.name << ": " << chart.boxes.join(u'|').toStdString();
        EXPECT_TRUE(asked[0].contains(QStringLiteral("Cancel order %1").arg(row.order.number))) << asked[0].toStdString();
        if (row.answer == IDNO) {
            EXPECT_TRUE(LineOfOrder(chart, row.order.number)) << row.name << ": not cancelled, the line is back";
            QTest::qWait(500);
            EXPECT_TRUE(chart.NewOrderLines().isEmpty()) << row.name;
            continue;
        }
        QString said;
        const QString cancelled = NewOrderNumber(chart, &said);
        EXPECT_TRUE(said.contains(QStringLiteral("kind=cancel"))) << row.name << ": " << said.toStdString();
        EXPECT_FALSE(cancelled.isEmpty()) << said.toStdString();
        EXPECT_TRUE(WaitUntil([&] { return notices() > before; }, 5000)) << row.name << ": the cancellation's notice";
        QTest::qWait(300);
        EXPECT_FALSE(LineOfOrder(chart, row.order.number)) << row.name << ": the cancelled order's line stays away";
    }
    EXPECT_TRUE(OrderLines(chart).isEmpty());
}

// An order the double refuses (a mistyped password) leaves no line, as does one the user
// does not confirm.
TEST(ChartOrderLines, ARefusedOrUnconfirmedOrderLeavesNoLine)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start(false, QStringLiteral("9999"))) << chart.Said().toStdString();
    chart.NewOrderLines();
    PlaceLine(chart, chart.LastClose() - 2 * kTick, 10);
    QString said;
    NewOrderNumber(chart, &said);
    EXPECT_TRUE(said.contains(QStringLiteral("REJECT wrong-password"))) << said.toStdString();
    EXPECT_TRUE(WaitUntil([&] { return chart.Status() == QStringLiteral("order Wrong password"); }, 5000));
    EXPECT_TRUE(WaitUntil([&] { return OrderLines(chart).isEmpty(); }, 5000)) << "no line for a refused order";

    chart.answer = IDNO;
    PlaceLine(chart, chart.LastClose() - 2 * kTick, 10);
    EXPECT_TRUE(OrderLines(chart).isEmpty()) << "no line for an order not sent";
}

// The line's dialog: "정정주문" with a new price and quantity modifies the order at the double
// (the line then follows the new order, whose fill it shows), "확인" moves the line to the
// price entered and sends nothing.
TEST(ChartOrderLines, TheDialogModifiesTheOrderOrMovesTheLineToThePriceEntered)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    // The market stands still: no trade moves the scale between finding the line and the
    // click on it.
    ASSERT_TRUE(chart.HoldMarketStill());
    const AcceptedOrder placed = PlaceAcceptedLine(chart, 6);
    ASSERT_TRUE(placed.line);
    const double price = placed.price;
    QString number = placed.number;
    CANALDraw* line = placed.line;

    const struct {
        const char* name;
        UINT button;
        double price;
        int quantity;
        bool modifies;
    } rows[] = {
        {"확인: the line stands at the price entered", order_dialog_ids::IDC_ORDER_OK, price - kTick, 10, false},
        {"정정주문: the order is modified", order_dialog_ids::IDC_ORDER_MODIFY, price - 2 * kTick, 8, true},
    };
    for (const auto& row : rows) {
        chart.boxes.clear();
        const QPoint on = OnTheLine(chart, line->GetDataYValue(0));
        bool opened = false;
        const auto watch = WhenTheDialogOpens(
            [&](CAnalysisOrderDlg& d) {
                Type(d, order_line_ids::IDC_PRICE, QString::number(qint64(row.price)));
                Type(d, order_line_ids::IDC_VOLUME, QString::number(row.quantity));
            },
            row.button, &opened);
        QTest::mousePress(chart.widget, Qt::LeftButton, Qt::NoModifier, on);
        QTest::mouseRelease(chart.widget, Qt::LeftButton, Qt::NoModifier, on);
        QTest::mouseDClick(chart.widget, Qt::LeftButton, Qt::NoModifier, on);
        QTest::mouseRelease(chart.widget, Qt::LeftButton, Qt::NoModifier, on);
        ASSERT_TRUE(opened) << row.name << ": the line's dialog did not open";
        if (!row.modifies) {
            EXPECT_EQ(LineOfOrder(chart, number), line) << row.name;
            EXPECT_EQ(line->GetDataYValue(0), row.price) << row.name;
            QTest::qWait(500);
            EXPECT_TRUE(chart.NewOrderLines().isEmpty()) << row.name << ": nothing sent";
            EXPECT_TRUE(Confirmations(chart.boxes).isEmpty()) << row.name;
            continue;
        }
        const QStringList asked = Confirmations(chart.boxes);
        ASSERT_EQ(asked.size(), 1) << chart.boxes.join(u'|').toStdString();
        EXPECT_TRUE(asked[0].contains(QStringLiteral("Modify order %1").arg(number))) << asked[0].toStdString();
        QString said;
        const QString modified = NewOrderNumber(chart, &said);
        EXPECT_TRUE(said.contains(QStringLiteral("qty=%1 price=%2 kind=amend").arg(row.quantity).arg(qint64(row.price))))
            << said.toStdString();
        ASSERT_FALSE(modified.isEmpty()) << said.toStdString();
        CANALDraw* followed = AcceptedLine(chart, modified);
        ASSERT_TRUE(followed) << row.name << ": the line did not take the new order's number";
        EXPECT_EQ(followed->GetDataYValue(0), row.price);
        EXPECT_EQ(OrderLines(chart).size(), 1) << "one line for the one order";
        // The new order's fill shows on it.
        ASSERT_TRUE(FillAtTheDouble(chart, modified, 3));
        EXPECT_TRUE(WaitUntil([&] { return Record(chart, followed).nVolume == 5; }, 5000)) << Record(chart, followed).nVolume;
        number = modified;
    }
}

// An order placed on the ladder (0206) of the item shows on the chart of the item as an
// accepted line at its price, and goes with its cancellation on the ladder.
TEST(ChartOrderLines, ALadderOrderIsAcceptedAsALineOnTheChartOfItsItem)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    LadderScreen ladder(&chart.terminal);
    ASSERT_TRUE(ladder.OpenScreen());
    CGridManBase* grid = ladder.Grid();
    const double price = grid->GetItemInfo()->m_dBuyPrice[2];
    ladder.NewOrderLines();
    ladder.DoubleClick(ladder.CellCentre(price, kBuyOrderKind));
    QStringList lines;
    ASSERT_TRUE(WaitUntil([&] { return !(lines += ladder.NewOrderLines()).isEmpty(); }, 15000)) << ladder.ServerText().toStdString();
    const QString number = LadderScreen::OrderNumberOf(lines.first());
    ASSERT_FALSE(number.isEmpty()) << lines.first().toStdString();

    CANALDraw* line = AcceptedLine(chart, number);
    ASSERT_TRUE(line) << "the ladder's order shows on the chart";
    EXPECT_EQ(line->GetDataYValue(0), price);
    EXPECT_EQ(Record(chart, line).nVolume, 10);

    ASSERT_TRUE(ladder.WaitForMarker(number, true));
    ladder.Drag(ladder.CellCentre(price, kBuyOrderKind), QPoint(-40, ladder.CellCentre(price, kBuyOrderKind).y()));
    EXPECT_TRUE(WaitUntil([&] { return OrderLines(chart).isEmpty(); }, 15000)) << "cancelled on the ladder, gone from the chart";
}

// Orders open before the chart opened (placed on the ladder 0206): once the password is typed
// the chart of their item shows each as an accepted line at its price with its quantity, one
// line an order; their later notices act on these lines: a fill shows as a position, the
// ladder's cancellation takes its line away.
TEST(ChartOrderLines, OrdersOpenBeforeTheChartOpensAreAcceptedLinesThatFollowTheirNotices)
{
    OrderChart chart;
    ASSERT_TRUE(chart.terminal.Start());
    LadderScreen ladder(&chart.terminal);
    ASSERT_TRUE(ladder.OpenScreen());
    struct Placed {
        double price = 0;
        QString number;
    };
    QList<Placed> placed;
    for (const int level : {2, 4}) {
        Placed order;
        order.price = ladder.Grid()->GetItemInfo()->m_dBuyPrice[level];
        ladder.NewOrderLines();
        ladder.DoubleClick(ladder.CellCentre(order.price, kBuyOrderKind));
        QStringList lines;
        ASSERT_TRUE(WaitUntil([&] { return !(lines += ladder.NewOrderLines()).isEmpty(); }, 15000))
            << ladder.ServerText().toStdString();
        order.number = LadderScreen::OrderNumberOf(lines.first());
        ASSERT_FALSE(order.number.isEmpty()) << lines.first().toStdString();
        ASSERT_TRUE(ladder.WaitForMarker(order.number, true));
        placed << order;
    }

    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    for (const Placed& order : std::as_const(placed)) {
        CANALDraw* line = AcceptedLine(chart, order.number);
        ASSERT_TRUE(line) << "order " << order.number.toStdString() << ", open before the chart, shows no line";
        EXPECT_EQ(line->GetDataYValue(0), order.price);
        EXPECT_EQ(Record(chart, line).nVolume, 10);
        EXPECT_EQ(line->m_nRightExtend, 1) << "a buy";
        EXPECT_TRUE(DrawnLabel(chart, line).contains(QStringLiteral("[미체결]지정가매수/"))) << DrawnLabel(chart, line).toStdString();
    }
    QTest::qWait(1000);
    EXPECT_EQ(OrderLines(chart).size(), 2) << "one line an order";

    // A fill of the first: its line shows the position, with its trade mark.
    const Placed& first = placed[0];
    ASSERT_TRUE(FillAtTheDouble(chart, first.number, 4)) << chart.Said().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return TradeMarks(chart).size() == 1; }, 5000)) << "no trade mark";
    CANALDraw* line = LineOfOrder(chart, first.number);
    ASSERT_TRUE(line);
    EXPECT_EQ(Record(chart, line).nVolume, 6) << "what is left open";
    EXPECT_FALSE(line->m_strOrderAcceptKey.isEmpty()) << "shown as a position";
    EXPECT_TRUE(DrawnLabel(chart, line).contains(QStringLiteral("[미결제]매수/"))) << DrawnLabel(chart, line).toStdString();

    // The second cancelled on the ladder: its line goes, the first's stays.
    const Placed& second = placed[1];
    const QPoint cell = ladder.CellCentre(second.price, kBuyOrderKind);
    ladder.Drag(cell, QPoint(-40, cell.y()));
    EXPECT_TRUE(WaitUntil([&] { return !LineOfOrder(chart, second.number); }, 15000))
        << "cancelled on the ladder, gone from the chart";
    EXPECT_EQ(LineOfOrder(chart, first.number), line);
}

// An order filled whole leaves a position line at its fill's price ("[미결제]매수", the fill's
// quantity). A double click on it opens "청산주문" with the fill's number, quantity and side;
// its "청산주문" asks, and a sell of the quantity reaches the double. The liquidation's fill
// closes the position: its line goes, while another fill's position stays.
TEST(ChartOrderLines, AFilledOrderIsAPositionLineThatItsLiquidationDialogCloses)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    ASSERT_TRUE(chart.HoldMarketStill());
    // Two orders filled whole: two positions, at their own prices.
    const AcceptedOrder kept = PlaceAcceptedLine(chart, 3);
    ASSERT_TRUE(kept.line);
    ASSERT_TRUE(FillAtTheDouble(chart, kept.number, 10)) << chart.Said().toStdString();
    const auto [price, number, line] = PlaceAcceptedLine(chart, 6);
    ASSERT_TRUE(line);
    ASSERT_TRUE(FillAtTheDouble(chart, number, 10)) << chart.Said().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return OrderLines(chart).size() == 2 && PositionLines(chart).size() == 2; }, 5000))
        << "not a position line for each fill: " << OrderLines(chart).size();
    CANALDraw* position = PositionLines(chart).last();
    const tagANALOrderInfo held = Record(chart, position);
    EXPECT_EQ(held.nVolume, 10);
    EXPECT_EQ(position->GetDataYValue(0), price) << "at the fill's price";
    EXPECT_TRUE(DrawnLabel(chart, position).contains(QStringLiteral("[미결제]매수/"))) << DrawnLabel(chart, position).toStdString();

    struct Shown {
        bool opened = false;
        QString caption, fill, quantity, side;
    } shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CAnalysisOrderPayoffDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch.stop();
        shown.opened = true;
        shown.caption = dialog->windowTitle();
        const auto text = [&](UINT id) {
            QWidget* item = dialog->GetDlgItem(id);
            if (auto* edit = qobject_cast<QLineEdit*>(item))
                return edit->text();
            return item ? item->property("text").toString() : QString();
        };
        shown.fill = text(order_payoff_ids::IDC_ACCEPT_KEY);
        shown.quantity = text(order_payoff_ids::IDC_VOLUME);
        shown.side = text(order_payoff_ids::IDC_SIDE);
        if (auto* liquidate = qobject_cast<QPushButton*>(dialog->GetDlgItem(order_dialog_ids::IDC_ORDER_OK)))
            QTest::mouseClick(liquidate, Qt::LeftButton);
        else
            dialog->OnOK();
    });
    watch.start(20);
    chart.boxes.clear();
    chart.NewOrderLines();
    // A busy machine may take the first click and the double click as two single clicks: the
    // user then double-clicks again.
    for (int attempt = 0; attempt < 3 && !shown.opened; ++attempt) {
        const QPoint on = OnTheLine(chart, price);
        QTest::mousePress(chart.widget, Qt::LeftButton, Qt::NoModifier, on);
        QTest::mouseRelease(chart.widget, Qt::LeftButton, Qt::NoModifier, on);
        QTest::mouseDClick(chart.widget, Qt::LeftButton, Qt::NoModifier, on);
        QTest::mouseRelease(chart.widget, Qt::LeftButton, Qt::NoModifier, on);
        WaitUntil([&] { return shown.opened; }, 1000);
    }
    ASSERT_TRUE(shown.opened) << "the position line opened no liquidation dialog";
    EXPECT_EQ(shown.caption, QStringLiteral("청산주문"));
    EXPECT_EQ(shown.fill, number) << "the fill's number";
    EXPECT_EQ(shown.quantity, QStringLiteral("10"));
    EXPECT_EQ(shown.side, QStringLiteral("매매구분 - 매수 (전매)"));

    const QStringList asked = Confirmations(chart.boxes);
    ASSERT_EQ(asked.size(), 1) << chart.boxes.join(u'|').toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("Close the position: Sell VIC"))) << asked[0].toStdString();
    QString said;
    const QString liquidation = NewOrderNumber(chart, &said);
    ASSERT_FALSE(liquidation.isEmpty()) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("side=sell qty=10"))) << said.toStdString();
    // The double fills the liquidation (at the market: the chart has no quote of the sell
    // side here), and the position's line goes with it.
    EXPECT_TRUE(WaitUntil([&] { return chart.Said().contains(QStringLiteral("FILL %1 qty=10").arg(liquidation)); }, 5000))
        << chart.Said().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return OrderLines(chart).size() == 1; }, 5000))
        << "the closed position's line (or the liquidation's) stays: " << OrderLines(chart).size();
    ASSERT_EQ(PositionLines(chart).size(), 1);
    EXPECT_EQ(Record(chart, PositionLines(chart).first()).strAcceptKey, kept.number) << "the other position stays";
}

// Orders placed from the chart of screen 0501 against the double: the screen gives the chart
// the ladder account and the typed password; a trend line whose price alert places an order
// sends it when a trade crosses it, and an order line is drawn at the price the chart box
// gives it and sends its order. Each order is asked about first and reaches the double.
#include "OrderChartSupport.h"

#include "ChartPaint/BlockChain.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// The paint events a widget got, nested ones too.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// A trend line whose alert places an order: the next trade across it sends host event 35
// with the item, the price, the quantity and the kind, the screen asks, and the order
// reaches the double.
TEST(ChartOrders, TrendLineAlertOrderReachesTheDouble)
{
    // On one-minute bars, every trade of VIC at the newest bar's time: the bar the lines end
    // on stays the newest.
    OrderChart chart;
    ASSERT_TRUE(chart.Start(true)) << chart.Said().toStdString();
    const int newest = chart.TradesJoinTheNewestBar();
    ASSERT_GE(newest, 0);
    const double last = chart.LastClose();
    ASSERT_GT(last, 0);

    // Two flat lines half a tick above and below the last trade: a limit buy of 10 when the
    // price crosses the upper one upwards, a limit sell of 10 when it crosses the lower one
    // downwards.
    const CRect area = chart.price->m_rcBlock;
    const struct {
        double value;
        int condition, orderKind;
        int y;
    } lines[] = {{last + 50, ANAL_ALERT_CROSS_UP, 0, area.top + area.Height() / 3},
                 {last - 50, ANAL_ALERT_CROSS_DOWN, 1, area.top + 2 * area.Height() / 3}};
    for (const auto& l : lines)
        ASSERT_GE(chart.ArmAlertLine(l.value, l.condition, l.orderKind, l.y, newest), 0);
    ASSERT_EQ(chart.price->m_arrTool.size(), 2);
    EXPECT_GT(chart.price->m_arrTool[0]->m_dValueInterval, 0.0) << "armed";

    // Trades until one crosses a line (the first that moves the price does).
    for (int i = 0; i < 10 && Confirmations(chart.boxes).isEmpty(); ++i)
        ASSERT_TRUE(chart.Move());
    // A busy machine may show the question after the last trade was taken.
    WaitUntil([&] { return !Confirmations(chart.boxes).isEmpty(); }, 10000);
    const std::optional<AlertOrder> order = TheOneAlertOrder(chart, last + 50, last - 50);
    ASSERT_TRUE(order);
    const QRegularExpressionMatch& match = order->match;
    const QStringList orders = {order->line};
    EXPECT_TRUE(orders[0].contains(QStringLiteral("account=000198765401")) || orders[0].contains(QStringLiteral("account=0001987654")))
        << orders[0].toStdString();
    EXPECT_FALSE(match.captured(4).startsWith(QStringLiteral("REJECT"))) << orders[0].toStdString();
    EXPECT_FALSE(orders[0].contains(QStringLiteral("1234"))) << "no password in the double's lines";
    EXPECT_TRUE(WaitUntil([&] { return chart.Status() == QStringLiteral("order ") + match.captured(4); }, 5000))
        << chart.Status().toStdString();
    // Fired once: the other line and the fired one place nothing more.
    for (int i = 0; i < 3; ++i)
        chart.Move();
    EXPECT_LE(Confirmations(chart.boxes).size(), 2);
    chart.Command(QStringLiteral("clock VIC off"));
}

// The question of a line's alert order held open in a real modal box while trades go on
// arriving at a price past the line: the chart draws each of them with the box open, and
// yet the screen asks once and the double gets one order. A resting buy that the double
// fills a share at a time gives trades at one known price.
TEST(ChartOrders, AnAlertAskedInAnOpenBoxWhileTradesArriveIsPlacedOnce)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start(true)) << chart.Said().toStdString();
    // VIC trades only when the test says so.
    ASSERT_TRUE(chart.HoldMarketStill());
    const int newest = chart.TradesJoinTheNewestBar();
    ASSERT_GE(newest, 0);
    const double last = chart.LastClose();
    ASSERT_GT(last, 0);

    // A buy of 10 three ticks below the market rests in the double's book.
    const double restingPrice = NearestStockTick(QStringLiteral("1"), last - 3 * StockTickSize(QStringLiteral("1"), last));
    const QPoint at(chart.price->m_rcBlock.left + chart.price->m_rcBlock.Width() / 2,
                    chart.pane->CalcYPos(0, restingPrice));
    ASSERT_DOUBLE_EQ(chart.PlaceOrderLine(at, 10), restingPrice);
    QStringList resting;
    ASSERT_TRUE(WaitUntil([&] { return !(resting += chart.NewOrderLines()).isEmpty(); }, 10000)) << chart.Said().toStdString();
    const QRegularExpressionMatch rest = OrderLineMatch(resting.value(0));
    ASSERT_TRUE(rest.hasMatch() && !rest.captured(4).startsWith(QStringLiteral("REJECT"))) << resting.join(u'\n').toStdString();
    const QString fill = QStringLiteral("fill %1 1").arg(rest.captured(4));
    // The screen takes input again once the relay has answered.
    ASSERT_TRUE(WaitUntil([&] { return chart.Status() == QStringLiteral("order ") + rest.captured(4); }, 5000))
        << chart.Status().toStdString();

    // A flat line between the market and the resting buy, drawn away from the order line: a
    // limit sell of 10 when the price crosses it downwards, which the first fill does.
    const double line = (last + restingPrice) / 2;
    const CRect& area = chart.price->m_rcBlock;
    const int high = area.top + area.Height() / 3, low = area.top + 2 * area.Height() / 3;
    const int y = std::abs(high - at.y()) > std::abs(low - at.y()) ? high : low;
    ASSERT_GE(chart.ArmAlertLine(line, ANAL_ALERT_CROSS_DOWN, 1, y, newest), 0);

    // The alert's question in a real box; every further trade at the resting price is drawn
    // while it is open, then the user says Yes. A question asked while the box is open gets
    // Yes at once, as a user who answers every box.
    PaintCounter window(chart.widget);
    const auto fills = [&] { return chart.Said().count(QStringLiteral("OK fill")); };
    int open = 0, drawnWhileOpen = 0;
    QStringList alertQuestions;
    const MessageBoxHook instant = SetMessageBoxHook(nullptr);
    SetMessageBoxHook([&](QWidget* parent, const QString& text, const QString& caption, UINT type) {
        chart.boxes << text;
        if (!text.contains(QStringLiteral("(from a price alert)")))
            return instant(parent, text, caption, type);
        alertQuestions << text;
        if (open > 0)
            return IDYES;
        ++open;
        QPointer<QMessageBox> box = CreateMessageBox(parent, text, caption, type);
        QTimer::singleShot(0, box, [&, box] {
            for (int i = 0; i < 3; ++i) {
                const qsizetype done = fills();
                const double volume = chart.NewestVolume();
                const int paints = window.count;
                chart.Command(fill);
                if (WaitUntil([&] { return fills() > done && chart.NewestVolume() > volume && window.count > paints; },
                              5000)
                    && chart.LastClose() == restingPrice)
                    ++drawnWhileOpen;
            }
            if (box)
                box->button(QMessageBox::Yes)->click();
        });
        box->exec();
        const int answer = MessageBoxAnswer(box);
        delete box;
        --open;
        return answer;
    });
    const qsizetype done = fills();
    chart.Command(fill);
    EXPECT_TRUE(WaitUntil([&] { return fills() > done && !alertQuestions.isEmpty() && open == 0; }, 30000))
        << chart.Said().toStdString();
    EXPECT_EQ(drawnWhileOpen, 3) << "the chart drew the trades past the line while the question was open";

    QStringList orders;
    ASSERT_TRUE(WaitUntil([&] { return !(orders += chart.NewOrderLines()).isEmpty(); }, 10000)) << chart.Said().toStdString();
    // Two more trades past the line after the answer: the line fired once.
    for (int i = 0; i < 2; ++i) {
        const qsizetype before = fills();
        const int paints = window.count;
        chart.Command(fill);
        WaitUntil([&] { return fills() > before && window.count > paints; }, 5000);
    }
    QTest::qWait(300);
    orders += chart.NewOrderLines();
    SetMessageBoxHook(instant);
    EXPECT_EQ(alertQuestions.size(), 1) << alertQuestions.join(u'|').toStdString();
    ASSERT_EQ(orders.size(), 1) << orders.join(u'\n').toStdString();
    const QRegularExpressionMatch match = OrderLineMatch(orders[0]);
    ASSERT_TRUE(match.hasMatch()) << orders[0].toStdString();
    EXPECT_EQ(match.captured(1), QStringLiteral("sell"));
    EXPECT_DOUBLE_EQ(match.captured(3).toDouble(), NearestStockTick(QStringLiteral("1"), line));
    chart.Command(QStringLiteral("clock VIC off"));
}

// An order line placed with the screen's order-line button: the box gives it the clicked
// price on VIC's tick grid, the line is drawn there, and after the order dialog and the
// screen's question its order reaches the double. A No sends nothing.
TEST(ChartOrders, OrderLineAtTheBoxPriceReachesTheDouble)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    const CRect area = chart.price->m_rcBlock;

    for (const int answer : {IDNO, IDYES}) {
        chart.answer = answer;
        chart.boxes.clear();
        const QPoint at(area.left + area.Width() / 2, area.top + area.Height() / (answer == IDNO ? 3 : 2));
        const double clicked = chart.pane->CalcYVal(CPoint(at.x(), at.y()), 0);
        const double expected = NearestStockTick(QStringLiteral("1"), clicked);
        const int before = int(chart.price->m_arrTool.size());
        const double dialogPrice = chart.PlaceOrderLine(at, 10);
        ASSERT_GT(dialogPrice, 0) << "the order dialog did not open";
        EXPECT_DOUBLE_EQ(dialogPrice, expected) << "the dialog opens at the box's price";
        const QStringList asked = Confirmations(chart.boxes);
        ASSERT_EQ(asked.size(), 1) << chart.boxes.join(u'|').toStdString();
        EXPECT_TRUE(asked[0].contains(QStringLiteral("Buy VIC")) && asked[0].contains(QStringLiteral(": 10 @ ")))
            << asked[0].toStdString();
        if (answer == IDNO) {
            // No sends nothing, and leaves no line for an order that is not there.
            EXPECT_TRUE(WaitUntil([&] { return int(chart.price->m_arrTool.size()) == before; }, 3000));
            QTest::qWait(800);
            EXPECT_TRUE(chart.NewOrderLines().isEmpty()) << "No sends nothing";
            continue;
        }
        ASSERT_EQ(int(chart.price->m_arrTool.size()), before + 1);
        const CANALDraw* orderLine = chart.price->m_arrTool.last();
        EXPECT_EQ(orderLine->m_eANALToolType, ANAL_TOOL_ORDER_LINE);
        EXPECT_DOUBLE_EQ(orderLine->GetDataYValue(0), expected);
        chart.pane->DrawBasicBlock(ENDataParsingType(0));
        EXPECT_NEAR(orderLine->GetDataPoint(0).y, chart.pane->CalcYPos(0, expected), 1) << "drawn at that price";
        QStringList orders;
        ASSERT_TRUE(WaitUntil([&] { return !(orders += chart.NewOrderLines()).isEmpty(); }, 10000))
            << chart.Said().toStdString();
        ASSERT_EQ(orders.size(), 1);
        const QRegularExpressionMatch match = OrderLineMatch(orders[0]);
        ASSERT_TRUE(match.hasMatch()) << orders[0].toStdString();
        EXPECT_EQ(match.captured(1), QStringLiteral("buy"));
        EXPECT_EQ(match.captured(2), QStringLiteral("10"));
        EXPECT_DOUBLE_EQ(match.captured(3).toDouble(), expected);
        EXPECT_FALSE(match.captured(4).startsWith(QStringLiteral("REJECT"))) << orders[0].toStdString();
    }
}

// With a thousand bars and more in view the chart draws a tick on the fast path: only the
// newest bar, the price title and the value axis' floating last-price label, which follows
// the trade to its price. Day bars take a trade as the session's only while the market is
// open by the computer's clock: the installation's market opens at midnight here, so that
// the test does not depend on the hour it runs at.
TEST(ChartLastPrice, TheAxisLabelFollowsATickOnAThousandBars)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    const QString times = QStringLiteral("Data/Chart/MarketOpentime.dat");
    QByteArray text = FileText(chart.terminal.sample.install.path(times));
    ASSERT_TRUE(text.contains("NormalOpenTime=90000"));
    ASSERT_TRUE(chart.terminal.sample.install.writeFile(times, text.replace("NormalOpenTime=90000", "NormalOpenTime=0")));
    // The item asked for anew reads the session's times with its bars.
    const auto pages = [&] { return chart.Said().count(QStringLiteral("code=VIC period=4/1")); };
    const qsizetype before = pages();
    chart.box->setCode(QStringLiteral("VIC"));
    ASSERT_TRUE(WaitUntil([&] { return pages() > before && chart.Rows() >= 300; }, 15000)) << chart.Said().toStdString();
    // Older days as the user asks for them, until the chart holds 1,500 bars.
    for (int page = 0; page < 8 && chart.Rows() < 1500; ++page) {
        const int rows = chart.Rows();
        ::PostMessage(chart.box->m_hWnd, WM_CHART_HOST_NOTIFY, 48, 0);
        ASSERT_TRUE(WaitUntil([&] { return chart.Rows() > rows; }, 15000)) << chart.Said().toStdString();
    }
    ASSERT_GE(chart.Rows(), 1500);
    // All of them in view (the numeric-pad "*" of the chart window).
    ::SendMessage(WindowFromObject(chart.widget), WM_CHART_ZOOM, 0, 1);
    QApplication::processEvents();
    ASSERT_GE(chart.pane->GetPacketViewSize(), 1000);

    const CYLayer* axis = chart.price->m_pRightYLayer;
    ASSERT_TRUE(axis && axis->m_pLabelWnds[0]);
    // After a trade the label stands at the newest price once the chart has drawn it (a
    // trade may come before the drawing of the one before it, a full redraw takes the label
    // away until the next fast one).
    const auto labelAtNewest = [&](QString& shown) {
        const CMouseWnd& label = *axis->m_pLabelWnds[0];
        const CRect box = label.GetDrawnRect();
        const double last = chart.LastClose();
        shown = label.GetLabelText().section(QLatin1Char('@'), 0, 0);
        return !box.IsRectEmpty() && shown == QLocale(QLocale::English).toString(qint64(last))
               && std::abs((box.top + box.bottom) / 2 - chart.pane->CalcYPos(0, last)) <= 2;
    };
    QStringList seen;
    for (int i = 0; i < 16 && seen.size() < 2; ++i) {
        ASSERT_TRUE(chart.Move());
        QString shown;
        if (WaitUntil([&] { return labelAtNewest(shown); }, 1500) && !seen.contains(shown))
            seen << shown;
    }
    EXPECT_EQ(seen.size(), 2) << "two trades at two prices, the label at each";
}

namespace {

CShellChildFrame* ScreenHolding(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* screen = dynamic_cast<CShellChildFrame*>(w))
            return screen;
    return nullptr;
}

// A click of the armed drawing tool in the price block.
void PlaceWithClick(ChartScreen& s, int kind, QPoint at)
{
    s.pane->SetANALContinue(0);
    s.pane->SetANALToolType(kind);
    s.pane->SetANALNewDraw(1);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
}

QStringList SymbolFields(const tagANALSymbolInfo& s)
{
    return {QString::number(s.nSymbolIndex), QString::number(s.crTextColor), QString::number(s.crBackColor),
            QString::number(s.nFillBack), s.font.strFontName, QString::number(s.font.nFontSize),
            QString::number(s.points.dXValue[0]), QString::number(s.points.dYValue[0])};
}

QStringList SignalFields(const tagANALSignalInfo& s)
{
    return {QString::number(s.bDateTime), QString::number(s.bOrderPos), QString::number(s.nOrderType),
            QString::number(s.bValueLine), QString::number(s.bOrderEvent), QString::number(s.bNowXPos),
            QString::number(s.nSignalType), QString::number(s.nSignalStyle), QString::number(s.nSignalWidth),
            QString::number(s.crSignalColor), QString::number(s.crTextColor), s.strLabel,
            QString::number(s.points.dXValue[0])};
}

} // namespace

// A symbol and a trade signal, each set in its dialog, come back as they were when the chart
// screen closes and opens again.
TEST(ChartDrawings, SymbolAndSignalAreBackAfterTheScreenReopens)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const CRect& r = price->m_rcBlock;

    // A symbol, then its settings as its dialog applies them to the selected symbol.
    PlaceWithClick(s, ANAL_TOOL_SYMBOL, QPoint(r.left + r.Width() / 3, r.top + r.Height() / 3));
    ASSERT_EQ(price->m_arrTool.size(), 1);
    std::unique_ptr<tagANALSymbolInfo> symbol = s.pane->GetANALSymbolInfo(0, 0);
    ASSERT_TRUE(symbol);
    symbol->nSymbolIndex = 17;
    symbol->crTextColor = 0x3366CC;
    symbol->crBackColor = 0xEEDDCC;
    symbol->nFillBack = 1;
    price->m_nSelTool = 0;
    ::SendMessage(s.chartWnd, WM_CHART_ANAL_SYMBOL_APPLY, 0, reinterpret_cast<LPARAM>(symbol.get()));
    const std::unique_ptr<tagANALSymbolInfo> placed = s.pane->GetANALSymbolInfo(0, 0);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->nSymbolIndex, 17) << "the dialog's symbol applied";

    // A trade signal, then its dialog's settings.
    PlaceWithClick(s, ANAL_TOOL_SIGNAL, QPoint(r.left + r.Width() / 2, r.top + r.Height() / 2));
    ASSERT_EQ(price->m_arrTool.size(), 2);
    tagANALSignalInfo signal = s.pane->GetANALSignalInfo(0, 1);
    signal.bDateTime = 0;
    signal.bOrderPos = 1;
    signal.nOrderType = 2;
    signal.bValueLine = 1;
    signal.bNowXPos = 0;
    signal.nSignalType = 3;
    signal.nSignalStyle = 2;
    signal.nSignalWidth = 3;
    signal.crSignalColor = 0x008800;
    signal.strLabel = QStringLiteral("Sell");
    price->m_nSelTool = 1;
    ::SendMessage(s.chartWnd, WM_CHART_ANAL_SIGNAL_APPLY, 0, reinterpret_cast<LPARAM>(&signal));
    const QStringList symbolBefore = SymbolFields(*s.pane->GetANALSymbolInfo(0, 0));
    const QStringList signalBefore = SignalFields(s.pane->GetANALSignalInfo(0, 1));
    ASSERT_EQ(signalBefore.value(11), QStringLiteral("Sell")) << "the dialog's settings applied";

    QPointer<CShellChildFrame> screen(ScreenHolding(s.control->GetCtrlWindow()));
    ASSERT_TRUE(screen);
    screen->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 10000)) << "the chart screen did not close";

    ChartScreen again;
    OpenChartScreen(terminal, again, QStringLiteral("0501"), QStringLiteral("Chart"), false);
    if (HasFatalFailure())
        return;
    CDrawBlock* reopened = again.pane->GetDrawBlock(0);
    ASSERT_TRUE(reopened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reopened->m_arrTool.size() == 2; }, 10000)) << "the drawings did not come back";
    const std::unique_ptr<tagANALSymbolInfo> symbolAfter = again.pane->GetANALSymbolInfo(0, 0);
    ASSERT_TRUE(symbolAfter);
    EXPECT_EQ(SymbolFields(*symbolAfter), symbolBefore);
    EXPECT_EQ(SignalFields(again.pane->GetANALSignalInfo(0, 1)), signalBefore);
}

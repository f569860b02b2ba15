// Orders placed from the chart of screen 0501 against the double: the screen gives the chart
// the ladder account and the typed password; a trend line whose price alert places an order
// sends it when a trade crosses it, and an order line is drawn at the price the chart box
// gives it and sends its order. Each order is asked about first and reaches the double.
#include "OrderChartSupport.h"

// A trend line whose alert places an order: the next trade across it sends host event 35
// with the item, the price, the quantity and the kind, the screen asks, and the order
// reaches the double.
TEST(ChartOrders, TrendLineAlertOrderReachesTheDouble)
{
    // On one-minute bars, every trade of VIC at the newest bar's time: the bar the lines end
    // on stays the newest.
    OrderChart chart;
    ASSERT_TRUE(chart.Start(true)) << chart.Said().toStdString();
    ASSERT_TRUE(chart.Move()) << "a first trade, which may open a bar";
    const qint64 newestBar = qint64(chart.Newest());
    // A bar is stamped with the end of its minute: its trades lie in the seconds before.
    const QTime inBar = MomentOf(double(newestBar)).time().addSecs(-1);
    chart.Command(QStringLiteral("clock VIC %1 0").arg(inBar.toString(QStringLiteral("HHmmss"))));
    ASSERT_TRUE(chart.Move()) << "the next trade gives the chart its previous close";
    ASSERT_EQ(qint64(chart.Newest()), newestBar) << "the trades joined the newest bar";
    const double last = chart.LastClose();
    ASSERT_GT(last, 0);
    const int newest = chart.pane->GetPacketTotSize() - 1;

    // Two flat lines half a tick above and below the last trade, drawn with the mouse and
    // armed as the line's dialog arms them: a limit buy of 10 when the price crosses the
    // upper one upwards, a limit sell of 10 when it crosses the lower one downwards.
    const CRect area = chart.price->m_rcBlock;
    const struct {
        double value;
        int condition, orderKind;
        int y;
    } lines[] = {{last + 50, ANAL_ALERT_CROSS_UP, 0, area.top + area.Height() / 3},
                 {last - 50, ANAL_ALERT_CROSS_DOWN, 1, area.top + 2 * area.Height() / 3}};
    for (const auto& l : lines) {
        chart.pane->SetANALContinue(0);
        chart.pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
        chart.pane->SetANALNewDraw(1);
        const QPoint from(area.left + area.Width() / 4, l.y);
        const QPoint to(area.left + 3 * area.Width() / 4, l.y);
        QTest::mousePress(chart.widget, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(chart.widget, to);
        QTest::mouseRelease(chart.widget, Qt::LeftButton, Qt::NoModifier, to);
        const int tool = int(chart.price->m_arrTool.size()) - 1;
        ASSERT_GE(tool, 0);
        tagANALNPointInfo record = chart.pane->GetANALNPointInfo(0, tool);
        ASSERT_EQ(record.nKind, ANAL_TOOL_TREND_LINE);
        record.points.nXIndex[1] = newest;
        record.points.dYValue[0] = record.points.dYValue[1] = l.value;
        record.alert.bOrderPos = BYTE(l.condition);
        record.alert.nOrderType = l.orderKind;
        record.alert.nOrderValue = 10;
        record.alert.bOrderEvent = 2; // an order, not a message
        chart.price->m_nSelTool = tool;
        ::SendMessage(WindowFromObject(chart.widget), WM_CHART_ANAL_NPOINT_APPLY, 0, reinterpret_cast<LPARAM>(&record));
    }
    ASSERT_EQ(chart.price->m_arrTool.size(), 2);
    EXPECT_GT(chart.price->m_arrTool[0]->m_dValueInterval, 0.0) << "armed";

    // Trades until one crosses a line (the first that moves the price does).
    for (int i = 0; i < 10 && Confirmations(chart.boxes).isEmpty(); ++i)
        ASSERT_TRUE(chart.Move());
    const QStringList asked = Confirmations(chart.boxes);
    ASSERT_EQ(asked.size(), 1) << chart.boxes.join(u'|').toStdString();
    const bool buy = asked[0].contains(QStringLiteral("Buy VIC"));
    const double line = buy ? last + 50 : last - 50;
    const double expectedPrice = NearestStockTick(QStringLiteral("1"), line);
    EXPECT_TRUE(asked[0].contains(QStringLiteral(": 10 @ %1 (from a price alert)").arg(QLocale(QLocale::English).toString(qint64(expectedPrice)))))
        << asked[0].toStdString();

    QStringList orders;
    ASSERT_TRUE(WaitUntil([&] { return !(orders += chart.NewOrderLines()).isEmpty(); }, 10000)) << chart.Said().toStdString();
    ASSERT_EQ(orders.size(), 1) << orders.join(u'\n').toStdString();
    const QRegularExpressionMatch match = OrderLineMatch(orders[0]);
    ASSERT_TRUE(match.hasMatch()) << orders[0].toStdString();
    EXPECT_EQ(match.captured(1), buy ? QStringLiteral("buy") : QStringLiteral("sell"));
    EXPECT_EQ(match.captured(2), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(match.captured(3).toDouble(), expectedPrice);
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

// An order line placed with the screen's order-line button: the box gives it the clicked
// price on VIC's tick grid, the line is drawn there, and after the order dialog and the
// screen's question its order reaches the double. A No sends nothing.
TEST(ChartOrders, OrderLineAtTheBoxPriceReachesTheDouble)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start()) << chart.Said().toStdString();
    CCtrlBase* button = chart.form->FindControl(QStringLiteral("addOrderLine"));
    ASSERT_TRUE(button && button->GetCtrlWindow());
    const CRect area = chart.price->m_rcBlock;

    for (const int answer : {IDNO, IDYES}) {
        chart.answer = answer;
        chart.boxes.clear();
        QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton);
        ASSERT_EQ(chart.pane->GetANALToolType(), ANAL_TOOL_ORDER_LINE) << "the button arms the order line";
        const QPoint at(area.left + area.Width() / 2, area.top + area.Height() / (answer == IDNO ? 3 : 2));
        const double clicked = chart.pane->CalcYVal(CPoint(at.x(), at.y()), 0);
        const double expected = NearestStockTick(QStringLiteral("1"), clicked);
        double dialogPrice = 0;
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<CAnalysisOrderDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            dialogPrice = dialog->m_ANALOrderInfo.dPrice;
            if (auto* volume = qobject_cast<QLineEdit*>(dialog->GetDlgItem(order_line_ids::IDC_VOLUME)))
                volume->setText(QStringLiteral("10"));
            dialog->OnOK();
        });
        const int before = int(chart.price->m_arrTool.size());
        QTest::mouseClick(chart.widget, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_TRUE(opened) << "the order dialog did not open";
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

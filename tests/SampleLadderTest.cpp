// The quote ladder of the sample, end to end: screen 0206 opened from its menu in the
// terminal, the LinkManager between it and the trading-server double. The ladder shows the
// double's depth at the rows of its prices and follows the pushes; orders placed on it are
// confirmed by the screen's script, reach the double once, come back as notices and markers,
// fill, cancel and are refused as the double decides; short keys cancel and centre, and a
// right-button drag cancels the orders the screen chooses.
#include "LadderScreenSupport.h"

#include "FormControls/StdCheckBoxCtrl.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/MapHogaRow.h"
#include "LadderGrid/ShowerBase.h"
#include "LadderOrder/HogaOrderWrapper.h"
#include "LadderOrder/LadderOrderBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "SampleTickers.h"
#include "ScreenShell/OrderTicker.h"
#include "ScreenShell/ShellChildFrame.h"
#include "platform/MessageBox.h"

#include <QCursor>
#include <QLocale>
#include <QFile>
#include <QStringDecoder>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QTest>

#include <functional>
#include <vector>

namespace {

constexpr int kSellVolumeKind = 15;
constexpr int kBuyVolumeKind = 16;

QString MarkerText(CGridManBase* grid, const QString& number)
{
    const CShowerBase* marker = grid->GetShowerMan()->FindMarker(number, 1);
    if (!marker)
        return QStringLiteral("\nno marker for ") + number;
    QStringList counters;
    for (int i = 0; i < 6; ++i)
        counters << QString::number(marker->GetCounter(i));
    return QStringLiteral("\nmarker counters ") + counters.join(u' ');
}

QString Digits(QString text)
{
    return text.remove(QLatin1Char(',')).trimmed();
}

// The quantities of the book's ask levels, then of its bid levels.
std::vector<double> LevelQuantities(const SItemInfo& item)
{
    std::vector<double> quantities(item.m_dSellQty, item.m_dSellQty + SItemInfo::LEVELS);
    quantities.insert(quantities.end(), item.m_dBuyQty, item.m_dBuyQty + SItemInfo::LEVELS);
    return quantities;
}

TEST(SampleLadder, TheDepthStandsAtItsPriceRowsAndMovesWithTheDoublesPushes)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    const SItemInfo* item = grid->GetItemInfo();
    const auto depthShown = [&] {
        for (int i = 0; i < grid->GetDepth(); ++i) {
            if (Digits(screen.CellText(item->m_dSellPrice[i], kSellVolumeKind)) != QString::number(qint64(item->m_dSellQty[i]))
                || Digits(screen.CellText(item->m_dBuyPrice[i], kBuyVolumeKind))
                       != QString::number(qint64(item->m_dBuyQty[i])))
                return false;
        }
        return true;
    };
    EXPECT_GT(grid->GetDepth(), 0);
    EXPECT_TRUE(WaitUntil(depthShown, 5000)) << "best ask " << item->m_dSellPrice[0] << " shows "
                                             << screen.CellText(item->m_dSellPrice[0], kSellVolumeKind).toStdString();
    const QString requests = screen.ServerText();
    EXPECT_TRUE(requests.contains(QStringLiteral("tr=301010"))) << requests.toStdString();

    // The double's pushes move the book; the ladder's rows follow.
    const std::vector<double> before = LevelQuantities(*item);
    EXPECT_TRUE(WaitUntil([&] { return LevelQuantities(*item) != before; }, 20000)) << screen.ServerText().toStdString();
    EXPECT_TRUE(WaitUntil(depthShown, 5000));
}

TEST(SampleLadder, AnOrderIsAskedForSentOnceMarkedAndCancelledByADragOut)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    const double price = grid->GetItemInfo()->m_dBuyPrice[2];
    const QPoint cell = screen.CellCentre(price, kBuyOrderKind);
    ASSERT_GE(cell.x(), 0);
    screen.NewOrderLines();

    // No: nothing goes out.
    screen.answer = IDNO;
    screen.DoubleClick(cell);
    ASSERT_TRUE(WaitUntil([&] { return !screen.boxes.isEmpty(); }));
    // The confirmation says the side, the code with its name, the quantity and the price.
    const QString line = QStringLiteral("Buy VIC (Vingroup): 10 @ ") + QLocale(QLocale::English).toString(qint64(price));
    EXPECT_TRUE(screen.boxes.first().contains(line)) << screen.boxes.first().toStdString() << "\n" << line.toStdString();
    QTest::qWait(1000);
    EXPECT_TRUE(screen.NewOrderLines().isEmpty());

    // Yes: exactly one order, its number back as event 300, its marker on the row.
    screen.answer = IDYES;
    screen.boxes.clear();
    screen.DoubleClick(cell);
    QStringList lines;
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
        << screen.ServerText().toStdString();
    QTest::qWait(500);
    lines += screen.NewOrderLines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("code=VIC")) && lines[0].contains(QStringLiteral("side=buy"))
                && lines[0].contains(QStringLiteral("qty=10")) && lines[0].contains(QStringLiteral("kind=new")))
        << lines[0].toStdString();
    const QString number = LadderScreen::OrderNumberOf(lines[0]);
    ASSERT_FALSE(number.isEmpty()) << lines[0].toStdString();
    EXPECT_TRUE(WaitUntil([&] { return screen.Status().contains(number.right(5)); })) << screen.Status().toStdString();
    ASSERT_TRUE(screen.WaitForMarker(number, true)) << screen.ServerText().toStdString();
    EXPECT_EQ(grid->GetShowerMan()->FindMarker(number, 1)->GetCell(),
              grid->GetCellAt(2, grid->GetMapHogaRow()->RowOfPrice(price), grid->GetColIndex(kBuyOrderKind)));

    // Dragging the order out of the ladder cancels it: one cancellation, then no marker.
    screen.Drag(screen.CellCentre(price, kBuyOrderKind), QPoint(-40, cell.y()));
    lines.clear();
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
        << screen.ServerText().toStdString();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("kind=cancel"))) << lines[0].toStdString();
    EXPECT_TRUE(screen.WaitForMarker(number, false));
}

// Market buy: the screen's script queues one order and sends the queue; it is asked for as a
// click's orders and reaches the double once, at the market. The script's record names no
// bank; an order the grid builds from a click carries the account's bank.
TEST(SampleLadder, TheMarketBuyButtonSendsOneScriptOrderAndOrdersCarryTheAccountsBank)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    screen.NewOrderLines();
    CCtrlBase* marketBuy = screen.form->FindControl(QStringLiteral("marketBuy"));
    ASSERT_TRUE(marketBuy && marketBuy->GetCtrlWindow());

    // No: the queue is dropped, nothing goes out, and a later Yes sends one order, not two.
    screen.answer = IDNO;
    QTest::mouseClick(marketBuy->GetCtrlWindow(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !screen.boxes.isEmpty(); }));
    EXPECT_TRUE(screen.boxes.first().contains(QStringLiteral("Buy VIC (Vingroup): 10 @")))
        << screen.boxes.first().toStdString();
    QTest::qWait(500);
    EXPECT_TRUE(screen.NewOrderLines().isEmpty());

    screen.answer = IDYES;
    QTest::mouseClick(marketBuy->GetCtrlWindow(), Qt::LeftButton);
    QStringList lines;
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
        << screen.ServerText().toStdString();
    QTest::qWait(500);
    lines += screen.NewOrderLines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    for (const char* part : {"account=000198765401", "code=VIC", "side=buy", "qty=10", "price=market kind=new"})
        EXPECT_TRUE(lines[0].contains(QLatin1String(part))) << part << " in " << lines[0].toStdString();

    const QString number = LadderScreen::OrderNumberOf(lines[0]);
    ASSERT_TRUE(WaitUntil([&] { return screen.Status() == QStringLiteral("order ") + number; })) << screen.Status().toStdString();

    // A clicked order carries the bank the screen set for the account.
    const double price = screen.Grid()->GetItemInfo()->m_dBuyPrice[4];
    screen.DoubleClick(screen.CellCentre(price, kBuyOrderKind));
    lines.clear();
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
        << screen.ServerText().toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral(" bank=970/0011004455 "))) << lines[0].toStdString();
}

// Night: the ladder's stock orders name the night session's TR from then on, the clicked
// ones and the script's alike (the routing the ladder gives "dsOrder" with each order).
TEST(SampleLadder, TheNightButtonRoutesTheLaddersStockOrdersByTheNightTr)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    IDataSource* orders = screen.wrapper->GetLadder()->GetDsOrder();
    ASSERT_TRUE(orders);
    const auto routing = [orders] {
        const void* text = orders->GetDSData(QStringLiteral("routing"));
        return text ? QString::fromUtf16(static_cast<const char16_t*>(text)) : QString();
    };
    const struct {
        const char* how;
        std::function<void()> act;
    } sends[] = {
        {"click", [&] { screen.DoubleClick(screen.CellCentre(screen.Grid()->GetItemInfo()->m_dBuyPrice[4], kBuyOrderKind)); }},
        {"script", [&] { QTest::mouseClick(screen.form->FindControl(QStringLiteral("marketBuy"))->GetCtrlWindow(), Qt::LeftButton); }},
    };
    const auto sendEach = [&](const QString& tr) {
        for (const auto& send : sends) {
            SCOPED_TRACE(send.how);
            send.act();
            QStringList lines;
            ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
                << screen.ServerText().toStdString();
            EXPECT_EQ(routing(), tr);
            // The double receives the order under the TR the ladder set.
            EXPECT_TRUE(lines[0].contains(QStringLiteral(" tr=") + tr + QLatin1Char(' '))) << lines[0].toStdString();
            // The relay's answer is in before the next order.
            const QString number = LadderScreen::OrderNumberOf(lines[0]);
            ASSERT_TRUE(WaitUntil([&] { return screen.Status() == QStringLiteral("order ") + number; }))
                << screen.Status().toStdString() << " / " << lines[0].toStdString();
        }
    };
    sendEach(QStringLiteral("DSBB000801"));

    CCtrlBase* night = screen.form->FindControl(QStringLiteral("night"));
    ASSERT_TRUE(night && night->GetCtrlWindow());
    QTest::mouseClick(night->GetCtrlWindow(), Qt::LeftButton);
    EXPECT_EQ(screen.Status(), QStringLiteral("night session"));
    sendEach(QStringLiteral("DSBB000803"));
}

// TP/SL: while take-profit/stop-loss entry is on, a click's order carries the legs of the
// ladder's order kind, which this ladder does not send: the trader is told so in a box after
// the confirmation, and nothing reaches the double. Turned off, the same click sends.
TEST(SampleLadder, TakeProfitStopLossOrdersAreRefusedWithABoxUntilTheEntryIsTurnedOff)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    CCtrlBase* tpsl = screen.form->FindControl(QStringLiteral("tpsl"));
    ASSERT_TRUE(tpsl && tpsl->GetCtrlWindow());
    const double price = grid->GetItemInfo()->m_dBuyPrice[3];
    screen.NewOrderLines();

    QTest::mouseClick(tpsl->GetCtrlWindow(), Qt::LeftButton);
    EXPECT_EQ(screen.Status(), QStringLiteral("take-profit/stop-loss on"));
    EXPECT_EQ(grid->GetCondEntryMode(), 1);
    screen.boxes.clear();
    screen.DoubleClick(screen.CellCentre(price, kBuyOrderKind));
    ASSERT_TRUE(WaitUntil([&] { return screen.boxes.size() >= 2; }, 5000)) << screen.boxes.join(u'\n').toStdString();
    EXPECT_TRUE(screen.boxes.last().contains(QStringLiteral("an order with take-profit/stop-loss legs")))
        << screen.boxes.last().toStdString();
    QTest::qWait(1000);
    EXPECT_TRUE(screen.NewOrderLines().isEmpty());

    QTest::mouseClick(tpsl->GetCtrlWindow(), Qt::LeftButton);
    EXPECT_EQ(screen.Status(), QStringLiteral("take-profit/stop-loss off"));
    screen.boxes.clear();
    screen.DoubleClick(screen.CellCentre(price, kBuyOrderKind));
    QStringList lines;
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
        << screen.ServerText().toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("side=buy")) && lines[0].contains(QStringLiteral("kind=new")))
        << lines[0].toStdString();
    EXPECT_EQ(screen.boxes.size(), 1) << "only the confirmation: " << screen.boxes.join(u'\n').toStdString();
}

TEST(SampleLadder, TheSettingsDialogAppliesWhatItReturnsAndTheScreenKeepsItForNextTime)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    ASSERT_EQ(grid->GetOption(21), 0) << "one-click orders start off";
    // The dialog runs modally from the button's click: the user's part runs from a timer.
    bool boxWasOff = false;
    bool answered = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        IComDialog* dialog = ShownDialogOf(QStringLiteral("HogaOrder_Property.xml"));
        IFormCtrl* form = dialog ? dialog->GetFormCtrl() : nullptr;
        CCtrlBase* oneClick = form ? form->FindControl(QStringLiteral("oneClick")) : nullptr;
        CCtrlBase* ok = form ? form->FindControl(QStringLiteral("ok")) : nullptr;
        if (answered || !oneClick || !ok || !oneClick->GetCtrlWindow() || !ok->GetCtrlWindow())
            return;
        answered = true;
        QString state;
        oneClick->GetTypeInfo(QStringLiteral("CheckState"))->getProperty(oneClick, state);
        boxWasOff = state == QStringLiteral("0");
        // A click in the middle of the check mark.
        if (auto* box = dynamic_cast<CStdCheckBoxCtrl*>(oneClick))
            QTest::mouseClick(box->GetCheckWindow(), Qt::LeftButton, {}, QPoint(7, 11));
        QTest::mouseClick(ok->GetCtrlWindow(), Qt::LeftButton);
    });
    user.start(100);
    CCtrlBase* settings = screen.form->FindControl(QStringLiteral("settings"));
    ASSERT_TRUE(settings && settings->GetCtrlWindow());
    QTest::mouseClick(settings->GetCtrlWindow(), Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return answered && !ShownDialogOf(QStringLiteral("HogaOrder_Property.xml")); }, 15000));
    user.stop();
    EXPECT_TRUE(boxWasOff) << "the dialog shows the ladder's setting";
    EXPECT_EQ(grid->GetOption(21), 1);
    EXPECT_TRUE(screen.wrapper->GetLadder()->GetPropertyText().contains(QStringLiteral("#_ONECLICK_,1")))
        << screen.wrapper->GetLadder()->GetPropertyText().toStdString();

    // Closing keeps the ladder's settings as the screen's kept value "Properties"; the
    // ladder of the screen opened again starts with them.
    const QString kept = CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/KeepValue/0206.xml");
    const QPointer<CShellChildFrame> closing(screen.frame);
    screen.frame->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 10000)) << "the screen did not close";
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly)) << kept.toStdString();
    QStringDecoder utf16(QStringConverter::Utf16);
    const QString keptText = utf16(keptFile.readAll());
    EXPECT_TRUE(keptText.contains(QStringLiteral("#_ONECLICK_,1"))) << keptText.left(800).toStdString();
    ASSERT_TRUE(screen.OpenScreen());
    EXPECT_EQ(screen.Grid()->GetOption(21), 1);
}

// Undo settings: what the settings dialog changed goes back to the settings the screen
// opened with.
TEST(SampleLadder, UndoSettingsTakesTheLadderBackToTheSettingsItOpenedWith)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    ASSERT_EQ(grid->GetOption(21), 0) << "one-click orders start off";
    const QString opened = screen.wrapper->GetLadder()->GetPropertyText();
    bool answered = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        IComDialog* dialog = ShownDialogOf(QStringLiteral("HogaOrder_Property.xml"));
        IFormCtrl* form = dialog ? dialog->GetFormCtrl() : nullptr;
        CCtrlBase* oneClick = form ? form->FindControl(QStringLiteral("oneClick")) : nullptr;
        CCtrlBase* ok = form ? form->FindControl(QStringLiteral("ok")) : nullptr;
        if (answered || !oneClick || !ok || !oneClick->GetCtrlWindow() || !ok->GetCtrlWindow())
            return;
        answered = true;
        if (auto* box = dynamic_cast<CStdCheckBoxCtrl*>(oneClick))
            QTest::mouseClick(box->GetCheckWindow(), Qt::LeftButton, {}, QPoint(7, 11));
        QTest::mouseClick(ok->GetCtrlWindow(), Qt::LeftButton);
    });
    user.start(100);
    QTest::mouseClick(screen.form->FindControl(QStringLiteral("settings"))->GetCtrlWindow(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return answered && !ShownDialogOf(QStringLiteral("HogaOrder_Property.xml")); }, 15000));
    user.stop();
    ASSERT_EQ(grid->GetOption(21), 1);

    CCtrlBase* undo = screen.form->FindControl(QStringLiteral("undoSettings"));
    ASSERT_TRUE(undo && undo->GetCtrlWindow());
    QTest::mouseClick(undo->GetCtrlWindow(), Qt::LeftButton);
    EXPECT_EQ(screen.Status(), QStringLiteral("settings as opened"));
    EXPECT_EQ(grid->GetOption(21), 0);
    EXPECT_TRUE(screen.wrapper->GetLadder()->GetPropertyText().contains(QStringLiteral("#_ONECLICK_,0")))
        << screen.wrapper->GetLadder()->GetPropertyText().toStdString() << "\nopened: " << opened.toStdString();
}

// Help: the ladder's help form opens at the cursor, and OK closes it.
TEST(SampleLadder, HelpOpensTheLaddersHelpFormAtTheCursor)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    bool answered = false;
    QPoint at(-1, -1);
    QString firstLine;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        IComDialog* dialog = ShownDialogOf(QStringLiteral("LadderHelp.xml"));
        IFormCtrl* form = dialog ? dialog->GetFormCtrl() : nullptr;
        CCtrlBase* ok = form ? form->FindControl(QStringLiteral("ok")) : nullptr;
        if (answered || !ok || !ok->GetCtrlWindow())
            return;
        answered = true;
        at = ok->GetCtrlWindow()->window()->frameGeometry().topLeft();
        firstLine = TextOf(form->FindControl(QStringLiteral("orders")));
        QTest::mouseClick(ok->GetCtrlWindow(), Qt::LeftButton);
    });
    user.start(100);
    CCtrlBase* help = screen.form->FindControl(QStringLiteral("help"));
    ASSERT_TRUE(help && help->GetCtrlWindow());
    // A point where the whole form fits below and right of it (a form is kept on the screen).
    QCursor::setPos(help->GetCtrlWindow()->mapToGlobal(QPoint(6, 6)).x(), 100);
    const QPoint cursor = QCursor::pos();
    QTest::mouseClick(help->GetCtrlWindow(), Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return answered && !ShownDialogOf(QStringLiteral("LadderHelp.xml")); }, 15000));
    user.stop();
    EXPECT_EQ(at, cursor) << "the form opens at the cursor";
    EXPECT_TRUE(firstLine.startsWith(QStringLiteral("Double click an order column"))) << firstLine.toStdString();
}

// The ladder's short keys as the settings dialog offers them: off at the start, so F8 does
// nothing; turned on in the dialog, which shows the keys bound (F5 and F8), F8 cancels every
// order of the ladder after the screen's confirmation, and F5 brings the current price
// to the middle of the price rows.
TEST(SampleLadder, ShortKeysTurnedOnInTheSettingsCancelEveryOrderAndCentreThePrice)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    ASSERT_EQ(grid->GetOption(23), 0) << "short keys start off";
    const double price = grid->GetItemInfo()->m_dBuyPrice[2];
    screen.NewOrderLines();
    screen.DoubleClick(screen.CellCentre(price, kBuyOrderKind));
    QStringList lines;
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
        << screen.ServerText().toStdString();
    const QString number = LadderScreen::OrderNumberOf(lines.first());
    ASSERT_FALSE(number.isEmpty()) << lines.first().toStdString();
    ASSERT_TRUE(screen.WaitForMarker(number, true)) << screen.ServerText().toStdString();

    const auto press = [&](Qt::Key key) {
        screen.GridWindow()->setFocus();
        QTest::keyClick(screen.GridWindow(), key);
    };
    // Off: the key reaches no action.
    const qsizetype boxesBefore = screen.boxes.size();
    press(Qt::Key_F8);
    QTest::qWait(500);
    EXPECT_EQ(screen.boxes.size(), boxesBefore);
    EXPECT_TRUE(screen.NewOrderLines().isEmpty());

    // The settings dialog: the keys bound, and short keys switched on.
    QString centerKey;
    QString cancelKey;
    bool answered = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        IComDialog* dialog = ShownDialogOf(QStringLiteral("HogaOrder_Property.xml"));
        IFormCtrl* form = dialog ? dialog->GetFormCtrl() : nullptr;
        CCtrlBase* shortKeys = form ? form->FindControl(QStringLiteral("shortKeys")) : nullptr;
        CCtrlBase* ok = form ? form->FindControl(QStringLiteral("ok")) : nullptr;
        if (answered || !shortKeys || !ok || !shortKeys->GetCtrlWindow() || !ok->GetCtrlWindow())
            return;
        answered = true;
        centerKey = TextOf(form->FindControl(QStringLiteral("centerKey")));
        cancelKey = TextOf(form->FindControl(QStringLiteral("cancelKey")));
        if (auto* box = dynamic_cast<CStdCheckBoxCtrl*>(shortKeys))
            QTest::mouseClick(box->GetCheckWindow(), Qt::LeftButton, {}, QPoint(7, 11));
        QTest::mouseClick(ok->GetCtrlWindow(), Qt::LeftButton);
    });
    user.start(100);
    CCtrlBase* settings = screen.form->FindControl(QStringLiteral("settings"));
    ASSERT_TRUE(settings && settings->GetCtrlWindow());
    QTest::mouseClick(settings->GetCtrlWindow(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return answered && !ShownDialogOf(QStringLiteral("HogaOrder_Property.xml")); }, 15000));
    user.stop();
    EXPECT_EQ(centerKey, QStringLiteral("F5"));
    EXPECT_EQ(cancelKey, QStringLiteral("F8"));
    ASSERT_EQ(grid->GetOption(23), 1);

    // F8: the confirmation, then one cancellation of the order.
    screen.boxes.clear();
    press(Qt::Key_F8);
    ASSERT_TRUE(WaitUntil([&] { return !screen.boxes.isEmpty(); })) << "F8 asked nothing";
    lines.clear();
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
        << screen.ServerText().toStdString();
    QTest::qWait(500);
    lines += screen.NewOrderLines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("kind=cancel"))) << lines[0].toStdString();
    EXPECT_TRUE(screen.WaitForMarker(number, false));

    // F5: the current price's row to the middle of the price rows, from wherever the view is.
    CGridPanelBase* prices = grid->GetPanel(2);
    ASSERT_TRUE(prices);
    prices->ScrollToRow(0);
    const int current = grid->GetMapHogaRow()->RowOfPrice(grid->GetItemInfo()->m_dCurPrice);
    ASSERT_GE(current, 0);
    ASSERT_LT(prices->GetLastRow(), current) << "the price rows start above the current price";
    press(Qt::Key_F5);
    EXPECT_TRUE(WaitUntil([&] {
        return std::abs(current - (prices->GetFirstRow() + prices->GetVisibleRowSpan() / 2)) <= 1;
    })) << "rows " << prices->GetFirstRow() << " to " << prices->GetLastRow() << ", current price row " << current;
}

// A right-button drag of an order off the ladder offers the cell's orders to the screen
// (user event 20), which chooses them; the ladder then asks as for any order and cancels
// each chosen one once.
TEST(SampleLadder, ARightButtonDragOffTheLadderCancelsTheOrdersTheScreenChooses)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    const double price = grid->GetItemInfo()->m_dBuyPrice[2];
    const QPoint cell = screen.CellCentre(price, kBuyOrderKind);
    ASSERT_GE(cell.x(), 0);
    screen.NewOrderLines();
    screen.DoubleClick(cell);
    QStringList lines;
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
        << screen.ServerText().toStdString();
    const QString number = LadderScreen::OrderNumberOf(lines.first());
    ASSERT_FALSE(number.isEmpty()) << lines.first().toStdString();
    ASSERT_TRUE(screen.WaitForMarker(number, true)) << screen.ServerText().toStdString();

    // The right button pressed on the order's cell, dragged out of the grid, released.
    const auto right = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), screen.GridWindow()->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(screen.GridWindow(), &event);
    };
    // The grid holds the mouse from the press: the release outside the form's controls is
    // the grid's, and the form opens no menu of its own for it (one that opens is closed and
    // counted, so that the test goes on).
    bool formMenu = false;
    QTimer menuWatch;
    QObject::connect(&menuWatch, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            formMenu = true;
            popup->close();
        }
    });
    menuWatch.start(50);
    screen.boxes.clear();
    right(QEvent::MouseButtonPress, cell, Qt::RightButton);
    right(QEvent::MouseMove, QPoint(-40, cell.y()), Qt::RightButton);
    right(QEvent::MouseButtonRelease, QPoint(-40, cell.y()), Qt::NoButton);
    EXPECT_FALSE(formMenu) << "the form offered its menu for the ladder's release";
    ASSERT_TRUE(WaitUntil([&] { return !screen.boxes.isEmpty(); })) << "the ladder asked nothing";
    EXPECT_TRUE(screen.boxes.first().contains(QStringLiteral("Cancel buy VIC"))) << screen.boxes.first().toStdString();
    lines.clear();
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
        << screen.ServerText().toStdString();
    QTest::qWait(500);
    lines += screen.NewOrderLines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("kind=cancel"))) << lines[0].toStdString();
    EXPECT_TRUE(screen.WaitForMarker(number, false));
}

TEST(SampleLadder, AFillLeavesTheRestOfTheOrderWorking)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    const double price = grid->GetItemInfo()->m_dBuyPrice[2];
    screen.NewOrderLines();
    screen.DoubleClick(screen.CellCentre(price, kBuyOrderKind));
    QStringList lines;
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000));
    const QString number = LadderScreen::OrderNumberOf(lines[0]);
    ASSERT_FALSE(number.isEmpty()) << lines[0].toStdString();
    ASSERT_TRUE(screen.WaitForMarker(number, true));

    // A fill of 4 leaves 6 working.
    screen.terminal.sample.server->process().write(QStringLiteral("fill %1 4\n").arg(number).toLatin1());
    EXPECT_TRUE(WaitUntil(
        [&] {
            const CShowerBase* marker = grid->GetShowerMan()->FindMarker(number, 1);
            return marker && marker->GetCounter(0) == 6;
        },
        15000))
        << screen.ServerText().toStdString() << MarkerText(grid, number).toStdString() << " open order unmatched "
        << (screen.wrapper->GetLadder()->GetOpenOrders().count(number)
                ? screen.wrapper->GetLadder()->GetOpenOrders().at(number)->m_strUnmatchQty.toStdString()
                : std::string("(none)"));

}

TEST(SampleLadder, ASellIsNoticedAsASellOfItsOrderTypeOnTheLadderAndTheOrderTicker)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    auto* bar = screen.terminal.frame->findChild<CTickerBar*>(QStringLiteral("TckerBar"));
    ASSERT_TRUE(bar);
    // The order ticker's line of the order's acceptance, and its side.
    const auto accepted = [&](const QString& number, int* side) {
        auto* ticker = dynamic_cast<COrderTicker*>(TickerOfKind(bar, CTickerBase::KindOrder));
        for (int i = 0; ticker && i < ticker->GetNoticeCount(); ++i) {
            const QString text = ticker->GetNoticeText(i).simplified();
            if (text.startsWith(QStringLiteral("Accepted ")) && text.contains(u' ' + number + u' ')) {
                *side = ticker->GetNoticeSide(i);
                return text;
            }
        }
        return QString();
    };
    const struct {
        const char* name;
        double price;
        int atMarket;
        const char* orderType;
    } cases[] = {
        {"a limit sell that rests", grid->GetItemInfo()->m_dSellPrice[2], 0, "LO"},
        {"a market sell", 0, 1, "MP"},
    };
    QStringList numbers;
    for (const auto& c : cases) {
        screen.NewOrderLines();
        grid->PlaceOrderAtPrice(c.price, 2, c.atMarket);
        ASSERT_EQ(grid->SendOrders(), 1) << c.name;
        QStringList lines;
        ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
            << c.name << screen.ServerText().toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral(" side=sell "))) << lines[0].toStdString();
        const QString number = LadderScreen::OrderNumberOf(lines[0]);
        ASSERT_FALSE(number.isEmpty()) << lines[0].toStdString();
        numbers << number;
        int side = 0;
        EXPECT_TRUE(WaitUntil([&] { return !accepted(number, &side).isEmpty(); }, 15000)) << c.name;
        const QString line = accepted(number, &side);
        EXPECT_TRUE(line.contains(QStringLiteral(" %1 VIC SELL ").arg(QLatin1String(c.orderType))))
            << c.name << ": " << line.toStdString();
        EXPECT_EQ(side, 2) << c.name << ": " << line.toStdString();
    }
    // The resting sell stands in the ladder's sell column as an accepted sell.
    const QString rests = numbers.first();
    ASSERT_TRUE(screen.WaitForMarker(rests, true));
    const auto& held = screen.wrapper->GetLadder()->GetOpenOrders();
    ASSERT_EQ(held.count(rests), 1u);
    EXPECT_EQ(held.at(rests)->m_strSide, QStringLiteral("2"));
    EXPECT_EQ(held.at(rests)->m_strPriceType, QStringLiteral("01"));
}

TEST(SampleLadder, AZeroQuantityIsRefusedAndALargeOrderGoesInTwoParts)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    screen.NewOrderLines();

    // Zero shares: the double refuses the order, and the ladder shows no order for it.
    grid->SetDefaultOrderQty(0);
    const double price = grid->GetItemInfo()->m_dBuyPrice[2];
    screen.DoubleClick(screen.CellCentre(price, kBuyOrderKind));
    QStringList refused;
    ASSERT_TRUE(WaitUntil([&] { return !(refused += screen.NewOrderLines()).isEmpty(); }, 15000))
        << screen.ServerText().toStdString();
    QTest::qWait(1000);
    refused += screen.NewOrderLines();
    ASSERT_EQ(refused.size(), 1) << refused.join(u'\n').toStdString();
    EXPECT_TRUE(refused[0].contains(QStringLiteral("qty=0 ")) && refused[0].contains(QStringLiteral("REJECT")))
        << refused[0].toStdString();
    EXPECT_TRUE(WaitUntil([&] { return screen.Status().startsWith(QStringLiteral("order ")); }))
        << screen.Status().toStdString();
    EXPECT_EQ(grid->GetShowerMan()->Count(1), 0);

    // VIC trades in the market whose large orders go in parts of 500000 shares. The order is placed as the ladder's order keys place it, and confirmed by the screen.
    grid->SetDefaultOrderQty(500001);
    screen.boxes.clear();
    grid->PlaceOrderAtPrice(grid->GetItemInfo()->m_dBuyPrice[2], 1, 0);
    EXPECT_EQ(grid->SendOrders(), 1);
    EXPECT_EQ(screen.boxes.size(), 1);
    QStringList lines;
    ASSERT_TRUE(WaitUntil([&] { return (lines += screen.NewOrderLines()).size() >= 2; }, 15000))
        << screen.ServerText().toStdString();
    QTest::qWait(1000);
    lines += screen.NewOrderLines();
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("qty=500000"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("qty=1 "))) << lines[1].toStdString();
}

TEST(SampleLadder, AnAcceptedOrderIsShownOnceWhenTheOpenOrderListIsAskedAgain)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    // The screen asks for the account's open orders as it opens.
    EXPECT_TRUE(WaitUntil([&] { return screen.ServerText().count(QStringLiteral("ORDERS request tr=602041")) == 1; }))
        << screen.ServerText().toStdString();
    screen.NewOrderLines();
    const double price = grid->GetItemInfo()->m_dBuyPrice[3];
    screen.DoubleClick(screen.CellCentre(price, kBuyOrderKind));
    QStringList lines;
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000));
    const QString number = LadderScreen::OrderNumberOf(lines[0]);
    ASSERT_FALSE(number.isEmpty()) << lines[0].toStdString();
    ASSERT_TRUE(screen.WaitForMarker(number, true));

    // Asked again (as after a lost connection), the list holds the order the notice showed
    // already: it stays one order with one marker, and nothing is sent again.
    ASSERT_TRUE(screen.wrapper->GetLadder()->RequestOpenOrders());
    EXPECT_TRUE(WaitUntil([&] { return screen.ServerText().count(QStringLiteral("ORDERS request tr=602041")) == 2; }, 15000))
        << screen.ServerText().toStdString();
    QTest::qWait(1000);
    EXPECT_EQ(grid->GetShowerMan()->Count(1), 1);
    EXPECT_NE(grid->GetShowerMan()->FindMarker(number, 1), nullptr);
    EXPECT_EQ(screen.wrapper->GetLadder()->GetOpenOrders().size(), 1u);
    EXPECT_EQ(screen.wrapper->GetLadder()->GetOpenOrders().count(number), 1u);
    EXPECT_TRUE(screen.NewOrderLines().isEmpty());
}

// More open orders than one page of the list holds: the screen opened again asks for the
// next page with the key of the first and shows every order.
TEST(SampleLadder, TheOpenOrdersOfTheAccountArriveOverTwoPagesWhenTheScreenOpensAgain)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    // The market stands still: a click meant for a price row lands on it however slowly the
    // fifty-two orders go.
    screen.terminal.sample.server->process().write("market still\n");
    ASSERT_TRUE(WaitUntil([&] { return screen.ServerText().contains(QStringLiteral("OK market still")); }, 5000));
    screen.NewOrderLines();
    constexpr int kOrders = 52; // a page holds 50
    QSet<QString> numbers;
    for (int i = 0; i < kOrders; ++i) {
        // Bids far from the market, where they rest, and rows in view however the market
        // moves by a tick meanwhile.
        const double price = screen.Grid()->GetItemInfo()->m_dBuyPrice[5 + i % 4];
        screen.DoubleClick(screen.CellCentre(price, kBuyOrderKind));
        QStringList lines;
        ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
            << i << "\n" << screen.ServerText().toStdString();
        const QString number = LadderScreen::OrderNumberOf(lines[0]);
        ASSERT_TRUE(WaitUntil([&] { return screen.Status() == QStringLiteral("order ") + number; })) << i;
        numbers << number;
    }
    ASSERT_EQ(numbers.size(), kOrders);

    const QPointer<CShellChildFrame> closing(screen.frame);
    screen.frame->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 10000)) << "the screen did not close";
    ASSERT_TRUE(screen.OpenScreen());
    EXPECT_TRUE(WaitUntil([&] { return screen.ServerText().contains(QStringLiteral("tr=602041 account=000198765401 from=50")); },
                          15000))
        << screen.ServerText().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return screen.wrapper->GetLadder()->GetOpenOrders().size() == size_t(kOrders); }, 15000))
        << screen.wrapper->GetLadder()->GetOpenOrders().size();
    for (const QString& number : std::as_const(numbers))
        EXPECT_EQ(screen.wrapper->GetLadder()->GetOpenOrders().count(number), 1u) << number.toStdString();
    EXPECT_TRUE(WaitUntil([&] { return screen.Grid()->GetShowerMan()->Count(1) == kOrders; }, 5000))
        << screen.Grid()->GetShowerMan()->Count(1);
}

TEST(SampleLadder, AnOrderCutOffByAForcedCloseIsSentOnceAndShownOnceAfterTheRelogin)
{
    LadderScreen screen;
    ASSERT_TRUE(screen.Open());
    CGridManBase* grid = screen.Grid();
    screen.NewOrderLines();
    const qsizetype listsBefore = screen.ServerText().count(QStringLiteral("ORDERS request tr=602041"));
    screen.DoubleClick(screen.CellCentre(grid->GetItemInfo()->m_dBuyPrice[3], kBuyOrderKind));
    QStringList lines;
    ASSERT_TRUE(WaitUntil([&] { return !(lines += screen.NewOrderLines()).isEmpty(); }, 15000))
        << screen.ServerText().toStdString();
    const QString number = LadderScreen::OrderNumberOf(lines[0]);
    ASSERT_FALSE(number.isEmpty()) << lines[0].toStdString();

    // The server drops the query connection as the order has gone: the terminal offers the
    // relogin form, which logs in again by itself and closes.
    screen.terminal.sample.server->process().write("forced-close request\n");
    ASSERT_TRUE(WaitUntil([&] { return screen.ServerText().contains(QStringLiteral("FORCED-CLOSE request")); }));
    // (The form logs in at once, so the test sees its login at the server, not the form.)
    const qsizetype loginsBefore = screen.ServerText().count(QStringLiteral("REQUEST login tr=900001"));
    ASSERT_TRUE(WaitUntil(
        [&] { return screen.ServerText().count(QStringLiteral("REQUEST login tr=900001")) > loginsBefore; }, 30000))
        << screen.ServerText().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return ShownDialogOf(QStringLiteral("relogin_auto.xml")) == nullptr; }, 15000));

    // With the query connection back the ladder asks for its open orders again: the order
    // shows once, with one marker, and nothing was sent again.
    CLadderOrderBase* ladder = screen.wrapper->GetLadder();
    // (The ladder hears the reconnection also when the login's notice, which the LinkManager
    // relays to its clients, comes before it.)
    ASSERT_TRUE(WaitUntil(
        [&] { return screen.ServerText().count(QStringLiteral("ORDERS request tr=602041")) > listsBefore; }, 30000))
        << screen.ServerText().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return ladder->GetOpenOrders().count(number) == 1; }, 15000))
        << screen.ServerText().toStdString();
    EXPECT_TRUE(screen.WaitForMarker(number, true));
    QTest::qWait(1000);
    lines += screen.NewOrderLines();
    EXPECT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(ladder->GetOpenOrders().size(), 1u);
    EXPECT_EQ(grid->GetShowerMan()->Count(1), 1);
}

// The ladder follows the double's trade (real type 17) and quote (18) records, whether
// each record comes at exactly its layout's length (160 and 404 bytes), as a server that
// sends nothing after it does, or with the double's spare bytes after it.
void ExpectThePriceAndTheBookToMove(const QStringList& doubleOptions)
{
    LadderScreen screen;
    screen.terminal.sample.doubleOptions = doubleOptions;
    ASSERT_TRUE(screen.Open());
    const SItemInfo* item = screen.Grid()->GetItemInfo();
    const double price = item->m_dCurPrice;
    const std::vector<double> quantities = LevelQuantities(*item);
    // The market moves a tick every second: the trade record moves the current price, the
    // quote record the levels' quantities.
    EXPECT_TRUE(WaitUntil([&] { return item->m_dCurPrice != price; }, 20000))
        << "still " << price << "\n" << screen.ServerText().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return LevelQuantities(*item) != quantities; }, 20000))
        << screen.ServerText().toStdString();
}

TEST(SampleLadder, RecordsAtTheirLayoutsLengthMoveThePriceAndTheBook)
{
    ExpectThePriceAndTheBookToMove({QStringLiteral("--spare-bytes"), QStringLiteral("0")});
}

TEST(SampleLadder, RecordsWithSpareBytesAfterThemMoveThePriceAndTheBook)
{
    ExpectThePriceAndTheBookToMove({});
}

} // namespace

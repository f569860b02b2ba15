// The other layouts of the sample's quote ladder, end to end: screens 0207 to 0211 opened
// from the menu of the terminal, the LinkManager between them and the trading-server double.
// The balance and unfilled-orders ladders show the double's depth at the rows of its prices,
// the current-price board its ten levels with a screen control laid over its cells, the
// spread ladder the rows paired from its two legs; the balance ladder blinks the quotes that
// change; an "X" cell of the unfilled-orders ladder cancels the order it counts and its
// Alert reports the price reached; the group orders ladder orders for every checked account of
// its group.
#include "SampleRunSupport.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/MapHogaRow.h"
#include "LadderOrder/HogaOrderWrapper.h"
#include "LadderOrder/LadderOrderBase.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"
#include "platform/MessageBox.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <numeric>
#include <set>

// Named, so that a unity build joining the other ladder tests keeps these helpers apart.
namespace sample_ladder_layouts {
namespace {

constexpr int kSellOrderKind = 5;
constexpr int kBuyOrderKind = 6;
constexpr int kBuyCancelKind = 14;
constexpr int kSellVolumeKind = 15;
constexpr int kBuyVolumeKind = 16;
constexpr int kPriceKind = 19;
// The current-price board's totals row: the asks' and the bids' total quantity.
constexpr int kAskTotalKind = 11;
constexpr int kBidTotalKind = 12;

QString Digits(QString text)
{
    return text.remove(QLatin1Char(',')).trimmed();
}

// One ladder screen of the running sample terminal.
struct LayoutScreen {
    CShellChildFrame* frame = nullptr;
    IFormCtrl* form = nullptr;
    CHogaOrderWrapper* wrapper = nullptr;

    CGridManBase* Grid() const
    {
        CLadderOrderBase* ladder = wrapper ? wrapper->GetLadder() : nullptr;
        return ladder ? ladder->GetGridMan() : nullptr;
    }
    // The text of the price panel's cell of the kind at a row.
    QString CellText(int row, int kind) const
    {
        const CDNCell_Base* cell = Grid()->GetCellAt(2, row, Grid()->GetColIndex(kind));
        return cell ? cell->GetRawText() : QStringLiteral("<no cell>");
    }
    int RowOf(double price) const { return Grid()->GetMapHogaRow()->RowOfPrice(price); }
    // The texts of a column of the price panel, top to bottom.
    QStringList Column(int kind) const
    {
        QStringList texts;
        const CGridPanelBase* prices = Grid()->GetPanel(2);
        for (int row = 0; prices && row < prices->GetRowCount(); ++row)
            texts << Digits(CellText(row, kind));
        return texts;
    }
    QPoint CellCentre(int row, int kind) const
    {
        CGridManBase* grid = Grid();
        const CDNCell_Base* cell = grid->GetCellAt(2, row, grid->GetColIndex(kind));
        if (!cell)
            return QPoint(-1, -1);
        const CRect rect = grid->GetPanel(2)->PanelToWindow(cell->GetRect());
        return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    // Mouse events straight to the grid window, as the window system delivers them.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) const
    {
        QWidget* window = Grid()->GetGrid();
        QMouseEvent event(type, QPointF(at), window->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
    void Click(QPoint at) const
    {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    void DoubleClick(QPoint at) const
    {
        Click(at);
        Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
};

// The sample terminal with the message boxes of the screens answered Yes.
class LayoutTerminal {
public:
    LayoutTerminal()
    {
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDYES;
        });
    }
    ~LayoutTerminal() { SetMessageBoxHook(m_previousHook); }

    // Opens the screen from the Orders menu; waits until its ladder stands (with its grid).
    LayoutScreen Open(const QString& number, const QString& name)
    {
        LayoutScreen screen;
        screen.frame = terminal.OpenFromMenu(QStringLiteral("Orders"), number, name);
        if (!screen.frame) {
            ADD_FAILURE() << "screen " << number.toStdString() << " did not open";
            return screen;
        }
        screen.form = screen.frame->GetActiveForm();
        if (!WaitUntil(
                [&] {
                    screen.wrapper = screen.form ? dynamic_cast<CHogaOrderWrapper*>(
                                                       screen.form->FindControl(QStringLiteral("ladder")))
                                                 : nullptr;
                    return screen.Grid() != nullptr;
                },
                15000))
            ADD_FAILURE() << "screen " << number.toStdString() << " shows no ladder grid";
        return screen;
    }
    // Waits until the ladder shows VIC's book (both best prices).
    bool WaitForBook(const LayoutScreen& screen)
    {
        const bool shown = screen.Grid() && WaitUntil(
                                                [&] {
                                                    const SItemInfo* item = screen.Grid()->GetItemInfo();
                                                    return item->m_strCode == QStringLiteral("VIC")
                                                        && item->m_dSellPrice[0] > 0 && item->m_dBuyPrice[0] > 0;
                                                },
                                                15000);
        if (!shown)
            ADD_FAILURE() << "no book for VIC\n" << ServerText().toStdString();
        return shown;
    }
    QString ServerText()
    {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.join(QLatin1Char('\n'));
    }
    // The double's order lines since the last call.
    QStringList NewOrderLines()
    {
        terminal.sample.TakeServerLines();
        QStringList lines;
        const QStringList& all = terminal.sample.serverLines;
        for (qsizetype i = m_seenLines; i < all.size(); ++i)
            if (all[i].startsWith(QStringLiteral("ORDER ")))
                lines << all[i];
        m_seenLines = all.size();
        return lines;
    }

    SampleTerminal terminal;
    QStringList boxes;

private:
    MessageBoxHook m_previousHook;
    qsizetype m_seenLines = 0;
};

// The quote ladder and the futures ladder name their item in the header's cell above the
// prices, whole: the text with the cell's margins fits the cell's width.
TEST(SampleLadderLayouts, TheItemsNameFitsTheHeaderCellAboveThePrices)
{
    LayoutTerminal sample;
    ASSERT_TRUE(sample.terminal.Start());
    const struct {
        const char* number;
        const char* name;
        const char* itemName;
    } screens[] = {{"0206", "Quote Ladder", "Vingroup"}, {"0216", "Futures Ladder", "KOSPI200 Futures Mar 2025"}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.number);
        const LayoutScreen screen = sample.Open(QString::fromLatin1(s.number), QString::fromLatin1(s.name));
        ASSERT_TRUE(screen.Grid());
        CGridManBase* grid = screen.Grid();
        const CDNCell_Base* cell = nullptr;
        ASSERT_TRUE(WaitUntil(
            [&] {
                cell = grid->GetCellAt(0, 1, grid->GetColIndex(kPriceKind));
                return cell && cell->GetText() == QString::fromUtf8(s.itemName);
            },
            15000))
            << (cell ? cell->GetText().toStdString() : "no name cell");
        const QFont* font = cell->GetCellFont(cell->GetAttr(3), cell->GetAttr(4));
        ASSERT_TRUE(font);
        // A text within the cell less 8 pixels is drawn whole; a wider one is squeezed and cut.
        EXPECT_LE(QFontMetrics(*font).horizontalAdvance(cell->GetText()), cell->Width() - 8)
            << "cell width " << cell->Width();
        const QPointer<CShellChildFrame> closing(screen.frame);
        screen.frame->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 10000)) << "the screen did not close";
    }
}

TEST(SampleLadderLayouts, TheBalanceAndUnfilledLaddersShowTheDepthAtItsPriceRows)
{
    LayoutTerminal sample;
    ASSERT_TRUE(sample.terminal.Start());
    const struct {
        const char* number;
        const char* name;
        int type;
    } screens[] = {{"0207", "Balance Ladder", 1}, {"0208", "Unfilled Orders Ladder", 2}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.number);
        const LayoutScreen screen = sample.Open(QString::fromLatin1(s.number), QString::fromLatin1(s.name));
        ASSERT_TRUE(screen.Grid());
        EXPECT_EQ(screen.wrapper->GetLadder()->GetCtrlType(), s.type);
        ASSERT_TRUE(sample.WaitForBook(screen));
        CGridManBase* grid = screen.Grid();
        const SItemInfo* item = grid->GetItemInfo();
        ASSERT_GT(grid->GetDepth(), 0);
        // Every level's quantity at the row of its price (the double's pushes may move the
        // book meanwhile: the rows follow).
        const auto depthShown = [&] {
            for (int i = 0; i < grid->GetDepth(); ++i) {
                if (Digits(screen.CellText(screen.RowOf(item->m_dSellPrice[i]), kSellVolumeKind))
                        != QString::number(qint64(item->m_dSellQty[i]))
                    || Digits(screen.CellText(screen.RowOf(item->m_dBuyPrice[i]), kBuyVolumeKind))
                           != QString::number(qint64(item->m_dBuyQty[i])))
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(WaitUntil(depthShown, 10000))
            << "best ask " << item->m_dSellPrice[0] << " shows "
            << screen.CellText(screen.RowOf(item->m_dSellPrice[0]), kSellVolumeKind).toStdString();
        EXPECT_EQ(Digits(screen.CellText(screen.RowOf(item->m_dBuyPrice[0]), kPriceKind)),
                  QString::number(qint64(item->m_dBuyPrice[0])));
    }
}

TEST(SampleLadderLayouts, TheCurPriceBoardShowsTenLevelsWithAScreenControlOverItsCells)
{
    LayoutTerminal sample;
    ASSERT_TRUE(sample.terminal.Start());
    const LayoutScreen screen =
        sample.Open(QStringLiteral("0209"), QStringLiteral("Current Price Board"));
    ASSERT_TRUE(screen.Grid());
    ASSERT_TRUE(sample.WaitForBook(screen));
    CGridManBase* grid = screen.Grid();
    const SItemInfo* item = grid->GetItemInfo();
    ASSERT_GE(grid->GetPanel(2)->GetRowCount(), 10);
    // The fixed block: the five asks above the five bids, every price with its quantity.
    const auto levelsShown = [&] {
        const QStringList prices = screen.Column(kPriceKind);
        const QStringList sells = screen.Column(kSellVolumeKind);
        const QStringList buys = screen.Column(kBuyVolumeKind);
        for (int i = 0; i < 5; ++i) {
            const qsizetype ask = prices.indexOf(QString::number(qint64(item->m_dSellPrice[i])));
            const qsizetype bid = prices.indexOf(QString::number(qint64(item->m_dBuyPrice[i])));
            if (ask < 0 || ask >= 5 || bid < 5 || bid >= 10 || sells[ask] != QString::number(qint64(item->m_dSellQty[i]))
                || buys[bid] != QString::number(qint64(item->m_dBuyQty[i])))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(WaitUntil(levelsShown, 10000)) << screen.Column(kPriceKind).join(u' ').toStdString() << " / "
                                               << screen.Column(kSellVolumeKind).join(u' ').toStdString();

    // The screen's edit lies in the grid window over the cells the script named (rows 0 to 4 of
    // columns 0 to 2), one pixel inside them.
    CCtrlBase* memo = screen.form->FindControl(QStringLiteral("memo"));
    ASSERT_TRUE(memo && memo->GetCtrlWindow());
    QWidget* edit = memo->GetCtrlWindow();
    EXPECT_EQ(edit->parentWidget(), grid->GetGrid());
    const CGridPanelBase* prices = grid->GetPanel(2);
    const CRect first = prices->PanelToWindow(prices->CellOf(0, 0)->GetRect());
    const CRect last = prices->PanelToWindow(prices->CellOf(4, 2)->GetRect());
    EXPECT_EQ(edit->geometry().topLeft(), QPoint(first.left + 1, first.top + 1));
    EXPECT_EQ(edit->geometry().bottom(), last.bottom - 1);
    // Outside the opening auction the board passes no projected price.
    EXPECT_EQ(TextOf(memo), QStringLiteral("no auction"));

    // Clicks on the board place no orders.
    sample.NewOrderLines();
    screen.DoubleClick(screen.CellCentre(7, kPriceKind));
    QTest::qWait(500);
    EXPECT_TRUE(sample.NewOrderLines().isEmpty());
    EXPECT_TRUE(sample.boxes.isEmpty()) << sample.boxes.join(u'\n').toStdString();
}

// The board's script asks for board 5: the double answers the quote request with the
// totals of the best five levels, and of the three sets of totals its quote records carry
// the board reads the second. Its totals row shows the five levels it shows, not all ten.
TEST(SampleLadderLayouts, TheCurPriceBoardTotalsTheFiveLevelsItShows)
{
    LayoutTerminal sample;
    ASSERT_TRUE(sample.terminal.Start());
    const LayoutScreen screen = sample.Open(QStringLiteral("0209"), QStringLiteral("Current Price Board"));
    ASSERT_TRUE(screen.Grid());
    QProcess& server = sample.terminal.sample.server->process();
    server.write("market still\n");
    ASSERT_TRUE(sample.WaitForBook(screen));
    EXPECT_TRUE(sample.ServerText().contains(QStringLiteral("tr=301010 code=VIC board=5")));
    CGridManBase* grid = screen.Grid();
    const SItemInfo* item = grid->GetItemInfo();
    const auto total = [](const double* quantities, int levels) {
        return QString::number(qint64(std::accumulate(quantities, quantities + levels, 0.0)));
    };
    const auto totalText = [grid](int kind) {
        const CGridPanelBase* totals = grid->GetPanel(4);
        const CDNCell_Base* cell = totals ? totals->CellOf(0, grid->GetColIndex(kind)) : nullptr;
        return cell ? Digits(cell->GetRawText()) : QStringLiteral("<no cell>");
    };
    const auto fiveLevelTotalsShown = [&] {
        return totalText(kAskTotalKind) == total(item->m_dSellQty, 5) && totalText(kBidTotalKind) == total(item->m_dBuyQty, 5);
    };
    const auto shown = [&] {
        return "shown " + totalText(kAskTotalKind).toStdString() + " / " + totalText(kBidTotalKind).toStdString()
            + ", five levels " + total(item->m_dSellQty, 5).toStdString() + " / " + total(item->m_dBuyQty, 5).toStdString()
            + ", ten " + total(item->m_dSellQty, 10).toStdString() + " / " + total(item->m_dBuyQty, 10).toStdString();
    };
    EXPECT_TRUE(WaitUntil(fiveLevelTotalsShown, 10000)) << "snapshot: " << shown();
    ASSERT_NE(total(item->m_dSellQty, 5), total(item->m_dSellQty, 10)) << "the book tells five levels from ten";

    // A quote record of the double's next move: the board reads its five-level set.
    const int applied = screen.wrapper->GetLadder()->GetQuotesApplied();
    server.write("move VIC\n");
    ASSERT_TRUE(WaitUntil([&] { return screen.wrapper->GetLadder()->GetQuotesApplied() > applied; }, 15000))
        << sample.ServerText().toStdString();
    EXPECT_TRUE(WaitUntil(fiveLevelTotalsShown, 5000)) << "quote record: " << shown();
}

// The board's script names it and its settings form: a price clicked comes back to the
// script with the board's name, and Settings opens the form the script named at the cursor.
TEST(SampleLadderLayouts, TheCurPriceBoardNamesItselfInAPickedPriceAndOpensItsSettingsAtTheCursor)
{
    LayoutTerminal sample;
    ASSERT_TRUE(sample.terminal.Start());
    const LayoutScreen screen = sample.Open(QStringLiteral("0209"), QStringLiteral("Current Price Board"));
    ASSERT_TRUE(screen.Grid());
    ASSERT_TRUE(sample.WaitForBook(screen));
    CCtrlBase* status = screen.form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(status);
    EXPECT_EQ(TextOf(status), QStringLiteral("board VIC, type 5"));

    const QString price = screen.CellText(7, kPriceKind);
    ASSERT_FALSE(price.isEmpty());
    screen.DoubleClick(screen.CellCentre(7, kPriceKind));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("board picked VIC ") + price; }, 5000))
        << TextOf(status).toStdString() << " / " << price.toStdString();

    // The dialog runs modally from the button's click: the user's part runs from a timer.
    bool answered = false;
    QPoint at(-1, -1);
    QPoint cursor;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        IComDialog* dialog = ShownDialogOf(QStringLiteral("HogaOrder_Property.xml"));
        IFormCtrl* form = dialog ? dialog->GetFormCtrl() : nullptr;
        CCtrlBase* cancel = form ? form->FindControl(QStringLiteral("cancel")) : nullptr;
        if (answered || !cancel || !cancel->GetCtrlWindow())
            return;
        answered = true;
        at = cancel->GetCtrlWindow()->window()->frameGeometry().topLeft();
        QTest::mouseClick(cancel->GetCtrlWindow(), Qt::LeftButton);
    });
    user.start(100);
    CCtrlBase* settings = screen.form->FindControl(QStringLiteral("settings"));
    ASSERT_TRUE(settings && settings->GetCtrlWindow());
    QCursor::setPos(settings->GetCtrlWindow()->mapToGlobal(QPoint(5, 5)));
    cursor = QCursor::pos();
    QTest::mouseClick(settings->GetCtrlWindow(), Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return answered && !ShownDialogOf(QStringLiteral("HogaOrder_Property.xml")); }, 15000));
    user.stop();
    EXPECT_EQ(at, cursor) << "the form opens at the cursor";
}

TEST(SampleLadderLayouts, TheCurPriceBoardPassesTheAuctionsProjectedPriceToOnOpenPrice)
{
    LayoutTerminal sample;
    ASSERT_TRUE(sample.terminal.Start());
    const LayoutScreen screen = sample.Open(QStringLiteral("0209"), QStringLiteral("Current Price Board"));
    ASSERT_TRUE(screen.Grid());
    ASSERT_TRUE(sample.WaitForBook(screen));
    CCtrlBase* memo = screen.form->FindControl(QStringLiteral("memo"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(TextOf(memo), QStringLiteral("no auction"));

    // The double's opening auction: its quote records carry the projected price and "P";
    // the board hands the price to the script, which shows it.
    const qint64 projected = qint64(screen.Grid()->GetItemInfo()->m_dBuyPrice[1]);
    QProcess& server = sample.terminal.sample.server->process();
    server.write(QStringLiteral("auction VIC %1\n").arg(projected).toLatin1());
    EXPECT_TRUE(WaitUntil([&] { return TextOf(memo) == QStringLiteral("open %1").arg(projected); }, 15000))
        << TextOf(memo).toStdString() << "\n" << sample.ServerText().toStdString();

    // The auction over, the board says there is no projected price.
    server.write("auction VIC 0\n");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(memo) == QStringLiteral("no auction"); }, 15000))
        << TextOf(memo).toStdString();
}

TEST(SampleLadderLayouts, TheCurPriceBoardShowsTheTradingPhaseOfTheDoublesQuotes)
{
    LayoutTerminal sample;
    ASSERT_TRUE(sample.terminal.Start());
    const LayoutScreen screen = sample.Open(QStringLiteral("0209"), QStringLiteral("Current Price Board"));
    ASSERT_TRUE(screen.Grid());
    ASSERT_TRUE(sample.WaitForBook(screen));
    CGridManBase* grid = screen.Grid();
    // The best levels sit in the middle of the block: the best ask just above the best bid.
    const int bestAsk = grid->GetDepth() - 1;
    const int bestBid = grid->GetDepth();
    const auto bestRowsRead = [&](const QString& text) {
        return screen.CellText(bestAsk, kPriceKind) == text && screen.CellText(bestBid, kPriceKind) == text;
    };
    const auto rows = [&] {
        return screen.CellText(bestAsk, kPriceKind).toStdString() + " / "
            + screen.CellText(bestBid, kPriceKind).toStdString();
    };

    // The double's auctions: the best level of each side holds the auction's orders, without
    // a price, and the quote records carry the phase; the board names the phase there.
    const qint64 projected = qint64(grid->GetItemInfo()->m_dBuyPrice[1]);
    QProcess& server = sample.terminal.sample.server->process();
    const struct {
        const char* session;
        const char* text;
    } phases[] = {{"open", "ATO"}, {"close", "ATC"}};
    for (const auto& p : phases) {
        server.write(QStringLiteral("auction VIC %1 %2\n").arg(projected).arg(QLatin1String(p.session)).toLatin1());
        EXPECT_TRUE(WaitUntil([&] { return bestRowsRead(QLatin1String(p.text)); }, 15000))
            << p.session << ": " << rows() << "\n" << sample.ServerText().toStdString();
    }

    // The auction over, the rows show the best prices again.
    server.write("auction VIC 0\n");
    const SItemInfo* item = grid->GetItemInfo();
    EXPECT_TRUE(WaitUntil(
        [&] {
            return item->m_dSellPrice[0] > 0
                && Digits(screen.CellText(bestAsk, kPriceKind)) == QString::number(qint64(item->m_dSellPrice[0]))
                && Digits(screen.CellText(bestBid, kPriceKind)) == QString::number(qint64(item->m_dBuyPrice[0]));
        },
        15000))
        << rows();
}

TEST(SampleLadderLayouts, TheSpreadPairsTheLevelsOfTwoCodesOfTheDouble)
{
    LayoutTerminal sample;
    ASSERT_TRUE(sample.terminal.Start());
    const LayoutScreen screen = sample.Open(QStringLiteral("0210"), QStringLiteral("Spread Ladder"));
    ASSERT_TRUE(screen.Grid());
    EXPECT_EQ(screen.wrapper->GetLadder()->GetCtrlType(), 11);
    // Both legs ask the double for their quotes.
    EXPECT_TRUE(WaitUntil(
        [&] {
            const QString text = sample.ServerText();
            return text.contains(QStringLiteral("tr=301010 code=VIC"))
                && text.contains(QStringLiteral("tr=301010 code=E1VFVN30"));
        },
        15000))
        << sample.ServerText().toStdString();
    // The block of five rows a side: every row a spread price (VIC about 42,000 less
    // E1VFVN30 about 15,000), falling from the top; the ask rows with their sell quantity,
    // the bid rows with their buy quantity.
    const auto rowsShown = [&] {
        const QStringList prices = screen.Column(kPriceKind);
        const QStringList sells = screen.Column(kSellVolumeKind);
        const QStringList buys = screen.Column(kBuyVolumeKind);
        if (prices.size() < 10)
            return false;
        for (int row = 0; row < 10; ++row) {
            const double price = prices[row].toDouble();
            if (price < 20000 || price > 34000 || (row > 0 && price >= prices[row - 1].toDouble()))
                return false;
            if ((row < 5 ? sells[row] : buys[row]).toLongLong() <= 0)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(WaitUntil(rowsShown, 15000)) << screen.Column(kPriceKind).join(u' ').toStdString() << " / "
                                             << screen.Column(kSellVolumeKind).join(u' ').toStdString() << " / "
                                             << screen.Column(kBuyVolumeKind).join(u' ').toStdString();
}

TEST(SampleLadderLayouts, AnXCellOfTheUnfilledLadderCancelsTheOrderItCounts)
{
    LayoutTerminal sample;
    ASSERT_TRUE(sample.terminal.Start());
    const LayoutScreen screen =
        sample.Open(QStringLiteral("0208"), QStringLiteral("Unfilled Orders Ladder"));
    ASSERT_TRUE(screen.Grid());
    ASSERT_TRUE(sample.WaitForBook(screen));
    // The screen takes input once its open-order list is answered.
    ASSERT_TRUE(WaitUntil([&] { return sample.ServerText().contains(QStringLiteral("ORDERS request tr=602041")); },
                          15000));
    CGridManBase* grid = screen.Grid();
    const double price = grid->GetItemInfo()->m_dBuyPrice[2];
    sample.NewOrderLines();

    // A buy order from the order column, confirmed by the screen. The ladder takes clicks
    // once its opening requests are answered (the request seen at the double is not yet
    // the answer at the ladder): the double-click is repeated until the screen is asked to
    // confirm it.
    const qsizetype boxesBefore = sample.boxes.size();
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (sample.boxes.size() > boxesBefore)
                return true;
            screen.DoubleClick(screen.CellCentre(screen.RowOf(price), kBuyOrderKind));
            return WaitUntil([&] { return sample.boxes.size() > boxesBefore; }, 1000);
        },
        15000))
        << "the ladder never asked to confirm the order\n" << sample.ServerText().toStdString();
    QStringList lines;
    ASSERT_TRUE(WaitUntil([&] { return !(lines += sample.NewOrderLines()).isEmpty(); }, 15000))
        << sample.ServerText().toStdString();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    ASSERT_TRUE(lines[0].contains(QStringLiteral("kind=new")) && lines[0].contains(QStringLiteral("side=buy")))
        << lines[0].toStdString();
    const QRegularExpressionMatch accepted = QRegularExpression(QStringLiteral("-> (\\d+)$")).match(lines[0]);
    ASSERT_TRUE(accepted.hasMatch()) << lines[0].toStdString();
    const QString number = accepted.captured(1);
    ASSERT_TRUE(WaitUntil([&] { return grid->GetShowerMan()->FindMarker(number, 1) != nullptr; }, 15000));

    // The row's "X" cell counts it; a click there cancels it: one cancellation of that order.
    EXPECT_TRUE(WaitUntil([&] { return Digits(screen.CellText(screen.RowOf(price), kBuyCancelKind)) == "1"; }))
        << screen.CellText(screen.RowOf(price), kBuyCancelKind).toStdString();
    screen.Click(screen.CellCentre(screen.RowOf(price), kBuyCancelKind));
    lines.clear();
    ASSERT_TRUE(WaitUntil([&] { return !(lines += sample.NewOrderLines()).isEmpty(); }, 15000))
        << sample.ServerText().toStdString();
    QTest::qWait(500);
    lines += sample.NewOrderLines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("kind=cancel"))) << lines[0].toStdString();
    EXPECT_TRUE(WaitUntil([&] { return grid->GetShowerMan()->FindMarker(number, 1) == nullptr; }, 15000));
}

// With the double's cross fills a resting order fills when the market's walk reaches its
// price: a buy at the best bid and a sell at the best ask bracket the last price, so the
// walk's next step of a tick fills one of them. The filled order leaves the unfilled-orders
// ladder on its execution notice; nothing is sent from the terminal for it.
TEST(SampleLadderLayouts, TheWalkFillsARestingOrderWhichLeavesTheUnfilledLadderOnItsNotice)
{
    LayoutTerminal sample;
    sample.terminal.sample.doubleOptions = {QStringLiteral("--cross-fills")};
    ASSERT_TRUE(sample.terminal.Start());
    const LayoutScreen screen = sample.Open(QStringLiteral("0208"), QStringLiteral("Unfilled Orders Ladder"));
    ASSERT_TRUE(screen.Grid());
    ASSERT_TRUE(sample.WaitForBook(screen));
    ASSERT_TRUE(WaitUntil([&] { return sample.ServerText().contains(QStringLiteral("ORDERS request tr=602041")); },
                          15000));
    CGridManBase* grid = screen.Grid();
    const SItemInfo* item = grid->GetItemInfo();
    CLadderOrderBase* ladder = screen.wrapper->GetLadder();
    sample.NewOrderLines();
    const auto filled = [&](const QString& number) {
        return sample.ServerText().contains(QStringLiteral("FILL %1 ").arg(number));
    };

    QStringList numbers;
    for (const int kind : {kBuyOrderKind, kSellOrderKind}) {
        SCOPED_TRACE(kind == kBuyOrderKind ? "buy" : "sell");
        // The best price of the moment; the click is repeated until the screen is asked to
        // confirm the order (the ladder takes clicks once its opening answers are in).
        const qsizetype boxesBefore = sample.boxes.size();
        ASSERT_TRUE(WaitUntil(
            [&] {
                if (sample.boxes.size() > boxesBefore)
                    return true;
                const double price = kind == kBuyOrderKind ? item->m_dBuyPrice[0] : item->m_dSellPrice[0];
                screen.DoubleClick(screen.CellCentre(screen.RowOf(price), kind));
                return WaitUntil([&] { return sample.boxes.size() > boxesBefore; }, 1000);
            },
            15000))
            << sample.ServerText().toStdString();
        QStringList lines;
        ASSERT_TRUE(WaitUntil([&] { return !(lines += sample.NewOrderLines()).isEmpty(); }, 15000))
            << sample.ServerText().toStdString();
        const QRegularExpressionMatch accepted = QRegularExpression(QStringLiteral("-> (\\d+)$")).match(lines[0]);
        ASSERT_TRUE(accepted.hasMatch()) << lines[0].toStdString();
        const QString number = accepted.captured(1);
        numbers << number;
        // Resting in the unfilled list, unless the walk reached it already.
        EXPECT_TRUE(WaitUntil([&] { return grid->GetShowerMan()->FindMarker(number, 1) != nullptr || filled(number); },
                              15000));
    }

    QString number;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const QString& placed : std::as_const(numbers)) {
                if (filled(placed))
                    number = placed;
            }
            return !number.isEmpty();
        },
        15000))
        << sample.ServerText().toStdString();
    // The double logs the fill before its notice goes out.
    EXPECT_TRUE(WaitUntil([&] { return sample.ServerText().contains(QStringLiteral("PUSHED notice M")); }, 15000))
        << sample.ServerText().toStdString();
    // The execution notice took the whole order out of the ladder's open orders and its marker
    // off the grid.
    EXPECT_TRUE(WaitUntil(
        [&] { return ladder->GetOpenOrders().count(number) == 0 && !grid->GetShowerMan()->FindMarker(number, 1); },
        15000))
        << sample.ServerText().toStdString();
    EXPECT_TRUE(sample.NewOrderLines().isEmpty()) << "the terminal sent nothing for the fill";
}

// The group orders ladder (screen 0211) orders for every account of its group that the user
// checked, each with the quantity beside it: one double click, one confirmation listing
// them, one order per account at the double; an account unchecked gets none.
TEST(SampleLadderLayouts, TheGroupLadderOrdersForEveryCheckedAccountWithItsOwnQuantity)
{
    LayoutTerminal sample;
    // The screen's confirmation boxes, answered Yes.
    const QStringList& confirmations = sample.boxes;
    ASSERT_TRUE(sample.terminal.Start());
    const LayoutScreen screen = sample.Open(QStringLiteral("0211"), QStringLiteral("Group Orders Ladder"));
    CGridManBase* grid = screen.Grid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->IsGroupOrder(), 1);
    ASSERT_TRUE(WaitUntil(
        [&] {
            const SItemInfo* item = grid->GetItemInfo();
            return item->m_strCode == QStringLiteral("KR4101") && item->m_dBuyPrice[grid->GetDepth() - 1] > 0;
        },
        15000))
        << sample.ServerText().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return sample.ServerText().contains(QStringLiteral("ORDERS request tr=660020")); },
                          15000))
        << sample.ServerText().toStdString();
    sample.NewOrderLines();

    // A buy at the lowest bid shown: the ladder takes clicks once its opening requests are
    // answered, so the double click is repeated until the screen is asked to confirm.
    const auto placeBuy = [&] {
        const double price = grid->GetItemInfo()->m_dBuyPrice[grid->GetDepth() - 1];
        const qsizetype before = confirmations.size();
        return WaitUntil(
            [&] {
                if (confirmations.size() > before)
                    return true;
                screen.DoubleClick(screen.CellCentre(screen.RowOf(price), kBuyOrderKind));
                return WaitUntil([&] { return confirmations.size() > before; }, 1000);
            },
            15000);
    };
    const auto orderLines = [&](int count) {
        QStringList lines;
        WaitUntil([&] { return (lines += sample.NewOrderLines()).size() >= count; }, 15000);
        QTest::qWait(500);
        lines += sample.NewOrderLines();
        return lines;
    };

    ASSERT_TRUE(placeBuy()) << sample.ServerText().toStdString();
    EXPECT_TRUE(confirmations.last().contains(QStringLiteral("0001987654: Buy KR4101: 1 @")))
        << confirmations.last().toStdString();
    EXPECT_TRUE(confirmations.last().contains(QStringLiteral("0001987655: Buy KR4101: 2 @")))
        << confirmations.last().toStdString();
    QStringList lines = orderLines(2);
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("account=0001987654 code=KR4101 side=buy qty=1 ")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("account=0001987655 code=KR4101 side=buy qty=2 ")))
        << lines[1].toStdString();
    for (const QString& line : std::as_const(lines))
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("kind=new -> \\d+$")))) << line.toStdString();

    // The second account unchecked: the next click orders for the first alone.
    CCtrlBase* second = screen.form->FindControl(QStringLiteral("acct2"));
    ASSERT_TRUE(second && second->GetCtrlWindow());
    QTest::mouseClick(second->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(8, 11));
    ASSERT_TRUE(WaitUntil([&] { return grid->GetAccountInfo()->GetCheck(QStringLiteral("0001987655")) == 0; }));
    ASSERT_TRUE(placeBuy()) << sample.ServerText().toStdString();
    EXPECT_FALSE(confirmations.last().contains(QStringLiteral("0001987655"))) << confirmations.last().toStdString();
    lines = orderLines(1);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("account=0001987654 code=KR4101 side=buy qty=1 ")))
        << lines[0].toStdString();
}

// The balance ladder's quotes blink as they change (its screen switches the ladder's blink
// option on): a quote the double's pushes change is in the grid window's blink list, painted
// in the blink colour, and leaves the list once its ticks ran out.
TEST(SampleLadderLayouts, TheBalanceLadderBlinksTheQuotesThatChange)
{
    LayoutTerminal sample;
    ASSERT_TRUE(sample.terminal.Start());
    const LayoutScreen screen = sample.Open(QStringLiteral("0207"), QStringLiteral("Balance Ladder"));
    ASSERT_TRUE(screen.Grid());
    ASSERT_TRUE(sample.WaitForBook(screen));
    CGridManBase* grid = screen.Grid();
    EXPECT_EQ(grid->IsBlinkOn(), 1);
    CHOGridBase* window = grid->GetGrid();
    CCellXY blinking;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const CCellXY& address : window->GetBlinkList()) {
                if (address.m_nPanel == 2) {
                    blinking = address;
                    return true;
                }
            }
            return false;
        },
        20000))
        << "no quote of the price rows blinked\n" << sample.ServerText().toStdString();
    // A blinking cell stays in the list no longer than its three ticks after its last change.
    EXPECT_TRUE(WaitUntil([&] { return !window->GetBlinkList().contains(blinking); }, 5000));
}

// The unfilled-orders ladder's Alert sets its first alert price: set at the current price,
// the next update of the totals reports it to the screen, which says so in the status line.
TEST(SampleLadderLayouts, AnAlertAtTheCurrentPriceIsReportedInTheUnfilledLaddersStatusLine)
{
    LayoutTerminal sample;
    ASSERT_TRUE(sample.terminal.Start());
    const LayoutScreen screen = sample.Open(QStringLiteral("0208"), QStringLiteral("Unfilled Orders Ladder"));
    ASSERT_TRUE(screen.Grid());
    ASSERT_TRUE(sample.WaitForBook(screen));
    CGridManBase* grid = screen.Grid();
    ASSERT_TRUE(WaitUntil([&] { return grid->GetItemInfo()->m_dCurPrice > 0; }, 15000));
    CCtrlBase* price = screen.form->FindControl(QStringLiteral("alertPrice"));
    CCtrlBase* alert = screen.form->FindControl(QStringLiteral("alert"));
    CCtrlBase* status = screen.form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(price && price->GetCtrlWindow() && alert && alert->GetCtrlWindow() && status);
    QWidget* edit = price->GetCtrlWindow()->focusProxy() ? price->GetCtrlWindow()->focusProxy() : price->GetCtrlWindow();
    // The screen takes input once the open-order list it asked for has come.
    ASSERT_TRUE(WaitUntil([&] { return alert->GetCtrlWindow()->isEnabled() && edit->isEnabled(); }, 15000));
    QTest::keyClicks(edit, QString::number(qint64(grid->GetItemInfo()->m_dCurPrice)));
    QTest::mouseClick(alert->GetCtrlWindow(), Qt::LeftButton);
    EXPECT_TRUE(TextOf(status).startsWith(QStringLiteral("alert 1 at "))) << TextOf(status).toStdString();
    // The double's next push updates the totals: the alert fires once.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("alert 1 reached"); }, 20000))
        << TextOf(status).toStdString();
}

} // namespace
} // namespace sample_ladder_layouts

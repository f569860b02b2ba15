// The futures board and the futures ladder of the sample together, end to end: an order
// placed on the ladder (screen 0216, series KR4101, the futures account) reaches the double,
// comes back as derivative order notices, and the board (screen 1560) counts it beside its
// series through the process's order store; cancelled, the count goes; filled, the board shows the
// position.
#include "SampleRunSupport.h"

#include "LadderDeriv/GridManFutures.h"
#include "LadderDeriv/HogaJMWrapper.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/ItemInfo.h"
#include "LadderGrid/MapHogaRow.h"
#include "LadderOrder/HogaOrderWrapper.h"
#include "LadderOrder/LadderOrderBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"
#include "platform/MessageBox.h"

#include <QMouseEvent>
#include <QRegularExpression>

namespace {

constexpr int kLadderBuyOrderKind = 6;

// Mouse events straight to a grid window, as the window system delivers them.
void SendMouse(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), window->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// The board's body text of the series row in the column of the kind.
QString BoardText(CGridManBase* board, int row, int kind)
{
    CDNCell_Base* cell = board ? board->GetPanelCell(2, row, board->GetColIndex(kind)) : nullptr;
    return cell ? cell->GetText() : QStringLiteral("<no cell>");
}

TEST(SampleDerivOrder, AFuturesOrderOnTheLadderIsCountedBesideItsSeriesUntilCancelled)
{
    // The ladder's confirmation box is answered Yes.
    int boxes = 0;
    QString firstBox;
    const MessageBoxHook previousHook = SetMessageBoxHook([&boxes, &firstBox](QWidget*, const QString& text, const QString&, UINT) {
        if (boxes++ == 0)
            firstBox = text;
        return IDYES;
    });
    struct RestoreHook {
        MessageBoxHook hook;
        ~RestoreHook() { SetMessageBoxHook(hook); }
    } restore{previousHook};

    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SampleServer& sample = terminal.sample;
    const auto serverText = [&] {
        sample.TakeServerLines();
        return sample.serverLines.join(QLatin1Char('\n'));
    };

    // The futures board, its front month KR4101 in the first row, quoted by the double.
    CShellChildFrame* boardScreen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1560"),
                                                          QStringLiteral("Futures Board"));
    ASSERT_TRUE(boardScreen) << "the futures board screen did not open";
    auto* boardCtrl = dynamic_cast<CHogaJMWrapper*>(boardScreen->GetActiveForm()->FindControl(QStringLiteral("board")));
    ASSERT_TRUE(boardCtrl);
    CGridManBase* board = boardCtrl->GetGridMan();
    ASSERT_TRUE(board);
    ASSERT_EQ(BoardText(board, 0, CGridManJMFut::COL_CODE), QStringLiteral("KR4101"));
    ASSERT_TRUE(WaitUntil([&] { return BoardText(board, 0, CGridManJMFut::COL_CHANGE) == QStringLiteral("1.25"); }, 15000))
        << serverText().toStdString();
    EXPECT_EQ(BoardText(board, 0, CGridManJMFut::COL_ORDER_BUY), QString());

    // The futures ladder on the same series, with the double's book.
    CShellChildFrame* ladderScreen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0216"),
                                                           QStringLiteral("Futures Ladder"));
    ASSERT_TRUE(ladderScreen) << "the futures ladder screen did not open";
    IFormCtrl* ladderForm = ladderScreen->GetActiveForm();
    CGridManBase* ladder = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            auto* wrapper = dynamic_cast<CHogaOrderWrapper*>(ladderForm->FindControl(QStringLiteral("ladder")));
            ladder = wrapper && wrapper->GetLadder() ? wrapper->GetLadder()->GetGridMan() : nullptr;
            const SItemInfo* item = ladder ? ladder->GetItemInfo() : nullptr;
            return item && item->m_strCode == QStringLiteral("KR4101") && ladder->GetDepth() > 0
                && item->m_dBuyPrice[ladder->GetDepth() - 1] > 0;
        },
        15000))
        << serverText().toStdString();

    // A buy at the lowest bid shown rests on the book. The ladder takes clicks once its
    // opening requests are answered: the double-click is repeated until the ladder asks to
    // confirm the order.
    double price = 0;
    const auto cellCentre = [&] {
        const CDNCell_Base* cell = ladder->GetCellAt(2, ladder->GetMapHogaRow()->RowOfPrice(price),
                                                     ladder->GetColIndex(kLadderBuyOrderKind));
        if (!cell)
            return QPoint(-1, -1);
        const CRect rect = ladder->GetPanel(2)->PanelToWindow(cell->GetRect());
        return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    };
    QWidget* window = ladder->GetGrid();
    QPoint at;
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (boxes > 0)
                return true;
            price = ladder->GetItemInfo()->m_dBuyPrice[ladder->GetDepth() - 1];
            at = cellCentre();
            if (at.x() < 0)
                return false;
            SendMouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
            SendMouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
            SendMouse(window, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
            SendMouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
            return WaitUntil([&] { return boxes > 0; }, 1000);
        },
        15000))
        << "the ladder never asked to confirm the order\n" << serverText().toStdString();

    // The screen made the grid a derivative one before it set the account: the box names
    // the account by its derivatives row.
    EXPECT_TRUE(firstBox.contains(QStringLiteral("Account 0001987654 (Ladder Futures)"))) << firstBox.toStdString();

    const QRegularExpression accepted(QStringLiteral("ORDER .*code=KR4101 side=buy qty=1 .*kind=new -> (\\d+)"));
    QString number;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const QRegularExpressionMatch match = accepted.match(serverText());
            number = match.captured(1);
            return match.hasMatch();
        },
        15000))
        << serverText().toStdString();

    // The board counts the open quantity in the series' buy order cell.
    EXPECT_TRUE(WaitUntil([&] { return BoardText(board, 0, CGridManJMFut::COL_ORDER_BUY) == QStringLiteral("1"); }, 15000))
        << "board shows '" << BoardText(board, 0, CGridManJMFut::COL_ORDER_BUY).toStdString() << "'\n"
        << serverText().toStdString();
    EXPECT_EQ(BoardText(board, 1, CGridManJMFut::COL_ORDER_BUY), QString());

    // Dragged out of the ladder the order is cancelled, and the count goes.
    ASSERT_TRUE(WaitUntil([&] { return ladder->GetShowerMan()->FindMarker(number, 1) != nullptr; }, 15000));
    SendMouse(window, QEvent::MouseButtonPress, cellCentre(), Qt::LeftButton);
    SendMouse(window, QEvent::MouseMove, QPoint(-40, at.y()), Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, QPoint(-40, at.y()), Qt::NoButton);
    const QRegularExpression cancelled(QStringLiteral("ORDER .*code=KR4101 .*kind=cancel -> "));
    ASSERT_TRUE(WaitUntil([&] { return serverText().contains(cancelled); }, 15000)) << serverText().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return BoardText(board, 0, CGridManJMFut::COL_ORDER_BUY).isEmpty(); }, 15000))
        << "board shows '" << BoardText(board, 0, CGridManJMFut::COL_ORDER_BUY).toStdString() << "'\n"
        << serverText().toStdString();
}

// A futures buy at the best ask fills on the double: the board (its front month selected by
// a click) shows the position beside the series, its status line names the account's
// position total, and the board asks the server again for the selected series' quote
// (TR pibo1002a, on the wire 000002: market key and series code).
TEST(SampleDerivOrder, AFilledFuturesBuyIsAPositionOnTheBoardThatAsksForItsSeriesQuote)
{
    int boxes = 0;
    const MessageBoxHook previousHook = SetMessageBoxHook([&boxes](QWidget*, const QString&, const QString&, UINT) {
        ++boxes;
        return IDYES;
    });
    struct RestoreHook {
        MessageBoxHook hook;
        ~RestoreHook() { SetMessageBoxHook(hook); }
    } restore{previousHook};

    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SampleServer& sample = terminal.sample;
    const auto serverText = [&] {
        sample.TakeServerLines();
        return sample.serverLines.join(QLatin1Char('\n'));
    };

    CShellChildFrame* boardScreen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1560"),
                                                          QStringLiteral("Futures Board"));
    ASSERT_TRUE(boardScreen) << "the futures board screen did not open";
    IFormCtrl* boardForm = boardScreen->GetActiveForm();
    auto* boardCtrl = dynamic_cast<CHogaJMWrapper*>(boardForm->FindControl(QStringLiteral("board")));
    ASSERT_TRUE(boardCtrl);
    CGridManBase* board = boardCtrl->GetGridMan();
    ASSERT_TRUE(board);
    ASSERT_TRUE(WaitUntil([&] { return BoardText(board, 0, CGridManJMFut::COL_CHANGE) == QStringLiteral("1.25"); }, 15000))
        << serverText().toStdString();

    // The user selects the front month on the board.
    const CDNCell_Base* codeCell = board->GetCellAt(2, 0, board->GetColIndex(CGridManJMFut::COL_CODE));
    ASSERT_TRUE(codeCell);
    const CRect codeRect = board->GetPanel(2)->PanelToWindow(codeCell->GetRect());
    const QPoint codeAt((codeRect.left + codeRect.right) / 2, (codeRect.top + codeRect.bottom) / 2);
    SendMouse(board->GetGrid(), QEvent::MouseButtonPress, codeAt, Qt::LeftButton);
    SendMouse(board->GetGrid(), QEvent::MouseButtonRelease, codeAt, Qt::NoButton);
    ASSERT_EQ(TextOf(boardForm->FindControl(QStringLiteral("status"))), QStringLiteral("series KR4101"));
    // The inquiry's body ends the request line: market key, series code, blanks to 15 bytes.
    const QRegularExpression inquiry(QStringLiteral("tr=000002 .*body=[0-9a-f]*%1$")
                                         .arg(QString::fromLatin1(QByteArray("101KR4101      ").toHex())),
                                     QRegularExpression::MultilineOption);
    EXPECT_FALSE(serverText().contains(inquiry));

    CShellChildFrame* ladderScreen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0216"),
                                                           QStringLiteral("Futures Ladder"));
    ASSERT_TRUE(ladderScreen) << "the futures ladder screen did not open";
    IFormCtrl* ladderForm = ladderScreen->GetActiveForm();
    CGridManBase* ladder = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            auto* wrapper = dynamic_cast<CHogaOrderWrapper*>(ladderForm->FindControl(QStringLiteral("ladder")));
            ladder = wrapper && wrapper->GetLadder() ? wrapper->GetLadder()->GetGridMan() : nullptr;
            const SItemInfo* item = ladder ? ladder->GetItemInfo() : nullptr;
            return item && item->m_strCode == QStringLiteral("KR4101") && item->m_dSellPrice[0] > 0;
        },
        15000))
        << serverText().toStdString();

    // A buy at the best ask, double-clicked until the ladder asks to confirm it.
    QWidget* window = ladder->GetGrid();
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (boxes > 0)
                return true;
            const double price = ladder->GetItemInfo()->m_dSellPrice[0];
            const CDNCell_Base* cell = ladder->GetCellAt(2, ladder->GetMapHogaRow()->RowOfPrice(price),
                                                         ladder->GetColIndex(kLadderBuyOrderKind));
            if (!cell)
                return false;
            const CRect rect = ladder->GetPanel(2)->PanelToWindow(cell->GetRect());
            const QPoint at((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
            SendMouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
            SendMouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
            SendMouse(window, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
            SendMouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
            return WaitUntil([&] { return boxes > 0; }, 1000);
        },
        15000))
        << "the ladder never asked to confirm the order\n" << serverText().toStdString();

    // Filled: the position stands in the series' buy position cell, the status line names
    // the account's total, and the board asked for the selected series' quote.
    EXPECT_TRUE(WaitUntil([&] { return BoardText(board, 0, CGridManJMFut::COL_POS_BUY) == QStringLiteral("1"); }, 15000))
        << "board shows '" << BoardText(board, 0, CGridManJMFut::COL_POS_BUY).toStdString() << "'\n"
        << serverText().toStdString();
    EXPECT_EQ(BoardText(board, 0, CGridManJMFut::COL_ORDER_BUY), QString());
    EXPECT_EQ(BoardText(board, 1, CGridManJMFut::COL_POS_BUY), QString());
    EXPECT_TRUE(WaitUntil([&] { return serverText().contains(inquiry); }, 15000)) << serverText().toStdString();
    // The fill removes the open order, then adds the position: the position's event comes last.
    EXPECT_TRUE(WaitUntil(
        [&] { return TextOf(boardForm->FindControl(QStringLiteral("status"))) == QStringLiteral("positions 0001987654: 1"); },
        15000))
        << TextOf(boardForm->FindControl(QStringLiteral("status"))).toStdString();
}

} // namespace

// The order notices screen follows the user's orders: the screen subscribes its account's
// notices as it opens, Send sends an order to the double, which answers and then pushes
// the order's notice; the order control writes it as the newest order row, and the
// screen shows its number, code, quantity, order type and status. A match notice the
// double pushes for the order shows in the screen's match row. The order history's insert
// control puts each notice on top of its record.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

namespace {

// Screen 0204 opened from its menu; null (with the reason as a failure) when it did not open.
IFormCtrl* OpenOrderScreen(SampleTerminal& terminal)
{
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0204"),
                                                     QStringLiteral("Order Notices"));
    IFormCtrl* form = screen ? screen->GetActiveForm() : nullptr;
    if (!form)
        ADD_FAILURE() << "the order notices screen did not open";
    return form;
}

// Clicks Send and waits until the order's notice is shown.
bool SendTheOrder(IFormCtrl* form)
{
    CCtrlBase* send = form->FindControl(QStringLiteral("send"));
    QWidget* button = send ? send->GetCtrlWindow() : nullptr;
    if (!button || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 12));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    return WaitUntil([&] { return TextOf(status).startsWith(QStringLiteral("notice A")); });
}

TEST(LiveOrder, TheOrderScreenShowsThePushedNotice)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    IFormCtrl* form = OpenOrderScreen(terminal);
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->FindControl(QStringLiteral("notices"))) << "the screen has no order control";
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    CCtrlBase* orderNo = form->FindControl(QStringLiteral("orderNo"));
    CCtrlBase* code = form->FindControl(QStringLiteral("noticeCode"));
    CCtrlBase* quantity = form->FindControl(QStringLiteral("quantity"));
    CCtrlBase* orderType = form->FindControl(QStringLiteral("orderType"));
    CCtrlBase* orderStatus = form->FindControl(QStringLiteral("orderStatus"));
    ASSERT_TRUE(status && orderNo && code && quantity && orderType && orderStatus) << "not the order screen";
    EXPECT_TRUE(TextOf(orderNo).trimmed().isEmpty()) << "a notice before any order";

    // The order goes to the double as TR 100201, and its notice comes back.
    EXPECT_TRUE(SendTheOrder(form)) << "the screen shows " << TextOf(status).toStdString();
    terminal.sample.TakeServerLines();
    EXPECT_EQ(terminal.sample.serverLines.filter(QStringLiteral("REQUEST request tr=100201")).size(), 1)
        << terminal.sample.serverLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(TextOf(status), QStringLiteral("notice A ReceiptConfirm"));
    EXPECT_EQ(TextOf(orderNo).trimmed(), QStringLiteral("0000000001"));
    EXPECT_EQ(TextOf(code).trimmed(), QStringLiteral("005930"));
    EXPECT_EQ(TextOf(quantity).trimmed(), QStringLiteral("0000000010"));
    EXPECT_EQ(TextOf(orderType).trimmed(), QStringLiteral("LO"));
    EXPECT_EQ(TextOf(orderStatus).trimmed(), QStringLiteral("ReceiptConfirm"));
}

// The user's settings bring the order popup forward with every order notice (main command
// 9003 of the order data source), above the screens, and it goes again after its time.
TEST(LiveOrder, AnOrderNoticeBringsTheOrderPopupForward)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    IFormCtrl* form = OpenOrderScreen(terminal);
    ASSERT_TRUE(form);
    EXPECT_EQ(ShownDialogOf(QStringLiteral("System/liveorders.xml")), nullptr) << "shown before any order";
    ASSERT_TRUE(SendTheOrder(form)) << TextOf(form->FindControl(QStringLiteral("status"))).toStdString();
    IComDialog* popup = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (popup = ShownDialogOf(QStringLiteral("System/liveorders.xml"))) != nullptr; }));
    EXPECT_TRUE(popup->AsCDialog()->windowFlags() & Qt::WindowStaysOnTopHint);
    // OrderPopup.Time is 5 seconds.
    EXPECT_TRUE(WaitUntil([] { return ShownDialogOf(QStringLiteral("System/liveorders.xml")) == nullptr; }, 12000));
}

TEST(LiveOrder, TheOrderScreenShowsTheMatchOfItsOrder)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    IFormCtrl* form = OpenOrderScreen(terminal);
    ASSERT_TRUE(form);
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    CCtrlBase* orderNo = form->FindControl(QStringLiteral("matchOrderNo"));
    CCtrlBase* quantity = form->FindControl(QStringLiteral("matchQuantity"));
    CCtrlBase* price = form->FindControl(QStringLiteral("matchPrice"));
    CCtrlBase* side = form->FindControl(QStringLiteral("matchSide"));
    ASSERT_TRUE(status && orderNo && quantity && price && side) << "the screen has no match row";
    ASSERT_TRUE(SendTheOrder(form)) << TextOf(status).toStdString();
    EXPECT_TRUE(TextOf(orderNo).trimmed().isEmpty()) << "a match before any";

    // The double fills 4 of the order's 10 at 71000: the match notice reaches the screen's
    // match control under the account it carries, and its view reads the order number,
    // this match's quantity, the price and the side.
    terminal.sample.server->process().write("push match-notice\n");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status).startsWith(QStringLiteral("notice M")); }))
        << "the screen shows " << TextOf(status).toStdString();
    EXPECT_EQ(TextOf(orderNo).trimmed(), QStringLiteral("0000000001"));
    EXPECT_EQ(TextOf(quantity).trimmed().toInt(), 4) << TextOf(quantity).toStdString();
    EXPECT_EQ(TextOf(price).trimmed(), QStringLiteral("71000"));
    EXPECT_EQ(TextOf(side).trimmed(), QStringLiteral("Buy"));
    EXPECT_EQ(TextOf(status), QStringLiteral("notice M Buy"));
}

TEST(LiveOrder, TheOrderHistoryPutsEachNoticeOnTop)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    IFormCtrl* form = OpenOrderScreen(terminal);
    ASSERT_TRUE(form);
    CCtrlBase* history = form->FindControl(QStringLiteral("history"));
    CCtrlBase* newest = form->FindControl(QStringLiteral("historyOrder"));
    IDataSource* source = history ? history->AsDataSource() : nullptr;
    IField* orders = source ? source->GetField(QStringLiteral("history.Grid.order")) : nullptr;
    ASSERT_TRUE(form->FindControl(QStringLiteral("log")) && newest && orders) << "the screen has no order history";
    const auto numbers = [&] {
        QStringList values;
        for (LONG row = 0; row < orders->GetCount(); ++row)
            if (const QString value = orders->GetAtStr(int(row)).trimmed(); !value.isEmpty())
                values << value;
        return values;
    };
    EXPECT_TRUE(numbers().isEmpty());

    // Four orders (the double's notice names its order 0000000001 each time): each notice
    // goes on top, and past the two rows kept plus the new one the oldest drops out.
    CCtrlBase* send = form->FindControl(QStringLiteral("send"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(send && status);
    const int expected[] = {1, 2, 3, 3};
    for (int order = 0; order < 4; ++order) {
        QTest::qWait(150); // the same order again is sent only after the double-send guard's time
        const qsizetype sentBefore = [&] {
            terminal.sample.TakeServerLines();
            return terminal.sample.serverLines.filter(QStringLiteral("REQUEST request tr=100201")).size();
        }();
        QTest::mouseClick(send->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
        EXPECT_TRUE(WaitUntil([&] {
            terminal.sample.TakeServerLines();
            return terminal.sample.serverLines.filter(QStringLiteral("REQUEST request tr=100201")).size() > sentBefore
                   && numbers().size() == expected[order];
        })) << "order " << order + 1 << ": " << numbers().join(u',').toStdString() << "\n"
            << terminal.sample.serverLines.join(u'\n').toStdString();
    }
    QTest::qWait(300); // no late notice adds a row past the limit
    EXPECT_EQ(numbers(), QStringList(3, QStringLiteral("0000000001")));
    EXPECT_EQ(TextOf(newest).trimmed(), QStringLiteral("0000000001"));
}

} // namespace

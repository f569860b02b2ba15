// The order notices screen follows the user's orders: the screen subscribes its account's
// notices as it opens, Send sends an order to the double, which answers and then pushes
// the order's notice; the order control writes it as the newest order row, and the
// screen shows its number, code, quantity, order type and status.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

namespace {

TEST(LiveOrder, TheOrderScreenShowsThePushedNotice)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0204"),
                                                     QStringLiteral("Order Notices"));
    ASSERT_TRUE(screen) << "the order notices screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->FindControl(QStringLiteral("notices"))) << "the screen has no order control";
    CCtrlBase* send = form->FindControl(QStringLiteral("send"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    CCtrlBase* orderNo = form->FindControl(QStringLiteral("orderNo"));
    CCtrlBase* code = form->FindControl(QStringLiteral("noticeCode"));
    CCtrlBase* quantity = form->FindControl(QStringLiteral("quantity"));
    CCtrlBase* orderType = form->FindControl(QStringLiteral("orderType"));
    CCtrlBase* orderStatus = form->FindControl(QStringLiteral("orderStatus"));
    ASSERT_TRUE(send && status && orderNo && code && quantity && orderType && orderStatus) << "not the order screen";
    EXPECT_TRUE(TextOf(orderNo).trimmed().isEmpty()) << "a notice before any order";

    QWidget* button = send->GetCtrlWindow();
    ASSERT_TRUE(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 12));

    // The order goes to the double as TR 100201, and its notice comes back.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status).startsWith(QStringLiteral("notice A")); }))
        << "the screen shows " << TextOf(status).toStdString();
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

} // namespace

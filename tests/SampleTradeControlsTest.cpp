// The account screen of the sample against the trading-server double: a user of type "0"
// types an account number, the double answers TR 690090, and the screen shows the
// account's name and the script's status line; the password check reaches the double as
// TR 990090.
#include "SampleRunSupport.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace {

TEST(SampleTrade, ATypedAccountShowsItsNameFromTheServerAndReachesTheScript)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    // The sample's login names no user type: this user types account numbers.
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERTP"), QStringLiteral("0"));
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0205"),
                                                     QStringLiteral("Account and Code"));
    ASSERT_TRUE(screen) << "the account screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* acct = form->FindControl(QStringLiteral("acct"));
    CCtrlBase* name = form->FindControl(QStringLiteral("acctName"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    CCtrlBase* check = form->FindControl(QStringLiteral("check"));
    ASSERT_TRUE(acct && name && status && check) << "not the account screen";
    ASSERT_TRUE(acct->GetCtrlWindow()) << "the account combo has no window";
    auto* field = acct->GetCtrlWindow()->findChild<QLineEdit*>();
    ASSERT_TRUE(field) << "the account combo has no number field";

    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("012345678901"));
    QTest::keyClick(field, Qt::Key_Return);
    SampleServer& sample = terminal.sample;
    EXPECT_TRUE(WaitUntil([&] { return TextOf(name) == QStringLiteral("Sample Trader"); }, 15000))
        << "the name label shows " << TextOf(name).toStdString() << "\n"
        << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Account 012-3-456789-01 Sample Trader"); }))
        << "the status shows " << TextOf(status).toStdString();
    sample.TakeServerLines();
    EXPECT_TRUE(sample.serverLines.join(QLatin1Char('\n')).contains(QLatin1String("tr=690090")));

    // A wrong password: refused, and the double hears of it. The number field gives up the
    // focus first, as when the user moves to the password, so that its own confirmation on
    // leaving has run before the click (under heavy load the click's script event was
    // seen to go missing when both came together).
    field->clearFocus();
    QTest::qWait(300);
    auto* button = qobject_cast<QAbstractButton*>(check->GetCtrlWindow());
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Password refused"); }))
        << "the status shows " << TextOf(status).toStdString() << "; popup "
        << (QApplication::activePopupWidget() ? QApplication::activePopupWidget()->metaObject()->className() : "none")
        << "; modal "
        << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className() : "none");
    EXPECT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        return sample.serverLines.join(QLatin1Char('\n')).contains(QLatin1String("tr=990090"));
    }));
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERTP"), QString());
}

} // namespace

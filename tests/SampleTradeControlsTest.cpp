// The account screen of the sample against the trading-server double: a user of type "0"
// types an account number, the double answers TR 690090, and the screen shows the
// account's name and the script's status line; the password check reaches the double as
// TR 990090. Other users choose their account in the search dialog, and the screen's
// buttons ask both combos what they hold.
#include "SampleRunSupport.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

// Clicks a button of the screen by its control name.
void ClickButton(IFormCtrl* form, const char* name)
{
    CCtrlBase* control = form->FindControl(QString::fromLatin1(name));
    auto* button = control ? qobject_cast<QAbstractButton*>(control->GetCtrlWindow()) : nullptr;
    ASSERT_TRUE(button) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST(SampleTrade, TheSearchDialogChoosesAnAccountAndTheButtonsAskBothCombos)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0205"),
                                                     QStringLiteral("Account and Code"));
    ASSERT_TRUE(screen && screen->GetActiveForm());
    IFormCtrl* form = screen->GetActiveForm();
    CCtrlBase* acct = form->FindControl(QStringLiteral("acct"));
    CCtrlBase* name = form->FindControl(QStringLiteral("acctName"));
    CCtrlBase* password = form->FindControl(QStringLiteral("password"));
    CCtrlBase* code = form->FindControl(QStringLiteral("code"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    CCtrlBase* events = form->FindControl(QStringLiteral("events"));
    ASSERT_TRUE(acct && acct->GetCtrlWindow() && name && password && code && code->GetCtrlWindow() && status && events);
    auto* field = acct->GetCtrlWindow()->findChild<QLineEdit*>();
    auto* codeEdit = code->GetCtrlWindow()->findChild<QLineEdit*>(QStringLiteral("CodeEdit"));
    ASSERT_TRUE(field && codeEdit);

    // The search button (the combo's right edge) opens the account search of the stock
    // accounts; its OK hands the listed account back. A dialog that stays open is closed,
    // so that a failure cannot hold the test.
    QStringList listed;
    bool pressed = false;
    int ticks = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            auto* shown = dynamic_cast<IComDialog*>(top);
            IFormCtrl* dialogForm = shown && top->isVisible() ? shown->GetFormCtrl() : nullptr;
            if (!dialog || !dialogForm || dialog->windowTitle() != u"AcctNo Search")
                continue;
            if (++ticks > 50) {
                dialog->reject();
                continue;
            }
            CCtrlBase* list = dialogForm->FindControl(QStringLiteral("accounts"));
            CCtrlBase* ok = dialogForm->FindControl(QStringLiteral("ok"));
            if (pressed || !list || !ok || !ok->GetCtrlWindow())
                continue;
            listed = TextOf(list).split(QLatin1Char('\n'));
            pressed = true;
            QTest::mouseClick(ok->GetCtrlWindow(), Qt::LeftButton);
        }
    });
    poll.start(100);
    QWidget* combo = acct->GetCtrlWindow();
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 5, combo->height() / 2));
    poll.stop();
    ASSERT_TRUE(pressed) << "no account search dialog";
    EXPECT_TRUE(listed.value(0).startsWith(QStringLiteral("000198765401"))) << listed.join(u'|').toStdString();
    EXPECT_TRUE(WaitUntil([&] { return TextOf(name) == QStringLiteral("Ladder Trader"); })) << TextOf(name).toStdString();
    EXPECT_EQ(TextOf(status), QStringLiteral("Account 000-1-987654-01 Ladder Trader"));
    // The account keeps its password on file: the edit shows it.
    EXPECT_EQ(TextOf(password), QStringLiteral("1234"));

    // A code typed and entered: the combo's Enter reaches the script.
    codeEdit->setFocus();
    codeEdit->selectAll();
    QTest::keyClicks(codeEdit, QStringLiteral("fpt"));
    QTest::keyClick(codeEdit, Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(events) == QStringLiteral("Code: Enter"); })) << TextOf(events).toStdString();

    const struct {
        const char* button;
        const char* status;
        const char* events;
    } steps[] = {
        {"details", "000-1-987654 sub 01 Ladder Trader, password on file",
         "Code FPT FPT Corporation: type 1, market 2, credit 0001"},
        {"recent", "Recent: FPT", nullptr},
        {"ticks", "Ticks of FPT given to the price", nullptr},
        {"groups", "Favourite groups read again", nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        ClickButton(form, step.button);
        EXPECT_TRUE(WaitUntil([&] { return TextOf(status).startsWith(QString::fromUtf8(step.status)); }))
            << TextOf(status).toStdString();
        if (step.events)
            EXPECT_EQ(TextOf(events), QString::fromUtf8(step.events));
    }

    // Edit Code gives the code edit the focus (of the terminal's window, which the offscreen
    // platform need not make active) with the whole code selected.
    ClickButton(form, "editCode");
    EXPECT_TRUE(WaitUntil([&] { return codeEdit->window()->focusWidget() == codeEdit; }));
    EXPECT_EQ(codeEdit->selectedText(), QStringLiteral("FPT"));

    // Clear empties both combos, the name and the password; the account's field tells the
    // script that it was emptied.
    ClickButton(form, "clear");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Cleared"); })) << TextOf(status).toStdString();
    EXPECT_TRUE(field->text().remove(QLatin1Char('-')).trimmed().isEmpty()) << field->text().toStdString();
    EXPECT_TRUE(codeEdit->text().isEmpty());
    EXPECT_TRUE(TextOf(name).isEmpty());
    EXPECT_TRUE(TextOf(password).isEmpty());
    EXPECT_EQ(TextOf(events), QStringLiteral("Account: emptied"));
    ClickButton(form, "details");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral(" sub  , password on file"); }))
        << TextOf(status).toStdString();
}

} // namespace

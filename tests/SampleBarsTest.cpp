// The bars of the sample's main window that host forms: the quick-order bar across the
// bottom opens the quote and order screens for its code, and the account bar at the left
// starts hidden and shows and hides from the menu and from the bars' customize menu.
#include "SampleRunSupport.h"

#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/HBand.h"
#include "ScreenShell/HistoryScreen.h"
#include "ScreenShell/MyXTPDialogBar.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QLineEdit>
#include <QMenu>
#include <QToolBar>

namespace {

TEST(SampleBars, TheQuickOrderBarOpensItsCodesScreensAndTheAccountBarShowsFromTheMenu)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;

    // The quick-order bar hosts its form along the bottom.
    auto* quick = frame.findChild<CMyXTPDialogBar*>(QStringLiteral("QuicOrder"));
    ASSERT_TRUE(quick) << "no quick-order bar";
    EXPECT_TRUE(quick->isVisible());
    CCtrlBase* code = nullptr;
    IFormCtrl* form = nullptr;
    for (IFormCtrl* open : *g_pApplication->GetForms()) {
        if (open && open->FindControl(QStringLiteral("quote")) && (code = open->FindControl(QStringLiteral("code")))) {
            form = open;
            break;
        }
    }
    ASSERT_TRUE(form && code) << "the bar shows no quick-order form";
    EXPECT_TRUE(quick->isAncestorOf(code->GetCtrlWindow()));
    auto* edit = qobject_cast<QLineEdit*>(code->GetCtrlWindow());
    ASSERT_TRUE(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("VNM"));
    ClickFormButton(form, "quote");
    ASSERT_TRUE(WaitUntil([&] { return ScreenNo(frame, QStringLiteral("0101")) != nullptr; })) << "no quote screen";
    EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("status"))), u"quote VNM");
    // The quote screen took the code: it is the newest of the code history bar.
    CHistoryScreen* history = frame.GetHistoryBar() ? frame.GetHistoryBar()->GetHistoryScreen() : nullptr;
    ASSERT_TRUE(history);
    EXPECT_TRUE(WaitUntil([&] { return history->GetPage(QStringLiteral("VNM"), 0) != nullptr; }))
        << "the quote screen did not show VNM";
    ClickFormButton(form, "order");
    CShellChildFrame* entry = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (entry = ScreenNo(frame, QStringLiteral("0201"))) != nullptr; }))
        << "no order entry";
    // A code typed in the order entry reaches the bar's code through the link "code".
    CCtrlBase* entryCode = entry->GetActiveForm() ? entry->GetActiveForm()->FindControl(QStringLiteral("code")) : nullptr;
    auto* typed = entryCode ? qobject_cast<QLineEdit*>(entryCode->GetCtrlWindow()) : nullptr;
    ASSERT_TRUE(typed);
    typed->setFocus();
    typed->selectAll();
    QTest::keyClicks(typed, QStringLiteral("HPG"));
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([&] { return edit->text() == u"HPG"; })) << edit->text().toStdString();

    // The account bar starts hidden; the menu shows it with the account control, and hides it.
    QToolBar* accounts = frame.GetAccountBar();
    ASSERT_TRUE(accounts && frame.GetAccountBarForm()) << "no account bar";
    EXPECT_TRUE(frame.GetAccountBarForm()->FindControl(QStringLiteral("acct")));
    EXPECT_FALSE(accounts->isVisible());
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("Tools"), QStringLiteral("[0017] Account Bar"));
    EXPECT_TRUE(WaitUntil([&] { return accounts->isVisible(); })) << "the account bar did not show";
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("View"), QStringLiteral("Account Bar"));
    EXPECT_TRUE(WaitUntil([&] { return !accounts->isVisible(); })) << "the account bar did not hide";

    // View > Customize... offers the bars; choosing the account bar there shows it again.
    QStringList offered;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* bars = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!bars)
            return;
        for (QAction* action : bars->actions())
            offered << action->text();
        for (QAction* action : bars->actions()) {
            if (action->text() != u"Account Bar")
                continue;
            user.stop();
            QTest::mouseClick(bars, Qt::LeftButton, {}, bars->actionGeometry(action).center());
            return;
        }
    });
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("View"), QStringLiteral("Customize..."));
    user.start(50);
    EXPECT_TRUE(WaitUntil([&] { return accounts->isVisible(); })) << offered.join(u',').toStdString();
    user.stop();

    // A click into the 20-pixel corner at the bar's top right hides it; one below does not.
    QWidget* host = accounts->widgetForAction(accounts->actions().value(0));
    ASSERT_TRUE(host);
    const QPoint corner = host->mapFrom(accounts, QPoint(accounts->width() - 5, 5));
    const QPoint below = host->mapFrom(accounts, QPoint(accounts->width() - 5, 25));
    QTest::mouseClick(host, Qt::LeftButton, {}, below);
    QApplication::processEvents();
    EXPECT_TRUE(accounts->isVisible()) << "a click below the corner hid the bar";
    QTest::mouseClick(host, Qt::LeftButton, {}, corner);
    EXPECT_TRUE(WaitUntil([&] { return !accounts->isVisible(); })) << "the corner click did not hide the bar";

    // Each virtual screen keeps its own: shown on the first; the second (F2), with nothing
    // stored, leaves it as it is, and the user hides it there; the first (F1) shows it
    // again, the second hides it again.
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("Tools"), QStringLiteral("[0017] Account Bar"));
    ASSERT_TRUE(WaitUntil([&] { return accounts->isVisible(); }));
    // (Switched with the virtual-screen band's buttons in the menu bar.)
    auto* topMenu = dynamic_cast<CTMenu*>(frame.menuWidget());
    CHBand* band = topMenu ? topMenu->GetBand() : nullptr;
    ASSERT_TRUE(band);
    const auto choose = [&](int index) {
        QTest::mouseClick(band, Qt::LeftButton, {}, band->ItemRect(index).center());
    };
    choose(1);
    ASSERT_TRUE(WaitUntil([&] { return frame.GetVScreenNo() == 1; })) << "virtual screen " << frame.GetVScreenNo();
    EXPECT_TRUE(accounts->isVisible());
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("Tools"), QStringLiteral("[0017] Account Bar"));
    ASSERT_TRUE(WaitUntil([&] { return !accounts->isVisible(); }));
    choose(0);
    EXPECT_TRUE(WaitUntil([&] { return frame.GetVScreenNo() == 0 && accounts->isVisible(); }))
        << "virtual screen " << frame.GetVScreenNo();
    choose(1);
    EXPECT_TRUE(WaitUntil([&] { return frame.GetVScreenNo() == 1 && !accounts->isVisible(); }))
        << "virtual screen " << frame.GetVScreenNo();
}

} // namespace

// The terminal as the user runs it from the sample installation: the real main frame logs
// in through the sample's login form against the trading-server double, then the user
// opens the quote screen 0101 from the main menu with the mouse, and again with its short
// key Ctrl+Q; each time the screen shows the double's answer.
#include "SampleRunSupport.h"

#include "Application/Application.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/BarScreen.h"
#include "ScreenShell/HBand.h"
#include "ScreenShell/IMenu.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// The newest screen shows the double's answer to its price request.
void ExpectTheQuote(CMainFrame& frame, qsizetype screens)
{
    ASSERT_TRUE(WaitUntil([&] { return Screens(frame).size() == screens; })) << "the screen did not open";
    CShellChildFrame* screen = Screens(frame).last();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->windowTitle().startsWith(QStringLiteral("[0101] Quote"))) << screen->windowTitle().toStdString();
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("received Samsung"); }))
        << "the screen shows " << TextOf(status).toStdString();
    EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("name1"))), QStringLiteral("Samsung"));
}

TEST(SampleMenu, TheMenuAndTheShortKeyOpenTheQuoteScreen)
{
    SampleServer sample;
    ASSERT_TRUE(sample.Start());
    LinkManagerProcess linkManager;
    ASSERT_NE(linkManager.WaitForWindow(), 0u);

    ASSERT_TRUE(PrepareInstallation());
    g_pApplication = CreateApplication(u"config.xml");
    ASSERT_TRUE(g_pApplication);
    {
        // The program's main window: its start-up logs in and loads the menu.
        auto frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(sample.Login([&] { return frame->LoadFrame() != FALSE; }));
        frame->resize(1000, 700);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));

        // The menu bar shows the frame's menus, the user's own and the sample's screens.
        auto* topMenu = dynamic_cast<CTMenu*>(frame->menuWidget());
        ASSERT_TRUE(topMenu && topMenu->GetMenuBar());
        CIMenu* menuBar = topMenu->GetMenuBar();
        const QStringList captions = menuBar->GetCaptions();
        EXPECT_EQ(captions, (QStringList{QStringLiteral("File"), QStringLiteral("MyMenu"), QStringLiteral("View"),
                                         QStringLiteral("Market"), QStringLiteral("Orders"), QStringLiteral("Screens"),
                                         QStringLiteral("Composite"), QStringLiteral("Tools"), QStringLiteral("Help")}));
        const int market = int(captions.indexOf(QStringLiteral("Market")));
        ASSERT_GE(market, 0);
        // The user's three virtual screens are the band's buttons.
        ASSERT_TRUE(topMenu->GetBand());
        EXPECT_EQ(topMenu->GetBand()->GetItemCount(), 3);

        // A click on "Market" opens its popup; a click on the quote screen's entry opens it.
        EXPECT_EQ(ChooseFromMenu(menuBar, QStringLiteral("Market"), QStringLiteral("[0101] Quote")),
                  (QStringList{QStringLiteral("[0101] Quote"), QStringLiteral("[0102] Code Lookup"),
                               QStringLiteral("[1510] Price Watch"), QStringLiteral("[1520] Condition Watch"),
                               QStringLiteral("[1530] Watch List"),
                               QStringLiteral("[1540] Quote Board"), QStringLiteral("[1550] Mini Chart"),
                               QStringLiteral("[1560] Futures Board"), QStringLiteral("[1570] Options Board"),
                               QStringLiteral("[0501] Chart"), QStringLiteral("[0510] Graph"),
                               QStringLiteral("[0511] Sheet Chart"),
                               QStringLiteral("[0502] Special Chart"), QStringLiteral("[0503] Compact Chart"),
                               QStringLiteral("[0504] Chart Frames"), QStringLiteral("[0505] Futures Chart"),
                               QStringLiteral("[0506] Compare Chart"),
                               QStringLiteral("[1403] Strategy Chart"),
                               QStringLiteral("[1404] Trade Alert Chart"), QStringLiteral("[1405] FX Order Chart")}));
        ExpectTheQuote(*frame, 1);

        // The short key of the user's file opens the screen again (the key goes to the widget
        // that has the keyboard focus in the main window, as a key pressed there does; a
        // popup of the terminal, a window of its own, may have taken the application's focus
        // by then).
        frame->activateWindow();
        QWidget* focus = frame->focusWidget();
        QTest::keyClick(focus ? focus : frame.get(), Qt::Key_Q, Qt::ControlModifier);
        ExpectTheQuote(*frame, 2);
        // Each screen has its page on the screen bar.
        CDBarScreen* screenBar = nullptr;
        for (QWidget* child : frame->findChildren<QWidget*>()) {
            if (auto* bar = dynamic_cast<CDBarScreen*>(child))
                screenBar = bar;
        }
        ASSERT_TRUE(screenBar);
        EXPECT_EQ(screenBar->GetPageCount(0), 2);
        sample.TakeServerLines();
        EXPECT_EQ(sample.serverLines.filter(QStringLiteral("REQUEST request tr=100200")).size(), 2)
            << sample.serverLines.join(QLatin1Char('\n')).toStdString();
    }
    DestroyApplication(g_pApplication);
    g_pApplication = nullptr;
    ReleaseInstallation();
    EXPECT_TRUE(WaitUntil([&] { return !linkManager.Running(); }, 10000));
}

// The user's tab screen: the user menu's entry [9951] opens the screen of the first user tab
// (the quote screen) under the tab screen's number and title.
TEST(SampleMenu, TheUserMenusTabScreenOpensTheScreenOfItsUserTab)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    const QStringList offered = ChooseFromMenu(terminal.MenuBar(), QStringLiteral("MyMenu"), QStringLiteral("[9951] Quote Tab"));
    EXPECT_TRUE(offered.contains(QStringLiteral("[9951] Quote Tab"))) << offered.join(u',').toStdString();
    CShellChildFrame* screen = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (screen = ScreenNo(*terminal.frame, QStringLiteral("9951"))) != nullptr; }))
        << "no tab screen";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->GetFullPath().endsWith(u"Quote.xml")) << form->GetFullPath().toStdString();
    // The quote screen's own work: the double's answer to its price request.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(form->FindControl(QStringLiteral("status"))) == u"received Samsung"; }))
        << TextOf(form->FindControl(QStringLiteral("status"))).toStdString();
    EXPECT_EQ(Screens(*terminal.frame).size(), 1);
}

} // namespace

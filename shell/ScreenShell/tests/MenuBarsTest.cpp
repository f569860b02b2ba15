// The bars of the main frame: the top menu bar and the screen bar of the start-up, the
// bars that host forms and their sizes, the MDI tab strip with its popup, and the
// tool-bar buttons' commands.
#include "MenuFrameAccess.h"
#include "ScreenFixture.h"

#include "DataKeeper/ToolbarCatalogue.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/BarScreen.h"
#include "ScreenShell/IMenu.h"
#include "ScreenShell/TMenu.h"
#include "../src/WorkspaceTabs.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// Runs the frame on the screen fixture. The bars are built at the start-up, so a test writes its
// form files and settings first and then calls restart.
class MainMenuBars : public ScreenTest {
protected:
    void restart()
    {
        // restartFrame replaces the frame, so pointers to the old frame's bars and forms must be
        // fetched again afterwards. The events are processed so that pending layout work is done
        // before a test reads sizes or visibility.
        restartFrame();
        processEvents();
    }
    // Gives null for a null form as well as for one of another type, so the tests check the result
    // before they use it.
    ScreenForm* formOf(IFormCtrl* form) { return dynamic_cast<ScreenForm*>(form); }
    void relayout()
    {
        // The message asks for the new sizes; the events that follow let Qt's layout apply them.
        SendMessage(frame->GetSafeHwnd(), WM_SHELL_RELAYOUT_BARS);
        processEvents();
    }
};

TEST_F(MainMenuBars, StartUpMakesTheTopMenuTheScreenBarAndTheTabStrip)
{
    CTMenu* topMenu = MainFrameMenuAccess::topMenu(*frame);
    ASSERT_TRUE(topMenu);
    EXPECT_EQ(frame->menuWidget(), topMenu);
    ASSERT_TRUE(topMenu->GetMenuBar());
    EXPECT_EQ(topMenu->GetMenuBar()->GetCaptions(),
              (QStringList{QStringLiteral("File"), QStringLiteral("View"), QStringLiteral("Screens"), QStringLiteral("Help")}));

    CDBarScreen* screenBar = MainFrameMenuAccess::screenBar(*frame);
    ASSERT_TRUE(screenBar);
    ASSERT_TRUE(screenBar->GetBarScreen());
    QToolBar* screenHost = MainFrameMenuAccess::screenToolBar(*frame);
    ASSERT_TRUE(screenHost);
    EXPECT_TRUE(screenHost->isVisible());
    EXPECT_EQ(frame->toolBarArea(screenHost), Qt::TopToolBarArea);
    // The screen bar sits inside a tool bar of the frame, so the docking area and the visibility
    // are checked on that host.
    EXPECT_TRUE(screenHost->isAncestorOf(screenBar));

    // The tab strip starts hidden; no form files, no bars that host forms.
    ASSERT_TRUE(MainFrameMenuAccess::tabToolBar(*frame));
    EXPECT_FALSE(MainFrameMenuAccess::tabToolBar(*frame)->isVisible());
    EXPECT_EQ(MainFrameMenuAccess::workspaceTabsShown(*frame), 0);
    // With neither a QuickOrder.xml nor an account bar setting, both bars are null, not empty
    // bars; callers have to expect that.
    EXPECT_EQ(MainFrameMenuAccess::quickOrderBar(*frame), nullptr);
    EXPECT_EQ(MainFrameMenuAccess::accountBar(*frame), nullptr);
    EXPECT_TRUE(app.opened.isEmpty());

    // An opened screen gets its page on the screen bar.
    ASSERT_TRUE(open(QStringLiteral("0103")));
    // The bar's own page count and the one the frame reports must move together when a screen
    // opens.
    EXPECT_EQ(screenBar->GetPageCount(0), 1);
    EXPECT_EQ(frame->GetCurScreenPageCount(), 1);
}

TEST_F(MainMenuBars, TheUsersMenuIsShownButNotKept)
{
    // Written before the restart, since the start-up puts the user's menu on the bar.
    setConfig("UserMyMenu", "Use", QStringLiteral("1"));
    setConfig("UserMyMenu", "Count", QStringLiteral("1"));
    setConfig("UserMyMenu", "List0", QStringLiteral("M,0103,Chart"));
    restart();
    CIMenu* menuBar = MainFrameMenuAccess::topMenu(*frame)->GetMenuBar();
    // On the bar the user's menu stands between File and View, while the frame's own main menu,
    // checked next, stays without it.
    EXPECT_EQ(menuBar->GetCaptions(), (QStringList{QStringLiteral("File"), QStringLiteral("MyMenu"),
                                                   QStringLiteral("View"), QStringLiteral("Screens"), QStringLiteral("Help")}));
    EXPECT_EQ(MenuCaptions(MainFrameMenuAccess::mainMenu(*frame)),
              (QStringList{QStringLiteral("File"), QStringLiteral("View"), QStringLiteral("Screens"), QStringLiteral("Help")}));

    // A rebuild takes the user's menu as it is now.
    setConfig("UserMyMenu", "Use", QStringLiteral("0"));
    // menuBar is still the pointer from before the rebuild: the rebuild loads new captions into
    // the same bar and does not replace it.
    frame->RebuildMainMenu();
    EXPECT_EQ(menuBar->GetCaptions(),
              (QStringList{QStringLiteral("File"), QStringLiteral("View"), QStringLiteral("Screens"), QStringLiteral("Help")}));
}

TEST_F(MainMenuBars, FormBarsOfTheStartUp)
{
    // The quick-order form is found by its fixed place below Form, the account bar's form through
    // the AccountBar setting, which may name a subfolder.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/QuickOrder.xml"), "<Form/>"));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/Bars/Account.xml"), "<Form/>"));
    app.setups.insert(QString(), {RESIZE_NOT_SPECIFIED, 0, 250, 400});
    CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("AccountBar"), formFolder + QStringLiteral("/Bars/Account.xml"));
    restart();

    CMyXTPDialogBar* quickOrder = MainFrameMenuAccess::quickOrderBar(*frame);
    ASSERT_TRUE(quickOrder);
    EXPECT_EQ(quickOrder->objectName(), QStringLiteral("QuicOrder"));
    EXPECT_EQ(quickOrder->GetBarID(), 601);
    EXPECT_EQ(frame->dockWidgetArea(quickOrder), Qt::BottomDockWidgetArea);
    // No frame, no caption: the form fills the bar.
    EXPECT_EQ(quickOrder->IsFramed(), 0);
    EXPECT_FALSE(quickOrder->IsCaptionVisible());
    EXPECT_TRUE(quickOrder->isVisible());
    EXPECT_EQ(quickOrder->height(), 30);
    ScreenForm* quickOrderForm = formOf(MainFrameMenuAccess::quickOrderForm(*frame));
    ASSERT_TRUE(quickOrderForm);
    // The frame joins folder and file name with a backslash, so the expected path mixes both kinds
    // of separator.
    EXPECT_EQ(quickOrderForm->fullPath, formFolder + QStringLiteral("\\QuickOrder.xml"));
    EXPECT_EQ(quickOrderForm->reloads, 1);
    // The form's window has to become a child of the bar; otherwise it would not move, hide or
    // resize with it.
    EXPECT_TRUE(quickOrder->isAncestorOf(quickOrderForm->window));

    // The account bar starts hidden, its form loaded.
    QToolBar* account = MainFrameMenuAccess::accountBar(*frame);
    ASSERT_TRUE(account);
    EXPECT_EQ(frame->GetAccountBar(), account);
    EXPECT_EQ(account->objectName(), QStringLiteral("AcntToolbar"));
    EXPECT_EQ(account->windowTitle(), QStringLiteral("Account Bar"));
    EXPECT_EQ(account->property("BarId").toInt(), 200);
    EXPECT_EQ(frame->toolBarArea(account), Qt::LeftToolBarArea);
    // isVisibleTo asks whether the bar itself is hidden, so the answer does not depend on the
    // frame being on screen.
    EXPECT_FALSE(account->isVisibleTo(frame.get()));
    EXPECT_EQ(MainFrameMenuAccess::accountBarVisible(*frame), 0);
    ScreenForm* accountForm = formOf(frame->GetAccountBarForm());
    ASSERT_TRUE(accountForm);
    // The form gets both load events, in this order and once each, although its bar is hidden.
    EXPECT_EQ(accountForm->screenControl.events, (QStringList{QStringLiteral("OnLoad"), QStringLiteral("OnLoadAfter")}));
    // The width is read only after the bar is shown and the events have run, because the layout
    // gives no room to a hidden tool bar.
    account->show();
    processEvents();
    // 272 is 22 more than the 250 in the form set-up above; the relayout in the next test adds 6
    // to the form's width instead.
    EXPECT_EQ(account->width(), 272);

    // Accounts-only users have a quick-order bar of one pixel.
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("MenuKind"), QStringLiteral("07"));
    // The second restart builds the bars again under the new MenuKind; quickOrder, account and
    // their forms belong to the old frame and must not be used from here on.
    restart();
    ASSERT_TRUE(MainFrameMenuAccess::quickOrderBar(*frame));
    // The bar still exists for these users and is only squeezed to one pixel, so code that expects
    // a non-null bar keeps working.
    EXPECT_EQ(MainFrameMenuAccess::quickOrderBar(*frame)->height(), 1);
}

TEST_F(MainMenuBars, LayoutSizesTheBarsAtScaleOne)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/QuickOrder.xml"), "<Form/>"));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/Account.xml"), "<Form/>"));
    CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("AccountBar"), formFolder + QStringLiteral("/Account.xml"));
    restart();
    QToolBar* account = MainFrameMenuAccess::accountBar(*frame);
    CMyXTPDialogBar* quickOrder = MainFrameMenuAccess::quickOrderBar(*frame);
    ASSERT_TRUE(account && quickOrder);
    // The account bar has to be visible for the cases, since a relayout leaves a hidden one at its
    // old width, as the end of this test shows.
    account->show();

    // The account bar takes the form's width plus 6, not its right edge: the form at x 10 and 200
    // wide gives 206, not 216. At x -250 and 250 wide the form ends at 0, and the bar gets 521
    // instead of 256. The quick-order bar drops from 30 to 1 when either the setting is "0" or the
    // user is accounts-only.
    const struct {
        const char* name;
        QRect accountForm;           // the account bar form's rectangle
        const char* quickOrderShown; // MainConfig BottomBar::QuicOrderBar
        const char* menuKind;
        int accountWidth;
        int quickOrderHeight; // as wide as the frame beside the account bar
    } cases[] = {
        {"the form's width and six", QRect(0, 0, 250, 400), "1", "", 256, 30},
        {"a form without a right edge", QRect(-250, 0, 250, 400), "1", "", 521, 30},
        {"quick order switched off", QRect(10, 0, 200, 400), "0", "", 206, 1},
        {"accounts-only user", QRect(0, 0, 250, 400), "1", "07", 256, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case sets the rectangle and both settings, so nothing is left over from the case
        // before.
        formOf(frame->GetAccountBarForm())->window->setGeometry(c.accountForm);
        setConfig("BottomBar", "QuicOrderBar", QString::fromLatin1(c.quickOrderShown));
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("MenuKind"), QString::fromLatin1(c.menuKind));
        relayout();
        EXPECT_EQ(account->width(), c.accountWidth);
        // The two bars share the frame's width: with an account bar of 256, a frame 1000 wide
        // would leave 744 for quick order.
        EXPECT_EQ(quickOrder->width(), frame->width() - account->width());
        EXPECT_EQ(quickOrder->height(), c.quickOrderHeight);
    }

    // A hidden account bar keeps its width.
    account->hide();
    // A visible bar would now get 100 + 6 = 106. The maximum width is read because that is where
    // the last case's 256 remains while the bar is hidden.
    formOf(frame->GetAccountBarForm())->window->setGeometry(QRect(0, 0, 100, 400));
    relayout();
    EXPECT_EQ(account->maximumWidth(), 256);
}

TEST_F(MainMenuBars, TabStripShowsTheScreensAndClosesOneFromItsPopup)
{
    CChildFrame* price = open(QStringLiteral("0101"));
    CChildFrame* chart = open(QStringLiteral("0103"));
    ASSERT_TRUE(price && chart);
    QToolBar* strip = MainFrameMenuAccess::tabToolBar(*frame);
    CWorkspaceTabs* tabs = MainFrameMenuAccess::workspaceTabs(*frame);
    ASSERT_TRUE(strip && tabs);

    // The command toggles the strip: this one shows it, and the same command at the end hides it.
    // The events run before the tabs are used, since the clicks below rely on their laid-out
    // rectangles.
    SendMessage(frame->GetSafeHwnd(), WM_COMMAND, ID_VIEW_WORKSPACE_TABS, 0);
    processEvents();
    ASSERT_TRUE(strip->isVisible());
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("[0101] Current Price"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("[0103] Chart"));
    // The screen opened last is the active one, so the second tab is current until the first is
    // clicked.
    EXPECT_EQ(tabs->currentIndex(), 1);

    // A click on a tab brings its screen.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(frame->GetMDIClient()->activeSubWindow(), price);

    // The empty part of the strip has no popup.
    const QPoint empty(tabs->tabRect(1).right() + 20, tabs->tabRect(1).center().y());
    EXPECT_EQ(SendMessage(frame->GetSafeHwnd(), WM_SHELL_TAB_MOUSE, WM_RBUTTONUP,
                          MAKELPARAM(WORD(empty.x()), WORD(empty.y()))),
              0);

    // A right click on the chart's tab activates it and offers the close command.
    QStringList offered;
    // Queued before the right click, so that it runs from the event loop while the popup is open.
    // If no popup comes, the function returns early, the list stays empty and the check on it
    // fails.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        offered = MenuCaptions(popup);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(popup->actions().first()).center());
    });
    // The first tab is active at this point, and the close command acts on the active screen. The
    // right click must therefore activate the chart first, or the price screen would be the one to
    // close.
    QTest::mouseClick(tabs, Qt::RightButton, {}, tabs->tabRect(1).center());
    processEvents();
    EXPECT_EQ(offered, QStringList{QStringLiteral("Close")});
    ASSERT_EQ(frames().size(), 1);
    // Checking which frame remains, not just how many, shows that the clicked tab's screen was
    // closed.
    EXPECT_EQ(frames().first(), price);
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("[0101] Current Price"));

    SendMessage(frame->GetSafeHwnd(), WM_COMMAND, ID_VIEW_WORKSPACE_TABS, 0);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(MainFrameMenuAccess::workspaceTabsShown(*frame), 0);
}

TEST_F(MainMenuBars, ToolbarButtonsOpenTheirScreensAndPrograms)
{
    // Buttons get their commands from 3000 upwards in the order they are added, so a new item
    // belongs at the end or the IDs below shift.
    CToolbarCatalogue toolbar;
    toolbar.Add(CToolbarItem::KindScreen, QStringLiteral("0103"), QStringLiteral("Chart"));              // 3000
    toolbar.Add(CToolbarItem::KindScreen, QStringLiteral("9999"), QStringLiteral("Unknown"));            // 3001
    toolbar.Add(CToolbarItem::KindProgram, QStringLiteral("NoSuchProgram.exe"), QStringLiteral("Tool")); // 3002
    toolbar.Add(CToolbarItem::KindScreen, QStringLiteral("0300"), QStringLiteral("Locked"));             // 3003
    toolbar.Add(CToolbarItem::KindModalDialog, QStringLiteral("9999"), QStringLiteral("Unknown"));       // 3004
    app.toolbarCatalogue = &toolbar;

    // An unknown screen number is dropped before the application is asked, so 3001 and 3004 record
    // no call. For 3003 the call is made but no frame results. 3002 runs into a missing program
    // and shows a box, and 3999 lies past the five buttons and does nothing.
    const struct {
        UINT command;
        QStringList opened; // "screen|argument"
        QStringList boxes;
        int frames;
        bool enabled; // starting from false: unchanged when the button has no screen
    } cases[] = {
        {3000, {"0103|"}, {}, 1, true},
        {3001, {}, {}, 0, false},
        {3002, {}, {"Execution Errors|The file cannot be executed."}, 0, false},
        {3003, {"0300|"}, {}, 0, false},
        {3004, {}, {}, 0, false},
        {3999, {}, {}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The application only adds to these lists, so each command starts with empty ones.
        app.openScreenCalls.clear();
        app.boxes.clear();
        // The chart opened by 3000 stays open for the later cases, so the table gives the number
        // of new frames, not the total.
        const qsizetype before = frames().size();
        SendMessage(frame->GetSafeHwnd(), WM_COMMAND, c.command, 0);
        EXPECT_EQ(app.openScreenCalls, c.opened);
        EXPECT_EQ(app.boxes, c.boxes);
        EXPECT_EQ(frames().size(), before + c.frames);

        CCmdUI state;
        state.m_nID = c.command;
        // Starting from false shows whether the handler really enables the button. Only 3000 ends
        // up enabled; 3003 stays disabled although its command still asks for the screen.
        state.enabled = false;
        frame->OnUpdateCommandUI(&state);
        EXPECT_EQ(state.enabled, c.enabled);
    }
}

} // namespace

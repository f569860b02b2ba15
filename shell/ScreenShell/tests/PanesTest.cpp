// The frame's screen, bar and pane messages: a dragged screen snapping to its neighbours
// and to the MDI area's edges, the side tool bar sized by a bar reload, and the two
// menu-tree panes built once, when first shown.
#include "MainFrameFixture.h"

#include "DataKeeper/FavoriteStore.h"
#include "DataKeeper/MenuStore.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/CommandIds.h"
#include "ScreenShell/DockingPane.h"
#include "ScreenShell/MenuTree.h"
#include "ScreenShell/QuickMenuBar.h"
#include "ScreenShell/SideToolbar.h"
#include "platform/WindowPos.h"
#include "platform/Window.h"

#include <QApplication>
#include <QMdiArea>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// A form whose window lies inside a screen's frame.
struct ScreenWithForm {
    // The entry owns the form and the window handle, while the screen is a plain pointer that
    // moving the entry leaves valid.
    FakeChildFrame* screen = nullptr;
    std::unique_ptr<FakeFormCtrl> form;
    std::unique_ptr<CWindowHandle> handle;
};

// An application object with a user menu.
class PaneApplication : public FakeApplication {
public:
    CFavoriteStore* GetMenu2() override { return &userMenu; }
    CFavoriteStore userMenu;
};

// Fixture for drags over the MDI area. Screens are added with addFormScreen and moved with drag,
// which sends the frame the snap message and hands back the position the frame wrote.
class SnapPanes : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        makeFrame();
        // activateWindow is just a request to the window system, so the next call also sets the
        // active window in Qt's own state.
        frame->activateWindow();
        QApplication::setActiveWindow(frame.get());
    }
    void TearDown() override
    {
        // Clearing destroys each entry's handle before its form, the reverse of their declaration,
        // and both go before the base fixture takes down what it owns.
        screens.clear();
        MainFrameTest::TearDown();
    }

    // A screen of a virtual screen, with a form that the application object lists.
    FakeChildFrame* addFormScreen(const QPoint& position, int vscreen = 0)
    {
        ScreenWithForm entry;
        entry.screen = addScreen(position);
        // The number is kept in both the screen and its form, so that the two agree on the virtual
        // screen they belong to.
        entry.screen->virtualScreen = vscreen;
        entry.form = std::make_unique<FakeFormCtrl>();
        entry.form->virtualScreen = vscreen;
        entry.handle = std::make_unique<CWindowHandle>();
        // The form's window is created inside the screen's widget. That links an entry of the
        // application's form list to the screen around it.
        entry.form->formHwnd = entry.handle->Create(entry.screen->widget(), nullptr);
        // The list gets a plain pointer. It stays good when the entry moves into the vector and
        // when the vector grows, because the form itself lives on the heap.
        application.forms.append(entry.form.get());
        screens.push_back(std::move(entry));
        return screens.back().screen;
    }

    // Where the frame puts a screen that is dragged to (x, y).
    QPoint drag(FakeChildFrame* screen, int x, int y)
    {
        // An inactive screen does not snap, so the dragged one is made active before the message
        // goes out.
        frame->GetMDIClient()->setActiveSubWindow(screen);
        WINDOWPOS position;
        // This structure carries the proposal in and the answer out: the handler changes x and y
        // in place.
        position.hwnd = screen->GetSafeHwnd();
        position.x = x;
        position.y = y;
        position.cx = screen->width();
        position.cy = screen->height();
        // The answer is 1 whether or not anything snapped, so callers must compare the returned
        // position.
        EXPECT_EQ(send(WM_SHELL_SNAP_WINDOW, 0, LPARAM(&position)), 1);
        return QPoint(position.x, position.y);
    }

    QSize clientSize() const { return frame->GetMDIClient()->viewport()->size(); }

    std::vector<ScreenWithForm> screens;
};

} // namespace

TEST_F(SnapPanes, SnapsToTheClientEdgesWithinTenPixels)
{
    // The frame's real size is read back, so the expected positions hold whatever size the
    // platform gives it.
    FakeChildFrame* moving = addFormScreen(QPoint(100, 100));
    const QSize client = clientSize();
    const int w = moving->width();
    const int h = moving->height();
    struct Case {
        const char* name;
        QPoint to;
        QPoint expected;
    };
    // The limit is inclusive and works from both sides: 10 and -10 both become 0, while 11 stays.
    // In the last row each axis snaps by itself, x from 5 to 0 and y from 10 px too low back to
    // the bottom.
    const Case cases[] = {
        {"10 px from the left edge", {10, 100}, {0, 100}},
        {"11 px from the left edge", {11, 100}, {11, 100}},
        {"left of the area by 10 px", {-10, 100}, {0, 100}},
        {"10 px from the top", {100, 10}, {100, 0}},
        {"11 px from the top", {100, 11}, {100, 11}},
        {"10 px from the right edge", {client.width() - w - 10, 100}, {client.width() - w, 100}},
        {"11 px from the right edge", {client.width() - w - 11, 100}, {client.width() - w - 11, 100}},
        {"10 px from the bottom corner", {5, client.height() - h + 10}, {0, client.height() - h}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drag(moving, c.to.x(), c.to.y()), c.expected) << c.name;
}

TEST_F(SnapPanes, ANeighbourOfTheSameVirtualScreenComesBeforeTheEdges)
{
    FakeChildFrame* moving = addFormScreen(QPoint(300, 300));
    const int w = moving->width();
    // 5 px from the left edge, and its right edge 15 px left of the neighbour's left.
    const int neighbourLeft = 5 + w + 15;
    // With a width of 400, say, the neighbour stands at 420 and the dragged right edge at 405. The
    // answer is 420 + 1 - 400 = 21, although the area's left edge is just 5 px away.
    addFormScreen(QPoint(neighbourLeft, 0));
    // It sits left of the neighbour, one pixel over its edge, bottoms lined up.
    EXPECT_EQ(drag(moving, 5, 10), QPoint(neighbourLeft + 1 - w, 0));

    // A screen of another virtual screen is no neighbour: the edge wins.
    FakeChildFrame* other = addFormScreen(QPoint(neighbourLeft, 250), 1);
    // The horizontal gap is 15 px again, but this screen is hidden and has number 1 where the
    // dragged one has 0.
    other->hide();
    EXPECT_EQ(drag(moving, 5, 260), QPoint(0, 260));
}

TEST_F(SnapPanes, NothingSnapsWhileMaximizedOrInactive)
{
    FakeChildFrame* moving = addFormScreen(QPoint(100, 100));
    FakeChildFrame* second = addFormScreen(QPoint(400, 300));
    // A global flag, so it is put back right after the check; a failed EXPECT does not leave the
    // test before that.
    g_bScreensMaximized = true;
    EXPECT_EQ(drag(moving, 5, 5), QPoint(5, 5)) << "screens shown maximized";
    g_bScreensMaximized = false;

    // The screen dragged must be the active one.
    frame->GetMDIClient()->setActiveSubWindow(second);
    // The message is built by hand here, because drag would make this screen the active one first.
    WINDOWPOS position;
    position.hwnd = moving->GetSafeHwnd();
    position.x = 5;
    position.y = 5;
    EXPECT_EQ(send(WM_SHELL_SNAP_WINDOW, 0, LPARAM(&position)), 1);
    EXPECT_EQ(QPoint(position.x, position.y), QPoint(5, 5));

    // The same proposal now snaps on both axes, which leaves the active screen as the one thing
    // that made the difference.
    EXPECT_EQ(drag(moving, 5, 5), QPoint(0, 0)) << "active again";
}

TEST_F(SnapPanes, SideBarReloadSizesTheBarByTheDisplayScale)
{
    CSideToolbar* side = frame->GetSideToolbar();
    ASSERT_TRUE(side);
    QWidget* bar = side->GetBar();
    ASSERT_TRUE(bar && bar->isVisible());
    // The scale is shared static state and would reach later tests if it were not restored.
    const double savedScale = CMemoryImpl::m_fdpi;
    // The width is 57 times the scale with the fraction dropped: 85.5 gives 85 and 71.25 gives 71.
    // The scale 1.25 comes last on purpose for the check below, which expects the bar to be left
    // at 71.
    for (const auto& [scale, width] : {std::pair{1.5, 85}, std::pair{1.0, 57}, std::pair{1.25, 71}}) {
        CMemoryImpl::m_fdpi = scale;
        EXPECT_EQ(send(WM_SHELL_RELOAD_BAR, 0), 0);
        EXPECT_EQ(bar->width(), width) << "scale " << scale;
        EXPECT_EQ(side->geometry(), QRect(0, 0, width, frame->GetMDIClient()->height())) << "scale " << scale;
    }
    CMemoryImpl::m_fdpi = savedScale;

    // A hidden side bar keeps its size.
    bar->hide();
    // At scale 2.0 a resized bar would be 114 wide, so finding 71 afterwards shows that the reload
    // passed over the hidden bar.
    CMemoryImpl::m_fdpi = 2.0;
    send(WM_SHELL_RELOAD_BAR, 0);
    CMemoryImpl::m_fdpi = savedScale;
    EXPECT_EQ(side->width(), 71);
}

TEST_F(SnapPanes, BarReloadReadsTheQuickMenuGroupsAgain)
{
    // The assignment inside the condition leaves the pointer null when no child is a quick menu
    // bar, and the ASSERT then stops the test.
    CQuickMenuBar* quick = nullptr;
    for (QWidget* child : frame->findChildren<QWidget*>()) {
        if ((quick = dynamic_cast<CQuickMenuBar*>(child)))
            break;
    }
    ASSERT_TRUE(quick);
    // GroupList names the groups, and each group's entries are stored under its name followed by
    // _LIST.
    const auto set = [](const char* key, const char* value) {
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("QuickMenu"), QString::fromLatin1(key),
                               QString::fromLatin1(value));
    };
    set("GroupList", "Market,Orders");
    set("Market_LIST", "Quote,0101,1");
    set("Orders_LIST", "Order Entry,0201,1");
    // Counted after the settings were written, so an unchanged count shows that neither the writes
    // nor the other two reloads touch the groups.
    const int before = quick->GetGroupCount();
    // The ticker's and the side bar's reloads leave the quick menu as it was.
    send(WM_SHELL_RELOAD_BAR, 0);
    send(WM_SHELL_RELOAD_BAR, 1);
    EXPECT_EQ(quick->GetGroupCount(), before);
    EXPECT_EQ(send(WM_SHELL_RELOAD_BAR, 2), 0);
    EXPECT_EQ(quick->GetGroupCount(), 2);
}

namespace {

// Items without a screen code act as folders. The user menu entries made in the tests reuse the
// codes 0102 and 0103.
const QByteArray kPaneMenu = R"(<Menu>
  <Item name="Stocks">
    <Item screen="0101" name="Current Price" file="Stock/0101.xml" type="1"/>
    <Item screen="0102" name="Order" file="Stock/0102.xml" type="1"/>
  </Item>
  <Item name="Charts">
    <Item screen="0103" name="Chart" file="Stock/0103.xml" type="1"/>
  </Item>
</Menu>)";

// Lists the first column depth first, a parent before its children. A null tree gives an empty
// list.
QStringList treeTexts(const QTreeWidget* tree)
{
    QStringList texts;
    // The lambda calls itself through its captured name, which needs a std::function rather than
    // auto.
    std::function<void(const QTreeWidgetItem*)> walk = [&](const QTreeWidgetItem* item) {
        texts.append(item->text(0));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i));
    return texts;
}

class MenuPanes : public SnapPanes {
protected:
    void SetUp() override
    {
        SnapPanes::SetUp();
        ASSERT_TRUE(menu.LoadFromText(kPaneMenu));
        // The frame already exists at this point. The panes are built later, when first shown, and
        // by then g_pApplication leads them to this menu store and user menu.
        paneApp.menuStore = &menu;
        CFavoriteNode* entry = paneApp.userMenu.CreateNode();
        entry->SetID(QStringLiteral("0102"));
        entry->SetName(QStringLiteral("My Order"));
        paneApp.userMenu.GetRoots().append(entry);
        g_pApplication = &paneApp;
    }

    CMenuStore menu;
    PaneApplication paneApp;
};

} // namespace

TEST_F(MenuPanes, PanesAreBuiltOnceWhenFirstShown)
{
    EXPECT_EQ(frame->GetMenuTree(), nullptr);
    EXPECT_EQ(frame->GetUserMenuTree(), nullptr);

    // The View menu's commands show the panes.
    EXPECT_TRUE(frame->OnCommand(ID_VIEW_MENU_TREE));
    EXPECT_TRUE(frame->OnCommand(ID_VIEW_USER_MENU));
    CXTPDockingPane* menuPane = frame->GetDockingPane(CMainFrame::kMenuTreePaneId);
    CXTPDockingPane* userPane = frame->GetDockingPane(CMainFrame::kUserMenuPaneId);
    ASSERT_TRUE(menuPane && userPane);
    EXPECT_TRUE(menuPane->isVisible());
    EXPECT_TRUE(userPane->isVisible());

    QTreeWidget* menuTree = frame->GetMenuTree();
    QTreeWidget* userTree = frame->GetUserMenuTree();
    ASSERT_TRUE(menuTree && userTree);
    EXPECT_EQ(menuPane->widget(), menuTree);
    EXPECT_EQ(userPane->widget(), userTree);
    EXPECT_TRUE(treeTexts(menuTree).join(u',').contains(QStringLiteral("Chart")))
        << treeTexts(menuTree).join(u',').toStdString();
    EXPECT_TRUE(treeTexts(userTree).join(u',').contains(QStringLiteral("My Order")))
        << treeTexts(userTree).join(u',').toStdString();
    // On a string list, count compares whole entries, so text that merely contains these words
    // would not add to it.
    EXPECT_EQ(treeTexts(userTree).count(QStringLiteral("User Layout")), 1)
        << "the fixed entries follow the user's menu";

    // Shown again, or asked again: the same trees, nothing new.
    const int trees = frame->findChildren<QTreeWidget*>().size();
    menuPane->hide();
    frame->OnCommand(ID_VIEW_MENU_TREE);
    EXPECT_EQ(send(WM_DOCKINGPANE_NOTIFY, CXTPDockingPane::kActionShowWindow, LPARAM(menuPane)), 1);
    EXPECT_EQ(frame->GetMenuTree(), menuTree);
    EXPECT_EQ(menuPane->widget(), menuTree);
    EXPECT_EQ(frame->findChildren<QTreeWidget*>().size(), trees);
    EXPECT_EQ(frame->GetDockingPane(CMainFrame::kMenuTreePaneId), menuPane);

    // Other codes, and windows that are not the frame's panes, are not handled.
    EXPECT_EQ(send(WM_DOCKINGPANE_NOTIFY, 2, LPARAM(menuPane)), 0);
    // The stranger carries the menu pane's own ID, so a handler that went by the number alone
    // would wrongly accept it.
    CXTPDockingPane stranger(CMainFrame::kMenuTreePaneId, QStringLiteral("Stranger"), nullptr);
    EXPECT_EQ(send(WM_DOCKINGPANE_NOTIFY, CXTPDockingPane::kActionShowWindow, LPARAM(&stranger)), 0);
    EXPECT_FALSE(stranger.IsValid());
    EXPECT_EQ(frame->GetDockingPane(4002), nullptr);
}

TEST_F(MenuPanes, ReloadUserMenuRefillsTheTree)
{
    // Before the pane was shown there is no tree to refill.
    EXPECT_EQ(send(WM_SHELL_RELOAD_USER_MENU, 0), 0);
    EXPECT_EQ(frame->GetUserMenuTree(), nullptr);

    frame->ShowDockingPane(CMainFrame::kUserMenuPaneId);
    QTreeWidget* tree = frame->GetUserMenuTree();
    ASSERT_TRUE(tree);
    // The node is added after the tree was filled, so it can appear there only through a reload.
    CFavoriteNode* added = paneApp.userMenu.CreateNode();
    added->SetID(QStringLiteral("0103"));
    added->SetName(QStringLiteral("Later Chart"));
    paneApp.userMenu.GetRoots().append(added);

    // Both wParam values answer 0, so the tree's contents have to show which of them refilled it.
    EXPECT_EQ(send(WM_SHELL_RELOAD_USER_MENU, 1), 0);
    EXPECT_FALSE(treeTexts(tree).join(u',').contains(QStringLiteral("Later Chart"))) << "wParam 1 does nothing";
    EXPECT_EQ(send(WM_SHELL_RELOAD_USER_MENU, 0), 0);
    // The texts are joined into one string, in which count finds every occurrence of the name. A
    // second copy from appending would make it 2.
    const QString texts = treeTexts(tree).join(u',');
    EXPECT_TRUE(texts.contains(QStringLiteral("Later Chart"))) << texts.toStdString();
    EXPECT_EQ(texts.count(QStringLiteral("My Order")), 1) << "refilled, not appended: " << texts.toStdString();
    EXPECT_EQ(treeTexts(tree).count(QStringLiteral("User Layout")), 1) << texts.toStdString();
}

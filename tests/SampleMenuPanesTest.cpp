// The terminal from the sample: the View menu's "Menu Tree" shows the menu pane with the
// sample's menu, built when first shown, and a double-click on the quote screen's entry
// opens the screen; the user-menu pane lists the user's saved layouts.
#include "SampleRunSupport.h"

#include "ScreenShell/CommandIds.h"
#include "ScreenShell/DockingPane.h"
#include "ScreenShell/MenuTree.h"

#include <QTest>
#include <QTreeWidget>

namespace {

QTreeWidgetItem* FindEntry(QTreeWidget* tree, const QString& prefix)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0).startsWith(prefix))
            return *it;
    }
    return nullptr;
}

TEST(MenuPanes, TheMenuTreePaneOpensTheQuoteScreenOnADoubleClick)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;
    EXPECT_EQ(frame.GetMenuTree(), nullptr) << "built only when first shown";

    ASSERT_TRUE(frame.OnCommand(ID_VIEW_MENU_TREE));
    CXTPDockingPane* pane = frame.GetDockingPane(CMainFrame::kMenuTreePaneId);
    ASSERT_TRUE(pane && pane->isVisible());
    CMainMenuTree* tree = frame.GetMenuTree();
    ASSERT_TRUE(tree);
    EXPECT_EQ(pane->widget(), tree);
    tree->expandAll();
    QTreeWidgetItem* quote = FindEntry(tree, QStringLiteral("[0101]"));
    ASSERT_TRUE(quote) << "the sample menu's quote screen is in the tree";

    tree->scrollToItem(quote);
    tree->setCurrentItem(quote);
    // The double-click reaches the tree as its item signal: synthetic mouse input does not
    // reach a tree in a dock widget under the offscreen platform.
    emit tree->itemDoubleClicked(quote, 0);
    EXPECT_TRUE(WaitUntil([&] { return ScreenNo(frame, QStringLiteral("0101")) != nullptr; }));

    // The user menu's pane: the user's menu, then the saved layouts.
    ASSERT_TRUE(frame.OnCommand(ID_VIEW_USER_MENU));
    CUserMenuTree* userTree = frame.GetUserMenuTree();
    ASSERT_TRUE(userTree);
    EXPECT_TRUE(FindEntry(userTree, QStringLiteral("User Layout")));
}

} // namespace

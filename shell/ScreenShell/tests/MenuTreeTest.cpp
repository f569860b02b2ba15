// The menu tree (entries greyed without the right to open, a double-click on a screen
// posted to the main window) and the user tree ("User Layout" with the layout files).
#include "ShellTestSupport.h"

#include "FakeApplication.h"

#include "DataKeeper/MenuStore.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/MenuTree.h"
#include "ScreenShell/ShellGlobals.h"
#include "platform/GdiColor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

namespace {

// Role 1 may open 0101 and 0103, not 0102.
const QByteArray kTreeMenu = R"(<Menu>
<Item name="Stock">
  <Item screen="0101" name="Current Price" file="Stock/0101.xml" type="1" rights="1:80"/>
  <Item screen="0102" name="Orders" file="Stock/0102.xml" type="1" rights="1:00;2:80"/>
  <Item name="Charts">
    <Item screen="0103" name="Chart" file="Stock/0103.xml" type="1"/>
  </Item>
</Item></Menu>)";

// A window with a handle standing for the main window: keeps the screen texts of the
// open-screen requests it gets.
class MainWindowDouble : public QWidget, public IWindowProc {
public:
    MainWindowDouble() { m_handle.Create(this, this); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM) override
    {
        if (message == WM_SHELL_OPEN_SCREEN)
            screens.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam)));
        return 0;
    }
    QStringList screens;

private:
    CWindowHandle m_handle;
};

// "text{children}" joined by "|".
QString treeText(const QTreeWidgetItem* parent)
{
    QStringList nodes;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* node = parent->child(i);
        nodes.append(node->childCount() ? node->text(0) + QLatin1Char('{') + treeText(node) + QLatin1Char('}')
                                        : node->text(0));
    }
    return nodes.join(QLatin1Char('|'));
}

QTreeWidgetItem* findNode(QTreeWidget& tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

// Press, release, double-click and release at the node, as the window system delivers
// a double-click.
void doubleClickNode(QTreeWidget& tree, QTreeWidgetItem* item)
{
    const QPointF point = tree.visualItemRect(item).center();
    const QPointF global = tree.viewport()->mapToGlobal(point);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, point, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &event);
    }
}

// The darkest grey level of the text in an item's row.
int darkestInRow(const QImage& image, const QRect& row)
{
    int darkest = 255;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x <= row.right() && x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

class MenuTree : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(menu.LoadFromText(kTreeMenu));
        menu.SetUserRoles({1});
        application.menuStore = &menu;
        application.mainWnd = &mainWindow;
        g_pApplication = &application;
        tree.LoadMenu(&menu);
        tree.expandAll();
        tree.resize(300, 200);
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }
    void TearDown() override
    {
        g_pApplication = nullptr;
        ShellTest::TearDown();
    }

    CMenuStore menu;
    FakeApplication application;
    MainWindowDouble mainWindow;
    CMainMenuTree tree;
};

TEST_F(MenuTree, OneNodePerEntryWithTheEntryAsData)
{
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(treeText(tree.invisibleRootItem()),
              QStringLiteral("Stock{[0101] Current Price|[0102] Orders|Charts{[0103] Chart}}"));
    const QTreeWidgetItem* orders = findNode(tree, QStringLiteral("[0102] Orders"));
    ASSERT_TRUE(orders);
    EXPECT_EQ(CMainMenuTree::EntryOf(orders), menu.FindScreen(QStringLiteral("0102")));
}

TEST_F(MenuTree, ScreensWithoutTheRightAreDrawnGrey)
{
    const QImage image = tree.viewport()->grab().toImage();
    const int grey = qGray(ColorFromRef(GetSysColor(COLOR_GRAYTEXT)).rgb());
    const int allowed = darkestInRow(image, tree.visualItemRect(findNode(tree, QStringLiteral("[0101] Current Price"))));
    const int restricted = darkestInRow(image, tree.visualItemRect(findNode(tree, QStringLiteral("[0102] Orders"))));
    const int folder = darkestInRow(image, tree.visualItemRect(findNode(tree, QStringLiteral("Charts"))));
    EXPECT_LT(allowed, 40);
    EXPECT_LT(folder, 40);
    EXPECT_NEAR(restricted, grey, 12);

    // The right is asked at every paint: given the right, the entry is drawn normally.
    menu.SetUserRoles({2});
    const QImage again = tree.viewport()->grab().toImage();
    EXPECT_LT(darkestInRow(again, tree.visualItemRect(findNode(tree, QStringLiteral("[0102] Orders")))), 40);
}

TEST_F(MenuTree, DoubleClickPostsTheScreenToTheMainWindow)
{
    // A restricted screen is posted too: the main window decides.
    doubleClickNode(tree, findNode(tree, QStringLiteral("[0102] Orders")));
    doubleClickNode(tree, findNode(tree, QStringLiteral("[0103] Chart")));
    EXPECT_TRUE(mainWindow.screens.isEmpty()) << "posted, not sent";
    QCoreApplication::processEvents();
    EXPECT_EQ(mainWindow.screens, (QStringList{QStringLiteral("0102"), QStringLiteral("0103")}));
}

TEST_F(MenuTree, DoubleClickOnAFolderOnlyTogglesIt)
{
    QTreeWidgetItem* charts = findNode(tree, QStringLiteral("Charts"));
    ASSERT_TRUE(charts->isExpanded());
    doubleClickNode(tree, charts);
    QCoreApplication::processEvents();
    EXPECT_FALSE(charts->isExpanded());
    EXPECT_TRUE(mainWindow.screens.isEmpty());
}

class UserMenuTree : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"),
                              install.path(QStringLiteral("UserData")));
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("trader"));
        tree.SetLayoutLoader([this](const QString& path) { loaded.append(path); });
        tree.resize(400, 300);
        tree.show();
    }
    bool writeLayout(const QString& name)
    {
        return install.writeFile(QStringLiteral("UserData/trader/Layout/") + name, "<FormLayout/>");
    }
    QString layoutFolder() const { return install.path(QStringLiteral("UserData/trader/Layout")) + QLatin1Char('/'); }

    CUserMenuTree tree;
    QStringList loaded;
};

TEST_F(UserMenuTree, WithoutLayoutsTheNodeStandsAloneAndTheFolderIsMade)
{
    ASSERT_FALSE(QDir(layoutFolder()).exists());
    EXPECT_EQ(CUserMenuTree::LayoutFolder(), layoutFolder());
    tree.LoadUserLayouts();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("User Layout"));
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0);
    EXPECT_TRUE(QDir(layoutFolder()).exists());
}

TEST_F(UserMenuTree, ListsTheLayoutFilesWithTitlesCutTo59)
{
    const QString longTitle = QString(70, QLatin1Char('L'));
    for (const QString& name : {QStringLiteral("Morning.xml"), longTitle + QStringLiteral(".xml"),
                                QStringLiteral("notes.txt"), QStringLiteral("evening.v2.xml")})
        ASSERT_TRUE(writeLayout(name));
    // The user's favourites come first; the layouts are appended after them.
    new QTreeWidgetItem(&tree, {QStringLiteral("Favourites")});
    tree.LoadUserLayouts();

    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* layouts = tree.topLevelItem(1);
    EXPECT_EQ(treeText(layouts), QStringLiteral("evening.v2|") + longTitle.left(59) + QStringLiteral("|Morning"));
    EXPECT_TRUE(layouts->isExpanded());
    EXPECT_EQ(layouts->data(0, CUserMenuTree::kImageRole).toInt(), 1);
    EXPECT_EQ(layouts->child(0)->data(0, CUserMenuTree::kImageRole).toInt(), 2);

    // A layout loads its file (also when its title was cut); the top node does nothing.
    for (QTreeWidgetItem* node : {layouts->child(2), layouts->child(1), layouts}) {
        tree.setCurrentItem(node);
        tree.OnDblClick();
    }
    EXPECT_EQ(loaded, (QStringList{layoutFolder() + QStringLiteral("Morning.xml"),
                                   layoutFolder() + longTitle + QStringLiteral(".xml")}));
}

TEST_F(UserMenuTree, TemplateLevelsCommentsAndFileLines)
{
    ASSERT_TRUE(writeLayout(QStringLiteral("a.lay")));
    tree.LoadTemplate({QStringLiteral("  Top  "), QStringLiteral("\tChild A"), QStringLiteral("\t\tGrand"),
                       QStringLiteral("\t// a comment"), QString(), QStringLiteral("\tChild B"),
                       QStringLiteral("Second"), QStringLiteral("\tFILE|*.lay"), QStringLiteral("Third")});
    EXPECT_EQ(treeText(tree.invisibleRootItem()),
              QStringLiteral("Top{Child A{Grand}|Child B}|Second{a}|Third"));
}

} // namespace

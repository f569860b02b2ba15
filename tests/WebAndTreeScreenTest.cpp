// The web-and-tree screen of the sample (0904) in the running terminal, end to end: the
// side menu comes from the sample's ".cmb" file, the tree from the stock master the
// terminal loaded as it started; the user opens and closes a menu group, picks entries and
// clicks tree items, and the screen's script hears each click; the web control shows the
// sample's local page, and the bar chart, the shapes and the meter draw beside it.
#include "SampleRunSupport.h"

#include "FormControls/StdBarChartCtrl.h"
#include "FormControls/StdMenuBarCtrl.h"
#include "FormControls/StdNewWebCtrl.h"
#include "FormControls/StdShapeCtrl.h"
#include "FormControls/WebBrowser.h"
#include "FormControls/StdTreeCtrl.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QTreeWidget>

namespace {

// A real click in the middle of a menu item.
void ClickMenuItem(CStdMenuBarCtrl* menu, int i)
{
    const CRect r = menu->m_arrRect[i].GetRect();
    QTest::mouseClick(menu->GetMenuWindow(), Qt::LeftButton, {},
                      QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

// The names of the shown menu items, top to bottom.
QString ShownItems(const CStdMenuBarCtrl* menu)
{
    QStringList names;
    for (int i = 0; i < menu->GetCountMenu(); ++i) {
        if (menu->m_arrShow[i] == QLatin1String("1"))
            names << menu->m_arrName[i];
    }
    return names.join(QLatin1Char(','));
}

} // namespace

TEST(WebAndTree, TheSideMenuAndTheMarketTreeAnswerTheUsersClicks)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0904"), QStringLiteral("Web and Tree"));
    ASSERT_TRUE(screen && screen->isVisible());
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    auto* menu = dynamic_cast<CStdMenuBarCtrl*>(form->FindControl(QStringLiteral("menu")));
    auto* tree = dynamic_cast<CStdTreeCtrl*>(form->FindControl(QStringLiteral("tree")));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(menu && tree && status) << "the registry makes the menu bar and the tree";

    // The side menu: Data/SideMenu.cmb in code page 949, every group closed.
    ASSERT_EQ(menu->GetCountMenu(), 7);
    EXPECT_EQ(ShownItems(menu), QStringLiteral("Market,주문,Balance"));
    ClickMenuItem(menu, 3);
    EXPECT_EQ(ShownItems(menu), QStringLiteral("Market,주문,Order Entry,Order Options,Balance"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("menu 200 주문"); }))
        << TextOf(status).toStdString();
    ClickMenuItem(menu, 5);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("menu 202 Order Options"); }))
        << TextOf(status).toStdString();
    ClickMenuItem(menu, 3);
    EXPECT_EQ(ShownItems(menu), QStringLiteral("Market,주문,Balance")) << "the group closes again";

    // The tree: the ten market groups, the indexes of the sample's stock master under theirs.
    QTreeWidget* window = tree->GetTreeWindow();
    ASSERT_TRUE(window && window->isVisible());
    ASSERT_EQ(window->topLevelItemCount(), 10);
    QTreeWidgetItem* hose = window->topLevelItem(6);
    EXPECT_EQ(hose->text(0), QStringLiteral("HOSE INDEX"));
    ASSERT_EQ(hose->childCount(), 1);
    EXPECT_EQ(hose->child(0)->text(0), QStringLiteral("VN-Index"));
    EXPECT_EQ(window->topLevelItem(7)->child(0)->text(0), QStringLiteral("HNX-Index"));

    window->expandItem(hose);
    const QPoint at = window->visualItemRect(hose->child(0)).center();
    QTest::mouseClick(window->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("tree HOSE INDEX/VN-Index"); }))
        << TextOf(status).toStdString();
    QTest::mouseClick(window->viewport(), Qt::LeftButton, {}, window->visualItemRect(window->topLevelItem(0)).center());
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("tree /ALL"); }))
        << TextOf(status).toStdString();

    // The web control shows the sample's page. The address the screen set as it opened,
    // before the view was ready, completes without "OnNavComplete" (only later pages
    // fire it).
    auto* web = ControlOf<CStdNewWebCtrl>(form, "web1");
    ASSERT_TRUE(web);
    EXPECT_TRUE(WaitUntil([&] { return web->GetBrowser() && web->GetBrowser()->GetPageTitle() == QStringLiteral("Market Notes"); }, 30000))
        << "the local page did not load";
    EXPECT_TRUE(web->GetBrowser()->GetSourceUrl().endsWith(QStringLiteral("/Data/Web/WebControl.html")))
        << web->GetBrowser()->GetSourceUrl().toStdString();
    EXPECT_EQ(TextOf(status), QStringLiteral("tree /ALL"));

    // The bar chart holds its three sample bars; the shapes and the meter are there.
    auto* chart = ControlOf<CStdBarChartCtrl>(form, "chart1");
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->m_arrBar.size(), 3);
    EXPECT_NE(ControlOf<CStdShapeCtrl>(form, "tableFrame"), nullptr);
    CCtrlBase* meter = form->FindControl(QStringLiteral("meter1"));
    ASSERT_TRUE(meter && meter->GetCtrlWindow());
    EXPECT_TRUE(meter->GetCtrlWindow()->isVisible());
}

// The web-and-tree screen of the sample (0904) in the running terminal, end to end: the
// side menu comes from the sample's ".cmb" file, the tree from the stock master the
// terminal loaded as it started; the user opens and closes a menu group, picks entries and
// clicks tree items, and the screen's script hears each click; the web control shows the
// sample's local page, and the bar chart, the shapes and the meter draw beside it; the
// older web control under them takes the day's notes as HTML, goes back and forward
// through its pages and opens its print preview.
#include "SampleRunSupport.h"

#include "FormControls/StdBarChartCtrl.h"
#include "FormControls/StdMenuBarCtrl.h"
#include "FormControls/StdNewWebCtrl.h"
#include "FormControls/StdShapeCtrl.h"
#include "FormControls/WebBrowser.h"
#include "FormControls/StdTreeCtrl.h"
#include "FormControls/StdWebCtrl.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QDialog>
#include <QTreeWidget>
#include <QWebEngineView>

namespace {

// A real click in the middle of a menu item.
void ClickMenuItem(CStdMenuBarCtrl* menu, int i)
{
    const CRect r = menu->m_arrRect[i].GetRect();
    QTest::mouseClick(menu->GetMenuWindow(), Qt::LeftButton, {},
                      QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

// What the page answers to a script (an invalid value when it does not answer in time).
QVariant Evaluate(CWebBrowser* browser, const QString& script)
{
    QVariant value;
    bool done = false;
    browser->RunScript(script, [&](const QVariant& answer) {
        value = answer;
        done = true;
    });
    QTest::qWaitFor([&] { return done; }, 10000);
    return value;
}

// A click in the middle of a control's window.
void ClickControl(CCtrlBase* control)
{
    ASSERT_TRUE(control && control->GetCtrlWindow());
    QWidget* window = control->GetCtrlWindow();
    QTest::mouseClick(window, Qt::LeftButton, {}, window->rect().center());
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

TEST(WebAndTree, TheOlderWebControlTakesTheNotesAndOpensItsPreview)
{
    // The preview is shown and closed again, as a user who looks at it and closes it.
    int previews = 0;
    QPoint placed;
    const CStdWebCtrl::PreviewRun previous = CStdWebCtrl::SetPreviewRun([&](QDialog* preview) {
        ++previews;
        placed = preview->geometry().topLeft();
        preview->show();
        preview->close();
    });
    struct Restore {
        CStdWebCtrl::PreviewRun run;
        ~Restore() { CStdWebCtrl::SetPreviewRun(run); }
    } restore{previous};

    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0904"), QStringLiteral("Web and Tree"));
    ASSERT_TRUE(screen && screen->isVisible());
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    auto* notes = ControlOf<CStdWebCtrl>(form, "notes");
    CCtrlBase* noteStatus = form->FindControl(QStringLiteral("noteStatus"));
    ASSERT_TRUE(notes && noteStatus) << "the registry makes the older web control";
    CWebBrowser* browser = notes->GetBrowser();
    ASSERT_TRUE(browser);
    ASSERT_TRUE(browser->GetStartFailure().isEmpty()) << browser->GetStartFailure().toStdString();

    // The page the screen gave it as it opened, named when complete.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(noteStatus) == QStringLiteral("notes WebControl.html"); }, 30000))
        << TextOf(noteStatus).toStdString();
    EXPECT_EQ(browser->GetPageTitle(), QStringLiteral("Market Notes"));

    // Note: the notes replace the page's body, the line break as "<br>".
    ClickControl(form->FindControl(QStringLiteral("noteSet")));
    EXPECT_TRUE(WaitUntil([&] {
        return Evaluate(browser, QStringLiteral("document.querySelector('div') ? document.querySelector('div').innerHTML : ''"))
                   .toString() == QStringLiteral("Orders filled: 3<br>Open orders: 1");
    }, 10000)) << Evaluate(browser, QStringLiteral("document.body.innerHTML")).toString().toStdString();

    // Reload brings the page back; the link in it leads to its closing remarks, Back and
    // Forward walk the two.
    ClickControl(form->FindControl(QStringLiteral("noteReload")));
    ASSERT_TRUE(WaitUntil([&] { return Evaluate(browser, QStringLiteral("document.querySelectorAll('h1').length")).toInt() == 1; }, 10000))
        << "the page did not come back";
    // A click on the link, where the page shows it.
    const QVariantList link = Evaluate(browser, QStringLiteral(
        "(function(){var r=document.querySelector('a').getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()"))
                                  .toList();
    ASSERT_EQ(link.size(), 2);
    QWidget* page = browser->GetWebView() ? browser->GetWebView()->focusProxy() : nullptr;
    ASSERT_TRUE(page);
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(link[0].toInt(), link[1].toInt()));
    ASSERT_TRUE(WaitUntil([&] { return browser->GetSourceUrl().endsWith(QStringLiteral("#close")); }, 10000))
        << browser->GetSourceUrl().toStdString();
    ClickControl(form->FindControl(QStringLiteral("noteBack")));
    EXPECT_TRUE(WaitUntil([&] { return browser->GetSourceUrl().endsWith(QStringLiteral("/WebControl.html")); }, 10000))
        << browser->GetSourceUrl().toStdString();
    ClickControl(form->FindControl(QStringLiteral("noteForward")));
    EXPECT_TRUE(WaitUntil([&] { return browser->GetSourceUrl().endsWith(QStringLiteral("#close")); }, 10000))
        << browser->GetSourceUrl().toStdString();

    // Preview: the print preview, placed at the top left of the desktop.
    ClickControl(form->FindControl(QStringLiteral("notePreview")));
    EXPECT_TRUE(WaitUntil([&] { return previews == 1; }));
    EXPECT_EQ(placed, QPoint(10, 10));
}

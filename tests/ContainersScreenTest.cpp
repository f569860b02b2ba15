// The containers screen of the sample (0903) in the running terminal, end to end: the
// registry makes the panel and the tab control from the container library, a click on a
// tab shows its page and reaches the screen's script, and the panel's button selects a tab
// through the script; a drag moves the box's bar, the scroll panel's JSON round trip
// reaches the screen, and the report container prints its two pages.
#include "SampleRunSupport.h"

#include "FormContainers/SplitterCtrl.h"
#include "FormContainers/StdBox.h"
#include "FormContainers/StdPanel.h"
#include "FormContainers/StdTabCtrl.h"
#include "FormContainers/StdTabItem.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The indexes of the tab control's pages that show.
QList<int> VisibleTabPages(CStdTabCtrl* tabs)
{
    QList<int> shown;
    for (int i = 0; i < tabs->GetPanes().size(); ++i) {
        if (CStdTabItem* page = tabs->GetPage(i); page && page->isVisible())
            shown.append(i);
    }
    return shown;
}

void ClickTabHeader(CStdTabCtrl* tabs, int index)
{
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->GetItemRect(index).ToQRect().center());
}

} // namespace

TEST(Containers, TheContainersScreenSwitchesItsTabsByClickAndByScript)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0903"), QStringLiteral("Containers"));
    ASSERT_TRUE(screen && screen->isVisible());
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    auto* panel = dynamic_cast<CStdPanel*>(form->FindControl(QStringLiteral("orderPanel")));
    auto* tabs = dynamic_cast<CStdTabCtrl*>(form->FindControl(QStringLiteral("tabs")));
    ASSERT_TRUE(panel && tabs) << "the registry makes the containers";
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(status);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(tabs->GetItemCount(), 3);
    EXPECT_EQ(VisibleTabPages(tabs), QList<int>{0});
    // The controls of every page exist from the start.
    EXPECT_NE(form->FindControl(QStringLiteral("fillsText")), nullptr);

    ClickTabHeader(tabs, 1);
    EXPECT_EQ(VisibleTabPages(tabs), QList<int>{1});
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("tab 0 1 Orders"); }))
        << TextOf(status).toStdString();

    ClickTabHeader(tabs, 0);
    EXPECT_EQ(VisibleTabPages(tabs), QList<int>{0});
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("tab 1 0 Quote"); }))
        << TextOf(status).toStdString();

    // The panel's button: the script selects the third tab and announces it.
    CCtrlBase* showFills = form->FindControl(QStringLiteral("showFills"));
    ASSERT_TRUE(showFills && showFills->GetCtrlWindow());
    QTest::mouseClick(showFills->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("tab 0 2 Fills"); }))
        << TextOf(status).toStdString();
    EXPECT_EQ(VisibleTabPages(tabs), QList<int>{2});

    // A click on the panel's own surface reaches its OnClick.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(200, 60));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("panel"); })) << TextOf(status).toStdString();

    // The box's bar: dragged 30 pixels down, the upper pane grows by as much.
    auto* hbox = dynamic_cast<CStdHBox*>(form->FindControl(QStringLiteral("hbox1")));
    ASSERT_TRUE(hbox && hbox->GetSplitter());
    SplitterCtrl* bar = hbox->GetSplitter();
    EXPECT_EQ(PropertyOf(hbox, "TopHeight"), QStringLiteral("60"));
    const QPoint onBar(150, 61);
    ASSERT_EQ(bar->HitCode(onBar), SplitterCtrlBase::kHitRowBar);
    QTest::mousePress(bar, Qt::LeftButton, {}, onBar);
    QTest::mouseMove(bar, onBar + QPoint(0, 30));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, onBar + QPoint(0, 30));
    EXPECT_EQ(PropertyOf(hbox, "TopHeight"), QStringLiteral("90"));

    // The scroll panel's JSON round trip: the values reach its edits and come back as JSON.
    CCtrlBase* jsonTrip = form->FindControl(QStringLiteral("jsonTrip"));
    ASSERT_TRUE(jsonTrip && jsonTrip->GetCtrlWindow());
    QTest::mouseClick(jsonTrip->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    CCtrlBase* jsonOut = form->FindControl(QStringLiteral("jsonOut"));
    ASSERT_TRUE(WaitUntil([&] { return !TextOf(jsonOut).isEmpty(); }));
    const QJsonObject json = QJsonDocument::fromJson(TextOf(jsonOut).toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("name")).toString(), QStringLiteral("Kim \"K\"")) << TextOf(jsonOut).toStdString();
    EXPECT_EQ(json.value(QStringLiteral("note")).toString(), QStringLiteral("a\\b"));
    EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("name"))), QStringLiteral("Kim \"K\""));

    // The form prints its report container: two pages, title, head and tail on each, the
    // body's labels on their own pages.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(PrintScreenForm(screen, pdf));
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
    for (const QString& page : pages) {
        for (const char* every : {"Ledger", "Columns", "Footer"})
            EXPECT_TRUE(page.contains(QLatin1String(every))) << every;
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Alpha")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Beta")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Beta")));
    // Around it the head and tail that the screen's script describes: the information line
    // and the footer (in lower case) on each page.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Sample ledger"))) << i;
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1 of 2").arg(i + 1))) << pages[i].toStdString();
        EXPECT_TRUE(pages[i].contains(QStringLiteral("printed %1/2").arg(i + 1))) << pages[i].toStdString();
    }
}

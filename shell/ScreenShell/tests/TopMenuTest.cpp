// The top menu model: making its two children once, laying them out, and passing menus,
// themes, virtual screens and the history on.
#include "TopMenuFixture.h"

#include "ResourceStore/MenuXP.h"
#include "ScreenShell/HBand.h"
#include "ScreenShell/IMenu.h"
#include "ScreenShell/TMenu.h"

#include <QMenu>

namespace {

using namespace topmenu;

class TopMenu : public TopMenuTest {
protected:
    void SetUp() override
    {
        TopMenuTest::SetUp();
        setScreenConfig("VSNumDisp", QStringLiteral("3"));
        host.move(40, 30);
        host.resize(900, 100);
        top = new CTMenu(&host, owner.hwnd());
        top->setGeometry(0, 0, 800, 36);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    QWidget host;
    CTMenu* top = nullptr;
};

TEST_F(TopMenu, InitMenuMakesTheChildrenOnceAndLaysThemOut)
{
    EXPECT_EQ(top->GetMenuBar(), nullptr);
    EXPECT_EQ(top->PreTranslateMsg(nullptr), 0) << "no menu bar yet";
    ASSERT_EQ(top->InitMenu(128, 70000), 1);
    CIMenu* bar = top->GetMenuBar();
    CHBand* band = top->GetBand();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(bar->parentWidget(), top);
    EXPECT_EQ(band->parentWidget(), top);
    EXPECT_EQ(bar->GetOwner(), owner.hwnd());
    EXPECT_EQ(band->GetOwner(), owner.hwnd());
    EXPECT_EQ(band->windowTitle(), QStringLiteral("Virtual Screen"));
    EXPECT_EQ(top->InitMenu(128, 70000), 0);
    EXPECT_EQ(top->GetMenuBar(), bar);

    // The band at the right end, as wide as three virtual screens need; the menu bar
    // takes the rest; both take the full height.
    EXPECT_EQ(band->geometry(), QRect(800 - 154, 0, 154, 36));
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 800 - 154, 36));
    top->resize(1000, 40);
    EXPECT_EQ(band->geometry(), QRect(1000 - 154, 0, 154, 40));
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 1000 - 154, 40));

    // A setup change reloads the band and lays out again.
    setScreenConfig("VSNumDisp", QStringLiteral("5"));
    top->ApplySetup();
    EXPECT_EQ(band->GetItemCount(), 5);
    EXPECT_EQ(band->geometry().width(), CHBand::CalcBandWidth());
    EXPECT_EQ(band->GetToolTipText(), QStringLiteral("USER SPACE"));

    // Narrower than the band: the band starts at the left edge.
    top->resize(100, 36);
    EXPECT_EQ(band->geometry(), QRect(0, 0, 100, 36));
    EXPECT_EQ(bar->geometry().width(), 0);

    EXPECT_EQ(top->GetPos(), host.mapToGlobal(QPoint(0, 36)));
    EXPECT_EQ(top->sizeHint().height(), 36);
}

TEST_F(TopMenu, MenusVirtualScreensAndThemesReachTheChildren)
{
    ASSERT_EQ(top->InitMenu(128, 70000), 1);
    QMenu source;
    source.addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"))->setData(1001);
    top->LoadMenuFromMenu(&source);
    EXPECT_EQ(top->GetMenuBar()->GetCaptions(), QStringList{"File"});

    top->load_BandItem();
    ASSERT_EQ(top->GetBand()->GetItemCount(), 3);
    top->SetCurVScreen(2);
    EXPECT_EQ(top->GetBand()->GetSelectedItem(), 2);
    top->SetCurVScreen(-1);
    EXPECT_EQ(top->GetBand()->GetSelectedItem(), 0);
    setScreenConfig("VSNumDisp", QStringLiteral("1"));
    top->Refresh();
    EXPECT_EQ(top->GetBand()->GetItemCount(), 1);

    // The hover state goes after a command.
    QTest::mouseMove(top->GetMenuBar(), top->GetMenuBar()->GetItemRect(0).center());
    EXPECT_EQ(top->GetMenuBar()->GetHotItem(), 0);
    top->SelectedMenuItem();
    EXPECT_EQ(top->GetMenuBar()->GetHotItem(), -1);

    // A theme change names the theme's picture folder and re-themes both children.
    ASSERT_TRUE(writeTheme(QStringLiteral("blue.xml"), RGB(9, 8, 7)));
    ASSERT_TRUE(CResourceFactory::DoThemeChange(themeDir.filePath(QStringLiteral("blue.xml"))));
    top->DoThemeChange(QStringLiteral("Blue"));
    EXPECT_EQ(value("Directory", "Theme"), CMemoryImpl::GetImageDir() + QStringLiteral("/Blue/"));
    EXPECT_EQ(top->GetMenuBar()->GetPopup(0)->GetBackColor(), RGB(9, 8, 7));

    MSG message;
    message.message = WM_KEYDOWN;
    EXPECT_EQ(top->PreTranslateMsg(&message), 0) << "the menu bar filters nothing";
    top->SetActive(0);
    EXPECT_EQ(top->GetActive(), 0);
}

TEST_F(TopMenu, HistoryKeepsEachScreenOnceNewestFirst)
{
    EXPECT_TRUE(top->AddHistoryMenu(QStringLiteral("0101"), QStringLiteral("[0101] Current Price")));
    EXPECT_TRUE(top->AddHistoryMenu(QStringLiteral("0202"), QStringLiteral("[0202] Orders")));
    EXPECT_TRUE(top->AddHistoryMenu(QStringLiteral("0101"), QStringLiteral("[0101] Current Price (2)")));
    const QList<QPair<QString, QString>> expected{{"0101", "[0101] Current Price (2)"}, {"0202", "[0202] Orders"}};
    EXPECT_EQ(top->GetHistoryMenu(), expected);
}

} // namespace

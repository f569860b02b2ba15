// The main menu's own commands on a frame with screens: Capture Screen saves the active
// screen's picture in the file the user picks, Print has the active screen print its
// picture, Exit closes the frame as its close does, and Tool Bar and Status Bar hide and
// show their bars with the menu's marks following them.
#include "FrameLifeFixture.h"
#include "MenuFrameAccess.h"
#include "ScreenFixture.h"

#include "LogService/Log.h"
#include "ScreenShell/BarScreen.h"
#include "ScreenShell/WorldTime.h"

#include <QFileInfo>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QStatusBar>
#include <QToolBar>

namespace {

class FrameFileCommands : public ScreenTest {
protected:
    void TearDown() override
    {
        CMainFrame::SetCaptureFileChooser({});
        ScreenTest::TearDown();
    }
    void command(UINT id) { SendMessage(frame->GetSafeHwnd(), WM_COMMAND, id, 0); }
    // The check mark of a command's entry in the frame's menu.
    bool marked(UINT id) const
    {
        const std::function<const QAction*(const QMenu*)> find = [&](const QMenu* menu) -> const QAction* {
            for (const QAction* action : menu->actions()) {
                if (action->menu()) {
                    if (const QAction* found = find(action->menu()))
                        return found;
                } else if (UINT(action->data().toInt()) == id) {
                    return action;
                }
            }
            return nullptr;
        };
        const QAction* entry = find(MainFrameMenuAccess::mainMenu(*frame));
        return entry && entry->isChecked();
    }
};

TEST_F(FrameFileCommands, CaptureSavesTheActiveScreensPictureInTheChosenFile)
{
    QStringList suggested;
    QString chosen;
    CMainFrame::SetCaptureFileChooser([&](QWidget*, const QString& name) {
        suggested << name;
        return chosen;
    });
    // Without a screen there is nothing to capture and nothing is asked.
    command(ID_COPY_SCREEN_IMAGE);
    EXPECT_TRUE(suggested.isEmpty());

    CChildFrame* screen = open(QStringLiteral("0101"));
    ASSERT_TRUE(screen);
    processEvents();
    chosen = install.path(QStringLiteral("shot.png"));
    command(ID_COPY_SCREEN_IMAGE);
    ASSERT_EQ(suggested.size(), 1);
    EXPECT_TRUE(QFileInfo(suggested.first()).fileName().startsWith(QStringLiteral("0101_"))) << suggested.first().toStdString();
    const QImage saved(chosen);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), screen->grab().size());

    // A name without a known suffix is written as PNG; a cancelled choice writes nothing.
    chosen = install.path(QStringLiteral("shot"));
    command(ID_COPY_SCREEN_IMAGE);
    EXPECT_FALSE(QImage(chosen, "png").isNull());
    chosen.clear();
    command(ID_COPY_SCREEN_IMAGE);
    EXPECT_EQ(suggested.size(), 3);
}

TEST_F(FrameFileCommands, PrintHasTheActiveScreenPrintItsPicture)
{
    CChildFrame* screen = open(QStringLiteral("0101"));
    ASSERT_TRUE(screen);
    processEvents();
    command(ID_FILE_PRINT_ACTIVE);
    // A screen whose form does not print its pages prints its picture, through the preview.
    QWidget* preview = screen->GetActiveView()->GetPreviewDialog();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(qobject_cast<QPrintPreviewDialog*>(preview));
    preview->close();
    processEvents();
}

TEST_F(FrameFileCommands, TheFrameIsInPreviewModeWhileAScreensPreviewIsOpen)
{
    const QString position = CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/ScreenShellLayout.xml");
    CChildFrame* screen = open(QStringLiteral("0101"));
    ASSERT_TRUE(screen);
    processEvents();
    QToolBar* tabs = frame->findChild<QToolBar*>(QStringLiteral("WorkspaceTabs"));
    ASSERT_TRUE(tabs);
    // The screen tabs shown (they start hidden).
    command(32782);
    ASSERT_TRUE(tabs->isVisibleTo(frame.get()));

    // A preview opened and closed again leaves the frame as it was.
    command(ID_FILE_PRINT_ACTIVE);
    QWidget* preview = screen->GetActiveView()->GetPreviewDialog();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(tabs->isVisibleTo(frame.get())) << "the screen tabs stay during the preview";
    preview->close();
    processEvents();
    EXPECT_TRUE(tabs->isVisibleTo(frame.get()));

    // Closed during a preview: the close record only, the screens not closed first.
    command(ID_FILE_PRINT_ACTIVE);
    ASSERT_TRUE(screen->GetActiveView()->GetPreviewDialog());
    MainFrameLifeAccess::confirmClose(*frame) = 0;
    QFile::remove(position);
    ASSERT_TRUE(frame->close());
    EXPECT_TRUE(QFileInfo::exists(CMemoryImpl::GetMainDir() + QStringLiteral("/LastCloseInfo.ini")));
    EXPECT_FALSE(QFileInfo::exists(position));
}

TEST_F(FrameFileCommands, ExitClosesTheFrameAsItsCloseDoes)
{
    // What the close asks is the close's own (tested with it); here it asks nothing.
    MainFrameLifeAccess::confirmClose(*frame) = 0;
    ASSERT_TRUE(frame->isVisible());
    command(ID_APP_EXIT);
    // The close is posted, as the frame's own close command posts it.
    EXPECT_TRUE(frame->isVisible());
    processEvents();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(QFileInfo::exists(CMemoryImpl::GetMainDir() + QStringLiteral("/LastCloseInfo.ini")));
}

TEST_F(FrameFileCommands, ToolBarAndStatusBarCommandsHideAndShowTheirBars)
{
    QStatusBar* status = frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Ready"));
    // The libraries' status texts reach it.
    CLog::SetStatusBar(QStringLiteral("Left : 1, Top : 2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->currentMessage() == u"Left : 1, Top : 2"; }));
    // A request's result without an error text reads as the screens' status lines read it.
    CLog::SetStatusBar(QStringLiteral("0101 : "));
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->currentMessage() == u"0101 : Successfully processed"; }))
        << status->currentMessage().toStdString();

    for (const UINT id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(frame->IsBarShown(id));
        EXPECT_TRUE(marked(id));
        command(id);
        EXPECT_FALSE(frame->IsBarShown(id));
        EXPECT_FALSE(marked(id));
        command(id);
        EXPECT_TRUE(frame->IsBarShown(id));
        EXPECT_TRUE(marked(id));
    }
    // The screen bar's tool-bar button and the menu's Tool Bar are one switch.
    SendMessage(frame->GetSafeHwnd(), WM_SYSCOMMAND, CBarScreen::kSysCmdToolbar, 0);
    EXPECT_FALSE(frame->IsBarShown(ID_VIEW_TOOLBAR));
    EXPECT_FALSE(marked(ID_VIEW_TOOLBAR));
}

TEST_F(FrameFileCommands, WorldTimeOpensThePopupOfTheCitiesWithoutTheSkinnedCaption)
{
    CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("CITY0"), QStringLiteral("HANOI"));
    CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("GMT0"), QStringLiteral("7:00"));
    CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("CITY1"), QStringLiteral("SEOUL"));
    CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("GMT1"), QStringLiteral("9:00"));
    CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("CITY2"), QString());
    frame->CountCities();
    ASSERT_EQ(frame->GetCityCount(), 2);
    ASSERT_FALSE(frame->GetThemeHelper().IsInit());
    // The caption command needs the skinned caption; the menu's command does not.
    SendMessage(frame->GetSafeHwnd(), WM_SYSCOMMAND, caption::kWorldTimePopup, 1);
    EXPECT_EQ(frame->GetWorldTimePopup(), nullptr);
    command(ID_VIEW_WORLD_TIME);
    CWorldTime* popup = frame->GetWorldTimePopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    for (int i = 0; i < 3; ++i)
        CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("CITY%1").arg(i), QString());
}

} // namespace

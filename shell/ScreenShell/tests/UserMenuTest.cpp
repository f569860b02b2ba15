// The user's own menu ("MyMenu" from MainConfig / UserMyMenu) and the commands that open
// the user's screens and the custom tab screens.
#include "MenuFrameAccess.h"
#include "ScreenFixture.h"

#include "ScreenShell/ScreenShellDoc.h"

#include <QMenu>

namespace {

// A menu as text: "Caption{entries}" for a popup, "Text=id" for a command, "-" for a
// separator, entries joined by "|".
QString describe(const QMenu* menu)
{
    // Calls itself for every submenu, so nested folders appear as nested braces and an empty popup
    // as "File{}".
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            entries.append(QStringLiteral("-"));
        else if (action->menu())
            entries.append(action->text() + QLatin1Char('{') + describe(action->menu()) + QLatin1Char('}'));
        else
            entries.append(action->text() + QLatin1Char('=') + QString::number(action->data().toInt()));
    }
    return entries.join(QLatin1Char('|'));
}

// The section is emptied first, so no line of an earlier case remains. The count is passed apart
// from the lines because the two may differ: one case has a line but count "0".
void setUserMenu(const char* use, const char* count, const QStringList& lines)
{
    const QString config = QStringLiteral("MainConfig");
    const QString section = QStringLiteral("UserMyMenu");
    CMemoryImpl::RmConfig(config, section + QStringLiteral("::"));
    CMemoryImpl::SetConfig(config, section, QStringLiteral("Use"), QString::fromLatin1(use));
    CMemoryImpl::SetConfig(config, section, QStringLiteral("Count"), QString::fromLatin1(count));
    for (int i = 0; i < lines.size(); ++i)
        CMemoryImpl::SetConfig(config, section, QStringLiteral("List%1").arg(i), lines[i]);
}

class UserMenu : public ShellTest {};

TEST_F(UserMenu, LinesOfTheConfigurationBecomeTheMyMenuPopup)
{
    // A command id is the screen number plus 9970: 1001 gives 10971 and 2002 gives 11972. "F"
    // opens a folder that takes the following screens until "S" or the end of the list, and "-" is
    // a separator. "M,Again" has no number and reuses 1001 of the line before. Result -1 means
    // that the menu was left alone.
    const struct {
        const char* name;
        const char* use;
        const char* count;
        QStringList lines;
        bool withMyMenu; // the menu has a "MyMenu" popup of its own already
        int result;
        QString menu;
    } cases[] = {
        {"use YES is not on", "YES", "1", {"M,1001,Balance"}, false, -1, "File{}|View{}"},
        {"use 0", "0", "1", {"M,1001,Balance"}, false, -1, "File{}|View{}"},
        {"no lines", "1", "0", {"M,1001,Balance"}, false, -1, "File{}|View{}"},
        {"one screen", "1", "1", {"M,1001,Balance"}, false, 0, "File{}|MyMenu{[1001] Balance=10971}|View{}"},
        {"a folder with two screens",
         "1",
         "7",
         {"M,1001,Balance", "F,,Orders", "M,2001,Buy", "M,2002,Sell", "-,,", "S,,", "M,3001,After"},
         false,
         0,
         "File{}|MyMenu{[1001] Balance=10971|Orders{[2001] Buy=11971|[2002] Sell=11972}|-|[3001] After=12971}|View{}"},
        {"a line without a comma is skipped, one without a number keeps the last",
         "1",
         "3",
         {"M 1001 Nothing", "M,1001,A", "M,Again"},
         false,
         0,
         "File{}|MyMenu{[1001] A=10971|[1001] Again=10971}|View{}"},
        {"an own MyMenu takes the folders first",
         "1",
         "2",
         {"F,,Orders", "M,2001,Buy"},
         true,
         0,
         "File{}|View{}|MyMenu{Orders{[2001] Buy=11971}|[0101] Quote=1000}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUserMenu(c.use, c.count, c.lines);
        QMenu menu;
        // With these two in place, a newly made MyMenu popup is expected between them, as the
        // second entry, while an existing one keeps its position and receives the new entries in
        // front of its own.
        menu.addMenu(QStringLiteral("File"));
        menu.addMenu(QStringLiteral("View"));
        if (c.withMyMenu)
            menu.addMenu(QStringLiteral("MyMenu"))->addAction(QStringLiteral("[0101] Quote"))->setData(1000);
        EXPECT_EQ(CMainFrame::BuildUserMyMenu(&menu), c.result);
        EXPECT_EQ(describe(&menu), c.menu);

        // Cleared, the menu is the frame's again.
        EXPECT_EQ(CMainFrame::ClearMyMenu(&menu), c.result == 0 || c.withMyMenu ? 0 : -1);
        // Clearing removes the whole popup, including an entry that it had before the build.
        EXPECT_EQ(describe(&menu), QStringLiteral("File{}|View{}"));
        // With no MyMenu popup left, clearing again reports -1 and changes nothing.
        EXPECT_EQ(CMainFrame::ClearMyMenu(&menu), -1);
    }
}

// Screens 9951 and 9955 name the same form file, so what a custom tab shows has to come from the
// user's tab settings and not from this menu.
const QByteArray kUserScreens = R"(<Menu><Item name="Mine">
  <Item screen="1001" name="Balance" file="Balance.xml" type="1"/>
  <Item screen="9950" name="Tab Settings" file="TabSettings.xml" type="1"/>
  <Item screen="9951" name="First Custom Tab" file="CustomTab.xml" type="1"/>
  <Item screen="9955" name="Custom Tab" file="CustomTab.xml" type="1"/>
  <Item screen="0103" name="Chart" file="Stock/0103.xml" type="1"/>
</Item></Menu>)";

class UserMenuCommands : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        for (const char* file : {"Balance.xml", "TabSettings.xml", "CustomTab.xml"})
            ASSERT_TRUE(install.writeFile(QStringLiteral("Form/") + QString::fromLatin1(file), "<Form/>"));
        ASSERT_TRUE(app.menu.LoadFromText(kUserScreens));
        // Custom tab 4 shows the chart.
        setConfig("UserTab", "List4", QStringLiteral("0103#Chart"));
    }
    // The message is sent and not posted, so the command has been handled when this returns and
    // the tests can look at the frames at once.
    void command(UINT id) { SendMessage(frame->GetSafeHwnd(), WM_COMMAND, id, 0); }
};

TEST_F(UserMenuCommands, OpenTheUsersScreensAndTheCustomTabs)
{
    // The user-menu entry of screen 1001 carries the command that opens it.
    setUserMenu("1", "1", {QStringLiteral("M,1001,Balance")});
    QMenu menu;
    ASSERT_EQ(CMainFrame::BuildUserMyMenu(&menu), 0);
    // The menu was empty before the build, so its first action is the MyMenu popup, and that
    // popup's first action is the configured screen.
    const QAction* balance = menu.actions().first()->menu()->actions().first();
    ASSERT_EQ(balance->text(), QStringLiteral("[1001] Balance"));

    // The tab number is the screen number minus 9951, so 9955 is tab 4, and List4 makes it show
    // the chart's form in place of CustomTab.xml. Through the user menu the same screen is 9955 +
    // 9970 = 19925. Screen 9950 opens as an ordinary screen through 19920, whereas the plain
    // command 9950 adds no frame.
    const struct {
        const char* name;
        UINT command;
        QString trCode;   // the new screen's number, empty when none opens
        QString formFile; // below the form folder
        int userTab;      // -1: no tab screen
    } cases[] = {
        {"user menu screen", UINT(balance->data().toInt()), "1001", "Balance.xml", -1},
        {"user menu custom tab", 19925, "9955", "Stock/0103.xml", 4},
        {"user menu tab settings screen", 19920, "9950", "TabSettings.xml", -1},
        {"custom tab", 9955, "9955", "Stock/0103.xml", 4},
        {"custom tab settings", 9950, {}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Screens from earlier cases stay open, so each case compares with the count just before
        // its command.
        const qsizetype before = frames().size();
        command(c.command);
        EXPECT_TRUE(app.boxes.isEmpty()) << app.boxes.join(u'\n').toStdString();
        if (c.trCode.isEmpty()) {
            EXPECT_EQ(frames().size(), before);
            // No frame was added, so the last one belongs to an earlier case and must not be
            // examined.
            continue;
        }
        ASSERT_EQ(frames().size(), before + 1);
        CChildFrame* screen = frames().last();
        EXPECT_EQ(screen->GetTrCode(), c.trCode);
        EXPECT_EQ(app.LastForm()->fullPath, formFolder + QLatin1Char('/') + c.formFile);
        EXPECT_EQ(screen->GetActiveView()->GetDocument()->m_nUserTab, c.userTab);
    }

    // Custom tab 9951 is user tab 0, which is not set.
    command(9951);
    // 9951 - 9951 = 0, and no List0 was configured, so the command ends in this one message box,
    // which names the missing setting.
    EXPECT_EQ(app.boxes, QStringList{QStringLiteral("Tab Screen Error|Invalid tab screen settings. : 'Tab0'")});
}

} // namespace

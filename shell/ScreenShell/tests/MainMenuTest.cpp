// The main menu: the frame's menu resources, and the menu the start-up builds from them,
// the catalogue's menu file and the application's menu setting.
#include "MainFrameFixture.h"
#include "MenuFrameAccess.h"

#include "DataKeeper/MenuStore.h"

#include <QDir>
#include <QSet>

namespace {

// One top-level entry with one screen, enough to tell the catalogue's part from the frame's: it
// adds "Market" to the captions and the screen 0101 to the store.
const QByteArray kMenuFile = R"(<Menu>
  <Item name="Market">
    <Item screen="0101" name="Quote" file="Quote.xml" type="1"/>
  </Item>
</Menu>)";

// Every command of a menu with its path of captions ("File/Layout/Save Layout").
void collectCommands(const QMenu* menu, const QString& path, QHash<int, QString>* commands)
{
    // Submenus are walked recursively, each adding its caption to the path, and separators are
    // skipped. An action without an ID is stored under 0, so it shows up as an unexpected command.
    // Two actions with the same ID leave one entry, the later path.
    for (const QAction* action : menu->actions()) {
        if (action->menu())
            collectCommands(action->menu(), path + action->text() + QLatin1Char('/'), commands);
        else if (!action->isSeparator())
            commands->insert(action->data().toInt(), path + action->text());
    }
}

// Gives the application a menu store that the test owns, so a test can look into it or clear it
// between frames.
class MainMenu : public MainFrameTest {
protected:
    void SetUp() override
    {
        // The store is set here, before a test makes its frame, because the start-up loads the
        // menu file into it.
        MainFrameTest::SetUp();
        application.menuStore = &catalogue;
    }

    // The application gets only the address of this store, so the object must stay in place while
    // a frame uses it.
    CMenuStore catalogue;
};

TEST_F(MainMenu, ResourcesHoldTheFramesCommands)
{
    // No parent is passed, so the unique_ptr is the menu's owner.
    std::unique_ptr<QMenu> menu(CMainFrame::LoadMenuResource(CMainFrame::IDR_MAINFRAME, nullptr));
    ASSERT_TRUE(menu);
    EXPECT_EQ(MenuCaptions(menu.get()), (QStringList{QStringLiteral("File"), QStringLiteral("View")}));
    QHash<int, QString> commands;
    collectCommands(menu.get(), QString(), &commands);
    // These 21 IDs and the ten virtual screens, 33001 to 33010, make 31 commands. The sets must be
    // equal, so a command added to the resource has to be added here too.
    QSet<int> expected = {32772, 32795, 32796, 32803, 57654, 57607, 57665, 59392, 59393, 32805, 32806,
                          32773, 32774, 32782, 32801, 32800, 32790, 32791, 32792, 32793, 35001};
    for (int id = 33001; id <= 33010; ++id)
        expected.insert(id);
    EXPECT_EQ(QSet<int>(commands.keyBegin(), commands.keyEnd()), expected);
    EXPECT_EQ(commands.value(32796), QStringLiteral("File/Layout/Load Layout"));
    EXPECT_EQ(commands.value(32782), QStringLiteral("View/Workspace Windows/Screen Tabs"));
    EXPECT_EQ(commands.value(33010), QStringLiteral("View/Virtual Screen/Virtual Screen 10"));
    EXPECT_EQ(commands.value(35001), QStringLiteral("View/Customize..."));

    // The tab strip's popup holds the close command alone.
    std::unique_ptr<QMenu> popup(CMainFrame::LoadMenuResource(CMainFrame::IDR_TAB_POPUP, nullptr));
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->actions().size(), 1);
    ASSERT_TRUE(popup->actions().first()->menu());
    // collectCommands only inserts, so the main menu's commands must go before the popup is
    // collected.
    commands.clear();
    collectCommands(popup.get(), QString(), &commands);
    EXPECT_EQ(commands.keys(), QList<int>{int(CMainFrame::ID_FILE_CLOSE)});
    // An ID without a menu resource gives null, not an empty menu.
    EXPECT_EQ(CMainFrame::LoadMenuResource(129, nullptr), nullptr);
}

TEST_F(MainMenu, StartUpJoinsTheCataloguesMenuToTheFrames)
{
    // Each row sets the menu file, the language and the menu setting, then gives the top-level
    // captions and whether the load succeeded. "yes" leaves out File and View, and "NO" acts like
    // an empty setting. A language whose file is absent does not fall back to the default one:
    // "vi" with only MainMenuen.xml counts as a failed load.
    const struct {
        const char* name;
        const char* menuFile;  // written below Data, none when null
        const char* language;  // IPconfig SERVER_INFO::Language, none when null
        const char* mainMenuT; // Application / MainMenuT
        QStringList captions;
        int loaded;
    } cases[] = {
        {"menu of the default language", "MainMenuen.xml", nullptr, "", {"File", "View", "Market", "Help"}, 1},
        {"menu of the user's language", "MainMenuvi.xml", "vi", "", {"File", "View", "Market", "Help"}, 1},
        {"the catalogue's menu alone", "MainMenuen.xml", nullptr, "yes", {"Market", "Help"}, 1},
        {"another menu setting", "MainMenuen.xml", nullptr, "NO", {"File", "View", "Market", "Help"}, 1},
        {"no menu of the language", "MainMenuen.xml", "vi", "", {"File", "View", "Help"}, 0},
        {"no menu file", nullptr, nullptr, "", {"File", "View", "Help"}, 0},
        {"broken menu file", "Broken", nullptr, "", {"File", "View", "Help"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder, the store and the recorded boxes would otherwise carry over: the row without
        // a menu file would still find the MainMenuen.xml of an earlier row.
        QDir(install.path(QStringLiteral("Data"))).removeRecursively();
        catalogue.Clear();
        boxes.clear();
        if (c.menuFile) {
            // "Broken" is a marker, not a file name: the row writes cut-off XML under
            // MainMenuen.xml, so the file is found but cannot be parsed.
            const bool broken = QByteArray(c.menuFile) == "Broken";
            ASSERT_TRUE(install.writeFile(QStringLiteral("Data/") + QString::fromLatin1(broken ? "MainMenuen.xml" : c.menuFile),
                                          broken ? QByteArray("<Menu><Item name=") : kMenuFile));
        }
        if (c.language)
            CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"),
                                   QString::fromLatin1(c.language));
        else
            CMemoryImpl::RmConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"));
        // This and the language must be set before makeFrame, since the start-up reads both.
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("MainMenuT"),
                              QString::fromLatin1(c.mainMenuT));
        makeFrame();
        EXPECT_EQ(MenuCaptions(MainFrameMenuAccess::mainMenu(*frame)), c.captions);
        EXPECT_EQ(MainFrameMenuAccess::menuLoaded(*frame), c.loaded);
        // A failed load shows exactly one box, recorded as title, bar and text, and the frame
        // still comes up with File, View and Help.
        EXPECT_EQ(boxes, c.loaded ? QStringList() : QStringList{kAppTitle + QStringLiteral("|Menu Load Failed")});
        // The store must agree with the flag: after a failed load it holds no screen 0101, not
        // even from the cut-off file.
        EXPECT_EQ(catalogue.FindByScreenNo(QStringLiteral("0101")) != nullptr, c.loaded == 1);
        // The frame goes before the next row clears the store and writes new files.
        frame.reset();
    }
}

TEST_F(MainMenu, ARebuildTakesTheCatalogueAsItIs)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/MainMenuen.xml"), kMenuFile));
    makeFrame();
    ASSERT_EQ(MenuCaptions(MainFrameMenuAccess::mainMenu(*frame)),
              (QStringList{QStringLiteral("File"), QStringLiteral("View"), QStringLiteral("Market"), QStringLiteral("Help")}));

    // The file is read at the start only; the menu setting is read again.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/MainMenuen.xml"), "<Menu/>"));
    // The file on disk now has no entries, so "Market" in the rebuilt menu can only come from the
    // store filled at the start. The upper-case "YES" works like the "yes" of the test above.
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("MainMenuT"), QStringLiteral("YES"));
    frame->RebuildMainMenu();
    // Fetched after the rebuild, so the checks do not depend on whether the rebuild keeps the same
    // menu object.
    QMenu* rebuilt = MainFrameMenuAccess::mainMenu(*frame);
    EXPECT_EQ(MenuCaptions(rebuilt), (QStringList{QStringLiteral("Market"), QStringLiteral("Help")}));
    ASSERT_TRUE(rebuilt->actions().first()->menu());
    const QList<QAction*> screens = rebuilt->actions().first()->menu()->actions();
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(screens.first()->text(), QStringLiteral("[0101] Quote"));
    // The first screen of the catalogue gets the command 1000, the lowest ID of the range that
    // OnCommand takes for 1000 to 4000.
    EXPECT_EQ(screens.first()->data().toInt(), 1000);
}

TEST_F(MainMenu, FindsTopLevelEntriesByPartOfTheirCaption)
{
    QMenu menu;
    menu.addMenu(QStringLiteral("File"));
    menu.addSeparator();
    menu.addMenu(QStringLiteral("  My Screens MyMenu "));
    menu.addAction(QStringLiteral("MyMenu command"));
    // The index counts separators: File is 0, the separator 1 and the padded caption 2. The
    // command at 3 also contains "MyMenu", but the first match wins.
    EXPECT_EQ(CMainFrame::FindMenuItemByText(&menu, QStringLiteral("MyMenu")), 2);
    EXPECT_EQ(CMainFrame::FindMenuItemByText(&menu, QStringLiteral("File")), 0);
    EXPECT_EQ(CMainFrame::FindMenuItemByText(&menu, QStringLiteral("Orders")), -1);
    // A null menu is answered like a missing caption, with -1.
    EXPECT_EQ(CMainFrame::FindMenuItemByText(nullptr, QStringLiteral("File")), -1);
}

} // namespace

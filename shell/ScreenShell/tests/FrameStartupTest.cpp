// The frame's creation: memory values, per-user copies of the configuration files, the
// masters, the development check, and the start event with the first screens.
#include "FrameLifeFixture.h"

#include "../src/LinkRecord.h"

#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/CustomTheme.h"
#include "ScreenShell/FramePosition.h"
#include "platform/Profile.h"

#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QToolBar>

namespace {

class FrameStartupTest : public FrameLifeTest {
protected:
    QString userFile(const char* name) const
    {
        return install.path(QStringLiteral("UserData/Guest/") + QString::fromLatin1(name));
    }
    QByteArray read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void setDirectories()
    {
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Data"), install.path(QStringLiteral("Data")));
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"),
                              install.path(QStringLiteral("UserData")));
    }
};

TEST_F(FrameStartupTest, PerUserConfigurationCopies)
{
    setDirectories();
    const struct {
        const char* defaultName;
        QByteArray defaultText;
        const char* userName;
        QByteArray userText; // empty: no user file yet
        bool replaced;
    } cases[] = {
        // The chart file follows the default's version number only.
        {"PriceCompareChartdefault.cfg", "[VERSION]\r\nversion=3\r\n;default\r\n", "PriceCompareChart.cfg",
         "[VERSION]\r\nversion=3\r\n;mine\r\n", false},
        {"PriceCompareChartdefault.cfg", "[VERSION]\r\nversion=4\r\n;default\r\n", "PriceCompareChart.cfg",
         "[VERSION]\r\nversion=3\r\n;mine\r\n", true},
        {"PriceCompareChartdefault.cfg", "[VERSION]\r\nversion=4\r\n", "PriceCompareChart.cfg", "", true},
        // The board file is replaced while it lists no codes.
        {"boarddefault.cfg", "[COMPLEXALLCODE]\r\nCOUNT=5\r\n", "board.cfg", "[COMPLEXALLCODE]\r\nCOUNT=0\r\n", true},
        {"boarddefault.cfg", "[COMPLEXALLCODE]\r\nCOUNT=5\r\n", "board.cfg", "[COMPLEXALLCODE]\r\nCOUNT=3\r\n", false},
        {"boarddefault.cfg", "[COMPLEXALLCODE]\r\nCOUNT=5\r\n", "board.cfg", "", true},
        // The matching board is made only when missing.
        {"MatchingBoarddefault.cfg", "[A]\r\nx=1\r\n", "MatchingBoard.cfg", "[A]\r\nx=2\r\n", false},
        {"MatchingBoarddefault.cfg", "[A]\r\nx=1\r\n", "MatchingBoard.cfg", "", true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/") + QString::fromLatin1(c.defaultName), c.defaultText));
        QFile::remove(userFile(c.userName));
        if (!c.userText.isEmpty()) {
            ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/Guest/") + QString::fromLatin1(c.userName),
                                          c.userText));
        }
        ASSERT_TRUE(makeFrame());
        // The board default is first rebuilt from the master (its shown-codes lists emptied).
        const QByteArray defaultNow = read(install.path(QStringLiteral("Data/") + QString::fromLatin1(c.defaultName)));
        EXPECT_EQ(read(userFile(c.userName)), c.replaced ? defaultNow : c.userText)
            << c.userName << " " << c.userText.toStdString();
        frame.reset();
    }
}

TEST_F(FrameStartupTest, AMissingDefaultIsLoggedAndTheStartGoesOn)
{
    setDirectories();
    LogCapture log;
    ASSERT_TRUE(makeFrame());
    const QStringList failed = log.Texts(QStringLiteral("MainFrm")).filter(QStringLiteral("Failed to copy "));
    EXPECT_EQ(failed.size(), 2) << failed.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(userFile("MatchingBoard.cfg")));
    // The board default is made from the master when the installation has none.
    EXPECT_TRUE(QFileInfo::exists(userFile("board.cfg")));
}

TEST_F(FrameStartupTest, MemoryValuesOfTheStart)
{
    ASSERT_TRUE(makeFrame());
    EXPECT_EQ(value("Application", "RunMode"), u"Run");
    EXPECT_EQ(value("Application", "LayoutState"), u"None");
    EXPECT_EQ(value("Application", "DownloadServer"), u"real");
    EXPECT_FALSE(frame->windowTitle().contains(u"***"));
    EXPECT_TRUE(application.CallsStartingWith(QStringLiteral("ExecSql")).isEmpty());
    frame.reset();

    // A development installation and the menu kind that empties the account tables.
    setDirectories();
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("Name"), QStringLiteral("Terminal"));
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("MenuKind"), QStringLiteral("07"));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/devconfig.xml"), "<config/>"));
    ASSERT_TRUE(makeFrame());
    EXPECT_EQ(value("Application", "DownloadServer"), u"test");
    EXPECT_EQ(GetWindowText(frame->GetSafeHwnd()), QStringLiteral("Terminal: ***개발서버***"));
    EXPECT_EQ(value("Login", "USERSYSTEM"), u"19");
    EXPECT_EQ(application.CallsStartingWith(QStringLiteral("ExecSql")),
              (QStringList{QStringLiteral("ExecSql|delete from AcntTbl"),
                           QStringLiteral("ExecSql|delete from AcntTbl_ByGroup")}));
}

TEST_F(FrameStartupTest, MastersAreLoadedInDocumentOrder)
{
    setDirectories();
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/config.xml"),
                                  "<config><Other><X/></Other><Master><Stock/><!-- c --><Futures/><Index/></Master>"
                                  "</config>"));
    ASSERT_TRUE(makeFrame());
    EXPECT_EQ(application.CallsStartingWith(QStringLiteral("LoadMaster")),
              (QStringList{QStringLiteral("LoadMaster|Stock"), QStringLiteral("LoadMaster|Futures"),
                           QStringLiteral("LoadMaster|Index")}));
}

TEST_F(FrameStartupTest, StartEventThenTheFirstScreens)
{
    useApplicationScript();

    const struct {
        const char* startScreen;
        const char* showNotify;
        QStringList opened;
    } cases[] = {
        {"0101, 0202", "0", {QStringLiteral("OpenScreen|0101")}},
        {"0303  ", "1", {QStringLiteral("OpenScreen|0303"), QStringLiteral("OpenScreen|7010")}},
        {"EMPTY", "0", {}},
        {"empty", "0", {}},
        {"", "1", {QStringLiteral("OpenScreen|7010")}},
    };
    for (const auto& c : cases) {
        application.calls.clear();
        script.calls.clear();
        ASSERT_TRUE(makeFrame());
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                               QStringLiteral("StartScreen"), QString::fromLatin1(c.startScreen));
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                               QStringLiteral("ShowNotify"), QString::fromLatin1(c.showNotify));
        // The start event was posted by the creation, and it posts the layout restore.
        ASSERT_TRUE(waitFor([&] { return MainFrameLifeAccess::marketChange(*frame) == 2; }));
        ASSERT_FALSE(script.calls.isEmpty());
        EXPECT_EQ(script.calls[0].function, u"Application_OnStart");
        EXPECT_EQ(script.calls[0].self, u"Application");
        EXPECT_EQ(application.CallsStartingWith(QStringLiteral("OpenScreen")), c.opened) << c.startScreen;
        EXPECT_TRUE(application.CallsStartingWith(QStringLiteral("MessageBox")).isEmpty());
        frame.reset();
    }
}

TEST_F(FrameStartupTest, FailedMenuLoadIsToldAtTheStart)
{
    ASSERT_TRUE(makeFrame());
    MainFrameLifeAccess::menuLoaded(*frame) = 0;
    EXPECT_EQ(send(WM_SHELL_APP_START), 1);
    const QStringList boxes = application.CallsStartingWith(QStringLiteral("MessageBox|menu load failure|"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].endsWith(u"|width=300|height=120|type=no"));
}

} // namespace

namespace {

TEST_F(FrameStartupTest, HourlyTimerWritesTheLayoutCopy)
{
    ASSERT_TRUE(makeFrame());
    const QString copy = CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/LastFormLayout.xml.asav");
    send(WM_TIMER, TM_AUTOSAVE_LAYOUT);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(value("Application", "LayoutState"), u"Loaded");
    EXPECT_FALSE(QFileInfo::exists(CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/LastFormLayout.xml")));
}

} // namespace

namespace {

TEST_F(FrameStartupTest, FirstShowTakesTheSavedFramePosition)
{
    const QString path = CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/ScreenShellLayout.xml");
    CMemoryImpl::MakeSavePath(path);
    const struct {
        int showCmd;
        int virtualScreen;
        bool maximized;
        int expectedScreen;
    } cases[] = {{SW_SHOWMAXIMIZED, 3, true, 3}, {SW_SHOWNORMAL, -1, false, 0}};
    for (const auto& c : cases) {
        FramePositionState state;
        state.placement.showCmd = c.showCmd;
        state.placement.normalPosition = RECT{40, 30, 940, 730};
        state.virtualScreen = c.virtualScreen;
        state.spanAllMonitors = 0;
        ASSERT_TRUE(SaveFramePositionFile(path, state, RECT{0, 0, 0, 0}, RECT{0, 0, 0, 0}));
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->LoadFrame());
        frame->show();
        EXPECT_EQ(frame->GetVScreenNo(), c.expectedScreen);
        EXPECT_EQ(frame->isMaximized(), c.maximized);
        EXPECT_EQ(frame->GetFramePositionRecord().loaded, 1);
        if (!c.maximized) {
            EXPECT_EQ(frame->geometry(), QRect(40, 30, 900, 700));
        }
        frame.reset();
    }
}

} // namespace

namespace {

TEST_F(FrameStartupTest, MainCommand3002SavesEverything)
{
    ASSERT_TRUE(makeFrame());
    const char16_t command[] = u"3002";
    EXPECT_EQ(send(WM_SHELL_MAIN_COMMAND, 0, LPARAM(command)), 1);
    const QString folder = CMemoryImpl::GetPrivateUserDataDir();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/ScreenShellLayout.xml")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/ScreenShellPaneLayout.xml")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/LastFormLayout.xml")));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("CloseInfo"), QStringLiteral("NormalClose"), QString(),
                                      install.path(QStringLiteral("LastCloseInfo.ini"))),
              u"1");
}

} // namespace

namespace {

TEST_F(FrameStartupTest, TheCommandBarsPaintInTheShellsTheme)
{
    ASSERT_TRUE(makeFrame());
    const CCustomTheme* theme = frame->GetPaintTheme();
    ASSERT_NE(theme, nullptr);
    // The bars made before the theme (the screen bar, the screen tabs) and after it (the
    // code history bar) paint with it, as does the status bar.
    QStringList bars;
    for (QToolBar* bar : frame->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_EQ(bar->style(), theme) << bar->objectName().toStdString();
        bars << bar->objectName();
    }
    for (const char* name : {"ScreenBar", "WorkspaceTabs", "HistoryBar"})
        EXPECT_TRUE(bars.contains(QString::fromLatin1(name))) << name;
    QStatusBar* status = frame->statusBar();
    ASSERT_EQ(status->style(), theme);
    const QImage image = status->grab().toImage();
    EXPECT_EQ(RefFromColor(image.pixelColor(image.width() / 2, image.height() / 2)), theme->BarColor());
    // What a bar hosts keeps the program's own look.
    EXPECT_NE(frame->findChild<QToolBar*>(QStringLiteral("ScreenBar"))->widgetForAction(
                  frame->findChild<QToolBar*>(QStringLiteral("ScreenBar"))->actions().value(0))
                  ->style(),
              theme);
}

} // namespace

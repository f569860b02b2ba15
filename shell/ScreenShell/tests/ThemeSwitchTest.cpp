// The main frame's theme switch over the application's theme lists: the files it loads, what
// is already themed when the forms hear of it, the current theme not applied twice, a number
// beyond the table, the user's own theme, and the theme commands' names and marks.
#include "MainFrameFixture.h"

#include "ScreenShell/ScreenShellApp.h"

#include "ResourceStore/ResourceFactory.h"
#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QDir>

namespace {

// Records, whenever the forms are told of a theme change, what the frame had switched by then.
class ThemeRecordingApplication : public FakeApplication {
public:
    struct Seen {
        QString resourceFile;
        QString captionTheme;
        QString pictureFolder;
    };
    QList<Seen> notices;
    CMainFrame* frame = nullptr;

    void NotifyThemeChanged() override
    {
        notices.append({CResourceFactory::GetThemeFile(), frame ? frame->GetThemeHelper().GetThemeName() : QString(),
                        CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Theme"), QString())});
    }
};

class ThemeSwitch : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(install.writeFile(QStringLiteral("Data/I18N/vi/Resource%1.xml").arg(i),
                                          QStringLiteral("<Theme><Color id=\"31\">#10203%1</Color></Theme>")
                                              .arg(i)
                                              .toUtf8()));
        g_pApplication = &recorder;
    }

    CMainFrame& start()
    {
        app.LoadThemeList();
        CMainFrame& made = makeFrame();
        recorder.frame = &made;
        return made;
    }

    static QString dataFile(const QString& name)
    {
        return CMemoryImpl::GetDataDir() + QStringLiteral("/I18N/vi/") + name;
    }
    static QString pictureFolder(const char* folder)
    {
        return CMemoryImpl::GetImageDir() + QLatin1Char('/') + QLatin1String(folder) + QLatin1Char('/');
    }
    void command(UINT id) { send(WM_COMMAND, id); }

    CScreenShellApp app{{QStringLiteral("ScreenShell"), QStringLiteral("-main"), QStringLiteral("-offline")}};
    ThemeRecordingApplication recorder;
};

TEST_F(ThemeSwitch, ACommandSwitchesEverythingBeforeTheFormsHearOfIt)
{
    CMainFrame& frame = start();
    // The start applies the stored theme (the first without a setting).
    EXPECT_EQ(frame.GetThemeNo(), 1);
    EXPECT_EQ(CResourceFactory::GetThemeFile(), dataFile(QStringLiteral("Resource0.xml")));
    const qsizetype atStart = recorder.notices.size();

    command(ID_THEME_FIRST + 1);
    EXPECT_EQ(frame.GetThemeNo(), 2);
    ASSERT_EQ(recorder.notices.size(), atStart + 1);
    const ThemeRecordingApplication::Seen& seen = recorder.notices.last();
    EXPECT_EQ(seen.resourceFile, dataFile(QStringLiteral("Resource1.xml")));
    EXPECT_EQ(seen.captionTheme, QStringLiteral("Theme1"));
    EXPECT_EQ(seen.pictureFolder, pictureFolder("Theme1"));
    EXPECT_EQ(CResourceFactory::GetCachedColor().GetColor(31), QColor(0x10, 0x20, 0x31));
    // The commands do not store the theme; the close does.
    EXPECT_TRUE(CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenSetting"),
                                        QStringLiteral("ThemeIdx"), QString())
                    .isEmpty());

    // The current theme again changes nothing, unless forced (the reload command).
    command(ID_THEME_FIRST + 1);
    EXPECT_EQ(recorder.notices.size(), atStart + 1);
    frame.ChangeTheme(2, 1);
    EXPECT_EQ(recorder.notices.size(), atStart + 2);
    // Below 1 nothing switches either.
    frame.ChangeTheme(0, 1);
    EXPECT_EQ(frame.GetThemeNo(), 2);
    EXPECT_EQ(recorder.notices.size(), atStart + 2);
}

TEST_F(ThemeSwitch, ANumberBeyondTheTableStoresThemeOneAndSwitchesNothing)
{
    CMainFrame& frame = start();
    command(ID_THEME_FIRST + 3);
    const qsizetype before = recorder.notices.size();

    frame.ChangeTheme(5, 0);
    EXPECT_EQ(frame.GetThemeNo(), 1);
    EXPECT_EQ(CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenSetting"),
                                      QStringLiteral("ThemeIdx")),
              QStringLiteral("1"));
    // The screens keep the theme they had.
    EXPECT_EQ(recorder.notices.size(), before);
    EXPECT_EQ(CResourceFactory::GetThemeFile(), dataFile(QStringLiteral("Resource3.xml")));
    EXPECT_EQ(frame.GetThemeHelper().GetThemeName(), QStringLiteral("Theme3"));
}

TEST_F(ThemeSwitch, TheUsersOwnThemeComesFromTheUsersFolder)
{
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("trader1"));
    const QString userFile = CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/resourceU_2_Sea.xml");
    ASSERT_TRUE(QDir().mkpath(CMemoryImpl::GetPrivateUserDataDir()));
    {
        QFile file(userFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Theme><Color id=\"31\">#0A0B0C</Color></Theme>");
    }
    CMainFrame& frame = start();
    ASSERT_EQ(app.m_arrThemeFolders.size(), 5);

    frame.ChangeTheme(5, 0);
    EXPECT_EQ(frame.GetThemeNo(), 5);
    EXPECT_EQ(CResourceFactory::GetThemeFile(), userFile);
    // Its pictures are those of its base theme.
    EXPECT_EQ(recorder.notices.last().pictureFolder, pictureFolder("Theme2"));
    EXPECT_EQ(CResourceFactory::GetCachedColor().GetColor(31), QColor(0x0A, 0x0B, 0x0C));
}

TEST_F(ThemeSwitch, TheReloadCommandsApplyTheStoredThemeForcedOrNot)
{
    CMainFrame& frame = start();
    const auto mainCommand = [&](const QString& number) {
        send(WM_SHELL_MAIN_COMMAND, 0, LPARAM(number.utf16()));
    };
    const qsizetype atStart = recorder.notices.size();
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenSetting"), QStringLiteral("ThemeIdx"),
                           QStringLiteral("1"));
    // 9001 leaves the current theme alone; -9001 applies it again.
    mainCommand(QStringLiteral("9001"));
    EXPECT_EQ(recorder.notices.size(), atStart);
    mainCommand(QStringLiteral("-9001"));
    EXPECT_EQ(recorder.notices.size(), atStart + 1);

    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenSetting"), QStringLiteral("ThemeIdx"),
                           QStringLiteral("4"));
    mainCommand(QStringLiteral("9001"));
    EXPECT_EQ(frame.GetThemeNo(), 4);
    EXPECT_EQ(CResourceFactory::GetThemeFile(), dataFile(QStringLiteral("Resource3.xml")));
}

TEST_F(ThemeSwitch, CommandsShowTheConfiguredNamesAndMarkTheCurrentTheme)
{
    CMemoryImpl::SetValue(QStringLiteral("Theme"), QStringLiteral("Name2"), QStringLiteral("Ocean"));
    CMainFrame& frame = start();
    command(ID_THEME_FIRST + 1);

    const auto state = [&](UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        frame.OnUpdateCommandUI(&ui);
        return ui;
    };
    const CCmdUI first = state(ID_THEME_FIRST);
    EXPECT_FALSE(first.textSet);
    EXPECT_FALSE(first.checked);
    const CCmdUI second = state(ID_THEME_FIRST + 1);
    EXPECT_EQ(second.text, QStringLiteral("Ocean"));
    EXPECT_TRUE(second.checked);

    // The names are read once: an empty name stays empty, a later name is not taken.
    CMemoryImpl::SetValue(QStringLiteral("Theme"), QStringLiteral("Name1"), QStringLiteral("Night"));
    CMemoryImpl::SetValue(QStringLiteral("Theme"), QStringLiteral("Name2"), QStringLiteral("Lake"));
    EXPECT_FALSE(state(ID_THEME_FIRST).textSet);
    EXPECT_EQ(state(ID_THEME_FIRST + 1).text, QStringLiteral("Ocean"));

    command(ID_THEME_FIRST);
    EXPECT_TRUE(state(ID_THEME_FIRST).checked);
    EXPECT_FALSE(state(ID_THEME_FIRST + 1).checked);
}

} // namespace

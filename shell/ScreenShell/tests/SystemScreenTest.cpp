// Menu entries that name functions of the terminal: the configuration dialog at its page,
// its return value applied as a main command, and the entries that open no dialog.
#include "MainFrameFixture.h"

#include "FakeComDialog.h"

#include "RuntimeInterfaces/MainWindowMessages.h"

namespace {

// Each test calls makeFrame() itself, after SetUp has put the form file in place and handed the
// fake dialog to the application. The dialog object belongs to the fixture, so it outlives every
// opening within one test.
class SystemScreenTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        // The form file has to exist for a dialog to open; the last test removes it and expects
        // none.
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Form"), install.path(QStringLiteral("Form")));
        ASSERT_TRUE(install.writeFile(QStringLiteral("Form/MainConfig/ConfigMain.xml"), "<Form/>"));
        application.fileDialog = &dialog;
    }

    QStringList links() const
    {
        // Every notification is listed in order, so comparing with a one-element list also proves
        // that no second one was sent.
        QStringList texts;
        for (const auto& info : application.linkInfos)
            texts << info.linkData;
        return texts;
    }

    FakeComDialog dialog;
};

TEST_F(SystemScreenTest, ConfigurationEntriesOpenTheirPageAndApplyTheReturnValue)
{
    makeFrame();
    // An empty argument selects the entry's default page, while a given one replaces it: entry 1
    // opens 1001 by default but 1010 when asked. Texts are compared exactly, so 5 and 23 differ
    // although both name page 1007.
    const struct {
        int screen;
        const char* argument;
        const char* page;
        const char* title;
    } cases[] = {
        {1, "", "1001,Basic Settings", "Configuration"},
        {1, "1010,User Menu Settings", "1010,User Menu Settings", "Configuration"},
        {2, "", "1004,Order Settings", "Configuration"},
        {5, "", "1007,HotKey", "Configuration"},
        {7, "", "1012,Custom Tab Settings", "Configuration"},
        {8, "", "1010,User Menu Settings", "Configuration"},
        {20, "", "1001,Basic Settings", "Configuration"},
        {21, "", "5000,Iterest Settings", "Configuration"},
        {22, "", "2001,Quick Menubar Settings", "Configuration"},
        {23, "", "1007,HotKey Settings", "Configuration"},
        {7000, "", "1011,External Program Registration", "Configuration"},
        {9000, "", "1012,Custom Tab Settings", "Configuration"},
    };
    for (const auto& c : cases) {
        // One fake serves all rows, so the previous row's Args and Title must go first.
        // ReturnValue is set after the clear, or it would be lost too.
        dialog.strings.clear();
        dialog.modalResult = 1;
        dialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("1004"));
        application.linkInfos.clear();
        application.destroyedDialogs.clear();
        frame->OpenSystemScreen(c.screen, QString::fromLatin1(c.argument));
        EXPECT_EQ(dialog.strings.value(QStringLiteral("Args")), QString::fromLatin1(c.page)) << c.screen;
        EXPECT_EQ(dialog.strings.value(QStringLiteral("Title")), QString::fromLatin1(c.title)) << c.screen;
        EXPECT_EQ(application.destroyedDialogs, QList<IComDialog*>{&dialog}) << c.screen;
        // Command 1004 tells every form that the order settings changed.
        EXPECT_EQ(links(), QStringList{QStringLiteral("MainConfig\tID_1004\n")}) << c.screen;
    }
    EXPECT_TRUE(application.dialogFiles.constLast().endsWith(QStringLiteral("MainConfig\\ConfigMain.xml")));
}

TEST_F(SystemScreenTest, CancelAppliesNothingAndDestroysTheDialog)
{
    makeFrame();
    dialog.modalResult = 2;
    // The return value is present despite the cancel, so the empty link list shows that the modal
    // result decides.
    dialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("1004"));
    frame->OpenSystemScreen(1, QString());
    EXPECT_EQ(dialog.modalRuns, 1);
    EXPECT_EQ(application.destroyedDialogs, QList<IComDialog*>{&dialog});
    EXPECT_TRUE(application.linkInfos.isEmpty());
}

TEST_F(SystemScreenTest, ConfigurationCommandOfTheFileMenuOpensTheDefaultPage)
{
    makeFrame();
    dialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("5000"));
    send(WM_COMMAND, ID_CONFIG_DIALOG, 0);
    EXPECT_EQ(dialog.modalRuns, 1);
    EXPECT_EQ(dialog.strings.value(QStringLiteral("Args")), QStringLiteral("1001,Basic Settings"));
    EXPECT_EQ(links(), QStringList{QStringLiteral("MainConfig\tID_5000\n")});
}

TEST_F(SystemScreenTest, MissingFormAndOtherNumbersOpenNothing)
{
    makeFrame();
    // These numbers lie between or just beside valid entries, such as 19 and 24 around 20 to 23.
    for (int screen : {3, 4, 10, 19, 24, 9001})
        frame->OpenSystemScreen(screen, QString());
    EXPECT_EQ(dialog.modalRuns, 0);
    EXPECT_TRUE(application.dialogFiles.isEmpty());

    // Entry 1 opens a dialog in the tests above, so the missing file is the only reason for
    // nothing here.
    QFile::remove(install.path(QStringLiteral("Form/MainConfig/ConfigMain.xml")));
    frame->OpenSystemScreen(1, QString());
    EXPECT_EQ(dialog.modalRuns, 0);
    EXPECT_TRUE(application.destroyedDialogs.isEmpty());
}

} // namespace

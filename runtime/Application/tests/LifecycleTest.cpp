#include "ApplicationFixture.h"

#include "AppImpl.h"
#include "BuildPaths.h"
#include "ExternalTool.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "platform/Process.h"
#include "platform/Window.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Set by the application during its start, so it is read after CreateApplication and kept in a
// local for the checks that follow DestroyApplication.
QString linkManagerTitle()
{
    return CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LinkManager"));
}

// Keeps just the start records, so their number tells how often the program was launched, whatever
// messages came in between.
QStringList startLines(const QStringList& lines)
{
    return lines.filter(QRegularExpression(QStringLiteral("^START ")));
}

using ApplicationLifecycle = ApplicationFixture;

// The file name carries "%s%d" so that a logger using it as a format string would garble the line
// or read arguments that are not there.
TEST_F(ApplicationLifecycle, DayLogIsNamedByTheDateAndGetsTheConfigNameAsPlainText)
{
    // The folder is configured with a backslash and expected below as Logs/Day, so the separator
    // has to be converted.
    writeConfig(R"(<?xml version="1.0" encoding="utf-8"?>
<Config><Directory><Log>Logs\Day</Log></Directory></Config>)");
    installFakeLinkManager();

    IApplication* app = CreateApplication(u"config%s%d.xml");
    EXPECT_EQ(CLog::GetLogFile(),
              install.path(QStringLiteral("Logs/Day/") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                           + QStringLiteral(".log")));
    // The tag in the log is "Applmpl" with a small L in the middle, unlike the class name
    // CAppImpl; a search for the class name would miss this line. Records end in CR LF.
    EXPECT_TRUE(dayLogText().contains(
        QRegularExpression(QStringLiteral(R"(INFO\s+\[\d+\] Applmpl\(\d+\) config%s%d\.xml\r\n)"))))
        << dayLogText().toStdString();
    DestroyApplication(app);
}

// "No" in either spelling silences the status bar; "Yes" and a missing setting both leave the
// failures visible.
TEST_F(ApplicationLifecycle, ShowErrorNoKeepsLogFailuresOffTheScreen)
{
    const struct {
        const char* showError; // null: not configured
        bool shown;
    } cases[] = {{"No", false}, {"NO", false}, {"Yes", true}, {nullptr, true}};
    // The log folder lies below a plain file, so that no record can be written.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Blocked"), "a file, not a folder"));
    installFakeLinkManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showError ? c.showError : "(none)");
        QByteArray config = R"(<?xml version="1.0" encoding="utf-8"?><Config>
<Directory><Log>Blocked\Log</Log></Directory>)";
        // For the null case the whole element is left out, which tests the default and not an
        // empty value.
        if (c.showError)
            config += QByteArray("<Application><ShowError>") + c.showError + "</ShowError></Application>";
        writeConfig(config + "</Config>");
        QStringList statusTexts;
        // Installed before the application is created, since the failing log records are already
        // written during its start.
        CLog::SetStatusBarHandler([&](const QString& text) { statusTexts << text; });

        IApplication* app = CreateApplication(u"config.xml");
        EXPECT_EQ(!statusTexts.isEmpty(), c.shown) << statusTexts.join('\n').toStdString();
        // All rounds run in the same program and so share one title. Without the wait below, the
        // next round could find the window of the LinkManager that is still ending.
        const QString title = linkManagerTitle();
        DestroyApplication(app);
        EXPECT_TRUE(waitForNoWindow(title));
    }
}

TEST_F(ApplicationLifecycle, LinkManagerStartsOnceWithItsTitleAndStopsAtDestroy)
{
    const QString fake = installFakeLinkManager();
    IApplication* app = CreateApplication(u"config.xml");

    const QString title = linkManagerTitle();
    EXPECT_EQ(title, QStringLiteral("CM_") + ProgramPath());
    const HWND window = waitForWindow(title);
    ASSERT_NE(window, 0u);
    // A second search finds the running program and starts nothing.
    EXPECT_EQ(app->GetLinkManagerWnd(), window);
    // The record joins the arguments with "|": the two switches first, the window title last.
    EXPECT_EQ(startLines(received(fake)), QStringList{QStringLiteral("START -main|-run|") + title});
    EXPECT_EQ(runningFakes(fake), 1);

    DestroyApplication(app);
    const QStringList lines = waitForReceived(fake, QStringLiteral("CLOSE"));
    // The start record is skipped; the order of the rest matters, the message first and the close
    // after it.
    EXPECT_EQ(lines.mid(1), (QStringList{"MSG 1227 120 1", "CLOSE"}));
    EXPECT_TRUE(waitForNoWindow(title));
}

TEST_F(ApplicationLifecycle, SlowLinkManagerStartIsWaitedForAndNotRepeated)
{
    const QString fake = installFakeLinkManager();
    // A child process takes over the environment at its launch, so the variable is set just around
    // CreateApplication and later starts are not slowed.
    qputenv("KAVRA_FAKE_LM_DELAY_MS", "400");
    IApplication* app = CreateApplication(u"config.xml");
    qunsetenv("KAVRA_FAKE_LM_DELAY_MS");

    // Searched once, without waiting: CreateApplication itself must have stayed until the window,
    // delayed by 400 ms, was there.
    const HWND window = FindWindow({}, linkManagerTitle());
    EXPECT_NE(window, 0u);
    EXPECT_EQ(app->GetLinkManagerWnd(), window);
    EXPECT_EQ(startLines(received(fake)).size(), 1);
    EXPECT_EQ(runningFakes(fake), 1);
    DestroyApplication(app);
}

TEST_F(ApplicationLifecycle, InstalledDesignerKeepsLinkManagerRunning)
{
    // The content is no program; the presence of the file in the Bin folder is enough to count as
    // an installed designer.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Bin/ScreenComposer"), "designer"));
    const QString fake = installFakeLinkManager();
    IApplication* app = CreateApplication(u"config.xml");
    const QString title = linkManagerTitle();
    const HWND window = waitForWindow(title);
    ASSERT_NE(window, 0u);

    DestroyApplication(app);
    // The start is the sole record, so neither the message nor the close that normally end the
    // LinkManager was sent.
    EXPECT_EQ(received(fake).size(), 1) << received(fake).join('\n').toStdString();
    EXPECT_EQ(FindWindow({}, title), window);
}

TEST_F(ApplicationLifecycle, TitleOfAProgramUnderBlanksHasNoBlanks)
{
    // A main program installed under folders with blanks, its LinkManager beside it.
    writeConfig(R"(<?xml version="1.0" encoding="utf-8"?>
<Config><Directory><Bin>Program Files\Bin 10</Bin></Directory></Config>)");
    // Blanks are removed from the whole path, so a blank in the test folder itself would make the
    // title expected below wrong.
    ASSERT_FALSE(install.root().contains(QLatin1Char(' ')));
    const QString fake = installFakeLinkManager(QStringLiteral("Program Files/Bin 10/LinkManager"));
    const QString host = install.path(QStringLiteral("Program Files/Bin 10/Screen Shell"));
    // The title derives from the path of the running program, so this case needs a copy of the
    // host in such a folder, run as a process of its own.
    ASSERT_TRUE(QFile::copy(ProgramFile(QStringLiteral("ApplicationTestHost")), host));
    QFile::setPermissions(host, QFile::permissions(host) | QFileDevice::ExeOwner);

    const ToolRun run = runExternalTool(host, {}, {}, 30000);
    ASSERT_TRUE(run.ok()) << run.err.constData();
    // "Program Files/Bin 10/Screen Shell" becomes "ProgramFiles/Bin10/ScreenShell": blanks vanish
    // and the slashes stay.
    const QString title = QStringLiteral("CM_") + install.root() + QStringLiteral("/ProgramFiles/Bin10/ScreenShell");
    EXPECT_EQ(QString::fromUtf8(run.out), QStringLiteral("TITLE %1\nWINDOW 1\n").arg(title));
    EXPECT_EQ(waitForReceived(fake, QStringLiteral("CLOSE")),
              (QStringList{QStringLiteral("START -main|-run|") + title, "MSG 1227 120 1", "CLOSE"}));
}

TEST_F(ApplicationLifecycle, UnstartableLinkManagerIsReportedOnceAndCommandsAnswerNothing)
{
    // A LinkManager file that cannot be run: the searches of the start-up (the
    // application's, then the frame's six) show the user one box and log each failure.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Bin/LinkManager"), "not a program"));
    IApplication* app = CreateApplication(u"config.xml");
    auto* impl = static_cast<CAppImpl*>(app);
    // Stands in for the frame's six searches; the seventh, or rather the first, took place in
    // CreateApplication.
    for (int search = 0; search < 6; ++search)
        EXPECT_EQ(app->GetLinkManagerWnd(), 0u);
    EXPECT_EQ(impl->PreConnectLogin(), 0);
    EXPECT_EQ(impl->ReConnectLogin(), 0);
    EXPECT_EQ(impl->DisConnectLogin(), 0);
    // Unlike the three commands above, this one answers TRUE even with no LinkManager to receive
    // the ports.
    EXPECT_EQ(impl->SetServerPort(8100, 8200), TRUE);
    EXPECT_EQ(messageBoxes,
              QStringList{QStringLiteral(" The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).")});
    // One record from the creation and six from the loop make seven. It is a lower bound, so
    // further records from the commands do no harm.
    EXPECT_GE(dayLogText().count(QStringLiteral("Cannot start the LinkManager")), 7);
    DestroyApplication(app);
}

// A LinkManager keeps its window for a while after it answered WM_CLOSE: the close waits
// until it is gone, so that a command after the close never reaches the ending one.
TEST_F(ApplicationLifecycle, ClosedLinkManagerIsGoneWhenTheCloseReturns)
{
    const QString fake = installFakeLinkManager();
    qputenv("KAVRA_FAKE_LM_CLOSE_DELAY_MS", "300");
    IApplication* app = CreateApplication(u"config.xml");
    qunsetenv("KAVRA_FAKE_LM_CLOSE_DELAY_MS");
    auto* impl = static_cast<CAppImpl*>(app);
    const QString title = linkManagerTitle();
    ASSERT_NE(waitForWindow(title), 0u);

    // Has to block for the 300 ms the window outlives its answer; the search on the next line does
    // not wait.
    app->CloseLinkManager();
    EXPECT_EQ(FindWindow({}, title), 0u);
    // No LinkManager to reach and none to start: the command answers nothing.
    ASSERT_TRUE(QFile::remove(fake));
    EXPECT_EQ(impl->DisConnectLogin(), 0);
    // A COPYDATA record here would mean that the command had reached the LinkManager that was
    // closing.
    EXPECT_EQ(received(fake).filter(QStringLiteral("COPYDATA")), QStringList());
    DestroyApplication(app);
}

TEST_F(ApplicationLifecycle, ConnectionCommandsReachTheLinkManager)
{
    const QString fake = installFakeLinkManager();
    IApplication* app = CreateApplication(u"config.xml");
    auto* impl = static_cast<CAppImpl*>(app);
    ASSERT_NE(waitForWindow(linkManagerTitle()), 0u);

    // The stand-in answers 1000 + the code; ports travel as two little-endian 32-bit integers.
    EXPECT_EQ(impl->PreConnectLogin(), 1123);
    EXPECT_EQ(impl->ReConnectLogin(), 1124);
    EXPECT_EQ(impl->DisConnectLogin(), 1121);
    EXPECT_EQ(impl->SetServerPort(8100, 65535), TRUE);
    // 8100 is 0x1FA4, sent as a4 1f 00 00, and 65535 is sent as ff ff 00 00. The other commands
    // carry no data, hence the blank at the end of their records.
    EXPECT_EQ(received(fake).mid(1),
              (QStringList{"COPYDATA 123 ", "COPYDATA 124 ", "COPYDATA 121 ", "COPYDATA 122 a41f0000ffff0000"}));
    EXPECT_TRUE(dayLogText().contains(QStringLiteral("DisConnectLogin....")));
    DestroyApplication(app);
}

TEST_F(ApplicationLifecycle, SmallStoresKeepTheirValues)
{
    installFakeLinkManager();
    IApplication* app = CreateApplication(u"config.xml");
    EXPECT_EQ(app->GetReadyState(), 1);
    EXPECT_EQ(app->GetMainWnd(), nullptr);

    app->SetNumberPair(7, 9);
    // The argument works both ways: its value on entry says whether the second number is wanted,
    // and zero leaves it untouched. A caller must set it to non-zero first.
    int second = 0;
    EXPECT_EQ(app->GetNumberPair(&second), 7);
    EXPECT_EQ(second, 0); // written only where the caller asks with a non-zero value
    second = 1;
    EXPECT_EQ(app->GetNumberPair(&second), 7);
    EXPECT_EQ(second, 9);
    EXPECT_EQ(app->GetNumberPair(nullptr), 7);

    app->SetUserValue(42);
    EXPECT_EQ(app->GetUserValue(), 42);

    // The shared pointer belongs to the library, not to one object.
    int marker = 0;
    app->SetSharedPointer(&marker);
    DestroyApplication(app);
    IApplication* again = CreateApplication(u"config.xml");
    EXPECT_EQ(again->GetSharedPointer(), &marker);
    // The marker is a local of this test while the pointer outlives every application object, so
    // it is cleared before the marker goes out of scope.
    again->SetSharedPointer(nullptr);

    EXPECT_NE(again->GetCompress(), nullptr);
    EXPECT_NE(again->GetCrypt(3), nullptr);
    EXPECT_EQ(again->GetCrypt(1), nullptr);
    EXPECT_NE(again->GetCrypt2(106), nullptr);
    // Both getters hand out the same object, so a change made through one is seen through the
    // other.
    EXPECT_EQ(again->GetMenu2(), again->GetDataObjectA());
    EXPECT_NE(again->GetMenu(), nullptr);
    EXPECT_NE(again->GetMenu3(), nullptr);
    DestroyApplication(again);
}

TEST_F(ApplicationLifecycle, OfflineLoginTakesTheTestIdentityWithoutAForm)
{
    // Points the configuration folder into the test installation; removed again at the end so that
    // later tests do not inherit it.
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(install.path(QStringLiteral("Config"))));
    // The form folder named here is not created by the test, so the login has to succeed without
    // loading a form from it.
    writeConfig(R"(<?xml version="1.0" encoding="utf-8"?><Config>
<Directory><UserData>User</UserData><Form>NoForms</Form></Directory>
<Application><OffLine>1</OffLine></Application></Config>)");
    installFakeLinkManager();
    IApplication* app = CreateApplication(u"config.xml");
    EXPECT_TRUE(app->Login(nullptr));
    EXPECT_EQ(CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID")), QStringLiteral("testid"));
    EXPECT_EQ(CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERSYSTEM")),
              QStringLiteral("1,2,3,4,5,6,7,8,9,10"));
    EXPECT_EQ(CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("RunMode")), QStringLiteral("Run"));
    // The login also creates the user's own folder below the configured UserData folder, named by
    // the user id.
    EXPECT_TRUE(QFileInfo(install.path(QStringLiteral("User/testid"))).isDir());
    EXPECT_TRUE(messageBoxes.isEmpty()) << messageBoxes.join('\n').toStdString();
    DestroyApplication(app);
    qunsetenv("KAVRA_CONFIG_DIR");
}

} // namespace

// The close of the main frame: its questions, the order of its saves and stops, the close
// record and the removal of old logs.
#include "FrameLifeFixture.h"

#include "ExternalTool.h"
#include "FakeComDialog.h"

#include "../src/LinkRecord.h"

#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/DockingPane.h"
#include "platform/Profile.h"
#include "platform/TextFile.h"
#include "platform/WinStyles.h"

#include <QDir>
#include <QXmlStreamReader>
#include <QFileInfo>

namespace {

// The close confirmation form: answers as told and notes the style it was given.
class CloseDialog : public FakeComDialog {
public:
    // Stays 0 if the caller passes no STYLE pointer.
    DWORD style = 0;
    int DoModalDlg(IFormCtrl* caller) override
    {
        // The value is copied during the call, so a test can still read it once the close has
        // returned.
        if (const auto* given = static_cast<const DWORD*>(pointers.value(QStringLiteral("STYLE"))))
            style = *given;
        return FakeComDialog::DoModalDlg(caller);
    }
};

class FrameCloseTest : public FrameLifeTest {
protected:
    // Files of the installation, such as the close record and the logs. The layouts go to the
    // user's private folder, which privateFile names.
    QString mainFile(const char* name) const { return install.path(QString::fromLatin1(name)); }
    QString privateFile(const char* name) const
    {
        return CMemoryImpl::GetPrivateUserDataDir() + QLatin1Char('/') + QString::fromLatin1(name);
    }
    // Sets the option that decides whether a close writes LastFormLayout.xml.
    void setStartScreen(const char* value)
    {
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                               QStringLiteral("StartScreen"), QString::fromLatin1(value));
    }
};

TEST_F(FrameCloseTest, ClosesInOrderAndRemovesOnlyLogsOlderThanTheKeepDays)
{
    // Log files aged by Python's os.utime: 31 days, 30 days and 23 hours, 1 day.
    QDir().mkpath(install.path(QStringLiteral("Log/sub.log")));
    for (const char* name : {"Log/old.log", "Log/almost.log", "Log/new.log", "Log/old.txt"})
        ASSERT_TRUE(install.writeFile(QString::fromLatin1(name), "x"));
    // The ages sit around the limit: 31 days and a minute count as 31 whole days and are removed,
    // while 30 days and 23 hours count as 30 and are kept, with an hour to spare for the test's
    // run time. The text file and the folder are 40 days old, so only their kind can save them.
    const ToolRun aged = runExternalTool(QStringLiteral("/usr/bin/python3.11"),
                                         {QStringLiteral("-c"), QStringLiteral(R"PY(
import os, sys, time
now = time.time()
for name, age in (('old.log', 31 * 86400 + 60), ('almost.log', 30 * 86400 + 23 * 3600), ('new.log', 86400),
                  ('old.txt', 40 * 86400), ('sub.log', 40 * 86400)):
    path = os.path.join(sys.argv[1], name)
    os.utime(path, (now - age, now - age))
)PY"),
                                          install.path(QStringLiteral("Log"))});
    ASSERT_TRUE(aged.ok()) << aged.err.toStdString();

    LinkManagerPeer linkManager;
    ASSERT_TRUE(makeFrame());
    // The LinkManager becomes known through its keep-alive.
    ASSERT_EQ(send(WM_LM_KEEPALIVE, WPARAM(linkManager.hwnd())), 1);
    // The close record stores this number less one, so 3 is written as 2.
    MainFrameLifeAccess::themeNo(*frame) = 3;

    // What has happened when the LinkManager is told to close.
    QStringList atLinkManagerClose;
    // Runs inside frame->close(), at the moment the LinkManager is closed, and notes the state
    // found then. The order of the list is that of these checks, so it proves what was done before
    // this moment, not the order among the files.
    linkManager.onClose = [&] {
        atLinkManagerClose = application.calls;
        if (QFileInfo::exists(mainFile("LastCloseInfo.ini")))
            atLinkManagerClose.append(QStringLiteral("LastCloseInfo.ini"));
        if (QFileInfo::exists(privateFile("ScreenShellLayout.xml")))
            atLinkManagerClose.append(QStringLiteral("ScreenShellLayout.xml"));
        // The old log must still be there: logs are removed only after the LinkManager was told to
        // close.
        if (QFileInfo::exists(mainFile("Log/old.log")))
            atLinkManagerClose.append(QStringLiteral("old.log"));
        atLinkManagerClose.append(frame->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"));
    };
    LogCapture log;
    // Drops the calls made while the frame started, so that the list begins with the close.
    application.calls.clear();
    ASSERT_TRUE(frame->close());

    EXPECT_EQ(atLinkManagerClose, (QStringList{QStringLiteral("SaveHistories"), QStringLiteral("LastCloseInfo.ini"),
                                               QStringLiteral("ScreenShellLayout.xml"), QStringLiteral("old.log"),
                                               QStringLiteral("hidden")}));
    // The LinkManager it knew was closed directly, and the link timer is gone.
    EXPECT_TRUE(application.CallsStartingWith(QStringLiteral("CloseLinkManager")).isEmpty());
    EXPECT_EQ(g_pLinkRecord, nullptr);
    EXPECT_EQ(MainFrameLifeAccess::linkTimerState(*frame), 0);

    EXPECT_FALSE(QFileInfo::exists(mainFile("Log/old.log")));
    EXPECT_TRUE(QFileInfo::exists(mainFile("Log/almost.log")));
    EXPECT_TRUE(QFileInfo::exists(mainFile("Log/new.log")));
    EXPECT_TRUE(QFileInfo::exists(mainFile("Log/old.txt")));
    EXPECT_TRUE(QFileInfo(mainFile("Log/sub.log")).isDir());

    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("CloseInfo"), QStringLiteral("NormalClose"), QString(),
                                      mainFile("LastCloseInfo.ini")),
              u"1");
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("CloseInfo"), QStringLiteral("ThemeNo"), QString(),
                                      mainFile("LastCloseInfo.ini")),
              u"2");
    // The closing message must be the last one under MainFrm, so nothing the frame logs there may
    // follow it.
    const QStringList texts = log.Texts(QStringLiteral("MainFrm"));
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last(), u"Closed Valmora Futures!!!");
}

TEST_F(FrameCloseTest, WithoutAKnownLinkManagerTheApplicationClosesIt)
{
    // No keep-alive was sent, so the frame knows no LinkManager window and leaves the closing to
    // the application, exactly once.
    ASSERT_TRUE(makeFrame());
    application.calls.clear();
    ASSERT_TRUE(frame->close());
    EXPECT_EQ(application.CallsStartingWith(QStringLiteral("CloseLinkManager")).size(), 1);
}

TEST_F(FrameCloseTest, ConfirmationFormDecidesWhileTheLinkWatchRuns)
{
    CloseDialog dialog;
    ASSERT_TRUE(makeFrame());
    // Starts the link watch, whose timer has to run for the close to ask; the next line makes sure
    // of it.
    send(WM_SHELL_APP_START);
    ASSERT_NE(MainFrameLifeAccess::linkWatchTimer(*frame), 0u);

    // The form is missing: the frame stays open.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    // Fatal on purpose, as the next line reads element 0.
    ASSERT_EQ(application.CallsStartingWith(QStringLiteral("CloseDialog|")).size(), 1);
    EXPECT_TRUE(application.CallsStartingWith(QStringLiteral("CloseDialog|"))[0].endsWith(u"/System/DUVCloseDlg.xml"));

    // Answered 2: stays open; the dialog is destroyed each time.
    application.closeDialog = &dialog;
    dialog.modalResult = 2;
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(dialog.style, 0x80000A00u);
    // One, not two: the first attempt had no dialog to destroy.
    EXPECT_EQ(application.destroyedDialogs.size(), 1);
    // The question comes before the saves, so a refused close leaves no close record behind.
    EXPECT_FALSE(QFileInfo::exists(mainFile("LastCloseInfo.ini")));

    // Confirmed: closes.
    dialog.modalResult = 1;
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(QFileInfo::exists(mainFile("LastCloseInfo.ini")));
}

TEST_F(FrameCloseTest, PathsThatCloseWithoutAskingAskNothing)
{
    CloseDialog dialog;
    application.closeDialog = &dialog;
    ASSERT_TRUE(makeFrame());
    send(WM_SHELL_APP_START);
    // The watch runs and a dialog is ready, so this flag alone keeps the close from asking.
    MainFrameLifeAccess::confirmClose(*frame) = 0;
    EXPECT_EQ(send(WM_CLOSE), 0);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(dialog.modalRuns, 0);
}

TEST_F(FrameCloseTest, PrintPreviewCloseWritesOnlyTheCloseRecord)
{
    ASSERT_TRUE(makeFrame());
    // This start screen would normally make the close write LastFormLayout.xml, so its absence
    // below is due to the preview mode.
    setStartScreen("CLOSETIME");
    frame->OnSetPreviewMode(TRUE);
    ASSERT_TRUE(frame->close());
    EXPECT_TRUE(QFileInfo::exists(mainFile("LastCloseInfo.ini")));
    EXPECT_FALSE(QFileInfo::exists(privateFile("ScreenShellLayout.xml")));
    EXPECT_FALSE(QFileInfo::exists(privateFile("ScreenShellPaneLayout.xml")));
    EXPECT_FALSE(QFileInfo::exists(privateFile("LastFormLayout.xml")));
}

TEST_F(FrameCloseTest, ThePaneLayoutIsWrittenAsThePanesStand)
{
    ASSERT_TRUE(makeFrame());
    // The menu tree is shown; the user-menu pane was never opened.
    frame->ShowDockingPane(CMainFrame::kMenuTreePaneId);
    // The close records how the panes stand, so the pane has to be visible first.
    ASSERT_TRUE(waitFor([&] { return frame->GetDockingPane(CMainFrame::kMenuTreePaneId)->isVisible(); }));
    ASSERT_TRUE(frame->close());

    QString text;
    ASSERT_TRUE(ReadTextFile(privateFile("ScreenShellPaneLayout.xml"), &text));
    EXPECT_TRUE(text.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>")) << text.toStdString();
    // Qt's reader, not the writer's own code, reads the elements back.
    QXmlStreamReader xml(text.section(QLatin1Char('\n'), 1));
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), u"ScreenHostLayout");
    QList<QXmlStreamAttributes> panes;
    while (xml.readNextStartElement()) {
        EXPECT_EQ(xml.name(), u"Pane");
        panes << xml.attributes();
        // Moves past the end of this Pane. Without it the next readNextStartElement would meet
        // that end tag, return false and stop the loop after one pane.
        xml.skipCurrentElement();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Fatal, since both elements are read by index. The closed pane comes first and has no Area;
    // the shown menu tree is the docked one.
    ASSERT_EQ(panes.size(), 2);
    EXPECT_EQ(panes[0].value(QStringLiteral("Id")), u"4000");
    EXPECT_EQ(panes[0].value(QStringLiteral("State")), u"Closed");
    EXPECT_FALSE(panes[0].hasAttribute(QStringLiteral("Area")));
    EXPECT_EQ(panes[1].value(QStringLiteral("Id")), u"4001");
    EXPECT_EQ(panes[1].value(QStringLiteral("State")), u"Docked");
    EXPECT_EQ(panes[1].value(QStringLiteral("Area")), u"Left");
    EXPECT_GT(panes[1].value(QStringLiteral("Height")).toInt(), 0);
}

// The value is compared without regard to case but as a whole: closetime counts, CLOSETIMEX does
// not.
TEST_F(FrameCloseTest, LastLayoutIsWrittenOnlyForTheCloseTimeStart)
{
    const struct {
        const char* startScreen;
        bool written;
    } cases[] = {{"closetime", true}, {"CLOSETIME", true}, {"CLOSETIMEX", false}, {"0101", false}, {"", false}};
    for (const auto& c : cases) {
        // An earlier case may have written the file, which would make a later one that expects
        // none fail.
        QFile::remove(privateFile("LastFormLayout.xml"));
        ASSERT_TRUE(makeFrame());
        setStartScreen(c.startScreen);
        ASSERT_TRUE(frame->close());
        EXPECT_EQ(QFileInfo::exists(privateFile("LastFormLayout.xml")), c.written) << c.startScreen;
        EXPECT_TRUE(QFileInfo::exists(privateFile("ScreenShellLayout.xml")));
        // Destroys the closed frame before the next case makes its own.
        frame.reset();
    }
}

TEST_F(FrameCloseTest, DeleteOldLogsCountsWholeDays)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("Log/a.log"), "x"));
    // Taken from the file itself, so the age is exact and does not depend on the clock.
    const QDateTime written = QFileInfo(install.path(QStringLiteral("Log/a.log"))).lastModified();
    const QString folder = install.path(QStringLiteral("Log"));
    // 3 days and 23 hours are 3 whole days: kept with 3, removed with 2.
    const QDateTime now = written.addSecs(3 * 86400 + 23 * 3600);
    // The result is the number of files removed. A file goes when its whole days exceed the limit:
    // 3 is not more than 3, but it is more than 2. The keeping call has to come first, as the
    // second one deletes the file.
    EXPECT_EQ(CMainFrame::DeleteOldLogs(folder, 3, now), 0);
    EXPECT_EQ(CMainFrame::DeleteOldLogs(folder, 2, now), 1);
    // A missing folder gives 0, even with a limit of 0 days.
    EXPECT_EQ(CMainFrame::DeleteOldLogs(install.path(QStringLiteral("NoSuchFolder")), 0, now), 0);
}

} // namespace

namespace {

TEST_F(FrameCloseTest, CaptionCloseAsksOnceAndTheCloseThatFollowsAsksNothing)
{
    CloseDialog dialog;
    application.closeDialog = &dialog;
    ASSERT_TRUE(makeFrame());
    send(WM_SHELL_APP_START);

    dialog.modalResult = 2;
    send(WM_SYSCOMMAND, SC_CLOSE);
    // Gives a close that was posted by mistake time to arrive before the frame is checked.
    QTest::qWait(20);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(dialog.modalRuns, 1);

    dialog.modalResult = 1;
    send(WM_SYSCOMMAND, SC_CLOSE);
    // Waits, because the frame may close only after the system command has returned.
    ASSERT_TRUE(waitFor([&] { return !frame->isVisible(); }));
    // One question for the refused try and one for the confirmed try; a third would mean the close
    // that follows had asked again.
    EXPECT_EQ(dialog.modalRuns, 2);
}

} // namespace

/*
 * Runs the PatchAgent program as a process of its own against a temporary installation and judges
 * it by its exit code, its error output, the files it leaves and the words its terminal was
 * started with. A test publishes a signed release, starts the update double over that server
 * folder, writes the server list and then runs the program. The list comes after the double
 * because it carries the double's port. The fixture's one process object serves each run in turn,
 * so a run has to end before the next begins. What starts the terminal leaves a words file in the
 * installation, and tests that expect no start check that the file stays absent.
 */
#include "ReleaseFixture.h"
#include "UpdateDoubleProcess.h"

#include "BuildPaths.h"
#include "ExternalTool.h"

#include "platform/Window.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace {

// An installation whose terminal is a stand-in that writes the words it was started with.
class PatchAgentProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The words go to a .tmp file that mv then renames, because ShellWords polls for the final
        // name and could otherwise read a half-written list. KAVRA_ROOT is the variable that Start
        // sets to the installation folder.
        const QByteArray stub = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$KAVRA_ROOT/shell-args.tmp\"\n"
                                "mv \"$KAVRA_ROOT/shell-args.tmp\" \"$KAVRA_ROOT/shell-args.txt\"\n";
        ASSERT_TRUE(ReleaseFixture::Write(Path("Bin10/ScreenShell"), stub));
        // Write creates a plain file without the execute bit, and the script cannot be started
        // without it.
        QFile(Path("Bin10/ScreenShell")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString Path(const QString& relative) const { return m_release.Install() + QLatin1Char('/') + relative; }

    // The order of the entries matters: with Data/devconfig.xml present the tests expect the
    // second one to be used.
    void WriteServerList(const QString& entries)
    {
        ASSERT_TRUE(ReleaseFixture::Write(Path("Data/AutoUpdate.xml"), "<AutoUpdate>" + entries.toUtf8() + "</AutoUpdate>"));
    }

    QProcess* Start(const QStringList& words)
    {
        m_process.setProgram(ProgramFile(QStringLiteral("PatchAgent")));
        m_process.setArguments(words);
        // The test's own environment is the base, so PATH and library settings stay as they are.
        // The offscreen platform lets the program open its window on a machine without a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KAVRA_ROOT"), m_release.Install());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.start();
        return &m_process;
    }
    // Runs to its end; the error output (boxes and status lines).
    QString Run(const QStringList& words)
    {
        Start(words);
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and this
        // method returns a string. After a timeout the output so far is still returned.
        EXPECT_TRUE(m_process.waitForFinished(60000));
        return QString::fromUtf8(m_process.readAllStandardError());
    }

    // No value means that nothing wrote the file in time. Tests that expect no start pass a short
    // wait such as 100 ms, as the whole wait is spent when they pass. The file is not removed
    // between calls, so a second call in one test sees the first start's words.
    std::optional<QStringList> ShellWords(int timeoutMs = 10000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!QFileInfo::exists(Path("shell-args.txt"))) {
            if (deadline.hasExpired())
                return std::nullopt;
            QThread::msleep(20);
        }
        // Each word ends in a newline, so "-main\n-Real\n" would split into three parts with an
        // empty last one; skipping empty parts leaves the two words.
        return QString::fromUtf8(ReleaseFixture::Read(Path("shell-args.txt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Members are destroyed in reverse order, so the processes go before the temporary folder they
    // work in.
    ReleaseFixture m_release;
    UpdateDoubleProcess m_double;
    QProcess m_process;
};

} // namespace

TEST_F(PatchAgentProgramFixture, WordsThatAreNotTheLaunchersAreRefused)
{
    const struct {
        QStringList words;
        const char* box;
    } cases[] = {{{}, "1This program can not run directly. please use launcher program."},
                 {{"-thirdparty"}, "2 Need Execute ThirdParty Program Path&Name."},
                 {{"-run"}, "2This program can not run directly. please use launcher program."}};
    for (const auto& c : cases) {
        const QString err = Run(c.words);
        EXPECT_EQ(m_process.exitCode(), 1);
        EXPECT_TRUE(err.contains(QStringLiteral("PatchAgent box: ") + QLatin1String(c.box))) << err.toStdString();
    }
    // One check after the loop covers all the cases, because a words file written by any of them
    // would still be there.
    EXPECT_FALSE(ShellWords(100));
}

TEST_F(PatchAgentProgramFixture, UpdatesOverHttpThenStartsTheTerminalWithTheServersName)
{
    m_release.AddFile(QStringLiteral("Map.xml"), QStringLiteral("Data"), QStringLiteral("Hello.xml"), "<Hello/>");
    m_release.Publish();
    ASSERT_TRUE(m_double.Start(m_release.Server()));
    // The entry is untidy on purpose of the checks below: the space after the name must not reach
    // the terminal's word, the Windows path with .exe must find Bin10/ScreenShell, and the empty
    // item in delfile must not keep old2.txt from being deleted.
    WriteServerList(QStringLiteral("<serverhttp name=\"Real \" main=\"Bin10\\ScreenShell.exe\" delfile=\"old1.txt,,old2.txt\">"
                                   "http://127.0.0.1:%1/</serverhttp>")
                        .arg(m_double.HttpPort()));
    ASSERT_TRUE(ReleaseFixture::Write(Path("old1.txt"), "x"));
    ASSERT_TRUE(ReleaseFixture::Write(Path("old2.txt"), "x"));
    const QString err = Run({QStringLiteral("-main"), QStringLiteral("-run"), QStringLiteral("-restart:9")});
    EXPECT_EQ(m_process.exitCode(), 0) << err.toStdString();
    // The server's name takes the place of -run, between the words that are passed on unchanged.
    EXPECT_EQ(ShellWords(), (QStringList{"-main", "-Real", "-restart:9"}));
    EXPECT_EQ(ReleaseFixture::Read(Path("Data/Hello.xml")), QByteArray("<Hello/>"));
    EXPECT_FALSE(QFileInfo::exists(Path("old1.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("old2.txt")));
    // The fixture made Request and image itself; the other folders exist only if the run created
    // them.
    for (const char* folder : {"UserData", "form", "Log", "Temp", "Sound", "Request", "image"})
        EXPECT_TRUE(QFileInfo(Path(QLatin1String(folder))).isDir()) << folder;
}

// A release signed by another key: the window says so (its box, also on the error
// output), nothing of it is installed, the delete items stay, and the installed terminal
// starts as it is.
TEST_F(PatchAgentProgramFixture, AReleaseSignedByAnotherKeyStartsTheInstalledTerminal)
{
    m_release.AddFile(QStringLiteral("Map.xml"), QStringLiteral("Data"), QStringLiteral("Hello.xml"), "<Hello/>");
    m_release.Publish();
    // The new public half overwrites the installation's key while the new private half gets a file
    // of its own. The server's signatures stay as Publish made them, and it is the installation
    // that no longer accepts them.
    ReleaseFixture::MakeKeyPair(m_release.m_dir.filePath(QStringLiteral("other-private.pem")), Path("Data/ReleaseKey.pem"));
    ASSERT_TRUE(m_double.Start(m_release.Server()));
    WriteServerList(QStringLiteral("<serverhttp name=\"Real\" main=\"Bin10\\ScreenShell.exe\" delfile=\"old1.txt\">"
                                   "http://127.0.0.1:%1/</serverhttp>")
                        .arg(m_double.HttpPort()));
    ASSERT_TRUE(ReleaseFixture::Write(Path("old1.txt"), "x"));
    const QString err = Run({QStringLiteral("-main"), QStringLiteral("-run")});
    EXPECT_EQ(m_process.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(ShellWords(), (QStringList{"-main", "-Real"}));
    EXPECT_TRUE(err.contains(QStringLiteral("PatchAgent box: The release on the update server is refused: the release "
                                            "record is not signed by a release key in force.")))
        << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("Data/Hello.xml")));
    EXPECT_TRUE(QFileInfo::exists(Path("old1.txt")));
    EXPECT_TRUE(QString::fromLocal8Bit(ReleaseFixture::Read(Path("VerDown.log"))).contains(QStringLiteral("Release refused: ")));
}

TEST_F(PatchAgentProgramFixture, DevelopmentMachineUsesTheSecondServerOverFtp)
{
    // Not an .xml name, so AddFile stores it packed as data/Site.ini.bz; the check of
    // Data/Site.ini below therefore covers unpacking too.
    m_release.AddFile(QStringLiteral("Config.xml"), QStringLiteral("Data"), QStringLiteral("Site.ini"), "[site]");
    m_release.Publish();
    ASSERT_TRUE(m_double.Start(m_release.Server(), {QStringLiteral("--user"), QStringLiteral("dev"),
                                                    QStringLiteral("--password"), QStringLiteral("pw")}));
    // The first entry's address is from a range reserved for documentation, so an update from it
    // could not succeed. The second entry names no main program, yet the terminal is still
    // expected to start.
    WriteServerList(QStringLiteral("<server name=\"Real\" main=\"Bin10\\ScreenShell.exe\">192.0.2.1</server>"
                                   "<server name=\"Dev\" id=\"dev\" password=\"pw\" port=\"%1\">127.0.0.1</server>")
                        .arg(m_double.FtpPort()));
    ASSERT_TRUE(ReleaseFixture::Write(Path("Data/devconfig.xml"), "<dev/>"));
    const QString err = Run({QStringLiteral("-main"), QStringLiteral("-run")});
    EXPECT_EQ(m_process.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(ShellWords(), (QStringList{"-main", "-Dev"}));
    EXPECT_EQ(ReleaseFixture::Read(Path("Data/Site.ini")), QByteArray("[site]"));
    EXPECT_FALSE(err.contains(QStringLiteral("pw"))) << "no password in what it writes";
}

TEST_F(PatchAgentProgramFixture, RunningTerminalOrNoServerStartsNothing)
{
    WriteServerList(QStringLiteral("<server name=\"Only\" main=\"Bin10\\ScreenShell.exe\">127.0.0.1</server>"));
    // The second entry is wanted and there is none: the window stays until it is closed,
    // which the Launcher does by its title.
    ASSERT_TRUE(ReleaseFixture::Write(Path("Data/devconfig.xml"), "<dev/>"));
    // Start and not Run: the window waits to be closed, so Run would sit out its 60 seconds and
    // fail.
    Start({QStringLiteral("-main"), QStringLiteral("-run")});
    HWND window = 0;
    QDeadlineTimer deadline(20000);
    // Waiting for output doubles as the pause between looks, up to 20 ms each.
    while (!(window = FindWindow({}, QStringLiteral("PatchAgent"))) && !deadline.hasExpired())
        m_process.waitForReadyRead(20);
    ASSERT_NE(window, HWND(0));
    SendMessage(window, WM_CLOSE);
    ASSERT_TRUE(m_process.waitForFinished(20000));
    QString err = QString::fromUtf8(m_process.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("PatchAgent status: No server address."))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("PatchAgent box: Version upgrade canceled. ")));
    EXPECT_FALSE(ShellWords(100));

    // A terminal of this installation runs.
    QFile::remove(Path("Data/devconfig.xml"));
    // QFile::copy does not overwrite, so the script is removed first. A real binary is needed
    // because a script's process runs the shell's executable and this one would end at once, while
    // the copy of sleep stays alive under the terminal's own path.
    QFile::remove(Path("Bin10/ScreenShell"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), Path("Bin10/ScreenShell")));
    QProcess shell;
    shell.start(Path("Bin10/ScreenShell"), {QStringLiteral("30")});
    ASSERT_TRUE(shell.waitForStarted());
    err = Run({QStringLiteral("-main"), QStringLiteral("-run")});
    shell.kill();
    shell.waitForFinished();
    // The doubled backslash matches a backslash and an n: the box's line break appears on the
    // error output as those two characters.
    EXPECT_TRUE(err.contains(QStringLiteral("PatchAgent box: 'Z-Nova' is running...\\nIf you want a normal shutdown")))
        << err.toStdString();
    // The absence of this status line shows that the run stopped before it fetched anything to
    // compare.
    EXPECT_FALSE(err.contains(QStringLiteral("downloading remote crc file")));
}

TEST_F(PatchAgentProgramFixture, FailedUpdateStartsTheLauncherAgain)
{
    // A file of a group without the always-check flag is missing on the server.
    m_release.AddFile(QStringLiteral("Modules.xml"), QStringLiteral("Bin10"), QStringLiteral("Gone.dll"), "gone");
    m_release.Publish();
    // Removed after Publish, so the signed tables and the record still list the file. Removed
    // earlier, the record would have been made over the text that Read returns for a missing file.
    QFile::remove(m_release.Server() + QStringLiteral("/bin10/Gone.dll.bz"));
    ASSERT_TRUE(m_double.Start(m_release.Server()));
    ASSERT_TRUE(ReleaseFixture::Write(Path("Launcher"), "#!/bin/sh\ntouch \"$KAVRA_ROOT/launcher-ran\"\n"));
    QFile(Path("Launcher")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    WriteServerList(QStringLiteral("<serverhttp name=\"Real\" main=\"Bin10\\ScreenShell.exe\" launcher=\"Launcher.exe\" "
                                   "delfile=\"keep.txt\">http://127.0.0.1:%1/</serverhttp>")
                        .arg(m_double.HttpPort()));
    ASSERT_TRUE(ReleaseFixture::Write(Path("keep.txt"), "x"));
    const QString err = Run({QStringLiteral("-main"), QStringLiteral("-run")});
    EXPECT_TRUE(err.contains(QStringLiteral("PatchAgent box: Update program must be restarted."))) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("The versioning program has been changed."))) << "the engine asked already";
    // The launcher is a process of its own and may still be starting when Run returns, so its mark
    // is polled for.
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(Path("launcher-ran")) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(Path("launcher-ran")));
    EXPECT_FALSE(ShellWords(100));
    EXPECT_TRUE(QFileInfo::exists(Path("keep.txt"))) << "nothing is deleted after a failed update";
}

TEST_F(PatchAgentProgramFixture, DesignerModeStartsTheDesignerWithoutTheRestartWord)
{
    // No files were added, so the tables are signed without file rows and there is nothing to
    // install.
    m_release.Publish();
    ASSERT_TRUE(m_double.Start(m_release.Server()));
    // The designer stands in for itself the same way the terminal does.
    ASSERT_TRUE(QFile::copy(Path("Bin10/ScreenShell"), Path("Bin10/ScreenComposer")));
    // QFile::copy carried the execute permission over. With the terminal's script gone, a words
    // file can come only from ScreenComposer.
    QFile::remove(Path("Bin10/ScreenShell"));
    WriteServerList(QStringLiteral("<serverhttp name=\"Real\" main=\"Bin10\\ScreenShell.exe\">http://127.0.0.1:%1/</serverhttp>")
                        .arg(m_double.HttpPort()));
    Start({QStringLiteral("-formde"), QStringLiteral("-run"), QStringLiteral("-restart:1")});
    ASSERT_TRUE(m_process.waitForFinished(60000));
    EXPECT_EQ(m_process.exitCode(), 0) << m_process.readAllStandardError().toStdString();
    // The designer is given -main in place of -formde, and -restart:1 is dropped, unlike the
    // -restart:9 that the terminal receives in the HTTP test.
    EXPECT_EQ(ShellWords(), (QStringList{"-main", "-Real"}));
}

/*
 * Runs the built Launcher as a separate process against a temporary installation and judges it by
 * what it leaves behind: exit code, error output, files and the words the updater received. The
 * updater is a shell script that writes its arguments to a file, which UpdaterWords waits for and
 * removes, so a test has to collect the words of one start before the next. Programs that should
 * stop or delay a start are played by a copy of a system tool or by windows registered in the test
 * process.
 */
#include "Application/LinkManagerTitle.h"

#include "BuildPaths.h"
#include "ExternalTool.h"
#include "TestInstall.h"

#include "platform/Profile.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The release tables the Launcher deletes after an unclean end; the names must agree with those
// ReleaseGroupTables gives.
const QStringList kTables = {"System.xml", "ImageSound.xml", "Map.xml", "Request.xml", "Modules.xml", "Config.xml"};

// An installation with a stand-in updater that writes the words it was started with.
class LauncherFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The script writes to a temporary name and renames it at the end, so UpdaterWords cannot
        // find a file that is only half written.
        ASSERT_TRUE(m_install.writeFile(QStringLiteral("PatchAgent"),
                                        "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$KAVRA_ROOT/updater-args.tmp\"\n"
                                        "mv \"$KAVRA_ROOT/updater-args.tmp\" \"$KAVRA_ROOT/updater-args.txt\"\n"));
        // Without execute permission the Launcher could not start the script.
        QFile(Path("PatchAgent")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString Path(const char* relative) const { return m_install.root() + QLatin1Char('/') + QLatin1String(relative); }

    // Returns when the Launcher has ended, which may be before the updater has written its words.
    ToolRun Launch(const QStringList& words = {}) { return runExternalTool(ProgramFile(QStringLiteral("Launcher")), words); }

    // The updater's words, once it wrote them; nothing when it was not started.
    std::optional<QStringList> UpdaterWords(int timeoutMs = 10000)
    {
        QDeadlineTimer deadline(timeoutMs);
        // The Launcher does not wait for the updater, so the file may appear some time after it
        // has ended; hence the polling.
        while (!QFileInfo::exists(Path("updater-args.txt"))) {
            if (deadline.hasExpired())
                return std::nullopt;
            QThread::msleep(20);
        }
        QFile file(Path("updater-args.txt"));
        file.open(QIODevice::ReadOnly);
        const QStringList words = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        file.close();
        // Removed after reading, so the next call cannot take the words of an earlier start for
        // new ones.
        QFile::remove(Path("updater-args.txt"));
        return words;
    }

    TestInstall m_install;
};

} // namespace

TEST_F(LauncherFixture, StartWordsReachTheUpdater)
{
    // leastMs is the wait a word asks for. In the last case "restart:42" comes after "formde" and
    // replaces its arguments, so "-formde" must not reach the updater.
    const struct {
        QStringList words;
        QStringList updater;
        int leastMs;
    } cases[] = {
        {{}, {"-main", "-run"}, 0},
        {{"formde"}, {"-formde", "-run"}, 0},
        {{"one", "two"}, {"one", "two"}, 0},
        {{"-Delay"}, {"-main", "-run"}, 3000},
        {{"formde", "restart:42"}, {"-main", "-run", "-restart:42"}, 5000},
    };
    for (const auto& c : cases) {
        QElapsedTimer timer;
        timer.start();
        const ToolRun run = Launch(c.words);
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        // Only a lower bound is checked: it proves that the wait took place, while an upper one
        // would depend on the machine's speed.
        EXPECT_GE(timer.elapsed(), c.leastMs) << c.words.join(' ').toStdString();
        EXPECT_EQ(UpdaterWords(), c.updater) << c.words.join(' ').toStdString();
    }
}

TEST_F(LauncherFixture, CloseRecordDecidesOverTheCachedTables)
{
    // A null record stands for a missing file, which has to count like a run that did not close
    // normally. "yes" shows that the value must begin with 1 and that other text does not do.
    const struct {
        const char* record;
        bool kept;
    } cases[] = {{"[CloseInfo]\nNormalClose=1\n", true}, {"[CloseInfo]\nNormalClose=0\n", false},
                 {"[CloseInfo]\nNormalClose=yes\n", false}, {nullptr, false}};
    for (const auto& c : cases) {
        // The previous case left a record with value 0 behind; without this the last case would
        // not run without a file.
        QFile::remove(Path("LastCloseInfo.ini"));
        if (c.record) {
            ASSERT_TRUE(m_install.writeFile(QStringLiteral("LastCloseInfo.ini"), c.record));
        }
        for (const QString& table : kTables)
            ASSERT_TRUE(m_install.writeFile(table, "<MAINVERTBL/>"));
        ASSERT_TRUE(Launch().ok());
        for (const QString& table : kTables)
            EXPECT_EQ(QFileInfo::exists(m_install.path(table)), c.kept) << (c.record ? c.record : "no record");
        // Whatever the record said before, the start leaves it at 0. The default given here is
        // empty, so a missing entry would fail the comparison.
        EXPECT_EQ(GetPrivateProfileString(QStringLiteral("CloseInfo"), QStringLiteral("NormalClose"), {},
                                          Path("LastCloseInfo.ini")),
                  QStringLiteral("0"));
        // Takes the updater's words away, so that they are not left over for the next case.
        ASSERT_TRUE(UpdaterWords());
    }
}

TEST_F(LauncherFixture, WaitingUpdaterCopyIsInstalledWhenItDiffers)
{
    const QByteArray stub = [&] {
        QFile file(Path("PatchAgent"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // Empty: nothing is installed.
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("Launcher/PatchAgent.bin"), QByteArray()));
    // The CRC of an empty file is 0, which the Launcher treats as no waiting copy; the old updater
    // must still be started.
    ASSERT_TRUE(Launch().ok());
    ASSERT_TRUE(UpdaterWords());
    // A newer copy (another stand-in that also leaves a mark) replaces the updater.
    const QByteArray newer = stub + "touch \"$KAVRA_ROOT/newer-ran\"\n";
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("Launcher/PatchAgent.bin"), newer));
    ASSERT_TRUE(Launch().ok());
    ASSERT_TRUE(UpdaterWords());
    QFile updater(Path("PatchAgent"));
    ASSERT_TRUE(updater.open(QIODevice::ReadOnly));
    EXPECT_EQ(updater.readAll(), newer);
    updater.close();
    // The copy comes from a .bin file, so this checks that the replacement was given its execute
    // permission.
    EXPECT_TRUE(QFileInfo(Path("PatchAgent")).isExecutable());
    // Equal values: the updater file is left as it is (a replacement would be a new file).
    const auto inodeOf = [&] {
        struct stat info {};
        return ::stat(QFile::encodeName(Path("PatchAgent")).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    // Replacing works by renaming a new file over the old one, which would change the inode. The
    // same number afterwards shows that the file was not touched, which equal contents alone could
    // not show.
    const ino_t inode = inodeOf();
    ASSERT_TRUE(Launch().ok());
    ASSERT_TRUE(UpdaterWords());
    EXPECT_EQ(inodeOf(), inode);
    // No updater at all: the waiting copy is installed and started.
    ASSERT_TRUE(QFile::remove(Path("PatchAgent")));
    // A missing file has CRC 0 and so differs from the waiting copy, which is then installed in
    // the same way as a newer one.
    ASSERT_TRUE(Launch().ok());
    ASSERT_TRUE(UpdaterWords());
    ASSERT_TRUE(updater.open(QIODevice::ReadOnly));
    EXPECT_EQ(updater.readAll(), newer);
}

TEST_F(LauncherFixture, RunningTerminalOfThisFolderStopsTheStart)
{
    ASSERT_TRUE(QDir().mkpath(Path("Bin10")));
    // A real binary is copied because processes are matched by the path of their program; a script
    // would run under the path of its shell.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), Path("Bin10/ScreenShell")));
    QFile(Path("Bin10/ScreenShell")).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Starts from 1, as a start that got as far as ResetCloseRecord would turn it into 0 and be
    // noticed below.
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("LastCloseInfo.ini"), "[CloseInfo]\nNormalClose=1\n"));
    QProcess shell;
    shell.start(Path("Bin10/ScreenShell"), {QStringLiteral("30")});
    ASSERT_TRUE(shell.waitForStarted());

    const ToolRun run = Launch();
    EXPECT_TRUE(run.finished);
    // An exit status keeps the low eight bits, so -1 arrives as 255.
    EXPECT_EQ(run.exitCode, 255) << "exit -1";
    EXPECT_TRUE(run.err.contains("There are programs running in the same location.\\nPlease quit and try again.[2]"));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("CloseInfo"), QStringLiteral("NormalClose"), {}, Path("LastCloseInfo.ini")),
              QStringLiteral("1")) << "the record is not touched";
    // No words are expected, so this call uses up its whole timeout; 200 ms keeps the test short.
    EXPECT_FALSE(UpdaterWords(200).has_value());
    // With words the checks are left to the updater.
    EXPECT_TRUE(Launch({QStringLiteral("x")}).ok());
    EXPECT_TRUE(UpdaterWords());
    // The terminal of this folder has to be gone before the second part, or it would stop that
    // start too.
    shell.kill();
    shell.waitForFinished();

    // A terminal of another folder does not stop it.
    TestInstall other;
    QDir().mkpath(other.path(QStringLiteral("Bin10")));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), other.root() + QStringLiteral("/Bin10/ScreenShell")));
    QProcess otherShell;
    otherShell.start(other.root() + QStringLiteral("/Bin10/ScreenShell"), {QStringLiteral("30")});
    ASSERT_TRUE(otherShell.waitForStarted());
    // The Launcher finds its installation through this variable. It is set to the fixture's folder
    // again, so that the second installation is the foreign one.
    qputenv("KAVRA_ROOT", m_install.root().toUtf8());
    EXPECT_TRUE(Launch().ok());
    EXPECT_TRUE(UpdaterWords());
    otherShell.kill();
    otherShell.waitForFinished();
}

// Windows in this process stand for a leftover LinkManager and updater: the Launcher closes them.
TEST_F(LauncherFixture, LeftoverLinkManagerAndUpdaterAreClosed)
{
    // Plays both windows. The answer to WM_CLOSE is to unregister, since the Launcher repeats its
    // box and request as long as it finds the LinkManager window.
    struct Window : QObject, IWindowProc {
        bool closed = false;
        LRESULT WindowProc(UINT message, WPARAM, LPARAM) override
        {
            if (message == WM_CLOSE) {
                closed = true;
                UnregisterWindow(hWnd);
            }
            return 0;
        }
        HWND hWnd = 0;
    } window, updater;
    updater.hWnd = RegisterWindow(&updater, &updater, QStringLiteral("PatchAgent"));
    // The main program the Launcher checks; the title it looks for has no blanks.
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("Bin10/ScreenShell"), "#!/bin/sh\n"));
    // The title is derived from the program's path, so the path must have the same spelling as in
    // the Launcher; the canonical form removes symbolic links from it.
    const QString main = QFileInfo(Path("Bin10/ScreenShell")).canonicalFilePath();
    window.hWnd = RegisterWindow(&window, &window, LinkManagerWindowTitle(main));
    ASSERT_FALSE(LinkManagerWindowTitle(QStringLiteral("/a b/c")).contains(QLatin1Char(' ')));
    QProcess launcher;
    // Started without blocking, unlike Launch: this process has to go on handling events, or its
    // windows could not answer WM_CLOSE.
    launcher.start(ProgramFile(QStringLiteral("Launcher")), {});
    ASSERT_TRUE(launcher.waitForStarted());
    QDeadlineTimer deadline(30000);
    // Alternates between handling window messages and short waits for the process. The deadline of
    // 30 seconds keeps a Launcher that does not end from hanging the test.
    while (launcher.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        launcher.waitForFinished(20);
    }
    EXPECT_TRUE(window.closed);
    EXPECT_TRUE(updater.closed);
    EXPECT_EQ(launcher.exitCode(), 0);
    EXPECT_TRUE(launcher.readAllStandardError().contains("\"LinkManager\" The program is already running. Force shutdown."));
    EXPECT_TRUE(UpdaterWords());
}

TEST_F(LauncherFixture, RunningDesignerStopsTheStart)
{
    struct Window : QObject, IWindowProc {
        LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 0; }
    } designer;
    // The last argument is the window class, which the Launcher searches for; the title plays no
    // part.
    const HWND hWnd = RegisterWindow(&designer, &designer, QStringLiteral("Designer"), QStringLiteral("Kavra.ScreenComposer.1"));
    const ToolRun run = Launch();
    // Taken away before the checks, so the window does not outlive the local object that handles
    // its messages.
    UnregisterWindow(hWnd);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 255) << "exit -1";
    EXPECT_TRUE(run.err.contains("Launcher box: Designer program is already running, please close it and rerun"));
    // Two boxes are expected: the check reports the designer, and main adds this one because the
    // result was -1.
    EXPECT_TRUE(run.err.contains("Launcher box: \"Z-Nova\" is not closing. The program ends."));
    EXPECT_FALSE(UpdaterWords(200).has_value());
}

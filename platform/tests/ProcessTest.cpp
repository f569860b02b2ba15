/*
 * Starts, finds and ends real child processes, and looks up the test program itself. A child
 * changes state in its own time, so such checks poll through waitUntil instead of looking once.
 * ProcessGuard ends a child when an assertion leaves the test early; a test that has seen its
 * child end sets the guard's pid back to 0.
 */
#include "TestSupport.h"

#include "BuildPaths.h"
#include "platform/Process.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

namespace {

// Ends a started process whatever the test's outcome.
struct ProcessGuard {
    // 0 means there is nothing to end. Resetting it matters, as the system may give the id of an
    // ended child to an unrelated process.
    qint64 pid = 0;
    ~ProcessGuard()
    {
        if (pid > 0)
            TerminateProcess(pid, true);
    }
};

// Tries the condition at once and then about every 10 ms, for up to 10 seconds. The condition is
// tested before the deadline, so a success during the last sleep still counts.
bool waitUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

TEST(Process, OwnPathAndFolder)
{
    EXPECT_EQ(QFileInfo(ProgramPath()).fileName(), QStringLiteral("PlatformTests"));
    // An empty file name gives the folder itself; canonical paths make the comparison independent
    // of links and a trailing slash.
    EXPECT_EQ(QFileInfo(ProgramFolder()).canonicalFilePath(), QFileInfo(ProgramFile(QString())).canonicalFilePath());
    // The program finds itself, unless it asks to be left out.
    const qint64 self = GetCurrentProcessId();
    EXPECT_TRUE(FindProcessesByPath(ProgramPath()).contains(self));
    EXPECT_FALSE(FindProcessesByPath(ProgramPath(), true).contains(self));
    // A configured program name maps to the built program.
    EXPECT_EQ(ResolveProgramPath(QStringLiteral("Bin10\\platformtests.EXE")), ProgramPath());
    EXPECT_TRUE(ResolveProgramPath(QStringLiteral("NoSuchProgram.exe")).isEmpty());
}

TEST(Process, StartFindAndEndAChild)
{
    // Declared before the start, so that a failed ASSERT, which returns from the test, still ends
    // the child.
    ProcessGuard child;
    QString error;
    ASSERT_TRUE(StartProgram(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, &child.pid, {}, &error))
        << error.toStdString();
    ASSERT_GT(child.pid, 0);
    EXPECT_TRUE(IsProcessRunning(child.pid));
    // Found by its executable's path, through links ("/bin" may link to "/usr/bin").
    const QString sleepPath = QFileInfo(QStringLiteral("/bin/sleep")).canonicalFilePath();
    EXPECT_TRUE(waitUntil([&] { return FindProcessesByPath(QStringLiteral("/bin/sleep")).contains(child.pid); }));
    EXPECT_TRUE(FindProcessesByPath(sleepPath, true).contains(child.pid));
    EXPECT_FALSE(FindProcessesByPath(ProgramPath()).contains(child.pid));

    EXPECT_TRUE(TerminateProcess(child.pid));
    // The request to end may return before the child is gone, hence the polling.
    EXPECT_TRUE(waitUntil([&] { return !FindProcessesByPath(sleepPath).contains(child.pid); }));
    EXPECT_TRUE(waitUntil([&] { return !IsProcessRunning(child.pid); }));
    child.pid = 0;
}

TEST(Process, AChildThatEndedIsNotRunningBeforeItIsReaped)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit skips the exit handlers and stdio buffers the child copied from the test program.
    if (child == 0)
        ::_exit(0);
    // Not waited for yet, the child stays as a zombie, which kill(pid, 0) still finds.
    EXPECT_TRUE(waitUntil([&] { return !IsProcessRunning(child); }));
    // The zombie still holds its id, so this succeeds although IsProcessRunning has already said
    // no.
    EXPECT_EQ(::kill(child, 0), 0);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(IsProcessRunning(child));
    // To kill, 0 and -1 mean groups of processes rather than one, so they need an answer of their
    // own.
    EXPECT_FALSE(IsProcessRunning(0));
    EXPECT_FALSE(IsProcessRunning(-1));
    EXPECT_TRUE(IsProcessRunning(GetCurrentProcessId()));
}

TEST(Process, ArgumentsReachTheProgramUnchanged)
{
    const QString python = platform_test::pythonProgram();
    ASSERT_FALSE(python.isEmpty());
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("argv.txt"));
    // With -c, Python's sys.argv[1] is the output file and sys.argv[2:] are the texts under test,
    // which are arguments.mid(3) here.
    const QStringList arguments = {
        QStringLiteral("-c"),
        QStringLiteral("import sys; open(sys.argv[1], 'w', encoding='utf-8').write('\\n'.join(sys.argv[2:]))"),
        out,
        QStringLiteral("two words"),
        QStringLiteral("$(touch pwned); `id` > x | y && z"),
        QStringLiteral("'\"quotes\"'"),
        QStringLiteral("*"),
    };
    ProcessGuard child;
    ASSERT_TRUE(StartProgram(python, arguments, &child.pid, dir.path()));
    // A file with content may still be half written; once the process is gone too, its output is
    // complete.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(out).size() > 0 && FindProcessesByPath(python).indexOf(child.pid) < 0; }));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), arguments.mid(3).join(QLatin1Char('\n')));
    // The file would exist had a shell run the $(touch pwned) argument in this folder.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    child.pid = 0;
}

TEST(Process, FailuresAreReported)
{
    QString error;
    // A value no start would give, to show that a failed start leaves the caller's pid untouched.
    qint64 pid = -5;
    EXPECT_FALSE(StartProgram(QStringLiteral("Bin\\NoSuchProgram.exe"), {}, &pid, {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("NoSuchProgram"))) << error.toStdString();
    EXPECT_EQ(pid, -5);
    // Ids that would reach whole process groups are refused.
    EXPECT_FALSE(TerminateProcess(0));
    EXPECT_FALSE(TerminateProcess(-1));
    EXPECT_TRUE(FindProcessesByPath(QStringLiteral("/no/such/program")).isEmpty());
}

} // namespace

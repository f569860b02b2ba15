#include "ShellProbeProcess.h"
#include "ShellTestSupport.h"

#include "ScreenShell/ShellGlobals.h"
#include "platform/Window.h"

namespace {

const QStringList kOfflineStart{"start", "-main", "-offline"};

// The start-up's last line ("STARTED <handle>" or "REFUSED") and the message boxes shown.
struct StartOutcome {
    QString last;
    QStringList boxes;
    HWND hwnd = 0;
};

StartOutcome startOutcome(ShellProbeProcess& probe)
{
    StartOutcome outcome;
    for (const QString& line : probe.ReadUntil({"STARTED", "REFUSED"})) {
        if (line.startsWith(QLatin1String("BOX ")))
            outcome.boxes.append(line.mid(4));
        else
            outcome.last = line;
    }
    if (outcome.last.startsWith(QLatin1String("STARTED ")))
        outcome.hwnd = HWND(outcome.last.mid(8).toUInt());
    return outcome;
}

class SingleInstance : public ShellTest {};

TEST_F(SingleInstance, OneCopyPerFolderAndTheMainWindowIsFoundByClass)
{
    const QString first = install.path(QStringLiteral("Bin10/ScreenShell"));
    const QString other = install.path(QStringLiteral("Copy/Bin10/ScreenShell"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(first).path()) && QDir().mkpath(QFileInfo(other).path()));
    ASSERT_TRUE(ShellProbeProcess::install(first));
    ASSERT_TRUE(ShellProbeProcess::install(other));

    ShellProbeProcess running(first, kOfflineStart);
    const StartOutcome started = startOutcome(running);
    ASSERT_NE(started.hwnd, 0u) << started.last.toStdString();
    EXPECT_TRUE(started.boxes.isEmpty());

    // Other processes find the main window by its class; the class is the registry key too.
    EXPECT_EQ(FindWindow(kMainWindowClass, {}), started.hwnd);
    EXPECT_EQ(GetClassName(started.hwnd), QStringLiteral("ZORA.ScreenHost.1"));
    DWORD owner = 0;
    GetWindowThreadProcessId(started.hwnd, &owner);
    EXPECT_EQ(qint64(owner), running.pid());

    // A second start from the same folder is refused, and shows no window.
    ShellProbeProcess second(first, kOfflineStart);
    const StartOutcome refused = startOutcome(second);
    EXPECT_EQ(refused.last, QStringLiteral("REFUSED"));
    EXPECT_EQ(refused.boxes, QStringList(QStringLiteral(
                                 "ScreenShell|There is a program running in the same location.\\n"
                                 "Please shut down and run again.")));

    // The same program installed in another folder runs beside it.
    ShellProbeProcess copy(other, kOfflineStart);
    const StartOutcome besides = startOutcome(copy);
    EXPECT_NE(besides.hwnd, 0u) << besides.last.toStdString();
    EXPECT_NE(besides.hwnd, started.hwnd);

    // Once the first copy has ended, its folder may start again.
    running.End();
    ShellProbeProcess again(first, kOfflineStart);
    EXPECT_NE(startOutcome(again).hwnd, 0u);
}

TEST_F(SingleInstance, WrongArgumentsAreRefusedBeforeAnyWindow)
{
    ShellProbeProcess probe(ShellProbeProcess::builtProbe(), {"start", "-main"});
    const StartOutcome outcome = startOutcome(probe);
    EXPECT_EQ(outcome.last, QStringLiteral("REFUSED"));
    EXPECT_EQ(outcome.boxes,
              QStringList(QStringLiteral(
                  "ScreenShell|This program can not run directly. please use launcher program.[1]")));
    EXPECT_EQ(FindWindow(kMainWindowClass, {}), 0u);
}

} // namespace

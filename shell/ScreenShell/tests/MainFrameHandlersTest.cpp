/*
 * Checks how a live main frame answers window messages and direct calls, with fake screens, forms
 * and dialogs around it. A test typically makes the frame through the fixture, brings it into a
 * state with MainFrameTestAccess or addScreen, sends a message, and then looks at the answer and
 * at what the fakes recorded. The frame outlives a test body, so the tests that give it hosted
 * forms made as locals take them back or destroy the frame before they return. The last test puts
 * its questions from separate processes.
 */
#include "MainFrameFixture.h"
#include "ShellProbeProcess.h"

#include "FakeComDialog.h"

#include "LogService/Log.h"
#include "platform/WinStyles.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "WireProtocol/LinkManagerMessages.h"

#include <QPointer>
#include <QTest>
#include "TestMain/QtTry.h"

namespace {

// A form that records the load calls the frame makes.
class RecordingForm : public FakeFormCtrl {
public:
    QStringList calls;
    void CallOnLoad(int beforeKeepValues) override { calls.append(QStringLiteral("load %1").arg(beforeKeepValues)); }
    void CallOnLoadAfter() override { calls.append(QStringLiteral("load after")); }
    void GoFirstTab() override { calls.append(QStringLiteral("first tab")); }
};

TEST_F(MainFrameTest, LibrariesReachTheFrameThroughItsInterface)
{
    makeFrame();
    QWidget* mainWindow = frame.get();
    // A cross cast: it finds IMainIF from a QWidget pointer only because the frame's class derives
    // from both.
    auto* main = dynamic_cast<IMainIF*>(mainWindow);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetApplication(), &application);
    EXPECT_EQ(main->GetVScreenNo(), 0);
    // Before the ticker bar exists a broadcast goes nowhere; without its form no alarm shows.
    main->OnBroadMessage(nullptr, QStringLiteral("RLWL"), {}, {}, 0);
    main->ShowAlarm(nullptr, QStringLiteral("t"), QStringLiteral("x"), 0, 0, 1000, {}, {}, {});
    MainFrameTestAccess::setVirtualScreen(*frame, 4);
    EXPECT_EQ(main->GetVScreenNo(), 4);
}

TEST_F(MainFrameTest, LogLevelLettersGiveTheLogMask)
{
    // Only the first letter counts, and its case matters: Warning gives the mask of W, while w and
    // an E after a space give 0.
    const struct {
        const char* level;
        int mask;
    } cases[] = {{"C", 0xF8}, {"E", 0xFC}, {"F", 0xF0}, {"I", 0xFFFF}, {"W", 0xFE}, {"Warning", 0xFE},
                 {"w", 0},    {"", 0},     {"X", 0},    {" E", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CMainFrame::LoggingMaskFor(QString::fromLatin1(c.level)), c.mask) << c.level;

    // The frame's creation applies Application / LogLevel, "E" when it is not set.
    const int previous = CLog::GetLoggingLevel();
    makeFrame();
    EXPECT_EQ(CLog::GetLoggingLevel(), 0xFC);
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LogLevel"), QStringLiteral("I"));
    // The level is read while a frame is created, so the new value needs a new frame; makeFrame
    // replaces the old one.
    makeFrame();
    EXPECT_EQ(CLog::GetLoggingLevel(), 0xFFFF);
    // The level belongs to the whole process and would otherwise carry over into later tests.
    CLog::SetLoggingLevel(previous);
}

TEST_F(MainFrameTest, TitleIsTheNameWithTheActiveScreenWhileMaximized)
{
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("Name"), QStringLiteral("Kavra"));
    makeFrame();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Kavra"));
    EXPECT_EQ(GetWindowText(frame->GetSafeHwnd()), QStringLiteral("Kavra"));

    // Maximized with no screen: the title stays as it was.
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("Name"), QStringLiteral("Kavra HTS"));
    // The stored name has just changed, so an update that ran without a screen would show Kavra
    // HTS here.
    g_bScreensMaximized = true;
    frame->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Kavra"));

    FakeChildFrame* screen = addScreen();
    screen->title = QStringLiteral("Current Price");
    frame->GetMDIClient()->setActiveSubWindow(screen);
    frame->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Kavra HTS - Current Price"));
    EXPECT_EQ(GetWindowText(frame->GetSafeHwnd()), QStringLiteral("Kavra HTS - Current Price"));

    g_bScreensMaximized = false;
    // A screen is still active, yet without the maximized flag its title is left out.
    frame->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Kavra HTS"));
}

TEST_F(MainFrameTest, ActiveFormIsTheFormOfTheActiveScreen)
{
    makeFrame();
    EXPECT_EQ(frame->GetActiveForm(), nullptr);
    FakeFormCtrl first;
    FakeFormCtrl second;
    FakeChildFrame* one = addScreen();
    one->form = &first;
    FakeChildFrame* two = addScreen(QPoint(60, 60));
    two->form = &second;
    frame->GetMDIClient()->setActiveSubWindow(one);
    // The result is an address as a number. The cast to IFormCtrl comes first, because the base
    // part of an object may lie at another address than the object itself.
    EXPECT_EQ(send(WM_SHELL_GET_ACTIVE_FORM), LRESULT(static_cast<IFormCtrl*>(&first)));
    frame->GetMDIClient()->setActiveSubWindow(two);
    EXPECT_EQ(send(WM_SHELL_GET_ACTIVE_FORM), LRESULT(static_cast<IFormCtrl*>(&second)));
}

TEST_F(MainFrameTest, BringScreenMovesItToTheCurrentVirtualScreenAndBackIntoView)
{
    makeFrame();
    MainFrameTestAccess::setVirtualScreen(*frame, 2);
    FakeChildFrame* lost = addScreen(QPoint(-120, -80));
    lost->virtualScreen = 5;
    lost->showMinimized();

    EXPECT_EQ(send(WM_SHELL_BRING_SCREEN, lost->GetSafeHwnd()), 0);
    EXPECT_EQ(lost->virtualScreen, 2);
    EXPECT_EQ(lost->showFrameCalls, QList<int>{-1});
    EXPECT_FALSE(lost->isMinimized());
    EXPECT_EQ(lost->pos(), QPoint(10, 10));

    // A screen inside the area keeps its place.
    FakeChildFrame* inside = addScreen(QPoint(150, 90));
    send(WM_SHELL_BRING_SCREEN, inside->GetSafeHwnd());
    EXPECT_EQ(inside->pos(), QPoint(150, 90));
}

TEST_F(MainFrameTest, HandlesThatAreNotScreensOfTheFrameDoNothing)
{
    makeFrame();
    FakeChildFrame* screen = addScreen();
    CMessageWindow stranger;
    // A screen of another frame is not this frame's.
    auto other = std::make_unique<FakeChildFrame>();
    // No window, a window that is not a screen, a screen never added to this frame's MDI area, and
    // a bare number: none may be used as a screen.
    for (HWND handle : {HWND(0), stranger.GetSafeHwnd(), other->GetSafeHwnd(), HWND(0x7FFFFFF0)}) {
        EXPECT_EQ(send(WM_SHELL_BRING_SCREEN, handle), 0);
        EXPECT_EQ(send(WM_SHELL_CLOSE_SCREEN, handle), 0);
        EXPECT_EQ(send(WM_SHELL_HIDE_TOPMOST, handle), 0);
    }
    EXPECT_TRUE(other->showFrameCalls.isEmpty());
    EXPECT_EQ(frame->GetMDIClient()->subWindowList().size(), 1);
    EXPECT_TRUE(screen->showFrameCalls.isEmpty());
}

TEST_F(MainFrameTest, CloseScreenHonoursTheCloseLock)
{
    makeFrame();
    FakeChildFrame* kept = addScreen();
    // The fake returns this from GetDisableStandalone. The message answers 0 whether the screen
    // closes or not, so only the window list shows the outcome.
    kept->closeLock = 1;
    EXPECT_EQ(send(WM_SHELL_CLOSE_SCREEN, kept->GetSafeHwnd()), 0);
    EXPECT_EQ(frame->GetMDIClient()->subWindowList().size(), 1);
    EXPECT_TRUE(kept->isVisible());

    // Without the lock the screen goes; while screens are shown maximized the screen that
    // becomes active is maximized.
    FakeChildFrame* closing = addScreen(QPoint(40, 40));
    frame->GetMDIClient()->setActiveSubWindow(closing);
    // Turns null once the screen is deleted. The screen leaves the MDI list at once, but its
    // deletion may come later through the event loop, hence the retrying check at the end.
    QPointer<FakeChildFrame> gone(closing);
    g_bScreensMaximized = true;
    EXPECT_EQ(send(WM_SHELL_CLOSE_SCREEN, closing->GetSafeHwnd()), 0);
    EXPECT_EQ(frame->GetMDIClient()->subWindowList(), QList<QMdiSubWindow*>{kept});
    EXPECT_EQ(frame->GetMDIClient()->currentSubWindow(), kept);
    EXPECT_TRUE(kept->isMaximized());
    QTRY_VERIFY(gone.isNull());
}

TEST_F(MainFrameTest, MaximizingAScreenHidesTheTopmostScreensOfTheVirtualScreen)
{
    makeFrame();
    EXPECT_EQ(send(WM_SHELL_SYSCMD_CHILD, SC_MAXIMIZE), 0);

    // The fake screens start on virtual screen 1, so topHere and plain are on the current one;
    // topHere alone is both there and topmost.
    MainFrameTestAccess::setVirtualScreen(*frame, 1);
    FakeChildFrame* topHere = addScreen();
    topHere->topMost = true;
    FakeChildFrame* topElsewhere = addScreen();
    topElsewhere->topMost = true;
    topElsewhere->virtualScreen = 3;
    FakeChildFrame* plain = addScreen();

    EXPECT_EQ(send(WM_SHELL_SYSCMD_CHILD, SC_MAXIMIZE), 0);
    EXPECT_FALSE(topHere->isVisible());
    EXPECT_TRUE(topElsewhere->isVisible());
    EXPECT_TRUE(plain->isVisible());

    EXPECT_EQ(send(WM_SHELL_SYSCMD_CHILD, SC_RESTORE), 0);
    EXPECT_TRUE(topHere->isVisible());

    EXPECT_EQ(send(WM_SHELL_HIDE_TOPMOST, topHere->GetSafeHwnd()), 0);
    // The list holds only -2: hiding and showing around the maximize did not go through ShowFrame.
    EXPECT_EQ(topHere->showFrameCalls, QList<int>{-2});
}

TEST_F(MainFrameTest, SmallStateMessages)
{
    makeFrame();
    EXPECT_EQ(send(WM_SHELL_IS_LOCKED), 0);
    MainFrameTestAccess::setLockMode(*frame, 1);
    EXPECT_EQ(send(WM_SHELL_IS_LOCKED), 1);

    EXPECT_EQ(frame->GetRegistrationConfirmed(), 0);
    EXPECT_EQ(send(WM_LM_REGISTER_CLIENT, 1, 0), 0);
    EXPECT_EQ(frame->GetRegistrationConfirmed(), 1);

    RecordingForm quickOrder;
    MainFrameTestAccess::setQuickOrderForm(*frame, &quickOrder);
    EXPECT_EQ(send(WM_SHELL_QUICKORDER_RELOAD), 0);
    EXPECT_EQ(quickOrder.calls, QStringList({"load 0", "load after", "first tab"}));
    // quickOrder is a local, and the frame is destroyed later, in TearDown, where it releases its
    // hosted forms. Left in place, it would be a dangling pointer.
    MainFrameTestAccess::setQuickOrderForm(*frame, nullptr);
}

TEST_F(MainFrameTest, DestructionReleasesHostedFormsAndPopups)
{
    makeFrame();
    FakeFormCtrl accountBar;
    FakeFormCtrl hidden;
    FakeFormCtrl quickOrder;
    // Entered by hand, since the fake application did not make these forms; the frame's
    // destruction must take each one out of the list.
    application.forms = {&accountBar, &hidden, &quickOrder};
    FakeComDialog news;
    FakeComDialog order;
    MainFrameTestAccess::setHostedForms(*frame, &accountBar, &hidden, &quickOrder);
    MainFrameTestAccess::setPopups(*frame, &news, &order, nullptr);
    const HWND hwnd = frame->GetSafeHwnd();

    frame.reset();
    EXPECT_TRUE(application.forms.isEmpty());
    // News before order; the lock popup was null and leaves no entry.
    EXPECT_EQ(application.destroyedDialogs,
              QList<IComDialog*>({static_cast<IComDialog*>(&news), static_cast<IComDialog*>(&order)}));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(FindWindow(kMainWindowClass, {}), 0u);
}

TEST_F(MainFrameTest, OtherProcessesFindTheFrameButCannotHandItAddresses)
{
    makeFrame();
    // Each probe is a process of its own, seconds apiece on a loaded machine; the link
    // watch, which closes a frame that has found no LinkManager after 5 s, would close this
    // one before the last probe. It is stopped once the start event has set it.
    QCoreApplication::processEvents();
    constexpr UINT_PTR kLinkWatchTimer = 9001;
    KillTimer(frame->GetSafeHwnd(), kLinkWatchTimer);
    // Makes the later answer 1, which an unset lock mode or a refused message would not give.
    MainFrameTestAccess::setLockMode(*frame, 1);
    const QString hwnd = QString::number(frame->GetSafeHwnd());
    // Runs one process per question and returns the last line read, or an empty string when
    // nothing came, which matches no expected answer.
    const auto probeAnswer = [&](const QStringList& arguments) {
        ShellProbeProcess probe(ShellProbeProcess::builtProbe(), arguments);
        const QStringList lines = probe.ReadUntil({"RESULT", "FOUND"});
        return lines.isEmpty() ? QString() : lines.last();
    };

    EXPECT_EQ(probeAnswer({"find", "ZORA.ScreenHost.1"}), QStringLiteral("FOUND ") + hwnd);
    // A number is taken from anyone of this user.
    EXPECT_EQ(probeAnswer({"send", hwnd, QString::number(WM_SHELL_IS_LOCKED), "0", "0"}),
              QStringLiteral("RESULT 1"));
    // Addresses of another process are refused without being read; in-process the same
    // messages are answered.
    const QString bogus = QString::number(0x10);
    EXPECT_EQ(probeAnswer({"send", hwnd, QString::number(WM_SHELL_MESSAGE_POPUP), bogus, bogus}),
              QStringLiteral("RESULT 0"));
    // In-process this message answers 1 even for unknown numbers, so 0 can only come from the
    // refusal.
    EXPECT_EQ(probeAnswer({"send", hwnd, QString::number(WM_SHELL_MAIN_COMMAND), "0", bogus}),
              QStringLiteral("RESULT 0"));
    const char16_t popup[] = u"title=Message";
    EXPECT_EQ(send(WM_SHELL_MESSAGE_POPUP, WPARAM(popup), LPARAM(popup)), 1);
    EXPECT_TRUE(frame->isVisible());
}

} // namespace

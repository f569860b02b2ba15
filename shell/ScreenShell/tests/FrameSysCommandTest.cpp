// The frame minimized and restored with its screens, and the end of the screen lock.
#include "MainFrameFixture.h"

#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QTest>

namespace {

// The virtual screen numbers are set straight on the fakes: two children on screen 0 and one on
// screen 1, so restoring must tell them apart.
TEST_F(MainFrameTest, MinimizingHidesEveryScreenAndRestoringShowsTheCurrentVirtualScreen)
{
    makeFrame();
    FakeChildFrame* here = addScreen();
    FakeChildFrame* alsoHere = addScreen(QPoint(60, 60));
    FakeChildFrame* elsewhere = addScreen(QPoint(100, 100));
    here->virtualScreen = 0;
    alsoHere->virtualScreen = 0;
    elsewhere->virtualScreen = 1;
    frame->GetMDIClient()->setActiveSubWindow(here);

    frame->showMinimized();
    EXPECT_FALSE(here->isVisible());
    EXPECT_FALSE(alsoHere->isVisible());
    EXPECT_FALSE(elsewhere->isVisible());

    frame->showNormal();
    // Only this child is waited for; the two checks after it rely on the restore having finished
    // by then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return here->isVisible(); }, 2000));
    EXPECT_TRUE(alsoHere->isVisible());
    EXPECT_FALSE(elsewhere->isVisible());
}

TEST_F(MainFrameTest, UnlockShowsTheFrameOrClosesItWithoutAsking)
{
    makeFrame();
    MainFrameTestAccess::setLockMode(*frame, 1);
    // Hiding the frame by hand means that its being visible below can only come from the unlock
    // message.
    frame->hide();
    EXPECT_EQ(send(WM_SHELL_UNLOCK, 0), 0);
    EXPECT_EQ(frame->GetLockMode(), 0);
    EXPECT_TRUE(frame->isVisible());

    MainFrameTestAccess::setLockMode(*frame, 1);
    // With wParam 1 the message still answers 0 and clears the lock mode at once, while the
    // closing is awaited.
    EXPECT_EQ(send(WM_SHELL_UNLOCK, 1), 0);
    EXPECT_EQ(frame->GetLockMode(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, 2000));
}

} // namespace

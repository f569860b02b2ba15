// A screen of the running terminal dragged by its caption: the sample user's screens are
// magnetic, so a screen let go within 10 pixels of the screen area's left edge clings to
// it, and one 11 pixels away stays where it was put.
#include "SampleRunSupport.h"

#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/MainFrame.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>

namespace {

void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

TEST(SampleScreenSnap, ADraggedScreenClingsToTheAreaEdgeWithinTenPixels)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;
    auto* screen = dynamic_cast<CChildFrame*>(terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0102"),
                                                                     QStringLiteral("Code Lookup")));
    ASSERT_TRUE(screen);
    frame.GetMDIClient()->setActiveSubWindow(screen);
    ASSERT_TRUE(WaitUntil([&] { return frame.GetMDIClient()->activeSubWindow() == screen && frame.isActiveWindow(); }));
    if (screen->isMaximized())
        screen->showNormal();
    const QPoint caption(screen->width() / 2, 10);
    ASSERT_EQ(screen->HitTest(caption), HTCAPTION);

    const struct {
        int left;
        int expected;
    } cases[] = {{10, 0}, {11, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        screen->move(200, 200);
        Mouse(screen, QEvent::MouseButtonPress, caption, Qt::LeftButton, Qt::LeftButton);
        screen->move(c.left, 120);
        Mouse(screen, QEvent::MouseButtonRelease, caption, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(screen->pos(), QPoint(c.expected, 120));
    }
}

} // namespace

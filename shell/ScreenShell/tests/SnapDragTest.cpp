// A screen dragged by its caption with "Magnetic" on: each move is handed to the main
// frame, which makes the screen cling to the edges of the MDI area.
#include "ScreenFixture.h"

#include "platform/WinStyles.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

class SnapDrag : public ScreenTest {
protected:
    static void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

} // namespace

TEST_F(SnapDrag, ACaptionDragSnapsToTheAreaEdgeOnlyWhenMagnetic)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    frame->activateWindow();
    QApplication::setActiveWindow(frame.get());
    frame->GetMDIClient()->setActiveSubWindow(screen);
    const QPoint caption(screen->width() / 2, 10);
    ASSERT_EQ(screen->HitTest(caption), HTCAPTION);

    struct Case {
        const char* name;
        const char* magnetic;
        bool dragging;
        QPoint expected;
    };
    const Case cases[] = {
        {"dragged, magnetic", "1", true, {0, 40}},
        {"dragged, not magnetic", "0", true, {6, 40}},
        {"moved without a drag", "1", false, {6, 40}},
    };
    for (const Case& c : cases) {
        setConfig("ScreenConfig", "Magnetic", QString::fromLatin1(c.magnetic));
        screen->move(200, 200);
        if (c.dragging)
            mouse(screen, QEvent::MouseButtonPress, caption, Qt::LeftButton, Qt::LeftButton);
        // 6 pixels from the left edge of the area.
        screen->move(6, 40);
        if (c.dragging)
            mouse(screen, QEvent::MouseButtonRelease, caption, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(screen->pos(), c.expected) << c.name;
    }
}

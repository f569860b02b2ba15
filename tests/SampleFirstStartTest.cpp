// The terminal's first start from the sample, without a saved frame position: the main
// window shows normally at the size the window system gives a new window; left in the
// corner of the screen (no window manager placed it), it is centred on the primary screen's
// work area, and a window the window system placed stays where it is.
#include "SampleRunSupport.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The frame's size as it first shows, before the terminal places it.
class FirstShownSize : public QObject {
public:
    QSize size;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == target && !size.isValid())
            size = static_cast<QWidget*>(watched)->size();
        return false;
    }

public:
    QObject* target = nullptr;
};

TEST(SampleFirstStart, TheMainWindowShowsNormallyAndCentredAtTheWindowSystemsSize)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_TRUE(primary);
    const QRect area = primary->availableGeometry();
    const struct {
        const char* name;
        // Where the window system put the window before it showed; none: the corner.
        QPoint placed;
        bool centred;
    } cases[] = {{"left in the corner", QPoint(), true}, {"placed by the window system", QPoint(37, 41), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SampleTerminal terminal;
        terminal.frameSize = QSize();
        FirstShownSize shown;
        qApp->installEventFilter(&shown);
        // The frame exists once the login starts: it is placed (or not) before it shows.
        QTimer placer;
        QObject::connect(&placer, &QTimer::timeout, [&] {
            if (terminal.frame && !shown.target) {
                shown.target = terminal.frame.get();
                if (!c.placed.isNull())
                    terminal.frame->move(c.placed);
            }
        });
        placer.start(0);
        ASSERT_TRUE(terminal.Start());
        placer.stop();
        qApp->removeEventFilter(&shown);
        CMainFrame& frame = *terminal.frame;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        QTest::qWait(50);

        // Shown normally, at the size it was given as it showed, inside the work area.
        EXPECT_EQ(frame.windowState(), Qt::WindowNoState);
        ASSERT_TRUE(shown.size.isValid());
        EXPECT_EQ(frame.size(), shown.size);
        EXPECT_LT(frame.width(), area.width());
        EXPECT_LT(frame.height(), area.height());
        const QRect outer = frame.frameGeometry();
        EXPECT_TRUE(area.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << " x "
                                          << outer.height();
        if (c.centred) {
            // As much room on either side.
            EXPECT_LE(qAbs((outer.left() - area.left()) - (area.right() - outer.right())), 1);
            EXPECT_LE(qAbs((outer.top() - area.top()) - (area.bottom() - outer.bottom())), 1);
        } else {
            EXPECT_EQ(frame.pos(), c.placed);
        }
        EXPECT_FALSE(frame.GetFramePositionRecord().loaded);
    }
}

} // namespace

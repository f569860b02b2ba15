#pragma once

#include "ScreenFixture.h"

#include "platform/TextFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

// A widget inside the main frame that has the focus and records the keys (other than the
// modifier keys) that reach it.
class KeyRecorder : public QWidget {
public:
    KeyRecorder() { setFocusPolicy(Qt::StrongFocus); }
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt)
            keys.append(key);
        event->accept();
    }
};

// Runs an action on the next popup menu that opens (QMenu::exec waits in its own loop);
// false when none opened while `trigger` ran.
inline bool onNextPopup(const std::function<void()>& trigger, const std::function<void(QMenu*)>& action)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || seen)
            return;
        seen = true;
        action(menu);
        if (menu->isVisible())
            menu->close();
    });
    poll.start();
    trigger();
    // Let a popup that opens late show up.
    for (int i = 0; i < 5 && !seen; ++i)
        QTest::qWait(10);
    poll.stop();
    return seen;
}

// The main frame with real screens, a short-key table and the focus in a key recorder.
class ShortKeyTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        recorder = new KeyRecorder;
        QMdiSubWindow* holder = frame->GetMDIClient()->addSubWindow(recorder);
        holder->setGeometry(400, 300, 200, 100);
        holder->show();
        focusRecorder();
    }

    void focusRecorder()
    {
        recorder->parentWidget()->show();
        QApplication::setActiveWindow(frame.get());
        recorder->setFocus();
    }
    // A key as the window system delivers it: to the focused widget.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : frame.get(), Qt::Key(key), modifiers);
    }
    // The right Shift key goes down (as X11 and Wayland report it).
    void pressRightShift()
    {
        QWidget* focus = QApplication::focusWidget();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 62, 0xFFE2, 0);
        QApplication::sendEvent(focus ? focus : frame.get(), &down);
    }
    bool writeShortKeys(const QString& text)
    {
        CMemoryImpl::MakeSavePath(CMainFrame::UserHotKeysPath());
        return WriteUtf16File(CMainFrame::UserHotKeysPath(), text);
    }
    // The frame made again, as the program starts it.
    void restartFrame()
    {
        recorder = nullptr;
        ScreenTest::restartFrame();
    }

    KeyRecorder* recorder = nullptr;
};

/*
 * Each helper sends a widget one mouse event through SendMouse, so a test builds a drag from a
 * press, moves and a release.
 */
#pragma once

#include "GdiTestSupport.h"

#include <QWidget>

// Presses, drags with the left button held, moves without a button and releases.
inline void PressLeftAt(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

inline void DragLeftTo(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A move has no causing button; the held one shows only in the state.
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, modifiers);
}

inline void HoverWithoutButtonTo(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

inline void ReleaseLeftAt(QWidget* widget, QPoint at)
{
    // Qt's button state excludes the button just released.
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

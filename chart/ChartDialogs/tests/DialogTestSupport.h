#pragma once

#include "ChartDialogs/DialogResources.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// What the dialog tests share: templates of the test program's own, and real mouse events.
namespace dialog_tests {

// Puts a template into the program's module (the resource handle outside any scope).
inline void AddProgramTemplate(UINT id, const chart_dialogs::DialogTemplate& dialog)
{
    chart_dialogs::ProgramResources().AddDialog(id, dialog);
}

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Click(QWidget* widget, QPoint press, QPoint release)
{
    SendMouse(widget, QEvent::MouseButtonPress, press, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, release, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, release, Qt::NoButton);
}

} // namespace dialog_tests

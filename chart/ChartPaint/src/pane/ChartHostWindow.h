#pragma once

#include "platform/Window.h"

#include <QWidget>

// The host of the chart control: the parent of the control's window; 0 when there is none.
inline HWND ChartHostWindow(HWND chartCtrl)
{
    const auto* control = qobject_cast<QWidget*>(WindowOwner(chartCtrl));
    return control && control->parentWidget() ? WindowFromObject(control->parentWidget()) : HWND(0);
}

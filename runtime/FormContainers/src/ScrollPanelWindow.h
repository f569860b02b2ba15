#pragma once

// What the scroll panel and the report container share when they make their window.

#include "platform/WinTypes.h"

class CCtrlBase;
class IFormCtrl;
class QWidget;

namespace formcontainers {

// The first steps of a container's Create: keeps the form and hands its script engine to
// the control, then finds the parent's widget and takes the parent and the id. Null, with
// the error log line "Cannot Create <class>" under `logSource`, when the parent is none.
QWidget* BeginContainerWindow(CCtrlBase* control, HWND parent, IFormCtrl* form, int id, const char* logSource);

} // namespace formcontainers

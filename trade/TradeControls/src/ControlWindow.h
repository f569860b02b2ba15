#pragma once

#include "platform/WinTypes.h"

class CCtrlBase;
class IFormCtrl;
class QWidget;

// The first steps of Create for a control that is its own window: keeps the form and its
// script engine, finds the parent's widget and places the window over the form's zoomed
// rectangle of the control. Null, with `failure` logged under `source` at error level,
// when the parent has no widget.
QWidget* PlaceControlWindow(QWidget* window, CCtrlBase& control, HWND parent, IFormCtrl* form, int id,
                            const char* source, const char* failure);

#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

// Finds a window below another one, also when both live in another process.
//
// A window's descendants are the handles owned by the objects below its owner object
// (Qt's parent chain): the window procedure of a control's widget is a descendant of the
// form's window, and that of the form of the main window. The search runs in the process
// that owns the ancestor, on the ancestor's thread, depth first in the order the children
// were added; the ancestor's own handles are not candidates. The class name is compared
// without regard to case, as FindWindow does. 0 when the ancestor does not exist (or does
// not answer within five seconds) or nothing below it has the class.
KAVRA_EXPORT HWND FindDescendantWindow(HWND ancestor, const QString& className);

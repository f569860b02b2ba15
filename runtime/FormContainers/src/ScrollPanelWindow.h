#pragma once

// What the scroll panel and the report container share as controls: the first steps of
// making their window and the reading of their integer properties.

#include "platform/WinTypes.h"

#include <QString>

class CCtrlBase;
class IFormCtrl;
class QWidget;

namespace formcontainers {

// The first steps of a container's Create: keeps the form and hands its script engine to
// the control, then finds the parent's widget and takes the parent and the id. Null, with
// the error log line "Cannot Create <class>" under `logSource`, when the parent is none.
QWidget* BeginContainerWindow(CCtrlBase* control, HWND parent, IFormCtrl* form, int id, const char* logSource);

// The decimal integer a property setter is given (0 for text that is none).
inline int PropertyInt(const QString& text)
{
    return text.trimmed().toInt();
}

} // namespace formcontainers

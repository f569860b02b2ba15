#pragma once

#include "platform/WinTypes.h"

#include <QString>

class CCtrlBase;
class IFormCtrl;
class QWidget;

namespace formcontainers {

// The first steps of a windowed container control's Create: keeps the form, gives the
// control the form's script, notes the holding window and the control id. Answers the
// holding window; without one logs "Cannot Create <script class>" at error level under
// `source` and answers null.
QWidget* BeginContainerCreate(CCtrlBase& ctrl, HWND parent, IFormCtrl* form, int id, const char* source);

// The decimal integer a property setter is given (0 for text that is none).
inline int PropertyInt(const QString& text)
{
    return text.trimmed().toInt();
}

} // namespace formcontainers

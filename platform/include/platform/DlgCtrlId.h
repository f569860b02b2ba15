#pragma once

#include "platform/Export.h"

class QWidget;

// The control id of a child window (SetDlgCtrlID, GetDlgCtrlID), kept with its widget; 0
// for a widget that was given none.
KAVRA_EXPORT void SetDlgCtrlID(QWidget* widget, int id);
KAVRA_EXPORT int GetDlgCtrlID(const QWidget* widget);

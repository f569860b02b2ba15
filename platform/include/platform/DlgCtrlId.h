#pragma once

#include "platform/Export.h"

class QWidget;

// The control id of a child window (SetDlgCtrlID, GetDlgCtrlID), kept with its widget; 0
// for a widget that was given none.
KAVRA_EXPORT void SetDlgCtrlID(QWidget* widget, int id);
KAVRA_EXPORT int GetDlgCtrlID(const QWidget* widget);
// How many ids SetDlgCtrlID has given so far: a table of controls by id made at one count
// holds their ids as long as the count stays (reading a control's id back is a property
// look-up by name, slow where a dialog looks up many controls).
KAVRA_EXPORT unsigned long long DlgCtrlIdChanges();

#pragma once

#include "ChartDialogs/IBEditorSubPage.h"

// The formula manager's signal page.
class CIBEditorSubSignal;

// Makes the signal page for the main dialog (its window not made yet).
KAVRA_EXPORT CIBEditorSubPage* CreateIBEditorSubSignal(QWidget* parent);

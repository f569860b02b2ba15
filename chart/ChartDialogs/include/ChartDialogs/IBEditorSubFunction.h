#pragma once

#include "ChartDialogs/IBEditorSubPage.h"

// The formula manager's user-function page.
class CIBEditorSubFunction;

// Makes the user-function page for the main dialog (its window not made yet).
KAVRA_EXPORT CIBEditorSubPage* CreateIBEditorSubFunction(QWidget* parent);

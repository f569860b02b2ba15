#pragma once

#include "ChartDialogs/IBEditorSubPage.h"

// The formula manager's strategy page.
class CIBEditorSubOptimize;

// Makes the strategy page for the main dialog (its window not made yet).
KAVRA_EXPORT CIBEditorSubPage* CreateIBEditorSubOptimize(QWidget* parent);

#pragma once

#include "ChartDialogs/IBEditorSubPage.h"

// The formula manager's fill page.
class CIBEditorSubFill;

// Makes the fill page for the main dialog (its window not made yet).
KAVRA_EXPORT CIBEditorSubPage* CreateIBEditorSubFill(QWidget* parent);

#pragma once

#include "ChartDialogs/IBEditorSubPage.h"

// The formula manager's region page.
class CIBEditorSubRegion;

// Makes the region page for the main dialog (its window not made yet).
KAVRA_EXPORT CIBEditorSubPage* CreateIBEditorSubRegion(QWidget* parent);

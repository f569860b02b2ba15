#pragma once

#include "ChartDialogs/IBEditorSubPage.h"

// The formula manager's pattern page.
class CIBEditorSubPattern;

// Makes the pattern page for the main dialog (its window not made yet).
KAVRA_EXPORT CIBEditorSubPage* CreateIBEditorSubPattern(QWidget* parent);

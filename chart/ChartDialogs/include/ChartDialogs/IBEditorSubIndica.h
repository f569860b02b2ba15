#pragma once

#include "ChartDialogs/IBEditorSubPage.h"

// The formula manager's indicator page.
class CIBEditorSubIndica;

// Makes the indicator page for the main dialog (its window not made yet).
KAVRA_EXPORT CIBEditorSubPage* CreateIBEditorSubIndica(QWidget* parent);

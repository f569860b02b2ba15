#pragma once

class CIBEditorSubPage;
class QWidget;

namespace formula_manager {

// The page object of a page index 0-6 (its window not made yet); null for another index.
CIBEditorSubPage* CreateFormulaPage(int page, QWidget* parent);

} // namespace formula_manager
